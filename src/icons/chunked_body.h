#pragma once

#include <QByteArray>
#include <QByteArrayView>

#include <optional>

namespace kv::WebsiteIconNetwork {

// Decoding of an HTTP/1.1 body sent with chunked transfer coding, in a deliberately narrow
// form: chunk extensions are dropped, sizes have at most 8 hexadecimal digits, each size line
// ends within 100 bytes, and nothing after the last chunk (trailer fields, the final CR LF) is
// read. data starts at the first size line.

// The whole body, or nothing when data is not a complete, well-formed chunked body or its
// decoded length would pass limit.
std::optional<QByteArray> unchunk(QByteArrayView data, qint64 limit);

// The data of the complete chunks that have arrived so far (possibly empty), or nothing when
// what has arrived is already malformed. It may run past limit by part of the last chunk.
std::optional<QByteArray> unchunkPrefix(QByteArrayView data, qint64 limit);

} // namespace kv::WebsiteIconNetwork
