#include "shell/status_menu_view.h"

#include "design/accessible_roles.h"
#include "design/language_environment.h"
#include "design/vault_button.h"
#include "design/window_components.h"
#include "design/password_icon_tile.h"
#include "design/password_mark.h"
#include "design/symbols.h"
#include "design/theme.h"
#include "design/vault_finish.h"
#include "design/vault_finishes.h"
#include "design/vault_palette.h"
#include "design/vault_pointer.h"
#include "design/vault_type.h"
#include "shell/status_menu_navigation.h"
#include "vault/vault.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QEnterEvent>
#include <QEvent>
#include <QHBoxLayout>
#include <QKeySequence>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QVBoxLayout>

#include <algorithm>
#include <cmath>

namespace kv {

namespace {

constexpr double iconSide = 22;
constexpr double rowSpacing = 10;
constexpr int minRowHeight = 44;
constexpr double hintMinWidth = 32;
constexpr double hintHeight = 22;
// Symbol weights: "medium" and "bold" of the system symbols.
constexpr double mediumWeight = 1.15;
constexpr double boldWeight = 1.5;

QColor resolved(const AdaptiveColor& color, const Theme& theme) { return color.resolve(theme.isDark()); }

// Mirrors a rectangle laid out left to right for a right-to-left row of the given width.
QRectF visual(const QWidget* widget, const QRectF& rect) {
    if (widget->layoutDirection() != Qt::RightToLeft) return rect;
    return QRectF(widget->width() - rect.right(), rect.top(), rect.width(), rect.height());
}

// Lines start at the layout's leading edge, while each text runs in its own direction: an
// untranslated English title in a right-to-left layout keeps its trailing "…" at its end.
void drawLeading(QPainter& painter, const QWidget* widget, const QRectF& rect, int flags, const QString& text) {
    painter.save();
    painter.setLayoutDirection(text.isRightToLeft() ? Qt::RightToLeft : Qt::LeftToRight);
    const int side = widget->layoutDirection() == Qt::RightToLeft ? Qt::AlignRight : Qt::AlignLeft;
    painter.drawText(rect, flags | side | Qt::AlignAbsolute, text);
    painter.restore();
}

// Turn (degrees, clockwise) and drop (points) of a command's icon at full pressure.
std::pair<double, double> iconMotion(StatusMenuAction action) {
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
    int childCount() const override { return 0; }
    QAccessibleInterface* child(int) const override { return nullptr; }
};

const char* const decorativeProperty = "kvStatusMenuDecorative";

void hideFromAccessibility(QWidget* widget) { widget->setProperty(decorativeProperty, true); }

QAccessibleInterface* rowAccessible(const QString& className, QObject* object) {
    if (!object || !object->isWidgetType()) return nullptr;
    auto* widget = static_cast<QWidget*>(object);
    if (widget->property(decorativeProperty).toBool()) return new HiddenAccessible(widget);
    if (className == QLatin1String("kv::StatusMenuRow")) return new RowAccessible(widget);
    return nullptr;
}

void installRowAccessibility() {
    static const bool installed = [] {
        QAccessible::installFactory(rowAccessible);
        return true;
    }();
    (void)installed;
}

// The card's title: one line that shrinks to three quarters of its size before it truncates.
class StatusTitle : public VaultHeading, public TextRunSource {
public:
    explicit StatusTitle(QWidget* parent) : VaultHeading(QString(), parent) {
        setFont(VaultType::heading());
        setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
    }
    QSize sizeHint() const override {
        return QSize(fontMetrics().horizontalAdvance(text()), fontMetrics().height());
    }
    QSize minimumSizeHint() const override { return QSize(0, fontMetrics().height()); }

    // The font the title is drawn in at its current width.
    QFont fittedFont() const {
        QFont f = font();
        const int base = f.pixelSize();
        const int smallest = int(std::ceil(base * 0.75));
        for (int size = base; size >= smallest; --size) {
            f.setPixelSize(size);
            if (QFontMetrics(f).horizontalAdvance(text()) <= width()) break;
        }
        return f;
    }

