#include "icons/website_icon_image.h"

#include <QBuffer>
#include <QFuture>
#include <QImage>
#include <QImageReader>
#include <QPromise>
#include <QSize>
#include <QThreadPool>
#include <QtEndian>

#include <qcoro/qcorofuture.h>

#include <algorithm>
#include <cstdlib>
#include <memory>
#include <mutex>

namespace kv::WebsiteIconImage {

namespace {

enum class Kind { png, jpeg, gif, webp, ico, bmp };

const char pngMagic[] = "\x89PNG\r\n\x1a\n";

bool startsWith(const QByteArray& bytes, qsizetype at, QByteArrayView prefix) {
    return at >= 0 && at <= bytes.size() && QByteArrayView(bytes).sliced(at).startsWith(prefix);
}

// The format, told by the file's own signature. Decoders never guess: a reader is opened for the
// one format found here, or not at all.
std::optional<Kind> sniff(const QByteArray& bytes) {
    if (startsWith(bytes, 0, QByteArrayView(pngMagic, 8))) return Kind::png;
    if (startsWith(bytes, 0, "\xff\xd8\xff")) return Kind::jpeg;
    if (startsWith(bytes, 0, "GIF87a") || startsWith(bytes, 0, "GIF89a")) return Kind::gif;
    if (startsWith(bytes, 0, "RIFF") && startsWith(bytes, 8, "WEBP")) return Kind::webp;
    if (startsWith(bytes, 0, QByteArrayView("\0\0\1\0", 4))) return Kind::ico;
    if (startsWith(bytes, 0, "BM")) return Kind::bmp;
    return std::nullopt;
}

const char* formatName(Kind kind) {
    switch (kind) {
    case Kind::png: return "png";
    case Kind::jpeg: return "jpeg";
    case Kind::gif: return "gif";
    case Kind::webp: return "webp";
    case Kind::ico: return "ico";
    case Kind::bmp: return "bmp";
    }
    return "";
}

bool qualifies(qint64 width, qint64 height) {
    if (width > maxSide || height > maxSide) return false;
    const qint64 shorter = std::min(width, height);
    const qint64 longer = std::max(width, height);
    return shorter >= minShortSide && maxAspect * shorter >= longer && width * height <= maxArea;
}

quint32 readLE32(const QByteArray& bytes, qsizetype at) {
    return qFromLittleEndian<quint32>(bytes.constData() + at);
}

quint16 readLE16(const QByteArray& bytes, qsizetype at) {
    return qFromLittleEndian<quint16>(bytes.constData() + at);
}

// The true size of one ICO frame, read from the frame's own header (its PNG header, or its
// bitmap header, whose height counts the mask too). The directory's one-byte sizes are not
// trusted: a frame listed as 16 pixels may hold any PNG.
std::optional<QSize> icoFrameSize(const QByteArray& bytes, int index) {
    const qsizetype entry = 6 + qsizetype(16) * index;
    if (entry + 16 > bytes.size()) return std::nullopt;
    const qsizetype offset = readLE32(bytes, entry + 12);
    if (offset < 0 || offset >= bytes.size()) return std::nullopt;
    if (startsWith(bytes, offset, QByteArrayView(pngMagic, 8))) {
        // Signature, then the IHDR chunk: length, type, width, height (big-endian).
        if (offset + 24 > bytes.size() || !startsWith(bytes, offset + 12, "IHDR")) return std::nullopt;
        const quint32 width = qFromBigEndian<quint32>(bytes.constData() + offset + 16);
        const quint32 height = qFromBigEndian<quint32>(bytes.constData() + offset + 20);
        if (width > quint32(maxSide) + 1 || height > quint32(maxSide) + 1) return QSize(maxSide + 1, maxSide + 1);
        return QSize(int(width), int(height));
    }
    if (offset + 12 > bytes.size()) return std::nullopt;
    const quint32 headerSize = readLE32(bytes, offset);
    qint64 width = 0;
    qint64 height = 0;
    if (headerSize == 12) {
        width = readLE16(bytes, offset + 4);
        height = readLE16(bytes, offset + 6);
    } else if (headerSize >= 40) {
        width = qint32(readLE32(bytes, offset + 4));
        height = qint32(readLE32(bytes, offset + 8));
    } else {
        return std::nullopt;
    }
    height /= 2;
    if (width <= 0 || height <= 0) return std::nullopt;
    return QSize(int(std::min<qint64>(width, maxSide + 1)), int(std::min<qint64>(height, maxSide + 1)));
}

// Whether a bitmap file holds every pixel row it declares, uncompressed. The decoder keeps a file
// whose rows end early, or whose run-length codes skip pixels, and leaves the pixels it never
// wrote as the memory held them (what an earlier, freed allocation of this process held): such
// files are not decoded.
bool bitmapHoldsItsRows(const QByteArray& bytes) {
    constexpr qsizetype fileHeader = 14;
    if (bytes.size() < fileHeader + 12) return false;
    const quint32 offset = readLE32(bytes, 10);
    const quint32 headerSize = readLE32(bytes, fileHeader);
    qint64 width = 0;
    qint64 height = 0;
    int bits = 0;
    quint32 compression = 0;
    if (headerSize == 12) {
        width = readLE16(bytes, fileHeader + 4);
        height = readLE16(bytes, fileHeader + 6);
        bits = readLE16(bytes, fileHeader + 10);
    } else if (headerSize >= 40 && bytes.size() >= fileHeader + 40) {
        width = qint32(readLE32(bytes, fileHeader + 4));
        height = qint32(readLE32(bytes, fileHeader + 8));
        bits = readLE16(bytes, fileHeader + 14);
        compression = readLE32(bytes, fileHeader + 16);
    } else {
        return false;
    }
    // Plain rows, or plain rows with channel masks.
    if (compression != 0 && compression != 3) return false;
    if (bits != 1 && bits != 4 && bits != 8 && bits != 16 && bits != 24 && bits != 32) return false;
    if (width <= 0 || height == 0) return false;
    if (offset < fileHeader + headerSize || offset > quint64(bytes.size())) return false;
    const qint64 rowBytes = (width * bits + 31) / 32 * 4;
    return (bytes.size() - qint64(offset)) / rowBytes >= std::abs(height);
}

void limitAllocations() {
    // The decoders' allocation limit is one setting for the whole process; it is set once,
    // before the first decode, so that no decode races the write.
    static std::once_flag once;
    std::call_once(once, [] { QImageReader::setAllocationLimit(allocationLimitMB); });
}

} // namespace

std::optional<Normalized> normalize(const QByteArray& bytes, int limit) {
    if (limit < 1) return std::nullopt;
    const std::optional<Kind> kind = sniff(bytes);
    if (!kind) return std::nullopt;
    if (*kind == Kind::bmp && !bitmapHoldsItsRows(bytes)) return std::nullopt;
    limitAllocations();

    QByteArray source = bytes; // shares the data; QBuffer needs a non-const array
    QBuffer device(&source);
    if (!device.open(QIODevice::ReadOnly)) return std::nullopt;
    QImageReader reader(&device, formatName(*kind));
    reader.setAutoDetectImageFormat(false);
    reader.setDecideFormatFromContent(false);
    reader.setAutoTransform(true);

    // Choose the frame from header sizes alone; nothing is decoded yet.
    int chosen = -1;
    QSize chosenSize;
    if (*kind == Kind::ico) {
        if (bytes.size() < 6) return std::nullopt; // the frame count is cut off
        const int count = std::min<int>(readLE16(bytes, 4), maxIconFrames);
        for (int index = 0; index < count; ++index) {
            const std::optional<QSize> size = icoFrameSize(bytes, index);
            if (!size || !qualifies(size->width(), size->height())) continue;
            if (chosen < 0 || std::min(size->width(), size->height()) > std::min(chosenSize.width(), chosenSize.height())) {
                chosen = index;
                chosenSize = *size;
            }
        }
    } else {
        const QSize size = reader.size();
        if (size.isValid() && qualifies(size.width(), size.height())) {
            chosen = 0;
            chosenSize = size;
        }
    }
    if (chosen < 0) return std::nullopt;
    if (chosen > 0 && !reader.jumpToImage(chosen)) return std::nullopt;

    QImage frame = reader.read();
    if (frame.isNull()) return std::nullopt;
    // The decoded frame must be the one its header described (turned a quarter when the file
    // asks for it); anything else is a file that lies about itself.
    const QSize decoded = frame.size();
    if (decoded != chosenSize && decoded != chosenSize.transposed()) return std::nullopt;

    if (std::max(decoded.width(), decoded.height()) > limit) {
        frame = frame.scaled(QSize(limit, limit), Qt::KeepAspectRatio, Qt::SmoothTransformation);
        if (frame.isNull()) return std::nullopt;
    }
    QByteArray png;
    QBuffer out(&png);
    if (!out.open(QIODevice::WriteOnly) || !frame.save(&out, "PNG")) return std::nullopt;
    return Normalized{std::min(decoded.width(), decoded.height()), png};
}

QCoro::Task<std::optional<Normalized>> normalizeOffThread(QByteArray bytes, int limit, QThreadPool& pool) {
    auto outcome = std::make_shared<std::optional<Normalized>>();
    auto promise = std::make_shared<QPromise<void>>();
    QFuture<void> future = promise->future();
    promise->start();
    pool.start([promise, outcome, bytes = std::move(bytes), limit] {
        *outcome = normalize(bytes, limit);
        promise->finish();
    });
    co_await future; // a named future: no temporary lives across the suspension
    co_return std::move(*outcome);
}

} // namespace kv::WebsiteIconImage
