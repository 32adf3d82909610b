#include "sound/audio_preferences.h"

#include "platform/user_defaults.h"

#include <QString>

namespace kv {

MacAudioPreferences MacAudioPreferences::read(const UserDefaults& defaults) {
    return MacAudioPreferences{defaults.boolValue(QStringLiteral("vaultEffects"), false),
                               defaults.boolValue(QStringLiteral("vaultMusic"), false)};
}

} // namespace kv
