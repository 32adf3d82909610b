#pragma once

#include <QLabel>

namespace kv {

// Accessibility for the design's own controls: the switch reads as a checkable check box (Qt
// has no switch role), chooser options as selectable radio buttons, headings as headings.
// Installed once; harmless to call again.
void installDesignAccessibility();

// A label that assistive technologies announce as a heading.
class VaultHeading : public QLabel {
    Q_OBJECT
public:
    explicit VaultHeading(const QString& text = {}, QWidget* parent = nullptr);
};

} // namespace kv
