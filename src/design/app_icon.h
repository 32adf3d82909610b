#pragma once

#include <QWidget>

namespace kv {

// The icon tile with a margin of size × 50 / 512 on every side. Disabled, it draws at
// disabledOpacity.
class AppIcon : public QWidget {
    Q_OBJECT
public:
    explicit AppIcon(double size, QWidget* parent = nullptr);
    static constexpr double disabledOpacity = 0.45;
    static QRectF tileRect(double size) {
        const double margin = size * 50 / 512;
        return QRectF(margin, margin, size - 2 * margin, size - 2 * margin);
    }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    double m_size;
};

} // namespace kv
