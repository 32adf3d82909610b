#pragma once

#include "platform/cancel_token.h"
#include "platform/https_client.h"

#include <qcoro/qcorotask.h>

namespace kv {

// The seam through which sync talks HTTP, in the platform's HTTPS types. The answer comes whatever
// its status (HttpsResponse::oversized when it passed the transport's cap); HttpsError when no
// answer came. A cancelled token ends a request in flight with Cancelled; a timeout is an
// HttpsError of kind timeout, never Cancelled. The transport overwrites the request's header
// values and body once it has handed them on.
class HttpTransport {
public:
    virtual ~HttpTransport() = default;
    virtual QCoro::Task<HttpsResponse> send(HttpsRequest request, CancelToken cancel) = 0;
};

} // namespace kv
