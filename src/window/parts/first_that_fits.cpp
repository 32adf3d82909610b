/*
 * Measures and places one set of widgets as a row or as a column, deciding afresh from the width
 * at each call. Size hints and real layout run through the same arrange code. Its apply flag
 * separates a pure measurement from a pass that moves the widgets and records the mode, so the
 * height reported to a parent layout agrees with what is placed later. New passes come from
 * resizing, from layout requests and from children being shown or hidden.
 */
#include "window/parts/first_that_fits.h"

#include <QEvent>
#include <QLabel>
#include <QResizeEvent>

#include <algorithm>
#include <cmath>

namespace kv {

// The widget's own height limits are applied last: with a maximum height of 20, a minimum size
// hint of 24 still gives 20.
int heightAt(const QWidget* widget, int width) {
    const int natural = widget->hasHeightForWidth() ? widget->heightForWidth(width) : widget->sizeHint().height();
    return std::clamp(std::max(natural, widget->minimumSizeHint().height()), widget->minimumHeight(),
                      widget->maximumHeight());
}

FirstThatFits::FirstThatFits(Row row, Column column, QWidget* parent)
    : QWidget(parent), m_rowSpec(std::move(row)), m_columnSpec(std::move(column)) {
    // The column's widgets are taken first and the row adds those not yet listed, so a widget
    // named in both is adopted once. Spaces have a null widget and are passed over.
    QList<QWidget*> widgets = m_columnSpec.order;
    for (const Slot& slot : m_rowSpec.items) {
        if (slot.widget && !widgets.contains(slot.widget)) widgets.append(slot.widget);
    }
    for (QWidget* widget : widgets) {
        widget->setParent(this);
        widget->installEventFilter(this);
    }
    QSizePolicy policy(QSizePolicy::Preferred, QSizePolicy::Preferred);
    policy.setHeightForWidth(true);
    setSizePolicy(policy);
}

int FirstThatFits::idealWidth(const QWidget* widget) {
    if (const auto* label = qobject_cast<const QLabel*>(widget); label && label->wordWrap()) {
        const QMargins m = label->contentsMargins();
        int widest = 0;
        for (const QString& line : label->text().split(u'\n'))
            widest = std::max(widest, label->fontMetrics().horizontalAdvance(line));
        return widest + m.left() + m.right() + 2 * label->margin() + 1;
    }
    return std::max(widget->sizeHint().width(), widget->minimumWidth());
}

// Counts an expanding widget at its minimum size hint and the others at their ideal width, so the
// row stays in use while expanding texts can still shrink. Spacing also goes around spaces: 50, a
// space of 10 and 30 with spacing 8 need 50 + 8 + 10 + 8 + 30 = 106.
int FirstThatFits::rowWidth() const {
    int width = 0;
    int shown = 0;
    for (const Slot& slot : m_rowSpec.items) {
        if (slot.widget && slot.widget->isHidden()) continue;
        if (shown++ > 0) width += m_rowSpec.spacing;
        if (!slot.widget) {
            width += slot.minimum;
        } else if (slot.expands) {
            width += std::max(slot.minimum, slot.widget->minimumSizeHint().width());
        } else {
            width += std::max(slot.minimum, idealWidth(slot.widget));
        }
    }
    return width;
}

QSize FirstThatFits::sizeHint() const {
    // At exactly this width the test in arrange picks the row, so the hint is the row's size.
    const int width = rowWidth();
    return QSize(width, heightForWidth(width));
}

QSize FirstThatFits::minimumSizeHint() const {
    int width = 0;
    for (QWidget* widget : m_columnSpec.order) {
        if (!widget->isHidden()) width = std::max(width, widget->minimumSizeHint().width());
    }
    return QSize(width, heightForWidth(width));
}

int FirstThatFits::heightForWidth(int width) const {
    // Casting const away holds only because arrange with apply false changes neither m_row nor a
    // widget's geometry.
    return const_cast<FirstThatFits*>(this)->arrange(width, false);
}

int FirstThatFits::arrange(int width, bool apply) {
    const bool row = width >= rowWidth();
    if (apply) m_row = row;
    return row ? arrangeRow(width, apply) : arrangeColumn(width, apply);
}

void FirstThatFits::place(QWidget* widget, int x, int y, int width, int height, int total) const {
    // x counts from the leading edge. Under right-to-left a widget 30 wide at x 10 in a total of
    // 100 lands at 60.
    const int left = layoutDirection() == Qt::RightToLeft ? total - x - width : x;
    widget->setGeometry(left, y, width, height);
}

int FirstThatFits::arrangeRow(int width, bool apply) {
    struct Placed {
        const Slot* slot;
        int width;
    };
    QList<Placed> placed;
    int used = 0;
    int spaces = 0;
    int expanding = 0;
    for (const Slot& slot : m_rowSpec.items) {
        if (slot.widget && slot.widget->isHidden()) continue;
        // These starting widths must match those in rowWidth, or the row could be chosen at a
        // width it overflows.
        int w = slot.minimum;
        if (slot.widget && !slot.expands) w = std::max(slot.minimum, idealWidth(slot.widget));
        if (slot.widget && slot.expands) w = std::max(slot.minimum, slot.widget->minimumSizeHint().width());
        if (!slot.widget) ++spaces;
        if (slot.widget && slot.expands) ++expanding;
        if (!placed.isEmpty()) used += m_rowSpec.spacing;
        used += w;
        placed.append({&slot, w});
    }
    int extra = std::max(0, width - used);
    // Widgets that expand first take what they need for their ideal width (a title on one
    // line), and only then do the spaces widen: a space never takes room a text could use.
    if (spaces > 0) {
        for (Placed& p : placed) {
            if (!p.slot->widget || !p.slot->expands || extra <= 0) continue;
            // Earlier slots are served first: with 30 to spare and two titles each 20 short, the
            // first gets 20 and the second 10.
            const int given = std::min(extra, std::max(0, idealWidth(p.slot->widget) - p.width));
            p.width += given;
            extra -= given;
        }
    }
    // What is left over goes to the flexible spaces, else to the widgets that expand, all of
    // it: each takes an even part of what the ones before it left.
    int sharers = spaces > 0 ? spaces : expanding;
    for (Placed& p : placed) {
        const bool shares = spaces > 0 ? !p.slot->widget : (p.slot->widget && p.slot->expands);
        if (!shares || sharers == 0) continue;
        // Rounding up leaves no pixel over: 10 among three sharers gives 4, 3 and 3.
        const int given = (extra + sharers - 1) / sharers;
        p.width += given;
        extra -= given;
        --sharers;
    }
    int height = 0;
    for (const Placed& p : placed) {
        if (p.slot->widget) height = std::max(height, heightAt(p.slot->widget, p.width));
    }
    if (apply) {
        int x = 0;
        for (const Placed& p : placed) {
            if (p.slot->widget) {
                const int h = m_rowSpec.vertical & Qt::AlignTop ? heightAt(p.slot->widget, p.width)
                                                                : std::min(height, heightAt(p.slot->widget, p.width));
                // Without AlignTop a widget is centred: 20 high in a row of 30 starts at 5.
                const int y = m_rowSpec.vertical & Qt::AlignTop ? 0 : (height - h) / 2;
                place(p.slot->widget, x, y, p.width, h, width);
            }
            x += p.width + m_rowSpec.spacing;
        }
    }
    return height;
}

int FirstThatFits::arrangeColumn(int width, bool apply) {
    int y = 0;
    bool first = true;
    for (QWidget* widget : m_columnSpec.order) {
        if (widget->isHidden()) continue;
        if (!first) y += m_columnSpec.spacing;
        first = false;
        // Without fill, a widget whose ideal width exceeds the column is cut to the column's width
        // and measured there, so wrapping text grows taller.
        const int w = m_columnSpec.fill ? width : std::min(width, idealWidth(widget));
        const int h = heightAt(widget, w);
        if (apply) place(widget, 0, y, w, h, width);
        y += h;
    }
    return y;
}

bool FirstThatFits::event(QEvent* event) {
    if (event->type() == QEvent::LayoutRequest || event->type() == QEvent::LayoutDirectionChange) {
        // The needed height may have changed, so the parent is told. Arranging at once covers the
        // case where this widget keeps its size and gets no resize event.
        updateGeometry();
        arrange(width(), true);
    }
    return QWidget::event(event);
}

bool FirstThatFits::eventFilter(QObject* watched, QEvent* event) {
    // These events report a child's own show or hide, the state that the isHidden tests read.
    if (event->type() == QEvent::ShowToParent || event->type() == QEvent::HideToParent) {
        updateGeometry();
        arrange(width(), true);
    }
    return QWidget::eventFilter(watched, event);
}

void FirstThatFits::resizeEvent(QResizeEvent* event) {
    arrange(event->size().width(), true);
    QWidget::resizeEvent(event);
}

} // namespace kv
