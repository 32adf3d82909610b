#pragma once

#include <array>
#include <span>

namespace kv::ImportLogoMarks {

// One generated row: the brand-mark package's slug and "RRGGBB|path data" on a 24-unit grid.
struct MarkRow {
    const char* slug;
    const char* mark;
};

// The rows generated at build time from the brand-mark package, for the slugs it has.
std::span<const MarkRow> generated();

} // namespace kv::ImportLogoMarks
