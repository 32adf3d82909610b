#include "vault/breach_check.h"

#include "platform/crypto.h"
#include "platform/text.h"

#include <QNetworkAccessManager>
#include <QNetworkCookie>
#include <QNetworkCookieJar>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QPointer>
#include <QSslConfiguration>
#include <qcoro/qcorosignal.h>

#include <memory>

namespace kv::BreachCheck {

namespace {

const char* englishText(Failure::Kind kind) {
    switch (kind) {
    case Failure::Kind::timeout: return "The check took too long and was stopped. Nothing was learned.";
    case Failure::Kind::network: return "Have I Been Pwned could not be reached. Nothing was learned.";
    case Failure::Kind::busy: return "Have I Been Pwned is busy right now. Nothing was learned. Try again in a minute.";
    case Failure::Kind::http: return "Have I Been Pwned returned an error. Nothing was learned.";
    case Failure::Kind::invalid: break;
    }
    return "The answer could not be read, so there is no result.";
}

} // namespace

QString Failure::message() const { return QString::fromUtf8(englishText(m_kind)); }

const char* Failure::what() const noexcept { return englishText(m_kind); }

QString sha1Hex(const QString& text) {
    QByteArray bytes = text.toUtf8();
    const QString digest = QString::fromLatin1(crypto::sha1(bytes).toHex().toUpper());
    crypto::wipe(bytes);
    return digest;
}

namespace {

bool isAsciiHex(QChar c) {
    return (c >= u'0' && c <= u'9') || (c >= u'a' && c <= u'f') || (c >= u'A' && c <= u'F');
}

bool allOf(QStringView s, bool (*pred)(QChar)) {
    for (QChar c : s)
        if (!pred(c)) return false;
    return true;
}

bool isDigit(QChar c) { return c >= u'0' && c <= u'9'; }

} // namespace

qint64 parseRange(const QString& body, const QString& suffix) {
    if (text::utf8Length(body) > maximumBodyBytes) throw Failure(Failure::Kind::invalid);
    const QStringList lines = text::splitLines(body, true);
    if (lines.isEmpty()) throw Failure(Failure::Kind::invalid);
    qint64 result = 0;
    bool anyCounted = false;
    for (const QString& line : lines) {
        const QStringList pieces = line.split(u':', Qt::KeepEmptyParts);
        if (pieces.size() != 2) throw Failure(Failure::Kind::invalid);
        const QString& hash = pieces[0];
        const QString& count = pieces[1];
        if (hash.size() != 35 || !allOf(hash, isAsciiHex)) throw Failure(Failure::Kind::invalid);
        if (count.isEmpty() || count.size() > 12 || !allOf(count, isDigit)) throw Failure(Failure::Kind::invalid);
        const qint64 n = count.toLongLong(); // at most 12 decimal digits: always fits
        if (n > 0) anyCounted = true;
        if (hash.toUpper() == suffix && n > result) result = n;
    }
    // An answer of nothing but zero-count padding is no real answer.
    if (!anyCounted) throw Failure(Failure::Kind::invalid);
    return result;
}

QCoro::Task<qint64> lookup(QString password, Transport transport) {
    if (password.isEmpty()) throw Failure(Failure::Kind::invalid);
    const QString digest = sha1Hex(password);
    const QString prefix = digest.left(5);
    const QString suffix = digest.mid(5);
    Response response;
    try {
        response = co_await transport(prefix);
    } catch (const Failure&) {
        throw;
    } catch (const TransportError& error) {
        throw Failure(error.timedOut() ? Failure::Kind::timeout : Failure::Kind::network);
    } catch (...) {
        throw Failure(Failure::Kind::network);
    }
    if (response.status >= 200 && response.status <= 299) co_return parseRange(response.body, suffix);
    if (response.status == 429 || response.status == 503) throw Failure(Failure::Kind::busy);
    throw Failure(Failure::Kind::http);
}

namespace {

constexpr std::chrono::seconds idleLimit{8};
constexpr std::chrono::seconds totalLimit{12};

// Neither keeps nor sends cookies.
class NoCookies final : public QNetworkCookieJar {
public:
    QList<QNetworkCookie> cookiesForUrl(const QUrl&) const override { return {}; }
    bool setCookiesFromUrl(const QList<QNetworkCookie>&, const QUrl&) override { return false; }
};

struct DeleteLater {
    void operator()(QObject* object) const { object->deleteLater(); }
};

QCoro::Task<Response> fetchRange(QString prefix, LiveSettings settings) {
    if (prefix.size() != 5 || !allOf(prefix, isAsciiHex)) throw Failure(Failure::Kind::invalid);
    QUrl url = settings.origin;
    url.setPath(QStringLiteral("/range/") + prefix);
    if (!url.isValid() || url.scheme() != QStringLiteral("https") || url.host().isEmpty())
        throw Failure(Failure::Kind::invalid);

    // One manager per lookup, so concurrent lookups share nothing (no connections, no cache).
    std::unique_ptr<QNetworkAccessManager, DeleteLater> manager(new QNetworkAccessManager);
    manager->setCookieJar(new NoCookies);
    manager->setRedirectPolicy(QNetworkRequest::ManualRedirectPolicy);

    QNetworkRequest request(url);
    request.setRawHeader("Add-Padding", "true");
    request.setHeader(QNetworkRequest::UserAgentHeader, QStringLiteral("Kestravond Password"));
    request.setAttribute(QNetworkRequest::RedirectPolicyAttribute, QNetworkRequest::ManualRedirectPolicy);
    request.setAttribute(QNetworkRequest::CacheLoadControlAttribute, QNetworkRequest::AlwaysNetwork);
    request.setAttribute(QNetworkRequest::CacheSaveControlAttribute, false);
    request.setAttribute(QNetworkRequest::CookieLoadControlAttribute, QNetworkRequest::Manual);
    request.setAttribute(QNetworkRequest::CookieSaveControlAttribute, QNetworkRequest::Manual);
    request.setAttribute(QNetworkRequest::AuthenticationReuseAttribute, QNetworkRequest::Manual);
    request.setTransferTimeout(0); // our own limits below
    QSslConfiguration tls = QSslConfiguration::defaultConfiguration();
    tls.setPeerVerifyMode(QSslSocket::VerifyPeer);
    if (!settings.trustedRoots.isEmpty()) tls.setCaCertificates(settings.trustedRoots);
    request.setSslConfiguration(tls);

    QNetworkReply* reply = manager->get(request);
    QPointer<QNetworkReply> guard(reply);
    // State shared with the handlers, which may outlive this frame until the reply is gone.
    struct State {
        QByteArray body;
        bool timedOut = false;
        ScheduledCall idle;
        ScheduledCall total;
    };
    auto state = std::make_shared<State>();
    Scheduler* scheduler = settings.scheduler;
    // Aborting from the event loop keeps the reply's own signal handling out of our stack.
    auto stop = [guard, state] {
        state->timedOut = true;
        if (guard) QMetaObject::invokeMethod(guard.data(), &QNetworkReply::abort, Qt::QueuedConnection);
    };
    auto armIdle = [state, scheduler, stop] {
        state->idle.cancel();
        state->idle = scheduler->after(idleLimit, stop);
    };
    armIdle();
    state->total = scheduler->after(totalLimit, stop);
    auto readSome = [guard, state] {
        if (!guard || !guard->isOpen()) return;
        const qsizetype room = maximumBodyBytes + 1 - state->body.size();
        if (room > 0) state->body += guard->read(room);
        // One byte past the limit is enough to know the answer is too large; read no more.
        if (state->body.size() > maximumBodyBytes && guard->isRunning())
            QMetaObject::invokeMethod(guard.data(), &QNetworkReply::abort, Qt::QueuedConnection);
    };
    QObject::connect(reply, &QNetworkReply::metaDataChanged, reply, armIdle);
    QObject::connect(reply, &QNetworkReply::readyRead, reply, [readSome, armIdle] {
        armIdle();
        readSome();
    });

    if (!reply->isFinished()) co_await qCoro(reply, &QNetworkReply::finished);
    state->idle.cancel();
    state->total.cancel();
    QObject::disconnect(reply, nullptr, nullptr, nullptr);
    readSome();

    if (state->timedOut) throw TransportError(true);
    const QVariant status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute);
    const bool tooLarge = state->body.size() > maximumBodyBytes;
    const int code = static_cast<int>(reply->error());
    // Errors below 200 are connection, TLS and proxy failures: there is no whole answer.
    if (!tooLarge && reply->error() != QNetworkReply::NoError && code < 200) throw TransportError(false);
    if (!status.isValid()) {
        if (reply->error() != QNetworkReply::NoError && !tooLarge) throw TransportError(false);
        throw Failure(Failure::Kind::invalid);
    }
    co_return Response{status.toInt(), QString::fromUtf8(state->body)};
}

} // namespace

Transport liveWith(LiveSettings settings) {
    return [settings](QString prefix) { return fetchRange(std::move(prefix), settings); };
}

Transport live() { return liveWith(LiveSettings{}); }

} // namespace kv::BreachCheck
