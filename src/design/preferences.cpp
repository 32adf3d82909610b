/*
 * Passes preference choices on to the theme and the sound sink, and relays the request to open
 * settings as a signal. Both updateAudio forms end in the same rule, which combines window
 * visibility with application activity.
 */
#include "design/preferences.h"

#include "design/theme.h"
#include "platform/user_defaults.h"

#include <QApplication>
#include <QWidget>

namespace kv {

Preferences::Preferences(Theme& theme, AudioFeedbackSink& sink, const UserDefaults& defaults, QObject* parent)
    : QObject(parent), m_theme(theme), m_sink(sink), m_defaults(defaults) {}

void Preferences::postOpenSettings() { emit openSettings(); }

void Preferences::applyAppearance(VaultAppearance appearance) { m_theme.setAppearance(appearance); }

void Preferences::setApplicationActiveProbe(std::function<bool()> probe) { m_activeProbe = std::move(probe); }

bool Preferences::vaultWindowVisible() {
    // Top-level widgets exist only under a QApplication; with a plain core application, or none,
    // the answer is no.
    if (!qobject_cast<QApplication*>(QCoreApplication::instance())) return false;
    for (QWidget* window : QApplication::topLevelWidgets()) {
        if (window->objectName() == vaultWindowID && window->isVisible() && !window->isMinimized()) return true;
    }
    return false;
}

void Preferences::updateAudio(std::optional<bool> windowVisible, const AudioPreferences& preferences) {
    const bool visible = windowVisible.value_or(vaultWindowVisible());
    const bool active = m_activeProbe ? m_activeProbe() : QGuiApplication::applicationState() == Qt::ApplicationActive;
    m_sink.configure(visible && active, preferences.effects, preferences.music);
    // The sink is configured before it is greeted. The greeting is spent even when effects and
    // music are both off.
    if (visible && active && !m_greeted) {
        m_greeted = true;
        m_sink.greet();
    }
}

void Preferences::updateAudio(std::optional<bool> windowVisible) {
    updateAudio(windowVisible, AudioPreferences::read(m_defaults));
}

} // namespace kv
