#pragma once

#include "design/theme.h"

#include <QWidget>

namespace kv {

// Repaints the widget whenever theme changes.
inline void followTheme(const Theme& theme, QWidget* widget) {
    QObject::connect(&theme, &Theme::changed, widget, qOverload<>(&QWidget::update));
}

} // namespace kv
