#pragma once

#include "import/browser_import.h"

#include <gtest/gtest.h>

#include <functional>
#include <optional>
#include <stdexcept>

namespace kv::test {

// The browser of that id in the import's table.
inline const BrowserImport::Browser& browser(const char* id) {
    for (const auto& b : BrowserImport::browsers())
        if (b.id == QLatin1String(id)) return b;
    throw std::logic_error("no such browser");
}

// The kind of failure run throws; none (and a test failure) when it throws nothing.
inline std::optional<BrowserImport::Failure::Kind> failureOf(const std::function<void()>& run) {
    try {
        run();
    } catch (const BrowserImport::Failure& failure) {
        return failure.kind();
    }
    ADD_FAILURE() << "no failure";
    return std::nullopt;
}

} // namespace kv::test
