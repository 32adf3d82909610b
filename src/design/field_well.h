#pragma once

#include "design/finish_params.h"

#include <QWidget>

#include <optional>

namespace kv {

class Theme;
class VaultOverflow;

// The sunken well that text fields sit in: corner radius 10, at least 44 high, its lit lip and
// focus halo reaching outside the rectangle (see VaultOverflow). What the well holds decides
// whether it shows focus.
class FieldWell : public QWidget {
    Q_OBJECT
public:
    static constexpr double cornerRadius = 10;

    virtual bool showsFocus() const = 0;
    // The well's numbers as it paints them now.
    WellFinishParams finishParams(double displayScale) const;

protected:
    // Drawn with theme, repainted on its changes.
    FieldWell(const Theme& theme, QWidget* parent);
    void setWellTint(std::optional<AdaptiveColor> tint);
    void setWellRim(AdaptiveColor rim);
    // Repaints the well and what reaches outside it (after a change of focus, say).
    void refresh();
    const Theme& theme() const { return m_theme; }
    void paintEvent(QPaintEvent* event) override;

private:
    void paintLook(QPainter& painter);

    const Theme& m_theme;
    std::optional<AdaptiveColor> m_tint;
    AdaptiveColor m_rim;
    VaultOverflow* m_overflow = nullptr;
};

} // namespace kv
