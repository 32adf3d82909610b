#pragma once

#include <QObject>
#include <QPointer>

#include <functional>

namespace kv {

// Gives the vault window, or nothing when there is none. The vault knows the window only as an
// object whose lifetime it can follow; what it may ask of it goes through VaultWindowSystem.
using VaultWindowFunction = std::function<QPointer<QObject>()>;

// The window function the shell hands to the keyring wrapper: it holds `holder` weakly and, at
// every call, reads the holder's current vault window through `read`; nothing once the holder
// is gone or has made no window yet.
template <typename Holder>
VaultWindowFunction vaultWindowFunction(Holder* holder, std::function<QObject*(Holder&)> read) {
    return [weak = QPointer<Holder>(holder), read = std::move(read)]() -> QPointer<QObject> {
        if (!weak) return {};
        return QPointer<QObject>(read(*weak));
    };
}

// What the owner check asks of the window it prompts over. The interface layer implements it
// for real windows, so this layer never paints.
class VaultWindowSystem {
public:
    virtual ~VaultWindowSystem() = default;
    // A window a prompt may appear over: it exists, is visible, is not minimised, and the
    // application is not hidden.
    virtual bool isShowing(const QObject* window) const = 0;
    // The application is active and its key window is the window or one of its sheets.
    virtual bool isFrontmost(const QObject* window) const = 0;
    virtual void bringToFront(QObject* window) const = 0;
};

} // namespace kv
