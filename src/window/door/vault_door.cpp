/*
 * Draws the vault's closed door with the unlock bar below it, and turns clicks, keys and pointer
 * moves into a request to unlock. The view's stage flags and the model's unlocking flag set the
 * targets of a group of tweens; a tween that changes asks for a repaint, and painting reads the
 * values as they stand. Title, bar and status are child widgets in a column, while rings, frame
 * and door are painted by the group itself around one shared centre. Costly pictures are kept
 * between frames and made again when what they depend on changes.
 */
#include "window/door/vault_door.h"

#include "design/app_icon.h"
#include "design/vault_button.h"
#include "design/motion.h"
#include "design/password_icon_tile.h"
#include "design/symbols.h"
#include "design/text_line.h"
#include "design/theme.h"
#include "design/vault_finish.h"
#include "design/vault_finishes.h"
#include "design/vault_palette.h"
#include "design/vault_pointer.h"
#include "design/vault_shape.h"
#include "design/vault_type.h"
#include "vault/vault.h"
#include "window/parts/arrival_box.h"
#include "window/parts/ink_label.h"
#include "window/parts/vault_door_art.h"
#include "window/model/vault_model.h"
#include "window/parts/vault_stage_geometry.h"
#include "window/parts/view_accessibility.h"
#include "window/parts/view_motion.h"

#include <QApplication>
#include <QBoxLayout>
#include <QEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>
#include <QShortcut>
#include <QToolTip>

#include <algorithm>
#include <cmath>
#include <numbers>

