/*
 * Draws the password tile in a fixed square widget. The widget's size is rounded to whole units;
 * the tile keeps the exact one.
 */
#include "design/app_icon.h"

#include "design/password_icon_tile.h"

#include <QPainter>

namespace kv {

AppIcon::AppIcon(double size, QWidget* parent) : QWidget(parent), m_size(size) {
    setFixedSize(QSizeF(size, size).toSize());
}

void AppIcon::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    if (!isEnabled()) painter.setOpacity(disabledOpacity);
    PasswordIconTile::paint(painter, tileRect(m_size));
}

} // namespace kv
