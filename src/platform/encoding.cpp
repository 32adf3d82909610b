#include "platform/encoding.h"

namespace kv::encoding {

namespace {
int sextet(char c) {
    if (c >= 'A' && c <= 'Z') return c - 'A';
    if (c >= 'a' && c <= 'z') return c - 'a' + 26;
    if (c >= '0' && c <= '9') return c - '0' + 52;
    if (c == '+') return 62;
    if (c == '/') return 63;
    return -1;
}
} // namespace

std::optional<QByteArray> base64DecodeStrict(QByteArrayView text) {
    if (text.size() % 4 != 0) return std::nullopt;
    QByteArray out;
    out.reserve(text.size() / 4 * 3);
    for (qsizetype i = 0; i < text.size(); i += 4) {
        const bool last = i + 4 == text.size();
        int padding = 0;
        if (last && text[i + 3] == '=') padding = (text[i + 2] == '=') ? 2 : 1;
        int v[4];
        for (int j = 0; j < 4 - padding; ++j) {
            v[j] = sextet(text[i + j]);
            if (v[j] < 0) return std::nullopt;
        }
        if (padding >= 1) {
            if (padding == 1 && (v[2] & 0x3)) return std::nullopt;
            if (padding == 2 && (v[1] & 0xF)) return std::nullopt;
        }
        out.append(static_cast<char>((v[0] << 2) | (v[1] >> 4)));
        if (padding < 2) out.append(static_cast<char>(((v[1] & 0xF) << 4) | (v[2] >> 2)));
        if (padding < 1) out.append(static_cast<char>(((v[2] & 0x3) << 6) | v[3]));
    }
    return out;
}

QByteArray base64Encode(QByteArrayView data) { return data.toByteArray().toBase64(); }

QString uuidText(const QUuid& id) { return id.toString(QUuid::WithoutBraces).toUpper(); }

std::optional<QUuid> parseUuid(QStringView text) {
    if (text.size() != 36) return std::nullopt;
    for (qsizetype i = 0; i < 36; ++i) {
        const QChar c = text[i];
        const bool dash = i == 8 || i == 13 || i == 18 || i == 23;
        if (dash ? c != u'-' : !isxdigit(c.unicode() < 128 ? static_cast<int>(c.unicode()) : 'g')) return std::nullopt;
    }
    const QUuid id = QUuid::fromString(text);
    if (id.isNull() && text != u"00000000-0000-0000-0000-000000000000") return std::nullopt;
    return id;
}

} // namespace kv::encoding
