#pragma once

#include "text/notice.h"

#include <QString>

#include <exception>

namespace kv {

// The sync engine's own conditions. Every other error (decoding, files, network, cancellation)
// leaves the engine as it is.
class SyncFailure : public std::exception {
public:
    enum class Kind {
        differentVault,
        invalidKey,
        invalidSnapshot,
        cannotOpen,
        tooLarge,
        changed,
        missing,
        cloudConflict,
        downloading,
        credential,
        service,
    };

    explicit SyncFailure(Kind kind) : m_kind(kind) {}

    Kind kind() const { return m_kind; }
    // The English description, which is also the lookup key.
    QString description() const;
    Notice notice() const { return Notice(description()); }

    // The same English description.
    const char* what() const noexcept override;
    bool operator==(const SyncFailure& other) const { return m_kind == other.m_kind; }

private:
    Kind m_kind;
};

} // namespace kv
