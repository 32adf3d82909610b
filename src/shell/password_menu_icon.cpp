/*
 * Paints the program's mark as a black or white symbol on a transparent square, once for each tray
 * size and pixel density, and gathers the results into one QIcon.
 */
#include "shell/password_menu_icon.h"

#include "design/password_mark.h"

#include <QPainter>
#include <QPixmap>

#include <cmath>

namespace kv::PasswordMenuIcon {

const QList<int>& sizes() {
    static const QList<int> list{16, 22, 24, 32};
    return list;
}

QImage render(int side, double devicePixelRatio, bool forDarkPanel) {
    // Side 22 at ratio 2.0 gives a 44-pixel image, while the painter still draws in logical units
    // from 0 to 22.
    const int pixels = int(std::lround(side * devicePixelRatio));
    QImage image(pixels, pixels, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    image.setDevicePixelRatio(devicePixelRatio);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    // The mark's own 18-unit square scaled to the icon; its margins come with it.
    painter.fillPath(PasswordMark::centered(QRectF(0, 0, side, side)), forDarkPanel ? Qt::white : Qt::black);
    // The painter must let go of the image before it is returned.
    painter.end();
    return image;
}

QIcon icon(bool forDarkPanel) {
    QIcon result;
    for (const int side : sizes()) {
        for (const double ratio : {1.0, 2.0}) result.addPixmap(QPixmap::fromImage(render(side, ratio, forDarkPanel)));
    }
    return result;
}

} // namespace kv::PasswordMenuIcon
