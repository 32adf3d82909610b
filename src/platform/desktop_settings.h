#pragma once

#include <QDBusConnection>
#include <QDBusVariant>
#include <QObject>
#include <QString>

namespace kv {

// The desktop's appearance wishes: colour scheme, reduce motion and increased contrast.
// Read from the XDG desktop portal's Settings interface (which also carries GNOME's settings)
// and followed through its SettingChanged signal. Anything that does not answer, or answers
// with the wrong type, leaves the value at its default: no preference, motion on, standard
// contrast. Main thread only.
class DesktopSettings : public QObject {
    Q_OBJECT
    Q_PROPERTY(ColorScheme colorScheme READ colorScheme NOTIFY colorSchemeChanged)
    Q_PROPERTY(bool reduceMotion READ reduceMotion NOTIFY reduceMotionChanged)
    Q_PROPERTY(bool increasedContrast READ increasedContrast NOTIFY increasedContrastChanged)
public:
    // The portal's own numbers.
    enum class ColorScheme { NoPreference = 0, Dark = 1, Light = 2 };
    Q_ENUM(ColorScheme)

    struct Values {
        ColorScheme colorScheme = ColorScheme::NoPreference;
        bool reduceMotion = false;
        bool increasedContrast = false;
    };

    static constexpr const char* portalService = "org.freedesktop.portal.Desktop";
    static constexpr const char* portalPath = "/org/freedesktop/portal/desktop";
    static constexpr const char* portalInterface = "org.freedesktop.portal.Settings";

    // Follows the desktop over the given bus.
    explicit DesktopSettings(const QDBusConnection& bus, QObject* parent = nullptr);
    // Fixed values and no bus; the values change only through the setters below.
    explicit DesktopSettings(Values values, QObject* parent = nullptr);

    ColorScheme colorScheme() const { return m_values.colorScheme; }
    // Only an explicit dark preference is dark; no preference means light.
    bool prefersDark() const { return m_values.colorScheme == ColorScheme::Dark; }
    bool reduceMotion() const { return m_values.reduceMotion; }
    bool increasedContrast() const { return m_values.increasedContrast; }
    // True once every first read has answered (or failed).
    bool isSettled() const { return m_pending == 0; }

    // Take a value as if the desktop had announced it.
    void setColorScheme(ColorScheme scheme);
    void setReduceMotion(bool on);
    void setIncreasedContrast(bool on);

signals:
    void colorSchemeChanged(kv::DesktopSettings::ColorScheme scheme);
    void reduceMotionChanged(bool on);
    void increasedContrastChanged(bool on);
    void settled();

private slots:
    void onSettingChanged(const QString& nameSpace, const QString& key, const QDBusVariant& value);

private:
    void readSetting(const QString& nameSpace, const QString& key);
    void take(const QString& nameSpace, const QString& key, const QVariant& value);

    QDBusConnection m_bus;
    Values m_values;
    int m_pending = 0;
};

} // namespace kv
