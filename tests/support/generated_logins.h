#pragma once

#include <QRandomGenerator>
#include <QString>
#include <QStringList>

// Texts for differential tests of the fast paths: pieces that fold, contract, expand or
// segment differently from one locale to the next (accents composed and decomposed, ligatures,
// Turkish dotted and dotless i, German sharp s, Thai with its vowels and tone marks, emoji with
// joiners and skin tones, scripts without case), mixed with plain ASCII, in a repeatable order.
namespace kv::test {

inline const QStringList& generatedPieces() {
    static const QStringList pieces = [] {
        const char* const utf8[] = {
            // ASCII, with the punctuation that sorts and searches on its own
            "login", "Mail", "EXAMPLE", "shop", "bank", "user.name", "a-b_c", "x@y", "1234", "Ch", "aa", "cs", "ij",
            "dz", "ll", "ss", "oe", "ae", "th", "IJ", "ı", "i", "I", "o'neil", "a b", "100%", "+1", "#tag",
            // accents, composed and decomposed
            "café", "cafe\u0301", "CAFÉ", "Zürich", "zu\u0308rich", "naïve", "Ångström", "A\u030Angstro\u0308m",
            "crème brûlée", "Łódź", "Ørsted", "ǅungla", "Ñandú", "Å", "å", "ø",
            // ligatures and letters that expand
            "ﬁle", "ﬂow", "ǆ", "Æble", "æ", "œuvre", "Œ", "ĳ",
            // Turkish i
            "İstanbul", "istanbul", "ISTANBUL", "ırmak", "IRMAK", "i\u0307ki", "Iğdır",
            // German sharp s
            "Straße", "STRASSE", "strasse", "ß", "ẞ", "Fußball",
            // Thai: vowels before consonants, tone marks, no spaces
            "ภาษาไทย", "เกม", "ไก่", "น้ำ", "สวัสดี", "กรุงเทพ",
            // emoji: joiners, skin tones, flags, keycaps
            "😀", "👩\u200D💻", "👍🏽", "🇩🇪", "1\uFE0F\u20E3", "🏳\uFE0F\u200D🌈",
            // scripts without case, and Greek and Cyrillic with case
            "日本語", "한국어", "עברית", "العربية", "Δέλτα", "ΔΕΛΤΑ", "Москва", "МОСКВА",
        };
        QStringList list;
        for (const char* piece : utf8) list << QString::fromUtf8(piece);
        return list;
    }();
    return pieces;
}

// One text of one to `maxPieces` pieces, with separators sometimes between them.
inline QString generatedText(QRandomGenerator& random, int maxPieces = 3) {
    static const char16_t separators[] = {u' ', u'.', u'-', u'_', u'@', u'/'};
    const QStringList& pieces = generatedPieces();
    const int count = 1 + random.bounded(maxPieces);
    QString text;
    for (int i = 0; i < count; ++i) {
        if (i > 0 && random.bounded(2) == 0) text += QChar(separators[random.bounded(6)]);
        text += pieces.at(random.bounded(pieces.size()));
    }
    return text;
}

// A lower-case host name, sometimes with a label of the pieces above, so that hosts also come
// out as texts that a host check must refuse.
inline QString generatedHost(QRandomGenerator& random) {
    QString host = QStringLiteral("site%1.example").arg(random.bounded(1000));
    if (random.bounded(8) == 0) host.prepend(generatedText(random, 1) + QLatin1Char('.'));
    if (random.bounded(16) == 0) host = host.toUpper();
    return host;
}

} // namespace kv::test
