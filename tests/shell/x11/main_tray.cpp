#include "support/design_scopes.h"
#include "support/isolated_home.h"

#include <QApplication>
#include <gmock/gmock.h>

#include <csignal>
#include <functional>
#include <cstdio>
#include <cstdlib>
#include <fcntl.h>
#include <string>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {

// Starts a program that writes one line to the given descriptor (its display number, its bus
// address) and returns its pid and that line; the program dies with this process.
std::pair<pid_t, std::string> startWithLine(const std::function<void(int fd)>& exec) {
    int fds[2];
    if (pipe(fds) != 0) return {-1, {}};
    const pid_t pid = fork();
    if (pid < 0) return {-1, {}};
    if (pid == 0) {
        close(fds[0]);
        prctl(PR_SET_PDEATHSIG, SIGTERM);
        const int null = open("/dev/null", O_RDWR);
        if (null >= 0) {
            dup2(null, STDIN_FILENO);
            dup2(null, STDOUT_FILENO);
            dup2(null, STDERR_FILENO);
        }
        exec(fds[1]);
        _exit(127);
    }
    close(fds[1]);
    std::string line;
    char c = 0;
    while (read(fds[0], &c, 1) == 1 && c != '\n') line += c;
    close(fds[0]);
    return {pid, line};
}

void stop(pid_t pid) {
    if (pid <= 0) return;
    kill(pid, SIGTERM);
    waitpid(pid, nullptr, 0);
}

} // namespace

// The tray tests run on an X server (Xvfb, 1280 × 800) and a session bus of their own, both set
// up before the toolkit first looks for either.
int main(int argc, char** argv) {
    kv::test::isolateHome();
    const auto [server, display] = startWithLine([](int fd) {
        const std::string number = std::to_string(fd);
        execl("/usr/bin/Xvfb", "Xvfb", "-displayfd", number.c_str(), "-screen", "0", "1280x800x24", "-nolisten", "tcp",
              static_cast<char*>(nullptr));
    });
    if (display.empty()) {
        std::fprintf(stderr, "Xvfb did not start\n");
        stop(server);
        return 2;
    }
    const auto [bus, address] = startWithLine([](int fd) {
        const std::string print = "--print-address=" + std::to_string(fd);
        execlp("dbus-daemon", "dbus-daemon", "--session", "--nofork", print.c_str(), static_cast<char*>(nullptr));
    });
    if (address.empty()) {
        std::fprintf(stderr, "dbus-daemon did not start\n");
        stop(bus);
        stop(server);
        return 2;
    }
    setenv("DISPLAY", (":" + display).c_str(), 1);
    setenv("DBUS_SESSION_BUS_ADDRESS", address.c_str(), 1);
    unsetenv("WAYLAND_DISPLAY");
    setenv("QT_QPA_PLATFORM", "xcb", 1);
    int result = 0;
    {
        QApplication app(argc, argv);
        // What the program's start-up installs for every view: the theme and the system's time.
        const kv::test::DefaultDesignScope design;
        app.setQuitOnLastWindowClosed(false);
        ::testing::InitGoogleMock(&argc, argv);
        result = RUN_ALL_TESTS();
    }
    stop(bus);
    stop(server);
    return result;
}
