/*
 * Pairs the settings of a finish with the VaultFinish call that draws it. The structs are plain
 * values: a view sets their fields and calls paint() with its own painter and rectangle, plus a
 * DesignEnv where colours or scale depend on it. The VaultSurface widgets paint themselves
 * instead, taking the dark or light scheme from the theme they hold.
 */
#pragma once

#include "design/finish_params.h"
#include "design/vault_finish.h"

#include <QWidget>

namespace kv {

class Theme;

// The finishes as values a view keeps and paints behind (or over) its content.

struct VaultRaisedFinish {
    VaultShape shape;
    VaultMetal metal = VaultMetal::key;
    bool pressed = false;
    bool lifted = false;
    VaultRaisedFace face = VaultRaisedFace::artwork;

    // Worked out afresh from the fields and env on each paint(), so a changed pressed or lifted
    // shows at the next paint with nothing to invalidate here.
    RaisedFinishParams params(const DesignEnv& env) const {
        return FinishParams::raised(metal, pressed, lifted, face, env);
    }
    void paint(QPainter& painter, const QRectF& rect, const DesignEnv& env) const {
        VaultFinish::paintRaised(painter, rect, shape, params(env), env.displayScale);
    }
};

struct VaultWellFinish {
    VaultShape shape;
    bool focused = false;
    std::optional<AdaptiveColor> tint;
    AdaptiveColor rim = VaultPalette::keyRim();
    bool softEdge = false;

    WellFinishParams params(const DesignEnv& env) const {
        return FinishParams::well(focused, tint, rim, softEdge, env);
    }
    void paint(QPainter& painter, const QRectF& rect, const DesignEnv& env) const {
        VaultFinish::paintWell(painter, rect, shape, params(env), env.displayScale);
    }
};

struct VaultTopEdge {
    VaultShape shape;
    // A resolved colour, unlike the adaptive ink of VaultKeyboardOutline: the caller picks the one
    // for the current scheme.
    QColor tint;
    double width = 1;

    void paint(QPainter& painter, const QRectF& rect) const {
        VaultFinish::paintTopEdge(painter, rect, shape, tint, width);
    }
};

struct VaultSoftGlow {
    VaultShape shape;
    double strength = 0;

    void paint(QPainter& painter, const QRectF& rect, const DesignEnv& env) const {
        VaultFinish::paintSoftGlow(painter, rect, shape, strength, env.displayScale);
    }
};

// Drawn only while the surrounding control has keyboard focus (see hasKeyboardFocus).
struct VaultKeyboardOutline {
    VaultShape shape;
    AdaptiveColor ink = VaultPalette::focusRing();

    // Focus is an argument and not a field, so the caller passes the current state with each call.
    void paint(QPainter& painter, const QRectF& rect, const DesignEnv& env, bool keyboardFocus) const {
        VaultFinish::paintKeyboardOutline(painter, rect, shape, ink.resolve(env.dark), keyboardFocus);
    }
};

// Surfaces as containers: children sit on the finish. Each follows the theme it is given.
class VaultSurface : public QWidget {
    Q_OBJECT
public:
    enum class Kind { backdrop, pane, enamel, grain };
    VaultSurface(const Theme& theme, Kind kind, QWidget* parent = nullptr);
    Kind kind() const { return m_kind; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    // Held by reference and read in every paintEvent, so the theme must outlive the widget.
    const Theme& m_theme;
    Kind m_kind;
};

// The four subclasses only fix the kind. Without a Q_OBJECT of their own they share VaultSurface's
// meta-object, so qobject_cast can't tell them apart; kind() can.
class VaultBackdrop : public VaultSurface {
public:
    explicit VaultBackdrop(const Theme& theme, QWidget* parent = nullptr)
        : VaultSurface(theme, Kind::backdrop, parent) {}
};
class VaultPane : public VaultSurface {
public:
    explicit VaultPane(const Theme& theme, QWidget* parent = nullptr)
        : VaultSurface(theme, Kind::pane, parent) {}
};
class VaultEnamel : public VaultSurface {
public:
    explicit VaultEnamel(const Theme& theme, QWidget* parent = nullptr)
        : VaultSurface(theme, Kind::enamel, parent) {}
};
class VaultGrain : public VaultSurface {
public:
    explicit VaultGrain(const Theme& theme, QWidget* parent = nullptr)
        : VaultSurface(theme, Kind::grain, parent) {}
};

} // namespace kv