    QList<TextRun> textRuns() const override { return {TextRun{text(), fittedFont(), QRectF(rect()), false, false}}; }

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter p(this);
        p.setRenderHint(QPainter::TextAntialiasing);
        const QFont f = fittedFont();
        p.setFont(f);
        p.setPen(palette().color(QPalette::WindowText));
        drawLeading(p, this, rect(), Qt::AlignVCenter, QFontMetrics(f).elidedText(text(), Qt::ElideRight, width()));
    }
};

// The padlock badge at the header's trailing end.
class StatusBadge : public QWidget {
public:
    StatusBadge(Theme& theme, QWidget* parent) : QWidget(parent), m_theme(theme) {
        setFixedSize(30, 30);
        setObjectName(QStringLiteral("status-menu-badge"));
    }
    void setLocked(bool locked) {
        if (m_locked == locked) return;
        m_locked = locked;
        update();
    }
    bool locked() const { return m_locked; }

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter p(this);
        p.setRenderHint(QPainter::Antialiasing);
        const bool dark = m_theme.isDark();
        const QRectF circle(0, 0, 30, 30);
        if (m_locked) {
            QPainterPath disc;
            disc.addEllipse(circle);
            p.fillPath(disc, VaultPalette::gold().resolve(circle, dark));
        }
        const QColor ink = (m_locked ? VaultPalette::actionInk() : VaultPalette::ink()).resolve(dark);
        Symbols::paint(p, m_locked ? QStringLiteral("lock.fill") : QStringLiteral("lock.open"),
                       QRectF(7, 7, 16, 16), ink, boldWeight);
        if (!(m_locked && dark)) {
            QColor rim = VaultPalette::ink().resolve(dark);
            rim.setAlphaF(0.55f);
            VaultFinish::strokeInside(p, circle, VaultShape::circle(), rim, m_locked ? 1.0 : 1.5);
        }
    }

private:
    Theme& m_theme;
    bool m_locked = true;
};

// The header's band: the header surface clipped to the card's corners, with the jewel bar
// along its bottom edge.
class StatusHeader : public QWidget {
public:
    StatusHeader(Theme& theme, QWidget* parent) : QWidget(parent), m_theme(theme) {
        setObjectName(QStringLiteral("status-menu-header"));
    }

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter p(this);
        p.setRenderHint(QPainter::Antialiasing);
        if (parentWidget()) {
            const QRectF card = QRectF(parentWidget()->rect()).translated(-QPointF(pos()));
            p.setClipPath(continuousRoundedRect(card, StatusMenuView::cornerRadius));
        }
        const bool dark = m_theme.isDark();
        HeaderSurface::paint(p, rect(), dark);
        p.fillRect(QRectF(0, height() - 3, width(), 3), VaultPalette::jewel().resolve(dark));
    }

private:
    Theme& m_theme;
};

// A sunken well holding a group of rows.
class StatusWell : public QWidget {
public:
    StatusWell(Theme& theme, QWidget* parent) : QWidget(parent), m_theme(theme) {}

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter p(this);
        p.setRenderHint(QPainter::Antialiasing);
        VaultWellFinish well{VaultShape::roundedRectangle(12), false, std::nullopt, VaultPalette::keyRim(), false};
        well.paint(p, rect(), m_theme.env(VaultFinish::deviceScale(p)));
    }

private:
    Theme& m_theme;
};

// The card's one-point border, drawn over everything and letting every click through.
class CardBorder : public QWidget {
public:
    CardBorder(Theme& theme, QWidget* parent) : QWidget(parent), m_theme(theme) {
        setAttribute(Qt::WA_TransparentForMouseEvents);
    }

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter p(this);
        p.setRenderHint(QPainter::Antialiasing);
        VaultFinish::strokeInside(p, rect(), VaultShape::roundedRectangle(StatusMenuView::cornerRadius),
                                  resolved(VaultPalette::line(), m_theme), 1);
    }

private:
    Theme& m_theme;
};

class SearchGlyph : public QWidget {
public:
    SearchGlyph(Theme& theme, QWidget* parent) : QWidget(parent), m_theme(theme) { setFixedSize(18, 18); }

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter p(this);
        Symbols::paint(p, QStringLiteral("magnifyingglass"), rect(), resolved(VaultPalette::muted(), m_theme),
                       mediumWeight);
    }

private:
    Theme& m_theme;
};

} // namespace

// --- StatusMenuRow ---------------------------------------------------------------------------

