#pragma once

// Whether every text on screen has room: walks the widget trees of the shown windows and
// measures each label's, button's and self-drawn text with its own font against the rectangle
// it is drawn in, and that rectangle against every ancestor up to the window (a scroll area's
// viewport lets its content run past it downwards, not sideways when it cannot scroll sideways).
// Texts cut with an ellipsis on purpose are left out where their view says so. A text field that
// is not being typed in shows its text from where the text begins. With KV_TEXTFIT_DEBUG set, a
// problem also lists the sizes of the widgets around it.

#include "design/text_runs.h"

#include <QAbstractButton>
#include <QAbstractScrollArea>
#include <QApplication>
#include <QFontMetricsF>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRegularExpression>
#include <QStyle>
#include <QStyleOptionButton>
#include <QTextDocument>
#include <QWidget>

#include <algorithm>
#include <optional>
#include <string>

namespace kv::test {

struct TextFitProblem {
    QString where; // the widget's object names from the window down
    QString text;
    QString why;
};

inline QString widgetPath(const QWidget* widget) {
    QStringList names;
    for (const QWidget* w = widget; w; w = w->isWindow() ? nullptr : w->parentWidget()) {
        names.prepend(w->objectName().isEmpty() ? QString::fromLatin1(w->metaObject()->className()) : w->objectName());
    }
    return names.join(QLatin1Char('/'));
}

namespace detail {

// Half a point of slack for rounding between the layout's whole points and the text's fractions;
// a point in height, where a line's box counts a whole point below the glyphs' lowest reach.
constexpr double slack = 0.5;
constexpr double heightSlack = 1;

inline QString sizeText(const QSizeF& size) {
    return QStringLiteral("%1×%2").arg(size.width(), 0, 'f', 1).arg(size.height(), 0, 'f', 1);
}

// The rectangle `inside` (in the widget's coordinates) is not cut off by the widget or any
// ancestor up to its window; else why not.
inline std::optional<QString> clippedBy(const QWidget* widget, QRectF inside) {
    const QWidget* at = widget;
    while (true) {
        const QRectF own(at->rect());
        const bool leftOut = inside.left() < own.left() - slack || inside.right() > own.right() + slack;
        const bool topOut = inside.top() < own.top() - heightSlack || inside.bottom() > own.bottom() + heightSlack;
        if (leftOut || topOut) {
            return QStringLiteral("cut by %1 (%2 of %3 at %4,%5 in %6)")
                .arg(widgetPath(at), sizeText(inside.size()))
                .arg(at == widget ? QStringLiteral("itself") : QStringLiteral("an ancestor"))
                .arg(inside.left(), 0, 'f', 1)
                .arg(inside.top(), 0, 'f', 1)
                .arg(sizeText(own.size()));
        }
        if (at->isWindow() || !at->parentWidget()) return std::nullopt;
        const QWidget* parent = at->parentWidget();
        inside.translate(at->pos());
        // Content of a scroll area runs on past its viewport in the directions it scrolls.
        if (const auto* area = qobject_cast<const QAbstractScrollArea*>(parent->parentWidget());
            area && area->viewport() == parent) {
            const QRectF port(parent->rect());
            const bool sideways = area->horizontalScrollBarPolicy() != Qt::ScrollBarAlwaysOff;
            if (!sideways && (inside.left() < port.left() - slack || inside.right() > port.right() + slack)) {
                return QStringLiteral("runs past the sides of the scroll area %1 (%2 wide at %3)")
                    .arg(widgetPath(area))
                    .arg(port.width())
                    .arg(inside.left(), 0, 'f', 1);
            }
            return std::nullopt;
        }
        at = parent;
    }
}

inline void checkRun(const QWidget* widget, const TextRun& run, QList<TextFitProblem>& problems) {
    if (run.text.trimmed().isEmpty() || run.elides) return;
    const QFontMetricsF metrics(run.font);
    QRectF needed;
    if (run.wraps) {
        needed = metrics.boundingRect(QRectF(run.box.left(), run.box.top(), run.box.width(), 1e6),
                                      Qt::TextWordWrap | Qt::AlignLeft | Qt::AlignTop, run.text);
    } else {
        // The advance, or what the text layout gives the line where that is more.
        const double width = std::max(metrics.horizontalAdvance(run.text),
                                      metrics.boundingRect(QRectF(0, 0, 1e6, 1e6), Qt::TextSingleLine, run.text).width());
        const double height = metrics.height();
        needed = QRectF(run.box.left(), run.box.center().y() - height / 2, width, height);
    }
    if (needed.width() > run.box.width() + slack || (run.wraps && needed.height() > run.box.height() + heightSlack)) {
        QString extra;
        if (qEnvironmentVariableIsSet("KV_TEXTFIT_DEBUG"))
            extra = QStringLiteral(" [widget %1x%2 hint %3x%4]").arg(widget->width()).arg(widget->height())
                        .arg(widget->sizeHint().width()).arg(widget->sizeHint().height());
        problems.append({widgetPath(widget), run.text,
                         QStringLiteral("needs %1, has %2").arg(sizeText(needed.size()), sizeText(run.box.size())) + extra});
        return;
    }
    if (const auto cut = clippedBy(widget, needed)) problems.append({widgetPath(widget), run.text, *cut});
}

inline void checkLabel(const QLabel* label, QList<TextFitProblem>& problems) {
    const QString text = label->text();
    if (text.trimmed().isEmpty() || TextFit::elides(label)) return;
    const int margin = label->margin();
    QRect box = label->contentsRect().adjusted(margin, margin, -margin, -margin);
    if (label->indent() > 0) box.adjust(label->indent(), 0, -label->indent(), 0);
    const bool rich =
        label->textFormat() == Qt::RichText || (label->textFormat() == Qt::AutoText && Qt::mightBeRichText(text));
    QSizeF needed;
    if (rich) {
        QTextDocument document;
        document.setDocumentMargin(0);
        document.setDefaultFont(label->font());
        document.setHtml(text);
        document.setTextWidth(label->wordWrap() ? box.width() : -1);
        needed = QSizeF(document.idealWidth(), document.size().height());
    } else {
        // As the label measures and draws it.
        const int flags = int(label->alignment()) | (label->wordWrap() ? Qt::TextWordWrap : 0) | Qt::TextExpandTabs;
        const QFontMetrics metrics(label->font());
        needed = metrics.boundingRect(QRect(box.left(), box.top(), box.width(), 1000000), flags, text).size();
    }
    if (needed.width() > box.width() + slack || needed.height() > box.height() + heightSlack) {
        QString chain;
        if (qEnvironmentVariableIsSet("KV_TEXTFIT_DEBUG"))
            for (const QWidget* w = label; w && !w->isWindow(); w = w->parentWidget())
                chain += QStringLiteral("\n     %1 %2,%3 %4x%5 hint %6x%7 hfw(w)=%8 max %9")
                             .arg(QString::fromLatin1(w->metaObject()->className())).arg(w->x()).arg(w->y()).arg(w->width())
                             .arg(w->height()).arg(w->sizeHint().width()).arg(w->sizeHint().height())
                             .arg(w->hasHeightForWidth() ? w->heightForWidth(w->width()) : -1).arg(w->maximumWidth());
        problems.append({widgetPath(label), text,
                         QStringLiteral("needs %1, has %2").arg(sizeText(needed), sizeText(QSizeF(box.size()))) + chain});
        return;
    }
    const QRectF placed =
        QStyle::alignedRect(label->layoutDirection(), label->alignment(), needed.toSize(), box);
    if (const auto cut = clippedBy(label, placed)) problems.append({widgetPath(label), text, *cut});
}

inline void checkButton(const QAbstractButton* button, QList<TextFitProblem>& problems) {
    QString text = button->text();
    text.remove(QRegularExpression(QStringLiteral("&(?!&)")));
    if (text.trimmed().isEmpty()) return;
    QRectF box(button->rect());
    if (const auto* push = qobject_cast<const QPushButton*>(button)) {
        QStyleOptionButton option;
        option.initFrom(push);
        option.text = push->text();
        option.icon = push->icon();
        option.iconSize = push->iconSize();
        box = push->style()->subElementRect(QStyle::SE_PushButtonContents, &option, push);
        if (!push->icon().isNull()) box.adjust(push->iconSize().width() + 4, 0, 0, 0);
    }
    checkRun(button, TextRun{text, button->font(), box, false, false}, problems);
}

// Whether a text begins at its right: its first letter of a strong direction is right to left,
// or it has none (bullets) and the field runs right to left.
inline bool beginsAtTheRight(const QString& text, Qt::LayoutDirection field) {
    for (const QChar c : text) {
        switch (c.direction()) {
        case QChar::DirL: return false;
        case QChar::DirR:
        case QChar::DirAL: return true;
        default: break;
        }
    }
    return field == Qt::RightToLeft;
}

inline void checkField(QLineEdit* field, QList<TextFitProblem>& problems) {
    const QString shown = field->displayText();
    // A field being typed in follows its caret; a text that fits shows whole.
    if (shown.trimmed().isEmpty() || field->hasFocus()) return;
    if (QFontMetricsF(field->font()).horizontalAdvance(shown) <= field->contentsRect().width() - 4) return;
    // The field settles which part of its text it shows when it is drawn.
    field->grab();
    // The character under the edge where the text begins is its first one.
    const bool right = beginsAtTheRight(shown, field->layoutDirection());
    const QPointF edge(right ? field->width() - 1 : 1, field->height() / 2.0);
    const int at = field->inputMethodQuery(Qt::ImCursorPosition, edge).toInt();
    // A field may hold a secret: its length is told, not its text.
    if (at != 0)
        problems.append({widgetPath(field), QStringLiteral("%1 characters").arg(shown.size()),
                         QStringLiteral("shows from character %1, its first ones cut at the %2")
                             .arg(at)
                             .arg(right ? QStringLiteral("right") : QStringLiteral("left"))});
}

} // namespace detail

// Why the widget is not wholly on screen (hidden, or cut by an ancestor: a scroll area's viewport
// too), or nothing when it is.
inline std::optional<QString> notShownWhole(const QWidget* widget) {
    if (!widget->isVisible()) return QStringLiteral("hidden");
    QRect inside = widget->rect();
    for (const QWidget* at = widget; !at->isWindow() && at->parentWidget(); at = at->parentWidget()) {
        inside.translate(at->pos());
        const QWidget* parent = at->parentWidget();
        if (!parent->rect().contains(inside))
            return QStringLiteral("cut by %1 (%2,%3 %4×%5 in %6×%7)")
                .arg(widgetPath(parent))
                .arg(inside.x())
                .arg(inside.y())
                .arg(inside.width())
                .arg(inside.height())
                .arg(parent->width())
                .arg(parent->height());
    }
    return std::nullopt;
}

// Every text in the shown windows that has no room, with where and why.
inline QList<TextFitProblem> textFitProblems() {
    QList<TextFitProblem> problems;
    for (QWidget* top : QApplication::topLevelWidgets()) {
        if (!top->isVisible()) continue;
        QList<QWidget*> widgets = top->findChildren<QWidget*>();
        widgets.prepend(top);
        for (QWidget* widget : widgets) {
            if (!widget->isVisible() || (widget != top && widget->window() != top)) continue;
            if (const auto* source = dynamic_cast<const TextRunSource*>(widget)) {
                for (const TextRun& run : source->textRuns()) detail::checkRun(widget, run, problems);
            } else if (const auto* label = qobject_cast<const QLabel*>(widget)) {
                detail::checkLabel(label, problems);
            } else if (const auto* button = qobject_cast<const QAbstractButton*>(widget)) {
                detail::checkButton(button, problems);
            } else if (auto* field = qobject_cast<QLineEdit*>(widget)) {
                detail::checkField(field, problems);
            }
        }
    }
    return problems;
}

inline std::string describe(const QList<TextFitProblem>& problems) {
    QString out;
    for (const TextFitProblem& problem : problems)
        out += QStringLiteral("\n  %1: \"%2\" %3").arg(problem.where, problem.text, problem.why);
    return out.toStdString();
}

} // namespace kv::test
