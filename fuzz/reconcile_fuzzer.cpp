// The merge of a fixed local vault with whatever snapshot another device sealed: it succeeds or
// fails with a SyncFailure or the decoder's error. A success holds only records every device can
// take, and merging its own upload again changes nothing.
#include "fuzz_support.h"

#include "sync/sync_json.h"
#include "sync/vault_sync.h"

using namespace kv;

namespace {

const QByteArray& key() {
    static const QByteArray k = QByteArray::fromHex("000102030405060708090a0b0c0d0e0f101112131415161718191a1b1c1d1e1f");
    return k;
}

SyncLogin record(const char* id, const char* password, const char* host) {
    SyncLogin r;
    r.id = QUuid::fromString(QLatin1StringView(id));
    r.host = QString::fromLatin1(host);
    r.username = QStringLiteral("alice");
    r.password = QString::fromLatin1(password);
    return r;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    fuzz::Input input(data, size);
    const uint8_t shape = input.byte();
    const QByteArray plaintext = input.rest();
    const QList<SyncLogin> local = {record("AAAAAAAA-0000-4000-8000-000000000001", "one", "example.com"),
                                    record("BBBBBBBB-0000-4000-8000-000000000002", "two", "example.org")};
    // With or without a baseline and an expected vault id, as first and later runs have them.
    SyncBaseline baseline;
    const crypto::SecureBytes baseKey = VaultSync::baselineKey(key());
    if (shape & 1)
        for (const SyncLogin& r : local) baseline.insert(r.id, VaultSync::fingerprintText(r, baseKey.bytes()));
    std::optional<QUuid> previous;
    if (shape & 2) {
        // The vault id the snapshot names, when it names one.
        try {
            previous = SyncJson::decodeSnapshot(plaintext).vaultID;
        } catch (const SyncJson::DecodingError&) {
        }
    }
    const QByteArray envelope = VaultSync::seal(plaintext.left(VaultSync::maxEnvelope - VaultSync::envelopeOverhead), key());
    try {
        const VaultSync::Merge merge = VaultSync::reconcile(local, baseline, envelope, key(), previous);
        for (const SyncLogin& r : merge.result.records)
            if (!syncable(r)) fuzz::broken("merged record another device cannot take");
        const QByteArray stored = merge.upload ? *merge.upload : envelope;
        const VaultSync::Merge again =
            VaultSync::reconcile(merge.result.records, merge.result.baseline, stored, key(), merge.result.vaultID);
        if (again.upload || again.result.records != merge.result.records) fuzz::broken("merge is not settled");
    } catch (const SyncFailure&) {
    } catch (const SyncJson::DecodingError&) {
    }
    return 0;
}
