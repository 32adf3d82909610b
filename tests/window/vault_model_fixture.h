#pragma once

#include "platform/clipboard.h"
#include "platform/user_defaults.h"
#include "support/vault_fixture.h"
#include "vault/breach_check.h"
#include "vault/vault_record.h"
#include "window/model/announcer.h"
#include "window/model/vault_model.h"
#include "window/model/vault_view_needs.h"

#include <QClipboard>
#include <QCryptographicHash>
#include <QGuiApplication>
#include <QTemporaryDir>

#include <coroutine>
#include <vector>

namespace kv::test {

// Keeps what the model asked to be spoken.
class RecordingAnnouncer : public Announcer {
public:
    void announce(const QString& text) override { spoken.append(text); }
    QStringList spoken;
};

// The breach range service as the model's checks meet it: every request waits until the test
// answers it, so answers can arrive in any order.
class GatedRange {
public:
    BreachCheck::Transport transport() {
        return [this](QString prefix) { return respond(std::move(prefix)); };
    }
    std::size_t asked() const { return m_slots.size(); }
    bool isWaiting(std::size_t index) const { return index < m_slots.size() && m_slots[index].handle; }
    // Answers request `index` (in order of asking) with an HTTP answer or an error.
    void answer(std::size_t index, BreachCheck::Response response) { release(index, std::move(response), nullptr); }
    void fail(std::size_t index, std::exception_ptr error) { release(index, {}, std::move(error)); }
    // Releases what is still waiting (a test that ends early).
    ~GatedRange() {
        for (std::size_t i = 0; i < m_slots.size(); ++i)
            if (m_slots[i].handle) fail(i, std::make_exception_ptr(BreachCheck::TransportError(false)));
    }

    QStringList prefixes;

private:
    struct Slot {
        std::coroutine_handle<> handle;
        BreachCheck::Response* response = nullptr;
        std::exception_ptr* error = nullptr;
    };
    struct Wait {
        GatedRange* self;
        BreachCheck::Response* response;
        std::exception_ptr* error;
        bool await_ready() const noexcept { return false; }
        void await_suspend(std::coroutine_handle<> h) { self->m_slots.push_back({h, response, error}); }
        void await_resume() const noexcept {}
    };
    QCoro::Task<BreachCheck::Response> respond(QString prefix) {
        prefixes.append(prefix);
        BreachCheck::Response response;
        std::exception_ptr error;
        Wait wait{this, &response, &error};
        co_await wait;
        if (error) std::rethrow_exception(error);
        co_return response;
    }
    void release(std::size_t index, BreachCheck::Response response, std::exception_ptr error) {
        ASSERT_TRUE(isWaiting(index)) << "request " << index << " is not waiting";
        Slot slot = m_slots[index];
        m_slots[index].handle = nullptr;
        *slot.response = std::move(response);
        *slot.error = std::move(error);
        slot.handle.resume();
    }
    std::vector<Slot> m_slots;
};

// A range answer that lists `password` `count` times (0: not listed), worked out here from the
// range interface's own rules: upper-case SHA-1, a five-digit prefix, "SUFFIX:COUNT" lines.
inline BreachCheck::Response rangeAnswer(const QString& password, qint64 count) {
    const QString digest =
        QString::fromLatin1(QCryptographicHash::hash(password.toUtf8(), QCryptographicHash::Sha1).toHex().toUpper());
    QString body = QStringLiteral("00000000000000000000000000000000001:7\r\n");
    if (count > 0) body += digest.mid(5) + u':' + QString::number(count) + QStringLiteral("\r\n");
    return {200, body};
}

inline VaultModel::PasswordSource passwordOf(const QString& password) {
    return [password]() -> QCoro::Task<QString> { co_return password; };
}

// The vault window's model over an in-memory vault of two logins, a gated owner check, the
// test's clipboard, a virtual scheduler and recording stand-ins for sound and speech.
class VaultModelFixture : public VaultFixture {
protected:
    // With a work pool, the vault's store calls and an import's bulk work run there.
    explicit VaultModelFixture(bool withPool = false) : VaultFixture(withPool) {
        system()->clear();
        VaultRecord::File file;
        file.logins = {alpha(), beta()};
        store.data = VaultRecord::encode(file);
    }
    ~VaultModelFixture() override { system()->clear(); }

    static QClipboard* system() { return QGuiApplication::clipboard(); }

    static Login alpha() {
        Login l = storedLogin("{0b9e2d4e-1111-4aaa-8bbb-000000000001}", "alpha.example", "ann", "alpha-Fake-1");
        l.email = QStringLiteral("ann@alpha.example");
        l.notes = QStringLiteral("alpha notes");
        return l;
    }
    static Login beta() {
        return storedLogin("{0b9e2d4e-2222-4aaa-8bbb-000000000002}", "beta.example", "bob", "beta-Fake-2");
    }
    static QUuid alphaID() { return alpha().id; }
    static QUuid betaID() { return beta().id; }

    VaultModelNeeds needs(Clipboard& board) {
        return VaultModelNeeds{
            .clipboard = board,
            .scheduler = scheduler,
            .defaults = defaults,
            .device = device,
            .play = [this](VaultCue cue) { cues.push_back(cue.value()); },
            .breachTransport = range.transport(),
            .announcer = &announcer,
            .attachIconCache = [this](const QByteArray& key) { attachedKeys.append(key); },
        };
    }

    // What a view over this model is handed: drawing with `theme`, cues and speech recorded,
    // texts looked up in `strings`.
    VaultViewNeeds viewNeedsDrawnWith(Theme& theme, QString strings = Strings::defaultBundle()) {
        return VaultViewNeeds{
            .defaults = defaults,
            .device = device,
            .theme = theme,
            .scheduler = scheduler,
            .play = [this](VaultCue cue) { cues.push_back(cue.value()); },
            .announcer = &announcer,
            .icons = nullptr,
            .strings = std::move(strings),
        };
    }

    // Unlocks through the model with the owner answering at once.
    void unlockModel() {
        const bool wasGated = auth.gated;
        auth.gated = false;
        model.unlock();
        auth.gated = wasGated;
        ASSERT_TRUE(vault.isUnlocked());
    }

    // Moves past the vault's re-verification window, so the next read asks the owner.
    void outlastVerification() { clock.advanceBy(std::chrono::seconds(121)); }

    std::vector<VaultCue::Value> takeCues() { return std::exchange(cues, {}); }

    QTemporaryDir dir;
    UserDefaults defaults{dir.filePath(QStringLiteral("settings.json")), Clock::system()};
    VirtualScheduler scheduler{clock};
    Clipboard clipboard{system(), scheduler};
    RecordingAnnouncer announcer;
    GatedRange range;
    std::vector<VaultCue::Value> cues;
    QList<QByteArray> attachedKeys;
    int afterUnlockCalls = 0;
    std::optional<Notice> afterUnlockNotice;
    VaultModel model{vault, [this] { return afterUnlockStep(); }, needs(clipboard)};

    QCoro::Task<std::optional<Notice>> afterUnlockStep() {
        ++afterUnlockCalls;
        // A copy: co_return of a member would move it out (QCoro's return_value).
        co_return std::optional<Notice>(afterUnlockNotice);
    }
};

} // namespace kv::test
