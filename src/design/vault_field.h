#pragma once

#include "design/finish_params.h"

#include <QWidget>

#include <optional>

class QLineEdit;

namespace kv {

class Theme;
class VaultOverflow;

// A text field on a sunken well: a frameless line edit with 12/9 pt margins, at least 44 pt
// high. The well shows focus while the line edit has focus or when set focused. The well's lit
// lip and focus halo reach outside the rectangle (see VaultOverflow).
class VaultField : public QWidget {
    Q_OBJECT
public:
    // Drawn with theme, restyled on its changes.
    explicit VaultField(const Theme& theme, QWidget* parent = nullptr);

    QLineEdit* lineEdit() const { return m_edit; }

    void setTint(std::optional<AdaptiveColor> tint);
    void setRim(AdaptiveColor rim);
    void setExplicitlyFocused(bool focused);

    bool showsFocus() const;
    // The well's numbers as this field paints them now.
    WellFinishParams finishParams() const;
    WellFinishParams finishParams(double displayScale) const;

    static constexpr double cornerRadius = 10;

    // The placeholder: the secondary text colour, faded so that it never reads as typed text
    // (at least 2.5:1 from it) while staying legible on the well (at least 4.5:1).
    static QColor placeholderColor(bool dark);

protected:
    void paintEvent(QPaintEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void restyle();
    void refresh();
    void paintLook(QPainter& painter);

    const Theme& m_theme;
    QLineEdit* m_edit;
    std::optional<AdaptiveColor> m_tint;
    AdaptiveColor m_rim;
    bool m_explicitlyFocused = false;
    VaultOverflow* m_overflow = nullptr;
};

} // namespace kv
