#pragma once

#include "design/vault_appearance.h"
#include "sound/audio_preferences.h"

#include <QObject>
#include <QString>

#include <functional>
#include <optional>

namespace kv {

class UserDefaults;

// Application-wide announcements (the notification centre of the design).
class MacPreferencesCenter : public QObject {
    Q_OBJECT
signals:
    // "passwordOpenSettings": asks the vault window's settings bar to open.
    void openSettings();
};

namespace MacPreferences {
inline const QString vaultWindowID = QStringLiteral("passwordVault");
inline const QString openSettingsName = QStringLiteral("passwordOpenSettings");

MacPreferencesCenter& center();
void postOpenSettings();

// Puts the appearance choice into effect for the whole application; storing it is the caller's.
void applyAppearance(VaultAppearance appearance);

// The sound player the audio rules talk to; none installed means VaultFeedback::shared().
// Installing one starts a new run for the arrival cue.
void setAudioSink(AudioFeedbackSink* sink);

// Whether the application is the active one; the desktop's answer unless a test puts its own.
void setApplicationActiveProbe(std::function<bool()> probe);

// The vault window counts as visible when a top-level widget named vaultWindowID is visible
// and not minimised.
bool vaultWindowVisible();

// Tells the sound player what is allowed: active = visible and the application active.
// The arrival cue is offered on the first call that finds both, once per run.
void updateAudio(std::optional<bool> windowVisible, const MacAudioPreferences& preferences);
void updateAudio(std::optional<bool> windowVisible = std::nullopt);
} // namespace MacPreferences

} // namespace kv
