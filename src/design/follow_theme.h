#pragma once

#include "design/theme.h"

#include <QWidget>

namespace kv {

// Repaints the widget whenever the theme changes.
inline void followTheme(QWidget* widget) {
    QObject::connect(&Theme::current(), &Theme::changed, widget, qOverload<>(&QWidget::update));
}

} // namespace kv