struct StatusMenuRow::Metrics {
    QRectF icon;
    QRectF label;
    QRectF hint;
    int height = minRowHeight;
};

StatusMenuRow::StatusMenuRow(StatusMenuAction action, StatusMenuNavigation& navigation, Theme& theme, QWidget* parent)
    : QAbstractButton(parent), m_action(action), m_navigation(navigation), m_theme(theme) {
    installRowAccessibility();
    setObjectName(StatusMenuActions::identifier(action));
    setFocusPolicy(Qt::NoFocus);
    setAttribute(Qt::WA_Hover);
    setFont(action == StatusMenuAction::openVault ? VaultType::action() : VaultType::body());
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Preferred);
    vaultPointer(this);
    setEnabled(action != StatusMenuAction::lockVault);
    connect(&m_navigation, &StatusMenuNavigation::selectionChanged, this, &StatusMenuRow::stateMoved);
    connect(&m_navigation, &StatusMenuNavigation::fromKeyboardChanged, this, &StatusMenuRow::stateMoved);
    connect(this, &QAbstractButton::pressed, this, &StatusMenuRow::stateMoved);
    connect(this, &QAbstractButton::released, this, &StatusMenuRow::stateMoved);
    connect(&m_progress, &Animated::valueChanged, this, qOverload<>(&QWidget::update));
    connect(&m_selected, &Animated::valueChanged, this, qOverload<>(&QWidget::update));
    connect(&m_theme, &Theme::changed, this, qOverload<>(&QWidget::update));
}

void StatusMenuRow::setUnlocked(bool unlocked) {
    if (m_unlocked == unlocked) return;
    m_unlocked = unlocked;
    if (m_action == StatusMenuAction::lockVault) setEnabled(unlocked);
    stateMoved();
}

bool StatusMenuRow::isSelectedRow() const { return isEnabled() && m_navigation.selection() == m_action; }

double StatusMenuRow::ringWidth() const {
    if (!isSelectedRow()) return 0;
    return m_navigation.fromKeyboard() ? 3 : 1;
}

double StatusMenuRow::pressure() const {
    if (isEnabled() && isDown()) return 1;
    return isSelectedRow() ? 0.58 : 0;
}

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
    case StatusMenuAction::openVault: return {};
    case StatusMenuAction::lockVault:
        return !m_unlocked || (isEnabled() && isDown()) ? QStringLiteral("lock") : QStringLiteral("lock.open");
    case StatusMenuAction::openInbox: return QStringLiteral("tray.full");
    case StatusMenuAction::quit: return QStringLiteral("power");
    }
    return {};
}

StatusMenuRow::Metrics StatusMenuRow::metrics(int width) const {
    const bool open = m_action == StatusMenuAction::openVault;
    const double hMargin = open ? 14 : 10;
    const double vMargin = open ? 13 : 8;
    const QString hint = keyHint();
    double hintWidth = 0;
    if (!hint.isEmpty())
        hintWidth = std::max(hintMinWidth, QFontMetricsF(VaultType::caption(QFont::DemiBold)).horizontalAdvance(hint) + 12);
    const double labelX = hMargin + iconSide + rowSpacing;
    const double labelRight = width - hMargin - (hintWidth > 0 ? hintWidth + rowSpacing : 0);
    const double labelWidth = std::max(1.0, labelRight - labelX);
    const QRectF text = QFontMetricsF(font()).boundingRect(QRectF(0, 0, labelWidth, 1e6), Qt::TextWordWrap, this->text());
    const double labelHeight = std::max(22.0, std::ceil(text.height()));
    const double content = std::max({iconSide, labelHeight, hintWidth > 0 ? hintHeight : 0.0});
    Metrics m;
    m.height = std::max(minRowHeight, int(std::ceil(content + 2 * vMargin)));
    // The padded content sits in the middle of a row taller than it.
    const double top = (m.height - (content + 2 * vMargin)) / 2 + vMargin;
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
    const int width = std::max(this->width(), 200);
    return QSize(width, heightForWidth(width));
}

QSize StatusMenuRow::minimumSizeHint() const { return QSize(100, minRowHeight); }

