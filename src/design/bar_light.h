#pragma once

#include <QWidget>

namespace kv {

class Theme;

// A light strip along the top edge of a bar.
class BarLight : public QWidget {
    Q_OBJECT
public:
    explicit BarLight(const Theme& theme, QWidget* parent = nullptr);
    static double strength(bool dark) { return dark ? 1.0 : 1.6; }
    static void paint(QPainter& painter, const QRectF& bar, bool dark);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    const Theme& m_theme;
};

} // namespace kv
