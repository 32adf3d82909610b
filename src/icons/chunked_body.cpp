#include "icons/chunked_body.h"

namespace kv::WebsiteIconNetwork {

namespace {

constexpr qint64 kSizeLineWindow = 100;
constexpr qint64 kMaxSizeDigits = 8;

struct SizeLine {
    enum class Kind { chunk, noLineEnd, malformed } kind;
    qint64 size = 0;         // for chunk
    qint64 dataStart = 0;    // for chunk: just after the size line's CR LF
    bool windowAtEnd = false; // for noLineEnd: the window reached the end of data
};

int hexValue(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

SizeLine readSizeLine(QByteArrayView data, qint64 p) {
    const qint64 end = data.size();
    const qint64 windowEnd = std::min(p + kSizeLineWindow, end);
    qint64 crlf = -1;
    for (qint64 i = p; i + 1 < windowEnd; ++i) {
        if (data[i] == '\r' && data[i + 1] == '\n') {
            crlf = i;
            break;
        }
    }
    if (crlf < 0) return {SizeLine::Kind::noLineEnd, 0, 0, windowEnd == end};

    const QByteArrayView line = data.sliced(p, crlf - p);
    for (char c : line)
        if (static_cast<unsigned char>(c) > 0x7F) return {SizeLine::Kind::malformed};
    const qsizetype semicolon = line.indexOf(';');
    const QByteArrayView hex = semicolon < 0 ? line : line.first(semicolon);
    if (hex.isEmpty() || hex.size() > kMaxSizeDigits) return {SizeLine::Kind::malformed};
    qint64 size = 0; // at most 8 digits, so at most 2^32 - 1: no overflow in 64 bits
    for (char c : hex) {
        const int v = hexValue(c);
        if (v < 0) return {SizeLine::Kind::malformed};
        size = size * 16 + v;
    }
    return {SizeLine::Kind::chunk, size, crlf + 2};
}

// Whether size bytes of chunk data and their CR LF fit in data after dataStart; kept in 64-bit
// arithmetic without adding to positions that could pass the end.
bool chunkArrived(QByteArrayView data, qint64 dataStart, qint64 size) {
    return data.size() - dataStart >= size && data.size() - dataStart - size >= 2;
}

bool endsWithLineBreak(QByteArrayView data, qint64 at) {
    return data[at] == '\r' && data[at + 1] == '\n';
}

} // namespace

std::optional<QByteArray> unchunk(QByteArrayView data, qint64 limit) {
    QByteArray output;
    qint64 p = 0;
    for (;;) {
        if (p >= data.size()) return std::nullopt; // the last chunk never came
        const SizeLine line = readSizeLine(data, p);
        if (line.kind != SizeLine::Kind::chunk) return std::nullopt;
        if (line.size == 0) return output;
        if (limit - output.size() < line.size) return std::nullopt;
        if (!chunkArrived(data, line.dataStart, line.size)) return std::nullopt;
        if (!endsWithLineBreak(data, line.dataStart + line.size)) return std::nullopt;
        output.append(data.sliced(line.dataStart, line.size));
        p = line.dataStart + line.size + 2;
    }
}

std::optional<QByteArray> unchunkPrefix(QByteArrayView data, qint64 limit) {
    QByteArray output;
    qint64 p = 0;
    while (p < data.size() && output.size() < limit) {
        const SizeLine line = readSizeLine(data, p);
        if (line.kind == SizeLine::Kind::noLineEnd) {
            if (line.windowAtEnd) return output; // the size line is still arriving
            return std::nullopt;                 // a size line longer than the window
        }
        if (line.kind == SizeLine::Kind::malformed) return std::nullopt;
        if (line.size == 0) return output;
        if (!chunkArrived(data, line.dataStart, line.size)) return output; // still arriving
        if (!endsWithLineBreak(data, line.dataStart + line.size)) return std::nullopt;
        output.append(data.sliced(line.dataStart, line.size));
        p = line.dataStart + line.size + 2;
    }
    return output;
}

} // namespace kv::WebsiteIconNetwork
