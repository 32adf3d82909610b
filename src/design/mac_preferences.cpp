#include "design/mac_preferences.h"

#include "platform/user_defaults.h"
#include "design/theme.h"
#include "sound/vault_feedback.h"

#include <QApplication>
#include <QWidget>

namespace kv {


namespace MacPreferences {

namespace {
AudioFeedbackSink* g_sink = nullptr;
std::function<bool()> g_activeProbe;
bool g_greeted = false;
} // namespace

MacPreferencesCenter& center() {
    static auto* instance = new MacPreferencesCenter;
    return *instance;
}

void postOpenSettings() { emit center().openSettings(); }

void applyAppearance(VaultAppearance appearance) { Theme::current().setAppearance(appearance); }

void setAudioSink(AudioFeedbackSink* sink) {
    g_sink = sink;
    g_greeted = false;
}

void setApplicationActiveProbe(std::function<bool()> probe) { g_activeProbe = std::move(probe); }

bool vaultWindowVisible() {
    if (!qobject_cast<QApplication*>(QCoreApplication::instance())) return false;
    for (QWidget* window : QApplication::topLevelWidgets()) {
        if (window->objectName() == vaultWindowID && window->isVisible() && !window->isMinimized()) return true;
    }
    return false;
}

void updateAudio(std::optional<bool> windowVisible, const MacAudioPreferences& preferences) {
    const bool visible = windowVisible.value_or(vaultWindowVisible());
    const bool active = g_activeProbe ? g_activeProbe()
                                      : QGuiApplication::applicationState() == Qt::ApplicationActive;
    // Without an installed sink the rules speak to the process-wide player.
    AudioFeedbackSink* sink = g_sink;
    if (!sink && QCoreApplication::instance()) sink = &VaultFeedback::shared();
    if (!sink) return;
    sink->configure(visible && active, preferences.effects, preferences.music);
    if (visible && active && !g_greeted) {
        g_greeted = true;
        sink->greet();
    }
}

void updateAudio(std::optional<bool> windowVisible) { updateAudio(windowVisible, MacAudioPreferences::current()); }

} // namespace MacPreferences
} // namespace kv
