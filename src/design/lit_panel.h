#pragma once

#include "design/motion.h"
#include "design/theme.h"
#include "design/vault_panel.h"

#include <QPointF>

namespace kv {

// A raised key-metal panel with a soft light that follows the pointer over it. Decorative:
// it takes no clicks of its own and is off entirely under reduce motion. The rectangle is the
// panel's face; its shadows fall outside (see VaultOverflow).
class LitPanel : public VaultPanel {
    Q_OBJECT
public:
    // Drawn with theme, repainted on its changes; the light goes out when its reduce motion
    // comes on.
    explicit LitPanel(const Theme& theme, QWidget* parent = nullptr);

    static constexpr double lightRadius = 190;

    QPointF point() const { return m_point; }
    bool illuminated() const { return m_illuminated; }
    // The light's own opacity now (0 when off).
    double lightOpacity() const { return m_opacity.value(); }
    // The light's centre as a unit point of the panel.
    QPointF lightCenter() const { return unitCenter(m_point, size()); }

    static QPointF unitCenter(QPointF point, QSizeF size);
    static double lightStrength(bool dark) { return dark ? 0.1 : 0.22; }

protected:
    bool event(QEvent* event) override;
    void paintLook(QPainter& painter) override;

private:
    void setIlluminated(bool on);
    void reduceMotionChanged(bool on);

    QPointF m_point{0, 0};
    bool m_illuminated = false;
    Animated m_opacity{theme().motion(), 0};
};

} // namespace kv
