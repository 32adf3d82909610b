#include "support/isolated_home.h"

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <sys/stat.h>
#include <unistd.h>

namespace kv::test {

void isolateHome() {
    // Where the tests find the project's files and the build's outputs, however they are run.
    setenv("KV_SOURCE_DIR", KV_TEST_SOURCE_DIR, 0);
    setenv("KV_BUILD_DIR", KV_TEST_BUILD_DIR, 0);
    std::string pattern = (std::filesystem::temp_directory_path() / "kv-test-XXXXXX").string();
    if (!mkdtemp(pattern.data())) {
        std::perror("mkdtemp");
        std::exit(2);
    }
    const std::filesystem::path root(pattern);
    const std::pair<const char*, const char*> folders[] = {
        {"HOME", "home"}, {"XDG_CONFIG_HOME", "home/.config"}, {"XDG_DATA_HOME", "home/.local/share"},
        {"XDG_CACHE_HOME", "home/.cache"}, {"XDG_STATE_HOME", "home/.local/state"}, {"XDG_RUNTIME_DIR", "run"}};
    for (const auto& [variable, relative] : folders) {
        const auto path = root / relative;
        std::filesystem::create_directories(path);
        chmod(path.c_str(), 0700);
        setenv(variable, path.c_str(), 1);
    }
    setenv("KV_TEST_ROOT", root.c_str(), 1);
    // Tests start their own buses where they need one; never reach the developer's session.
    unsetenv("DBUS_SESSION_BUS_ADDRESS");
    setenv("DBUS_SYSTEM_BUS_ADDRESS", "unix:path=/nonexistent/kv-test-system-bus", 1);
}

} // namespace kv::test
