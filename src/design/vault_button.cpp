/*
 * Paints and animates a text button in six looks and an artwork button that tilts and scales under
 * the pointer. In both, one look routine serves the widget's own paint event and the VaultOverflow
 * object that draws what falls outside the rectangle, so the two halves match. For the text
 * button, hover, press and enabled changes are reduced to a small bit mask, which drives a
 * background fade and a one-point label sink; painting reads the mask afresh and blends from the
 * fade's earlier state. The artwork button leaves its pose to an ArtResponse and sizes its outside
 * room with poseSpill.
 */
#include "design/vault_button.h"

#include "design/theme.h"
#include "design/symbols.h"
#include "design/text_line.h"
#include "design/vault_finish.h"
#include "design/vault_overflow.h"
#include "design/vault_pointer.h"
#include "design/vault_type.h"

#include <QEvent>
#include <QFontMetricsF>
#include <QPainter>
#include <QtMath>

#include <algorithm>
#include <cmath>

namespace kv {

VaultButton::Style VaultButton::styleFor(Kind kind) {
    switch (kind) {
    case Kind::primary: return {VaultPalette::actionInk(), 14, VaultMetal::gold, true, VaultPalette::actionInk()};
    case Kind::secondary: return {VaultPalette::ink(), 14, VaultMetal::key, true, VaultPalette::focusRing()};
    case Kind::quiet: return {VaultPalette::accent(), 9, std::nullopt, false, VaultPalette::focusRing()};
    case Kind::inline_: return {VaultPalette::accent(), 6, std::nullopt, false, VaultPalette::focusRing()};
    case Kind::danger: return {VaultPalette::dangerInk(), 14, VaultMetal::key, true, VaultPalette::focusRing()};
    case Kind::onHeader: return {VaultPalette::ink(), 9, std::nullopt, false, VaultPalette::focusRing()};
    }
    // Reached only by a value outside the enumerators.
    return styleFor(Kind::secondary);
}

double VaultButton::headerFillOpacity(bool dark, bool pressed, bool hovered) {
    // Pressed is tested first, so a button both pressed and hovered in the light scheme gets 0.32,
    // not 0.18.
    if (pressed) return dark ? 0.09 : 0.32;
    if (hovered) return dark ? 0.05 : 0.18;
    return 0;
}

VaultButton::VaultButton(const Theme& theme, const QString& text, Kind kind, QWidget* parent)
    : QAbstractButton(parent), m_theme(theme), m_kind(kind) {
    setText(text);
    setFont(kind == Kind::inline_ ? VaultType::callout() : VaultType::action());
    setFocusPolicy(Qt::StrongFocus);
    setAttribute(Qt::WA_Hover);
    setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
    vaultPointer(this);
    trackKeyboardFocus(this);
    connect(this, &QAbstractButton::pressed, this, &VaultButton::stateMoved);
    connect(this, &QAbstractButton::released, this, &VaultButton::stateMoved);
    // The sink moves only the label inside the face, so the widget alone is repainted. The
    // background fade also changes the shadows outside and therefore goes through refresh.
    connect(&m_sink, &Animated::valueChanged, this, qOverload<>(&QWidget::update));
    connect(&m_background, &StateFade::changed, this, &VaultButton::refresh);
    connect(&m_theme, &Theme::changed, this, qOverload<>(&QWidget::update));
    // The raised kinds' shadows reach furthest while lifted.
    m_overflow = new VaultOverflow(
        this, m_theme,
        [this] {
            // Asks for the unpressed, lifted finish whatever the current state, so the room stays
            // the same as the button is hovered and pressed. Kinds without metal need no room.
            const std::optional<VaultMetal> metal = styleFor(m_kind).metal;
            if (!metal) return QMarginsF();
            return VaultFinish::raisedSpill(FinishParams::raised(*metal, false, true, VaultRaisedFace::button,
                                                                 m_theme.env(1)));
        },
        [this](QPainter& painter) { paintLook(painter); });
}

void VaultButton::refresh() {
    update();
    m_overflow->update();
}

namespace {
// Bits, so that one integer names a whole look: hovering gives 2 + 4 = 6, pressing under the
// pointer 1 + 4 = 5, and a disabled button 0. Pressed and lifted never meet, because liftedLook
// excludes pressedLook.
enum : int { showsPressed = 1, showsLifted = 2, showsHover = 4 };
} // namespace

int VaultButton::backgroundState() const {
    return (pressedLook() ? showsPressed : 0) | (liftedLook() ? showsLifted : 0) |
           (isEnabled() && m_hovered ? showsHover : 0);
}

void VaultButton::paintBackground(QPainter& painter, const DesignEnv& env, int state, double opacity) {
    if (opacity <= 0) return;
    const Style s = styleFor(m_kind);
    const VaultShape shape = VaultShape::roundedRectangle(cornerRadius);
    const QRectF area = rect();
    const bool pressed = state & showsPressed;
    const bool hovered = state & showsHover;
    painter.save();
    // Multiplied rather than set, so an opacity already on the painter still counts: 0.5 there and
    // a fade of 0.4 give 0.2.
    painter.setOpacity(painter.opacity() * opacity);
    if (s.metal) {
        VaultFinish::paintRaised(painter, area, shape, *s.metal, pressed, state & showsLifted, VaultRaisedFace::button,
                                 env);
    } else if (hovered || pressed) {
        if (m_kind == Kind::onHeader) {
            QColor white(255, 255, 255);
            white.setAlphaF(float(headerFillOpacity(env.dark, pressed, hovered)));
            painter.fillPath(shape.path(area), white);
        } else {
            painter.fillPath(shape.path(area), VaultPalette::selection().resolve(env.dark));
        }
    }
    painter.restore();
}

void VaultButton::setSymbol(const QString& symbol) {
    if (m_symbol == symbol) return;
    m_symbol = symbol;
    // The symbol adds to the width in sizeHint, so the layout has to ask again; a repaint alone
    // would leave the old size.
    updateGeometry();
    refresh();
}

// A whole number of points: a font height of 16 gives 15.2, rounded to 15.
double VaultButton::symbolSide() const { return std::round(fontMetrics().height() * 0.95); }

double VaultButton::textAdvance(const QString& text) const { return TextLine::width(font(), text); }

QSizeF VaultButton::labelSize() const {
    double width = text().isEmpty() ? 0 : textAdvance(text());
    if (!m_symbol.isEmpty()) width += symbolSide() + (text().isEmpty() ? 0 : symbolSpacing);
    return QSizeF(width, fontMetrics().height());
}

QRectF VaultButton::textBox(const QRectF& area) const {
    if (m_symbol.isEmpty() || text().isEmpty()) return area;
    // The symbol leads the group; the text has the rest.
    const double taken = symbolSide() + symbolSpacing;
    // Keeps the centre paintLabel uses. With an area from 0 to 100 and 20 taken by symbol and
    // spacing, the box runs from 20 to 100 and centres on 60; a 40-point text in the centred group
    // runs from 40 to 80, also centred on 60.
    return layoutDirection() == Qt::RightToLeft ? area.adjusted(0, 0, -taken, 0) : area.adjusted(taken, 0, 0, 0);
}

QList<TextRun> VaultButton::labelRuns(const QRectF& area) const {
    if (text().isEmpty()) return {};
    return {TextRun{text(), font(), textBox(area), false, false}};
}

QList<TextRun> VaultButton::textRuns() const {
    const int pad = styleFor(m_kind).horizontalPadding;
    // The same padded area paintFace uses, but at rest: the label's sink offset is not included.
    return labelRuns(QRectF(rect()).adjusted(pad, 0, -pad, 0));
}

void VaultButton::paintLabel(QPainter& painter, const QRectF& area, const QColor& ink) {
    if (m_symbol.isEmpty()) {
        painter.setPen(ink);
        painter.drawText(area, Qt::AlignCenter, text());
        return;
    }
    // Symbol and text as one group centred in the area, the symbol leading.
    const double side = symbolSide();
    const double textWidth = text().isEmpty() ? 0 : textAdvance(text());
    const double width = side + (text().isEmpty() ? 0 : symbolSpacing + textWidth);
    // With a symbol of 14, spacing of 6 and text of 40, the group is 60 wide and starts at 20 in
    // an area of 100. The symbol takes 20 to 34 and the text 40 to 80; under right-to-left the
    // text takes 20 to 60 and the symbol 66 to 80.
    const double left = area.center().x() - width / 2;
    const bool rtl = layoutDirection() == Qt::RightToLeft;
    const QRectF glyph(rtl ? left + width - side : left, area.center().y() - side / 2, side, side);
    Symbols::paint(painter, m_symbol, glyph, ink, 1.1);
    if (text().isEmpty()) return;
    const QRectF words(rtl ? left : left + side + symbolSpacing, area.top(), textWidth, area.height());
    painter.setPen(ink);
    painter.drawText(words, Qt::AlignCenter, text());
}

QSize VaultButton::sizeHint() const {
    const int pad = styleFor(m_kind).horizontalPadding;
    const QSizeF label = labelSize();
    // Rounded up so the text is never short of a fraction: a label 60.3 wide with padding 14 gives
    // 61 + 28 = 89.
    const int width = int(std::ceil(label.width())) + 2 * pad;
    return QSize(std::max(44, width), std::max(44, int(std::ceil(label.height()))));
}

// Reduce motion is asked here as well as in stateMoved, so a sink still under way when the wish
// changes no longer shifts the label at the next paint.
double VaultButton::labelOffset() const { return m_theme.reduceMotion() ? 0 : m_sink.value(); }

void VaultButton::stateMoved() {
    const bool reduced = m_theme.reduceMotion();
    // Goes by pressedLook, so disabling a button while it is held also brings the label back up.
    const bool sink = styleFor(m_kind).sinksWhenPressed && pressedLook() && !reduced;
    m_sink.animateTo(sink ? 1 : 0, MotionCurve::easeOut(0.11), reduced);
    m_background.moveTo(backgroundState(), 0.11, reduced);
    // Shows the new state even when neither animation has a change to report.
    refresh();
}

bool VaultButton::event(QEvent* event) {
    switch (event->type()) {
    case QEvent::HoverEnter:
    case QEvent::HoverLeave:
        // Set before backgroundState is read, since the mask includes the hover flag.
        m_hovered = event->type() == QEvent::HoverEnter;
        m_background.moveTo(backgroundState(), 0.14, m_theme.reduceMotion());
        refresh();
        break;
    case QEvent::EnabledChange:
        // Disabling clears all the bits of the mask but leaves m_hovered alone, so enabling the
        // button while the flag is still set brings the hover look back.
        stateMoved();
        break;
    default:
        break;
    }
    return QAbstractButton::event(event);
}

void VaultButton::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    paintLook(painter);
}

