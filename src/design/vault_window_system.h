#pragma once

#include "vault/device_owner.h"
#include "vault/vault_window.h"

#include <memory>

namespace kv {

// The owner check's view of real widget windows: visibility, the key window and its sheets,
// and the owner prompt dialog.
class WidgetVaultWindowSystem : public VaultWindowSystem {
public:
    bool isShowing(const QObject* window) const override;
    bool isFrontmost(const QObject* window) const override;
    void bringToFront(QObject* window) const override;

    static std::shared_ptr<const VaultWindowSystem> make();
    // The owner prompt dialog over the vault window, for DeviceOwner::systemEvaluation.
    static DeviceOwner::PromptFactory promptDialog();
};

} // namespace kv
