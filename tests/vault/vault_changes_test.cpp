/*
 * Exercises adding, updating and removing logins in an unlocked vault, including refused,
 * interrupted and failed changes. Each test makes its change through the vault and then compares
 * up to three views: the vault's summaries, the record decoded from the fake store, and the
 * reasons given to the owner's prompt. Moving the clock decides whether a change asks the owner
 * again, and the store's write count shows whether a change reached it at all.
 */
#include "support/vault_fixture.h"
#include "vault/vault_record.h"

using namespace kv;
using namespace kv::test;
using namespace std::chrono_literals;

namespace {

// Starts every test with an unlocked vault and an empty list of prompt reasons. The list is
// cleared after unlock(), so what a test finds in it comes from its own calls.
class Changes : public VaultFixture {
protected:
    void SetUp() override {
        unlock();
        auth.reasons.clear();
    }
    // What the store holds now, read back independently of the vault's memory.
    QList<Login> storedLogins() const { return VaultRecord::decode(store.data).logins; }
    QStringList storedTitles() const { return titlesOf(storedLogins()); }
};

} // namespace

// Uses the base fixture directly, because Changes would already have unlocked the vault.
TEST_F(VaultFixture, AddWhileLockedWritesNothing) {
    EXPECT_EQ(errorOfCall([&] { runTask(vault.add("a.example", "u", "p")); }), VaultError::locked());
    EXPECT_EQ(store.writes, 0);
}

TEST_F(Changes, AddStoresTheValidatedLogin) {
    // An icon of 400,001 bytes is dropped, and the login is still added without it.
    const QByteArray bigIcon(400001, 'x');
    const Login l =
        runTask(vault.add(QStringLiteral("  bank.example \n"), QStringLiteral(" alice "), QStringLiteral(" pw "),
                          QStringLiteral("   "), QStringLiteral(""), bigIcon, QStringLiteral(" \n ")));
    EXPECT_EQ(l.website, QStringLiteral("bank.example"));
    EXPECT_EQ(l.username, QStringLiteral("alice"));
    // Website and username lose their surrounding white space, but the password keeps its blanks,
    // since they may be part of it.
    EXPECT_EQ(l.password, QStringLiteral(" pw "));
    // Optional fields that are empty or only white space are stored as absent, not as empty text.
    EXPECT_FALSE(l.email || l.name || l.icon || l.notes || l.oneTimeCode);
    EXPECT_FALSE(l.id.isNull());
    EXPECT_TRUE(auth.reasons.isEmpty());
    ASSERT_EQ(storedLogins().size(), 1);
    EXPECT_EQ(storedLogins()[0], l);
    EXPECT_EQ(titles(), QStringList{"bank.example"});
}

TEST_F(Changes, AddRefusesInvalidLoginsAndWritesNothing) {
    const QUuid revision = vault.revision();
    EXPECT_EQ(errorOfCall([&] { runTask(vault.add("a.example", "u", "")); }), VaultError::invalid("Enter a password."));
    // Website and name are both blank here, so nothing is left to say what the login is for.
    EXPECT_EQ(errorOfCall([&] { runTask(vault.add(" ", "u", "p", std::nullopt, QStringLiteral(" "))); }),
              VaultError::invalid("Enter the website or app this login is for."));
    EXPECT_EQ(store.writes, 0);
    EXPECT_EQ(vault.revision(), revision);
}

TEST_F(Changes, AnExactCopyIsASecondLoginOrderedById) {
    const Login first = runTask(vault.add("bank.example", "alice", "p"));
    const Login second = runTask(vault.add("bank.example", "alice", "p"));
    ASSERT_EQ(vault.summaries().size(), 2);
    // The ids differ on every run, so the expected order is worked out from them: by their
    // upper-case text, the smaller first.
    const bool firstSmaller = first.id.toString(QUuid::WithoutBraces).toUpper() < second.id.toString(QUuid::WithoutBraces).toUpper();
    EXPECT_EQ(vault.summaries()[0].id, firstSmaller ? first.id : second.id);
    EXPECT_EQ(vault.summaries()[1].id, firstSmaller ? second.id : first.id);
    EXPECT_EQ(storedLogins().size(), 2);
}

TEST_F(Changes, EveryWriteRenewsTheRevision) {
    const Login l = runTask(vault.add("bank.example", "alice", "p"));
    const QUuid afterAdd = vault.revision();
    const int writes = store.writes;
    // An update that changes nothing still writes.
    runTask(vault.update(l.id, std::nullopt, l.website, l.username, l.password, std::nullopt, std::nullopt));
    EXPECT_EQ(store.writes, writes + 1);
    EXPECT_NE(vault.revision(), afterAdd);
    EXPECT_EQ(auth.reasons, QStringList{}); // within the window of the unlock
}

