/*
 * Pins down the stored form of a sync connection and how it becomes a destination. The first tests
 * compare the encoded bytes with literal JSON and decode them back; then come malformed records,
 * the trip through an in-memory store, and the account and folder destinations with the error for
 * each unusable setting. Expected exceptions are turned into plain values by small helpers, so one
 * comparison checks both that a call failed and how.
 */
#include "sync/sync_connection.h"
#include "sync/sync_io_error.h"
#include "sync_fixture.h"

#include "vault/vault_error.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <cerrno>
#include <functional>
#include <unistd.h>

using namespace kv;
using namespace kv::test;

namespace {

// Upper case, as the encoder writes ids; the decoder test also gives this one in lower case.
const char* kRecordA = "6F9619FF-8B86-D011-B42D-00C04FC964FF";
const char* kRecordB = "0E984725-C51C-4BF4-9960-E1C80E27ABA0";
const char* kVault = "C0FFEE00-1234-4ABC-8DEF-0123456789AB";
// 44 characters of padded base64, as a recovery key is; not a real key.
const QString kKey = QStringLiteral("AAECAwQFBgcICQoLDA0ODxAREhMUFRYXGBkaGxwdHh8=");

// One secret blob in memory; a store failure can be armed.
class BlobStore : public SecretStore {
public:
    std::optional<QByteArray> read() override {
        // Stays armed until the test resets it, so one setting covers a load and a save alike.
        if (failure) throw *failure;
        return data;
    }
    void write(const QByteArray& bytes) override {
        // Checked before the assignment, so a failed write leaves the earlier bytes in place.
        if (failure) throw *failure;
        data = bytes;
    }
    std::optional<QByteArray> data;
    std::optional<VaultError> failure;
};

// Only a DecodingError counts as a refusal. Another exception type leaves this function and fails
// the test.
bool refused(QByteArrayView json) {
    try {
        SyncConnection::decode(json);
    } catch (const SyncJson::DecodingError&) {
        return true;
    }
    return false;
}

// Returns 0 when the action throws nothing. No errno constant is 0, so a missing error cannot pass
// for an expected one such as ENOENT.
int ioErrorOf(const std::function<void()>& action) {
    try {
        action();
    } catch (const SyncIoError& error) {
        return error.code();
    }
    return 0;
}

} // namespace

TEST(SyncConnection, MinimalConnectionWritesOnlyKeyAndEmptyBaseline) {
    // The values stand for key, token, bookmark, baseline and vault id, in that order. The three
    // absent ones leave no member in the JSON, while the empty baseline is still written as [],
    // because the decoder refuses a record without it.
    const SyncConnection minimal{kKey, std::nullopt, std::nullopt, {}, std::nullopt};
    // Written by hand from the record's layout.
    EXPECT_EQ(minimal.encoded(), "{\"recoveryKey\":\"AAECAwQFBgcICQoLDA0ODxAREhMUFRYXGBkaGxwdHh8=\",\"baseline\":[]}");
    EXPECT_EQ(SyncConnection::decode(minimal.encoded()), minimal);
}

TEST(SyncConnection, FullConnectionRoundTripsWithFlatBaseline) {
    SyncConnection full{kKey, QStringLiteral("device-token-1"), QByteArray("/home/owner/Sync"),
                           {{uuid(kRecordA), QStringLiteral("fpA=")}, {uuid(kRecordB), QStringLiteral("fpB=")}},
                           uuid(kVault)};
    // The baseline is one flat array with each id followed by its value, so the two pairs here
    // become four strings.
    const QByteArray json = full.encoded();
    // The base64 of the path from `printf %s /home/owner/Sync | base64`; the pairs in the
    // dictionary's order (QMap orders by id, 0E98... before 6F96...).
    EXPECT_EQ(json, "{\"recoveryKey\":\"AAECAwQFBgcICQoLDA0ODxAREhMUFRYXGBkaGxwdHh8=\",\"token\":\"device-token-1\","
                    "\"bookmark\":\"L2hvbWUvb3duZXIvU3luYw==\",\"baseline\":[\"0E984725-C51C-4BF4-9960-E1C80E27ABA0\","
                    "\"fpB=\",\"6F9619FF-8B86-D011-B42D-00C04FC964FF\",\"fpA=\"],"
                    "\"vaultID\":\"C0FFEE00-1234-4ABC-8DEF-0123456789AB\"}");
    EXPECT_EQ(SyncConnection::decode(json), full);
}

