#pragma once

#include <QWidget>

class QLabel;

namespace kv {

class KeyTile;
class Theme;

// The header band's surface: enamel in the dark scheme, gold with a sheen and grain in the light.
class HeaderSurface : public QWidget {
    Q_OBJECT
public:
    explicit HeaderSurface(const Theme& theme, QWidget* parent = nullptr);
    static void paint(QPainter& painter, const QRectF& rect, bool dark);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    const Theme& m_theme;
};

// The coloured header of a sheet or popover: key tile, heading title, trailing content.
class HeaderBand : public QWidget {
    Q_OBJECT
public:
    HeaderBand(const Theme& theme, const QString& title, QWidget* trailing = nullptr, QWidget* parent = nullptr);
    QLabel* titleLabel() const { return m_title; }
    KeyTile* tile() const { return m_tile; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    const Theme& m_theme;
    KeyTile* m_tile;
    QLabel* m_title;
};

} // namespace kv
