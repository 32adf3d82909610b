#include "window/vault_root.h"

#include "design/language_environment.h"
#include "platform/user_defaults.h"
#include "text/copy.h"
#include "text/password_language.h"
#include "window/model/vault_model.h"

#include <QVBoxLayout>

namespace kv {

VaultRoot::VaultRoot(VaultModel& model, PasswordWelcomeGate::Content content,
                           std::function<void()> languageChanged, VaultRootNeeds needs, QWidget* parent)
    : QWidget(parent), m_model(model), m_needs(std::move(needs)), m_languageChanged(std::move(languageChanged)) {
    UserDefaults& defaults = m_needs.welcome.defaults;
    m_selection = defaults.stringValue(PasswordLanguage::preferenceKey, PasswordLanguage::system);
    m_audio = readAudio();
    // The language first, so the gate is built in the chosen language and direction.
    languageEnvironment(this, defaults, m_needs.welcome.device);

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    QPointer<VaultModel> guard(&model);
    m_gate = new PasswordWelcomeGate(
        1, [guard] { if (guard) guard->setUnlockAfterWelcome(true); }, std::move(content), m_needs.welcome, this);
    layout->addWidget(m_gate);

    connect(&defaults, &UserDefaults::changed, this, &VaultRoot::settingMoved);
    // The tour stands where the door would: it shows the window's problem line too.
    const QString strings = m_needs.welcome.strings;
    m_words = new Copy(defaults, m_needs.welcome.device, this, strings.isEmpty() ? Strings::defaultBundle() : strings);
    connect(&model, &VaultModel::problemChanged, this, &VaultRoot::showProblem);
    connect(m_words, &Copy::selectionChanged, this, &VaultRoot::showProblem);
    showProblem();
}

void VaultRoot::showProblem() {
    if (!m_gate) return;
    const Notice& problem = m_model.problem();
    m_gate->setNotice(problem.isEmpty() ? QString() : (*m_words)(problem));
}

VaultRoot::~VaultRoot() {
    // Hidden while whole: the buttons' overflow layers cannot follow a hide from inside the
    // window's own destructor.
    if (isWindow() && isVisible()) hide();
}

AudioPreferences VaultRoot::readAudio() const {
    const UserDefaults& defaults = m_needs.welcome.defaults;
    return AudioPreferences{defaults.boolValue(PasswordWelcomeGate::effectsKey, true),
                               defaults.boolValue(PasswordWelcomeGate::musicKey, true)};
}

void VaultRoot::settingMoved(const QString& key) {
    if (key == PasswordLanguage::preferenceKey) {
        const QString selection =
            m_needs.welcome.defaults.stringValue(PasswordLanguage::preferenceKey, PasswordLanguage::system);
        if (selection == m_selection) return;
        m_selection = selection;
        if (m_languageChanged) m_languageChanged();
        return;
    }
    if (key != PasswordWelcomeGate::effectsKey && key != PasswordWelcomeGate::musicKey) return;
    const AudioPreferences before = m_audio;
    const AudioPreferences after = readAudio();
    if (after == before) return;
    m_audio = after;
    if (m_needs.updateAudio) m_needs.updateAudio(after);
    // One confirmation: effects just switched on, or the music changed while effects stay on.
    if (after.effects && m_needs.welcome.sound.play)
        m_needs.welcome.sound.play(before.effects ? VaultCue::music : VaultCue::effects);
}

} // namespace kv