void VaultButton::paintLook(QPainter& painter) {
    painter.setRenderHint(QPainter::Antialiasing);
    const DesignEnv env = m_theme.env(VaultFinish::deviceScale(painter));
    // Faded as one group together with the shadows outside the face.
    VaultFinish::paintAsGroup(painter, m_overflow->lookBounds(), drawOpacity(), [&](QPainter& p) { paintFace(p, env); });
}

void VaultButton::paintFace(QPainter& painter, const DesignEnv& env) {
    const Style s = styleFor(m_kind);
    const VaultShape shape = VaultShape::roundedRectangle(cornerRadius);
    const QRectF area = rect();
    // The finish of the state the button is in; while a change fades in, the old one under it.
    const int now = backgroundState();
    // The fade counts only while it is heading for the present state. If the state has moved
    // without starting a fade, arrived is 1 and the new finish is drawn in full.
    const double arrived = m_background.to() == now ? m_background.progress() : 1.0;
    if (arrived < 1 && m_background.from() != now) {
        // Under a metal finish the old face stays at full strength, because two faces at half
        // strength cover only 1 - 0.5 × 0.5 = 0.75 and the surroundings would show through midway.
        // The flat fills cross-fade instead: at progress 0.25 the old one is drawn at 0.75 and the
        // new one at 0.25.
        paintBackground(painter, env, m_background.from(), s.metal ? 1.0 : 1.0 - arrived);
        paintBackground(painter, env, now, arrived);
    } else {
        paintBackground(painter, env, now, 1.0);
    }
    const QRectF label = area.adjusted(s.horizontalPadding, 0, -s.horizontalPadding, 0).translated(0, labelOffset());
    painter.setFont(font());
    // Drawn before the ink, which then covers all of it but the part showing a point lower.
    if (m_kind == Kind::primary) {
        QColor light(255, 255, 255);
        light.setAlphaF(0.38f);
        paintLabel(painter, label.translated(0, 1), light);
    }
    paintLabel(painter, label, s.text.resolve(env.dark));
    if (hasKeyboardFocus(this)) {
        QPen pen(s.ring.resolve(env.dark), 3);
        pen.setJoinStyle(Qt::MiterJoin);
        pen.setMiterLimit(10);
        painter.setPen(pen);
        painter.setBrush(Qt::NoBrush);
        // Inset by half the pen's width of 3, so the ring fills the outer three points of the face
        // and is not clipped at the widget's edge.
        painter.drawPath(shape.inset(1.5).path(area));
    }
}

