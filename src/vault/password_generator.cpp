#include "vault/password_generator.h"

#include "platform/crypto.h"

#include <array>

namespace kv {

namespace {
// 188 = 2 * 94: bytes at or above it would make the first characters likelier.
constexpr int kPoolSize = 94;
constexpr int kUnbiasedLimit = 2 * kPoolSize;

QString buildPool() {
    QString pool = QStringLiteral("ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789");
    for (char16_t c = 33; c <= 126; ++c) {
        const bool letterOrDigit = (c >= u'0' && c <= u'9') || (c >= u'A' && c <= u'Z') || (c >= u'a' && c <= u'z');
        if (!letterOrDigit) pool.append(QChar(c));
    }
    return pool;
}

// Class of a pool index: 0 upper, 1 lower, 2 digit, 3 symbol.
int classOf(int index) {
    if (index < 26) return 0;
    if (index < 52) return 1;
    if (index < 62) return 2;
    return 3;
}
} // namespace

const QString& VaultPasswordGenerator::pool() {
    static const QString value = buildPool();
    return value;
}

QString VaultPasswordGenerator::generate() { return generate(&crypto::randomBytes); }

QString VaultPasswordGenerator::generate(const ByteSource& source) {
    const QString& characters = pool();
    QString result(length, Qt::Uninitialized);
    for (;;) {
        std::array<bool, 4> seen{};
        int filled = 0;
        while (filled < length) {
            // Ask only for what is still missing, so no random byte is drawn and then ignored.
            QByteArray chunk = source(length - filled);
            for (qsizetype i = 0; i < chunk.size() && filled < length; ++i) {
                const int byte = static_cast<unsigned char>(chunk[i]);
                if (byte >= kUnbiasedLimit) continue;
                const int index = byte % kPoolSize;
                seen[static_cast<size_t>(classOf(index))] = true;
                result[filled++] = characters[index];
            }
            crypto::wipe(chunk);
        }
        if (seen[0] && seen[1] && seen[2] && seen[3]) return result;
    }
}

} // namespace kv
