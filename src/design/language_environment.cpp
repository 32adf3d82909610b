#include "design/language_environment.h"

#include "platform/device_locale.h"
#include "platform/user_defaults.h"
#include "text/password_language.h"

#include <QCoreApplication>
#include <QEvent>
#include <QWidget>

namespace kv {

LanguageEnvironment* LanguageEnvironment::apply(QWidget* root, UserDefaults& defaults, const DeviceLocale& device) {
    if (!root) return nullptr;
    if (auto* existing = root->findChild<LanguageEnvironment*>(QString(), Qt::FindDirectChildrenOnly))
        return existing;
    return new LanguageEnvironment(root, defaults, device);
}

LanguageEnvironment::LanguageEnvironment(QWidget* root, UserDefaults& defaults, const DeviceLocale& device)
    : QObject(root), m_root(root), m_defaults(&defaults), m_device(device) {
    update();
    connect(m_defaults, &UserDefaults::changed, this, [this](const QString& key) {
        if (key != PasswordLanguage::preferenceKey) return;
        update();
        retranslate();
        emit languageChanged(m_code);
    });
}

void LanguageEnvironment::update() {
    const QString choice = m_defaults ? m_defaults->stringValue(PasswordLanguage::preferenceKey, PasswordLanguage::system)
                                      : PasswordLanguage::system;
    m_code = PasswordLanguage::resolve(choice, m_device.preferredLanguages());
    // Children inherit both unless they set their own; the direction is always explicit so
    // that the tree never follows the application-wide guess.
    m_root->setLocale(PasswordLanguage::locale(m_code));
    m_root->setLayoutDirection(PasswordLanguage::isRTL(m_code) ? Qt::RightToLeft : Qt::LeftToRight);
}

void LanguageEnvironment::retranslate() {
    // Every widget hands LanguageChange on to its children, so the root reaches the whole tree.
    QEvent event(QEvent::LanguageChange);
    QCoreApplication::sendEvent(m_root, &event);
}

} // namespace kv
