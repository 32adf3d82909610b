#pragma once

#include "design/vault_palette.h"

#include <QLabel>

namespace kv {

class Theme;

// A label in one of the palette's colour roles; it recolours when the theme changes.
class InkLabel : public QLabel {
    Q_OBJECT
public:
    InkLabel(const Theme& theme, AdaptiveColor ink, const QFont& font, bool wraps = false, QWidget* parent = nullptr);

    void setInk(AdaptiveColor ink);
    AdaptiveColor ink() const { return m_ink; }
    // The colour it draws in now.
    QColor resolvedInk() const;

    // A wrapping label is never laid out wider than its maximum width, so its lines are
    // counted there (a layout asks with the room it has, which may be more).
    int heightForWidth(int width) const override;

private:
    void recolour();

    const Theme& m_theme;
    AdaptiveColor m_ink;
};

} // namespace kv
