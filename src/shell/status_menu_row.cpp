/*
 * Builds and paints the panel's two kinds of row. A command row writes the pointer's moves into
 * the shared navigation object and hears changes back through stateMoved, which steers two
 * animations whose steps repaint it. A login row reports the pointer by signal and shows hover
 * when told to. In both, painting and text runs take their places from one layout calculation,
 * worked out left to right and mirrored by visual() for right-to-left layouts. An accessibility
 * factory, installed with the first command row, describes those rows and hides marked artwork.
 */
#include "shell/status_menu_row.h"

#include "design/password_mark.h"
#include "design/symbols.h"
#include "design/theme.h"
#include "design/vault_finish.h"
#include "design/vault_finishes.h"
#include "design/vault_palette.h"
#include "design/vault_pointer.h"
#include "design/vault_type.h"
#include "shell/status_menu_navigation.h"
#include "shell/status_menu_paint.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QEnterEvent>
#include <QEvent>
#include <QKeySequence>
#include <QPainter>

#include <algorithm>
#include <cmath>

namespace kv {

namespace {

constexpr double iconSide = 22;
constexpr double rowSpacing = 10;
constexpr int minRowHeight = 44;
constexpr double hintMinWidth = 32;
constexpr double hintHeight = 22;

// Mirrors a rectangle laid out left to right for a right-to-left row of the given width.
QRectF visual(const QWidget* widget, const QRectF& rect) {
    // In a row 300 wide, an icon from 10 to 32 moves to 268 to 290.
    if (widget->layoutDirection() != Qt::RightToLeft) return rect;
    return QRectF(widget->width() - rect.right(), rect.top(), rect.width(), rect.height());
}

// Turn (degrees, clockwise) and drop (points) of a command's icon at full pressure.
std::pair<double, double> iconMotion(StatusMenuAction action) {
    // A negative drop lifts the icon. Painting multiplies both values by the animated pressure:
    // quit turns 90 degrees when pressed and about 52 when merely selected, at 0.58.
    switch (action) {
    case StatusMenuAction::openVault: return {-14, 0};
    case StatusMenuAction::lockVault: return {0, -2};
    case StatusMenuAction::openInbox: return {0, 1.5};
    case StatusMenuAction::quit: return {90, 2};
    }
    return {0, 0};
}

// The rows read as buttons that can be selected, the selected one saying so.
class RowAccessible : public QAccessibleWidget {
public:
    explicit RowAccessible(QWidget* widget) : QAccessibleWidget(widget, QAccessible::Button) {}
    // The cast holds because rowAccessible makes this object for StatusMenuRow's class name alone.
    StatusMenuRow* row() const { return static_cast<StatusMenuRow*>(widget()); }
    QString text(QAccessible::Text t) const override {
        if (t == QAccessible::Name) return row()->text();
        if (t == QAccessible::Value) return QString();
        return QAccessibleWidget::text(t);
    }
    QAccessible::State state() const override {
        QAccessible::State s = QAccessibleWidget::state();
        s.selectable = true;
        s.selected = row()->isSelectedRow();
        return s;
    }
    QStringList actionNames() const override { return {pressAction()}; }
    void doAction(const QString& name) override {
        if (name == pressAction() && row()->isEnabled()) row()->click();
    }
};

// Artwork that only repeats what the text around it says: left out for assistive technologies.
class HiddenAccessible : public QAccessibleWidget {
public:
    explicit HiddenAccessible(QWidget* widget) : QAccessibleWidget(widget, QAccessible::NoRole) {}
    QAccessible::State state() const override {
        QAccessible::State s = QAccessibleWidget::state();
        s.invisible = true;
        return s;
    }
    // Reporting no children keeps whatever sits inside the artwork out of the accessibility tree
    // as well.
    int childCount() const override { return 0; }
    QAccessibleInterface* child(int) const override { return nullptr; }
};

const char* const decorativeProperty = "kvStatusMenuDecorative";

QAccessibleInterface* rowAccessible(const QString& className, QObject* object) {
    if (!object || !object->isWidgetType()) return nullptr;
    auto* widget = static_cast<QWidget*>(object);
    // Tested before the class name, so the mark wins on any widget. A null answer lets Qt go on to
    // its other factories and to the base classes.
    if (widget->property(decorativeProperty).toBool()) return new HiddenAccessible(widget);
    // This is the meta-object's name, namespace included: renaming or moving the class must change
    // the string too, or the rows lose their selected state for assistive technologies without a
    // build error.
    if (className == QLatin1String("kv::StatusMenuRow")) return new RowAccessible(widget);
    return nullptr;
}

} // namespace

// Call this before assistive technologies first ask about the widget: Qt keeps the interface it
// made for an object, so a later mark would not replace it.
void hideFromAccessibility(QWidget* widget) { widget->setProperty(decorativeProperty, true); }

void installRowAccessibility() {
    // The static's initialiser runs once in the process, however many rows are built.
    static const bool installed = [] {
        QAccessible::installFactory(rowAccessible);
        return true;
    }();
    (void)installed;
}

// --- StatusMenuRow ---------------------------------------------------------------------------

struct StatusMenuRow::Metrics {
    // Places for one row width, before mirroring. A null hint means the command shows no shortcut.
    QRectF icon;
    QRectF label;
    QRectF hint;
    int height = minRowHeight;
};

StatusMenuRow::StatusMenuRow(StatusMenuAction action, StatusMenuNavigation& navigation, Theme& theme, QWidget* parent)
    : QAbstractButton(parent), m_action(action), m_navigation(navigation), m_theme(theme) {
    installRowAccessibility();
    setObjectName(StatusMenuActions::identifier(action));
    // A click leaves the keyboard focus where it is; keys reach the rows through the shared
    // selection instead.
    setFocusPolicy(Qt::NoFocus);
    setAttribute(Qt::WA_Hover);
    setFont(action == StatusMenuAction::openVault ? VaultType::action() : VaultType::body());
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Preferred);
    vaultPointer(this);
    // Disabling sends its change event at once, so changeEvent and stateMoved already run inside
    // the constructor for Lock Vault. Whatever they use has to be initialised before this body.
    setEnabled(action != StatusMenuAction::lockVault);
    connect(&m_navigation, &StatusMenuNavigation::selectionChanged, this, &StatusMenuRow::stateMoved);
    // The flag can change alone: when a key selects the row already highlighted by the pointer,
    // just the ring grows, from 1 to 3.
    connect(&m_navigation, &StatusMenuNavigation::fromKeyboardChanged, this, &StatusMenuRow::stateMoved);
    connect(this, &QAbstractButton::pressed, this, &StatusMenuRow::stateMoved);
    connect(this, &QAbstractButton::released, this, &StatusMenuRow::stateMoved);
    connect(&m_progress, &Animated::valueChanged, this, qOverload<>(&QWidget::update));
    connect(&m_selected, &Animated::valueChanged, this, qOverload<>(&QWidget::update));
    connect(&m_theme, &Theme::changed, this, qOverload<>(&QWidget::update));
}

