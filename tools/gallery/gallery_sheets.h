#pragma once

#include "design/theme.h"

#include <QImage>
#include <QList>
#include <QString>

#include <functional>

namespace kv::gallery {

enum class State { rest, hover, pressed, focus, disabled };

// Draws one component in one state into a cell of the given logical size.
using CellPainter = std::function<void(QPainter&, const QRectF& cell, State state, const DesignEnv& env)>;

struct Component {
    QString name;
    QSizeF cell;
    CellPainter paint;
};

// The components this gallery knows; widgets are drawn through their own paint code.
QList<Component> components();

// One sheet: the five states side by side on the backdrop, labelled.
QImage renderSheet(const Component& component, const DesignEnv& env);

QString stateName(State state);

} // namespace kv::gallery
