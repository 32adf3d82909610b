#include "window/vault_root.h"

#include "design/language_environment.h"
#include "platform/user_defaults.h"
#include "text/copy.h"
#include "text/password_language.h"
#include "window/model/vault_model.h"

#include <QVBoxLayout>

namespace kv {

VaultRoot::VaultRoot(VaultModel& model, PasswordWelcomeGate::Content content,
                           std::function<void()> languageChanged, VaultRootNeeds services, QWidget* parent)
    : QWidget(parent), m_model(model), m_services(std::move(services)), m_languageChanged(std::move(languageChanged)) {
    UserDefaults& defaults = m_services.welcome.defaults;
    m_selection = defaults.stringValue(PasswordLanguage::preferenceKey, PasswordLanguage::system);
    m_audio = readAudio();
    // The language first, so the gate is built in the chosen language and direction.
    languageEnvironment(this, defaults, m_services.welcome.device);

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    QPointer<VaultModel> guard(&model);
    m_gate = new PasswordWelcomeGate(
        1, [guard] { if (guard) guard->setUnlockAfterWelcome(true); }, std::move(content), m_services.welcome, this);
    layout->addWidget(m_gate);

    connect(&defaults, &UserDefaults::changed, this, &VaultRoot::settingMoved);
    // The tour stands where the door would: it shows the window's problem line too.
    const QString strings = m_services.welcome.strings;
    m_words = new Copy(defaults, m_services.welcome.device, this, strings.isEmpty() ? Strings::defaultBundle() : strings);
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
    const UserDefaults& defaults = m_services.welcome.defaults;
    return AudioPreferences{defaults.boolValue(PasswordWelcomeGate::effectsKey, true),
                               defaults.boolValue(PasswordWelcomeGate::musicKey, true)};
}

void VaultRoot::settingMoved(const QString& key) {
    if (key == PasswordLanguage::preferenceKey) {
        const QString selection =
            m_services.welcome.defaults.stringValue(PasswordLanguage::preferenceKey, PasswordLanguage::system);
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
    if (m_services.updateAudio) m_services.updateAudio(after);
    // One confirmation: effects just switched on, or the music changed while effects stay on.
    if (after.effects && m_services.welcome.sound.play)
        m_services.welcome.sound.play(before.effects ? VaultCue::music : VaultCue::effects);
}

} // namespace kv
