/*
 * Settles which launch runs on: claim tries to take the bus name, and a launch that loses calls
 * Show on the owner, whose slot emits showRequested.
 */
#include "shell/single_instance.h"

#include <QDBusConnectionInterface>
#include <QDBusMessage>

namespace kv {

SingleInstance::SingleInstance(QDBusConnection bus, QObject* parent) : QObject(parent), m_bus(std::move(bus)) {}

SingleInstance::~SingleInstance() {
    if (!m_owner) return;
    m_bus.unregisterObject(objectPath);
    m_bus.unregisterService(serviceName);
}

bool SingleInstance::claim() {
    if (!m_bus.isConnected()) return true;
    // The object is registered before the name, so whoever finds the name taken also finds Show
    // there.
    if (!m_bus.registerObject(objectPath, this, QDBusConnection::ExportScriptableSlots)) return true;
    auto* bus = m_bus.interface();
    if (!bus) return true;
    const auto reply = bus->registerService(serviceName, QDBusConnectionInterface::DontQueueService,
                                            QDBusConnectionInterface::DontAllowReplacement);
    if (reply.isValid() && reply.value() == QDBusConnectionInterface::ServiceRegistered) {
        m_owner = true;
        return true;
    }
    // m_owner is still false, so the destructor would not remove the object.
    m_bus.unregisterObject(objectPath);
    if (!reply.isValid()) return true; // the bus cannot tell: run on our own
    auto call = QDBusMessage::createMethodCall(serviceName, objectPath, QStringLiteral("com.kestravond.Password"),
                                               QStringLiteral("Show"));
    // Waits with the event loop running, so a first copy in this same process could answer.
    m_bus.call(call, QDBus::BlockWithGui, 5000);
    // The answer to Show is not looked at: after five seconds at most, this launch gives way.
    return false;
}

void SingleInstance::Show() { emit showRequested(); }

} // namespace kv
