#pragma once

#include "design/art_response.h"
#include "design/motion.h"

#include <QWidget>

class QGraphicsOpacityEffect;
class QLabel;

namespace kv {

class Theme;
class VaultOverflow;

// The mark as a fingerprint: white in the dark scheme, deep green in the light one.
class VaultFingerprint : public QWidget {
    Q_OBJECT
public:
    VaultFingerprint(const Theme& theme, double size, QWidget* parent = nullptr);
    static QColor ink(bool dark) { return dark ? QColor(255, 255, 255) : QColor(0, 70, 40); }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    const Theme& m_theme;
};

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

// The icon tile that turns like a key when pressed. The rectangle is the tile at rest; turned
// or grown it reaches past it, into the room VaultOverflow describes. Disabled, it draws at
// AppIcon::disabledOpacity.
class KeyTile : public QWidget {
    Q_OBJECT
public:
    KeyTile(const Theme& theme, double size, QWidget* parent = nullptr);
    ArtResponse& response() const { return *m_response; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    void paintLook(QPainter& painter);
    ArtResponse* m_response;
    VaultOverflow* m_overflow = nullptr;
    ArtResponse::Effects m_spillPainted{0, 0, 1};
};

// A horizontal hairline: one device pixel in line at 0.58, or 1 pt opaque under increased
// contrast; always a 1 pt high frame.
class Rule : public QWidget {
    Q_OBJECT
public:
    explicit Rule(const Theme& theme, QWidget* parent = nullptr);
    // Height in points and opacity of the drawn line.
    static std::pair<double, double> line(double displayScale, bool usesSoftEdges);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    const Theme& m_theme;
};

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

// A pane that arrives once: fades in and slides up 6 pt over 0.24 s the first time it is
// shown; under reduce motion it is simply there.
class PaneArrival : public QWidget {
    Q_OBJECT
public:
    PaneArrival(const Theme& theme, QWidget* content, QWidget* parent = nullptr);
    bool landed() const { return m_landed; }
    // 0 before arrival, 1 once landed.
    double progress() const { return m_progress.value(); }
    QWidget* content() const { return m_content; }

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;
    // The content's height for a width, so that a scroll area gives wrapped lines their room.
    bool hasHeightForWidth() const override { return m_content->hasHeightForWidth(); }
    int heightForWidth(int width) const override { return m_content->heightForWidth(width); }

protected:
    void showEvent(QShowEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    bool event(QEvent* event) override;

private:
    void place();

    const Theme& m_theme;
    QWidget* m_content;
    QGraphicsOpacityEffect* m_fade = nullptr;
    bool m_landed = false;
    Animated m_progress{0};
};

} // namespace kv