namespace kv {

namespace G = VaultStageGeometry;

namespace {

Tween* tween(const Theme& theme, QObject* owner, double initial) {
    return new Tween(theme.motion(), initial, owner);
}

// Brightens (positive) or darkens (negative) what is drawn in an image, keeping its shape.
void brighten(QImage& image, double amount) {
    if (amount == 0) return;
    QPainter p(&image);
    // SourceAtop paints where the image already has alpha and keeps that alpha, so the tint
    // follows the drawn outline instead of filling the square.
    p.setCompositionMode(QPainter::CompositionMode_SourceAtop);
    QColor tint = amount > 0 ? QColor(255, 255, 255) : QColor(0, 0, 0);
    // An amount of -0.08 lays black over the picture at 8 per cent.
    tint.setAlphaF(std::clamp(std::abs(amount), 0.0, 1.0));
    // The painter counts in logical units: an image of 300 pixels at a ratio of 2 is filled as 150
    // units.
    p.fillRect(QRectF(QPointF(0, 0), QSizeF(image.size()) / image.devicePixelRatio()), tint);
}

// The mask of a shape's inner stroke, blurred: the jamb's inner shadow.
QImage innerShadow(const QRectF& square, double radius, double width, double blur, const QColor& shade, double opacity,
                   double scale) {
    const double room = 0;
    // A square of 100 units at scale 2 gets 200 pixels; the ratio set next lets the drawing below
    // go on in units.
    QImage mask((square.size() * scale).toSize(), QImage::Format_ARGB32_Premultiplied);
    mask.setDevicePixelRatio(scale);
    mask.fill(Qt::transparent);
    {
        // The painter lives in a block of its own so that it has finished before the mask is read.
        QPainter p(&mask);
        p.setRenderHint(QPainter::Antialiasing);
        VaultFinish::strokeInside(p, QRectF(QPointF(room, room), square.size()), VaultShape::roundedRectangle(radius),
                                  Qt::black, width);
    }
    // The blur works in the image's pixels, hence the factor `scale`.
    QImage shadow = VaultFinish::castShadow(mask, VaultFinish::blurSigma(blur) * scale, 0, shade, opacity);
    shadow.setDevicePixelRatio(scale);
    return shadow;
}

} // namespace

// Unlock bar ------------------------------------------------------------------------------------

UnlockBar::UnlockBar(Theme& theme, QWidget* parent) : QAbstractButton(parent), m_theme(theme) {
    setObjectName(QStringLiteral("vault-unlock"));
    setFocusPolicy(Qt::StrongFocus);
    // Asks Qt for the HoverEnter and HoverLeave events that event() handles.
    setAttribute(Qt::WA_Hover);
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    setMaximumWidth(widest);
    vaultPointer(this);
    trackKeyboardFocus(this);
    m_lift = tween(theme, this, 0);
    m_press = tween(theme, this, 0);
    connect(m_lift, &Tween::changed, this, qOverload<>(&QWidget::update));
    connect(m_press, &Tween::changed, this, qOverload<>(&QWidget::update));
    connect(this, &QAbstractButton::pressed, this, [this] {
        m_press->animateTo(1, m_theme.reduceMotion() ? ViewCurve::none() : ViewCurve::easeOut(0.1));
    });
    connect(this, &QAbstractButton::released, this, [this] {
        m_press->animateTo(0, m_theme.reduceMotion() ? ViewCurve::none() : ViewCurve::easeOut(0.1));
    });
    connect(&theme, &Theme::changed, this, qOverload<>(&QWidget::update));
}

void UnlockBar::setWorking(bool working) {
    if (m_working == working) return;
    m_working = working;
    // Cancelled whichever way the switch goes, so that a quick off and on cannot leave two chains
    // of frames running.
    m_spinFrame.cancel();
    if (working) spinFrame();
    update();
}

// Repaints and books itself again 33 ms later, about 30 frames a second, for as long as m_working
// holds. The arc's angle comes from the clock in paintEvent(), so a late frame does not slow the
// turning.
void UnlockBar::spinFrame() {
    update();
    if (m_working) m_spinFrame = m_theme.motion().scheduler().after(std::chrono::milliseconds(33), [this] { spinFrame(); });
}

void UnlockBar::setFingerprint(bool fingerprint) {
    m_fingerprint = fingerprint;
    update();
}

// Empty while working, when the slot holds the turning arc. paintEvent() makes the same choice on
// its own, so the two must be changed together.
QString UnlockBar::slotSymbol() const {
    if (m_working) return {};
    return m_fingerprint ? QStringLiteral("touchid") : QStringLiteral("arrow.right");
}

// Fully pressed, the bar is painted at 1 - 0.015 = 0.985 of its size; its geometry and its click
// area stay as they are.
double UnlockBar::scale() const { return m_theme.reduceMotion() ? 1 : 1 - 0.015 * m_press->value(); }

QSize UnlockBar::sizeHint() const {
    // Past the widest only when the label needs it, so that it is never cut.
    const int label = int(std::ceil(TextLine::width(VaultType::action(), text())));
    // The fixed parts add up to 134. labelRect() leaves the bar's width less 113 for the text, so
    // at this size a label of 100 gets 121 units.
    return QSize(18 + 15 + 12 + label + 12 + 8 + 12 + 1 + 12 + 30 + 14, minimumHeight);
}

QRectF UnlockBar::labelRect() const {
    const QRectF bounds(rect());
    // Laid out left to right, then mirrored for right to left.
    const double leading = 18, trailing = 14;
    // The same sum as in paintEvent(), and it must stay so, or the label would run into the
    // divider. In a bar 320 wide the divider stands at 263 and the label runs from 48 to 255;
    // mirrored, the label starts at 320 - 255 = 65.
    const double dividerX = bounds.width() - trailing - 30 - 12 - 1;
    const double labelLeft = leading + 18 + 12;
    // Below a width of 113 there is no room left for the text, and the rectangle becomes empty
    // instead of negative.
    const QRectF label(labelLeft, 0, std::max(0.0, dividerX - 8 - labelLeft), bounds.height());
    if (layoutDirection() != Qt::RightToLeft) return label;
    return QRectF(bounds.width() - label.right(), label.top(), label.width(), label.height());
}

QList<TextRun> UnlockBar::textRuns() const { return {TextRun{text(), VaultType::action(), labelRect(), false, false}}; }

// Does not depend on the label: 154 wide, which leaves the text 41 units, and paintEvent() elides
// what does not fit.
QSize UnlockBar::minimumSizeHint() const { return QSize(18 + 15 + 12 + 40 + 12 + 1 + 12 + 30 + 14, minimumHeight); }

// A press in the square corners outside the rounded outline does not count as a press on the bar.
bool UnlockBar::hitButton(const QPoint& pos) const {
    return continuousRoundedRect(QRectF(rect()), cornerRadius).contains(QPointF(pos));
}

bool UnlockBar::event(QEvent* event) {
    switch (event->type()) {
    case QEvent::HoverEnter:
    case QEvent::HoverLeave:
        m_hovered = event->type() == QEvent::HoverEnter;
        m_lift->animateTo(m_hovered ? 1 : 0, m_theme.reduceMotion() ? ViewCurve::none() : ViewCurve::easeOut(0.14));
        break;
    // The focus ring and the dimming in paintEvent() follow these states.
    case QEvent::FocusIn:
    case QEvent::FocusOut:
    case QEvent::EnabledChange:
        update();
        break;
    default:
        break;
    }
    // Nothing is kept back above: the base class gets the same events for its own focus and press
    // handling.
    return QAbstractButton::event(event);
}

void UnlockBar::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    const DesignEnv env = m_theme.env(VaultFinish::deviceScale(painter));
    if (!isEnabled()) painter.setOpacity(0.6);
    const QRectF bounds(rect());
    // Moving to the middle, scaling and moving back makes the bar shrink about its middle and not
    // towards the top left corner.
    painter.translate(bounds.center());
    painter.scale(scale(), scale());
    painter.translate(-bounds.center());
    const bool pressed = isDown() && isEnabled();
    const bool lifted = m_hovered && isEnabled() && !pressed;
    const VaultShape shape = VaultShape::roundedRectangle(cornerRadius);
    VaultFinish::paintRaised(painter, bounds, shape, VaultMetal::gold, pressed, lifted, VaultRaisedFace::button, env);

