// CSV export files: separator detection, cells, header mapping, rows.
#include "fuzz_support.h"

#include "import/login_import.h"

// Runs separator detection and cell parsing on their own, then the whole import from the same
// text, and checks what each step yields.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    // Invalid UTF-8 becomes replacement characters, so such input still reaches the parser.
    const QString text = QString::fromUtf8(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
    const char32_t separator = kv::LoginImport::separator(text);
    if (separator != U',' && separator != U';' && separator != U'\t') kv::fuzz::broken("separator");
    QList<QStringList> cells = kv::LoginImport::parse(text, separator);
    for (const QStringList& row : cells)
        if (row.isEmpty()) kv::fuzz::broken("a parsed row without cells");
    QList<kv::LoginImport::Row> rows = kv::LoginImport::rowsFromCsv(text);
    // Taken by reference so that wipe acts on the list's own rows, not on copies.
    for (auto& row : rows) {
        if (row.password.isEmpty()) kv::fuzz::broken("a row without a password");
        row.wipe();
    }
    return 0;
}
