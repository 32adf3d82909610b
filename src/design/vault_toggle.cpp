#include "design/vault_toggle.h"

#include "design/accessible_roles.h"
#include "design/symbols.h"
#include "design/theme.h"
#include "design/vault_finish.h"
#include "design/vault_pointer.h"
#include "design/vault_type.h"

#include <QPainter>

#include <algorithm>

namespace kv {

VaultToggle::VaultToggle(const QString& label, QWidget* parent) : QAbstractButton(parent) {
    installDesignAccessibility();
    setText(label);
    setCheckable(true);
    setFont(VaultType::body());
    setFocusPolicy(Qt::StrongFocus);
    setMinimumHeight(44);
    vaultPointer(this);
    trackKeyboardFocus(this);
    connect(this, &QAbstractButton::toggled, this, &VaultToggle::follow);
    connect(&m_knob, &Animated::valueChanged, this, qOverload<>(&QWidget::update));
    connect(&Theme::current(), &Theme::changed, this, qOverload<>(&QWidget::update));
}

void VaultToggle::nextCheckState() { setChecked(!isChecked()); }

void VaultToggle::follow(bool on) {
    if (!isVisible()) {
        m_knob.jumpTo(on ? 1 : 0); // nothing to watch move
        return;
    }
    m_knob.animateTo(on ? 1 : 0, MotionCurve::spring(0.24, 0.72), Theme::current().reduceMotion());
}

QSize VaultToggle::sizeHint() const {
    const int label = fontMetrics().horizontalAdvance(text());
    return QSize(label + labelGap + int(trackWidth), 44);
}

QSize VaultToggle::minimumSizeHint() const { return QSize(labelGap + int(trackWidth), 44); }

QRectF VaultToggle::trackRect() const {
    return QRectF(width() - trackWidth, (height() - trackHeight) / 2, trackWidth, trackHeight);
}

QRectF VaultToggle::knobRect() const {
    const QRectF track = trackRect();
    const double travel = trackWidth - 2 * 3 - knobSize;
    return QRectF(track.left() + 3 + travel * m_knob.value(), track.center().y() - knobSize / 2, knobSize, knobSize);
}

void VaultToggle::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    const DesignEnv env = Theme::current().env(VaultFinish::deviceScale(painter));
    painter.setPen(VaultPalette::ink().resolve(env.dark));
    painter.setFont(font());
    const QRectF track = trackRect();
    painter.drawText(QRectF(0, 0, std::max(0.0, track.left() - labelGap), height()), Qt::AlignLeft | Qt::AlignVCenter,
                     text());
    // The track's tint and the knob's metal follow the knob's spring, so the change of state
    // moves as one; under reduce motion the spring jumps and so do they.
    const double progress = std::clamp(m_knob.value(), 0.0, 1.0);
    const auto faded = [&painter](double opacity, const auto& paint) {
        if (opacity <= 0) return;
        painter.save();
        painter.setOpacity(painter.opacity() * opacity);
        paint();
        painter.restore();
    };
    const auto paintTrack = [&](std::optional<AdaptiveColor> tint) {
        VaultFinish::paintWell(painter, track, VaultShape::capsule(),
                               FinishParams::well(false, tint, VaultPalette::keyRim(), true, env), env.displayScale);
    };
    // At rest only one track is painted, so each end state is exactly its own finish.
    if (progress < 1) paintTrack(std::nullopt);
    faded(progress, [&] { paintTrack(VaultPalette::jewel()); });
    const QRectF knob = knobRect();
    const auto paintKnob = [&](VaultMetal metal) {
        VaultFinish::paintRaised(painter, knob, VaultShape::circle(), metal, false, false, VaultRaisedFace::button, env);
    };
    if (progress < 1) paintKnob(VaultMetal::key);
    faded(progress, [&] {
        paintKnob(VaultMetal::gold);
        Symbols::paint(painter, QStringLiteral("checkmark"), QRectF(knob.center() - QPointF(4.5, 4.5), QSizeF(9, 9)),
                       VaultPalette::actionInk().resolve(env.dark), 1.6);
    });
    VaultFinish::paintKeyboardOutline(painter, rect(), VaultShape::roundedRectangle(8),
                                      VaultPalette::focusRing().resolve(env.dark), hasKeyboardFocus(this));
}

} // namespace kv
