// From starting the program to its icon's registration with the desktop's tray: the built
// program is started the way a desktop starts it, on an X server (Xvfb), a private session bus
// and a home of its own, and the time runs from just before the process is made to the moment
// the tray's watcher receives the program's RegisterStatusNotifierItem call. The watcher
// (org.kde.StatusNotifierWatcher, reporting a registered host) lives in this process, answered
// by this event loop. Each iteration starts the program, waits for the call, then ends the
// program with SIGTERM and waits for it; one launch before the timed ones warms the disk cache.
// The X server, the bus and the folders are made once per run and removed at the end.
//
// Each launch also reports the CPU time the program spent until it was up and idle (its window
// shown, its opening motion over, nothing left to do): the process's user and system time, all
// threads, read from /proc once it used no CPU for a second after its registration. Both starts
// are measured: into the welcome tour (a new owner) and onto the locked door (every later day).
//
// The program is the one built next to this benchmark; --program=<path> or KV_PROGRAM picks
// another.
#include "support/private_desktop.h"

#include <QCoreApplication>
#include <QDBusConnection>
#include <QDBusConnectionInterface>
#include <QDBusMessage>
#include <QDBusVariant>
#include <QDBusVirtualObject>
#include <QDir>
#include <QElapsedTimer>
#include <QTimer>

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <csignal>
#include <cstdlib>
#include <cstdio>
#include <cstring>
#include <fcntl.h>
#include <memory>
#include <optional>
#include <string>
#include <sys/prctl.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

namespace {

using Clock = std::chrono::steady_clock;

const QString watcherService = QStringLiteral("org.kde.StatusNotifierWatcher");
const QString watcherPath = QStringLiteral("/StatusNotifierWatcher");

// The tray's watcher with a host registered: answers what the toolkit asks before it shows its
// icon (introspection, the watcher's properties) and notes when an item registers.
class Watcher : public QDBusVirtualObject {
public:
    std::optional<Clock::time_point> registered;

    QString introspect(const QString&) const override {
        return QStringLiteral(
            "<interface name=\"org.kde.StatusNotifierWatcher\">"
            "<method name=\"RegisterStatusNotifierItem\"><arg name=\"service\" type=\"s\" direction=\"in\"/></method>"
            "<method name=\"RegisterStatusNotifierHost\"><arg name=\"service\" type=\"s\" direction=\"in\"/></method>"
            "<property name=\"RegisteredStatusNotifierItems\" type=\"as\" access=\"read\"/>"
            "<property name=\"IsStatusNotifierHostRegistered\" type=\"b\" access=\"read\"/>"
            "<property name=\"ProtocolVersion\" type=\"i\" access=\"read\"/>"
            "<signal name=\"StatusNotifierItemRegistered\"><arg type=\"s\"/></signal>"
            "<signal name=\"StatusNotifierItemUnregistered\"><arg type=\"s\"/></signal>"
            "<signal name=\"StatusNotifierHostRegistered\"/>"
            "</interface>");
    }

    bool handleMessage(const QDBusMessage& message, const QDBusConnection& connection) override {
        const QString member = message.member();
        if (message.interface() == QStringLiteral("org.freedesktop.DBus.Properties")) {
            const QVariantMap all{{QStringLiteral("IsStatusNotifierHostRegistered"), true},
                                  {QStringLiteral("ProtocolVersion"), 0},
                                  {QStringLiteral("RegisteredStatusNotifierItems"), QStringList()}};
            if (member == QStringLiteral("GetAll")) return connection.send(message.createReply(QVariant(all)));
            if (member == QStringLiteral("Get") && message.arguments().size() == 2) {
                const QString name = message.arguments().at(1).toString();
                if (!all.contains(name))
                    return connection.send(message.createErrorReply(QDBusError::InvalidArgs, name));
                return connection.send(message.createReply(QVariant::fromValue(QDBusVariant(all.value(name)))));
            }
            return false;
        }
        if (member == QStringLiteral("RegisterStatusNotifierItem")) {
            if (!registered) registered = Clock::now();
            return connection.send(message.createReply());
        }
        if (member == QStringLiteral("RegisterStatusNotifierHost")) return connection.send(message.createReply());
        return false;
    }
};

// A child that dies with this process, in a process group of its own; its standard output and
// error go to `log`.
pid_t spawn(const std::vector<std::string>& argv, const std::vector<std::string>& env, const std::string& log) {
    std::vector<char*> args, envp;
    for (const auto& a : argv) args.push_back(const_cast<char*>(a.c_str()));
    args.push_back(nullptr);
    for (const auto& e : env) envp.push_back(const_cast<char*>(e.c_str()));
    envp.push_back(nullptr);
    const pid_t pid = fork();
    if (pid != 0) return pid;
    prctl(PR_SET_PDEATHSIG, SIGKILL);
    setsid();
    const int out = open(log.c_str(), O_WRONLY | O_CREAT | O_APPEND, 0600);
    const int in = open("/dev/null", O_RDONLY);
    if (in >= 0) dup2(in, 0);
    if (out >= 0) {
        dup2(out, 1);
        dup2(out, 2);
    }
    for (int fd = 3; fd < 1024; ++fd) close(fd);
    execvpe(args[0], args.data(), envp.data());
    _exit(127);
}

std::string g_program;

// The private desktop: folders, X server, session bus, watcher.
struct Desktop {
    std::string root;
    std::unique_ptr<kv::test::PrivateDesktop> servers;
    Watcher watcher;
    std::optional<QDBusConnection> connection;
    std::string error;

