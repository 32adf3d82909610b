#pragma once

#include <QDBusConnection>
#include <QObject>
#include <QString>

#include <chrono>

namespace kv::test {

// Proves that signals which must be ignored have been handled: a bus delivers what one
// connection receives in order, so once a marker signal sent after them has arrived here,
// everything sent before it has been dispatched too. Listens for `name` on `interface` at
// `path` of `service`.
class DBusMarker : public QObject {
    Q_OBJECT
public:
    DBusMarker(QDBusConnection bus, const QString& service, const QString& path, const QString& interface,
               const QString& name);

    // Waits until the marker has arrived `count` times since this was made.
    bool waitForArrivals(int count = 1, std::chrono::milliseconds timeout = std::chrono::seconds(10));

public slots:
    void arrived();

private:
    int m_arrivals = 0;
};

} // namespace kv::test
