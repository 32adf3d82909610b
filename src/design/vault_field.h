#pragma once

#include "design/field_well.h"

#include <optional>

class QLineEdit;

namespace kv {

class Theme;

// A text field on a sunken well: a frameless line edit with 12/9 pt margins, at least 44 pt
// high. The well shows focus while the line edit has focus or when set focused. The well's lit
// lip and focus halo reach outside the rectangle (see VaultOverflow).
class VaultField : public FieldWell {
    Q_OBJECT
public:
    // Drawn with theme, restyled on its changes.
    explicit VaultField(const Theme& theme, QWidget* parent = nullptr);

    QLineEdit* lineEdit() const { return m_edit; }

    void setTint(std::optional<AdaptiveColor> tint);
    void setRim(AdaptiveColor rim);
    void setExplicitlyFocused(bool focused);

    bool showsFocus() const override;

    // The placeholder: the secondary text colour, faded so that it never reads as typed text
    // (at least 2.5:1 from it) while staying legible on the well (at least 4.5:1).
    static QColor placeholderColor(bool dark);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void restyle();

    QLineEdit* m_edit;
    bool m_explicitlyFocused = false;
};

} // namespace kv
