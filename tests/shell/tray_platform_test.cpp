// Which display platform the program asks for: XWayland wherever a Wayland session has one.
#include "shell/tray_platform.h"
#include "platform/x11_desktop.h"

#include <gtest/gtest.h>

using namespace kv;

namespace {

struct Case {
    const char* wayland;
    const char* display;
    const char* requested;
    std::optional<QByteArray> expected;
};

TEST(TrayPlatform, RunsThroughXWaylandUnderWayland) {
    const Case cases[] = {
        {"wayland-0", ":0", "", QByteArray("xcb")},           // Wayland with XWayland: X11
        {"wayland-0", ":1", "wayland", QByteArray("xcb")},    // even when Wayland was asked for
        {"wayland-0", ":1", "wayland;xcb", QByteArray("xcb")},
        {"wayland-0", ":1", "wayland-egl", QByteArray("xcb")},
        {"wayland-0", "", "", std::nullopt},                  // no XWayland: stay
        {"", ":0", "", std::nullopt},                         // plain X11 session
        {"", "", "", std::nullopt},
        {"wayland-0", ":0", "xcb", std::nullopt},             // chosen on purpose
        {"wayland-0", ":0", "offscreen", std::nullopt},
        {"  ", ":0", "", std::nullopt},                       // blank is unset
    };
    for (const Case& c : cases) {
        EXPECT_EQ(TrayPlatform::platformFor(c.wayland, c.display, c.requested), c.expected)
            << c.wayland << " | " << c.display << " | " << c.requested;
    }
}

TEST(X11Desktop, TheScreenNumberComesFromTheDisplayName) {
    const std::pair<const char*, int> cases[] = {
        {":0", 0}, {":0.1", 1}, {":12.3", 3}, {"localhost:10.0", 0}, {"host.example:1.2", 2}, {"[::1]:0.1", 1},
        {"", 0}, {":0.x", 0}, {"unix", 0},
    };
    for (const auto& [display, screen] : cases) EXPECT_EQ(X11Desktop::screenNumber(display), screen) << display;
}

TEST(X11Desktop, AnswersNothingAwayFromX11) {
    // Unit tests run without any display platform.
    EXPECT_FALSE(X11Desktop::isAvailable());
    EXPECT_FALSE(X11Desktop::hasXEmbedTray().has_value());
    EXPECT_FALSE(X11Desktop::hasCompositor().has_value());
}

} // namespace