void StatusMenuRow::stateMoved() {
    const bool reduced = m_theme.reduceMotion();
    m_progress.animateTo(pressure(), MotionCurve::spring(0.2, 0.68), reduced);
    m_selected.animateTo(isSelectedRow() ? 1 : 0, MotionCurve::easeOut(0.1), reduced);
    if (QAccessible::isActive()) {
        QAccessible::State changed;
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
    if (m_navigation.selection() == m_action && !m_navigation.fromKeyboard()) m_navigation.select(std::nullopt, false);
    QAbstractButton::leaveEvent(event);
}

bool StatusMenuRow::hitButton(const QPoint& pos) const {
    const double radius = m_action == StatusMenuAction::openVault ? 12 : 9;
    return VaultShape::roundedRectangle(radius).path(rect()).contains(QPointF(pos) + QPointF(0.5, 0.5));
}

void StatusMenuRow::changeEvent(QEvent* event) {
    if (event->type() == QEvent::EnabledChange) stateMoved();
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
        p.translate(area.center());
        p.scale(0.985, 0.985);
        p.translate(-area.center());
    }

    const double shown = m_selected.value();
    if (open) {
        VaultFinish::paintRaised(p, area, shape, VaultMetal::gold, pressed, selected, VaultRaisedFace::button, env);
    } else if (pressed) {
        p.fillPath(shape.path(area), VaultPalette::line().resolve(env.dark));
    } else if (shown > 0) {
        QColor fill = VaultPalette::selection().resolve(env.dark);
        fill.setAlphaF(float(fill.alphaF() * shown));
        p.fillPath(shape.path(area), fill);
    }
    if (shown > 0) {
        QColor ring = (open ? VaultPalette::actionInk() : VaultPalette::focusRing()).resolve(env.dark);
        ring.setAlphaF(float(ring.alphaF() * shown));
        const double width = selected ? ringWidth() : (m_navigation.fromKeyboard() ? 3 : 1);
        VaultFinish::strokeInside(p, area, shape, ring, width);
    }

    // Icon.
    const auto [turn, drop] = iconMotion(m_action);
    const double progress = env.reduceMotion ? 0 : m_progress.value();
    const QRectF icon = visual(this, m.icon).translated(0, drop * progress);
    p.save();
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

void StatusMenuLoginRow::setShowsHover(bool hovered) {
    if (m_hovered == hovered) return;
    m_hovered = hovered;
    m_hover.animateTo(hovered ? 1 : 0, MotionCurve::easeOut(0.14), m_theme.reduceMotion());
    update();
}

QSize StatusMenuLoginRow::sizeHint() const {
    double content = QFontMetricsF(VaultType::body()).height();
    if (!m_subtitle.isEmpty()) content += 1 + QFontMetricsF(VaultType::callout(QFont::Normal)).height();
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
    const double subtitleHeight = m_subtitle.isEmpty() ? 0 : 1 + QFontMetricsF(VaultType::callout(QFont::Normal)).height();
    const double top = (height() - titleHeight - subtitleHeight) / 2;
    const double columnX = 10 + iconSide + rowSpacing;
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
    if (!reduced) p.rotate(-18 * hover);
    p.translate(-icon.center());
    Symbols::paint(p, QStringLiteral("key.horizontal"), QRectF(icon.center() - QPointF(8.5, 8.5), QSizeF(17, 17)),
                   VaultPalette::accent().resolve(dark), mediumWeight);
    p.restore();

    const QRectF titleRect = places.title;
    p.setFont(titleFont);
    p.setPen(VaultPalette::ink().resolve(dark));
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
        p.setOpacity(hover);
        p.setFont(copyFont);
        p.setPen(VaultPalette::accent().resolve(dark));
        p.drawText(copyRect, Qt::AlignCenter, text());
    }
}

// --- StatusMenuView --------------------------------------------------------------------------

StatusMenuView::StatusMenuView(Vault& vault, StatusMenuNavigation& navigation, Theme& theme, UserDefaults& defaults,
                               Perform perform, CopyLogin copy, QWidget* parent)
    : QWidget(parent),
      m_vault(vault),
      m_navigation(navigation),
      m_theme(theme),
      m_words(defaults),
      m_perform(std::move(perform)),
      m_copy(std::move(copy)) {
    installRowAccessibility();
    setObjectName(QStringLiteral("status-menu"));
    setFixedWidth(cardWidth);
    build();
    languageEnvironment(this, defaults);
    connect(&m_theme, &Theme::changed, this, &StatusMenuView::recolour);
    connect(&m_navigation, &StatusMenuNavigation::searchRequested, this, &StatusMenuView::focusSearch);
    connect(&m_vault, &Vault::summariesChanged, this, &StatusMenuView::refreshLogins);
    retranslate();
    recolour();
    alignToLayout();
    m_vault.subscribeIsUnlocked(this, [this](bool unlocked) { unlockedWillChange(unlocked); });
}