    Desktop() {
        char folder[] = "/tmp/kv-bench-tray-XXXXXX";
        if (!mkdtemp(folder)) {
            error = "no temporary folder";
            return;
        }
        root = folder;
        for (const char* sub : {"home", "config", "data", "cache", "state", "run", "bus"})
            mkdir((root + "/" + sub).c_str(), 0700);

        kv::test::PrivateDesktop::Options options;
        options.screen = "1280x800x24";
        options.sessionBus = true;
        options.busConfig = root + "/bus.conf";
        options.log = root + "/servers.log";
        options.environment = {"PATH=" + std::string(std::getenv("PATH") ? std::getenv("PATH") : "/usr/bin:/bin")};
        FILE* f = fopen(options.busConfig.c_str(), "w");
        if (!f) {
            error = "no bus configuration";
            return;
        }
        fprintf(f,
                "<!DOCTYPE busconfig PUBLIC \"-//freedesktop//DTD D-Bus Bus Configuration 1.0//EN\"\n"
                " \"http://www.freedesktop.org/standards/dbus/1.0/busconfig.dtd\">\n"
                "<busconfig><type>session</type><keep_umask/><listen>unix:dir=%s/bus</listen>"
                "<auth>EXTERNAL</auth><policy context=\"default\"><allow send_destination=\"*\" eavesdrop=\"true\"/>"
                "<allow eavesdrop=\"true\"/><allow own=\"*\"/><allow user=\"*\"/></policy></busconfig>\n",
                root.c_str());
        fclose(f);
        servers = std::make_unique<kv::test::PrivateDesktop>(options);
        if (!servers->error().empty()) {
            error = servers->error();
            return;
        }
        connection = QDBusConnection::connectToBus(QString::fromStdString(servers->busAddress()),
                                                   QStringLiteral("kv-bench-watcher"));
        if (!connection->isConnected() || !connection->registerVirtualObject(watcherPath, &watcher) ||
            !connection->registerService(watcherService)) {
            error = "the watcher could not register";
            return;
        }
    }

    ~Desktop() {
        if (connection) {
            connection->unregisterObject(watcherPath);
            QDBusConnection::disconnectFromBus(QStringLiteral("kv-bench-watcher"));
        }
        servers.reset();
        if (!root.empty()) QDir(QString::fromStdString(root)).removeRecursively();
    }

    std::vector<std::string> programEnvironment() const {
        return {"PATH=" + std::string(std::getenv("PATH") ? std::getenv("PATH") : "/usr/bin:/bin"),
                "LANG=C.UTF-8",
                "HOME=" + root + "/home",
                "XDG_CONFIG_HOME=" + root + "/config",
                "XDG_DATA_HOME=" + root + "/data",
                "XDG_CACHE_HOME=" + root + "/cache",
                "XDG_STATE_HOME=" + root + "/state",
                "XDG_RUNTIME_DIR=" + root + "/run",
                "TMPDIR=" + root,
                "DISPLAY=" + servers->display(),
                "DBUS_SESSION_BUS_ADDRESS=" + servers->busAddress(),
                "QT_QPA_PLATFORM=xcb"};
    }

    // The settings of an owner who has finished the welcome tour: the program starts on its door.
    bool completeTour() const {
        const std::string folder = root + "/config/Kestravond Password";
        mkdir(folder.c_str(), 0700);
        FILE* f = fopen((folder + "/settings.json").c_str(), "w");
        if (!f) return false;
        const bool written = fputs("{\"passwordWelcomeCompleted.v1\":true}", f) >= 0;
        return fclose(f) == 0 && written;
    }

    struct Launch {
        double seconds = 0;    // to the registration
        double cpuSeconds = 0; // until idle
    };

    // One launch, or none when the registration did not come within 20 s or the program did
    // not settle within 20 s more.
    std::optional<Launch> launch() {
        watcher.registered.reset();
        const auto started = Clock::now();
        const pid_t pid = spawn({g_program}, programEnvironment(), root + "/program.log");
        // Sleeps until the bus or the timer wakes it: a busy loop here would take a processor
        // from the program it times.
        QTimer tick;
        tick.start(5);
        QElapsedTimer timer;
        timer.start();
        while (!watcher.registered && timer.elapsed() < 20000 && waitpid(pid, nullptr, WNOHANG) == 0)
            QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
        std::optional<Launch> result;
        if (watcher.registered) {
            const std::optional<double> cpu = cpuWhenIdle(pid);
            if (cpu) result = Launch{std::chrono::duration<double>(*watcher.registered - started).count(), *cpu};
        }
        // SIGTERM, as a session's end or `kill` sends it; the program locks and exits.
        kill(pid, SIGTERM);
        while (waitpid(pid, nullptr, WNOHANG) == 0) {
            if (timer.elapsed() > 40000) {
                kill(-pid, SIGKILL);
                waitpid(pid, nullptr, 0);
                break;
            }
            QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
        }
        kill(-pid, SIGKILL); // anything the program left in its group
        return result;
    }

