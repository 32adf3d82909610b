// The vault record as stored in the keyring: whatever reads must write back and read again the
// same, and nothing else may escape but VaultError::unreadable.
#include "fuzz_support.h"

#include "vault/vault_record.h"
#include "vault/vault_error.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const QByteArray bytes(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
    kv::VaultRecord::File file;
    try {
        file = kv::VaultRecord::decode(bytes);
    } catch (const kv::VaultError& error) {
        if (error.kind() != kv::VaultError::Kind::unreadable) kv::fuzz::broken("not unreadable");
        return 0;
    }
    const QByteArray written = kv::VaultRecord::encode(file);
    kv::VaultRecord::File again = kv::VaultRecord::decode(written);
    if (again.logins != file.logins || again.iconKey != file.iconKey) kv::fuzz::broken("round trip");
    if (kv::VaultRecord::encode(again) != written) kv::fuzz::broken("second write differs");
    for (auto& l : file.logins) l.wipe();
    for (auto& l : again.logins) l.wipe();
    return 0;
}