TEST_F(Changes, UpdateReplacesFieldsAndKeepsIdAndOneTimeCode) {
    Login original;
    original.id = QUuid::createUuid();
    original.website = "bank.example";
    original.username = "alice";
    original.password = "old";
    original.icon = QByteArray("icon");
    original.notes = "first notes";
    original.oneTimeCode = "JBSWY3DPEHPK3PXP";
    // The add calls in these tests pass no one-time code, so a login that has one is encoded
    // straight into the store. Locking and unlocking again makes the vault load it.
    store.data = VaultRecord::encode(VaultRecord::File{1, {original}, std::nullopt});
    vault.lock();
    unlock();
    const QUuid id = original.id;
    // value(0) gives a default login when the store is empty, so a lost record fails the
    // comparisons instead of reading past the end of the list.
    const auto current = [&] { return storedLogins().value(0); };

    // After 121 seconds the unlock no longer covers a change, and the update has to ask. Only the
    // last reason is compared, because the second unlock() happened after the list was cleared.
    clock.advanceBy(121s);
    runTask(vault.update(id, QStringLiteral(" Bank "), " bank.example ", "alice2", "new", QStringLiteral("a@b.example"),
                         std::nullopt));
    EXPECT_EQ(auth.reasons.last(), QStringLiteral("change a saved login"));
    Login l = current();
    EXPECT_EQ(l.id, id);
    EXPECT_EQ(l.name, QStringLiteral("Bank"));
    EXPECT_EQ(l.website, QStringLiteral("bank.example"));
    EXPECT_EQ(l.username, QStringLiteral("alice2"));
    EXPECT_EQ(l.password, QStringLiteral("new"));
    EXPECT_EQ(l.email, QStringLiteral("a@b.example"));
    EXPECT_FALSE(l.icon.has_value()); // an absent icon removes the stored one
    EXPECT_EQ(l.notes, QStringLiteral("first notes")); // notes not given: unchanged
    EXPECT_EQ(l.oneTimeCode, QStringLiteral("JBSWY3DPEHPK3PXP"));
    EXPECT_EQ(titles(), QStringList{"Bank"});

    struct Case {
        const char* what;
        Vault::NotesEdit edit;
        std::optional<QString> notes;
    };
    // The rows build on each other, so their order matters: "unchanged" must find the notes of the
    // first row, and "text again" puts notes back so that "absent" has something to remove.
    const Case cases[] = {
        {"text", Vault::NotesEdit::text(" new notes\n"), QStringLiteral("new notes")},
        {"unchanged", Vault::NotesEdit::unchanged(), QStringLiteral("new notes")},
        {"blank text", Vault::NotesEdit::text("  "), std::nullopt},
        {"text again", Vault::NotesEdit::text("again"), QStringLiteral("again")},
        {"absent", Vault::NotesEdit::absent(), std::nullopt},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        runTask(vault.update(id, std::nullopt, "bank.example", "alice", "p", std::nullopt, QByteArray("i"), c.edit));
        EXPECT_EQ(current().notes, c.notes);
        EXPECT_EQ(current().icon, QByteArray("i"));
        EXPECT_EQ(current().oneTimeCode, QStringLiteral("JBSWY3DPEHPK3PXP"));
    }
}

TEST_F(Changes, UpdateAndRemoveOfUnknownOrInvalid) {
    const Login l = runTask(vault.add("bank.example", "alice", "p"));
    const int writes = store.writes;
    EXPECT_EQ(errorOf(vault.update(QUuid::createUuid(), std::nullopt, "x.example", "u", "p", std::nullopt, std::nullopt)),
              VaultError::notFound());
    EXPECT_EQ(errorOf(vault.remove(QUuid::createUuid())), VaultError::notFound());
    // A tab in the username is refused with the same message as a line break.
    EXPECT_EQ(errorOf(vault.update(l.id, std::nullopt, "bank.example", "a\tb", "p", std::nullopt, std::nullopt)),
              VaultError::invalid("The website, username and email address cannot contain line breaks."));
    EXPECT_EQ(store.writes, writes);
    vault.lock();
    // The id belongs to a stored login, yet the answer is locked, not notFound: a locked vault
    // does not look the login up for the caller.
    EXPECT_EQ(errorOf(vault.remove(l.id)), VaultError::locked());
    EXPECT_EQ(errorOf(vault.update(l.id, std::nullopt, "x", "u", "p", std::nullopt, std::nullopt)), VaultError::locked());
}