StatusMenuView::~StatusMenuView() = default;

void StatusMenuView::build() {
    auto* outer = new QVBoxLayout(this);
    outer->setContentsMargins(0, 0, 0, 0);
    outer->setSpacing(0);

    // Header.
    m_header = new StatusHeader(m_theme, this);
    auto* header = new QHBoxLayout(m_header);
    header->setContentsMargins(16, 16, 16, 16);
    header->setSpacing(12);
    auto* icon = new KeyButton(
        m_theme, [](QPainter& p, const QRectF& r) { PasswordIconTile::paint(p, AppIcon::tileRect(r.width()).translated(r.topLeft())); },
        m_header);
    icon->setFixedSize(44, 44);
    icon->setFocusPolicy(Qt::NoFocus);
    hideFromAccessibility(icon); // the first row says the same
    connect(icon, &QAbstractButton::clicked, this, [this] {
        if (m_perform) m_perform(StatusMenuAction::openVault);
    });
    m_appIcon = icon;
    header->addWidget(icon, 0, Qt::AlignVCenter);
    auto* titles = new QVBoxLayout;
    titles->setSpacing(4);
    titles->setContentsMargins(0, 0, 0, 0);
    auto* title = new StatusTitle(m_header);
    title->setObjectName(QStringLiteral("status-menu-title"));
    m_titleLabel = title;
    titles->addWidget(title);
    m_status = new QLabel(m_header);
    m_status->setObjectName(QStringLiteral("status-menu-status"));
    m_status->setFont(VaultType::callout(QFont::DemiBold));
    m_status->setWordWrap(true);
    titles->addWidget(m_status);
    header->addLayout(titles, 1);
    header->addSpacerItem(new QSpacerItem(8, 0, QSizePolicy::Minimum, QSizePolicy::Minimum));
    m_badge = new StatusBadge(m_theme, m_header);
    hideFromAccessibility(m_badge);
    header->addWidget(m_badge, 0, Qt::AlignVCenter);
    outer->addWidget(m_header);

    // Commands and logins.
    auto* body = new QVBoxLayout;
    body->setContentsMargins(10, 10, 10, 10);
    body->setSpacing(10);
    for (const StatusMenuAction action : StatusMenuActions::allCases()) {
        auto* row = new StatusMenuRow(action, m_navigation, m_theme, this);
        connect(row, &QAbstractButton::clicked, this, [this, action] {
            if (m_perform) m_perform(action);
        });
        m_rows[int(action)] = row;
    }
    body->addWidget(m_rows[int(StatusMenuAction::openVault)]);

    m_logins = new StatusWell(m_theme, this);
    m_logins->setObjectName(QStringLiteral("status-menu-logins"));
    m_resultsLayout = new QVBoxLayout(m_logins);
    m_resultsLayout->setContentsMargins(4, 4, 4, 4);
    m_resultsLayout->setSpacing(2);
    auto* searchRow = new QWidget(m_logins);
    searchRow->setMinimumHeight(40);
    auto* searchLayout = new QHBoxLayout(searchRow);
    searchLayout->setContentsMargins(10, 0, 10, 0);
    searchLayout->setSpacing(8);
    auto* glyph = new SearchGlyph(m_theme, searchRow);
    hideFromAccessibility(glyph);
    searchLayout->addWidget(glyph, 0, Qt::AlignVCenter);
    m_search = new QLineEdit(searchRow);
    m_search->setObjectName(QStringLiteral("status-menu-search"));
    m_search->setFrame(false);
    m_search->setFont(VaultType::body());
    m_search->setFocusPolicy(Qt::ClickFocus);
    m_search->installEventFilter(this);
    searchLayout->addWidget(m_search, 1);
    m_resultsLayout->addWidget(searchRow);
    connect(m_search, &QLineEdit::textChanged, this, [this] { rebuildResults(); });
    connect(m_search, &QLineEdit::returnPressed, this, &StatusMenuView::copyFirst);
    m_logins->hide();
    body->addWidget(m_logins);

    auto* commands = new StatusWell(m_theme, this);
    auto* commandsLayout = new QVBoxLayout(commands);
    commandsLayout->setContentsMargins(4, 4, 4, 4);
    commandsLayout->setSpacing(2);
    commandsLayout->addWidget(m_rows[int(StatusMenuAction::lockVault)]);
    commandsLayout->addWidget(m_rows[int(StatusMenuAction::openInbox)]);
    body->addWidget(commands);

    auto* quit = new QHBoxLayout;
    quit->setContentsMargins(4, 0, 4, 0);
    quit->addWidget(m_rows[int(StatusMenuAction::quit)]);
    body->addLayout(quit);
    outer->addLayout(body);

    m_border = new CardBorder(m_theme, this);
    m_border->raise();
}

