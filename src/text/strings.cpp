#include "text/strings.h"

#include "text/password_language.h"
#include "text/string_table.h"

#include <optional>

namespace kv::Strings {

namespace {

// First real translation of the key in one language's tables, in table order.
std::optional<QString> lookUp(const QString& key, const QString& code, const QString& bundle) {
    const auto table = StringTable::open(bundle, code);
    if (!table) return std::nullopt;
    for (const char* context : {"Shell", "Localizable", "Welcome"}) {
        const QString text = table->translate(context, key);
        if (!text.isEmpty() && text != missingMarker) return text;
    }
    return std::nullopt;
}

} // namespace

QString defaultBundle() { return StringTable::defaultRoot(); }

QString identifier(const QLocale& locale) {
    if (locale.language() == QLocale::C || locale.language() == QLocale::AnyLanguage) return {};
    QString result = QLocale::languageToCode(locale.language());
    if (locale.script() != QLocale::AnyScript) result += u'-' + QLocale::scriptToCode(locale.script());
    if (locale.territory() != QLocale::AnyTerritory) result += u'-' + QLocale::territoryToCode(locale.territory());
    return result;
}

QString localized(const QString& key, const QLocale& locale, const QList<FormatArg>& arguments, const QString& bundle,
                  const QStringList& devicePreferred) {
    const QString code = PasswordLanguage::resolve(identifier(locale), devicePreferred);
    QStringList candidates{code};
    if (code != u"en") candidates.append(QStringLiteral("en"));

    std::optional<QString> found;
    QString foundIn;
    for (const QString& candidate : candidates) {
        found = lookUp(key, candidate, bundle);
        if (found) {
            foundIn = candidate;
            break;
        }
    }

    if (arguments.isEmpty()) return found.value_or(key);

    // Translations are outside text used as a format: one that does not fit the arguments
    // yields to the English table, then to the key, and at last to the key as written.
    if (found) {
        if (auto text = Format::apply(*found, arguments, locale)) return *text;
        if (foundIn != u"en") {
            if (const auto english = lookUp(key, QStringLiteral("en"), bundle)) {
                if (auto text = Format::apply(*english, arguments, locale)) return *text;
            }
        }
    }
    if (auto text = Format::apply(key, arguments, locale)) return *text;
    return key;
}

} // namespace kv::Strings