    const QColor ink = VaultPalette::actionInk().resolve(env.dark);
    const bool rtl = layoutDirection() == Qt::RightToLeft;
    // Laid out left to right, then mirrored for right to left.
    const double leading = 18, trailing = 14;
    const double slotLeft = bounds.width() - trailing - 30;
    const double dividerX = slotLeft - 12 - 1;
    // In a bar 320 wide, a box from 18 to 36 lands at 284 to 302 when mirrored.
    const auto place = [&](const QRectF& r) {
        return rtl ? QRectF(bounds.width() - r.right(), r.top(), r.width(), r.height()) : r;
    };
    const double mid = bounds.height() / 2;
    Symbols::paint(painter, QStringLiteral("lock.fill"), place(QRectF(leading, mid - 9, 18, 18)), ink, 1.35);
    const QRectF label = labelRect();
    painter.setFont(VaultType::action());
    painter.setPen(ink);
    const QFontMetricsF metrics(VaultType::action());
    TextLine::draw(painter, label, Qt::AlignVCenter | (rtl ? Qt::AlignRight : Qt::AlignLeft),
                   TextLine::elided(text(), metrics, label.width()));
    QColor divider = ink;
    divider.setAlphaF(0.22f);
    painter.fillRect(place(QRectF(dividerX, mid - 14, 1, 28)), divider);
    const QRectF slot = place(QRectF(slotLeft, mid - 15, 30, 30));
    if (m_working) {
        // A small progress indicator: an arc that turns.
        const double seconds =
            std::chrono::duration<double>(m_theme.motion().clock().steady()).count();
        // One full turn a second: at 12.25 seconds on the clock the angle is 90 degrees.
        const double turn = std::fmod(seconds * 360.0, 360.0);
        QPen pen(ink, 2.2, Qt::SolidLine, Qt::RoundCap);
        painter.setPen(pen);
        painter.setBrush(Qt::NoBrush);
        const QRectF arc = slot.adjusted(7, 7, -7, -7);
        // Qt counts arcs in sixteenths of a degree, anticlockwise when positive. The minus makes
        // the arc turn clockwise, and its length of 270 degrees leaves a quarter of the circle
        // open.
        painter.drawArc(arc, int(-turn * 16), 270 * 16);
    } else if (m_fingerprint) {
        Symbols::paint(painter, QStringLiteral("touchid"), QRectF(slot.center() - QPointF(13, 13), QSizeF(26, 26)), ink);
    } else {
        QRectF arrow(slot.center() - QPointF(9, 9), QSizeF(18, 18));
        if (rtl) {
            // Flips the arrow about the middle of the slot, so that it points left. Saved and
            // restored, the flip does not reach the focus ring painted afterwards.
            painter.save();
            painter.translate(slot.center());
            painter.scale(-1, 1);
            painter.translate(-slot.center());
        }
        Symbols::paint(painter, QStringLiteral("arrow.right"), arrow, ink, 1.35);
        if (rtl) painter.restore();
    }
    if (hasKeyboardFocus(this)) VaultFinish::strokeInside(painter, bounds, shape, ink, 3);
}

// Door group ------------------------------------------------------------------------------------

VaultDoorGroup::VaultDoorGroup(VaultView& view, DoorHover& stage, QWidget* parent)
    : QWidget(parent), m_view(view), m_stage(stage) {
    setObjectName(QStringLiteral("vault-door"));
    // Without tracking, moves would arrive only while a button is held, and neither the gaze nor
    // the door's highlight would follow the pointer.
    setMouseTracking(true);
    setAttribute(Qt::WA_Hover);
    Theme& theme = view.needs().theme;

    // The texts and the bar share one widget, so that stageMoved() can hide them and place() can
    // put them below the door in a single step.
    m_column = new QWidget(this);
    auto* column = new QVBoxLayout(m_column);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);
    m_title = new InkLabel(theme, VaultPalette::ink(), VaultType::title(), true);
    m_title->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    m_title->setObjectName(QStringLiteral("vault-door-title"));
    m_unlock = new UnlockBar(theme);
    auto* unlockHolder = new QWidget();
    auto* unlockRow = new QHBoxLayout(unlockHolder);
    unlockRow->setContentsMargins(0, 0, 0, 0);
    unlockRow->addWidget(m_unlock);
    m_status = new InkLabel(theme, VaultPalette::muted(), VaultType::callout(QFont::Normal), true);
    m_status->setObjectName(QStringLiteral("vault-door-status"));
    m_status->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    m_status->setMaximumWidth(420);
    m_titleBox = new ArrivalBox(theme, m_title, 0.42, 16, 0);
    m_unlockBox = new ArrivalBox(theme, unlockHolder, 0.52, 16, 0);
    m_statusBox = new ArrivalBox(theme, m_status, 0.62, 16, 0);
    column->addSpacing(14);
    column->addWidget(m_titleBox);
    column->addSpacing(18);
    column->addWidget(m_unlockBox, 0, Qt::AlignHCenter);
    column->addSpacing(12);
    column->addWidget(m_statusBox, 0, Qt::AlignHCenter);
    column->addStretch(1);
    // A starting value: place() lowers it to the room a narrow window has.
    m_unlockBox->setMinimumWidth(UnlockBar::widest);
    connect(m_unlock, &QAbstractButton::clicked, this, &VaultDoorGroup::unlock);

    // Return is the window's default action while the door shows.
    m_return = new QShortcut(QKeySequence(Qt::Key_Return), this, nullptr, nullptr, Qt::WindowShortcut);
    // To Qt the keypad's Enter is another key than Return, so it needs a shortcut of its own.
    m_enter = new QShortcut(QKeySequence(Qt::Key_Enter), this, nullptr, nullptr, Qt::WindowShortcut);
    for (QShortcut* key : {m_return, m_enter}) {
        connect(key, &QShortcut::activated, this, [this] {
            // Clicking the bar, instead of calling unlock() directly, gives the keys the same path
            // and the same pressed feedback as the mouse.
            if (isVisible() && m_unlock->isEnabled()) m_unlock->click();
        });
    }

    // These are the values of a door that has not arrived: the spoke ring turned back by 120
    // degrees, the rest at nothing. The dive starts at 1 because it is a scale, and 0 would make
    // the whole group vanish.
    m_spokeAngle = tween(theme, this, -120);
    m_spokeOpacity = tween(theme, this, 0);
    m_rings = tween(theme, this, 0);
    m_well = tween(theme, this, 0);
    m_doorAngle = tween(theme, this, 0);
    m_doorPop = tween(theme, this, 0);
    m_jamb = tween(theme, this, 0);
    m_dive = tween(theme, this, 1);
    m_gazeX = tween(theme, this, 0);
    m_gazeY = tween(theme, this, 0);
    m_doorHover = tween(theme, this, 0);
    m_doorPress = tween(theme, this, 0);
    for (Tween* value : {m_spokeAngle, m_spokeOpacity, m_rings, m_well, m_doorAngle, m_doorPop, m_jamb, m_dive,
                         m_gazeX, m_gazeY, m_doorHover, m_doorPress})
        connect(value, &Tween::changed, this, qOverload<>(&QWidget::update));

    connect(&view, &VaultView::stageChanged, this, &VaultDoorGroup::stageMoved);
    connect(&view, &VaultView::gazeChanged, this, &VaultDoorGroup::gazeMoved);
    connect(&view.model(), &VaultModel::unlockingChanged, this, &VaultDoorGroup::unlockingMoved);
    connect(&view.model(), &VaultModel::problemChanged, this, &VaultDoorGroup::refreshStatus);
    connect(&view.words(), &Copy::selectionChanged, this, &VaultDoorGroup::retranslate);
    connect(&theme, &Theme::changed, this, qOverload<>(&QWidget::update));

    // Start from the flags as they are (a view made over a landed door shows it landed).
    m_last = VaultView::Stage{};
    m_lastUnlocking = view.model().unlocking();
    // Compared with the default stage put into m_last above, so whatever already differs from it
    // is set moving here.
    stageMoved();
    retranslate();
}

