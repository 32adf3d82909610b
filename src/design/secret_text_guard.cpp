/*
 * Stands in Qt's accessibility update path and replaces the text of line edits that do not echo
 * normally with bullets before passing the event on. Once installed, handle() receives each
 * update, asks carriesSecret() and forwards the original, a masked copy or nothing. The handler it
 * forwards to is shared state set by install() and cleared by uninstall().
 */
#include "design/secret_text_guard.h"

#include <QAccessible>
#include <QLineEdit>
#include <QtGui/private/qguiapplication_p.h>
#include <qpa/qplatformaccessibility.h>
#include <qpa/qplatformintegration.h>

namespace kv::SecretTextGuard {

namespace {

Next next = nullptr;
bool installed = false;
QAccessible::UpdateHandler previous = nullptr;

// An installed update handler replaces Qt's own delivery, so without an earlier handler the event
// must be taken to the platform bridge here.
void platform(QAccessibleEvent* event) {
    if (QPlatformIntegration* integration = QGuiApplicationPrivate::platformIntegration())
        if (QPlatformAccessibility* bridge = integration->accessibility()) bridge->notifyAccessibilityUpdate(event);
}

// One bullet per UTF-16 unit keeps the length, so the positions in the events still fit.
QString bullets(const QString& text) { return QString(text.size(), QChar(0x2022)); }

} // namespace

void handle(QAccessibleEvent* event) {
    // Another handler installed before us keeps its place behind the guard.
    const Next onward = next ? next : previous ? previous : platform;
    if (!carriesSecret(*event)) {
        onward(event);
        return;
    }
    switch (event->type()) {
    case QAccessible::TextInserted: {
        const auto* inserted = static_cast<QAccessibleTextInsertEvent*>(event);
        // The masked event lives on the stack and is valid only during the onward call.
        QAccessibleTextInsertEvent masked(event->object(), inserted->changePosition(), bullets(inserted->textInserted()));
        onward(&masked);
        return;
    }
    case QAccessible::TextRemoved: {
        const auto* removed = static_cast<QAccessibleTextRemoveEvent*>(event);
        QAccessibleTextRemoveEvent masked(event->object(), removed->changePosition(), bullets(removed->textRemoved()));
        onward(&masked);
        return;
    }
    case QAccessible::TextUpdated: {
        const auto* updated = static_cast<QAccessibleTextUpdateEvent*>(event);
        QAccessibleTextUpdateEvent masked(event->object(), updated->changePosition(), bullets(updated->textRemoved()),
                                          bullets(updated->textInserted()));
        onward(&masked);
        return;
    }
    default:
        return; // a value change: nothing of it may leave
    }
}

bool carriesSecret(const QAccessibleEvent& event) {
    switch (event.type()) {
    case QAccessible::TextInserted:
    case QAccessible::TextRemoved:
    case QAccessible::TextUpdated:
    case QAccessible::ValueChanged:
        break;
    default:
        return false;
    }
    const auto* edit = qobject_cast<const QLineEdit*>(event.object());
    // Password, NoEcho and PasswordEchoOnEdit all count as secret.
    return edit && edit->echoMode() != QLineEdit::Normal;
}

void install(Next onward) {
    next = onward;
    // A repeated call changes only the onward handler. Installing again would store handle() as
    // previous, and it would then call itself without end.
    if (installed) return;
    previous = QAccessible::installUpdateHandler(handle);
    installed = true;
}

void uninstall() {
    if (!installed) return;
    // A null previous gives delivery back to Qt.
    QAccessible::installUpdateHandler(previous);
    previous = nullptr;
    next = nullptr;
    installed = false;
}

} // namespace kv::SecretTextGuard
