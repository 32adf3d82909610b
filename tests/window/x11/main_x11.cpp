#include "support/isolated_home.h"

#include <QApplication>
#include <gmock/gmock.h>

#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <fcntl.h>
#include <string>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {

// Starts a server that writes one line (its display or address) to the given descriptor and
// returns that line, or "" when it does not start. The server dies with this process.
std::string startServer(pid_t& pid, const char* path, std::initializer_list<std::string> head,
                        const std::string& fdOption) {
    int fds[2];
    if (pipe(fds) != 0) return {};
    pid = fork();
    if (pid < 0) return {};
    if (pid == 0) {
        close(fds[0]);
        prctl(PR_SET_PDEATHSIG, SIGTERM);
        const int null = open("/dev/null", O_RDWR);
        if (null >= 0) {
            dup2(null, STDIN_FILENO);
            dup2(null, STDOUT_FILENO);
            dup2(null, STDERR_FILENO);
        }
        std::vector<std::string> args(head);
        args.push_back(fdOption + std::to_string(fds[1]));
        std::vector<char*> argv;
        argv.push_back(const_cast<char*>(path));
        for (std::string& a : args) argv.push_back(a.data());
        argv.push_back(nullptr);
        execv(path, argv.data());
        _exit(127);
    }
    close(fds[1]);
    std::string line;
    char c = 0;
    while (read(fds[0], &c, 1) == 1 && c != '\n') line += c;
    close(fds[0]);
    return line;
}

void stop(pid_t pid) {
    if (pid <= 0) return;
    kill(pid, SIGTERM);
    waitpid(pid, nullptr, 0);
}

} // namespace

// Runs the tests on an X server of their own (Xvfb, where the PRIMARY selection exists) and a
// session bus of their own, with the toolkit's AT-SPI bridge switched on.
int main(int argc, char** argv) {
    kv::test::isolateHome();
    pid_t xserver = 0;
    const std::string display = startServer(xserver, "/usr/bin/Xvfb",
                                            {"-screen", "0", "640x480x24", "-nolisten", "tcp", "-displayfd"}, "");
    pid_t bus = 0;
    const std::string address = startServer(bus, "/usr/bin/dbus-daemon", {"--session", "--nofork"}, "--print-address=");
    if (display.empty() || address.empty()) {
        std::fprintf(stderr, "Xvfb or dbus-daemon did not start\n");
        stop(xserver);
        stop(bus);
        return 2;
    }
    setenv("DISPLAY", (":" + display).c_str(), 1);
    setenv("QT_QPA_PLATFORM", "xcb", 1);
    setenv("DBUS_SESSION_BUS_ADDRESS", address.c_str(), 1);
    // The bridge would otherwise wait for a screen reader to announce itself before it starts.
    setenv("QT_LINUX_ACCESSIBILITY_ALWAYS_ON", "1", 1);
    int result = 0;
    {
        QApplication app(argc, argv);
        ::testing::InitGoogleMock(&argc, argv);
        result = RUN_ALL_TESTS();
    }
    stop(bus);
    stop(xserver);
    return result;
}