// The new state is stored before setEnabled, which runs stateMoved at once through changeEvent.
// The other rows keep their enabled state.
void StatusMenuRow::setUnlocked(bool unlocked) {
    if (m_unlocked == unlocked) return;
    m_unlocked = unlocked;
    if (m_action == StatusMenuAction::lockVault) setEnabled(unlocked);
    stateMoved();
}

// A disabled row does not count as selected even while the navigation still names it, as can
// happen when the vault locks with Lock Vault highlighted.
bool StatusMenuRow::isSelectedRow() const { return isEnabled() && m_navigation.selection() == m_action; }

double StatusMenuRow::ringWidth() const {
    if (!isSelectedRow()) return 0;
    return m_navigation.fromKeyboard() ? 3 : 1;
}

// The target of the icon's animation: 1 while held down, 0.58 while selected, 0 at rest.
double StatusMenuRow::pressure() const {
    if (isEnabled() && isDown()) return 1;
    return isSelectedRow() ? 0.58 : 0;
}

// These must name the keys that StatusMenuKeys::decide acts on; nothing ties the two together, so
// change both at once.
QString StatusMenuRow::keyHint() const {
    // The panel's own shortcuts, written as the desktop writes Ctrl shortcuts.
    switch (m_action) {
    case StatusMenuAction::openInbox: return QKeySequence(Qt::CTRL | Qt::Key_I).toString(QKeySequence::NativeText);
    case StatusMenuAction::quit: return QKeySequence(Qt::CTRL | Qt::Key_Q).toString(QKeySequence::NativeText);
    default: return {};
    }
}