VaultDoorGroup::~VaultDoorGroup() = default;

void VaultDoorGroup::setFingerprint(bool fingerprint) {
    m_fingerprint = fingerprint;
    m_unlock->setFingerprint(fingerprint);
    refreshStatus();
}

// The order of the tests is their rank: opening wins over unlocking, so the ring turns on to 330
// even if the unlock has not been reported as finished. Arriving, unlocking and opening take it
// from -120 to 0, 54 and 330, each step in the same direction. Long spokes stand 30 degrees apart,
// so the ring at rest looks alike at -120, 0 and 330.
double VaultDoorGroup::spokeTarget(const VaultView::Stage& stage, bool unlocking) {
    if (!stage.arrived) return -120;
    if (stage.opening) return 330;
    if (unlocking) return 54;
    return 0;
}

QPointF VaultDoorGroup::centre() const { return G::doorCentre(QSizeF(size())); }

QRectF VaultDoorGroup::doorRect() const {
    const QPointF c = centre();
    return QRectF(c - QPointF(G::doorFrame / 2, G::doorFrame / 2), QSizeF(G::doorFrame, G::doorFrame));
}

// The one rule for the bar, both shortcuts, and the hover and press on the door itself: all of
// them rest while an unlock runs or the door moves.
bool VaultDoorGroup::doorEnabled() const {
    const VaultView::Stage& s = m_view.stage();
    return !m_view.model().unlocking() && !s.opening && !s.closing;
}

VaultDoorGroup::Pose VaultDoorGroup::pose() const {
    const double pop = m_doorPop->value();
    // Turns raw tween values into what is painted. A spring may run past 1: the opacities of
    // rings, door and frame are clamped, while scales and turn are left to overshoot. A pop of 1.1
    // gives a door scale of 1.055, a turn of 1.8 degrees and an opacity of 1. The values are given
    // by position, so their order must match Pose, where two swapped doubles would still compile.
    return Pose{m_spokeAngle->value(),
                m_spokeOpacity->value(),
                0.82 + 0.18 * m_rings->value(),
                std::clamp(m_rings->value(), 0.0, 1.0),
                0.6 + 0.4 * m_well->value(),
                m_doorAngle->value(),
                0.45 + 0.55 * pop,
                -18 * (1 - pop),
                std::clamp(pop, 0.0, 1.0),
                std::clamp(m_jamb->value(), 0.0, 1.0),
                m_dive->value(),
                QPointF(m_gazeX->value(), m_gazeY->value())};
}

// Does not ask whether the door is enabled; its callers see to that. A disabled bar sends no
// click, and mouseReleaseEvent() asks doorEnabled() first. The sound is optional, since the play
// function may be empty.
void VaultDoorGroup::unlock() {
    if (m_view.needs().play) m_view.needs().play(VaultCue::unlock);
    m_view.model().unlock();
}

