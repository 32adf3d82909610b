#pragma once

#include "design/finish_params.h"
#include "design/art_response.h"
#include "design/motion.h"
#include "design/text_runs.h"
#include "design/theme.h"

#include <QAbstractButton>

#include <functional>
#include <optional>

namespace kv {

class VaultOverflow;

// The one text-button look, in six kinds. The widget's rectangle is the face (at least 44 × 44);
// the raised kinds' drop shadows fall outside it, into the room VaultOverflow describes.
class VaultButton : public QAbstractButton, public TextRunSource {
    Q_OBJECT
public:
    enum class Kind : quint8 { primary, secondary, quiet, inline_, danger, onHeader };

    // How one kind looks: its text colour, padding, metal face, press and focus ring.
    struct Style {
        AdaptiveColor text;
        int horizontalPadding;
        std::optional<VaultMetal> metal; // raised kinds
        bool sinksWhenPressed;
        AdaptiveColor ring;
    };
    static Style styleFor(Kind kind);
    // The white fill of an onHeader button, by scheme and state.
    static double headerFillOpacity(bool dark, bool pressed, bool hovered);

    // Drawn with theme, repainted on its changes.
    explicit VaultButton(const Theme& theme, const QString& text = {}, Kind kind = Kind::secondary,
                         QWidget* parent = nullptr);

    Kind kind() const { return m_kind; }
    // A symbol of the catalogue before the text (after it under right-to-left), or alone when
    // the text is empty; none by default.
    void setSymbol(const QString& symbol);
    const QString& symbol() const { return m_symbol; }
    // Room between symbol and text.
    static constexpr double symbolSpacing = 6;
    bool hovered() const { return m_hovered; }
    // Pressed counts only while enabled.
    bool pressedLook() const { return isDown() && isEnabled(); }
    bool liftedLook() const { return isEnabled() && m_hovered && !pressedLook(); }
    double drawOpacity() const { return isEnabled() ? 1.0 : 0.45; }
    // Current downward offset of the label (0 under reduce motion).
    double labelOffset() const;

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override { return sizeHint(); }
    QList<TextRun> textRuns() const override;

    static constexpr double cornerRadius = 9;

protected:
    void paintEvent(QPaintEvent* event) override;
    bool event(QEvent* event) override;
    bool hitButton(const QPoint& pos) const override { return rect().contains(pos); }

    // The label: its natural size, and its drawing centred in area in the given ink (the
    // primary kind draws it twice, the first time as a light emboss). Buttons with a label of
    // their own override both.
    virtual QSizeF labelSize() const;
    virtual void paintLabel(QPainter& painter, const QRectF& area, const QColor& ink);
    // The texts paintLabel draws in the area, and where.
    virtual QList<TextRun> labelRuns(const QRectF& area) const;
    // Where the text goes in the area, beside the symbol when there is one.
    QRectF textBox(const QRectF& area) const;
    // The symbol's side for this button's font.
    double symbolSide() const;
    // A text's width in this button's font, to the fraction of a point (whole-point metrics
    // round it, which can leave a text a fraction too narrow for itself).
    double textAdvance(const QString& text) const;
    // Repaints the face and what spills around it.
    void refresh();

private:
    void stateMoved();
    void paintLook(QPainter& painter);
    void paintFace(QPainter& painter, const DesignEnv& env);
    int backgroundState() const;
    void paintBackground(QPainter& painter, const DesignEnv& env, int state, double opacity);

    const Theme& m_theme;
    Kind m_kind;
    QString m_symbol;
    bool m_hovered = false;
    Animated m_sink{m_theme.motion(), 0};
    StateFade m_background{m_theme.motion(), 0};
    VaultOverflow* m_overflow = nullptr;
};

// A button whose label is artwork (the program icon), with the artwork response in the
// button's own table. The turned and grown artwork and the focus ring (around the artwork,
// outside it) fall outside the rectangle, into the room VaultOverflow describes. Disabled, it
// draws at disabledOpacity.
class KeyButton : public QAbstractButton {
    Q_OBJECT
public:
    using Effects = ArtResponse::Effects;
    // Pressed wins over hovered.
    static Effects effects(bool reduced, bool pressed, bool hovered);

    using Artwork = std::function<void(QPainter&, const QRectF&)>;
    KeyButton(const Theme& theme, Artwork artwork, QWidget* parent = nullptr);

    Effects current() const { return m_response->current(); }
    bool hovered() const { return m_hovered; }
    QSize sizeHint() const override { return QSize(44, 44); }
    static constexpr double disabledOpacity = 0.45;

protected:
    void paintEvent(QPaintEvent* event) override;
    bool event(QEvent* event) override;

private:
    void paintLook(QPainter& painter);

    const Theme& m_theme;
    Artwork m_artwork;
    bool m_hovered = false;
    ArtResponse* m_response;
    VaultOverflow* m_overflow = nullptr;
    Effects m_spillPainted{0, 0, 1};
};

// How far a square of the given side reaches past itself when turned by any of the given
// angles (degrees) and scaled by the matching factors about its centre: the room a posed tile
// needs on every side.
double poseSpill(double side, std::initializer_list<std::pair<double, double>> poses);

} // namespace kv
