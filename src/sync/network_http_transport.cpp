#include "sync/network_http_transport.h"

#include "platform/crypto.h"

#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QPointer>

#include <qcoro/qcoronetworkreply.h>

namespace kv {

NetworkHttpTransport::NetworkHttpTransport() : NetworkHttpTransport(Options{}) {}

NetworkHttpTransport::NetworkHttpTransport(Options options)
    : m_options(std::move(options)), m_manager(std::make_unique<QNetworkAccessManager>()) {
    m_manager->setRedirectPolicy(QNetworkRequest::ManualRedirectPolicy);
    m_manager->setCookieJar(nullptr);
    m_manager->setCache(nullptr);
    m_manager->setStrictTransportSecurityEnabled(false);
    m_options.tls.setPeerVerifyMode(QSslSocket::VerifyPeer);
}

NetworkHttpTransport::~NetworkHttpTransport() = default;

QCoro::Task<HttpResponse> NetworkHttpTransport::send(HttpRequest request, CancelToken cancel) {
    if (request.url.scheme() != u"https" || request.url.host().isEmpty())
        throw HttpTransportError(HttpTransportError::Kind::insecure, "only https is allowed");
    cancel.throwIfCancelled();

    QNetworkRequest r(request.url);
    r.setAttribute(QNetworkRequest::RedirectPolicyAttribute, QNetworkRequest::ManualRedirectPolicy);
    r.setAttribute(QNetworkRequest::CacheLoadControlAttribute, QNetworkRequest::AlwaysNetwork);
    r.setAttribute(QNetworkRequest::CacheSaveControlAttribute, false);
    r.setAttribute(QNetworkRequest::CookieLoadControlAttribute, QNetworkRequest::Manual);
    r.setAttribute(QNetworkRequest::CookieSaveControlAttribute, QNetworkRequest::Manual);
    r.setAttribute(QNetworkRequest::AuthenticationReuseAttribute, QNetworkRequest::Manual);
    r.setTransferTimeout(0); // our own timer decides, so a timeout is told apart from a cancel
    r.setSslConfiguration(m_options.tls);
    r.setRawHeader("Accept-Encoding", "identity"); // also keeps Qt from decompressing
    for (const auto& [name, value] : request.headers) r.setRawHeader(name, value);

    QNetworkReply* reply = m_manager->sendCustomRequest(r, request.method, request.body);
    crypto::wipe(request.body);
    for (auto& header : request.headers) crypto::wipe(header.second); // the device token among them
    request.headers.clear();
    const QPointer<QNetworkReply> guard(reply);
    auto timedOut = std::make_shared<bool>(false);
    auto oversized = std::make_shared<bool>(false);
    auto body = std::make_shared<QByteArray>();
    const qint64 cap = m_options.maxBody;

    QObject::connect(reply, &QNetworkReply::readyRead, reply, [reply, body, oversized, cap] {
        body->append(reply->readAll());
        if (body->size() > cap && !*oversized) {
            *oversized = true;
            reply->abort();
        }
    });
    ScheduledCall timer = m_options.scheduler->after(m_options.timeout, [guard, timedOut] {
        if (!guard) return;
        *timedOut = true;
        guard->abort();
    });
    // May run on another thread: the abort is queued to the reply's own thread, and is dropped
    // there if the reply is gone. The reply is alive while this runs: the token calls subscribers
    // under its lock, and the subscription ends before the reply is released.
    const quint64 subscription = cancel.subscribe([reply] {
        QMetaObject::invokeMethod(reply, [reply] { reply->abort(); }, Qt::QueuedConnection);
    });

    if (!reply->isFinished()) {
        auto awaitable = qCoro(reply);
        co_await awaitable.waitForFinished();
    }
    timer.cancel();
    cancel.unsubscribe(subscription);
    reply->disconnect();
    reply->deleteLater();

    if (*timedOut) throw HttpTransportError(HttpTransportError::Kind::timeout, "the server did not answer in time");
    if (reply->error() == QNetworkReply::OperationCanceledError && cancel.isCancelled()) throw Cancelled();
    if (*oversized) throw HttpTransportError(HttpTransportError::Kind::oversized, "the answer is too large");

    const QVariant status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute);
    if (status.isValid()) {
        body->append(reply->readAll());
        if (body->size() > cap) throw HttpTransportError(HttpTransportError::Kind::oversized, "the answer is too large");
        co_return HttpResponse{status.toInt(), std::move(*body)};
    }
    switch (reply->error()) {
    case QNetworkReply::SslHandshakeFailedError:
        throw HttpTransportError(HttpTransportError::Kind::tls, "the server's certificate was not accepted");
    case QNetworkReply::ProtocolFailure:
    case QNetworkReply::ProtocolUnknownError:
        co_return HttpResponse{0, {}}; // something answered, but not in HTTP
    default:
        throw HttpTransportError(HttpTransportError::Kind::network, "the server could not be reached");
    }
}

} // namespace kv