KeyButton::Effects KeyButton::effects(bool reduced, bool pressed, bool hovered) {
    const double brightness = pressed || hovered ? 0.045 : 0;
    // Reduce motion keeps the brightness as feedback and drops the rotation and the scaling.
    if (reduced) return {brightness, 0, 1};
    if (pressed) return {brightness, 7, 0.95};
    if (hovered) return {brightness, -4, 1.04};
    return {0, 0, 1};
}

double poseSpill(double side, std::initializer_list<std::pair<double, double>> poses) {
    double reach = 0;
    for (const auto& [degrees, scale] : poses) {
        const double turn = qDegreesToRadians(std::abs(degrees));
        // A square turned by an angle has a bounding box cos + sin times its side. For side 44,
        // the hover pose of 4 degrees at 1.04 reaches 22 × (1.04 × 1.0673 - 1), about 2.4, and the
        // press pose of 7 degrees at 0.95 about 1.3; the larger counts, giving 3.4 with the edge.
        // A pose that stays inside the square yields a negative value, which the starting 0
        // absorbs.
        reach = std::max(reach, side / 2 * (scale * (std::cos(turn) + std::sin(turn)) - 1));
    }
    return reach + 1; // the antialiased edge
}

KeyButton::KeyButton(const Theme& theme, Artwork artwork, QWidget* parent)
    : QAbstractButton(parent), m_theme(theme), m_artwork(std::move(artwork)),
      m_response(new ArtResponse(this, theme, &KeyButton::effects, ArtResponse::Timing{0.12, 0.15})) {
    setAttribute(Qt::WA_Hover);
    setFocusPolicy(Qt::StrongFocus);
    vaultPointer(this);
    trackKeyboardFocus(this);
    m_overflow = new VaultOverflow(
        this, m_theme,
        [this] {
            // Both poses are taken without reduce motion, so the room is enough whichever way that
            // wish is set.
            const Effects pressed = effects(false, true, false);
            const Effects hovered = effects(false, false, true);
            const double pose = poseSpill(std::min(width(), height()),
                                          {{pressed.rotation, pressed.scale}, {hovered.rotation, hovered.scale}});
            // Ring and artwork reach out from the same rectangle, so the larger of the two is room
            // enough for both.
            const double reach = std::max(pose, VaultFinish::outsideRingSpill().left());
            return QMarginsF(reach, reach, reach, reach);
        },
        [this](QPainter& painter) { paintLook(painter); });
    // Qt has already updated isDown when it emits these signals, so one and the same call suits
    // press and release.
    connect(this, &QAbstractButton::pressed, this, [this] { m_response->setState(isDown(), m_hovered, true); });
    connect(this, &QAbstractButton::released, this, [this] { m_response->setState(isDown(), m_hovered, true); });
}

