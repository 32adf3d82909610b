#pragma once

#include "design/theme.h"
#include "landing_time.h"

#include <QImage>
#include <QList>
#include <QString>

#include <functional>

namespace kv::gallery {

enum class State { rest, hover, pressed, focus, disabled };

// What a sheet is drawn for: the finishes' surroundings and the reading direction. Right to
// left, the components show Arabic sample texts.
struct Look {
    DesignEnv env;
    bool rtl = false;
};

// Draws one component in one state into a cell of the given logical size.
using CellPainter = std::function<void(QPainter&, const QRectF& cell, State state, const Look& look)>;

struct Component {
    QString name;
    QSizeF cell;
    CellPainter paint;
};

// The components this gallery knows; widgets are shown in a window and driven into each state
// the way a user would (pointer over it, button down, focus by Tab), with the pointer parked
// outside the window for the rest state. The widgets draw with theme: the one the looks' design
// surroundings are taken from, which outlives the list.
QList<Component> components(const Theme& theme);
// The time the live widgets' theme runs on: it passes only when a cell lets its animations land.
LandingTime& instant();

// One sheet: the five states side by side on the backdrop, labelled.
QImage renderSheet(const Component& component, const Look& look);
// The rectangle of a state's cell on a sheet, in sheet points.
QRectF cellRect(const Component& component, State state);

QString stateName(State state);

} // namespace kv::gallery
