/*
 * Lays out a titled group of options and paints each as a raised key, or as a sunken well with a
 * check mark once chosen. A click goes to VaultChoices::setSelection, which stores the value,
 * brings the options' checked states into line and then reports a real change; an option answers a
 * new check state by animating its own look. The chooser places its children by hand: arrange sets
 * the geometry, and the same routine in measuring mode gives the height for a width. An option
 * likewise measures its wrapped text with the margins it draws with.
 */
#include "design/vault_choices.h"

#include "design/accessible_roles.h"
#include "design/symbols.h"
#include "design/text_line.h"
#include "design/theme.h"
#include "design/vault_finish.h"
#include "design/vault_overflow.h"
#include "design/vault_pointer.h"
#include "design/vault_type.h"

#include <QEvent>
#include <QFontMetricsF>
#include <QLabel>
#include <QPainter>
#include <QStyle>

#include <algorithm>
#include <cmath>

namespace kv {

namespace {
constexpr int padding = VaultChoiceOption::horizontalPadding;
// Besides the two paddings, these take 16 + 6 + 6 + 11 = 39 points of an option's width. sizeHint,
// heightForWidth and textRect each add them up for themselves, so a change to the arrangement has
// to reach all three as well as paintFace.
constexpr int glyphSide = 16;
constexpr int checkSize = 11;
constexpr int gap = 6;

// Measured as the option draws it: wrapped at the fractional width.
int textHeight(const QFont& font, const QString& text, int width) {
    // A width of zero or less, as a very narrow option produces, is measured as 1. The height is
    // merely large enough not to limit the wrapped lines.
    const QRectF box(0, 0, std::max(1, width), 100000);
    return int(std::ceil(QFontMetricsF(font).boundingRect(box, Qt::TextWordWrap, text).height()));
}
} // namespace

VaultChoiceOption::VaultChoiceOption(const Theme& theme, QVariant value, const QString& label, const QString& symbol,
                                     QWidget* parent)
    : QAbstractButton(parent), m_theme(theme), m_value(std::move(value)), m_symbol(symbol) {
    installDesignAccessibility();
    setText(label);
    setCheckable(true);
    setFont(VaultType::subheadline());
    setFocusPolicy(Qt::StrongFocus);
    QSizePolicy policy(QSizePolicy::Preferred, QSizePolicy::Fixed);
    // Without this flag a layout would not ask heightForWidth, and wrapped labels would get the
    // height of one line.
    policy.setHeightForWidth(true);
    setSizePolicy(policy);
    vaultPointer(this);
    trackKeyboardFocus(this);
    connect(&m_sink, &Animated::valueChanged, this, qOverload<>(&QWidget::update));
    connect(&m_look, &StateFade::changed, this, &VaultChoiceOption::refresh);
    connect(&m_theme, &Theme::changed, this, qOverload<>(&QWidget::update));
    // Options never lift; the resting key's shadows reach further than the selected well's lip.
    m_overflow = new VaultOverflow(
        this, m_theme,
        [this] {
            return VaultFinish::raisedSpill(FinishParams::raised(VaultMetal::key, false, false, VaultRaisedFace::button,
                                                                 m_theme.env(1)));
        },
        [this](QPainter& painter) { paintLook(painter); });
}

void VaultChoiceOption::refresh() {
    update();
    // The key's shadows fall outside the widget's rectangle, where update cannot reach.
    m_overflow->update();
}

// Qt calls this from setChecked, so clicks and setSelection both arrive here.
void VaultChoiceOption::checkStateSet() {
    const bool reduced = m_theme.reduceMotion();
    const double target = isChecked() && !reduced ? 1 : 0;
    if (isVisible()) {
        m_sink.animateTo(target, MotionCurve::easeOut(0.15), reduced);
        // The look moves to 1 under reduce motion too, while the sink's target stays 0: the choice
        // must still show, only the movement is dropped.
        m_look.moveTo(isChecked() ? 1 : 0, 0.15, reduced);
    } else {
        // An option that is not visible takes its final look at once, so a selection made before
        // the chooser is shown does not animate on opening.
        m_sink.jumpTo(target);
        m_look.moveTo(isChecked() ? 1 : 0, 0, true);
    }
    refresh();
}

QSize VaultChoiceOption::sizeHint() const {
    // Rounded up from the fraction: a whole-point width that rounds down wraps the text.
    const int textWidth = int(std::ceil(TextLine::width(font(), text())));
    // A text 80.2 wide counts as 81, giving 120 plus the two paddings. heightForWidth subtracts
    // the same amounts and is back at 81, so at its hinted width the label stays on one line.
    const int width = padding + glyphSide + gap + textWidth + gap + checkSize + padding;
    return QSize(std::max(44, width), std::max(44, fontMetrics().height()));
}

int VaultChoiceOption::heightForWidth(int width) const {
    const int textWidth = width - (padding + glyphSide + gap + gap + checkSize + padding);
    // The sink of a selected option takes a point off the bottom padding; the height gives it back.
    return std::max(44, textHeight(font(), text(), textWidth) + 2 * verticalPadding + 1);
}

QRectF VaultChoiceOption::textRect(const QRectF& content) const {
    // Laid out left to right, then mirrored within the option under right-to-left.
    const QRectF logical(content.left() + padding + glyphSide + gap, content.top() + verticalPadding,
                         std::max(1.0, content.width() - (padding + glyphSide + gap + gap + checkSize + padding)),
                         std::max(1.0, content.height() - 2 * verticalPadding));
    if (layoutDirection() != Qt::RightToLeft) return logical;
    // Mirrors about the middle of the content: in content from 0 to 200, a box from 30 to 150
    // moves to 50 to 170. Its width is unchanged, so the lines break as they were measured.
    return QRectF(2 * content.left() + content.width() - logical.right(), logical.top(), logical.width(),
                  logical.height());
}

void VaultChoiceOption::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    paintLook(painter);
}

