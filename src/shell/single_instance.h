#pragma once

#include <QDBusConnection>
#include <QObject>
#include <QString>

namespace kv {

// One program per session: the first launch owns a well-known name on the session bus; a
// later launch asks it to show its vault window and ends. Showing the window is all another
// process can ask for.
class SingleInstance : public QObject {
    Q_OBJECT
    Q_CLASSINFO("D-Bus Interface", "com.kestravond.Password")
public:
    static inline const QString serviceName = QStringLiteral("com.kestravond.Password");
    static inline const QString objectPath = QStringLiteral("/com/kestravond/Password");

    explicit SingleInstance(QDBusConnection bus, QObject* parent = nullptr);
    ~SingleInstance() override;

    // True when this process now owns the name (or there is no bus to share); false when
    // another process owns it, which has then been asked to show its window.
    bool claim();

public slots:
    Q_SCRIPTABLE void Show();

signals:
    void showRequested();

private:
    QDBusConnection m_bus;
    bool m_owner = false;
};

} // namespace kv