    // The process's CPU time (user and system, every thread it had) once it has used none for a
    // second: ticks of 10 ms, so less than one tick a second is the idle of a program with
    // nothing to do. None when it exits or keeps working for 20 s.
    static std::optional<double> cpuWhenIdle(pid_t pid) {
        const double tick = 1.0 / static_cast<double>(sysconf(_SC_CLK_TCK));
        QElapsedTimer timer;
        timer.start();
        std::optional<long long> last;
        qint64 since = 0;
        while (timer.elapsed() < 20000) {
            const std::optional<long long> now = cpuTicks(pid);
            if (!now) return std::nullopt;
            if (last != now) {
                last = now;
                since = timer.elapsed();
            } else if (timer.elapsed() - since >= 1000) {
                return static_cast<double>(*now) * tick;
            }
            QTimer wake;
            wake.setSingleShot(true);
            wake.start(50);
            while (wake.isActive()) QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
        }
        return std::nullopt;
    }

    // utime + stime of /proc/<pid>/stat; the fields after the command's name, which ends at the
    // line's last ')'.
    static std::optional<long long> cpuTicks(pid_t pid) {
        char path[64];
        std::snprintf(path, sizeof path, "/proc/%d/stat", static_cast<int>(pid));
        FILE* f = std::fopen(path, "r");
        if (!f) return std::nullopt;
        char line[2048];
        const std::size_t n = std::fread(line, 1, sizeof line - 1, f);
        std::fclose(f);
        line[n] = '\0';
        const char* p = std::strrchr(line, ')');
        if (!p) return std::nullopt;
        // state ppid pgrp session tty_nr tpgid flags minflt cminflt majflt cmajflt utime stime
        char state = 0;
        long long skip = 0, utime = 0, stime = 0;
        if (std::sscanf(p + 1, " %c %lld %lld %lld %lld %lld %lld %lld %lld %lld %lld %lld %lld", &state, &skip, &skip,
                        &skip, &skip, &skip, &skip, &skip, &skip, &skip, &skip, &utime, &stime) != 13)
            return std::nullopt;
        if (state == 'Z' || state == 'X') return std::nullopt;
        return utime + stime;
    }
};

} // namespace

// returning:0 starts as on the first day, into the welcome tour; returning:1 as every day after
// the tour, onto the locked door.
static void BM_StartToTrayRegistration(benchmark::State& state) {
    Desktop desktop;
    if (!desktop.error.empty()) {
        state.SkipWithError(desktop.error.c_str());
        return;
    }
    if (state.range(0) == 1 && !desktop.completeTour()) {
        state.SkipWithError("the settings file could not be written");
        return;
    }
    if (!desktop.launch()) { // warm-up
        state.SkipWithError("the program registered no tray item (see its log)");
        return;
    }
    std::vector<double> times, cpu;
    for (auto _ : state) {
        const auto launched = desktop.launch();
        if (!launched) {
            state.SkipWithError("the program registered no tray item, or did not settle");
            break;
        }
        state.SetIterationTime(launched->seconds);
        times.push_back(launched->seconds * 1000.0);
        cpu.push_back(launched->cpuSeconds * 1000.0);
    }
    if (times.empty()) return;
    std::sort(times.begin(), times.end());
    std::sort(cpu.begin(), cpu.end());
    state.counters["median_ms"] = times[times.size() / 2];
    state.counters["min_ms"] = times.front();
    state.counters["max_ms"] = times.back();
    // CPU time from the process's start until it is up and idle.
    state.counters["cpu_median_ms"] = cpu[cpu.size() / 2];
    state.counters["cpu_min_ms"] = cpu.front();
    state.counters["cpu_max_ms"] = cpu.back();
}
BENCHMARK(BM_StartToTrayRegistration)
    ->ArgName("returning")
    ->Arg(0)
    ->Arg(1)
    ->UseManualTime()
    ->Iterations(10)
    ->Unit(benchmark::kMillisecond);

int main(int argc, char** argv) {
#ifdef KV_PROGRAM
    g_program = KV_PROGRAM;
#endif
    if (const char* program = std::getenv("KV_PROGRAM")) g_program = program;
    std::vector<char*> rest;
    for (int i = 0; i < argc; ++i) {
        if (std::strncmp(argv[i], "--program=", 10) == 0) g_program = argv[i] + 10;
        else rest.push_back(argv[i]);
    }
    int count = int(rest.size());
    // This process needs no display and no session of its own.
    QCoreApplication app(count, rest.data());
    benchmark::Initialize(&count, rest.data());
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
