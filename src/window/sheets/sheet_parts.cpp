/*
 * Supplies the themed pieces that sheets are built from: labels, glyphs, buttons with a widget as
 * their face, painted backgrounds and a spinner. The painted pieces resolve their colours while
 * painting, so a theme change only has to schedule a repaint; ThemedLabel leaves painting to
 * QLabel and rewrites its palette instead. FittingLabel first shrinks its text, then wraps or
 * elides it, and its size, text runs and painting go through the same helpers so that they agree.
 * Layout direction is handled by hand where Qt would not mirror a position, or would mirror it a
 * second time.
 */
#include "window/sheets/sheet_parts.h"

#include "design/bar_light.h"
#include "design/symbols.h"
#include "design/text_line.h"
#include "design/vault_finish.h"
#include "design/theme.h"
#include "design/vault_type.h"

#include <QEvent>
#include <QHBoxLayout>
#include <QPainter>
#include <QStyle>

#include <algorithm>
#include <cmath>

namespace kv {

namespace {

constexpr int glyphGap = 6;

// Mouse events over a button's face belong to the button.
void letClicksThrough(QWidget* widget) {
    widget->setAttribute(Qt::WA_TransparentForMouseEvents);
    widget->setFocusPolicy(Qt::NoFocus);
    // The search is recursive, so nested widgets lose focus too, but only those that exist at this
    // moment; a child added to the face later keeps its own focus policy.
    for (QWidget* child : widget->findChildren<QWidget*>()) {
        child->setAttribute(Qt::WA_TransparentForMouseEvents);
        child->setFocusPolicy(Qt::NoFocus);
    }
}

} // namespace

// The widget is the connection's context object, so the connection ends with the widget and the
// callback may capture it. The callback does not run now: a caller that needs an initial state
// applies it itself, as ThemedLabel's constructor does.
void onThemeChange(const Theme& theme, QWidget* widget, std::function<void()> update) {
    QObject::connect(&theme, &Theme::changed, widget, std::move(update));
}

// --- ThemedLabel ----------------------------------------------------------------------------

ThemedLabel::ThemedLabel(const Theme& theme, AdaptiveColor color, const QFont& font, QWidget* parent)
    : QLabel(parent), m_theme(theme), m_color(color) {
    setFont(font);
    recolour();
    align();
    onThemeChange(theme, this, [this] { recolour(); });
}

void ThemedLabel::setLogicalAlignment(Qt::Alignment alignment) {
    m_alignment = alignment;
    align();
}

void ThemedLabel::changeEvent(QEvent* event) {
    QLabel::changeEvent(event);
    // The alignment given to QLabel is absolute, so Qt will not mirror it when the direction
    // flips; it has to be worked out again.
    if (event->type() == QEvent::LayoutDirectionChange) align();
}

// Turns the logical alignment into a visual one. Trailing becomes right in left-to-right and left
// in right-to-left; an alignment with neither the trailing nor the centre flag counts as leading.
void ThemedLabel::align() {
    const bool rtl = layoutDirection() == Qt::RightToLeft;
    const Qt::Alignment horizontal = m_alignment & Qt::AlignHorizontal_Mask;
    Qt::Alignment visual = Qt::AlignHCenter;
    // AlignLeading and AlignLeft are one value.
    if (horizontal & Qt::AlignTrailing) {
        visual = rtl ? Qt::AlignLeft : Qt::AlignRight;
    } else if (!(horizontal & Qt::AlignHCenter)) {
        visual = rtl ? Qt::AlignRight : Qt::AlignLeft;
    }
    // AlignAbsolute keeps QLabel from mirroring the result again: without it, leading text in
    // right-to-left, already turned into AlignRight here, would end up on the left.
    setAlignment(visual | Qt::AlignAbsolute | (m_alignment & Qt::AlignVertical_Mask));
}

void ThemedLabel::setColor(AdaptiveColor color) {
    m_color = color;
    recolour();
}

void ThemedLabel::recolour() {
    // Starting from the current palette keeps the other roles as they are.
    QPalette p = palette();
    const QColor c = m_color.resolve(m_theme.isDark());
    p.setColor(QPalette::WindowText, c);
    p.setColor(QPalette::Text, c);
    setPalette(p);
}

// --- GlyphView ------------------------------------------------------------------------------

GlyphView::GlyphView(const Theme& theme, QString symbol, AdaptiveColor color, int side, QWidget* parent)
    : QWidget(parent), m_theme(theme), m_symbol(std::move(symbol)), m_color(color), m_side(side) {
    setFixedSize(side, side);
    setAttribute(Qt::WA_TransparentForMouseEvents);
    onThemeChange(theme, this, [this] { update(); });
}

void GlyphView::setColor(AdaptiveColor color) {
    m_color = color;
    update();
}

void GlyphView::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    // Painting by hand gets no disabled look from Qt, so a disabled glyph is faded here;
    // FittingLabel uses the same factor.
    painter.setOpacity(isEnabled() ? 1.0 : 0.45);
    Symbols::paint(painter, m_symbol, rect(), m_color.resolve(m_theme.isDark()));
}

