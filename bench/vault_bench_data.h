#pragma once

#include "platform/device_locale.h"
#include "vault/vault.h"
#include "vault/vault_record.h"
#include "vault/vault_order.h"

#include <QRandomGenerator>

#include <map>
#include <string>
#include <utility>

// Logins as an owner might have them (10,000 unless told), a store in memory and a verifier that
// always agrees at once, so that the figures measure the vault's own work.
namespace kv::bench {

inline QList<Login> sampleLogins(int count = 10000) {
    QRandomGenerator random(42);
    QList<Login> logins;
    logins.reserve(count);
    for (int i = 0; i < count; ++i) {
        Login l;
        l.id = QUuid::createUuid();
        l.website = QStringLiteral("https://www.site%1.example/login").arg(random.bounded(100000));
        l.username = QStringLiteral("user.%1").arg(i);
        l.password = QStringLiteral("pw-%1-%2-Zq8!").arg(random.generate()).arg(i);
        if (i % 3 == 0) l.email = QStringLiteral("user%1@mail.example").arg(i);
        if (i % 5 == 0) l.name = QStringLiteral("Konto Nummer %1 Bänk").arg(i);
        if (i % 7 == 0) l.notes = QStringLiteral("Some notes about this login, number %1.").arg(i);
        logins.append(l);
    }
    return logins;
}

class MemoryStore : public SecretStore {
public:
    explicit MemoryStore(std::optional<QByteArray> bytes = std::nullopt) : data(std::move(bytes)) {}
    std::optional<QByteArray> read() override { return data; }
    void write(const QByteArray& bytes) override { data = bytes; }
    std::optional<QByteArray> data;
};

class AgreeingOwner : public OwnerAuthenticator {
public:
    QCoro::Task<void> authenticate(QString) override { co_return; }
    void invalidate() override {}
};

// The display order of a locale, e.g. "cs_CZ".
inline const LoginCollation& collation(const char* locale = "en_US") {
    return LoginCollation::forLocale(QLocale(QString::fromLatin1(locale)));
}

// A locked vault over `count` sample logins, stored in the display order of its locale (English
// unless given), with its store and verifier.
struct SampleVault {
    // Made once per locale and size in a process: many benchmarks start from the same record.
    static QByteArray record(const char* locale = "en_US", int count = 10000) {
        static std::map<std::pair<std::string, int>, QByteArray> made;
        QByteArray& bytes = made[{locale, count}];
        if (bytes.isEmpty())
            bytes = VaultRecord::encode(
                VaultRecord::File{1, VaultOrder::ordered(sampleLogins(count), collation(locale)), std::nullopt});
        return bytes;
    }
    explicit SampleVault(const char* locale = "en_US", int count = 10000)
        : device({{}, QString::fromLatin1(locale)}), store(record(locale, count)) {}
    // The device the vault follows.
    DeviceLocale device;
    MemoryStore store;
    AgreeingOwner owner;
    Vault vault{store, owner, VaultLimits::reauthenticateAfter, Clock::system(), device};
};

// Runs a vault operation that does not suspend (the verifier above never does) to its end.
template <typename T>
T finishNow(QCoro::Task<T> task) {
    T value{};
    [](QCoro::Task<T> t, T& out) -> QCoro::Task<void> { out = co_await std::move(t); }(std::move(task), value);
    return value;
}
inline void finishNow(QCoro::Task<void> task) {
    [](QCoro::Task<void> t) -> QCoro::Task<void> { co_await std::move(t); }(std::move(task));
}

inline void unlockNow(Vault& vault) { finishNow(vault.unlock()); }

} // namespace kv::bench
