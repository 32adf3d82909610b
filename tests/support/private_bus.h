#pragma once

#include <QDBusConnection>
#include <QProcess>
#include <QString>
#include <QStringList>

#include <memory>

namespace kv::test {

// A D-Bus daemon of the test's own (session configuration), stopped when this goes away. It
// can stand in for the system bus as well: give its address to whoever expects the system bus.
class PrivateBus {
public:
    PrivateBus();
    ~PrivateBus();
    PrivateBus(const PrivateBus&) = delete;
    PrivateBus& operator=(const PrivateBus&) = delete;

    bool isRunning() const { return !m_address.isEmpty(); }
    QString address() const { return m_address; }
    // A connection of this test process, opened on first use under a name of its own.
    QDBusConnection connection();

private:
    QProcess m_daemon;
    QString m_address;
    QString m_connectionName;
};

// A python3-dbusmock service on private buses, stopped when this goes away. Debian's module
// belongs to /usr/bin/python3.
class DBusMock {
public:
    // arguments go to `python3 -m dbusmock` (a template or a name, path and interface).
    DBusMock(PrivateBus& systemBus, PrivateBus& sessionBus, const QStringList& arguments);
    ~DBusMock();
    DBusMock(const DBusMock&) = delete;
    DBusMock& operator=(const DBusMock&) = delete;

    // Waits until the service owns its name on the given bus.
    bool waitForName(QDBusConnection bus, const QString& name);

private:
    QProcess m_process;
};

} // namespace kv::test
