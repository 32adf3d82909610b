#pragma once

#include <QDBusConnection>
#include <QDBusUnixFileDescriptor>
#include <QObject>
#include <QString>
#include <QVariantMap>

namespace kv {

// The desktop session's reasons to lock at once: the machine going to sleep or powering off
// (logind, system bus), the session being locked or switched away from (logind session), and
// a screen saver starting (session bus). It only ever asks to lock; nothing it hears can unlock
// or reveal anything. Main thread only.
class SessionEvents : public QObject {
    Q_OBJECT
public:
    // The real buses and the session this program runs in.
    explicit SessionEvents(QObject* parent = nullptr);
    // sessionId names the logind session ("auto": the caller's own).
    SessionEvents(QDBusConnection systemBus, QDBusConnection sessionBus, QString sessionId,
                  QObject* parent = nullptr);
    ~SessionEvents() override;

    // True while a logind sleep delay is held (the machine waits for our lock before sleeping).
    bool holdsSleepDelay() const { return m_sleepDelay.isValid(); }

signals:
    // Emitted on the main thread; receivers lock directly in their slot. A held sleep delay is
    // released only after every receiver has returned.
    void lockRequested();
    void sleepDelayChanged(bool held);

private slots:
    void onPrepareForSleep(bool starting);
    void onPrepareForShutdown(bool starting);
    void onSessionLock();
    void onSessionPropertiesChanged(const QString& interface, const QVariantMap& changed,
                                    const QStringList& invalidated);
    void onScreenSaverActiveChanged(bool active);

private:
    void takeSleepDelay();
    void releaseSleepDelay();
    void watchSession(const QString& path);
    void requestLock();

    QDBusConnection m_system;
    QDBusConnection m_session;
    QDBusUnixFileDescriptor m_sleepDelay;
    bool m_takingDelay = false;
    QString m_sessionPath;
};

} // namespace kv
