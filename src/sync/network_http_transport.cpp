#include "sync/network_http_transport.h"

namespace kv {

namespace {

HttpTransportError::Kind transportKind(HttpsError::Kind kind) {
    switch (kind) {
    case HttpsError::Kind::insecure: return HttpTransportError::Kind::insecure;
    case HttpsError::Kind::tls: return HttpTransportError::Kind::tls;
    case HttpsError::Kind::timeout: return HttpTransportError::Kind::timeout;
    case HttpsError::Kind::network: break;
    }
    return HttpTransportError::Kind::network;
}

// The client by value: the transport may go away while a request is in flight.
QCoro::Task<HttpResponse> exchange(HttpsClient client, HttpRequest request, CancelToken cancel) {
    HttpsRequest https{std::move(request.method), std::move(request.url), std::move(request.headers),
                       std::move(request.body)};
    HttpsResponse response;
    try {
        QCoro::Task<HttpsResponse> sending = client.send(std::move(https), std::move(cancel));
        response = co_await std::move(sending);
    } catch (const HttpsError& error) {
        throw HttpTransportError(transportKind(error.kind()), error.what());
    }
    if (response.oversized) throw HttpTransportError(HttpTransportError::Kind::oversized, "the answer is too large");
    co_return HttpResponse{response.status, std::move(response.body)};
}

} // namespace

NetworkHttpTransport::NetworkHttpTransport() : NetworkHttpTransport(Options{}) {}

NetworkHttpTransport::NetworkHttpTransport(Options options) : m_client(policy(options)) {}

HttpsPolicy NetworkHttpTransport::policy(const Options& options) {
    HttpsPolicy policy;
    policy.tls = options.tls;
    policy.totalLimit = options.timeout;
    policy.maxBody = options.maxBody;
    policy.scheduler = options.scheduler;
    return policy;
}

QCoro::Task<HttpResponse> NetworkHttpTransport::send(HttpRequest request, CancelToken cancel) {
    return exchange(m_client, std::move(request), std::move(cancel));
}

} // namespace kv
