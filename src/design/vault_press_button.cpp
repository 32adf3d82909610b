/*
 * Draws and animates a push button and the symbol that can sit inside it. Hover events and the
 * pressed and released signals run through stateMoved, which starts the sink and the surface fade,
 * announces a changed glyph pressure and asks for a repaint. Painting reads the current state and
 * the fade's progress, and the same paintLook serves the widget and its overflow layer. The symbol
 * finds its button by walking up its parents, follows its pressure signal and copies its sink,
 * since it paints as a separate widget.
 */
#include "design/vault_press_button.h"

#include "design/symbols.h"
#include "design/theme.h"
#include "design/vault_finish.h"
#include "design/vault_overflow.h"
#include "design/vault_pointer.h"
#include "design/vault_type.h"

#include <QEvent>
#include <QPainter>
#include <QStyle>

namespace kv {

VaultPressButton::VaultPressButton(const Theme& theme, const QString& text, bool prominent, QWidget* parent)
    : QAbstractButton(parent), m_theme(theme), m_prominent(prominent) {
    setText(text);
    QFont font = VaultType::action();
    font.setWeight(prominent ? QFont::DemiBold : QFont::Medium);
    setFont(font);
    setFocusPolicy(Qt::StrongFocus);
    setAttribute(Qt::WA_Hover);
    vaultPointer(this);
    trackKeyboardFocus(this);
    connect(this, &QAbstractButton::pressed, this, [this] { stateMoved(true); });
    connect(this, &QAbstractButton::released, this, [this] { stateMoved(true); });
    connect(&m_surface, &StateFade::changed, this, &VaultPressButton::refresh);
    connect(&m_sink, &Animated::valueChanged, this, [this] {
        update();
        if (m_glyph) m_glyph->update(); // the glyph is part of the label and sinks with it
    });
    connect(&m_theme, &Theme::changed, this, qOverload<>(&QWidget::update));
    m_overflow = new VaultOverflow(
        this, m_theme,
        [this] {
            if (!m_prominent) return VaultFinish::outsideRingSpill();
            return VaultFinish::raisedSpill(
                FinishParams::raised(VaultMetal::gold, false, true, VaultRaisedFace::button, m_theme.env(1)));
        },
        [this](QPainter& painter) { paintLook(painter); });
}

void VaultPressButton::refresh() {
    update();
    m_overflow->update();
}

QMargins VaultPressButton::padding() const { return m_prominent ? QMargins(15, 9, 15, 9) : QMargins(2, 2, 2, 2); }

QSize VaultPressButton::sizeHint() const {
    const QMargins pad = padding();
    // A quiet button with text 30 wide and a 16-wide glyph needs 30 + 2 + 2 + 16 + 6 = 56. The
    // same text alone needs 34 and is raised to the minimum of 44.
    int width = fontMetrics().horizontalAdvance(text()) + pad.left() + pad.right();
    if (m_glyph) width += m_glyph->sizeHint().width() + (text().isEmpty() ? 0 : 6);
    const int height = fontMetrics().height() + pad.top() + pad.bottom();
    return QSize(std::max(44, width), std::max(44, height));
}

QRectF VaultPressButton::textArea() const {
    QRectF area = rect();
    const bool rtl = layoutDirection() == Qt::RightToLeft;
    if (m_glyph && rtl) area.setRight(m_glyph->geometry().left() - 6);
    else if (m_glyph) area.setLeft(m_glyph->geometry().right() + 1 + 6);
    return area;
}

QList<TextRun> VaultPressButton::textRuns() const {
    if (text().isEmpty()) return {};
    // The padding is the face's own: the text has room only inside it.
    const QMargins pad = padding();
    const bool rtl = layoutDirection() == Qt::RightToLeft;
    QRectF box = textArea();
    // With a glyph, its side already ends at the gap, so padding comes off the far side alone.
    if (!m_glyph) box.adjust(pad.left(), 0, -pad.right(), 0);
    else if (rtl) box.setLeft(box.left() + pad.left());
    else box.setRight(box.right() - pad.right());
    return {TextRun{text(), font(), box, false, false}};
}

double VaultPressButton::textOffset() const { return m_theme.reduceMotion() ? 0 : m_sink.value(); }

void VaultPressButton::setGlyph(QWidget* glyph) {
    m_glyph = glyph;
    if (glyph) {
        glyph->setParent(this);
        glyph->setAttribute(Qt::WA_TransparentForMouseEvents);
        // Reparenting hides a widget, so the glyph has to be shown again.
        glyph->show();
    }
    updateGeometry();
    placeGlyph();
}

void VaultPressButton::resizeEvent(QResizeEvent*) { placeGlyph(); }

// The gap of 6 counts only when there is text, so a lone glyph is centred. In a button 100 wide, a
// 16-wide glyph and text 40 wide total 62, which puts the glyph at x 19 and, through textArea, the
// text at 41. Under right-to-left, visualRect mirrors the glyph to x 65.
void VaultPressButton::placeGlyph() {
    if (!m_glyph) return;
    const QSize hint = m_glyph->sizeHint();
    const int textWidth = fontMetrics().horizontalAdvance(text());
    const int total = hint.width() + (textWidth > 0 ? 6 + textWidth : 0);
    // Glyph then text, centred together, in reading order.
    const QRect leading((width() - total) / 2, (height() - hint.height()) / 2, hint.width(), hint.height());
    m_glyph->setGeometry(QStyle::visualRect(layoutDirection(), rect(), leading));
}

int VaultPressButton::surfaceState() const { return (isDown() ? 1 : 0) | (m_hovered ? 2 : 0); }

void VaultPressButton::paintBackground(QPainter& painter, const DesignEnv& env, int state, double opacity) {
    if (opacity <= 0) return;
    const VaultShape shape = VaultShape::roundedRectangle(m_prominent ? 12 : 7);
    painter.save();
    // Multiplied into the painter's current opacity, so a fade inside an already dimmed painter
    // keeps the dimming.
    painter.setOpacity(painter.opacity() * opacity);
    const bool pressed = state & 1;
    const bool hovered = state & 2;
    if (m_prominent) {
        VaultFinish::paintRaised(painter, rect(), shape, VaultMetal::gold, pressed, hovered, VaultRaisedFace::button, env);
    } else if (hovered) {
        painter.fillPath(shape.path(rect()), VaultPalette::selection().resolve(env.dark));
    }
    painter.restore();
}

// Callers update m_hovered or the down state first, since everything here is derived from them.
// Pressing a hovered button raises the pressure from 0.58 to 1 and emits; the pointer leaving
// while it is still down keeps it at 1, so nothing is emitted.
void VaultPressButton::stateMoved(bool pressChange) {
    const bool reduced = m_theme.reduceMotion();
    m_sink.animateTo(m_prominent && isDown() && !reduced ? 1 : 0, MotionCurve::easeOut(0.16), reduced);
    m_surface.moveTo(surfaceState(), pressChange ? 0.16 : 0.13, reduced);
    const double now = glyphPressure();
    if (now != m_lastPressure) {
        m_lastPressure = now;
        emit glyphPressureChanged(now);
    }
    refresh();
}

bool VaultPressButton::event(QEvent* event) {
    switch (event->type()) {
    case QEvent::HoverEnter:
        m_hovered = true;
        stateMoved(false);
        break;
    case QEvent::HoverLeave:
        m_hovered = false;
        stateMoved(false);
        break;
    case QEvent::LayoutDirectionChange:
        placeGlyph();
        break;
    default:
        break;
    }
    return QAbstractButton::event(event);
}

void VaultPressButton::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    paintLook(painter);
}

