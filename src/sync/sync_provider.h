#pragma once

namespace kv {

// The two sync destinations; each keeps its own saved connection.
enum class SyncProvider { folder, account };

} // namespace kv
