/*
 * Resolves the stored language choice afresh on each lookup and fetches texts in that language.
 * The path runs from selection through code to locale, with nothing cached, so a changed setting
 * or device language shows on the next call.
 */
#include "text/copy.h"

#include "platform/device_locale.h"
#include "platform/user_defaults.h"
#include "text/password_language.h"

namespace kv {

Copy::Copy(UserDefaults& defaults, const DeviceLocale& device, QObject* parent, QString bundle)
    : QObject(parent), m_defaults(&defaults), m_device(device), m_bundle(std::move(bundle)) {
    connect(m_defaults, &UserDefaults::changed, this, [this](const QString& key) {
        if (key == PasswordLanguage::preferenceKey) emit selectionChanged();
    });
}

QString Copy::selection() const {
    // The QPointer turns null once the store is destroyed, so a late lookup doesn't touch a dead
    // object.
    if (!m_defaults) return PasswordLanguage::system;
    return m_defaults->stringValue(PasswordLanguage::preferenceKey, PasswordLanguage::system);
}

QString Copy::code() const { return PasswordLanguage::resolve(selection(), m_device.preferredLanguages()); }

QLocale Copy::locale() const { return PasswordLanguage::locale(code()); }

QString Copy::operator()(const QString& key, const QList<FormatArg>& arguments) const {
    return Strings::localized(key, locale(), arguments, m_bundle);
}

QString Copy::operator()(const Notice& notice) const { return notice.localized(locale(), m_bundle); }

} // namespace kv
