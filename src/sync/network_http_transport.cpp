#include "sync/network_http_transport.h"

namespace kv {

NetworkHttpTransport::NetworkHttpTransport(Scheduler& scheduler) : NetworkHttpTransport(scheduler, Options{}) {}

NetworkHttpTransport::NetworkHttpTransport(Scheduler& scheduler, Options options)
    : m_client(scheduler, policy(options)) {}

HttpsPolicy NetworkHttpTransport::policy(const Options& options) {
    HttpsPolicy policy;
    policy.tls = options.tls;
    policy.totalLimit = options.timeout;
    policy.maxBody = options.maxBody;
    return policy;
}

// The client's request owns a copy of what it needs: the transport may go away while one is in
// flight.
QCoro::Task<HttpsResponse> NetworkHttpTransport::send(HttpsRequest request, CancelToken cancel) {
    return m_client.send(std::move(request), std::move(cancel));
}

} // namespace kv
