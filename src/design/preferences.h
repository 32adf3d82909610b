#pragma once

#include "design/vault_appearance.h"
#include "sound/audio_preferences.h"

#include <QObject>
#include <QString>

#include <functional>
#include <optional>

namespace kv {

class Theme;
class UserDefaults;

// The program's preferences at work: the appearance choice put into effect, the announcement
// that asks the vault window's settings bar to open (the notification centre of the design), and
// the audio rules that tell the sound player what is allowed. One per process, made by the
// program's start-up (DesignServices) over the process's theme, player and settings, and handed
// to the views that need it. Main thread.
class Preferences : public QObject {
    Q_OBJECT
public:
    static inline const QString vaultWindowID = QStringLiteral("passwordVault");
    static inline const QString openSettingsName = QStringLiteral("passwordOpenSettings");

    // All three must outlive this object.
    Preferences(Theme& theme, AudioFeedbackSink& sink, const UserDefaults& defaults, QObject* parent = nullptr);

    // Emits openSettings().
    void postOpenSettings();

    // Puts the appearance choice into effect for the whole application; storing it is the caller's.
    void applyAppearance(VaultAppearance appearance);

    // Whether the application is the active one; the desktop's answer unless a test puts its own.
    void setApplicationActiveProbe(std::function<bool()> probe);

    // The vault window counts as visible when a top-level widget named vaultWindowID is visible
    // and not minimised.
    static bool vaultWindowVisible();

    // Tells the sound player what is allowed: active = visible and the application active.
    // The arrival cue is offered on the first call that finds both, once per run.
    void updateAudio(std::optional<bool> windowVisible, const AudioPreferences& preferences);
    // With the stored settings.
    void updateAudio(std::optional<bool> windowVisible = std::nullopt);

signals:
    // "passwordOpenSettings": asks the vault window's settings bar to open.
    void openSettings();

private:
    Theme& m_theme;
    AudioFeedbackSink& m_sink;
    const UserDefaults& m_defaults;
    std::function<bool()> m_activeProbe;
    bool m_greeted = false;
};

} // namespace kv
