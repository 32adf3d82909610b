// Sealed envelopes from a folder or the account service, and recovery keys as typed or stored.
#include "fuzz_support.h"

#include "platform/encoding.h"
#include "sync/vault_sync.h"

using namespace kv;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    fuzz::Input input(data, size);
    static const QByteArray key = QByteArray::fromHex("000102030405060708090a0b0c0d0e0f101112131415161718191a1b1c1d1e1f");
    if (input.flag()) {
        const QByteArray envelope = input.rest();
        try {
            QByteArray plain = VaultSync::open(envelope, key);
            // Only what was sealed under this key opens; sealing it again opens to the same.
            if (VaultSync::open(VaultSync::seal(plain, key), key) != plain) fuzz::broken("seal and open");
            crypto::wipe(plain);
        } catch (const SyncFailure& failure) {
            if (failure.kind() != SyncFailure::Kind::cannotOpen && failure.kind() != SyncFailure::Kind::tooLarge)
                fuzz::broken("unexpected failure");
        }
        return 0;
    }
    const QString text = input.text();
    const bool valid = VaultSync::validRecoveryKey(text);
    try {
        const crypto::SecureBytes bytes = VaultSync::recoveryKeyBytes(text);
        if (!valid || bytes.size() != 32) fuzz::broken("key bytes");
        if (QString::fromLatin1(encoding::base64Encode(bytes.bytes())) != text) fuzz::broken("key text");
    } catch (const SyncFailure& failure) {
        if (valid || failure.kind() != SyncFailure::Kind::invalidKey) fuzz::broken("key refusal");
    }
    return 0;
}