// Compares the stage with the one seen last. Rings, well, door, frame and dive get a new target
// only when their own flag has changed, so a change of one flag does not restart the others'
// animations.
void VaultDoorGroup::stageMoved() {
    const VaultView::Stage s = m_view.stage();
    const VaultView::Stage was = m_last;
    // Stored before anything moves, so that a further change set off by the calls below is
    // compared with this stage and not with the older one.
    m_last = s;
    const bool reduced = m_view.needs().theme.reduceMotion();
    // With reduced motion the values still reach their targets, but without a transition.
    const auto curve = [reduced](const ViewCurve& c) { return reduced ? ViewCurve::none() : c; };

    if (s.arrived != was.arrived) {
        // The delays put the parts in sequence: rings at once, spokes after 0.1, the well after
        // 0.16, and the door last after 0.26.
        m_rings->animateTo(s.arrived ? 1 : 0, curve(ViewCurve::easeOut(0.9)));
        m_spokeOpacity->animateTo(s.arrived ? 1 : 0, curve(ViewCurve::spring(0.9, 0.78).delayed(0.1)));
        m_well->animateTo(s.arrived ? 1 : 0, curve(ViewCurve::spring(0.55, 0.8).delayed(0.16)));
        m_doorPop->animateTo(s.arrived ? 1 : 0, curve(ViewCurve::spring(0.6, 0.56).delayed(0.26)));
    }
    const double spokes = spokeTarget(s, m_view.model().unlocking());
    if (s.arrived != was.arrived) {
        m_spokeAngle->animateTo(spokes, curve(ViewCurve::spring(0.9, 0.78).delayed(0.1)));
    } else if (s.opening != was.opening) {
        // The ring turns along with the door both ways. When `opening` ends without `closing`,
        // nothing is shown moving and the ring is set straight to its place.
        m_spokeAngle->animateTo(spokes, curve(s.opening || s.closing ? ViewCurve::easeInOut(0.8) : ViewCurve::none()));
    } else {
        m_spokeAngle->animateTo(spokes, ViewCurve::none());
    }
    if (s.opening != was.opening) {
        // With reduced motion the target stays 0, so the door is not shown swinging at all.
        const double angle = s.opening && !reduced ? G::doorOpenAngle : 0;
        // Opening waits 0.2 and takes 0.8; closing starts at once and takes 0.6. A change with
        // neither flag set has no swing.
        const ViewCurve swing = s.opening    ? ViewCurve::timing(0.5, 0, 0.2, 1, 0.8).delayed(0.2)
                                : s.closing ? ViewCurve::timing(0.45, 0, 0.25, 1, 0.6)
                                            : ViewCurve::none();
        m_doorAngle->animateTo(angle, curve(swing));
    }
    // The frame appears quickly, in 0.08, to be there before the door has swung far, and fades
    // more slowly, in 0.22.
    if (s.ajar != was.ajar) m_jamb->animateTo(s.ajar ? 1 : 0, curve(ViewCurve::easeOut(s.ajar ? 0.08 : 0.22)));
    // Shut, the face covers the whole stage (the dive only enlarges it): what lies behind is
    // not painted for nothing on every frame. Ajar, the doorway shows it.
    setAttribute(Qt::WA_OpaquePaintEvent, !s.ajar);
    if (s.diving != was.diving) {
        // The zoom depends on the group's size, which is why place() works it out again after a
        // resize.
        const double dive = s.diving ? G::diveScale(QSizeF(size())) : 1;
        const std::optional<G::StageCurve> stageCurve = G::stageCurve(s.diving, s.closing, reduced);
        m_dive->animateTo(dive, stageCurve ? ViewCurve::timing(stageCurve->x1, stageCurve->y1, stageCurve->x2,
                                                               stageCurve->y2, stageCurve->seconds)
                                           : ViewCurve::none());
    }
    // While the door is closing, `opening` is already off and the text comes back, although the
    // bar stays disabled until the closing ends.
    const bool textIn = s.arrived && !s.opening;
    for (ArrivalBox* box : {m_titleBox, m_unlockBox, m_statusBox}) box->setArrived(textIn);
    // The text has dropped away before the dive; it takes no clicks while away.
    m_column->setVisible(!s.diving);
    // Must follow setVisible(): refreshEnabled() hands the focus to the bar only if the bar is
    // visible by then.
    refreshEnabled();
    update();
}

void VaultDoorGroup::unlockingMoved() {
    const bool unlocking = m_view.model().unlocking();
    // A repeated signal with the same value must not start the spring again.
    if (unlocking == m_lastUnlocking) return;
    m_lastUnlocking = unlocking;
    const bool reduced = m_view.needs().theme.reduceMotion();
    // At rest after arrival, an unlock that begins turns the ring from 0 to 54 degrees, and one
    // that ends without opening the door lets it spring back.
    m_spokeAngle->animateTo(spokeTarget(m_view.stage(), unlocking),
                            reduced ? ViewCurve::none() : ViewCurve::spring(0.7, 0.7));
    m_unlock->setWorking(unlocking);
    refreshEnabled();
}

// The pointer leaves through m_stage.hover() and its effect returns here as the view's gaze. The
// spring smooths the way to each new value, so the door trails the pointer a little.
void VaultDoorGroup::gazeMoved() {
    const QSizeF gaze = m_view.gaze();
    const ViewCurve spring = m_view.needs().theme.reduceMotion() ? ViewCurve::none() : ViewCurve::spring(0.5, 0.8);
    m_gazeX->animateTo(gaze.width(), spring);
    m_gazeY->animateTo(gaze.height(), spring);
}

void VaultDoorGroup::refreshEnabled() {
    const bool enabled = doorEnabled();
    // Comes before the focus is handed over, because a disabled widget cannot take it.
    m_unlock->setEnabled(enabled);
    // Focus left waiting on the stage while the door shut comes back to the unlock bar.
    if (enabled && isVisible() && m_unlock->isVisible() && QApplication::focusWidget() == parentWidget())
        m_unlock->setFocus(Qt::OtherFocusReason);
    // A disabled shortcut no longer takes its key from the other widgets in the window.
    m_return->setEnabled(enabled);
    m_enter->setEnabled(enabled);
}

void VaultDoorGroup::retranslate() {
    const Copy& words = m_view.words();
    m_title->setText(words("Kestravond® Password"));
    // Set before the widths below are worked out, since sizeHint() measures this text.
    m_unlock->setText(words("Unlock…"));
    m_unlock->setAccessibleName(words("Unlock…"));
    refreshStatus();
    // At most the widest, unless the label needs more.
    m_unlock->setMaximumWidth(std::max(UnlockBar::widest, m_unlock->sizeHint().width()));
    m_unlock->updateGeometry();
    // place() reads the bar's new maximum width for the box around it.
    if (isVisible()) place();
}

// A problem takes the place of the hint for as long as the model holds one. Both branches set the
// ink as well as the text, so the danger colour does not stay behind on the hint.
void VaultDoorGroup::refreshStatus() {
    const Notice& problem = m_view.model().problem();
    const Copy& words = m_view.words();
    if (problem.isEmpty()) {
        m_status->setInk(VaultPalette::muted());
        m_status->setText(words(m_fingerprint ? "Verify with Touch ID or your Mac password to open it."
                                              : "Verify with your Mac password to open it."));
    } else {
        m_status->setInk(VaultPalette::dangerInk());
        m_status->setText(words(problem));
    }
}

