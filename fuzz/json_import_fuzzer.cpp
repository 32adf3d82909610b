// JSON export files, and the choice between the JSON and CSV readers.
#include "fuzz_support.h"

#include "import/login_import.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const QString text = QString::fromUtf8(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
    QList<kv::LoginImport::Row> rows = kv::LoginImport::rowsFromJson(text);
    for (auto& row : rows) {
        if (row.password.isEmpty()) kv::fuzz::broken("a row without a password");
        row.wipe();
    }
    QList<kv::LoginImport::Row> chosen = kv::LoginImport::rows(text);
    for (auto& row : chosen) row.wipe();
    return 0;
}
