/*
 * Speaks short messages through the screen reader by raising accessibility events on an invisible
 * object. Each announcement stores its text in that carrier, whose registered interface returns it
 * as its name, and then raises the events. One carrier is reused, so a new message replaces the
 * last one.
 */
#include "window/model/accessible_announcer.h"

#include "platform/screen_reader_status.h"

#include <QAccessible>
#include <QAccessibleObject>
#include <QGuiApplication>

namespace kv {

namespace {

// The object an announcement hangs on; its accessible name is the text being spoken.
class AnnouncementCarrier : public QObject {
public:
    using QObject::QObject;
    QString text;
};

class AnnouncementInterface : public QAccessibleObject {
public:
    explicit AnnouncementInterface(AnnouncementCarrier* carrier) : QAccessibleObject(carrier) {}

    // Hangs the carrier directly under the application, as it belongs to no window.
    QAccessibleInterface* parent() const override { return QAccessible::queryAccessibleInterface(qApp); }
    int childCount() const override { return 0; }
    QAccessibleInterface* child(int) const override { return nullptr; }
    int indexOfChild(const QAccessibleInterface*) const override { return -1; }
    QString text(QAccessible::Text t) const override {
        const auto* carrier = static_cast<const AnnouncementCarrier*>(object());
        // The object is null once the carrier is gone; text kinds other than the name come back
        // empty.
        return carrier && t == QAccessible::Name ? carrier->text : QString();
    }
    QAccessible::Role role() const override { return QAccessible::AlertMessage; }
    QAccessible::State state() const override { return {}; }
};

} // namespace

AccessibleAnnouncer::AccessibleAnnouncer(ScreenReaderStatus& status, std::function<bool()> hasActiveWindow,
                                         QObject* parent)
    : QObject(parent), m_status(status), m_hasActiveWindow(std::move(hasActiveWindow)) {
    auto* carrier = new AnnouncementCarrier(this);
    carrier->setObjectName(QStringLiteral("announcement"));
    m_carrier = carrier;
    // The toolkit's cache owns the interface and deletes it with the carrier.
    QAccessible::registerAccessibleInterface(new AnnouncementInterface(carrier));
}

AccessibleAnnouncer::~AccessibleAnnouncer() { delete m_carrier.data(); }

void AccessibleAnnouncer::announce(const QString& text) {
    if (text.isEmpty() || !m_carrier || !m_status.isEnabled()) return;
    // Without a callback, a focused window of this application counts as active.
    const bool active = m_hasActiveWindow ? m_hasActiveWindow() : QGuiApplication::focusWindow() != nullptr;
    if (!active) return;
    m_text = text;
    // The text must be in place before the events, since a screen reader may read the name as soon
    // as they arrive.
    static_cast<AnnouncementCarrier*>(m_carrier.data())->text = text;
    QAccessibleInterface* iface = QAccessible::queryAccessibleInterface(m_carrier);
    if (!iface) return;
    // Counts just the announcements that get as far as raising events.
    ++m_raised;
    QAccessibleEvent alert(iface, QAccessible::Alert);
    QAccessible::updateAccessibility(&alert);
    QAccessibleEvent shown(iface, QAccessible::ObjectShow);
    QAccessible::updateAccessibility(&shown);
}

} // namespace kv