void StatusMenuView::retranslate() {
    const QString name = m_words("Kestravond® Password");
    setAccessibleName(name);
    static_cast<StatusTitle*>(m_titleLabel)->setText(name);
    m_status->setText(statusText());
    m_header->setAccessibleName(name + QStringLiteral(", ") + statusText());
    for (StatusMenuRow* row : m_rows) {
        row->setText(m_words(StatusMenuActions::titleKey(row->action())));
        row->setAccessibleName(row->text());
        row->updateGeometry();
    }
    m_appIcon->setToolTip(m_words("Open Kestravond® Password…"));
    m_search->setPlaceholderText(m_words("Search logins"));
    m_search->setAccessibleName(m_words("Search logins"));
    rebuildResults(true); // the rows carry words too
}

void StatusMenuView::alignToLayout() {
    // A label or an empty field would follow its text's or the keyboard's direction; the prompt,
    // the text and the status start at the layout's leading edge instead.
    const Qt::Alignment side = layoutDirection() == Qt::RightToLeft ? Qt::AlignRight : Qt::AlignLeft;
    m_search->setAlignment(Qt::AlignVCenter | Qt::AlignAbsolute | side);
    m_status->setAlignment(Qt::AlignVCenter | Qt::AlignAbsolute | side);
}

void StatusMenuView::recolour() {
    const bool dark = m_theme.isDark();
    QPalette titlePalette = m_titleLabel->palette();
    titlePalette.setColor(QPalette::WindowText, VaultPalette::ink().resolve(dark));
    m_titleLabel->setPalette(titlePalette);
    QPalette statusPalette = m_status->palette();
    const AdaptiveColor statusInk = !m_unlocked && dark ? VaultPalette::accent() : VaultPalette::ink();
    statusPalette.setColor(QPalette::WindowText, statusInk.resolve(dark));
    m_status->setPalette(statusPalette);
    QPalette field = m_search->palette();
    field.setColor(QPalette::Base, Qt::transparent);
    field.setColor(QPalette::Text, VaultPalette::ink().resolve(dark));
    QColor prompt = VaultPalette::muted().resolve(dark);
    field.setColor(QPalette::PlaceholderText, prompt);
    field.setColor(QPalette::Highlight, VaultPalette::accent().resolve(dark));
    field.setColor(QPalette::HighlightedText, VaultPalette::well().resolve(dark));
    m_search->setPalette(field);
    update();
}

void StatusMenuView::unlockedWillChange(bool unlocked) {
    const bool was = m_unlocked;
    m_unlocked = unlocked;
    for (StatusMenuRow* row : m_rows) row->setUnlocked(unlocked);
    static_cast<StatusBadge*>(m_badge)->setLocked(!unlocked);
    if (was && !unlocked) {
        m_search->clear();
        m_search->clearFocus();
    }
    m_status->setText(statusText());
    m_header->setAccessibleName(accessibleName() + QStringLiteral(", ") + statusText());
    recolour();
    refreshLogins();
}

QString StatusMenuView::statusText() const { return m_words(m_unlocked ? "Vault unlocked" : "Vault locked"); }

QString StatusMenuView::query() const { return m_search->text(); }

StatusMenuRow* StatusMenuView::row(StatusMenuAction action) const { return m_rows[int(action)]; }