void VaultPressButton::paintLook(QPainter& painter) {
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setLayoutDirection(layoutDirection());
    const DesignEnv env = m_theme.env(VaultFinish::deviceScale(painter));
    VaultFinish::paintAsGroup(painter, m_overflow->lookBounds(), isEnabled() ? 1.0 : 0.48,
                              [&](QPainter& p) { paintSurface(p, env); });
}

void VaultPressButton::paintSurface(QPainter& painter, const DesignEnv& env) {
    const VaultShape shape = VaultShape::roundedRectangle(m_prominent ? 12 : 7);
    const QRectF area = rect();
    const int now = surfaceState();
    // The progress counts only if the fade is heading for the state just read. setDown() changes
    // isDown() without emitting pressed or released, so the two can differ, and then the current
    // state is drawn in full.
    const double arrived = m_surface.to() == now ? m_surface.progress() : 1.0;
    if (arrived < 1 && m_surface.from() != now) {
        // A prominent button keeps its old face opaque beneath the arriving one, so what lies
        // behind does not show through midway. At progress 0.25 its layers are drawn at 1 and
        // 0.25, those of a quiet button at 0.75 and 0.25.
        paintBackground(painter, env, m_surface.from(), m_prominent ? 1.0 : 1.0 - arrived);
        paintBackground(painter, env, now, arrived);
    } else {
        paintBackground(painter, env, now, 1.0);
    }
    const QColor ink = (m_prominent ? VaultPalette::actionInk() : VaultPalette::accent()).resolve(env.dark);
    const QRectF textArea = this->textArea().translated(0, textOffset());
    // After the glyph in reading order (visual, so the painter's direction does not turn it again).
    const Qt::Alignment align =
        m_glyph ? QStyle::visualAlignment(layoutDirection(), Qt::AlignLeft) | Qt::AlignVCenter : Qt::Alignment(Qt::AlignCenter);
    painter.setFont(font());
    if (m_prominent) {
        // A one-point light line under the text.
        QColor light(255, 255, 255);
        light.setAlphaF(0.38f);
        painter.setPen(light);
        painter.drawText(textArea.translated(0, 1), int(align), text());
    }
    painter.setPen(ink);
    painter.drawText(textArea, int(align), text());
    if (m_prominent) {
        VaultFinish::paintKeyboardOutline(painter, area, shape, VaultPalette::actionInk().resolve(env.dark),
                                          hasKeyboardFocus(this));
    } else {
        // The quiet face's 2-pt padding leaves no room inside: the ring goes around it.
        VaultFinish::paintOutsideKeyboardOutline(painter, area, shape, VaultPalette::focusRing().resolve(env.dark),
                                                 hasKeyboardFocus(this));
    }
}

