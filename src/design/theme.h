#pragma once

#include "design/vault_appearance.h"

#include <QObject>
#include <QPalette>
#include <QPointer>

namespace kv {

class DesktopSettings;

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
// desktop's contrast and motion wishes. A change repaints every widget and re-derives the
// application palette so stock widgets match.
class Theme : public QObject {
    Q_OBJECT
    Q_PROPERTY(bool dark READ isDark NOTIFY changed)
public:
    explicit Theme(DesktopSettings& settings, QObject* parent = nullptr);
    ~Theme() override;

    // The theme views draw with: the one the program's start-up installed (DesignServices), or a
    // test's. There is no default; drawing without one installed is a programming error
    // (std::logic_error).
    static Theme& current();
    // The installed theme, or none.
    static Theme* installed();
    // Installs theme (nullptr: none) and applies it; answers the one installed before, for
    // whoever installs it back.
    static Theme* setCurrent(Theme* theme);

    VaultAppearance appearance() const { return m_appearance; }
    void setAppearance(VaultAppearance appearance);

    bool isDark() const;
    bool increasedContrast() const;
    bool usesSoftEdges() const { return !increasedContrast(); }
    bool reduceMotion() const;
    DesignEnv env(double displayScale) const;

    // The stock widgets' palette derived from the vault palette for the effective scheme.
    QPalette applicationPalette() const;
    // Fusion style plus the palette; repaints every widget.
    void applyToApplication() const;

signals:
    void changed();
    void reduceMotionChanged(bool on);

private:
    void settingsMoved();

    DesktopSettings& m_settings;
    VaultAppearance m_appearance = VaultAppearance::system;
    bool m_lastDark = false;
    bool m_lastContrast = false;
};

} // namespace kv