TEST_F(Changes, RemoveAsksTheOwnerAndDeletes) {
    const Login a = runTask(vault.add("a.example", "u", "p"));
    runTask(vault.add("b.example", "u", "p"));
    // Far enough past the unlock that the removal asks the owner. The two adds before it did not,
    // so the list holds just this one reason.
    clock.advanceBy(300s);
    runTask(vault.remove(a.id));
    EXPECT_EQ(auth.reasons, QStringList{"delete a saved login"});
    EXPECT_EQ(titles(), QStringList{"b.example"});
    EXPECT_EQ(storedTitles(), QStringList{"b.example"});
}

TEST_F(Changes, LockDuringTheChangePromptWritesNothing) {
    const Login a = runTask(vault.add("a.example", "u", "p"));
    const int writes = store.writes;
    clock.advanceBy(300s);
    // Gated prompts stay open, so both changes are still waiting for the owner when the vault
    // locks. The two answers arrive only afterwards, one for each prompt, and neither change may
    // go on to write.
    auth.gated = true;
    auto removing = vault.remove(a.id);
    auto updating = vault.update(a.id, std::nullopt, "b.example", "u", "p", std::nullopt, std::nullopt);
    vault.lock();
    auth.answerNewest();
    auth.answerNewest();
    EXPECT_EQ(errorOf(std::move(removing)), VaultError::locked());
    EXPECT_EQ(errorOf(std::move(updating)), VaultError::locked());
    EXPECT_EQ(store.writes, writes);
}

TEST_F(Changes, FailedWriteChangesNothing) {
    const Login a = runTask(vault.add("a.example", "u", "p"));
    const Login b = runTask(vault.add("b.example", "u", "p"));
    // Copies taken before the failures, to compare with afterwards: summaries, revision and the
    // raw record must all come through unchanged.
    const QList<LoginSummary> summaries = vault.summaries();
    const QUuid revision = vault.revision();
    const QByteArray record = *store.data;
    int notified = 0;
    QObject::connect(&vault, &Vault::summariesChanged, [&] { ++notified; });

    // From here every write fails with this error until it is replaced or reset. Each kind of
    // change must pass the store's error on to its caller as it is.
    store.writeError = VaultError::storage(KeychainStatus::itemNotFound);
    EXPECT_EQ(errorOfCall([&] { runTask(vault.add("c.example", "u", "p")); }),
              VaultError::storage(KeychainStatus::itemNotFound));
    EXPECT_EQ(errorOf(vault.update(a.id, std::nullopt, "changed.example", "u", "p", std::nullopt, std::nullopt)),
              VaultError::storage(KeychainStatus::itemNotFound));
    EXPECT_EQ(errorOf(vault.remove(b.id)), VaultError::storage(KeychainStatus::itemNotFound));
    store.writeError = VaultError::storage(KeychainStatus::busy);
    EXPECT_EQ(errorOf(vault.remove(b.id)), VaultError::storage(KeychainStatus::busy));

    EXPECT_EQ(vault.summaries(), summaries);
    EXPECT_EQ(vault.revision(), revision);
    EXPECT_EQ(*store.data, record);
    // No listener is told of a change that did not reach the store.
    EXPECT_EQ(notified, 0);
    EXPECT_TRUE(vault.isUnlocked());
    // A failed write does not lock the vault either, and the login still has its old website, not
    // "changed.example".
    EXPECT_EQ(runTask(vault.login(a.id)).website, QStringLiteral("a.example"));

    // The next change starts from the unchanged memory: the failed ones are gone.
    store.writeError.reset();
    runTask(vault.add("d.example", "u", "p"));
    // The list shows all three failures at once: "c.example" was not added later, "a.example" was
    // not renamed, and "b.example" is still there.
    EXPECT_EQ(storedTitles(), (QStringList{"a.example", "b.example", "d.example"}));
    EXPECT_EQ(titles(), (QStringList{"a.example", "b.example", "d.example"}));
}

TEST_F(Changes, ChangesSurviveTheNextUnlock) {
    const Login a = runTask(vault.add("a.example", "u", "p", QStringLiteral("e@x.example"), QStringLiteral("Name"),
                                      QByteArray("\x89PNG", 4), QStringLiteral("notes")));
    vault.lock();
    unlock();
    // Compares the whole login, so a field lost in encoding or decoding fails here. The summary
    // below is likewise checked against one made from the login before the lock.
    EXPECT_EQ(runTask(vault.login(a.id)), a);
    ASSERT_EQ(vault.summaries().size(), 1);
    EXPECT_EQ(vault.summaries()[0], LoginSummary::of(a));
}
