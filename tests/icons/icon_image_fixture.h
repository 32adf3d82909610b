#pragma once

#include <QByteArray>
#include <QColor>
#include <QImage>
#include <QList>
#include <QSize>

namespace kv::test {

// Image files made by the tests themselves, in the formats the icon code reads.

// An image of the given size filled with one colour; large images are kept as 8-bit palette
// images so that writing and reading them stays cheap.
QImage filledImage(QSize size, QColor colour = QColor(200, 40, 40));

// The image encoded by Qt's own writer ("PNG", "JPEG", "BMP", "WEBP", "XPM").
QByteArray encoded(const QImage& image, const char* format);

// A PNG of the given size in one colour.
QByteArray pngOf(QSize size, QColor colour = QColor(200, 40, 40));

// One frame of an ICO file: a PNG, and what its directory entry claims (0 means 256, as in the
// format; a claim of -1 writes the PNG's true size).
struct IcoFrame {
    QByteArray png;
    int claimedWidth = -1;
    int claimedHeight = -1;
};
QByteArray icoOf(const QList<IcoFrame>& frames);
// An ICO of square PNG frames of the given sides, each in its own colour.
QByteArray icoOfSides(const QList<int>& sides);

// A GIF with a 128-colour table whose frames each fill a rectangle of the canvas with one
// palette index (written with 8-bit codes and a clear code every 100 pixels, so no compression
// is needed).
struct GifFrame {
    int left = 0;
    int top = 0;
    int width = 0;
    int height = 0;
    int index = 0;
};
QByteArray gifOf(QSize canvas, const QList<GifFrame>& frames);
// The colour the GIF table above gives a palette index.
QColor gifColour(int index);

// The header of a PNG of any size (signature and IHDR with a correct checksum), without data.
QByteArray pngHeaderOnly(quint32 width, quint32 height);

// The colour of the centre pixel of a PNG, or an invalid colour when it does not decode.
QColor centreColour(const QByteArray& png);
QSize pngSize(const QByteArray& png);

} // namespace kv::test
