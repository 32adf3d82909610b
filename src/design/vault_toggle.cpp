#include "design/vault_toggle.h"

#include "design/accessible_roles.h"
#include "design/symbols.h"
#include "design/theme.h"
#include "design/vault_finish.h"
#include "design/vault_overflow.h"
#include "design/vault_pointer.h"
#include "design/vault_type.h"

#include <QPainter>
#include <QStyle>

#include <algorithm>

namespace kv {

VaultToggle::VaultToggle(const Theme& theme, const QString& label, QWidget* parent)
    : QAbstractButton(parent), m_theme(theme) {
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
    connect(&m_theme, &Theme::changed, this, qOverload<>(&QWidget::update));
    // Only the focus ring reaches outside; the knob's shadows stay on the track.
    m_overflow = new VaultOverflow(this, m_theme, [] { return VaultFinish::outsideRingSpill(); },
                                   [this](QPainter& painter) { paintLook(painter); });
}

VaultToggle::OffOutline VaultToggle::offOutline(bool dark, bool usesSoftEdges, double displayScale) {
    QColor color = VaultPalette::muted().resolve(dark);
    color.setAlphaF(usesSoftEdges ? 0.75f : 1.0f);
    return {color, FinishParams::hairline(usesSoftEdges, displayScale)};
}

void VaultToggle::nextCheckState() { setChecked(!isChecked()); }

void VaultToggle::follow(bool on) {
    if (!isVisible()) {
        m_knob.jumpTo(on ? 1 : 0); // nothing to watch move
        return;
    }
    m_knob.animateTo(on ? 1 : 0, MotionCurve::spring(0.24, 0.72), m_theme.reduceMotion());
}

QSize VaultToggle::sizeHint() const {
    const int label = fontMetrics().horizontalAdvance(text());
    return QSize(label + labelGap + int(trackWidth), 44);
}

QSize VaultToggle::minimumSizeHint() const { return QSize(labelGap + int(trackWidth), 44); }

// Geometry is worked out left to right, then mirrored under right-to-left.
namespace {
QRectF visual(const QWidget* widget, const QRectF& logical) {
    if (widget->layoutDirection() != Qt::RightToLeft) return logical;
    return QRectF(widget->width() - logical.right(), logical.top(), logical.width(), logical.height());
}
} // namespace

QRectF VaultToggle::trackRect() const {
    return visual(this, QRectF(width() - trackWidth, (height() - trackHeight) / 2, trackWidth, trackHeight));
}

QRectF VaultToggle::knobRect() const {
    const double trackLeft = width() - trackWidth;
    const double travel = trackWidth - 2 * 3 - knobSize;
    return visual(this, QRectF(trackLeft + 3 + travel * m_knob.value(), (height() - knobSize) / 2, knobSize, knobSize));
}

QRectF VaultToggle::labelRect() const {
    return visual(this, QRectF(0, 0, std::max(0.0, width() - trackWidth - labelGap), height()));
}

void VaultToggle::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    paintLook(painter);
}

void VaultToggle::paintLook(QPainter& painter) {
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setLayoutDirection(layoutDirection());
    const DesignEnv env = m_theme.env(VaultFinish::deviceScale(painter));
    // Disabled, the row fades as one group: the knob never shows the track through it.
    VaultFinish::paintAsGroup(painter, m_overflow->lookBounds(), drawOpacity(), [&](QPainter& p) { paintRow(p, env); });
    // The label starts at the row's edge: the ring goes around the row, clear of it.
    VaultFinish::paintOutsideKeyboardOutline(painter, rect(), VaultShape::roundedRectangle(8),
                                             VaultPalette::focusRing().resolve(env.dark), hasKeyboardFocus(this));
}

void VaultToggle::paintRow(QPainter& painter, const DesignEnv& env) {
    painter.setPen(VaultPalette::ink().resolve(env.dark));
    painter.setFont(font());
    painter.drawText(labelRect(), QStyle::visualAlignment(layoutDirection(), Qt::AlignLeft) | Qt::AlignVCenter, text());
    const QRectF track = trackRect();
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
    if (progress < 1) {
        paintTrack(std::nullopt);
        const OffOutline outline = offOutline(env.dark, env.usesSoftEdges, env.displayScale);
        faded(1 - progress, [&] {
            VaultFinish::strokeInside(painter, VaultFinish::snapped(track, env.displayScale), VaultShape::capsule(),
                                      outline.color, outline.width);
        });
    }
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
}

} // namespace kv