TEST(SyncConnection, DecoderAcceptsOnlyTheRecordForm) {
    // One record shows what the decoder tolerates: members in another order, a lower-case id, a
    // null token read as an absent one, and an unknown member that is ignored.
    const SyncConnection decoded = SyncConnection::decode(
        "{\"baseline\":[\"6f9619ff-8b86-d011-b42d-00c04fc964ff\",\"fp\"],\"recoveryKey\":\"k\",\"token\":null,"
        "\"extra\":{\"x\":1}}");
    EXPECT_EQ(decoded.recoveryKey, "k");
    EXPECT_FALSE(decoded.token);
    EXPECT_EQ(decoded.baseline.value(uuid(kRecordA)), "fp");

    struct Case {
        const char* what;
        const char* json;
    };
    // Up to the vault id case, the named flaw is the only one in the record, so a refusal can be
    // put down to it. In the second case the array holds one string: an id with no value left to
    // pair with it.
    const Case cases[] = {
        {"baseline as an object", "{\"recoveryKey\":\"k\",\"baseline\":{\"6F9619FF-8B86-D011-B42D-00C04FC964FF\":\"fp\"}}"},
        {"baseline ending after a key", "{\"recoveryKey\":\"k\",\"baseline\":[\"6F9619FF-8B86-D011-B42D-00C04FC964FF\"]}"},
        {"baseline key not a UUID", "{\"recoveryKey\":\"k\",\"baseline\":[\"record-1\",\"fp\"]}"},
        {"baseline value not text", "{\"recoveryKey\":\"k\",\"baseline\":[\"6F9619FF-8B86-D011-B42D-00C04FC964FF\",7]}"},
        {"no baseline", "{\"recoveryKey\":\"k\"}"},
        {"no recovery key", "{\"baseline\":[]}"},
        {"recovery key not text", "{\"recoveryKey\":5,\"baseline\":[]}"},
        {"bookmark not base64", "{\"recoveryKey\":\"k\",\"baseline\":[],\"bookmark\":\"L2hv!\"}"},
        {"vault id not a UUID", "{\"recoveryKey\":\"k\",\"baseline\":[],\"vaultID\":\"vault\"}"},
        {"an array", "[\"k\"]"},
        {"not JSON", "{\"recoveryKey\":"},
        {"empty", ""},
    };
    for (const Case& c : cases) EXPECT_TRUE(refused(c.json)) << c.what;

    // Deep nesting under an unknown key is read and dropped without exhausting the stack.
    const QByteArray deep = "{\"recoveryKey\":\"k\",\"baseline\":[],\"extra\":" + QByteArray(200000, '[') +
                            QByteArray(200000, ']') + "}";
    EXPECT_EQ(SyncConnection::decode(deep).recoveryKey, "k");
}

TEST(SyncConnection, LoadAndSaveGoThroughTheStore) {
    BlobStore store;
    // An empty store is not an error: load gives no connection.
    EXPECT_FALSE(SyncConnection::load(store));

    const SyncConnection saved{kKey, QStringLiteral("t"), std::nullopt, {{uuid(kRecordA), "fp"}}, uuid(kVault)};
    saved.save(store);
    ASSERT_TRUE(store.data);
    EXPECT_EQ(SyncConnection::load(store), saved);

    // Bytes that are present but malformed must throw, so that a damaged record is not taken for
    // an empty store.
    store.data = QByteArray("{\"recoveryKey\":\"k\",\"baseline\":{}}");
    EXPECT_THROW(SyncConnection::load(store), SyncJson::DecodingError);

    // Armed while the malformed bytes from above are still stored; the last check needs them to
    // tell an untouched store from an overwritten one.
    store.failure = VaultError::storage(KeychainStatus::locked);
    EXPECT_THROW(SyncConnection::load(store), VaultError);
    EXPECT_THROW(saved.save(store), VaultError);
    EXPECT_EQ(*store.data, "{\"recoveryKey\":\"k\",\"baseline\":{}}"); // a failed write changed nothing
}

TEST(SyncConnection, AccountDestinationNeedsAToken) {
    SyncConnection connection{kKey, QStringLiteral("device-token-1"), std::nullopt, {}, std::nullopt};
    const SyncDestination destination = connection.destination(SyncProvider::account);
    EXPECT_EQ(destination.kind, SyncDestination::Kind::account);
    EXPECT_EQ(destination.token, "device-token-1");

    // An optional holding an empty string still counts as set, so the empty token and the absent
    // one are checked separately. Both must give the same failure.
    connection.token = QString();
    EXPECT_EQ(failureOf([&] { connection.destination(SyncProvider::account); }), SyncFailure::Kind::credential);
    connection.token.reset();
    EXPECT_EQ(failureOf([&] { connection.destination(SyncProvider::account); }), SyncFailure::Kind::credential);
}

