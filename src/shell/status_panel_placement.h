#pragma once

#include <QList>
#include <QPoint>
#include <QRect>
#include <QRectF>
#include <QSize>
#include <QSizeF>

#include <optional>

namespace kv {

// One screen as the placement sees it: its whole area and the part panels leave free, in
// global logical coordinates (y grows downwards).
struct StatusPanelScreen {
    QRect geometry;
    QRect available;
};

// Where the panel goes.
struct StatusPanelPlacement {
    QRect frame;
    // The content is taller than the room: the panel is as tall as the room and scrolls.
    bool scrolls = false;
    // The content's whole size, each side rounded up.
    QSize document;
    // The panel hangs above its anchor (a tray at the bottom of the screen).
    bool upward = false;
    bool operator==(const StatusPanelPlacement&) const = default;
};

namespace StatusPanelPlacer {

constexpr int sideInset = 6; // between the panel and the free area's left and right edges
constexpr int endInset = 4;  // ... and its top and bottom edges
constexpr int gap = 4;       // between the anchor and the panel

// What the panel hangs from: the tray icon's area when the tray tells it (XEmbed trays do,
// StatusNotifierItem hosts usually do not), else the pointer when it is over a panel strip of a
// screen (a part of the screen outside its free area), else nothing.
std::optional<QRectF> anchor(const QRect& trayIcon, const QPoint& pointer, const QList<StatusPanelScreen>& screens);

// The panel's place for content of the given size: on the first screen that holds the anchor's
// centre, hanging `gap` below the anchor (above it when the anchor is in the lower half of the
// screen), centred on it and kept inside the free area less the insets. Without an anchor, or
// when no screen holds it, the top right corner of the primary screen's free area. None when
// there is no screen or the size is empty.
std::optional<StatusPanelPlacement> place(const std::optional<QRectF>& anchor, const QSizeF& content,
                                          const QList<StatusPanelScreen>& screens, qsizetype primary);

} // namespace StatusPanelPlacer
} // namespace kv