void VaultChoiceOption::paintLook(QPainter& painter) {
    // Set here rather than in paintEvent, because the overflow calls this routine with a painter
    // of its own.
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setLayoutDirection(layoutDirection());
    const DesignEnv env = m_theme.env(VaultFinish::deviceScale(painter));
    VaultFinish::paintAsGroup(painter, m_overflow->lookBounds(), isEnabled() ? 1.0 : disabledOpacity,
                              [&](QPainter& p) { paintFace(p, env); });
}

void VaultChoiceOption::paintFace(QPainter& painter, const DesignEnv& env) {
    const bool selected = isChecked();
    const VaultShape shape = VaultShape::roundedRectangle(9);
    const QRectF area = rect();
    const auto background = [&](bool sunk, double fade) {
        if (fade <= 0) return;
        painter.save();
        painter.setOpacity(painter.opacity() * fade);
        if (sunk) {
            VaultFinish::paintWell(painter, area, shape,
                                   FinishParams::well(false, VaultPalette::selection(), VaultPalette::keyRim(), true, env),
                                   env.displayScale);
            const auto [opacity, width] = outline(env.usesSoftEdges);
            QColor jewel = VaultPalette::jewel().resolve(env.dark);
            jewel.setAlphaF(float(opacity));
            VaultFinish::strokeInside(painter, area, shape, jewel, width);
        } else {
            VaultFinish::paintRaised(painter, area, shape, VaultMetal::key, false, false, VaultRaisedFace::button, env);
        }
        painter.restore();
    };
    // As the fade's target must match the present check state to count, a state that moved without
    // a fade is drawn in full. Otherwise the old face lies at full strength underneath and the new
    // one comes in over it, so nothing behind the option shows through midway.
    const double arrived = m_look.to() == int(selected) ? m_look.progress() : 1.0;
    if (arrived < 1 && m_look.from() != int(selected)) background(m_look.from() == 1, 1.0);
    background(selected, arrived);
    // Only icon, text and check mark sink, by up to one point; the face and the focus outline keep
    // to the widget's rectangle.
    const QRectF content = area.translated(0, env.reduceMotion ? 0 : m_sink.value());
    const QColor ink = (selected ? VaultPalette::accent() : VaultPalette::muted()).resolve(env.dark);
    const Qt::LayoutDirection direction = layoutDirection();
    // Icon at the leading end, check mark at the trailing end.
    const auto visual = [&](const QRectF& logical) {
        // The same mirroring as in textRect, so icon, text and check mark change sides together
        // and do not overlap.
        if (direction != Qt::RightToLeft) return logical;
        return QRectF(2 * content.left() + content.width() - logical.right(), logical.top(), logical.width(),
                      logical.height());
    };
    Symbols::paint(painter, m_symbol,
                   visual(QRectF(content.left() + padding, content.center().y() - glyphSide / 2.0, glyphSide, glyphSide)),
                   ink);
    painter.setPen(ink);
    painter.setFont(font());
    // textRect has already moved the box; visualAlignment also turns the left alignment into right
    // under right-to-left, so a short label stays next to its icon.
    TextLine::drawWrapped(painter, textRect(content),
                          QStyle::visualAlignment(direction, Qt::AlignLeft) | Qt::AlignVCenter | Qt::TextWordWrap, text());
    // The mark's room is set aside in every option, chosen or not, so the text does not wrap
    // differently when the selection moves.
    if (selected) {
        Symbols::paint(painter, QStringLiteral("checkmark"),
                       visual(QRectF(content.right() - padding - checkSize, content.center().y() - checkSize / 2.0,
                                     checkSize, checkSize)),
                       ink, 1.4);
    }
    VaultFinish::paintKeyboardOutline(painter, area, shape, VaultPalette::focusRing().resolve(env.dark),
                                      hasKeyboardFocus(this));
}

