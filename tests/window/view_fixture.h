#pragma once

#include "design/motion.h"
#include "design/theme.h"
#include "platform/desktop_settings.h"
#include "support/design_scopes.h"
#include "vault_model_fixture.h"
#include "window/parts/view_accessibility.h"

#include <QAccessible>
#include <QApplication>
#include <QTest>
#include <QWidget>

namespace kv::test {

// The window's views over the model fixture: a light theme of their own, animations and waits
// on the virtual scheduler, cues and speech recorded, and the German test table (see
// fixtures/lookup) as the place where texts are looked up.
class ViewFixture : public VaultModelFixture {
protected:
    ViewFixture() { installViewAccessibility(); }

    VaultViewNeeds viewNeeds() { return viewNeedsDrawnWith(theme, QStringLiteral(":/fixtures/window")); }

    // Shows a widget in a window of its own and waits until it is on screen.
    static void showWindow(QWidget& window) {
        window.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    }

    // Lets animations land.
    void settle() { scheduler.advance(std::chrono::seconds(3)); }

    static QString accessibleText(QWidget* widget, QAccessible::Text which) {
        QAccessibleInterface* face = QAccessible::queryAccessibleInterface(widget);
        return face ? face->text(which) : QString();
    }
    static QAccessible::State accessibleState(QWidget* widget) {
        QAccessibleInterface* face = QAccessible::queryAccessibleInterface(widget);
        return face ? face->state() : QAccessible::State();
    }

    DesktopSettings desktop{DesktopSettings::Values{DesktopSettings::ColorScheme::Light, false, false}};
    MotionTime motion{clock, scheduler};
    Theme theme{desktop, motion};
    ApplicationThemeScope themeScope{theme};
};

} // namespace kv::test
