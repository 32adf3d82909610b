// GLib's headers come before Qt's, which define "signals" as a macro.
#include <libsecret/secret.h>

#include "import/browser_import.h"
#include "browser_import_fixture.h"
#include "login_data_fixture.h"
#include "support/keyring_session.h"

#include <QCryptographicHash>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace bi = kv::BrowserImport;
using kv::test::browser;
using kv::test::failureOf;

namespace {

const bool keyringRegistered = kv::test::useKeyringSession();

const SecretSchema kSeedSchema = {
    "chrome_libsecret_os_crypt_password_v2",
    SECRET_SCHEMA_NONE,
    {{"application", SECRET_SCHEMA_ATTRIBUTE_STRING}, {nullptr, SECRET_SCHEMA_ATTRIBUTE_STRING}},
    0, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr};

// Fake secret; its PBKDF2 key and the v11 value below come from the openssl CLI:
//   openssl kdf -keylen 16 -kdfopt digest:SHA1 -kdfopt pass:fake-keyring-secret
//     -kdfopt salt:saltysalt -kdfopt iter:1 PBKDF2          -> fdf1d36b4703a1eded18e2a06598b609
//   printf 'v11-pass' | openssl enc -aes-128-cbc -K fdf1d36b4703a1eded18e2a06598b609
//     -iv 20202020202020202020202020202020 | xxd -p          -> 903842bb9d91b4143c167358e27f359e
constexpr char kSecret[] = "fake-keyring-secret";
const QByteArray kV11Pass = "v11" + QByteArray::fromHex("903842bb9d91b4143c167358e27f359e");

SecretService* service() {
    GError* error = nullptr;
    SecretService* s = secret_service_get_sync(SECRET_SERVICE_LOAD_COLLECTIONS, nullptr, &error);
    if (error) g_error_free(error);
    return s;
}

// Every collection and item with its label, attributes, times and a digest of its secret.
QStringList keyringState() {
    QStringList state;
    SecretService* s = service();
    if (!s) return {"no service"};
    GList* collections = secret_service_get_collections(s);
    for (GList* c = collections; c; c = c->next) {
        auto* collection = static_cast<SecretCollection*>(c->data);
        gchar* label = secret_collection_get_label(collection);
        state << QStringLiteral("collection %1 modified %2").arg(QString::fromUtf8(label)).arg(secret_collection_get_modified(collection));
        g_free(label);
        GError* error = nullptr;
        secret_collection_load_items_sync(collection, nullptr, &error);
        if (error) g_error_free(error);
        GList* items = secret_collection_get_items(collection);
        for (GList* i = items; i; i = i->next) {
            auto* item = static_cast<SecretItem*>(i->data);
            secret_item_load_secret_sync(item, nullptr, nullptr);
            gchar* itemLabel = secret_item_get_label(item);
            QString line = QStringLiteral("item %1 modified %2 created %3").arg(QString::fromUtf8(itemLabel))
                               .arg(secret_item_get_modified(item)).arg(secret_item_get_created(item));
            g_free(itemLabel);
            GHashTable* attributes = secret_item_get_attributes(item);
            QStringList pairs;
            GHashTableIter it;
            gpointer key = nullptr;
            gpointer value = nullptr;
            g_hash_table_iter_init(&it, attributes);
            while (g_hash_table_iter_next(&it, &key, &value))
                pairs << QString::fromUtf8(static_cast<const char*>(key)) + "=" + QString::fromUtf8(static_cast<const char*>(value));
            g_hash_table_unref(attributes);
            pairs.sort();
            line += " " + pairs.join(',');
            if (SecretValue* secret = secret_item_get_secret(item)) {
                gsize length = 0;
                const gchar* bytes = secret_value_get(secret, &length);
                line += " " + QCryptographicHash::hash(QByteArray(bytes, static_cast<qsizetype>(length)),
                                                       QCryptographicHash::Sha256).toHex();
                secret_value_unref(secret);
            }
            state << line;
        }
        g_list_free_full(items, g_object_unref);
    }
    g_list_free_full(collections, g_object_unref);
    g_object_unref(s);
    state.sort();
    return state;
}

class BrowserKeyringTest : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        keyring = kv::test::KeyringSession::current();
        if (!keyring) return;
        GError* error = nullptr;
        seeded = secret_password_store_sync(&kSeedSchema, SECRET_COLLECTION_DEFAULT, "Chrome Safe Storage", kSecret,
                                             nullptr, &error, "application", "chrome", nullptr);
        if (error) g_error_free(error);
    }
    static void TearDownTestSuite() {
        secret_service_disconnect();
        keyring = nullptr;
    }
    void SetUp() override {
        ASSERT_NE(keyring, nullptr) << "no test keyring session";
        ASSERT_TRUE(seeded);
    }

    static inline kv::test::KeyringSession* keyring = nullptr;
    static inline bool seeded = false;
};

TEST_F(BrowserKeyringTest, SafeStorageSecretIsFoundForItsBrowserOnlyAndNothingChanges) {
    const QStringList before = keyringState();
    ASSERT_GE(before.size(), 2);

    EXPECT_EQ(bi::keyringSecret(browser("chrome")).bytes(), QByteArray(kSecret));
    EXPECT_EQ(failureOf([] { bi::keyringSecret(browser("brave")); }), bi::Failure::Kind::unreadable);
    EXPECT_EQ(failureOf([] { bi::keyringSecret(browser("edge")); }), bi::Failure::Kind::unreadable);

    // The whole road with the default secret reader.
    QTemporaryDir root;
    ASSERT_TRUE(kv::test::writeLoginData(root.path() + "/google-chrome/Default/Login Data",
                                         {{"https://keyring.example.com/", "carol", kV11Pass}}));
    const auto rows = bi::rows(browser("chrome"), root.path());
    ASSERT_EQ(rows.size(), 1);
    EXPECT_EQ(rows.front().password, "v11-pass");
    EXPECT_EQ(rows.front().website, "keyring.example.com");

    EXPECT_EQ(keyringState(), before);
}

// Runs last: it leaves the login keyring locked.
TEST_F(BrowserKeyringTest, LockedItemWhoseUnlockIsDismissedIsRefused) {
    SecretService* s = service();
    ASSERT_TRUE(s);
    GList* collections = secret_service_get_collections(s);
    GError* error = nullptr;
    const gint locked = secret_service_lock_sync(s, collections, nullptr, nullptr, &error);
    if (error) g_error_free(error);
    g_list_free_full(collections, g_object_unref);
    g_object_unref(s);
    ASSERT_GE(locked, 1);

    EXPECT_EQ(failureOf([] { bi::keyringSecret(browser("chrome")); }), bi::Failure::Kind::refused);
    QTemporaryDir root;
    ASSERT_TRUE(kv::test::writeLoginData(root.path() + "/google-chrome/Default/Login Data",
                                         {{"https://keyring.example.com/", "carol", kV11Pass}}));
    EXPECT_EQ(failureOf([&] { bi::rows(browser("chrome"), root.path()); }), bi::Failure::Kind::refused);
}

} // namespace