bool KeyButton::event(QEvent* event) {
    if (event->type() == QEvent::HoverEnter || event->type() == QEvent::HoverLeave) {
        m_hovered = event->type() == QEvent::HoverEnter;
        m_response->setState(isDown(), m_hovered, false);
    }
    return QAbstractButton::event(event);
}

void KeyButton::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    paintLook(painter);
    // The pose outside the rectangle follows what was just painted. Only a change repaints it,
    // so neighbours' repaints never bounce between two buttons.
    const Effects now = current();
    if (!(now == m_spillPainted)) {
        // Starts out as the resting pose, so a first paint at rest asks for no further repaint.
        m_spillPainted = now;
        m_overflow->update();
    }
}

void KeyButton::paintLook(QPainter& painter) {
    painter.save();
    // Undone by the restore below, so the fading covers the artwork and not the focus ring.
    if (!isEnabled()) painter.setOpacity(painter.opacity() * disabledOpacity);
    m_response->paint(painter, rect(), [this](QPainter& artPainter, const QRectF& area) {
        if (m_artwork) m_artwork(artPainter, area);
    });
    painter.restore();
    // Around the artwork (a tile's corners: about 0.18 of its side), clear of it.
    painter.setRenderHint(QPainter::Antialiasing);
    VaultFinish::paintOutsideKeyboardOutline(painter, rect(),
                                             VaultShape::roundedRectangle(0.18 * std::min(width(), height())),
                                             VaultPalette::focusRing().resolve(m_theme.isDark()),
                                             hasKeyboardFocus(this));
}

} // namespace kv
