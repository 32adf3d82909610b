#pragma once

namespace kv {

// The two sync destinations; each keeps its own saved connection.
enum class MacSyncProvider { folder, account };

} // namespace kv
