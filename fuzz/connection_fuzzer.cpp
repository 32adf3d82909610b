// A saved sync connection as the keyring hands it back.
#include "fuzz_support.h"

#include "sync/mac_sync_connection.h"
#include "sync/sync_json.h"

using namespace kv;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const QByteArray bytes(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
    try {
        MacSyncConnection connection = MacSyncConnection::decode(bytes);
        MacSyncConnection again = MacSyncConnection::decode(connection.encoded());
        if (!(again == connection)) fuzz::broken("round trip");
        connection.wipe();
        again.wipe();
    } catch (const SyncJson::DecodingError&) {
    }
    return 0;
}
