#pragma once

#include "design/finish_params.h"
#include "design/mac_art_response.h"
#include "design/motion.h"
#include "design/theme.h"

#include <QAbstractButton>

#include <functional>
#include <optional>

namespace kv {

// The one text-button look, in six kinds.
class MacVaultButton : public QAbstractButton {
    Q_OBJECT
public:
    enum class Kind : quint8 { primary, secondary, quiet, inline_, danger, onHeader };

    struct Spec {
        AdaptiveColor text;
        int horizontalPadding;
        std::optional<VaultMetal> metal; // raised kinds
        bool sinksWhenPressed;
        AdaptiveColor ring;
    };
    static Spec spec(Kind kind);
    // The white fill of an onHeader button, by scheme and state.
    static double headerFillOpacity(bool dark, bool pressed, bool hovered);

    explicit MacVaultButton(const QString& text = {}, Kind kind = Kind::secondary, QWidget* parent = nullptr);

    Kind kind() const { return m_kind; }
    bool hovered() const { return m_hovered; }
    // Pressed counts only while enabled.
    bool pressedLook() const { return isDown() && isEnabled(); }
    bool liftedLook() const { return isEnabled() && m_hovered && !pressedLook(); }
    double drawOpacity() const { return isEnabled() ? 1.0 : 0.45; }
    // Current downward offset of the label (0 under reduce motion).
    double labelOffset() const;

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override { return sizeHint(); }

    static constexpr double cornerRadius = 9;

protected:
    void paintEvent(QPaintEvent* event) override;
    bool event(QEvent* event) override;
    bool hitButton(const QPoint& pos) const override { return rect().contains(pos); }

private:
    void stateMoved();
    void paintFace(QPainter& painter, const DesignEnv& env);
    int backgroundState() const;
    void paintBackground(QPainter& painter, const DesignEnv& env, int state, double opacity);

    Kind m_kind;
    bool m_hovered = false;
    Animated m_sink{0};
    StateFade m_background{0};
};

// A button whose label is artwork (the program icon), with the artwork response in the
// button's own table.
class MacKeyButton : public QAbstractButton {
    Q_OBJECT
public:
    using Effects = MacArtResponse::Effects;
    // Pressed wins over hovered.
    static Effects effects(bool reduced, bool pressed, bool hovered);

    using Artwork = std::function<void(QPainter&, const QRectF&)>;
    explicit MacKeyButton(Artwork artwork, QWidget* parent = nullptr);

    Effects current() const { return m_response->current(); }
    bool hovered() const { return m_hovered; }
    QSize sizeHint() const override { return QSize(44, 44); }

protected:
    void paintEvent(QPaintEvent* event) override;
    bool event(QEvent* event) override;

private:
    Artwork m_artwork;
    bool m_hovered = false;
    MacArtResponse* m_response;
};

} // namespace kv
