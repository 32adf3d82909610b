#pragma once

class QWidget;

namespace kv {

// The pointing hand over an enabled widget; a disabled one keeps the cursor it inherits.
// Qt restores the arrow itself when the pointer leaves or the widget goes away.
void vaultPointer(QWidget* widget);

// Keyboard focus in the sense the focus ring needs: focus that came from the keyboard (Tab,
// Backtab, a shortcut), not from a click. Tracked once installed on the widget.
void trackKeyboardFocus(QWidget* widget);
bool hasKeyboardFocus(const QWidget* widget);

} // namespace kv
