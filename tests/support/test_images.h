#pragma once

// Hand-made pictures for the tests of icon art: header only.

#include <QColor>
#include <QImage>
#include <QRect>

namespace kv::test {

// A transparent picture.
inline QImage blank(int w, int h) {
    QImage image(w, h, QImage::Format_RGBA8888);
    image.fill(Qt::transparent);
    return image;
}

inline void fill(QImage& image, const QRect& rect, const QColor& colour) {
    for (int y = rect.top(); y <= rect.bottom(); ++y) {
        for (int x = rect.left(); x <= rect.right(); ++x) image.setPixelColor(x, y, colour);
    }
}

// A square outline on a transparent square picture: the box minus its inside, thickness pixels
// wide.
inline QImage ring(int side, const QRect& box, int thickness, const QColor& colour) {
    QImage image = blank(side, side);
    fill(image, box, colour);
    fill(image, box.adjusted(thickness, thickness, -thickness, -thickness), Qt::transparent);
    return image;
}

} // namespace kv::test
