#pragma once

#include "vault/vault_window.h"

#include <QObject>
#include <QPointer>

#include <memory>

namespace kv::test {

// Stands in for the vault window where the owner check's window rules are not under test: the
// logic libraries' tests run without widgets.
class FakeVaultWindow : public QObject {
public:
    bool showing = true;
    bool frontmost = true;
    int broughtToFront = 0;

    VaultWindowFunction function() {
        return [self = QPointer<FakeVaultWindow>(this)]() -> QPointer<QObject> { return QPointer<QObject>(self.data()); };
    }
};

class FakeVaultWindowSystem : public VaultWindowSystem {
public:
    bool isShowing(const QObject* window) const override {
        const auto* fake = dynamic_cast<const FakeVaultWindow*>(window);
        return fake && fake->showing;
    }
    bool isFrontmost(const QObject* window) const override {
        const auto* fake = dynamic_cast<const FakeVaultWindow*>(window);
        return fake && fake->frontmost;
    }
    void bringToFront(QObject* window) const override {
        if (auto* fake = dynamic_cast<FakeVaultWindow*>(window)) ++fake->broughtToFront;
    }

    static std::shared_ptr<FakeVaultWindowSystem> make() { return std::make_shared<FakeVaultWindowSystem>(); }
};

} // namespace kv::test
