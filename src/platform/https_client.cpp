#include "platform/https_client.h"

#include "platform/crypto.h"

#include <QNetworkAccessManager>
#include <QNetworkCookie>
#include <QNetworkCookieJar>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QPointer>

#include <qcoro/qcoronetworkreply.h>

#include <memory>

namespace kv {

namespace {

// Neither keeps nor sends cookies.
class NoCookies final : public QNetworkCookieJar {
public:
    QList<QNetworkCookie> cookiesForUrl(const QUrl&) const override { return {}; }
    bool setCookiesFromUrl(const QList<QNetworkCookie>&, const QUrl&) override { return false; }
};

struct DeleteLater {
    void operator()(QObject* object) const { object->deleteLater(); }
};

QNetworkRequest networkRequest(const HttpsPolicy& policy, const HttpsRequest& request) {
    QNetworkRequest r(request.url);
    r.setAttribute(QNetworkRequest::RedirectPolicyAttribute, QNetworkRequest::ManualRedirectPolicy);
    r.setAttribute(QNetworkRequest::CacheLoadControlAttribute, QNetworkRequest::AlwaysNetwork);
    r.setAttribute(QNetworkRequest::CacheSaveControlAttribute, false);
    r.setAttribute(QNetworkRequest::CookieLoadControlAttribute, QNetworkRequest::Manual);
    r.setAttribute(QNetworkRequest::CookieSaveControlAttribute, QNetworkRequest::Manual);
    r.setAttribute(QNetworkRequest::AuthenticationReuseAttribute, QNetworkRequest::Manual);
    r.setTransferTimeout(0); // our own timers decide, so a timeout is told apart from a cancel
    QSslConfiguration tls = policy.tls;
    tls.setPeerVerifyMode(QSslSocket::VerifyPeer);
    r.setSslConfiguration(tls);
    if (!policy.userAgent.isEmpty()) r.setRawHeader("User-Agent", policy.userAgent);
    for (const auto& [name, value] : request.headers) r.setRawHeader(name, value);
    // Set last, so that no caller's header replaces it. A header of our own also keeps the
    // toolkit from offering compression and inflating the answer before it is counted.
    r.setRawHeader("Accept-Encoding", "identity");
    return r;
}

// The body and the header values (a credential among them) are overwritten once handed on.
void forget(HttpsRequest& request) {
    crypto::wipe(request.body);
    for (auto& header : request.headers) crypto::wipe(header.second);
    request.headers.clear();
}

// Every input by value: the frame owns what it reads after a suspension.
QCoro::Task<HttpsResponse> exchange(Scheduler* scheduler, HttpsPolicy policy, HttpsRequest request,
                                    CancelToken cancel) {
    if (request.url.scheme() != u"https" || request.url.host().isEmpty()) {
        forget(request);
        throw HttpsError(HttpsError::Kind::insecure, "only https is allowed");
    }
    if (cancel.isCancelled()) {
        forget(request);
        throw Cancelled();
    }

    // One manager per request: no connection, cookie or credential is shared with another.
    std::unique_ptr<QNetworkAccessManager, DeleteLater> manager(new QNetworkAccessManager);
    manager->setCookieJar(new NoCookies);
    manager->setCache(nullptr);
    manager->setRedirectPolicy(QNetworkRequest::ManualRedirectPolicy);
    manager->setStrictTransportSecurityEnabled(false);

    QNetworkReply* reply = manager->sendCustomRequest(networkRequest(policy, request), request.method, request.body);
    forget(request);
    const QPointer<QNetworkReply> guard(reply);

    // Shared with the handlers, which may outlive this frame until the reply is gone.
    struct State {
        QByteArray body;
        bool timedOut = false;
        bool oversized = false;
        ScheduledCall idle;
        ScheduledCall total;
    };
    auto state = std::make_shared<State>();
    const qint64 cap = policy.maxBody;
    // Aborting from the event loop keeps the reply's own signal handling out of our stack.
    const auto abortLater = [guard] {
        if (guard) QMetaObject::invokeMethod(guard.data(), &QNetworkReply::abort, Qt::QueuedConnection);
    };
    const auto stop = [state, abortLater] {
        state->timedOut = true;
        abortLater();
    };
    const auto armIdle = [state, scheduler, stop, idle = policy.idleLimit] {
        if (!idle) return;
        state->idle.cancel();
        state->idle = scheduler->after(*idle, stop);
    };
    armIdle();
    state->total = scheduler->after(policy.totalLimit, stop);
    const auto readSome = [guard, state, cap, abortLater] {
        if (!guard || !guard->isOpen()) return;
        const qint64 room = cap + 1 - state->body.size();
        if (room > 0) state->body += guard->read(room);
        if (state->body.size() > cap && !state->oversized) {
            state->oversized = true;
            if (guard->isRunning()) abortLater();
        }
    };
    QObject::connect(reply, &QNetworkReply::metaDataChanged, reply, armIdle);
    QObject::connect(reply, &QNetworkReply::readyRead, reply, [readSome, armIdle] {
        armIdle();
        readSome();
    });
    // May run on another thread: the abort is queued to the reply's own thread and dropped there
    // if the reply is gone. The subscription ends before the reply is released.
    const quint64 subscription = cancel.subscribe(abortLater);

    if (!reply->isFinished()) {
        auto awaitable = qCoro(reply);
        co_await awaitable.waitForFinished();
    }
    state->idle.cancel();
    state->total.cancel();
    cancel.unsubscribe(subscription);
    QObject::disconnect(reply, nullptr, nullptr, nullptr);
    readSome();

    if (state->timedOut) throw HttpsError(HttpsError::Kind::timeout, "the server did not answer in time");
    if (reply->error() == QNetworkReply::OperationCanceledError && cancel.isCancelled() && !state->oversized)
        throw Cancelled();
    const QVariant status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute);
    if (status.isValid()) co_return HttpsResponse{status.toInt(), std::move(state->body), state->oversized};
    if (state->oversized) co_return HttpsResponse{0, std::move(state->body), true};
    switch (reply->error()) {
    case QNetworkReply::SslHandshakeFailedError:
        throw HttpsError(HttpsError::Kind::tls, "the server's certificate was not accepted");
    case QNetworkReply::ProtocolFailure:
    case QNetworkReply::ProtocolUnknownError:
        co_return HttpsResponse{0, {}, false}; // something answered, but not in HTTP
    default:
        throw HttpsError(HttpsError::Kind::network, "the server could not be reached");
    }
}

} // namespace

QCoro::Task<HttpsResponse> HttpsClient::send(HttpsRequest request, CancelToken cancel) const {
    return exchange(m_scheduler, m_policy, std::move(request), std::move(cancel));
}

} // namespace kv