void VaultDoorGroup::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    place();
}

void VaultDoorGroup::place() {
    const QSizeF stage(size());
    const bool compact = G::faceCompact(stage.width());
    m_title->setFont(compact ? VaultType::heading() : VaultType::title());
    const int side = compact ? 16 : 32;
    const int top = int(std::lround(textTop(centre())));
    // In a very small window the sums could fall below zero: 20 wide with a side of 16 gives -12,
    // which becomes 0.
    m_column->setGeometry(side, top, std::max(0, width() - 2 * side), std::max(0, height() - top));
    // With a side of 32, a width of 400 leaves 336, and the box asks for no more than that even if
    // the bar could be wider.
    m_unlockBox->setMinimumWidth(std::min(m_unlock->maximumWidth(), std::max(0, width() - 2 * side)));
    m_statusBox->setMinimumWidth(std::min(420, std::max(0, width() - 2 * side)));
    // A dive in progress keeps its zoom for the new size.
    if (m_view.stage().diving && !m_dive->isRunning()) m_dive->jumpTo(G::diveScale(stage));
}

bool VaultDoorGroup::event(QEvent* event) {
    if (event->type() == QEvent::LayoutDirectionChange) update();
    if (event->type() == QEvent::ToolTip) {
        // The door's own help text.
        auto* help = static_cast<QHelpEvent*>(event);
        if (doorRect().contains(QPointF(help->pos()))) {
            QToolTip::showText(help->globalPos(), m_view.words()("Unlock…"), this);
        } else {
            // The pointer has moved off the door, so a tip still showing is taken away.
            QToolTip::hideText();
        }
        return true;
    }
    return QWidget::event(event);
}

void VaultDoorGroup::mouseMoveEvent(QMouseEvent* event) {
    // Reported for the whole group, while the highlight below belongs to the door alone.
    m_stage.hover(event->position(), QSizeF(size()));
    // Tested against the door's square at rest, without its tilt, growth or zoom.
    const bool over = doorEnabled() && doorRect().contains(event->position());
    // Acts when the pointer crosses the edge; moves within the door do not restart the animation.
    if (over != m_doorHovered) {
        m_doorHovered = over;
        const bool reduced = m_view.needs().theme.reduceMotion();
        m_doorHover->animateTo(over ? 1 : 0, reduced ? ViewCurve::none() : ViewCurve::easeOut(0.14));
        setCursor(over ? Qt::PointingHandCursor : Qt::ArrowCursor);
    }
    QWidget::mouseMoveEvent(event);
}

void VaultDoorGroup::leaveEvent(QEvent* event) {
    m_stage.hover(std::nullopt, QSizeF(size()));
    m_doorHovered = false;
    // Drops at once, whereas moving off the door inside the group fades over 0.14.
    m_doorHover->animateTo(0, ViewCurve::none());
    QWidget::leaveEvent(event);
}

void VaultDoorGroup::mousePressEvent(QMouseEvent* event) {
    if (event->button() == Qt::LeftButton && doorEnabled() && doorRect().contains(event->position())) {
        // Remembered so that a release counts only after a press that began on the door.
        m_doorPressed = true;
        m_doorPress->animateTo(1, m_view.needs().theme.reduceMotion() ? ViewCurve::none() : ViewCurve::easeOut(0.1));
        // Accepting the press makes this widget the one that receives the release, even outside
        // its bounds.
        event->accept();
        return;
    }
    QWidget::mousePressEvent(event);
}

void VaultDoorGroup::mouseReleaseEvent(QMouseEvent* event) {
    if (m_doorPressed && event->button() == Qt::LeftButton) {
        m_doorPressed = false;
        m_doorPress->animateTo(0, m_view.needs().theme.reduceMotion() ? ViewCurve::none() : ViewCurve::easeOut(0.1));
        // As with a button, letting go elsewhere calls the unlock off. The door is asked again
        // because it may have been disabled while the button was held.
        if (doorEnabled() && doorRect().contains(event->position())) unlock();
        event->accept();
        return;
    }
    QWidget::mouseReleaseEvent(event);
}

// Painting --------------------------------------------------------------------------------------

void VaultDoorGroup::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    const QPointF c = centre();
    const double dive = m_dive->value();
    // The whole group zooms about the door centre.
    painter.translate(c);
    // All painting below uses the coordinates of the unzoomed group.
    painter.scale(dive, dive);
    painter.translate(-c);

    painter.save();
    if (m_view.stage().ajar) {
        painter.setClipPath(Doorway::path(QRectF(rect()), c, G::doorwaySide, true));
    }
    paintFace(painter, c);
    // Lifts the clip again: the frame and the door reach into the doorway that the face leaves
    // open. They follow in this order so that the door lies over its frame.
    painter.restore();
    paintJamb(painter, c);
    paintDoor(painter, c);
}

