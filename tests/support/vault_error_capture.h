#pragma once

#include "support/run_task.h"
#include "vault/vault_error.h"

#include <optional>

namespace kv::test {

// The VaultError a call throws, or none.
template <typename F>
std::optional<VaultError> vaultErrorOfCall(F&& f) {
    try {
        f();
    } catch (const VaultError& error) {
        return error;
    }
    return std::nullopt;
}

// The VaultError an operation ends with (driving it to its end), or none.
template <typename T>
std::optional<VaultError> vaultErrorOf(QCoro::Task<T> task) {
    return vaultErrorOfCall([&] { runTask(std::move(task)); });
}

template <typename T>
std::optional<VaultError::Kind> vaultErrorKindOf(QCoro::Task<T> task) {
    const auto error = vaultErrorOf(std::move(task));
    if (!error) return std::nullopt;
    return error->kind();
}

} // namespace kv::test
