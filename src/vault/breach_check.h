#pragma once

#include "platform/clock.h"

#include <QList>
#include <QSslCertificate>
#include <QString>
#include <QUrl>
#include <qcoro/qcorotask.h>

#include <exception>
#include <functional>

namespace kv {

// How often a password occurs in the Pwned Passwords collection, asked through its range
// interface: only the first five hexadecimal digits of the password's SHA-1 leave the computer.
namespace BreachCheck {

class Failure : public std::exception {
public:
    enum class Kind { timeout, network, busy, http, invalid };
    explicit Failure(Kind kind) : m_kind(kind) {}
    Kind kind() const { return m_kind; }
    // The English text, also the key of the notice that shows it.
    QString message() const;
    // The same English text.
    const char* what() const noexcept override;
    bool operator==(const Failure& other) const { return m_kind == other.m_kind; }

private:
    Kind m_kind;
};

// A transport's failure to get any answer; timedOut marks its own time limits.
class TransportError : public std::exception {
public:
    explicit TransportError(bool timedOut) : m_timedOut(timedOut) {}
    bool timedOut() const { return m_timedOut; }
    const char* what() const noexcept override {
        return m_timedOut ? "The breach check's request timed out." : "The breach check's request got no answer.";
    }

private:
    bool m_timedOut;
};

struct Response {
    int status = 0;
    QString body;
};

// Takes the five-character prefix; answers the HTTP status and body, or throws.
using Transport = std::function<QCoro::Task<Response>(QString prefix)>;

// Times the password occurs; 0 when it does not.
QCoro::Task<qint64> lookup(QString password, Transport transport);

// SHA-1 of the UTF-8 bytes as 40 upper-case hexadecimal digits.
QString sha1Hex(const QString& text);

// The count for suffix in a range answer; throws Failure invalid for an answer it cannot read.
qint64 parseRange(const QString& body, const QString& suffix);

// Answers above this many bytes are not read further.
constexpr qsizetype maximumBodyBytes = 2'000'000;

struct LiveSettings {
    // The range service's origin; only "/range/<prefix>" is added. Must be HTTPS.
    QUrl origin = QUrl(QStringLiteral("https://api.pwnedpasswords.com"));
    // Replaces the system's trusted roots when not empty (tests with a CA of their own).
    QList<QSslCertificate> trustedRoots;
};

// The transport that asks the real range service; its time limits run on `scheduler` (the
// program's), which must outlive every lookup.
Transport live(Scheduler& scheduler);
// The same transport against other settings (tests only).
Transport liveWith(LiveSettings settings, Scheduler& scheduler);

} // namespace BreachCheck
} // namespace kv
