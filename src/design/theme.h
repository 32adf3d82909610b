#pragma once

#include "design/vault_appearance.h"

#include <QObject>
#include <QPalette>
#include <QPointer>

namespace kv {

class DesktopSettings;
class MotionTime;

// What every finish and control reads from its surroundings.
struct DesignEnv {
    bool dark = false;
    // Standard contrast: hairline rims, lighter shadows. False under increased contrast.
    bool usesSoftEdges = true;
    bool reduceMotion = false;
    // Device pixels per design point.
    double displayScale = 1.0;
};

// The effective look: the owner's appearance choice over the desktop's colour scheme, plus the
// desktop's contrast and motion wishes, and the time its animations run on. Views are handed
// the theme they draw with and repaint on its changes; the application's theme also re-derives
// the stock widgets' palette.
class Theme : public QObject {
    Q_OBJECT
    Q_PROPERTY(bool dark READ isDark NOTIFY changed)
public:
    Theme(DesktopSettings& settings, MotionTime& motion, QObject* parent = nullptr);
    ~Theme() override;

    // The theme the application's palette and style follow: stock widgets (scroll bars, menus,
    // tooltips, the file chooser) take their colours from the application, never from a view's
    // theme. Applied now and after each of its changes; nullptr: none. Answers the one set
    // before, for whoever sets it back. Nothing reads it back: views are handed their theme.
    static Theme* setApplicationTheme(Theme* theme);

    VaultAppearance appearance() const { return m_appearance; }
    void setAppearance(VaultAppearance appearance);

    bool isDark() const;
    bool increasedContrast() const;
    bool usesSoftEdges() const { return !increasedContrast(); }
    bool reduceMotion() const;
    // The clock, scheduler and frame every animation drawn in this theme runs on.
    MotionTime& motion() const { return m_motion; }
    DesignEnv env(double displayScale) const;

    // The stock widgets' palette derived from the vault palette for the effective scheme.
    QPalette applicationPalette() const;
    // Fusion style (labels' wrapped text drawn by TextLine::drawWrapped) plus the palette;
    // repaints every widget.
    void applyToApplication() const;

signals:
    void changed();
    void reduceMotionChanged(bool on);

private:
    void settingsMoved();

    DesktopSettings& m_settings;
    MotionTime& m_motion;
    VaultAppearance m_appearance = VaultAppearance::system;
    bool m_lastDark = false;
    bool m_lastContrast = false;
};

} // namespace kv