TEST(SyncConnection, FolderBookmarkIsTheAbsolutePathAndResolvesOnlyToAUsableFolder) {
    QTemporaryDir root;
    ASSERT_TRUE(root.isValid());
    const QString folder = root.filePath("Sync folder");
    ASSERT_TRUE(QDir().mkpath(folder));

    SyncConnection connection{kKey, std::nullopt, std::nullopt, {}, std::nullopt};
    // With no bookmark at all the failure is a SyncFailure; a bookmark that does not resolve gives
    // a SyncIoError with an errno code instead, as below.
    EXPECT_EQ(failureOf([&] { connection.destination(SyncProvider::folder); }), SyncFailure::Kind::missing);

    // A relative path is made absolute against the working directory.
    const QString previous = QDir::currentPath();
    ASSERT_TRUE(QDir::setCurrent(root.path()));
    // The detour through ".." must vanish: the stored bytes are the root's path followed by "/Sync
    // folder", with the space kept as it is.
    connection.bookmark = SyncConnection::bookmarkFor(QStringLiteral("Sync folder/../Sync folder"));
    // The working directory belongs to the whole process, so it goes back before the checks. The
    // destination below then has to resolve from the stored path alone.
    QDir::setCurrent(previous);
    EXPECT_EQ(*connection.bookmark, folder.toUtf8());

    const SyncConnection before = connection;
    const SyncDestination destination = connection.destination(SyncProvider::folder);
    EXPECT_EQ(destination.kind, SyncDestination::Kind::folder);
    EXPECT_EQ(destination.folderPath, folder);
    EXPECT_EQ(connection, before); // never stale, never rewritten

    // A plain file and a missing folder do not resolve; neither can be bookmarked.
    QFile file(root.filePath("file"));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.close();
    EXPECT_EQ(ioErrorOf([&] { SyncConnection::bookmarkFor(file.fileName()); }), ENOTDIR);
    EXPECT_EQ(ioErrorOf([&] { SyncConnection::bookmarkFor(root.filePath("gone")); }), ENOENT);

    // Set by hand, because bookmarkFor refuses such a path. A stored bookmark can still come to
    // point at one after it was made, so destination has to check again.
    connection.bookmark = file.fileName().toUtf8();
    EXPECT_EQ(ioErrorOf([&] { connection.destination(SyncProvider::folder); }), ENOTDIR);
    connection.bookmark = folder.toUtf8();
    // The same bookmark resolved a moment ago; the folder's state counts at each call, not when
    // the bookmark was made.
    ASSERT_TRUE(QDir(folder).removeRecursively());
    EXPECT_EQ(ioErrorOf([&] { connection.destination(SyncProvider::folder); }), ENOENT);
    // Bytes that are not an absolute path never name a folder, whatever the working directory.
    connection.bookmark = QByteArray("Sync folder");
    EXPECT_EQ(ioErrorOf([&] { connection.destination(SyncProvider::folder); }), EINVAL);
    // Starts with a slash, but the byte 0xFF never occurs in UTF-8, so this is EINVAL and not
    // ENOENT.
    connection.bookmark = QByteArray("/tmp\xff");
    EXPECT_EQ(ioErrorOf([&] { connection.destination(SyncProvider::folder); }), EINVAL);
}

TEST(SyncConnection, FolderThatCannotBeWrittenIsUnavailable) {
    if (::geteuid() == 0) GTEST_SKIP() << "permissions do not bind the superuser";
    QTemporaryDir root;
    ASSERT_TRUE(root.isValid());
    const QString folder = root.filePath("read-only");
    ASSERT_TRUE(QDir().mkpath(folder));
    // Read and execute stay, so the folder exists and can be entered; the missing write permission
    // is what must give EACCES.
    ASSERT_TRUE(QFile::setPermissions(folder, QFile::ReadOwner | QFile::ExeOwner));
    SyncConnection connection{kKey, std::nullopt, folder.toUtf8(), {}, std::nullopt};
    EXPECT_EQ(ioErrorOf([&] { connection.destination(SyncProvider::folder); }), EACCES);
    QFile::setPermissions(folder, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
}