QString StatusMenuRow::symbolName() const {
    switch (m_action) {
    // Open Vault has no symbol: paintEvent draws the key mark for it.
    case StatusMenuAction::openVault: return {};
    case StatusMenuAction::lockVault:
        // The closed lock also shows while an unlocked row is held down, giving a preview of the
        // result.
        return !m_unlocked || (isEnabled() && isDown()) ? QStringLiteral("lock") : QStringLiteral("lock.open");
    case StatusMenuAction::openInbox: return QStringLiteral("tray.full");
    case StatusMenuAction::quit: return QStringLiteral("power");
    }
    return {};
}

// Works out the row's places and height for a width. Example: a plain row with a one-line label of
// up to 22 has content 22 and margins of 8, which makes 38; the minimum raises it to 44 and top
// becomes 3 + 8 = 11. For Open Vault, 300 wide, the label starts at 46 and is 240 wide.
StatusMenuRow::Metrics StatusMenuRow::metrics(int width) const {
    const bool open = m_action == StatusMenuAction::openVault;
    const double hMargin = open ? 14 : 10;
    const double vMargin = open ? 13 : 8;
    const QString hint = keyHint();
    double hintWidth = 0;
    if (!hint.isEmpty())
        hintWidth = std::max(hintMinWidth, QFontMetricsF(VaultType::caption(QFont::DemiBold)).horizontalAdvance(hint) + 12);
    const double labelX = hMargin + iconSide + rowSpacing;
    // The hint's width and its gap come off the label's room just when there is a hint.
    const double labelRight = width - hMargin - (hintWidth > 0 ? hintWidth + rowSpacing : 0);
    // Kept at 1 or more, so a very narrow row still gives the text measurement a valid width.
    const double labelWidth = std::max(1.0, labelRight - labelX);
    // The huge height puts no limit on wrapping, so the result is the full height of the wrapped
    // title.
    const QRectF text = QFontMetricsF(font()).boundingRect(QRectF(0, 0, labelWidth, 1e6), Qt::TextWordWrap, this->text());
    const double labelHeight = std::max(22.0, std::ceil(text.height()));
    const double content = std::max({iconSide, labelHeight, hintWidth > 0 ? hintHeight : 0.0});
    Metrics m;
    m.height = std::max(minRowHeight, int(std::ceil(content + 2 * vMargin)));
    // The padded content sits in the middle of a row taller than it.
    const double top = (m.height - (content + 2 * vMargin)) / 2 + vMargin;
    // Icon, label and hint share one top, so beside a label of several lines the icon and hint
    // stay at its beginning.
    m.icon = QRectF(hMargin, top, iconSide, iconSide);
    m.label = QRectF(labelX, top, labelWidth, labelHeight);
    if (hintWidth > 0) m.hint = QRectF(width - hMargin - hintWidth, top, hintWidth, hintHeight);
    return m;
}

int StatusMenuRow::heightForWidth(int width) const { return metrics(width).height; }

QList<TextRun> StatusMenuRow::textRuns() const {
    const Metrics m = metrics(width());
    // The label is laid out for the row's width, but drawn in the row's actual height.
    QRectF label = visual(this, m.label);
    label.setBottom(std::min(label.bottom(), double(height())));
    QList<TextRun> runs{TextRun{text(), font(), label, true, false}};
    if (!m.hint.isNull()) runs.append(TextRun{keyHint(), VaultType::caption(QFont::DemiBold), visual(this, m.hint), false, false});
    return runs;
}

QSize StatusMenuRow::sizeHint() const {
    // The height depends on the width, so the hint needs one to measure with: the present width,
    // or 200 for a narrower row.
    const int width = std::max(this->width(), 200);
    return QSize(width, heightForWidth(width));
}

QSize StatusMenuRow::minimumSizeHint() const { return QSize(100, minRowHeight); }

// Sends both animations towards the values the state now calls for. It runs in each command row on
// a selection change, so the row losing the highlight fades while the new one appears.
void StatusMenuRow::stateMoved() {
    const bool reduced = m_theme.reduceMotion();
    m_progress.animateTo(pressure(), MotionCurve::spring(0.2, 0.68), reduced);
    m_selected.animateTo(isSelectedRow() ? 1 : 0, MotionCurve::easeOut(0.1), reduced);
    if (QAccessible::isActive()) {
        QAccessible::State changed;
        // In this event a set flag means that the state changed, not that it is now true; the
        // reader gets the value from RowAccessible::state.
        changed.selected = true;
        QAccessibleStateChangeEvent event(this, changed);
        QAccessible::updateAccessibility(&event);
    }
    update();
}

