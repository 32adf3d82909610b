#pragma once

#include "design/motion.h"
#include "design/text_runs.h"
#include "design/theme.h"

#include <QAbstractButton>

namespace kv {

class VaultOverflow;

// A button in the press style: prominent ones are gold raised keys, the others quiet text.
// Glyphs inside read how strongly it is engaged (glyphPressure). The rectangle is the face; a
// prominent button's shadows and a quiet button's focus ring (outside, clear of its text) fall
// into the room VaultOverflow describes. The glyph leads the text: on the right under
// right-to-left.
class VaultPressButton : public QAbstractButton, public TextRunSource {
    Q_OBJECT
public:
    // Drawn with theme, repainted on its changes.
    explicit VaultPressButton(const Theme& theme, const QString& text = {}, bool prominent = false,
                              QWidget* parent = nullptr);

    bool prominent() const { return m_prominent; }
    bool hovered() const { return m_hovered; }

    // 1 while pressed, 0.58 while hovered and not pressed, else 0.
    static double pressure(bool pressed, bool hovered) { return pressed ? 1.0 : hovered ? 0.58 : 0.0; }
    double glyphPressure() const { return pressure(isDown(), m_hovered); }
    // The text's downward offset now.
    double textOffset() const;

    // Puts a glyph before the text; the button owns it.
    void setGlyph(QWidget* glyph);

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override { return sizeHint().expandedTo(QSize(44, 44)); }
    QList<TextRun> textRuns() const override;

signals:
    void glyphPressureChanged(double pressure);

protected:
    void paintEvent(QPaintEvent* event) override;
    bool event(QEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    bool hitButton(const QPoint& pos) const override { return rect().contains(pos); }

private:
    QMargins padding() const;
    // Where the text is drawn: beside the glyph when there is one, else the whole face.
    QRectF textArea() const;
    void placeGlyph();
    void stateMoved(bool pressChange);
    void refresh();
    void paintLook(QPainter& painter);
    void paintSurface(QPainter& painter, const DesignEnv& env);
    int surfaceState() const;
    void paintBackground(QPainter& painter, const DesignEnv& env, int state, double opacity);

    const Theme& m_theme;
    bool m_prominent;
    bool m_hovered = false;
    double m_lastPressure = 0;
    QWidget* m_glyph = nullptr;
    Animated m_sink{m_theme.motion(), 0};
    StateFade m_surface{m_theme.motion(), 0};
    VaultOverflow* m_overflow = nullptr;
};

// A symbol that turns, rises and slides with the pressure of the press-style button around it.
class VaultGlyph : public QWidget {
    Q_OBJECT
public:
    VaultGlyph(const Theme& theme, const QString& symbol, double turn = 0, double rise = 0, double slide = 0,
               QWidget* parent = nullptr);

    // The pressure of the enclosing press-style button; 0 outside one.
    double pressure() const;
    // Rotation in degrees and displacement now (0 under reduce motion).
    double rotation() const;
    QPointF displacement() const;

    void setColor(const QColor& color);
    QSize sizeHint() const override { return QSize(16, 16); }

protected:
    void paintEvent(QPaintEvent* event) override;
    bool event(QEvent* event) override;

private:
    void attach();

    const Theme& m_theme;
    QString m_symbol;
    double m_turn, m_rise, m_slide;
    QColor m_color;
    QMetaObject::Connection m_follow;
    Animated m_pressure{m_theme.motion(), 0};
};

} // namespace kv
