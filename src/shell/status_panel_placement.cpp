/*
 * Works out the panel's frame by arithmetic on plain rectangles, without touching a window. The
 * anchor step yields the tray icon, the pointer or nothing, and its result is meant as input to
 * the placement step. That step picks a screen, shrinks its free area by the insets, chooses a
 * direction and then fits height and position.
 */
#include "shell/status_panel_placement.h"

#include <algorithm>
#include <cmath>

namespace kv::StatusPanelPlacer {

namespace {
// QRect::right() is x + width - 1, but the QRectF edge is x + width; the edge arithmetic below
// relies on the latter.
QRectF exact(const QRect& r) { return QRectF(r.x(), r.y(), r.width(), r.height()); }
} // namespace

std::optional<QRectF> anchor(const QRect& trayIcon, const QPoint& pointer, const QList<StatusPanelScreen>& screens) {
    if (trayIcon.width() > 0 && trayIcon.height() > 0) return exact(trayIcon);
    const QPointF at(pointer.x() + 0.5, pointer.y() + 0.5); // the middle of the pointer's pixel
    for (const StatusPanelScreen& screen : screens) {
        // QRectF counts its edges as inside. With a free area ending at 1040, pointer row 1040 is
        // tested as 1040.5 and so falls in the strip.
        if (exact(screen.geometry).contains(at) && !exact(screen.available).contains(at))
            return QRectF(QPointF(pointer), QSizeF(0, 0));
    }
    return std::nullopt;
}

std::optional<StatusPanelPlacement> place(const std::optional<QRectF>& anchorRect, const QSizeF& content,
                                          const QList<StatusPanelScreen>& screens, qsizetype primary) {
    // Written as a negated comparison so that NaN is refused too.
    if (!(content.width() > 0) || !(content.height() > 0) || screens.isEmpty()) return std::nullopt;
    std::optional<QRectF> anchor;
    const StatusPanelScreen* screen = nullptr;
    if (anchorRect) {
        for (const StatusPanelScreen& candidate : screens) {
            const QRectF g = exact(candidate.geometry);
            const QPointF c = anchorRect->center();
            // Edges of the screen count as inside, so a zero-size anchor on its last row does.
            if (c.x() >= g.left() && c.x() <= g.right() && c.y() >= g.top() && c.y() <= g.bottom()) {
                screen = &candidate;
                anchor = anchorRect;
                break;
            }
        }
    }
    // Reached with the anchor still unset, even if one was passed in, so the corner placement
    // applies. The clamp accepts a primary of -1.
    if (!screen) screen = &screens.at(std::clamp<qsizetype>(primary, 0, screens.size() - 1));

    const QRectF area = exact(screen->available).adjusted(sideInset, endInset, -sideInset, -endInset);
    const bool upward = anchor && anchor->center().y() > exact(screen->geometry).center().y();
    const double wantedWidth = std::ceil(content.width());
    const double wantedHeight = std::ceil(content.height());

    const double width = std::min(area.width(), wantedWidth);
    double room = 0;
    double y = 0;
    double height = 0;
    if (upward) {
        const double bottom = std::min(anchor->top() - gap, area.bottom());
        // At least 1, so the frame keeps a positive height when the anchor leaves no room.
        room = std::max(bottom - area.top(), 1.0);
        height = std::min(room, wantedHeight);
        y = bottom - height;
    } else {
        const double top = std::max(anchor ? anchor->bottom() + gap : area.top(), area.top());
        room = std::max(area.bottom() - top, 1.0);
        height = std::min(room, wantedHeight);
        y = top;
    }
    const double centre = anchor ? anchor->center().x() : area.right();
    // For a free area from 6 to 1914, a width of 300 and a centre of 1812, the centred x of 1662
    // is pulled back to 1614. Without an anchor the centre is the right edge, which always ends in
    // this limit.
    const double x = std::min(area.right() - width, std::max(area.left(), centre - width / 2));

    StatusPanelPlacement placement;
    // std::round takes halves away from zero.
    placement.frame = QRect(int(std::round(x)), int(std::round(y)), int(width), int(height));
    placement.scrolls = wantedHeight > room;
    placement.document = QSize(int(wantedWidth), int(wantedHeight));
    placement.upward = upward;
    return placement;
}

} // namespace kv::StatusPanelPlacer
