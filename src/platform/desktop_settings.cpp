/*
 * Keeps three appearance values in step with the desktop by asking the settings portal over D-Bus.
 * The constructor subscribes to changes and then sends three asynchronous reads; their answers and
 * the later signals both go through take(), which unwraps the value, checks its type and passes it
 * to a setter. m_pending counts the reads still out, and settled() follows the last one, whether
 * it succeeded or not.
 */
#include "platform/desktop_settings.h"

#include <QDBusArgument>
#include <QDBusMessage>
#include <QDBusPendingCallWatcher>
#include <QDBusPendingReply>

namespace kv {

namespace {

constexpr auto appearanceNamespace = "org.freedesktop.appearance";
constexpr auto colorSchemeKey = "color-scheme";
constexpr auto interfaceNamespace = "org.gnome.desktop.interface";
constexpr auto animationsKey = "enable-animations";
constexpr auto a11yNamespace = "org.gnome.desktop.a11y.interface";
constexpr auto highContrastKey = "high-contrast";

// Older portals wrap the answer of Read in a second variant.
QVariant unwrapped(QVariant value) {
    // Each pass removes one wrapper, and the limit bounds the work on deeply nested input. A
    // number inside two variants needs two passes, and the third breaks off.
    for (int depth = 0; depth < 4; ++depth) {
        if (value.metaType() == QMetaType::fromType<QDBusVariant>()) {
            value = value.value<QDBusVariant>().variant();
        } else if (value.metaType() == QMetaType::fromType<QDBusArgument>()) {
            const auto argument = value.value<QDBusArgument>();
            // The invalid QVariant returned here fails the type tests in take().
            if (argument.currentType() != QDBusArgument::VariantType) return {};
            QDBusVariant inner;
            argument >> inner;
            value = inner.variant();
        } else {
            break;
        }
    }
    return value;
}

} // namespace

DesktopSettings::DesktopSettings(const QDBusConnection& bus, QObject* parent)
    : QObject(parent), m_bus(bus) {
    // Nothing is sent without a bus: isSettled() is true at once and settled() is never emitted,
    // so ask the former before waiting for the latter.
    if (!m_bus.isConnected()) return;
    // The slot is found by its signature's type names, so its argument type must be known by
    // name before connecting; otherwise the bus connection silently never delivers.
    qRegisterMetaType<QDBusVariant>();
    // Naming the service makes the bus deliver only signals from the portal's current owner.
    m_bus.connect(portalService, portalPath, portalInterface, "SettingChanged", this,
                  SLOT(onSettingChanged(QString, QString, QDBusVariant)));
    // Read only after subscribing, so that a change made while the reads are under way is not
    // missed.
    readSetting(appearanceNamespace, colorSchemeKey);
    readSetting(interfaceNamespace, animationsKey);
    readSetting(a11yNamespace, highContrastKey);
}

DesktopSettings::DesktopSettings(Values values, QObject* parent)
    : QObject(parent), m_bus(QString()), m_values(values) {}

void DesktopSettings::readSetting(const QString& nameSpace, const QString& key) {
    auto call = QDBusMessage::createMethodCall(portalService, portalPath, portalInterface, "Read");
    call << nameSpace << key;
    auto* watcher = new QDBusPendingCallWatcher(m_bus.asyncCall(call), this);
    // The constructor sends its reads before the event loop delivers an answer, so the count falls
    // from 3 to 0 and settled() is emitted once.
    ++m_pending;
    connect(watcher, &QDBusPendingCallWatcher::finished, this,
            [this, nameSpace, key](QDBusPendingCallWatcher* self) {
                // The watcher is the sender of the signal being handled, so it must not be deleted
                // directly.
                self->deleteLater();
                const QDBusPendingReply<QDBusVariant> reply = *self;
                if (!reply.isError()) take(nameSpace, key, reply.value().variant());
                // Comes after take(), so whoever hears settled() finds the last answer applied.
                if (--m_pending == 0) emit settled();
            });
}

void DesktopSettings::onSettingChanged(const QString& nameSpace, const QString& key,
                                       const QDBusVariant& value) {
    take(nameSpace, key, value.variant());
}

void DesktopSettings::take(const QString& nameSpace, const QString& key, const QVariant& raw) {
    const QVariant value = unwrapped(raw);
    if (nameSpace == appearanceNamespace && key == colorSchemeKey) {
        bool ok = false;
        // toUInt also converts strings and booleans, so the type is tested as well: uint 1 gives
        // Dark, while 3 or the string "1" gives NoPreference.
        const uint number = value.toUInt(&ok);
        const bool integral = value.metaType() == QMetaType::fromType<uint>() ||
                              value.metaType() == QMetaType::fromType<int>();
        // Values outside the portal's three count as no preference.
        setColorScheme(ok && integral && number <= 2 ? static_cast<ColorScheme>(number)
                                                     : ColorScheme::NoPreference);
    } else if (nameSpace == interfaceNamespace && key == animationsKey) {
        // The desktop says whether animations are on, so the value is inverted. A wrong type keeps
        // the present value here, whereas the colour scheme falls back to no preference.
        if (value.metaType() == QMetaType::fromType<bool>()) setReduceMotion(!value.toBool());
    } else if (nameSpace == a11yNamespace && key == highContrastKey) {
        if (value.metaType() == QMetaType::fromType<bool>()) setIncreasedContrast(value.toBool());
    }
}

void DesktopSettings::setColorScheme(ColorScheme scheme) {
    if (m_values.colorScheme == scheme) return;
    // Stored before the signal, so a slot that reads the property sees the new value.
    m_values.colorScheme = scheme;
    emit colorSchemeChanged(scheme);
}

void DesktopSettings::setReduceMotion(bool on) {
    if (m_values.reduceMotion == on) return;
    m_values.reduceMotion = on;
    emit reduceMotionChanged(on);
}

void DesktopSettings::setIncreasedContrast(bool on) {
    if (m_values.increasedContrast == on) return;
    m_values.increasedContrast = on;
    emit increasedContrastChanged(on);
}

} // namespace kv
