#pragma once

#include "sound/audio_preferences.h"
#include "sound/vault_cue.h"
#include "window/welcome/password_welcome_gate.h"

#include <QPointer>
#include <QString>
#include <QWidget>

#include <functional>

namespace kv {

class Copy;
class VaultModel;

// What the window's root reaches outside itself, beyond the welcome gate's own needs.
struct VaultRootNeeds {
    WelcomeNeeds welcome;
    // Reconfigures the sound player for the new audio settings (the design layer's
    // Preferences::updateAudio with the window's visibility worked out anew).
    std::function<void(const AudioPreferences&)> updateAudio;
};

// The vault window's root: the welcome gate with its one-page tour in front of the vault view,
// the chosen interface language applied to the whole tree, the program told after every change
// of the language choice, and the sound player kept in step with "vaultEffects" and
// "vaultMusic" whoever changes them (playing one confirmation cue when the change leaves
// effects on), and the model's problem line shown on the tour too. It never writes those
// settings itself.
class VaultRoot : public QWidget {
    Q_OBJECT
public:
    // content builds the vault view (VaultView over the model, vault and keychain) when the
    // owner enters. languageChanged runs after every change of "vaultLanguage". The model
    // must outlive the root.
    VaultRoot(VaultModel& model, PasswordWelcomeGate::Content content, std::function<void()> languageChanged,
                 VaultRootNeeds needs, QWidget* parent = nullptr);
    ~VaultRoot() override;

    PasswordWelcomeGate* gate() const { return m_gate; }
    // The audio settings as last seen.
    AudioPreferences audio() const { return m_audio; }

private:
    void settingMoved(const QString& key);
    void showProblem();
    AudioPreferences readAudio() const;

    VaultModel& m_model;
    VaultRootNeeds m_needs;
    std::function<void()> m_languageChanged;
    QString m_selection;
    AudioPreferences m_audio;
    QPointer<PasswordWelcomeGate> m_gate;
    Copy* m_words = nullptr;
};

} // namespace kv
