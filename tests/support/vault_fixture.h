#pragma once

#include "support/vault_error_capture.h"
#include "platform/device_locale.h"
#include "platform/work_pool.h"
#include "support/run_task.h"
#include "support/virtual_time.h"
#include "vault/vault.h"

#include <gtest/gtest.h>

#include <coroutine>
#include <functional>
#include <memory>
#include <ostream>
#include <vector>

namespace kv {
inline void PrintTo(const VaultError& e, std::ostream* os) {
    *os << "VaultError(" << static_cast<int>(e.kind()) << ", " << static_cast<int>(e.status()) << ", "
        << e.invalidMessage().toStdString() << ")";
}
} // namespace kv

namespace kv::test {

// The titles of logins or of their summaries, in their order.
template <typename List>
QStringList titlesOf(const List& logins) {
    QStringList titles;
    for (const auto& login : logins) titles << login.title();
    return titles;
}

// The ids of logins or of their summaries, in their order.
template <typename List>
QList<QUuid> idsOf(const List& logins) {
    QList<QUuid> ids;
    for (const auto& login : logins) ids << login.id;
    return ids;
}

// A login with just the fields every record has.
inline Login storedLogin(const char* id, const char* website, const char* username, const char* password) {
    Login l;
    l.id = QUuid::fromString(QString::fromLatin1(id));
    l.website = QString::fromUtf8(website);
    l.username = QString::fromUtf8(username);
    l.password = QString::fromUtf8(password);
    return l;
}

// The vault record's store in memory; a failure can be armed for the next reads or writes.
class MemoryStore : public ErasableSecretStore {
public:
    std::optional<QByteArray> read() override {
        ++reads;
        if (readError) throw *readError;
        return data;
    }
    void write(const QByteArray& bytes) override {
        ++writes;
        if (writeError) throw *writeError;
        data = bytes;
    }
    void erase() override { data.reset(); }

    std::optional<QByteArray> data;
    std::optional<VaultError> readError;
    std::optional<VaultError> writeError;
    int reads = 0;
    int writes = 0;
};

// Owner verification that, while gated, waits until the test answers each prompt.
class GatedAuthenticator : public OwnerAuthenticator {
public:
    QCoro::Task<void> authenticate(QString reason) override {
        reasons.append(reason);
        if (forward) {
            QCoro::Task<void> checking = forward(reason);
            co_await std::move(checking);
        } else if (gated) {
            std::exception_ptr outcome;
            Wait wait{this, &outcome}; // a named, trivially destructible awaiter (GCC 12 coroutines)
            co_await wait;
            if (outcome) std::rethrow_exception(outcome);
        } else if (failure) {
            std::rethrow_exception(failure);
        }
    }
    void invalidate() override { ++invalidations; }

    // Answers the newest waiting prompt: success, or the given error.
    void answerNewest(std::exception_ptr error = nullptr) {
        ASSERT_FALSE(waiting.empty()) << "no prompt is waiting";
        Waiter w = waiting.back();
        waiting.pop_back();
        *w.outcome = error;
        w.handle.resume();
    }
    std::size_t waitingCount() const { return waiting.size(); }

    bool gated = false;
    std::exception_ptr failure; // thrown by an ungated prompt
    // Hands every prompt to another verifier (a real owner check over real windows) instead.
    std::function<QCoro::Task<void>(QString reason)> forward;
    QStringList reasons;
    int invalidations = 0;

private:
    struct Waiter {
        std::coroutine_handle<> handle;
        std::exception_ptr* outcome;
    };
    struct Wait {
        GatedAuthenticator* self;
        std::exception_ptr* outcome;
        bool await_ready() const noexcept { return false; }
        void await_suspend(std::coroutine_handle<> h) { self->waiting.push_back({h, outcome}); }
        void await_resume() const noexcept {}
    };
    std::vector<Waiter> waiting;
};

class VaultFixture : public ::testing::Test {
protected:
    // With a work pool, an import does its bulk work there.
    explicit VaultFixture(bool withPool = false)
        : ownedVault(withPool ? std::make_unique<Vault>(store, auth, importPool, std::chrono::seconds(120), clock, device)
                         : std::make_unique<Vault>(store, auth, std::chrono::seconds(120), clock, device)) {}
    ~VaultFixture() override {
        // The pool's work ends before the vault it reads goes.
        importPool.drain();
    }

    void unlock() { runTask(vault.unlock()); }

    // The error an operation ends with, or none.
    template <typename T>
    static std::optional<VaultError> errorOf(QCoro::Task<T> task) { return vaultErrorOf(std::move(task)); }
    template <typename F>
    static std::optional<VaultError> errorOfCall(F&& f) { return vaultErrorOfCall(std::forward<F>(f)); }

    QStringList titles() const { return titlesOf(vault.summaries()); }

    VirtualClock clock;
    // The device the vault orders its logins for; a test may change it.
    DeviceLocale device{{{}, QStringLiteral("en_US")}};
    MemoryStore store;
    GatedAuthenticator auth;
    WorkPool importPool{2};
    std::unique_ptr<Vault> ownedVault;
    Vault& vault = *ownedVault;
};

} // namespace kv::test
