#pragma once

#include <QtGlobal>

#include <chrono>

namespace kv {

// Every limit of the vault in one place.
struct VaultLimits {
    // Fields of a login entering the vault (VaultValidation::validated).
    static constexpr qsizetype website = 512;          // user-perceived characters
    static constexpr qsizetype username = 512;         // user-perceived characters
    static constexpr qsizetype name = 512;             // user-perceived characters
    static constexpr qsizetype email = 512;            // UTF-8 bytes
    static constexpr qsizetype notes = 10000;          // UTF-8 bytes
    static constexpr qsizetype oneTimeCode = 2048;     // UTF-8 bytes; a longer one is dropped
    static constexpr qsizetype icon = 400000;          // bytes; a larger one is dropped
    // The website-icon cache key.
    static constexpr qsizetype iconKey = 32;           // bytes
    // How long an owner verification lets later protected operations pass without a prompt.
    static constexpr std::chrono::seconds reauthenticateAfter{120};
};

} // namespace kv
