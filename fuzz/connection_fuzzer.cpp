// A saved sync connection as the keyring hands it back.
#include "fuzz_support.h"

#include "sync/sync_connection.h"
#include "sync/sync_json.h"

using namespace kv;

// Decodes the input and, if that succeeds, requires that encoding and decoding the result gives an
// equal connection; a DecodingError counts as a proper refusal, while any other exception escapes
// and ends the run.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const QByteArray bytes(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
    try {
        SyncConnection connection = SyncConnection::decode(bytes);
        SyncConnection again = SyncConnection::decode(connection.encoded());
        if (!(again == connection)) fuzz::broken("round trip");
        connection.wipe();
        again.wipe();
    } catch (const SyncJson::DecodingError&) {
    }
    return 0;
}