void VaultDoorGroup::paintFace(QPainter& painter, QPointF c) {
    const Theme& theme = m_view.needs().theme;
    // Finishes are made at the screen's resolution: while the group zooms through the doorway
    // they are enlarged, not redrawn at ten times the pixels.
    const DesignEnv env = theme.env(devicePixelRatioF());
    VaultFinish::paintBackdrop(painter, QRectF(rect()), env.dark);
    const Pose now = pose();

    // Rings.
    if (now.ringOpacity > 0) {
        painter.save();
        painter.setOpacity(now.ringOpacity);
        // The layers shift by different amounts: a gaze of 1 to the right moves the rings 10 to
        // the left, the spokes 4 to the left and the door 3 to the right. The difference gives the
        // picture its depth.
        painter.translate(c + now.gaze * -10);
        painter.scale(now.ringScale, now.ringScale);
        QColor jewel = VaultPalette::jewel().resolve(env.dark);
        jewel.setAlphaF(0.11f);
        for (double diameter : G::ringDiameters) {
            VaultFinish::strokeInside(painter, QRectF(-diameter / 2, -diameter / 2, diameter, diameter),
                                      VaultShape::circle(), jewel, 1);
        }
        painter.restore();
    }
    // The spoke ring: 12 long bright spokes, 48 short faint ones, on a circle of radius 106.
    if (now.spokeOpacity > 0) {
        painter.save();
        painter.setOpacity(std::clamp(now.spokeOpacity, 0.0, 1.0));
        painter.translate(c + now.gaze * -4);
        painter.rotate(now.spokeAngle);
        const QColor fill = VaultPalette::actionFill().resolve(env.dark);
        // The radius on which the spokes are centred: long ones reach 5.5 units to either side of
        // it, short ones 3.
        const double reach = G::spokeFrame / 2 - 7;
        for (int i = 0; i < G::spokeCount; ++i) {
            // Every fifth spoke is a long one, at 0, 30, 60 degrees and so on, like the hours on a
            // clock.
            const bool major = i % 5 == 0;
            const QSizeF spoke = major ? QSizeF(2.5, 11) : QSizeF(1.2, 6);
            QColor ink = fill;
            ink.setAlphaF(ink.alphaF() * (major ? 0.95 : 0.5));
            painter.save();
            // Steps of 6 degrees close the circle with exactly 60 spokes; another count would need
            // another step.
            painter.rotate(i * 6.0);
            painter.fillPath(VaultShape::capsule().path(QRectF(QPointF(-spoke.width() / 2, -reach - spoke.height() / 2), spoke)),
                             ink);
            painter.restore();
        }
        painter.restore();
    }
    // The centre well.
    const double wellIn = m_well->value();
    if (wellIn > 0) {
        painter.save();
        painter.setOpacity(std::clamp(wellIn, 0.0, 1.0));
        painter.translate(c);
        painter.scale(now.wellScale, now.wellScale);
        const double d = G::wellDiameter;
        const VaultWellFinish well{VaultShape::circle(), false, std::nullopt, VaultPalette::keyRim(), false};
        well.paint(painter, QRectF(-d / 2, -d / 2, d, d), env);
        painter.restore();
    }
}

void VaultDoorGroup::paintJamb(QPainter& painter, QPointF c) {
    const double opacity = pose().jambOpacity;
    if (opacity <= 0) return;
    const DesignEnv env = m_view.needs().theme.env(devicePixelRatioF());
    const QColor shade = VaultPalette::shade().resolve(env.dark);
    painter.save();
    // Multiplied with the opacity already set on the painter, so that it does not undo a fade from
    // outside.
    painter.setOpacity(painter.opacity() * opacity);
    const QRectF doorway(c - QPointF(G::doorwaySide / 2, G::doorwaySide / 2), QSizeF(G::doorwaySide, G::doorwaySide));
    const QRectF outer(c - QPointF(G::jambSide / 2, G::jambSide / 2), QSizeF(G::jambSide, G::jambSide));
    // 1. The inner shadow, clipped to the doorway.
    painter.save();
    painter.setClipPath(continuousRoundedRect(doorway, G::doorwayRadius), Qt::IntersectClip);
    // The blurred picture is kept, as the frame is repainted many times during a swing. It depends
    // on the screen's scale and on dark or light; the fade is applied by the painter, so it needs
    // no new picture.
    if (m_jambShadow.isNull() || m_jambShadowScale != env.displayScale || m_jambShadowDark != env.dark) {
        m_jambShadow = innerShadow(QRectF(QPointF(0, 0), doorway.size()), G::doorwayRadius, 12, 6, shade, 0.7,
                                   env.displayScale);
        m_jambShadowScale = env.displayScale;
        m_jambShadowDark = env.dark;
    }
    painter.drawImage(QRectF(doorway.topLeft(), doorway.size()), m_jambShadow);
    painter.restore();
    // 2. The doorway's dark edge, 3. the gold frame.
    VaultFinish::strokeInside(painter, doorway, VaultShape::roundedRectangle(G::doorwayRadius), shade, 3);
    VaultFinish::strokeInside(painter, outer, VaultShape::roundedRectangle(G::jambRadius),
                              QBrush(VaultPalette::gold().resolve(outer, env.dark)), 3);
    painter.restore();
}

