#pragma once

#include "platform/clipboard.h"
#include "sync/sync_panel.h"
#include "support/run_task.h"
#include "support/test_copy.h"
#include "support/vault_fixture.h"
#include "vault/vault_record.h"

#include <QPointer>
#include <QTemporaryDir>

#include <coroutine>
#include <functional>
#include <memory>
#include <vector>

namespace kv::test {

// Bytes 00..1f as padded base64; a fake key, not anyone's.
// python3 -c "import base64; print(base64.b64encode(bytes(range(32))).decode())"
inline const QString kKey = QStringLiteral("AAECAwQFBgcICQoLDA0ODxAREhMUFRYXGBkaGxwdHh8=");
// Bytes 20..3f the same way.
inline const QString kOtherKey = QStringLiteral("ICEiIyQlJicoKSorLC0uLzAxMjM0NTY3ODk6Ozw9Pj8=");

// The sync engine held at its call until the test answers it.
class GatedSync {
public:
    struct Call {
        QList<SyncLogin> local;
        SyncBaseline baseline;
        QString recoveryKey;
        SyncDestination destination;
        std::optional<QUuid> previousVaultID;
        CancelToken cancel;
        std::coroutine_handle<> handle;
        std::optional<SyncResult> result;
        std::exception_ptr error;
        bool answered = false;
    };

    SyncPanel::SyncRun run() {
        return [this](QList<SyncLogin> local, SyncBaseline baseline, QString key, SyncDestination destination,
                      std::optional<QUuid> previous, CancelToken cancel) {
            return exchange(std::move(local), std::move(baseline), std::move(key), std::move(destination),
                            std::move(previous), std::move(cancel));
        };
    }

    // Answers call i with a result made from what it was given: every local record merged,
    // the given vault id, and one baseline entry per record.
    void succeed(std::size_t i, QUuid vaultID) {
        ASSERT_LT(i, calls.size());
        SyncResult result;
        result.vaultID = vaultID;
        result.records = calls[i]->local;
        for (const SyncLogin& r : result.records) result.baseline.insert(r.id, QStringLiteral("fingerprint-") + r.id.toString());
        answer(i, result, nullptr);
    }
    void fail(std::size_t i, std::exception_ptr error) { answer(i, std::nullopt, std::move(error)); }

    // Whether a call waits for its answer.
    bool waiting() const {
        for (const auto& call : calls)
            if (call->handle && !call->answered) return true;
        return false;
    }

    std::vector<std::shared_ptr<Call>> calls;
    // Runs after each answer: what the run does next may wait on the work pool.
    std::function<void()> afterAnswer;

private:
    struct Wait {
        Call* call;
        bool await_ready() const noexcept { return false; }
        void await_suspend(std::coroutine_handle<> h) { call->handle = h; }
        void await_resume() const noexcept {}
    };

    QCoro::Task<SyncResult> exchange(QList<SyncLogin> local, SyncBaseline baseline, QString key,
                                     SyncDestination destination, std::optional<QUuid> previous, CancelToken cancel) {
        auto call = std::make_shared<Call>();
        call->local = std::move(local);
        call->baseline = std::move(baseline);
        call->recoveryKey = std::move(key);
        call->destination = std::move(destination);
        call->previousVaultID = previous;
        call->cancel = cancel;
        calls.push_back(call);
        Wait wait{call.get()};
        co_await wait;
        if (call->error) std::rethrow_exception(call->error);
        co_return *call->result;
    }

    void answer(std::size_t i, std::optional<SyncResult> result, std::exception_ptr error) {
        Call& call = *calls[i];
        ASSERT_FALSE(call.answered);
        ASSERT_TRUE(call.handle);
        call.answered = true;
        call.result = std::move(result);
        call.error = std::move(error);
        call.handle.resume();
        if (afterAnswer) afterAnswer();
    }
};

// A vault with one login that syncs and one that stays local, two connection items in memory,
// a gated owner prompt and a gated engine. Every owner check prompts (the clock moves past the
// re-verification window before each action).
class SyncPanelFixture : public VaultFixture {
protected:
    SyncPanelFixture() {
        synced.id = QUuid::fromString(QStringLiteral("AAAAAAAA-0000-4000-8000-000000000001"));
        synced.website = QStringLiteral("bank.example");
        synced.username = QStringLiteral("alice");
        synced.password = QStringLiteral("fake-password-1");
        localOnly.id = QUuid::fromString(QStringLiteral("BBBBBBBB-0000-4000-8000-000000000002"));
        localOnly.website = QStringLiteral("Mail"); // an app name, not a website: it stays here
        localOnly.username = QStringLiteral("bob");
        localOnly.password = QStringLiteral("fake-password-2");
        store.data = VaultRecord::encode(VaultRecord::File{1, {synced, localOnly}, std::nullopt});
        unlock();
        auth.gated = true;
        auth.reasons.clear();
        engine.afterAnswer = [this] { settle(); };
    }
    // The connection items' calls still running end before the items go.
    ~SyncPanelFixture() override { pool.drain(); }