// --- GlyphLabel -----------------------------------------------------------------------------

GlyphLabel::GlyphLabel(const Theme& theme, const QString& symbol, AdaptiveColor color, const QFont& font,
                       QWidget* parent)
    : QWidget(parent) {
    // The same rule as FittingLabel::glyphSide: a font 18 pixels high gives a 16-pixel glyph.
    const int side = QFontMetrics(font).height() - 2;
    m_glyph = new GlyphView(theme, symbol, color, side, this);
    m_label = new ThemedLabel(theme, color, font, this);
    m_label->setWordWrap(true);
    // QLabel guesses the format by default, so text that looks like markup would otherwise be
    // rendered as rich text.
    m_label->setTextFormat(Qt::PlainText);
    auto* row = new QHBoxLayout(this);
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(glyphGap);
    row->addWidget(m_glyph, 0, Qt::AlignTop);
    row->addWidget(m_label, 1);
    // The glyph sits on the first line of text.
    m_glyph->setContentsMargins(0, 1, 0, 0);
}

void GlyphLabel::setText(const QString& text) { m_label->setText(text); }

// --- FittingLabel ---------------------------------------------------------------------------

FittingLabel::FittingLabel(const Theme& theme, const QString& text, const QFont& font, AdaptiveColor color,
                           QWidget* parent)
    : QWidget(parent), m_theme(theme), m_text(text), m_color(color) {
    setFont(font);
    // The height is fixed for a single line; setMaximumLines loosens it when wrapping is allowed.
    setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
    onThemeChange(theme, this, [this] { update(); });
}

void FittingLabel::setText(const QString& text) {
    if (text == m_text) return;
    m_text = text;
    updateGeometry();
    update();
}

// Zero means there is no symbol, and callers then leave out glyphGap as well.
int FittingLabel::glyphSide() const { return m_symbol.isEmpty() ? 0 : fontMetrics().height() - 2; }

// Returns the full font when the text fits, else one reduced in proportion, though not below
// leastScale. A 20-pixel font whose text is 200 wide in a room of 160 gets scale 0.8 and so 16
// pixels, if leastScale allows it. At the lower limit the text can still be too wide, which
// wrapsAt and eliding deal with. The font must be sized in pixels, since pixelSize() is -1 for one
// sized in points.
QFont FittingLabel::fittedFont(int width) const {
    QFont f = font();
    const double full = TextLine::width(f, m_text);
    if (full <= width || full <= 0) return f;
    const double scale = std::max(leastScale, double(width) / full);
    f.setPixelSize(std::max(1, int(std::floor(font().pixelSize() * scale))));
    return f;
}

void FittingLabel::setMaximumLines(int lines) {
    m_maxLines = std::max(1, lines);
    QSizePolicy policy = sizePolicy();
    policy.setVerticalPolicy(m_maxLines > 1 ? QSizePolicy::Preferred : QSizePolicy::Fixed);
    // Layouts consult heightForWidth only when the policy carries this flag. The policy is a copy,
    // so it must be set back below.
    policy.setHeightForWidth(m_maxLines > 1);
    setSizePolicy(policy);
    updateGeometry();
}

