#pragma once

#include "vault/device_owner.h"
#include "vault/vault_window.h"

#include <memory>

class QWidget;

namespace kv {

class Theme;

// The owner check's view of real widget windows: visibility, the key window and its sheets,
// and the owner prompt dialog.
class WidgetVaultWindowSystem : public VaultWindowSystem {
public:
    bool isShowing(const QObject* window) const override;
    bool isFrontmost(const QObject* window) const override;
    void bringToFront(QObject* window) const override;

    static std::shared_ptr<const VaultWindowSystem> make();
    // The owner prompt dialog over the vault window, for DeviceOwner::systemEvaluation: over its
    // topmost sheet when one is open, so that the prompt is modal over that sheet. Drawn with
    // theme, which outlives every prompt the factory makes.
    static DeviceOwner::PromptFactory promptDialog(const Theme& theme);
    // The newest window-modal dialog on screen over the window, over its own newest one and so
    // on; the window itself when it has none.
    static QWidget* topSheet(QWidget* window);
};

} // namespace kv