VaultChoices::VaultChoices(const Theme& theme, const QString& title, const QList<Choice>& choices, QWidget* parent)
    : QWidget(parent), m_theme(theme), m_title(new VaultHeading(title, this)) {
    m_title->setFont(VaultType::subheadline());
    m_title->setTextFormat(Qt::PlainText); // shown verbatim
    recolourTitle();
    connect(&m_theme, &Theme::changed, this, &VaultChoices::recolourTitle);
    for (const Choice& choice : choices) {
        // The chooser is the parent and so owns the options; m_options only keeps their order.
        auto* option = new VaultChoiceOption(m_theme, choice.value, choice.label, choice.symbol, this);
        connect(option, &QAbstractButton::clicked, this, [this, option] {
            setSelection(option->value());
        });
        m_options.append(option);
    }
    QSizePolicy policy(QSizePolicy::Preferred, QSizePolicy::Preferred);
    policy.setHeightForWidth(true);
    setSizePolicy(policy);
}

void VaultChoices::recolourTitle() {
    QPalette palette = m_title->palette();
    QColor muted = VaultPalette::muted().resolve(m_theme.isDark());
    // Without a colour group this writes all of them, so the Disabled colour has to be set
    // afterwards or it would be overwritten.
    palette.setColor(QPalette::WindowText, muted);
    // A disabled chooser's title fades with its options.
    muted.setAlphaF(float(VaultChoiceOption::disabledOpacity));
    palette.setColor(QPalette::Disabled, QPalette::WindowText, muted);
    m_title->setPalette(palette);
}

bool VaultChoices::event(QEvent* event) {
    // An option or the title changed its size (a new text, a new language): the options are
    // placed by hand, so they are placed again, and whoever lays this chooser out asks again.
    if (event->type() == QEvent::LayoutRequest) {
        updateGeometry();
        arrange(width(), true);
    }
    return QWidget::event(event);
}

void VaultChoices::changeEvent(QEvent* event) {
    // The children's places were mirrored for the old direction when they were set, so they have
    // to be worked out again.
    if (event->type() == QEvent::LayoutDirectionChange) arrange(width(), true);
    QWidget::changeEvent(event);
}

