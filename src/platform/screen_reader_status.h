#pragma once

#include <QDBusConnection>
#include <QObject>
#include <QString>
#include <QStringList>
#include <QVariantMap>

namespace kv {

// Whether a screen reader runs in the desktop session: the ScreenReaderEnabled property of the
// accessibility bus's org.a11y.Status interface on the session bus, read once and then
// followed through PropertiesChanged. No answer, or one of another type, means no screen
// reader. Main thread only.
class ScreenReaderStatus : public QObject {
    Q_OBJECT
    Q_PROPERTY(bool enabled READ isEnabled NOTIFY enabledChanged)
public:
    static constexpr const char* service = "org.a11y.Bus";
    static constexpr const char* path = "/org/a11y/bus";
    static constexpr const char* interface = "org.a11y.Status";
    static constexpr const char* property = "ScreenReaderEnabled";

    // Follows the desktop over the given bus.
    explicit ScreenReaderStatus(const QDBusConnection& bus, QObject* parent = nullptr);
    // A fixed answer and no bus; it changes only through setEnabled.
    explicit ScreenReaderStatus(bool enabled, QObject* parent = nullptr);

    bool isEnabled() const { return m_enabled; }
    // True once the first read has answered (or failed).
    bool isSettled() const { return m_settled; }

    // Take a value as if the desktop had announced it.
    void setEnabled(bool on);

signals:
    void enabledChanged(bool on);
    void settled();

private slots:
    void onPropertiesChanged(const QString& interfaceName, const QVariantMap& changed, const QStringList& invalidated);

private:
    void read();

    QDBusConnection m_bus;
    bool m_enabled = false;
    bool m_settled = true;
};

} // namespace kv