// Hands out the kept picture itself, which a later call may replace, so the reference is good for
// one round of painting.
const QPixmap& VaultDoorGroup::doorFront(double scale, bool dark) {
    const KeyButton::Effects hover = KeyButton::effects(m_view.needs().theme.reduceMotion(), false, true);
    const KeyButton::Effects press = KeyButton::effects(m_view.needs().theme.reduceMotion(), true, false);
    // The hover gives way as the press comes in: with the hover at 1 and the press at 0.25, three
    // quarters of the hover's brightness and a quarter of the press's add up.
    const double brightness = hover.brightness * m_doorHover->value() * (1 - m_doorPress->value()) +
                              press.brightness * m_doorPress->value();
    // Comparing doubles exactly works here because tweens at rest give the same sum each time.
    // While a hover or press runs, each new brightness makes a new picture.
    if (!m_front.isNull() && m_frontScale == scale && m_frontDark == dark && m_frontBrightness == brightness)
        return m_front;
    // The icon with its drop shadow (shade at 0.45, radius 14, 7 down), in room around the frame.
    const double room = 30;
    // The shadow reaches roughly 14 + 7 = 21 units below the icon, so 30 on every side holds it
    // without a cut edge. paintDoor() counts on the same 30.
    const double side = G::doorFrame + 2 * room;
    QImage art(QSizeF(side * scale, side * scale).toSize(), QImage::Format_ARGB32_Premultiplied);
    art.setDevicePixelRatio(scale);
    art.fill(Qt::transparent);
    {
        QPainter p(&art);
        p.setRenderHint(QPainter::Antialiasing);
        p.setRenderHint(QPainter::SmoothPixmapTransform);
        PasswordIconTile::paint(p, AppIcon::tileRect(G::doorFrame).translated(room, room));
    }
    // Done before the shadow is laid under the icon; afterwards, the tint would colour the shadow
    // too.
    brighten(art, brightness);
    // Blur and offset are in pixels here: at scale 2 the 7 units down become 14.
    QImage shadow = VaultFinish::castShadow(art, VaultFinish::blurSigma(14) * scale, 7 * scale,
                                            VaultPalette::shade().resolve(dark), 0.45);
    shadow.setDevicePixelRatio(scale);
    {
        // The shadow's picture is the canvas and the icon goes on top of it.
        QPainter p(&shadow);
        p.drawImage(QPointF(0, 0), art);
    }
    m_front = QPixmap::fromImage(shadow);
    m_frontScale = scale;
    m_frontDark = dark;
    m_frontBrightness = brightness;
    return m_front;
}

const QPixmap& VaultDoorGroup::doorBack(double scale, bool dark) {
    // No brightness here: hover and press change the front alone.
    if (!m_back.isNull() && m_backScale == scale && m_backDark == dark) return m_back;
    QPixmap back(QSizeF(G::doorFrame * scale, G::doorFrame * scale).toSize());
    back.setDevicePixelRatio(scale);
    back.fill(Qt::transparent);
    {
        QPainter p(&back);
        // The picture has the size of the door frame, so front and back turn in the same
        // rectangle; the back itself sits centred in it at the size of the jamb.
        const double inset = (G::doorFrame - G::jambSide) / 2;
        DoorBack::paint(p, QRectF(inset, inset, G::jambSide, G::jambSide), m_view.needs().theme.env(scale));
    }
    m_back = back;
    m_backScale = scale;
    m_backDark = dark;
    return m_back;
}

void VaultDoorGroup::paintDoor(QPainter& painter, QPointF c) {
    const Pose now = pose();
    // Before the door pops in there is nothing to show, and the pictures below need not be made.
    if (now.doorOpacity <= 0) return;
    const VaultView::Stage& s = m_view.stage();
    const bool reduced = m_view.needs().theme.reduceMotion();
    const double scale = devicePixelRatioF();
    const bool dark = m_view.needs().theme.isDark();
    const QRectF frame = doorRect();

    painter.save();
    painter.setOpacity(painter.opacity() * now.doorOpacity);
    // Pop-in turn and growth, the pointer's offset, then the tilt towards the pointer.
    painter.translate(c);
    painter.rotate(now.doorTurn);
    painter.scale(now.doorScale, now.doorScale);
    painter.translate(-c);
    painter.translate(now.gaze * 3);
    // The tilt is left out while the door swings, so that it does not mix with the turn about the
    // hinge.
    if (!s.opening && !s.closing) {
        // A gaze up or down tilts the door about the horizontal axis, one to the side about the
        // vertical axis. The closing `true` adds each tilt to the transform so far; without it the
        // pop-in and the zoom would be lost.
        painter.setTransform(SwingingDoor::projection(frame, c, now.gaze.y() * -7, SwingingDoor::Axis::horizontal, 0.5),
                             true);
        painter.setTransform(SwingingDoor::projection(frame, c, now.gaze.x() * 9, SwingingDoor::Axis::vertical, 0.5),
                             true);
    }
    // The press response of the key artwork.
    const KeyButton::Effects hover = KeyButton::effects(reduced, false, true);
    const KeyButton::Effects press = KeyButton::effects(reduced, true, false);
    // Mixed as in doorFront(), so that size, turn and brightness change together.
    const double h = m_doorHover->value() * (1 - m_doorPress->value());
    const double p = m_doorPress->value();
    // Each effect counts by its distance from 1: a hover scale of 1.04 at half strength would give
    // 1.02, and with neither effect the scale is 1.
    const double keyScale = 1 + (hover.scale - 1) * h + (press.scale - 1) * p;
    const double keyTurn = hover.rotation * h + press.rotation * p;

    const QPixmap& front = doorFront(scale, dark);
    const QPixmap& back = doorBack(scale, dark);
    SwingingDoor::paint(
        painter, frame, now.doorAngle, QPointF(G::hingeX, G::hingeY),
        [&](QPainter& q, const QRectF& r) {
            // Turn and scale of the key response apply to the front, about its own middle; the
            // back is drawn without them.
            q.save();
            q.translate(r.center());
            q.rotate(keyTurn);
            q.scale(keyScale, keyScale);
            q.translate(-r.center());
            const double room = 30;
            // The picture is larger than the frame by the room that doorFront() left for the
            // shadow, so the target grows by the same amount; with unequal numbers the icon would
            // change size. The source rectangle is in the pixmap's own pixels, hence its undivided
            // size.
            q.drawPixmap(r.adjusted(-room, -room, room, room), front, QRectF(QPointF(0, 0), front.size()));
            q.restore();
        },
        [&](QPainter& q, const QRectF& r) { q.drawPixmap(r, back, QRectF(QPointF(0, 0), back.size())); });
    painter.restore();
}

} // namespace kv