void VaultChoices::setSelection(const QVariant& value) {
    // Compared before m_selection is overwritten. The signal goes out last, when the stored value
    // and the options already agree, so a listener sees the finished state.
    const bool changed = value != m_selection;
    m_selection = value;
    for (VaultChoiceOption* option : m_options) {
        const bool selected = option->value() == value;
        // Checked for each option even when the value is the same, so an option whose own check
        // state has strayed from the selection, as a click on a checkable button can cause, is set
        // right. A value that matches no option leaves all of them unchecked.
        if (option->isChecked() != selected) option->setChecked(selected);
    }
    if (changed) emit selectionChanged(value);
}

int VaultChoices::idealRowWidth() const {
    int width = 0;
    for (VaultChoiceOption* option : m_options) width += option->sizeHint().width();
    // Three options of 100, 80 and 90 need 270 plus two spacings. With no options the clamp keeps
    // the spacing from going negative.
    return width + optionSpacing * std::max<int>(0, int(m_options.size()) - 1);
}

int VaultChoices::arrange(int width, bool apply) {
    // A title that gives no height for a width answers zero or less, and its size hint is used
    // instead.
    int y = m_title->heightForWidth(width) > 0 ? m_title->heightForWidth(width) : m_title->sizeHint().height();
    if (apply) m_title->setGeometry(0, 0, width, y);
    y += spacing;
    // All or nothing: if the options miss fitting side by side by a single point, they are
    // stacked.
    const bool row = idealRowWidth() <= width;
    if (apply) m_row = row;
    if (row) {
        int rowHeight = 0;
        for (VaultChoiceOption* option : m_options) rowHeight = std::max(rowHeight, option->sizeHint().height());
        int x = 0;
        for (VaultChoiceOption* option : m_options) {
            const QSize hint = option->sizeHint();
            // Lower options are centred in the row: one of 44 beside one of 52 starts 4 points
            // down.
            const QRect logical(x, y + (rowHeight - hint.height()) / 2, hint.width(), hint.height());
            // visualRect mirrors only horizontally, so the bounding height has no effect. In a
            // width of 300, an option 100 wide at x 0 lands at x 200 under right-to-left.
            if (apply) option->setGeometry(QStyle::visualRect(layoutDirection(), QRect(0, 0, width, 1 << 20), logical));
            x += hint.width() + optionSpacing;
        }
        return y + rowHeight;
    }
    for (int i = 0; i < m_options.size(); ++i) {
        VaultChoiceOption* option = m_options[i];
        // Stacked options keep their natural width up to the room there is: in 200 points, a hint
        // of 120 stays 120 and one of 260 becomes 200 and wraps. Below 44 the minimum wins and the
        // option sticks out of the chooser.
        const int w = std::max(44, std::min(width, option->sizeHint().width()));
        const int h = option->heightForWidth(w);
        if (apply) option->setGeometry(QStyle::visualRect(layoutDirection(), QRect(0, 0, width, 1 << 20), QRect(0, y, w, h)));
        // Spacing goes only between options, so the returned height ends at the last one's bottom
        // edge.
        y += h + (i + 1 < m_options.size() ? optionSpacing : 0);
    }
    return y;
}

// The cast is sound because arrange writes neither geometry nor m_row when apply is false;
// anything added there that changes state must keep to that condition.
int VaultChoices::heightForWidth(int width) const { return const_cast<VaultChoices*>(this)->arrange(width, false); }

QSize VaultChoices::sizeHint() const {
    // At this width the options fit in one row, so the hinted height is that of the row
    // arrangement.
    const int width = std::max(idealRowWidth(), m_title->sizeHint().width());
    return QSize(width, heightForWidth(width));
}

QSize VaultChoices::minimumSizeHint() const {
    // The height comes from heightForWidth at the width actually given.
    return QSize(44, m_title->sizeHint().height() + spacing + 44);
}

void VaultChoices::resizeEvent(QResizeEvent*) { arrange(width(), true); }

} // namespace kv
