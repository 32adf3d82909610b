// The values of a browser's login row: an encrypted password (decrypted with the format's
// keys) and an origin (tidied into a website).
#include "fuzz_support.h"

#include "import/browser_import.h"
#include "import/login_import.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    kv::fuzz::Input input(data, size);
    static const kv::crypto::SecureBytes v10 = kv::BrowserImport::key(kv::BrowserImport::v10Password);
    static const kv::crypto::SecureBytes empty = kv::BrowserImport::key(QByteArrayView());
    const bool useEmpty = input.flag();
    const QByteArray value = input.field();
    if (std::optional<QByteArray> plain = kv::BrowserImport::crypt(value, useEmpty ? empty : v10)) {
        // PKCS#7 removes 1 to 16 bytes from whole blocks.
        if (value.size() % 16 != 0 || plain->size() > value.size() - 1 || plain->size() < value.size() - 16)
            kv::fuzz::broken("decrypted length");
    }
    const QString origin = input.text();
    const QString website = kv::LoginImport::tidy(origin);
    if (website.size() > origin.size()) kv::fuzz::broken("tidy made the text longer");
    return 0;
}