    std::unique_ptr<SyncPanel> makePanel() {
        SyncPanel::Needs needs{*panelClipboard, text.copy, pool, scheduler};
        needs.play = [this](VaultCue cue) { cues.push_back(cue); };
        needs.chooseFolder = [this](const QString& prompt) {
            prompts << prompt;
            return choice;
        };
        needs.sync = engine.run();
        auto panel = std::make_unique<SyncPanel>(vault, folderStore, accountStore, needs);
        lastPanel = panel.get();
        return panel;
    }

    // Lets the newest panel's run go on to its next wait (an owner prompt, the engine, or its end)
    // and its keyring calls land: the work pool, where both are made, is idle and stays idle once
    // what waited for it has run on.
    void settle() {
        const auto waits = [this] {
            return pool.activeCount() == 0 &&
                   (!lastPanel || !lastPanel->working() || auth.waitingCount() > 0 || engine.waiting());
        };
        for (;;) {
            const bool settled = waitUntil(waits);
            EXPECT_TRUE(settled) << "the run did not reach its next wait";
            if (!settled) return;
            // The last piece of work has finished its future: its waiter is resumed here.
            QCoreApplication::processEvents();
            if (waits()) return;
        }
    }

    // Lets the next owner check prompt.
    void expire() { clock.advanceBy(std::chrono::seconds(121)); }

    // Answers the one waiting prompt, and lets the keyring calls it leads to land.
    void allow() {
        ASSERT_EQ(auth.waitingCount(), 1u);
        auth.answerNewest();
        settle();
    }

    static QByteArray savedConnection(const QString& key, std::optional<QString> token, std::optional<QString> folder,
                                      std::optional<QUuid> vaultID, SyncBaseline baseline = {}) {
        SyncConnection c{key, std::move(token), folder ? std::optional(folder->toUtf8()) : std::nullopt,
                            std::move(baseline), vaultID};
        return c.encoded();
    }
    static SyncConnection stored(const MemoryStore& s) {
        EXPECT_TRUE(s.data.has_value());
        return s.data ? SyncConnection::decode(*s.data) : SyncConnection{};
    }

    // Opens the panel on `provider` and loads it.
    void open(SyncPanel& panel, SyncProvider provider) {
        expire();
        panel.appear();
        allow();
        if (provider != panel.provider()) {
            expire();
            panel.setProvider(provider);
            allow();
        }
        ASSERT_EQ(panel.loadedProvider(), provider);
        cues.clear();
    }

    template <typename T>
    static const T* noticeAs(const SyncPanel& panel) {
        return std::get_if<T>(&panel.notice().value());
    }
    static bool noticeIs(const SyncPanel& panel, SyncNotice::Plain plain) {
        const auto* p = noticeAs<SyncNotice::Plain>(panel);
        return p && *p == plain;
    }

    VirtualScheduler scheduler{clock};
    // No system clipboard in unit tests; the gui tests give the panel the real one.
    Clipboard clipboard{nullptr, scheduler};
    Clipboard* panelClipboard = &clipboard;
    TestCopy text;
    WorkPool pool{1};
    Login synced;
    Login localOnly;
    MemoryStore folderStore;
    MemoryStore accountStore;
    GatedSync engine;
    QPointer<SyncPanel> lastPanel;
    std::vector<VaultCue> cues;
    QStringList prompts;
    SyncPanel::FolderChoice choice;
    QTemporaryDir syncDir;
    const QUuid vaultA = QUuid::fromString(QStringLiteral("11111111-2222-4333-8444-555555555555"));
    const QUuid vaultB = QUuid::fromString(QStringLiteral("66666666-7777-4888-8999-aaaaaaaaaaaa"));
};

} // namespace kv::test