void StatusMenuRow::enterEvent(QEnterEvent* event) {
    if (isEnabled()) m_navigation.select(m_action, false);
    QAbstractButton::enterEvent(event);
}

void StatusMenuRow::leaveEvent(QEvent* event) {
    // Clears a highlight the pointer made, and just while it is still on this row. One set from
    // the keyboard stays when the pointer moves away.
    if (m_navigation.selection() == m_action && !m_navigation.fromKeyboard()) m_navigation.select(std::nullopt, false);
    QAbstractButton::leaveEvent(event);
}

bool StatusMenuRow::hitButton(const QPoint& pos) const {
    // The same radii as in paintEvent, so a press in the cut-off corners misses. Adding 0.5 tests
    // the middle of the pixel, not its corner.
    const double radius = m_action == StatusMenuAction::openVault ? 12 : 9;
    return VaultShape::roundedRectangle(radius).path(rect()).contains(QPointF(pos) + QPointF(0.5, 0.5));
}

void StatusMenuRow::changeEvent(QEvent* event) {
    if (event->type() == QEvent::EnabledChange) stateMoved();
    // A new font can change how the title wraps and so the row's height; the layout has to ask
    // again.
    if (event->type() == QEvent::LayoutDirectionChange || event->type() == QEvent::FontChange) updateGeometry();
    QAbstractButton::changeEvent(event);
}

void StatusMenuRow::paintEvent(QPaintEvent*) {
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    p.setRenderHint(QPainter::TextAntialiasing);
    const DesignEnv env = m_theme.env(VaultFinish::deviceScale(p));
    const bool open = m_action == StatusMenuAction::openVault;
    const bool enabled = isEnabled();
    const bool pressed = enabled && isDown();
    const bool selected = isSelectedRow();
    const QRectF area = rect();
    const VaultShape shape = VaultShape::roundedRectangle(open ? 12 : 9);
    const Metrics m = metrics(width());

    if (!enabled) p.setOpacity(0.5);
    if (pressed && !env.reduceMotion) {
        // Scales about the row's middle: at 300 wide the drawing shrinks to 295.5, 2.25 in from
        // each side. Without the two shifts it would shrink towards the top left corner.
        p.translate(area.center());
        p.scale(0.985, 0.985);
        p.translate(-area.center());
    }

    // The animated value, not the selected flag, decides the fill and the ring, so both can fade
    // out after the highlight has moved on.
    const double shown = m_selected.value();
    if (open) {
        VaultFinish::paintRaised(p, area, shape, VaultMetal::gold, pressed, selected, VaultRaisedFace::button, env);
    } else if (pressed) {
        p.fillPath(shape.path(area), VaultPalette::line().resolve(env.dark));
    } else if (shown > 0) {
        QColor fill = VaultPalette::selection().resolve(env.dark);
        // Multiplies the colour's own alpha, so a translucent palette colour does not turn opaque
        // at full strength.
        fill.setAlphaF(float(fill.alphaF() * shown));
        p.fillPath(shape.path(area), fill);
    }
    if (shown > 0) {
        QColor ring = (open ? VaultPalette::actionInk() : VaultPalette::focusRing()).resolve(env.dark);
        ring.setAlphaF(float(ring.alphaF() * shown));
        // During the fade-out ringWidth() is already 0; the width then follows the keyboard flag,
        // or the ring would vanish at once.
        const double width = selected ? ringWidth() : (m_navigation.fromKeyboard() ? 3 : 1);
        VaultFinish::strokeInside(p, area, shape, ring, width);
    }

    // Icon.
    const auto [turn, drop] = iconMotion(m_action);
    // With reduced motion the icon stands still, and the heavier weight chosen below marks the
    // press instead.
    const double progress = env.reduceMotion ? 0 : m_progress.value();
    const QRectF icon = visual(this, m.icon).translated(0, drop * progress);
    p.save();
    // Turns the icon about its own centre; the restore afterwards keeps the turn out of the title
    // and the hint.
    p.translate(icon.center());
    p.rotate(turn * progress);
    p.translate(-icon.center());
    if (open) {
        const QRectF mark(icon.center() - QPointF(9, 9), QSizeF(18, 18));
        p.fillPath(KeyMark().path(mark), VaultPalette::actionInk().resolve(env.dark));
    } else {
        const double weight = env.reduceMotion && pressed ? boldWeight : mediumWeight;
        const QColor ink = (enabled ? VaultPalette::accent() : VaultPalette::muted()).resolve(env.dark);
        Symbols::paint(p, symbolName(), QRectF(icon.center() - QPointF(9, 9), QSizeF(18, 18)), ink, weight);
    }
    p.restore();

    // Title.
    const QRectF label = visual(this, m.label);
    const int flags = Qt::TextWordWrap | Qt::AlignVCenter;
    p.setFont(font());
    // The offset copy goes first, so the title drawn over it leaves just an edge showing below the
    // letters.
    if (open) {
        p.setPen(QColor(255, 255, 255, 97)); // white at 38 %, one point down
        drawLeading(p, this, label.translated(0, 1), flags, text());
    }
    p.setPen((open ? VaultPalette::actionInk() : VaultPalette::ink()).resolve(env.dark));
    drawLeading(p, this, label, flags, text());

    // Shortcut hint, always written left to right.
    if (!m.hint.isNull()) {
        const QRectF hint = visual(this, m.hint);
        VaultFinish::paintRaised(p, hint, VaultShape::roundedRectangle(5), VaultMetal::key, false, false,
                                 VaultRaisedFace::artwork, env);
        p.setFont(VaultType::caption(QFont::DemiBold));
        p.setLayoutDirection(Qt::LeftToRight);
        p.setPen(VaultPalette::muted().resolve(env.dark));
        p.drawText(hint, Qt::AlignCenter, keyHint());
    }
}

