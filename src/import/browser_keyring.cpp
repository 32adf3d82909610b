// Reading a browser's Safe Storage secret from the Secret Service (libsecret).
// GLib's headers come before Qt's, which define "signals" as a macro.
#include <libsecret/secret.h>

#include "import/browser_import.h"

#include <memory>

namespace kv::BrowserImport {

namespace {

// The schema the browsers store their secret under; like the browsers' own lookup it matches
// on the application attribute alone.
const SecretSchema* safeStorageSchema() {
    static const SecretSchema schema = {
        "chrome_libsecret_os_crypt_password_v2",
        SECRET_SCHEMA_DONT_MATCH_NAME,
        {{"application", SECRET_SCHEMA_ATTRIBUTE_STRING}, {nullptr, SECRET_SCHEMA_ATTRIBUTE_STRING}},
        0, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr};
    return &schema;
}

struct GObjectUnref {
    void operator()(gpointer object) const { g_object_unref(object); }
};
struct ListFree {
    void operator()(GList* list) const { g_list_free_full(list, g_object_unref); }
};
struct HashUnref {
    void operator()(GHashTable* table) const { g_hash_table_unref(table); }
};
struct ValueUnref {
    void operator()(SecretValue* value) const { secret_value_unref(value); }
};

void clear(GError*& error) {
    if (error) g_error_free(error);
    error = nullptr;
}

} // namespace

kv::crypto::SecureBytes keyringSecret(const Browser& browser) {
    GError* error = nullptr;
    // A connection of our own: the process-wide one caches items and secrets, which could show
    // a locked item as unlocked or hand out a secret read before.
    std::unique_ptr<SecretService, GObjectUnref> service(
        secret_service_open_sync(SECRET_TYPE_SERVICE, nullptr, SECRET_SERVICE_OPEN_SESSION, nullptr, &error));
    if (!service) {
        clear(error);
        throw Failure::unreadable();
    }

    const QByteArray application = browser.keyApplication.toUtf8();
    std::unique_ptr<GHashTable, HashUnref> attributes(g_hash_table_new(g_str_hash, g_str_equal));
    g_hash_table_insert(attributes.get(), const_cast<char*>("application"), const_cast<char*>(application.constData()));

    // Search without unlocking: a locked item is unlocked below, only once it is known to exist.
    std::unique_ptr<GList, ListFree> items(secret_service_search_sync(
        service.get(), safeStorageSchema(), attributes.get(), SECRET_SEARCH_LOAD_SECRETS, nullptr, &error));
    if (error || !items) {
        clear(error);
        throw Failure::unreadable();
    }
    auto* item = static_cast<SecretItem*>(items->data);

    if (secret_item_get_locked(item)) {
        GList one{item, nullptr, nullptr};
        GList* unlocked = nullptr;
        // The keyring shows its own prompt; a dismissed prompt unlocks nothing.
        const gint count = secret_service_unlock_sync(service.get(), &one, nullptr, &unlocked, &error);
        if (unlocked) g_list_free_full(unlocked, g_object_unref);
        if (error) {
            const bool cancelled = g_error_matches(error, G_IO_ERROR, G_IO_ERROR_CANCELLED);
            clear(error);
            throw cancelled ? Failure::refused() : Failure::unreadable();
        }
        if (count < 1) throw Failure::refused();
        if (!secret_item_load_secret_sync(item, nullptr, &error)) {
            clear(error);
            throw Failure::unreadable();
        }
    }

    std::unique_ptr<SecretValue, ValueUnref> value(secret_item_get_secret(item));
    if (!value) throw Failure::unreadable();
    gsize length = 0;
    const gchar* bytes = secret_value_get(value.get(), &length);
    if (!bytes || length == 0) throw Failure::unreadable();
    return kv::crypto::SecureBytes(QByteArray(bytes, static_cast<qsizetype>(length)));
}

} // namespace kv::BrowserImport
