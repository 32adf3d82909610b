#include "support/private_desktop.h"

#include <cerrno>
#include <chrono>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <fcntl.h>
#include <poll.h>
#include <sys/prctl.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>
#include <utility>

extern char** environ;

namespace kv::test {

namespace {

using Clock = std::chrono::steady_clock;

// The program's path on this process's PATH, found before forking so that the child does no
// more than async-signal-safe calls.
std::string onPath(const std::string& name) {
    const char* path = std::getenv("PATH");
    std::string folders = path && *path ? path : "/usr/bin:/bin";
    for (std::size_t start = 0; start <= folders.size();) {
        std::size_t end = folders.find(':', start);
        if (end == std::string::npos) end = folders.size();
        const std::string candidate = folders.substr(start, end - start) + "/" + name;
        if (access(candidate.c_str(), X_OK) == 0) return candidate;
        start = end + 1;
    }
    return {};
}

// Starts a server that writes one line (its display number, its bus address) to the pipe whose
// write end `lineArguments` names on its command line, and returns its pid and that line, or an
// empty line when it exits or stays silent for 20 s. The server runs in a process group of its
// own, so that stop() also ends what it starts (Xvfb's keymap compiler, services the bus
// activates), and gets SIGTERM when this process dies.
std::pair<pid_t, std::string> startWithLine(const std::string& program, std::vector<std::string> arguments,
                                            std::vector<std::string> (*lineArguments)(int fd),
                                            const PrivateDesktop::Options& options) {
    const std::string path = onPath(program);
    if (path.empty()) return {-1, {}};
    int fds[2];
    if (pipe2(fds, O_CLOEXEC) != 0) return {-1, {}};
    for (std::string& a : lineArguments(fds[1])) arguments.push_back(std::move(a));

    std::vector<char*> argv{const_cast<char*>(program.c_str())};
    for (std::string& a : arguments) argv.push_back(a.data());
    argv.push_back(nullptr);
    std::vector<char*> envp;
    for (const std::string& e : options.environment) envp.push_back(const_cast<char*>(e.c_str()));
    envp.push_back(nullptr);
    char* const* env = options.environment.empty() ? environ : envp.data();
    const char* log = options.log.empty() ? "/dev/null" : options.log.c_str();

    const pid_t pid = fork();
    if (pid < 0) {
        close(fds[0]);
        close(fds[1]);
        return {-1, {}};
    }
    if (pid == 0) {
        setsid();
        // The server must neither outlive this process nor hold its output open.
        prctl(PR_SET_PDEATHSIG, SIGTERM);
        const int in = open("/dev/null", O_RDONLY);
        const int out = open(log, O_WRONLY | O_CREAT | O_APPEND, 0600);
        if (in >= 0) dup2(in, STDIN_FILENO);
        if (out >= 0) {
            dup2(out, STDOUT_FILENO);
            dup2(out, STDERR_FILENO);
        }
        for (int fd = 3; fd < 1024; ++fd)
            if (fd != fds[1]) close(fd);
        fcntl(fds[1], F_SETFD, 0);
        execve(path.c_str(), argv.data(), env);
        _exit(127);
    }
    close(fds[1]);
    std::string line;
    const auto deadline = Clock::now() + std::chrono::seconds(20);
    for (;;) {
        const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(deadline - Clock::now()).count();
        if (left <= 0) break;
        pollfd ready{fds[0], POLLIN, 0};
        const int polled = poll(&ready, 1, int(left));
        if (polled < 0 && errno == EINTR) continue;
        if (polled <= 0) break;
        char c = 0;
        if (read(fds[0], &c, 1) != 1 || c == '\n') break;
        line += c;
    }
    close(fds[0]);
    return {pid, line};
}

// SIGTERM to the server's group, then SIGKILL when it has not ended within 5 s.
void stop(pid_t pid) {
    if (pid <= 0) return;
    if (kill(-pid, SIGTERM) != 0) kill(pid, SIGTERM);
    const auto deadline = Clock::now() + std::chrono::seconds(5);
    while (Clock::now() < deadline) {
        if (waitpid(pid, nullptr, WNOHANG) != 0) return;
        const timespec pause{0, 10'000'000};
        nanosleep(&pause, nullptr);
    }
    if (kill(-pid, SIGKILL) != 0) kill(pid, SIGKILL);
    waitpid(pid, nullptr, 0);
}

} // namespace

PrivateDesktop::PrivateDesktop(const Options& options) {
    auto [server, display] = startWithLine("Xvfb", {"-screen", "0", options.screen, "-nolisten", "tcp", "-noreset"},
                                           [](int fd) { return std::vector<std::string>{"-displayfd", std::to_string(fd)}; },
                                           options);
    m_server = server;
    if (display.empty()) {
        m_error = "Xvfb did not start";
        return;
    }
    m_display = ":" + display;
    if (!options.sessionBus) return;
    std::vector<std::string> busArguments{"--nofork"};
    busArguments.push_back(options.busConfig.empty() ? "--session" : "--config-file=" + options.busConfig);
    auto [bus, address] = startWithLine(
        "dbus-daemon", busArguments,
        [](int fd) { return std::vector<std::string>{"--print-address=" + std::to_string(fd)}; }, options);
    m_bus = bus;
    if (address.empty()) {
        m_error = "dbus-daemon did not start";
        return;
    }
    m_busAddress = address;
}

PrivateDesktop::~PrivateDesktop() {
    stop(m_bus);
    stop(m_server);
}

bool PrivateDesktop::enter() const {
    if (!m_error.empty()) {
        std::fprintf(stderr, "%s\n", m_error.c_str());
        return false;
    }
    setenv("DISPLAY", m_display.c_str(), 1);
    setenv("QT_QPA_PLATFORM", "xcb", 1);
    unsetenv("WAYLAND_DISPLAY");
    if (!m_busAddress.empty()) setenv("DBUS_SESSION_BUS_ADDRESS", m_busAddress.c_str(), 1);
    return true;
}

} // namespace kv::test