// --- StatusMenuLoginRow ----------------------------------------------------------------------

StatusMenuLoginRow::StatusMenuLoginRow(const LoginSummary& login, const QString& accessibleLabel, Theme& theme,
                                       QWidget* parent)
    : QAbstractButton(parent), m_id(login.id), m_title(login.title()), m_theme(theme) {
    // Falls back from the user name to the e-mail address, then to nothing. An empty subtitle
    // drops the second line from the height, the layout and the painting alike.
    m_subtitle = !login.username.isEmpty() ? login.username : login.email.value_or(QString());
    setObjectName(QStringLiteral("status-menu-copy"));
    setAccessibleName(accessibleLabel);
    setFocusPolicy(Qt::NoFocus);
    setAttribute(Qt::WA_Hover);
    setFont(VaultType::body());
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    vaultPointer(this);
    connect(&m_hover, &Animated::valueChanged, this, qOverload<>(&QWidget::update));
    connect(&m_theme, &Theme::changed, this, qOverload<>(&QWidget::update));
}

// Nothing in the row calls this on its own: enterEvent and leaveEvent just emit the login's id,
// and whoever listens must call back for the hover to show.
void StatusMenuLoginRow::setShowsHover(bool hovered) {
    if (m_hovered == hovered) return;
    m_hovered = hovered;
    m_hover.animateTo(hovered ? 1 : 0, MotionCurve::easeOut(0.14), m_theme.reduceMotion());
    update();
}

QSize StatusMenuLoginRow::sizeHint() const {
    double content = QFontMetricsF(VaultType::body()).height();
    if (!m_subtitle.isEmpty()) content += 1 + QFontMetricsF(VaultType::callout(QFont::Normal)).height();
    // With line heights of 17 and 15, a row with a subtitle needs 17 + 1 + 15 + 12 = 45; a title
    // alone needs 29 and is raised to 44.
    return QSize(200, std::max(minRowHeight, int(std::ceil(content + 12))));
}

void StatusMenuLoginRow::enterEvent(QEnterEvent* event) {
    emit hoverEntered(m_id);
    QAbstractButton::enterEvent(event);
}

void StatusMenuLoginRow::leaveEvent(QEvent* event) {
    emit hoverLeft(m_id);
    QAbstractButton::leaveEvent(event);
}

