#pragma once

#include "design/field_well.h"

class QHBoxLayout;

namespace kv {

class Theme;

// The text-field look around any content (an entry with a prefix, a secret with its eye
// button, a multi-line editor): the field's well with 12/9 inner margins less a vertical
// inset, showing focus while anything inside has it.
class FieldFrame : public FieldWell {
    Q_OBJECT
public:
    // verticalInset: taken off the 9-pt top and bottom margins (to fit taller content).
    explicit FieldFrame(Theme& theme, double verticalInset = 0, QWidget* parent = nullptr);

    QHBoxLayout* row() const { return m_row; }
    // Adds a widget to the row and watches its focus.
    void add(QWidget* widget, int stretch = 0);
    bool showsFocus() const override;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QHBoxLayout* m_row;
};

} // namespace kv
