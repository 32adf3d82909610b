#pragma once

// For the tests of the libraries that draw: a widget's pixels. Header only, so that the support
// library itself needs no widgets.

#include <QImage>
#include <QWidget>

#include <algorithm>

namespace kv::test {

// The widget and its children drawn at the given device pixel ratio on a transparent ground.
inline QImage render(QWidget& widget, double scale) {
    QImage image((QSizeF(widget.size()) * scale).toSize(), QImage::Format_ARGB32_Premultiplied);
    image.setDevicePixelRatio(scale);
    image.fill(Qt::transparent);
    widget.render(&image, QPoint(), QRegion(), QWidget::DrawChildren);
    return image;
}

// The opacity of the most opaque pixel.
inline int maxAlpha(const QImage& image) {
    int most = 0;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) most = std::max(most, qAlpha(image.pixel(x, y)));
    }
    return most;
}

} // namespace kv::test
