/*
 * Follows the same stored language setting as Copy, but takes its texts from MacStrings and
 * MacNotice. Each lookup goes from selection through code to locale, so a changed choice takes
 * effect without any refresh here.
 */
#include "text/mac_copy.h"

#include "platform/user_defaults.h"
#include "text/password_language.h"

namespace kv {

MacCopy::MacCopy(UserDefaults& defaults, QObject* parent, QString bundle)
    : QObject(parent), m_defaults(&defaults), m_bundle(std::move(bundle)) {
    connect(m_defaults, &UserDefaults::changed, this, [this](const QString& key) {
        // Other keys in the store change too; the filter keeps those from making views redraw.
        if (key == PasswordLanguage::preferenceKey) emit selectionChanged();
    });
}

QString MacCopy::selection() const {
    // Null once the store has been destroyed, as m_defaults is guarded.
    if (!m_defaults) return PasswordLanguage::system;
    return m_defaults->stringValue(PasswordLanguage::preferenceKey, PasswordLanguage::system);
}

QString MacCopy::code() const { return PasswordLanguage::resolve(selection()); }

QLocale MacCopy::locale() const { return PasswordLanguage::locale(code()); }

QString MacCopy::operator()(const QString& key, const QList<FormatArg>& arguments) const {
    return MacStrings::localized(key, locale(), arguments, m_bundle);
}

QString MacCopy::operator()(const MacNotice& notice) const { return notice.localized(locale(), m_bundle); }

} // namespace kv
