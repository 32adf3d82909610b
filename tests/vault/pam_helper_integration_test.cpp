// The PAM helper on its own: what it keeps open while PAM modules run.

#include "platform/pam_protocol.h"
#include "support/pam_wrapper_fixture.h"

#include <QDir>
#include <QFile>
#include <gtest/gtest.h>

#include <cerrno>
#include <csignal>
#include <fcntl.h>
#include <poll.h>
#include <spawn.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <vector>

namespace {

struct Spawned {
    pid_t pid = -1;
    int socket = -1;
    ~Spawned() {
        if (pid > 0) {
            kill(pid, SIGKILL);
            waitpid(pid, nullptr, 0);
        }
        if (socket >= 0) close(socket);
    }
};

// Starts the helper as the program does (socket on standard input and output, /dev/null on
// standard error) with the given environment; every descriptor this process holds without
// close-on-exec is inherited.
void spawnHelper(Spawned& helper, const QStringList& environment) {
    int fds[2];
    ASSERT_EQ(socketpair(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0, fds), 0);
    QByteArray path = QFile::encodeName(kv::test::PamWrapperFixture::helperPath());
    QList<QByteArray> env;
    for (const QString& entry : environment) env.append(entry.toUtf8());
    std::vector<char*> envp;
    for (QByteArray& entry : env) envp.push_back(entry.data());
    envp.push_back(nullptr);
    char* argv[] = {path.data(), nullptr};
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, fds[1], 0);
    posix_spawn_file_actions_adddup2(&actions, fds[1], 1);
    posix_spawn_file_actions_addopen(&actions, 2, "/dev/null", O_WRONLY, 0);
    const int status = posix_spawn(&helper.pid, path.constData(), &actions, nullptr, argv, envp.data());
    posix_spawn_file_actions_destroy(&actions);
    close(fds[1]);
    helper.socket = fds[0];
    ASSERT_EQ(status, 0);
}

// Waits for the helper's first frame: by then PAM has loaded its modules and is talking.
bool firstFrame(int socket, char& type) {
    pollfd p{socket, POLLIN, 0};
    if (poll(&p, 1, 20000) != 1) return false;
    char header[kv::pam::headerSize];
    return read(socket, header, sizeof header) == static_cast<ssize_t>(sizeof header) && (type = header[0], true);
}

// The targets of the process's open descriptors ("pipe:[123]", "/dev/null", ...).
QStringList openTargets(pid_t pid) {
    QStringList targets;
    const QString folder = QStringLiteral("/proc/%1/fd").arg(pid);
    for (const QString& fd : QDir(folder).entryList(QDir::System | QDir::NoDotAndDotDot)) {
        char target[256];
        const ssize_t n = readlink(QFile::encodeName(folder + u'/' + fd).constData(), target, sizeof target);
        if (n > 0) targets << QString::fromLocal8Bit(target, n);
    }
    return targets;
}

QString pipeName(int fd) {
    struct stat info {};
    fstat(fd, &info);
    return QStringLiteral("pipe:[%1]").arg(info.st_ino);
}

} // namespace

// Descriptors the program opened without close-on-exec must not reach PAM's modules. The helper
// closes them with close_range, and another way where that call fails (kernels before 5.9).
TEST(PamHelper, InheritedDescriptorsAreClosedBeforePamRuns) {
    for (const bool closeRangeFails : {false, true}) {
        kv::test::PamWrapperFixture pam;
        QStringList environment = pam.environment();
        if (closeRangeFails) {
            for (QString& entry : environment)
                if (entry.startsWith(u"LD_PRELOAD=")) entry.insert(11, QStringLiteral(KV_CLOSE_RANGE_FAILS ":"));
        }
        int leaked[2];
        ASSERT_EQ(pipe(leaked), 0); // no close-on-exec: both ends are inherited
        Spawned helper;
        spawnHelper(helper, environment);
        char type = 0;
        const bool talking = firstFrame(helper.socket, type);
        const QStringList targets = openTargets(helper.pid);
        const QString readEnd = pipeName(leaked[0]);
        close(leaked[0]);
        close(leaked[1]);
        ASSERT_TRUE(talking) << "close_range fails: " << closeRangeFails;
        EXPECT_TRUE(type == kv::pam::info || type == kv::pam::promptSecret) << type;
        EXPECT_FALSE(targets.isEmpty());
        EXPECT_FALSE(targets.contains(readEnd)) << "close_range fails: " << closeRangeFails << "\n"
                                                << targets.join(u'\n').toStdString();
    }
}
