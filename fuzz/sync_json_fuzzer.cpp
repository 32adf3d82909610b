// The sync engine's JSON from outside: snapshots (inside an opened envelope), single records and
// the account service's bodies. What reads must write back and read again the same; nothing but
// the decoder's own error may escape.
#include "fuzz_support.h"

#include "sync/sync_json.h"

using namespace kv;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    fuzz::Input input(data, size);
    const uint8_t which = input.byte() % 4;
    const QByteArray bytes = input.rest();
    try {
        switch (which) {
        case 0: {
            SyncSnapshot snapshot = SyncJson::decodeSnapshot(bytes);
            const QByteArray written = SyncJson::encodeSnapshot(snapshot);
            SyncSnapshot again = SyncJson::decodeSnapshot(written);
            if (again.format != snapshot.format || again.vaultID != snapshot.vaultID || again.records != snapshot.records)
                fuzz::broken("snapshot round trip");
            if (SyncJson::encodeSnapshot(again) != written) fuzz::broken("second write differs");
            for (auto& r : snapshot.records) r.wipe();
            for (auto& r : again.records) r.wipe();
            break;
        }
        case 1: {
            SyncLogin record = SyncJson::decodeLogin(bytes);
            SyncLogin again = SyncJson::decodeLogin(SyncJson::encode(record));
            if (!(again == record)) fuzz::broken("record round trip");
            const QByteArray canonical = SyncJson::canonical(record);
            if (SyncJson::canonical(again) != canonical) fuzz::broken("canonical form differs");
            record.wipe();
            again.wipe();
            break;
        }
        case 2: {
            const SyncJson::Remote remote = SyncJson::decodeRemote(bytes);
            (void)remote;
            break;
        }
        default: (void)SyncJson::decodeRevision(bytes); break;
        }
    } catch (const SyncJson::DecodingError&) {
    }
    return 0;
}
