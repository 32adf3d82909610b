/*
 * Builds image files byte by byte or through Qt's writers, so that tests need no stored samples.
 * PNG frames come from filledImage through encoded, and icoOf wraps them after reading their sizes
 * back with pngSize. The GIF and the bare PNG header are written by hand with the small endian
 * helpers: GIF and ICO are little-endian, PNG is big-endian. Each builder returns its bytes and
 * keeps no state.
 */
#include "icon_image_fixture.h"

#include <QBuffer>
#include <QtEndian>

namespace kv::test {

namespace {

// Keeps only the low 16 bits: 258 is written as 02 01.
void le16(QByteArray& out, int value) {
    out.append(char(value & 0xff));
    out.append(char((value >> 8) & 0xff));
}

void le32(QByteArray& out, quint32 value) {
    for (int shift = 0; shift < 32; shift += 8) out.append(char((value >> shift) & 0xff));
}

void be32(QByteArray& out, quint32 value) {
    for (int shift = 24; shift >= 0; shift -= 8) out.append(char((value >> shift) & 0xff));
}

// CRC-32 as PNG chunks use it (reflected, polynomial 0xEDB88320), bit by bit.
quint32 crc32(QByteArrayView bytes) {
    quint32 crc = 0xffffffffu;
    for (char c : bytes) {
        crc ^= quint8(c);
        // The term 0u - (crc & 1u) is all ones when the low bit is set and zero otherwise, so the
        // polynomial is applied without a branch: 1 becomes 0xedb88320, 2 becomes 1.
        for (int bit = 0; bit < 8; ++bit) crc = (crc >> 1) ^ (0xedb88320u & (0u - (crc & 1u)));
    }
    return crc ^ 0xffffffffu;
}

const QColor frameColours[] = {QColor(200, 40, 40), QColor(40, 160, 40), QColor(40, 40, 200), QColor(200, 200, 40),
                               QColor(40, 200, 200), QColor(200, 40, 200)};

} // namespace

QImage filledImage(QSize size, QColor colour) {
    // The product is taken in 64 bits because 50,000 x 50,000 overflows an int. Exactly 1,000,000
    // pixels still get four bytes each; above that it is one byte, an index into a single-colour
    // table.
    if (qint64(size.width()) * size.height() > 1'000'000) {
        QImage image(size, QImage::Format_Indexed8);
        image.setColorTable({colour.rgba()});
        image.fill(0);
        return image;
    }
    QImage image(size, QImage::Format_ARGB32);
    image.fill(colour);
    return image;
}

QByteArray encoded(const QImage& image, const char* format) {
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, format);
    return bytes;
}

QByteArray pngOf(QSize size, QColor colour) {
    return encoded(filledImage(size, colour), "PNG");
}

QByteArray icoOf(const QList<IcoFrame>& frames) {
    QByteArray out;
    le16(out, 0);
    le16(out, 1);
    le16(out, int(frames.size()));
    // Image data starts after the 6-byte header and 16 bytes per entry. Two frames of 100 and 50
    // bytes start at 38 and 138, which holds only while the images are appended in entry order.
    quint32 offset = 6 + 16 * quint32(frames.size());
    for (const IcoFrame& frame : frames) {
        const QSize size = pngSize(frame.png);
        const int width = frame.claimedWidth >= 0 ? frame.claimedWidth : (size.width() >= 256 ? 0 : size.width());
        const int height = frame.claimedHeight >= 0 ? frame.claimedHeight : (size.height() >= 256 ? 0 : size.height());
        out.append(char(width));
        out.append(char(height));
        out.append(char(0)); // colours
        out.append(char(0)); // reserved
        le16(out, 1);        // planes
        le16(out, 32);       // bits per pixel
        le32(out, quint32(frame.png.size()));
        le32(out, offset);
        offset += quint32(frame.png.size());
    }
    for (const IcoFrame& frame : frames) out.append(frame.png);
    return out;
}

QByteArray icoOfSides(const QList<int>& sides) {
    QList<IcoFrame> frames;
    for (qsizetype i = 0; i < sides.size(); ++i) {
        frames.append({pngOf(QSize(sides[i], sides[i]), frameColours[i % 6]), -1, -1});
    }
    return icoOf(frames);
}

QColor gifColour(int index) {
    return QColor((index * 2) & 0xff, (255 - index * 2) & 0xff, index & 0xff);
}

QByteArray gifOf(QSize canvas, const QList<GifFrame>& frames) {
    QByteArray out("GIF89a");
    le16(out, canvas.width());
    le16(out, canvas.height());
    out.append(char(0x80 | 0x06)); // global table of 2^(6+1) = 128 colours
    out.append(char(0));           // background index
    out.append(char(0));           // aspect
    for (int i = 0; i < 128; ++i) {
        const QColor c = gifColour(i);
        out.append(char(c.red()));
        out.append(char(c.green()));
        out.append(char(c.blue()));
    }
    for (const GifFrame& frame : frames) {
        // The length is passed because the data contains a zero byte, which would end a plain C
        // string.
        out.append("\x21\xf9\x04\x00", 4); // graphic control: no disposal, no transparency
        le16(out, 10);                     // delay
        out.append(char(0));
        out.append(char(0));
        out.append(char(0x2c)); // image descriptor
        le16(out, frame.left);
        le16(out, frame.top);
        le16(out, frame.width);
        le16(out, frame.height);
        out.append(char(0));
        out.append(char(7)); // minimum code size: 8-bit codes, clear = 128, end = 129
        QByteArray codes;
        const int count = frame.width * frame.height;
        for (int i = 0; i < count; ++i) {
            // After a clear, 100 pixel codes add 99 table entries, 130 to 228. The table stays
            // below 256, so codes stay 8 bits wide and one byte each. The frame's index must be
            // below 128, as 128 and 129 are control codes.
            if (i % 100 == 0) codes.append(char(128));
            codes.append(char(frame.index));
        }
        codes.append(char(129));
        // A sub-block's length is one byte. A 30 x 10 frame has 300 pixels, 3 clears and an end
        // code, so 304 bytes go out as blocks of 255 and 49.
        for (qsizetype at = 0; at < codes.size(); at += 255) {
            const QByteArray block = codes.mid(at, 255);
            out.append(char(block.size()));
            out.append(block);
        }
        out.append(char(0));
    }
    out.append(char(0x3b));
    return out;
}

QByteArray pngHeaderOnly(quint32 width, quint32 height) {
    QByteArray out("\x89PNG\r\n\x1a\n", 8);
    QByteArray chunk("IHDR");
    be32(chunk, width);
    be32(chunk, height);
    chunk.append(char(8)); // bit depth
    chunk.append(char(6)); // RGBA
    chunk.append(char(0));
    chunk.append(char(0));
    chunk.append(char(0));
    // The length counts the 13 data bytes only, while the checksum also covers the four letters of
    // the type.
    be32(out, 13);
    out.append(chunk);
    be32(out, crc32(chunk));
    return out;
}

QColor centreColour(const QByteArray& png) {
    const QImage image = QImage::fromData(png, "PNG");
    if (image.isNull()) return {};
    return image.pixelColor(image.width() / 2, image.height() / 2);
}

QSize pngSize(const QByteArray& png) {
    // Width and height sit at bytes 16 and 20, after signature, chunk length and type. Shorter
    // input gives an invalid size of -1 x -1; the signature itself is not checked.
    if (png.size() < 24) return {};
    return QSize(int(qFromBigEndian<quint32>(png.constData() + 16)), int(qFromBigEndian<quint32>(png.constData() + 20)));
}

} // namespace kv::test
