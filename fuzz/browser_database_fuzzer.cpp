// A browser's login database from outside: any file named "Login Data", read with the
// browser's keys. Every failure must be unreadable, quickly and in bounded memory.
#include "fuzz_support.h"

#include "import/browser_import.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("Login Data"));
    {
        QFile file(path);
        if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate)) return 0;
        file.write(reinterpret_cast<const char*>(data), static_cast<qint64>(size));
    }
    kv::BrowserImport::Keys keys([] { return kv::crypto::SecureBytes(QByteArray("fuzz-keyring-secret")); });
    try {
        QList<kv::LoginImport::Row> rows = kv::BrowserImport::rows(path, keys);
        for (auto& row : rows) {
            if (row.password.isEmpty()) kv::fuzz::broken("a row without a password");
            row.wipe();
        }
    } catch (const kv::BrowserImport::Failure& failure) {
        if (failure.kind() != kv::BrowserImport::Failure::Kind::unreadable) kv::fuzz::broken("not unreadable");
    }
    return 0;
}