// Wrapping is the second resort: it starts only when more than one line is allowed and the text is
// too wide even in the shrunken font.
bool FittingLabel::wrapsAt(int width) const {
    const int glyph = glyphSide();
    const int room = std::max(0, width - (glyph ? glyph + glyphGap : 0));
    return m_maxLines > 1 && TextLine::width(fittedFont(room), m_text) > room;
}

int FittingLabel::heightForWidth(int width) const {
    if (!wrapsAt(width)) return sizeHint().height();
    const int glyph = glyphSide();
    const int room = std::max(1, width - (glyph ? glyph + glyphGap : 0));
    // The rectangle is far taller than any real label, so only the room's width shapes the line
    // breaks. The room is at least 1 here to give the word wrap a positive width.
    const QRectF lines = QFontMetricsF(fittedFont(room)).boundingRect(QRectF(0, 0, room, 1e6), Qt::TextWordWrap, m_text);
    return std::max(sizeHint().height(), int(std::ceil(lines.height())));
}

int FittingLabel::textRoom() const {
    const int glyph = glyphSide();
    return std::max(0, width() - (glyph ? glyph + glyphGap : 0));
}

QList<TextRun> FittingLabel::textRuns() const {
    if (m_text.isEmpty()) return {};
    const int room = textRoom();
    // The text starts after the glyph only in left-to-right; in right-to-left the glyph is on the
    // right and the text starts at 0. With width 100 and a 16-pixel glyph the room is 78 and the
    // start is 22.
    const int start = layoutDirection() == Qt::RightToLeft || !glyphSide() ? 0 : width() - room;
    return {TextRun{m_text, fittedFont(room), QRectF(start, 0, room, height()), wrapsAt(width()), false}};
}

QSize FittingLabel::sizeHint() const {
    const int glyph = glyphSide();
    const int width = int(std::ceil(TextLine::width(font(), m_text))) + (glyph ? glyph + glyphGap : 0);
    // Rounding up and adding a pixel makes the room at least as wide as the text, so fittedFont
    // keeps the full size at this width. Text 80.3 wide with a 16-pixel glyph gives 81 + 22 + 1 =
    // 104, a room of 82.
    return QSize(width + 1, std::max(fontMetrics().height(), glyph));
}

QSize FittingLabel::minimumSizeHint() const {
    const int glyph = glyphSide();
    // Room for one wide letter and an ellipsis is enough, so a layout may squeeze long text well
    // below its size hint.
    return QSize((glyph ? glyph + glyphGap : 0) + fontMetrics().horizontalAdvance(QStringLiteral("M…")),
                 sizeHint().height());
}

void FittingLabel::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setOpacity(m_opacity * (isEnabled() ? 1.0 : 0.45));
    const bool dark = m_theme.isDark();
    const int glyph = glyphSide();
    const int room = textRoom();
    const QFont f = fittedFont(room);
    const QFontMetrics metrics(f);
    // Wrapped, the text has the whole room; on one line, just its own width.
    const bool wraps = wrapsAt(width());
    const QString shown = wraps ? m_text : TextLine::elided(m_text, QFontMetricsF(f), room);
    const int textWidth = wraps ? room : metrics.horizontalAdvance(shown);
    // Wrapped lines are aligned within the whole room. A single line has a rectangle of its own
    // width, so it is drawn from the left and the group's position does the aligning.
    const Qt::Alignment lines =
        wraps ? QStyle::visualAlignment(layoutDirection(), m_alignment) & Qt::AlignHorizontal_Mask : Qt::Alignment(Qt::AlignLeft);
    const int flags = wraps ? int(Qt::TextWordWrap) : 0;
    const int groupWidth = textWidth + (glyph ? glyph + glyphGap : 0);

    // The group's place in the widget, mirrored for right-to-left.
    const Qt::Alignment horizontal = QStyle::visualAlignment(layoutDirection(), m_alignment) & Qt::AlignHorizontal_Mask;
    // Zero serves left alignment. The flags tested here are already mirrored, so right means the
    // visual right side.
    int left = 0;
    if (horizontal & Qt::AlignHCenter) left = (width() - groupWidth) / 2;
    else if (horizontal & Qt::AlignRight) left = width() - groupWidth;
    const bool rtl = layoutDirection() == Qt::RightToLeft;
    QRect glyphRect;
    QRect textRect(left, 0, textWidth, height());
    if (glyph) {
        // With left 10, text 50 wide and a 16-pixel glyph, right-to-left puts the text at 10 and
        // the glyph at 66; left-to-right puts the glyph at 10 and the text at 32.
        const int glyphX = rtl ? left + textWidth + glyphGap : left;
        glyphRect = QRect(glyphX, (height() - glyph) / 2, glyph, glyph);
        if (!rtl) textRect.moveLeft(left + glyph + glyphGap);
    }
    const QColor ink = m_color.resolve(dark);
    painter.setFont(f);
    if (m_engraved) {
        QColor light(255, 255, 255);
        light.setAlphaF(0.38f);
        painter.setPen(light);
        // The light copy lies one pixel lower and must be drawn before the ink, which then covers
        // all but its lower edge.
        TextLine::draw(painter, textRect.translated(0, 1), Qt::AlignVCenter | lines, shown, flags);
        if (glyph) Symbols::paint(painter, m_symbol, QRectF(glyphRect).translated(0, 1), light);
    }
    painter.setPen(ink);
    TextLine::draw(painter, textRect, Qt::AlignVCenter | lines, shown, flags);
    if (glyph) Symbols::paint(painter, m_symbol, glyphRect, m_glyphColor ? *m_glyphColor : ink);
}

