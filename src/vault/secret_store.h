#pragma once

#include <QByteArray>
#include <QString>

#include <qcoro/qcorotask.h>

#include <optional>

namespace kv {

// One secret blob in some store. Errors are VaultError values.
class SecretStore {
public:
    virtual ~SecretStore() = default;
    // Absent when the store holds no item yet.
    virtual std::optional<QByteArray> read() = 0;
    // Replaces the whole blob.
    virtual void write(const QByteArray& data) = 0;
};

class ErasableSecretStore : public SecretStore {
public:
    virtual void erase() = 0;
};

// Verification of the device owner. Errors are VaultError values.
class OwnerAuthenticator {
public:
    virtual ~OwnerAuthenticator() = default;
    // Succeeds once the owner has been verified for the given short lower-case reason.
    virtual QCoro::Task<void> authenticate(QString reason) = 0;
    // Forgets any verification obtained so far.
    virtual void invalidate() = 0;
};

} // namespace kv