StatusMenuLoginRow::Layout StatusMenuLoginRow::layout() const {
    const double copyWidth = QFontMetricsF(VaultType::callout(QFont::DemiBold)).horizontalAdvance(text());
    const double titleHeight = QFontMetricsF(VaultType::body()).height();
    // Includes the gap of 1 above the subtitle, which is why the subtitle's own rectangle takes 1
    // off again.
    const double subtitleHeight = m_subtitle.isEmpty() ? 0 : 1 + QFontMetricsF(VaultType::callout(QFont::Normal)).height();
    const double top = (height() - titleHeight - subtitleHeight) / 2;
    const double columnX = 10 + iconSide + rowSpacing;
    // Room for "Copy" is set aside even when it is hidden, so the title's cut does not jump on
    // hover. In a row 300 wide with "Copy" 40 wide, the column starts at 42 and is 200 wide.
    const double columnWidth = std::max(1.0, width() - 10 - copyWidth - 8 - columnX);
    Layout places;
    places.title = visual(this, QRectF(columnX, top, columnWidth, titleHeight));
    if (!m_subtitle.isEmpty())
        places.subtitle = visual(this, QRectF(columnX, top + titleHeight + 1, columnWidth, subtitleHeight - 1));
    places.copy = visual(this, QRectF(width() - 10 - copyWidth, 0, copyWidth, height()));
    return places;
}

QList<TextRun> StatusMenuLoginRow::textRuns() const {
    // A login's title and user name are cut to the column on purpose; "Copy" shows while hovered.
    const Layout places = layout();
    QList<TextRun> runs{TextRun{m_title, VaultType::body(), places.title, false, true}};
    if (!m_subtitle.isEmpty()) runs.append(TextRun{m_subtitle, VaultType::callout(QFont::Normal), places.subtitle, false, true});
    // The same test as in paintEvent, so the word is reported exactly while it is drawn.
    if (m_hover.value() > 0) runs.append(TextRun{text(), VaultType::callout(QFont::DemiBold), places.copy, false, false});
    return runs;
}

bool StatusMenuLoginRow::hitButton(const QPoint& pos) const {
    return VaultShape::roundedRectangle(9).path(rect()).contains(QPointF(pos) + QPointF(0.5, 0.5));
}

void StatusMenuLoginRow::paintEvent(QPaintEvent*) {
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    p.setRenderHint(QPainter::TextAntialiasing);
    const bool dark = m_theme.isDark();
    const bool reduced = m_theme.reduceMotion();
    const double hover = m_hover.value();
    const QRectF area = rect();
    if (hover > 0) {
        QColor fill = VaultPalette::selection().resolve(dark);
        fill.setAlphaF(float(fill.alphaF() * hover));
        p.fillPath(VaultShape::roundedRectangle(9).path(area), fill);
    }

    const QFont copyFont = VaultType::callout(QFont::DemiBold);
    const QFont titleFont = VaultType::body();
    const QFont subtitleFont = VaultType::callout(QFont::Normal);
    const Layout places = layout();
    const double columnWidth = places.title.width();

    // Key, turned while hovered.
    const QRectF icon = visual(this, QRectF(10, (height() - iconSide) / 2, iconSide, iconSide));
    p.save();
    p.translate(icon.center());
    // Follows the hover value, so the key turns back as the highlight fades; under reduced motion
    // it stays level.
    if (!reduced) p.rotate(-18 * hover);
    p.translate(-icon.center());
    Symbols::paint(p, QStringLiteral("key.horizontal"), QRectF(icon.center() - QPointF(8.5, 8.5), QSizeF(17, 17)),
                   VaultPalette::accent().resolve(dark), mediumWeight);
    p.restore();

    const QRectF titleRect = places.title;
    p.setFont(titleFont);
    p.setPen(VaultPalette::ink().resolve(dark));
    // Cut to the column with an ellipsis here, while textRuns reports the whole title.
    drawLeading(p, this, titleRect, Qt::AlignVCenter,
                QFontMetricsF(titleFont).elidedText(m_title, Qt::ElideRight, columnWidth));
    if (!m_subtitle.isEmpty()) {
        const QRectF subtitleRect = places.subtitle;
        p.setFont(subtitleFont);
        p.setPen(VaultPalette::muted().resolve(dark));
        drawLeading(p, this, subtitleRect, Qt::AlignVCenter,
                    QFontMetricsF(subtitleFont).elidedText(m_subtitle, Qt::ElideRight, columnWidth));
    }
    if (hover > 0) {
        const QRectF copyRect = places.copy;
        // Fades the word in with the hover. The opacity would affect whatever is painted after it,
        // so this step stays last.
        p.setOpacity(hover);
        p.setFont(copyFont);
        p.setPen(VaultPalette::accent().resolve(dark));
        p.drawText(copyRect, Qt::AlignCenter, text());
    }
}

} // namespace kv
