#include "vault/password_generator.h"

#include <gtest/gtest.h>

#include <QList>

using namespace kv;

namespace {
// Hands out a scripted byte stream in whatever pieces the generator asks for.
struct ScriptedBytes {
    QByteArray stream;
    qsizetype position = 0;
    QByteArray operator()(qsizetype count) {
        if (position + count > stream.size()) throw std::runtime_error("script exhausted");
        QByteArray out = stream.mid(position, count);
        position += count;
        return out;
    }
};

QByteArray bytes(std::initializer_list<int> values) {
    QByteArray out;
    for (int v : values) out.append(static_cast<char>(v));
    return out;
}
} // namespace

TEST(PasswordGenerator, SkipsBiasedBytesAndRedrawsAMissingClass) {
    auto script = std::make_shared<ScriptedBytes>();
    // First draw: two biased bytes (skipped), then 24 upper-case "A": no lower case, digit or
    // symbol, so the whole draw is thrown away.
    script->stream = bytes({188, 255}) + QByteArray(24, '\0');
    // Second draw, 26 bytes of which 188 and 200 are skipped.
    script->stream += bytes({26, 0, 52, 62, 95, 187, 188, 200, 1, 2, 3, 27, 28, 53, 54, 63, 64, 65, 100, 120, 150,
                             186, 30, 40, 50, 60});
    const QString password = VaultPasswordGenerator::generate([script](qsizetype n) { return (*script)(n); });
    // Expected from python3: pool = ascii_uppercase + ascii_lowercase + digits + the printable
    // non-alphanumerics 33..126; ''.join(pool[b % 94] for b in draw2 if b < 188).
    EXPECT_EQ(password, QStringLiteral("aA0!B~BCDbc12\"#$Ga4}eoy8"));
    EXPECT_EQ(script->position, script->stream.size()) << "every scripted byte is consumed, none beyond";
}

TEST(PasswordGenerator, PoolIsTheNinetyFourPrintableCharacters) {
    // python3 -c "import string; print(string.ascii_uppercase + string.ascii_lowercase +
    //   string.digits + ''.join(chr(c) for c in range(33,127) if not chr(c).isalnum()))"
    EXPECT_EQ(VaultPasswordGenerator::pool(),
              QStringLiteral("ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789!\"#$%&'()*+,-./:;<=>?@[\\]^_`{|}~"));
}

TEST(PasswordGenerator, RealPasswordsHaveEveryClass) {
    for (int i = 0; i < 300; ++i) {
        const QString p = VaultPasswordGenerator::generate();
        ASSERT_EQ(p.size(), 24);
        bool upper = false, lower = false, digit = false, symbol = false;
        for (QChar c : p) {
            ASSERT_TRUE(c.unicode() >= 33 && c.unicode() <= 126) << p.toStdString();
            upper |= c.isUpper();
            lower |= c.isLower();
            digit |= c.isDigit();
            symbol |= !c.isLetterOrNumber();
        }
        EXPECT_TRUE(upper && lower && digit && symbol) << p.toStdString();
    }
}