// --- VaultContentButton ---------------------------------------------------------------------

VaultContentButton::VaultContentButton(const Theme& theme, QWidget* content, Kind kind, QWidget* parent)
    : VaultButton(theme, QString(), kind, parent), m_content(content) {
    // The button takes ownership of the content, which callers may create without a parent.
    content->setParent(this);
    letClicksThrough(content);
    // setSelected works through the checked state, which a button holds only while it is
    // checkable.
    setCheckable(true);
    setChecked(false);
}

void VaultContentButton::setSelected(bool selected) { setChecked(selected); }

QSize VaultContentButton::sizeHint() const {
    const int pad = styleFor(kind()).horizontalPadding;
    const QSize inner = m_content->sizeHint();
    // Neither side goes below 44: content 100 by 20 with a padding of 12 gives 124 by 44.
    return QSize(std::max(44, inner.width() + 2 * pad), std::max(44, inner.height()));
}

QSize VaultContentButton::minimumSizeHint() const {
    const int pad = styleFor(kind()).horizontalPadding;
    const QSize inner = m_content->minimumSizeHint();
    return QSize(std::max(44, inner.width() + 2 * pad), std::max(44, inner.height()));
}

void VaultContentButton::resizeEvent(QResizeEvent* event) {
    VaultButton::resizeEvent(event);
    const int pad = styleFor(kind()).horizontalPadding;
    // No layout manages the content, so it is placed on each resize, with the same padding that
    // the size hints add. The padding is equal on both sides and needs no mirroring.
    m_content->setGeometry(rect().adjusted(pad, 0, -pad, 0));
}

VaultContentButton* symbolButton(const Theme& theme, const QString& symbol, const QString& text,
                                 VaultButton::Kind kind, QWidget* parent) {
    const QFont font = kind == VaultButton::Kind::inline_ ? VaultType::callout() : VaultType::action();
    auto* face = new FittingLabel(theme, text, font, VaultButton::styleFor(kind).text);
    face->setObjectName(QStringLiteral("face"));
    face->setSymbol(symbol);
    face->setEngraved(kind == VaultButton::Kind::primary);
    auto* button = new VaultContentButton(theme, face, kind, parent);
    // This button triggers an action and holds no selection, so the checkable state set by the
    // constructor is taken back.
    button->setCheckable(false);
    // The button's own text is empty because the face draws it, so assistive technology needs the
    // name set explicitly.
    button->setAccessibleName(text);
    return button;
}

// Gives null for a null button and for one whose content is not a FittingLabel, so callers must
// check the result.
FittingLabel* faceOf(const VaultContentButton* button) {
    return button ? qobject_cast<FittingLabel*>(button->content()) : nullptr;
}

// --- Surfaces -------------------------------------------------------------------------------

BarSurface::BarSurface(const Theme& theme, QWidget* parent) : QWidget(parent), m_theme(theme) {
    onThemeChange(theme, this, [this] { update(); });
}

