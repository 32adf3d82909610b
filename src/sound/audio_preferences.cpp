/*
 * Takes a snapshot of two stored flags; later changes to the store need another read to show.
 */
#include "sound/audio_preferences.h"

#include "platform/user_defaults.h"

#include <QString>

namespace kv {

AudioPreferences AudioPreferences::read(const UserDefaults& defaults) {
    return AudioPreferences{defaults.boolValue(QStringLiteral("vaultEffects"), false),
                               defaults.boolValue(QStringLiteral("vaultMusic"), false)};
}

} // namespace kv
