/*
 * Lets widgets report a value, a selected state or their own absence to assistive technologies
 * without a subclass of the widget. The setters keep what is to be reported in dynamic properties,
 * and the factory reads these when Qt asks for an interface, choosing one of our classes or
 * leaving the widget to Qt. Qt keeps an interface once made, so the first setting of a property
 * drops it; later changes of a value or selection leave it in place and send an event.
 */
#include "window/parts/view_accessibility.h"

#include <QAbstractButton>
#include <QAccessible>
#include <QAccessibleWidget>
#include <QVariant>
#include <QWidget>

namespace kv {

namespace {

constexpr const char* valueProperty = "kvAccessibleValue";
constexpr const char* selectedProperty = "kvAccessibleSelected";
constexpr const char* hiddenProperty = "kvAccessibleHidden";

// A push button whose name is its accessible name (else its text), with a value and a
// selected state of our own.
class ValueButtonAccessible : public QAccessibleWidget {
public:
    explicit ValueButtonAccessible(QWidget* widget) : QAccessibleWidget(widget, QAccessible::Button) {}
    // The cast is unchecked: it relies on the factory making this class only for a
    // QAbstractButton.
    QAbstractButton* button() const { return static_cast<QAbstractButton*>(widget()); }
    QString text(QAccessible::Text t) const override {
        if (t == QAccessible::Name) {
            const QString name = widget()->accessibleName();
            return name.isEmpty() ? button()->text() : name;
        }
        if (t == QAccessible::Value) return widget()->property(valueProperty).toString();
        return QAccessibleWidget::text(t);
    }
    QAccessible::State state() const override {
        QAccessible::State s = QAccessibleWidget::state();
        const QVariant selected = widget()->property(selectedProperty);
        // A button that was given only a value has no such property and must not be announced as
        // selectable.
        if (selected.isValid()) {
            s.selectable = true;
            s.selected = selected.toBool();
        }
        return s;
    }
    QStringList actionNames() const override { return {pressAction()}; }
    void doAction(const QString& name) override {
        if (name == pressAction()) button()->click();
    }
};

class HiddenAccessible : public QAccessibleWidget {
public:
    explicit HiddenAccessible(QWidget* widget) : QAccessibleWidget(widget, QAccessible::NoRole) {}
    QString text(QAccessible::Text) const override { return {}; }
    QAccessible::State state() const override {
        QAccessible::State s = QAccessibleWidget::state();
        // Set over the widget's real state, so a widget plainly on screen is still skipped.
        s.invisible = true;
        s.focusable = false;
        return s;
    }
};

QAccessibleInterface* factory(const QString&, QObject* object) {
    auto* widget = qobject_cast<QWidget*>(object);
    if (!widget) return nullptr;
    // Asked first, so a hidden button stays hidden even when it also has a value or a selected
    // state.
    if (widget->property(hiddenProperty).toBool()) return new HiddenAccessible(widget);
    // What counts is that a property was set, not what it holds: an empty value or a false
    // selection still picks our class.
    if (qobject_cast<QAbstractButton*>(widget) &&
        (widget->property(valueProperty).isValid() || widget->property(selectedProperty).isValid()))
        return new ValueButtonAccessible(widget);
    // Null hands the widget on to the other factories and Qt's own interfaces.
    return nullptr;
}

void valueChanged(QWidget* widget, const QString& value) {
    if (!QAccessible::isActive()) return;
    QAccessibleValueChangeEvent e(widget, value);
    QAccessible::updateAccessibility(&e);
}

void selectionChanged(QWidget* widget) {
    if (!QAccessible::isActive()) return;
    QAccessible::State states;
    // In this event the bits name the states that changed, not their new values, so it is true for
    // deselecting too; the reader then asks state().
    states.selected = true;
    QAccessibleStateChangeEvent e(widget, states);
    QAccessible::updateAccessibility(&e);
}

// A widget may already have an interface (made while it was being built, when accessibility is
// active): it is dropped so that the next query makes one of ours.
void forgetInterface(QWidget* widget) {
    if (QAccessibleInterface* made = QAccessible::queryAccessibleInterface(widget))
        QAccessible::deleteAccessibleInterface(QAccessible::uniqueId(made));
}

} // namespace

void installViewAccessibility() {
    // A static local is initialised once, so the factory is registered a single time however many
    // setters call this.
    static const bool installed = [] {
        QAccessible::installFactory(factory);
        return true;
    }();
    Q_UNUSED(installed);
}

namespace ViewAccessibility {

void setValue(QWidget* button, const QString& value) {
    installViewAccessibility();
    const QVariant old = button->property(valueProperty);
    button->setProperty(valueProperty, value);
    // Comes after setProperty, because the factory looks at the property when the next query makes
    // the new interface.
    if (!old.isValid()) forgetInterface(button);
    // The first value sends no event, and neither does setting the same text again.
    if (old.isValid() && old.toString() != value) valueChanged(button, value);
}

QString value(const QWidget* button) { return button->property(valueProperty).toString(); }

void setSelected(QWidget* button, bool selected) {
    installViewAccessibility();
    const QVariant old = button->property(selectedProperty);
    button->setProperty(selectedProperty, selected);
    if (!old.isValid()) forgetInterface(button);
    if (old.isValid() && old.toBool() != selected) selectionChanged(button);
}

void hide(QWidget* widget) {
    installViewAccessibility();
    // A second call returns early and leaves the interface already made in place.
    if (widget->property(hiddenProperty).toBool()) return;
    widget->setProperty(hiddenProperty, true);
    forgetInterface(widget);
}

bool isHidden(const QWidget* widget) { return widget->property(hiddenProperty).toBool(); }

} // namespace ViewAccessibility
} // namespace kv
