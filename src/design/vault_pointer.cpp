/*
 * Gives widgets a hand cursor while enabled and remembers whether their focus came from the
 * keyboard. Both work through event filters that watch and pass events on, so the widgets need no
 * overrides. The focus filter writes a dynamic property on the widget, and hasKeyboardFocus reads
 * it back at paint time.
 */
#include "design/vault_pointer.h"

#include <QEvent>
#include <QFocusEvent>
#include <QWidget>

namespace kv {

namespace {

constexpr auto keyboardFocusProperty = "kvKeyboardFocus";

void applyCursor(QWidget* widget) {
    if (widget->isEnabled()) widget->setCursor(Qt::PointingHandCursor);
    else widget->unsetCursor();
}

class PointerFilter : public QObject {
public:
    using QObject::QObject;
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::EnabledChange) applyCursor(static_cast<QWidget*>(watched));
        return false;
    }
};

class FocusFilter : public QObject {
public:
    using QObject::QObject;
    bool eventFilter(QObject* watched, QEvent* event) override {
        auto* widget = static_cast<QWidget*>(watched);
        if (event->type() == QEvent::FocusIn) {
            switch (static_cast<QFocusEvent*>(event)->reason()) {
            case Qt::TabFocusReason:
            case Qt::BacktabFocusReason:
            case Qt::ShortcutFocusReason:
                widget->setProperty(keyboardFocusProperty, true);
                break;
            case Qt::ActiveWindowFocusReason:
            case Qt::PopupFocusReason:
                break; // coming back keeps what the focus was
            default:
                widget->setProperty(keyboardFocusProperty, false);
                break;
            }
            widget->update();
        } else if (event->type() == QEvent::FocusOut) {
            const auto reason = static_cast<QFocusEvent*>(event)->reason();
            // Losing focus to another window or a popup leaves the property set, because the
            // matching FocusIn above does not set it again.
            if (reason != Qt::ActiveWindowFocusReason && reason != Qt::PopupFocusReason) {
                widget->setProperty(keyboardFocusProperty, false);
            }
            widget->update();
        }
        return false;
    }
};

} // namespace

void vaultPointer(QWidget* widget) {
    if (!widget) return;
    // The widget is the filter's parent, so the filter is deleted along with it.
    widget->installEventFilter(new PointerFilter(widget));
    applyCursor(widget);
}

void trackKeyboardFocus(QWidget* widget) {
    if (!widget) return;
    widget->installEventFilter(new FocusFilter(widget));
}

bool hasKeyboardFocus(const QWidget* widget) {
    // The property can stay true while focus is in another window or a popup, so hasFocus() must
    // hold too.
    return widget && widget->hasFocus() && widget->property(keyboardFocusProperty).toBool();
}

} // namespace kv