QList<StatusMenuLoginRow*> StatusMenuView::results() const {
    QList<StatusMenuLoginRow*> list;
    for (const auto& row : m_results) {
        if (row) list.append(row);
    }
    return list;
}

void StatusMenuView::refreshLogins() {
    const bool show = m_unlocked && !m_vault.summaries().isEmpty();
    if (!show && m_search->hasFocus()) m_search->clearFocus();
    m_logins->setVisible(show);
    rebuildResults();
}

void StatusMenuView::rebuildResults(bool force) {
    QList<LoginSummary> found;
    if (m_unlocked && !m_vault.summaries().isEmpty()) found = m_vault.search(query()).mid(0, maxResults);
    if (found == m_shown && !force) return;
    m_shown = found;
    for (const auto& old : m_results) {
        if (!old) continue;
        m_resultsLayout->removeWidget(old);
        old->hide();
        old->deleteLater(); // it may be the one whose signal got us here
    }
    m_results.clear();
    const QString copyWord = m_words("Copy");
    const QString copyLabel = m_words("Copy password");
    for (const LoginSummary& login : found) {
        auto* row = new StatusMenuLoginRow(login, copyLabel + QStringLiteral(", ") + login.title(), m_theme, m_logins);
        row->setText(copyWord);
        row->setShowsHover(m_hovered == login.id);
        connect(row, &QAbstractButton::clicked, this, [this, id = login.id] {
            if (m_copy) m_copy(id);
        });
        connect(row, &StatusMenuLoginRow::hoverEntered, this, [this](QUuid id) { setHovered(id); });
        connect(row, &StatusMenuLoginRow::hoverLeft, this, [this](QUuid id) {
            if (m_hovered == id) setHovered(std::nullopt);
        });
        m_resultsLayout->addWidget(row);
        m_results.append(row);
    }
}

void StatusMenuView::setHovered(std::optional<QUuid> id) {
    m_hovered = id;
    for (StatusMenuLoginRow* row : results()) row->setShowsHover(id && row->id() == *id);
}

void StatusMenuView::copyFirst() {
    if (m_shown.isEmpty() || !m_copy) return;
    m_copy(m_shown.constFirst().id);
}

void StatusMenuView::focusSearch() {
    // The field takes the focus only where it is shown; a hidden one would swallow every key.
    if (m_logins->isHidden()) return;
    m_search->setFocus(Qt::ShortcutFocusReason);
}

namespace {
// What activating a layout does to the cached sizes of everything in it; a layout activates only
// while its widget is shown.
void invalidateAll(QLayoutItem* item) {
    item->invalidate();
    if (QLayout* inner = item->layout()) {
        for (int i = 0; QLayoutItem* child = inner->itemAt(i); ++i) invalidateAll(child);
    }
}
} // namespace

QSize StatusMenuView::idealSize() const {
    QLayout* l = layout();
    if (!isVisible()) invalidateAll(l);
    const int height = l->hasHeightForWidth() ? l->totalHeightForWidth(cardWidth) : l->totalSizeHint().height();
    return QSize(cardWidth, height);
}

void StatusMenuView::reportSize() {
    const QSize size = idealSize();
    if (size == m_reported) return;
    m_reported = size;
    emit idealSizeChanged(size);
}

bool StatusMenuView::event(QEvent* event) {
    const bool result = QWidget::event(event);
    if (event->type() == QEvent::LayoutRequest) reportSize();
    return result;
}

bool StatusMenuView::eventFilter(QObject* watched, QEvent* event) {
    if (watched == m_search) {
        if (event->type() == QEvent::FocusIn) m_navigation.setTyping(true);
        if (event->type() == QEvent::FocusOut) m_navigation.setTyping(false);
    }
    return QWidget::eventFilter(watched, event);
}

void StatusMenuView::changeEvent(QEvent* event) {
    if (event->type() == QEvent::LanguageChange) retranslate();
    if (event->type() == QEvent::LayoutDirectionChange) alignToLayout();
    QWidget::changeEvent(event);
}

void StatusMenuView::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    m_border->setGeometry(rect());
    m_border->raise();
}

void StatusMenuView::paintEvent(QPaintEvent*) {
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    p.setClipPath(continuousRoundedRect(rect(), cornerRadius));
    VaultFinish::paintBackdrop(p, rect(), m_theme.isDark());
}

} // namespace kv
