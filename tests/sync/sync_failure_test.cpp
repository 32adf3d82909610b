/*
 * Pins the wording that sync failures show and the text that file-system errors carry. The first
 * test walks a table of kinds and expects the same English text from the description, the notice
 * and what(), then checks a localized Linux wording and equality by kind. The second builds I/O
 * errors from errno values and checks their message and stored code.
 */
#include "sync/sync_failure.h"
#include "sync/sync_io_error.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <cstring>
#include <string>

using namespace kv;
using Kind = SyncFailure::Kind;

TEST(SyncFailure, DescriptionsAreExactTexts) {
    // The \xE2\x80\x99 escapes are the UTF-8 bytes of the curly apostrophe U+2019. A hex escape
    // runs on as long as hex digits follow; here it ends at the letter t.
    const std::pair<Kind, const char*> table[] = {
        {Kind::differentVault, "This is a different synced vault. Check the account or selected folder."},
        {Kind::invalidKey, "Enter the 44-character recovery key from your other device, or create a key for a new vault."},
        {Kind::invalidSnapshot, "This vault contains unreadable or duplicate records. Nothing was imported."},
        {Kind::cannotOpen, "This key couldn\xE2\x80\x99t open the synced vault. Check your recovery key. The synced copy was left in place."},
        {Kind::tooLarge, "This vault exceeds the 4 MB sync limit."},
        {Kind::changed, "Another device updated the vault. Tap Sync now to merge the latest copy."},
        {Kind::missing, "The previous synced vault is missing. Restore the file or reconnect to the right destination."},
        {Kind::cloudConflict, "iCloud has conflicting versions of this vault. Keep the versions in Files or Finder and resolve the conflict before syncing again."},
        {Kind::downloading, "iCloud is downloading your vault. Try Sync now again shortly."},
        {Kind::credential, "The account didn\xE2\x80\x99t accept this device token. Get a new token in your Kestravond account."},
        {Kind::service, "The sync service couldn\xE2\x80\x99t complete the request. Try again when the server is available."},
    };
    for (const auto& [kind, text] : table) {
        // The comparison is on UTF-8 bytes, so a straight apostrophe in place of the curly one
        // fails.
        EXPECT_EQ(SyncFailure(kind).description().toUtf8(), QByteArray(text));
        EXPECT_EQ(SyncFailure(kind).notice(), Notice(QString::fromUtf8(text)));
        // The thrown error describes itself with the same English text.
        EXPECT_STREQ(SyncFailure(kind).what(), text);
    }
    // On Linux a vault that is not downloaded yet belongs to a sync client's placeholder, not iCloud.
    EXPECT_EQ(SyncFailure(Kind::downloading).notice().localized(QLocale("en")),
              "Your sync client has not downloaded your vault to this computer yet. Let it download the file, then "
              "try Sync now again.");
    EXPECT_EQ(SyncFailure(Kind::changed), SyncFailure(Kind::changed));
    EXPECT_FALSE(SyncFailure(Kind::changed) == SyncFailure(Kind::missing));
}

// A file-system error says what was being done and what the system answered.
TEST(SyncIoError, WhatNamesTheOperationAndTheSystemsReason) {
    for (const int code : {ENOENT, ENOSPC, EACCES}) {
        const SyncIoError error("write the sync file", code);
        // The expected reason comes from strerror at run time, so the test doesn't depend on the C
        // library's wording.
        EXPECT_EQ(std::string(error.what()), std::string("write the sync file: ") + std::strerror(code));
        EXPECT_EQ(error.code(), code);
    }
}
