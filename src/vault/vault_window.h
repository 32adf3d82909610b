#pragma once

#include <QPointer>
#include <QWidget>

#include <functional>

namespace kv {

// Gives the vault window, or nothing when there is none.
using VaultWindowFunction = std::function<QPointer<QWidget>()>;

// The window function the shell hands to the keyring wrapper: it holds `holder` weakly and, at
// every call, reads the holder's current vault window through `read`; nothing once the holder
// is gone or has made no window yet.
template <typename Holder>
VaultWindowFunction vaultWindowFunction(Holder* holder, std::function<QWidget*(Holder&)> read) {
    return [weak = QPointer<Holder>(holder), read = std::move(read)]() -> QPointer<QWidget> {
        if (!weak) return {};
        return QPointer<QWidget>(read(*weak));
    };
}

// A window a prompt may appear over: it exists, is visible, is not minimised, and the
// application is not hidden.
bool isVaultWindowShowing(const QWidget* window);

} // namespace kv
