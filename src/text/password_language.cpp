/*
 * Maps language choices and device languages onto the codes the interface offers, and derives
 * names, writing direction, flags, welcome texts and a QLocale from a code. Identifiers pass
 * through parse into ICU locales, and an identifier that names nothing becomes the root locale,
 * whose empty language the callers test for. maximal fills in the script and region that resolve
 * and flag need when a code leaves them out.
 */
#include "text/password_language.h"

#include "platform/device_locale.h"
#include "text/string_table.h"

#include <unicode/locid.h>
#include <unicode/unistr.h>

namespace kv::PasswordLanguage {

namespace {

QString fromIcu(const icu::UnicodeString& s) {
    // The length is passed because ICU's buffer need not end in a zero; QString makes its own
    // copy.
    return QString(reinterpret_cast<const QChar*>(s.getBuffer()), s.length());
}

// A language identifier in BCP 47 form, read leniently the way the platform reads identifiers
// ("de_CH" and "de-CH" alike); the root locale when it names nothing.
icu::Locale parse(const QString& identifier) {
    QByteArray tag = identifier.toUtf8();
    tag.replace('_', '-');
    if (tag.isEmpty()) return icu::Locale::getRoot();
    UErrorCode status = U_ZERO_ERROR;
    icu::Locale parsed = icu::Locale::forLanguageTag(tag.constData(), status);
    if (U_SUCCESS(status) && !parsed.isBogus()) return parsed;
    // ICU's own identifiers use underscores, so the second, more lenient attempt gets that form.
    tag.replace('-', '_');
    icu::Locale lenient = icu::Locale::createCanonical(tag.constData());
    if (lenient.isBogus()) return icu::Locale::getRoot();
    return lenient;
}

// Adds the likeliest missing parts, so "zh-TW" gains the script Hant; on failure the locale comes
// back unchanged.
icu::Locale maximal(const icu::Locale& locale) {
    icu::Locale result(locale);
    UErrorCode status = U_ZERO_ERROR;
    result.addLikelySubtags(status);
    if (U_FAILURE(status)) return locale;
    return result;
}

QString language(const icu::Locale& l) { return QString::fromLatin1(l.getLanguage()).toLower(); }
QString script(const icu::Locale& l) { return QString::fromLatin1(l.getScript()); }
QString region(const icu::Locale& l) { return QString::fromLatin1(l.getCountry()); }

// Device languages are read afresh on every call: the owner may change them while we run.
QString firstPreferred(const DeviceLocale& device) {
    const QStringList preferred = device.preferredLanguages();
    return preferred.isEmpty() ? QStringLiteral("en") : preferred.first();
}

} // namespace

const QStringList& codes() {
    static const QStringList list = {
        "en", "ar", "bn", "ca", "cs", "da", "de", "el", "es", "fa", "fi", "fil", "fr", "gu", "he",
        "hi", "hr", "hu", "id", "it", "ja", "kn", "ko", "ml", "mr", "ms", "nb", "nl", "pa", "pl",
        "pt-BR", "ro", "ru", "sk", "sv", "sw", "ta", "te", "th", "tr", "uk", "ur", "vi", "zh-Hans",
        "zh-Hant"};
    return list;
}

// Tries the stored choice first, then the device languages in order, and returns the first one
// that fits. An unsupported choice therefore falls through to the device's list, and "en" is left
// when nothing fits. Regions are mostly dropped: "de_CH" gives "de".
QString resolve(const QString& choice, const QStringList& preferred) {
    QStringList candidates;
    if (choice != system) candidates.append(choice);
    candidates.append(preferred);

    for (QString candidate : candidates) {
        candidate.replace(u'_', u'-');
        const icu::Locale parsed = parse(candidate);
        const QString lang = language(parsed);
        if (lang == u"zh") {
            // Codes for Chinese differ by script, which a tag such as "zh-TW" only implies, hence
            // the call to maximal.
            return script(maximal(parsed)) == u"Hant" ? QStringLiteral("zh-Hant") : QStringLiteral("zh-Hans");
        }
        // The list has "pt-BR" but no bare "pt", so the lookup by language below would miss
        // Portuguese; "pt-PT" also ends up here. The lines after it map alternative language codes
        // to the listed ones.
        if (lang == u"pt") return QStringLiteral("pt-BR");
        if (lang == u"no") return QStringLiteral("nb");
        if (lang == u"tl") return QStringLiteral("fil");
        if (lang == u"iw") return QStringLiteral("he");
        if (lang == u"in") return QStringLiteral("id");
        if (!lang.isEmpty() && codes().contains(lang)) return lang;
    }
    return QStringLiteral("en");
}

QString nativeName(const QString& code) {
    const icu::Locale locale = parse(code);
    if (language(locale).isEmpty()) return code;
    icu::UnicodeString name;
    locale.getDisplayName(locale, name);
    const QString result = fromIcu(name);
    if (result.isEmpty()) return code;
    return result;
}

QString displayName(const QString& code, const QString& in) {
    const icu::Locale locale = parse(code);
    if (language(locale).isEmpty()) return code;
    icu::UnicodeString name;
    locale.getDisplayName(parse(in), name);
    // Same text as the identifier means no name was found, so the code is returned in its original
    // spelling.
    const QString result = fromIcu(name);
    // ICU answers the identifier itself when it knows no name.
    if (result.isEmpty() || result.compare(QString(code).replace(u'-', u'_'), Qt::CaseInsensitive) == 0) return code;
    return result;
}

bool isRTL(const QString& code) {
    const icu::Locale locale = parse(code);
    if (language(locale).isEmpty()) return false;
    return locale.isRightToLeft();
}

// Prefers the region written in the code, then the likeliest one. A code without a region takes
// the device's region instead when language and script match the first preferred language: "en" on
// an "en-GB" device set to GB gives GB, not US.
QString flag(const QString& code, const DeviceLocale& device) {
    const icu::Locale lang = parse(code);
    const icu::Locale max = maximal(lang);
    const icu::Locale pref = parse(firstPreferred(device));
    const QString currentRegion = device.region();

    QString result = region(lang);
    if (result.isEmpty()) result = region(max);
    if (region(lang).isEmpty() && language(lang) == language(pref) && script(max) == script(maximal(pref)) &&
        !currentRegion.isEmpty())
        result = currentRegion;
    // Runs after the choice above, so it sees the final region: "zh-Hant" on a Simplified Chinese
    // device in CN starts as TW and ends as HK.
    if (result == u"TW" && currentRegion == u"CN") result = QStringLiteral("HK");

    result = result.toUpper();
    const QByteArray bytes = result.toUtf8();
    // Flags need two letters; a numeric region such as 419 in "es-419" gets the globe symbol
    // instead.
    if (bytes.size() != 2 || bytes[0] < 'A' || bytes[0] > 'Z' || bytes[1] < 'A' || bytes[1] > 'Z')
        return QString::fromUcs4(U"\U0001F310", 1);
    // Two regional indicator symbols side by side display as one flag. For "DE" the offsets 3 and
    // 4 give U+1F1E9 and U+1F1EA.
    const char32_t symbols[2] = {char32_t(0x1F1E6 + (bytes[0] - 'A')), char32_t(0x1F1E6 + (bytes[1] - 'A'))};
    return QString::fromUcs4(symbols, 2);
}

// Falls back to the key itself when the table can't be opened or has no text for it, so the caller
// has something to show.
QString welcomeCopy(const QString& key, const QString& code, const QString& root) {
    const auto table = StringTable::open(root.isEmpty() ? StringTable::defaultRoot() : root, code);
    if (!table) return key;
    const QString text = table->translate("Welcome", key);
    return text.isEmpty() ? key : text;
}

QLocale locale(const QString& code) { return QLocale(QString(code).replace(u'-', u'_')); }

} // namespace kv::PasswordLanguage