void BarSurface::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    const bool dark = m_theme.isDark();
    VaultFinish::paintPane(painter, rect(), dark);
    // The light goes over the pane, so it has to be painted second.
    BarLight::paint(painter, rect(), dark);
}

BackdropSurface::BackdropSurface(const Theme& theme, QWidget* parent) : QWidget(parent), m_theme(theme) {
    onThemeChange(theme, this, [this] { update(); });
}

void BackdropSurface::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    VaultFinish::paintBackdrop(painter, rect(), m_theme.isDark());
}

namespace {

// Re-applies a layout's margins whenever its widget's direction changes.
class DirectionalMargins : public QObject {
public:
    DirectionalMargins(QWidget* widget, QLayout* layout, QMargins logical)
        : QObject(widget), m_widget(widget), m_layout(layout), m_logical(logical) {
        // The filter object is a child of the widget and lives as long as it does. It keeps a
        // plain pointer to the layout, which must therefore stay alive as long as direction
        // changes can arrive.
        widget->installEventFilter(this);
        apply();
    }
    void apply() {
        const bool rtl = m_widget->layoutDirection() == Qt::RightToLeft;
        // A leading margin of 20 and a trailing one of 8 become left 8 and right 20 in
        // right-to-left.
        m_layout->setContentsMargins(rtl ? m_logical.right() : m_logical.left(), m_logical.top(),
                                     rtl ? m_logical.left() : m_logical.right(), m_logical.bottom());
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (watched == m_widget && event->type() == QEvent::LayoutDirectionChange) apply();
        // The event is only observed; returning true would keep it from the widget.
        return false;
    }

private:
    QWidget* m_widget;
    QLayout* m_layout;
    QMargins m_logical; // left = leading, right = trailing
};

} // namespace

void setDirectionalMargins(QWidget* widget, QLayout* layout, int leading, int top, int trailing, int bottom) {
    // The widget owns the new object. Call this once per layout: an earlier call's filter stays
    // installed and would write its own margins again at the next direction change.
    new DirectionalMargins(widget, layout, QMargins(leading, top, trailing, bottom));
}

// --- BusyIndicator --------------------------------------------------------------------------

BusyIndicator::BusyIndicator(const Theme& theme, QWidget* parent) : QWidget(parent), m_theme(theme) {
    setFixedSize(16, 16);
    m_timer.setInterval(80);
    connect(&m_timer, &QTimer::timeout, this, [this] {
        // Eight steps of 80 ms make one turn in 640 ms.
        m_step = (m_step + 1) % 8;
        update();
    });
    onThemeChange(theme, this, [this] { update(); });
}

void BusyIndicator::showEvent(QShowEvent* event) {
    QWidget::showEvent(event);
    // With reduced motion the timer stays off and the spokes are shown standing still. The setting
    // is read when the indicator is shown.
    if (!m_theme.reduceMotion()) m_timer.start();
}

void BusyIndicator::hideEvent(QHideEvent* event) {
    // Hidden, the indicator needs no ticks; showEvent starts them again and m_step carries on
    // where it stopped.
    m_timer.stop();
    QWidget::hideEvent(event);
}

void BusyIndicator::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    const QColor ink = VaultPalette::muted().resolve(m_theme.isDark());
    painter.translate(width() / 2.0, height() / 2.0);
    for (int i = 0; i < 8; ++i) {
        QColor spoke = ink;
        // The newest spoke is the strongest; the others fade behind it.
        const int age = (m_step - i + 8) % 8;
        // At step 2, spoke 2 has age 0 and full strength, spoke 1 has age 1 and 0.89, and spoke 3,
        // the oldest, has age 7 and 0.23. Adding 8 before the remainder keeps the age from going
        // negative.
        spoke.setAlphaF(float(1.0 - age * 0.11));
        QPen pen(spoke, 1.8, Qt::SolidLine, Qt::RoundCap);
        painter.setPen(pen);
        painter.save();
        painter.rotate(45.0 * i);
        // The spoke's outer end plus half the pen, 6.8 + 0.9 = 7.7, stays within the 8 pixels from
        // the centre to the edge.
        painter.drawLine(QPointF(0, -3.6), QPointF(0, -6.8));
        painter.restore();
    }
}

} // namespace kv