VaultGlyph::VaultGlyph(const Theme& theme, const QString& symbol, double turn, double rise, double slide,
                       QWidget* parent)
    : QWidget(parent), m_theme(theme), m_symbol(symbol), m_turn(turn), m_rise(rise), m_slide(slide) {
    setAttribute(Qt::WA_TransparentForMouseEvents);
    connect(&m_pressure, &Animated::valueChanged, this, qOverload<>(&QWidget::update));
    // The base constructor cannot reach this class's event() override, so a parent passed in is
    // looked up here.
    attach();
}

void VaultGlyph::setColor(const QColor& color) {
    m_color = color;
    update();
}

double VaultGlyph::pressure() const {
    for (QWidget* w = parentWidget(); w; w = w->parentWidget()) {
        if (auto* button = qobject_cast<VaultPressButton*>(w)) return button->glyphPressure();
    }
    return 0;
}

void VaultGlyph::attach() {
    // Dropped before the search, so a glyph moved out of a button stops following it even when no
    // new one is found.
    disconnect(m_follow);
    for (QWidget* w = parentWidget(); w; w = w->parentWidget()) {
        if (auto* button = qobject_cast<VaultPressButton*>(w)) {
            disconnect(m_follow);
            m_follow = connect(button, &VaultPressButton::glyphPressureChanged, this, [this](double p) {
                m_pressure.animateTo(p, MotionCurve::easeOut(0.18), m_theme.reduceMotion());
            });
            return;
        }
    }
}

bool VaultGlyph::event(QEvent* event) {
    // setGlyph reparents the glyph, and this is how it picks up its new button.
    if (event->type() == QEvent::ParentChange) attach();
    return QWidget::event(event);
}

double VaultGlyph::rotation() const { return m_theme.reduceMotion() ? 0 : m_pressure.value() * m_turn; }

QPointF VaultGlyph::displacement() const {
    if (m_theme.reduceMotion()) return {0, 0};
    return {m_pressure.value() * m_slide, m_pressure.value() * m_rise};
}

void VaultGlyph::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    if (!isEnabled()) painter.setOpacity(0.48); // fades with the disabled button around it
    const QRectF area = rect();
    const VaultPressButton* button = nullptr;
    for (QWidget* w = parentWidget(); w && !button; w = w->parentWidget()) button = qobject_cast<VaultPressButton*>(w);
    // The label it belongs to sinks as a whole when a prominent button is pressed.
    const double sink = button ? button->textOffset() : 0;
    // Moving to the centre, rotating and moving back makes the symbol turn about its own middle.
    // The displacement is applied before the rotation, so rise and slide stay along the widget's
    // axes whatever the angle.
    painter.translate(area.center() + displacement() + QPointF(0, sink));
    painter.rotate(rotation());
    painter.translate(-area.center());
    QColor color = m_color;
    // Until setColor gives a valid colour, the symbol takes the ink its button uses for text.
    if (!color.isValid()) {
        const bool dark = m_theme.isDark();
        color = (button && button->prominent() ? VaultPalette::actionInk() : VaultPalette::accent()).resolve(dark);
    }
    if (button && button->prominent()) {
        // The prominent label's one-point light line falls under its glyph as well as its text.
        QColor light(255, 255, 255);
        light.setAlphaF(0.38f);
        Symbols::paint(painter, m_symbol, area.translated(0, 1), light);
    }
    Symbols::paint(painter, m_symbol, area, color);
}

} // namespace kv
