#pragma once

#include <QString>

class QWidget;

namespace kv {

// Accessibility the vault window's views need beyond the toolkit's: a button that reports a
// value (the copy button's "Copied", the language picker's language), a button that reports
// itself selected (the chosen language), and decoration that assistive technologies skip (a
// field's visible label, which the field itself names). Installed once; harmless to call again.
void installViewAccessibility();

namespace ViewAccessibility {
// Reads the button's accessible value from the text given here (empty: no value).
void setValue(QWidget* button, const QString& value);
QString value(const QWidget* button);
// Marks a button as selected (or not) for assistive technologies.
void setSelected(QWidget* button, bool selected);
// Leaves the widget out: it reports itself invisible and without a name.
void hide(QWidget* widget);
bool isHidden(const QWidget* widget);
} // namespace ViewAccessibility

} // namespace kv
