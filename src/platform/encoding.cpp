/*
 * Turns bytes into base64 text and UUIDs into hyphenated hex text, and reads both back with strict
 * parsers that answer nullopt for malformed input instead of a partial result. Both UUID writers
 * go through one template, so the QString and the raw character forms cannot differ. The
 * comparison works on the UUID's fields and gives the order of those texts.
 */
#include "platform/encoding.h"

#include <array>
#include <cstring>

namespace kv::encoding {

namespace {
// The 6-bit value of a base64 character, or -1. '=' gives -1 too: padding passes only where the
// decoder has counted it beforehand.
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
        // Only the last group may carry padding, so a '=' anywhere else reaches sextet and is
        // refused. In "T===" two are counted and the one at index 1 fails.
        if (last && text[i + 3] == '=') padding = (text[i + 2] == '=') ? 2 : 1;
        int v[4];
        for (int j = 0; j < 4 - padding; ++j) {
            v[j] = sextet(text[i + j]);
            if (v[j] < 0) return std::nullopt;
        }
        if (padding >= 1) {
            // The bits a padded group leaves over must be zero, so that a byte sequence has one
            // accepted text. "TQ==" gives 19 and 16 and decodes to the byte 77; "TR==" gives 17,
            // whose low four bits are 1, and is refused.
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

namespace {
// The 16 bytes in text order: data1, data2 and data3 big-endian, then data4.
template <typename Char>
void uuidTextInto(const QUuid& id, Char* out) {
    static const char hex[] = "0123456789ABCDEF";
    unsigned char bytes[16] = {
        static_cast<unsigned char>(id.data1 >> 24), static_cast<unsigned char>(id.data1 >> 16),
        static_cast<unsigned char>(id.data1 >> 8),  static_cast<unsigned char>(id.data1),
        static_cast<unsigned char>(id.data2 >> 8),  static_cast<unsigned char>(id.data2),
        static_cast<unsigned char>(id.data3 >> 8),  static_cast<unsigned char>(id.data3),
    };
    std::memcpy(bytes + 8, id.data4, 8);
    int at = 0;
    for (int i = 0; i < 16; ++i) {
        // Hyphens go before bytes 4, 6, 8 and 10, so 32 digits and 4 hyphens fill exactly 36
        // characters; no terminator is written.
        if (i == 4 || i == 6 || i == 8 || i == 10) out[at++] = Char('-');
        const unsigned char b = bytes[i];
        out[at++] = Char(hex[b >> 4]);
        out[at++] = Char(hex[b & 0xF]);
    }
}
} // namespace

QString uuidText(const QUuid& id) {
    QString text(36, Qt::Uninitialized);
    uuidTextInto(id, text.data());
    return text;
}

void writeUuidText(const QUuid& id, char* out) { uuidTextInto(id, out); }

// The text writes data1, data2, data3 and the bytes of data4 as big-endian hex, and upper-case
// hex digits sort as the values they stand for.
bool uuidTextLess(const QUuid& a, const QUuid& b) {
    if (a.data1 != b.data1) return a.data1 < b.data1;
    if (a.data2 != b.data2) return a.data2 < b.data2;
    if (a.data3 != b.data3) return a.data3 < b.data3;
    return std::memcmp(a.data4, b.data4, sizeof a.data4) < 0;
}

std::optional<QUuid> parseUuid(QStringView text) {
    if (text.size() != 36) return std::nullopt;
    // Hex digits at every place but the four hyphens, read straight into the UUID's fields.
    static constexpr auto values = [] {
        std::array<signed char, 128> table{};
        for (auto& v : table) v = -1;
        for (int c = '0'; c <= '9'; ++c) table[c] = static_cast<signed char>(c - '0');
        for (int c = 'a'; c <= 'f'; ++c) table[c] = static_cast<signed char>(c - 'a' + 10);
        for (int c = 'A'; c <= 'F'; ++c) table[c] = static_cast<signed char>(c - 'A' + 10);
        return table;
    }();
    const auto digit = [](char16_t c) -> int { return c < 128 ? values[c] : -1; };
    if (text[8] != u'-' || text[13] != u'-' || text[18] != u'-' || text[23] != u'-') return std::nullopt;
    // Where the first digit of each byte's pair is, stepping over the hyphens at 8, 13, 18 and 23:
    // byte 3 is at 6, byte 4 at 9.
    static constexpr qsizetype starts[16] = {0, 2, 4, 6, 9, 11, 14, 16, 19, 21, 24, 26, 28, 30, 32, 34};
    unsigned char bytes[16];
    for (int k = 0; k < 16; ++k) {
        const int high = digit(text[starts[k]].unicode());
        const int low = digit(text[starts[k] + 1].unicode());
        if (high < 0 || low < 0) return std::nullopt;
        bytes[k] = static_cast<unsigned char>((high << 4) | low);
    }
    // Widening to uint comes first, because a byte of 0x80 or more shifted by 24 would not fit in
    // an int.
    return QUuid(uint(bytes[0]) << 24 | uint(bytes[1]) << 16 | uint(bytes[2]) << 8 | bytes[3],
                 static_cast<ushort>(bytes[4] << 8 | bytes[5]), static_cast<ushort>(bytes[6] << 8 | bytes[7]), bytes[8],
                 bytes[9], bytes[10], bytes[11], bytes[12], bytes[13], bytes[14], bytes[15]);
}

} // namespace kv::encoding
