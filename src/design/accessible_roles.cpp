/*
 * Supplies Qt's accessibility layer with interfaces for the switch, the chooser option and the
 * heading. Qt hands factory a class name and an object; the name picks the wrapper, and null means
 * this factory has nothing to offer. The wrappers keep no state of their own: names and checked
 * states are read from the live widget when asked, and actions go through the button's click.
 */
#include "design/accessible_roles.h"

#include "design/vault_choices.h"
#include "design/vault_toggle.h"

#include <QAccessibleWidget>

namespace kv {

namespace {

// A checkable button named by its own text.
class CheckableAccessible : public QAccessibleWidget {
public:
    CheckableAccessible(QWidget* widget, QAccessible::Role role) : QAccessibleWidget(widget, role) {}
    // The cast is unchecked, so a class that factory gives one of these wrappers must derive from
    // QAbstractButton.
    QAbstractButton* button() const { return static_cast<QAbstractButton*>(widget()); }
    QString text(QAccessible::Text t) const override {
        if (t == QAccessible::Name) return button()->text();
        return QAccessibleWidget::text(t);
    }
};

class ToggleAccessible : public CheckableAccessible {
public:
    explicit ToggleAccessible(QWidget* widget) : CheckableAccessible(widget, QAccessible::CheckBox) {}
    QAccessible::State state() const override {
        QAccessible::State s = QAccessibleWidget::state();
        s.checkable = true;
        s.checked = button()->isChecked();
        return s;
    }
    QStringList actionNames() const override { return {toggleAction(), pressAction()}; }
    void doAction(const QString& name) override {
        // Both names end in click(), so the button's own signals fire as for a mouse click, and a
        // disabled button does nothing.
        if (name == toggleAction() || name == pressAction()) button()->click();
    }
};

class OptionAccessible : public CheckableAccessible {
public:
    explicit OptionAccessible(QWidget* widget) : CheckableAccessible(widget, QAccessible::RadioButton) {}
    QAccessible::State state() const override {
        QAccessible::State s = QAccessibleWidget::state();
        s.checkable = true;
        s.selectable = true;
        s.checked = button()->isChecked();
        s.selected = button()->isChecked();
        return s;
    }
    QStringList actionNames() const override { return {pressAction()}; }
    void doAction(const QString& name) override {
        if (name == pressAction()) button()->click();
    }
};

class HeadingAccessible : public QAccessibleWidget {
public:
    explicit HeadingAccessible(QWidget* widget) : QAccessibleWidget(widget, QAccessible::Heading) {}
    QString text(QAccessible::Text t) const override {
        if (t == QAccessible::Name) return static_cast<QLabel*>(widget())->text();
        return QAccessibleWidget::text(t);
    }
};

QAccessibleInterface* factory(const QString& className, QObject* object) {
    // Qt asks about plain objects too; this check is what makes the cast to QWidget below valid.
    if (!object || !object->isWidgetType()) return nullptr;
    auto* widget = static_cast<QWidget*>(object);
    // The strings are meta-object names, namespace included. Renaming or moving a class without
    // changing its string here still compiles but silently loses the wrapper.
    if (className == QLatin1String("kv::VaultToggle")) return new ToggleAccessible(widget);
    if (className == QLatin1String("kv::VaultChoiceOption")) return new OptionAccessible(widget);
    if (className == QLatin1String("kv::VaultHeading")) return new HeadingAccessible(widget);
    return nullptr;
}

} // namespace

void installDesignAccessibility() {
    // The static's initialiser runs once, so the call from each VaultHeading constructor registers
    // factory a single time.
    static const bool installed = [] {
        QAccessible::installFactory(factory);
        return true;
    }();
    (void)installed;
}

VaultHeading::VaultHeading(const QString& text, QWidget* parent) : QLabel(text, parent) {
    installDesignAccessibility();
}

} // namespace kv
