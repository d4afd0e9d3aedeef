#pragma once
// Runs part of a test as a user without root rights. The suite often runs as root (in CI, in a
// container), and root may write every file: a read-only file or folder would never show the fault
// a user meets. As root, the part runs in a child process that hands the given folders to the user
// "nobody" and drops to it first; as anyone else it simply runs.
#include <QDirIterator>
#include <QFile>
#include <QStringList>
#include <gtest/gtest.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <fcntl.h>
#include <functional>
#include <grp.h>
#include <pwd.h>
#include <string>
#include <sys/wait.h>
#include <unistd.h>

namespace testsupport {

namespace unprivileged {

enum ChildExit : int {
    UserChangeRefused = 77,   // the system refused the change of user or groups: the test is skipped
    StepFailed = 78,          // another step failed: the test fails
};

// Ends the child after a failed step, telling the parent what failed and why.
[[noreturn]] inline void Stop(int report, ChildExit how, const std::string& said) {
    for (std::size_t written = 0; written < said.size();) {
        const ssize_t n = ::write(report, said.data() + written, said.size() - written);
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0)
            break;
        written += std::size_t(n);
    }
    ::_exit(how);
}

// The step that just failed, with the system's reason. A change of user or groups refused outright
// (EPERM: no right to it; EINVAL: a container that maps no other user) skips; anything else is a fault.
[[noreturn]] inline void StopAt(int report, const std::string& step, bool changesUser) {
    const int error = errno;
    Stop(report, changesUser && (error == EPERM || error == EINVAL) ? UserChangeRefused : StepFailed,
         step + ": " + std::strerror(error));
}

// Everything the child said before it ended.
inline std::string ReadAll(int report) {
    std::string said;
    char chunk[256];
    for (ssize_t n; (n = ::read(report, chunk, sizeof chunk)) != 0;) {
        if (n > 0)
            said.append(chunk, std::size_t(n));
        else if (errno != EINTR)
            break;
    }
    return said;
}

} // namespace unprivileged

// `handOver`: folders given, with everything in them, to the unprivileged user before `body` runs.
// Failures inside the child are reported by the child as they happen; the test fails when any did,
// or when a step of the hand-over failed (naming it and why), and is skipped only when the system
// refuses root the change to that user.
inline void RunUnprivileged(const QStringList& handOver, const std::function<void()>& body) {
    using namespace unprivileged;
    if (::geteuid() != 0) {
        body();
        return;
    }
    const passwd* user = ::getpwnam("nobody");
    ASSERT_NE(user, nullptr) << "no user \"nobody\" to run as";
    const uid_t uid = user->pw_uid;
    const gid_t gid = user->pw_gid;
    int report[2];
    ASSERT_EQ(::pipe2(report, O_CLOEXEC), 0) << "pipe: " << std::strerror(errno);
    std::fflush(stdout);
    std::fflush(stderr);
    const pid_t child = ::fork();
    if (child < 0) {
        const int error = errno;
        ::close(report[0]);
        ::close(report[1]);
        FAIL() << "fork: " << std::strerror(error);
    }
    if (child == 0) {
        ::close(report[0]);
        // Groups first: once the user is changed, they could no longer be dropped. The folders are
        // handed over while root still may give files away.
        if (::setgroups(0, nullptr) != 0)
            StopAt(report[1], "setgroups", true);
        if (::setgid(gid) != 0)
            StopAt(report[1], "setgid", true);
        for (const QString& folder : handOver) {
            QStringList paths{folder};
            QDirIterator it(folder, QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot,
                            QDirIterator::Subdirectories);
            while (it.hasNext())
                paths << it.next();
            for (const QString& path : paths)
                if (::lchown(QFile::encodeName(path).constData(), uid, gid) != 0)
                    StopAt(report[1], "lchown " + path.toStdString(), false);
        }
        if (::setuid(uid) != 0)
            StopAt(report[1], "setuid", true);
        if (::geteuid() != uid)
            Stop(report[1], StepFailed, "setuid: the effective user is still " + std::to_string(::geteuid()));
        ::close(report[1]);
        body();
        std::fflush(stdout);
        std::fflush(stderr);
        ::_exit(::testing::Test::HasFailure() ? 1 : 0);
    }
    ::close(report[1]);
    int status = 0;
    pid_t waited = -1;
    do
        waited = ::waitpid(child, &status, 0);
    while (waited < 0 && errno == EINTR);
    const std::string said = waited == child ? ReadAll(report[0]) : std::string();
    ::close(report[0]);
    ASSERT_EQ(waited, child) << "the child was lost";
    const int code = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    // A root without the right to change users (a container that maps no other user) cannot run
    // it: said as such, not passed.
    if (code == UserChangeRefused && !said.empty())
        GTEST_SKIP() << "root here may not become the user \"nobody\" (" << said << ")";
    if (code == StepFailed && !said.empty())
        FAIL() << "the change to the user \"nobody\" failed at " << said;
    EXPECT_EQ(code, 0) << "the part run as \"nobody\" failed (its messages are above); "
                       << (WIFEXITED(status) ? "exit status " + std::to_string(code)
                                             : "killed by signal " + std::to_string(WTERMSIG(status)));
}

} // namespace testsupport
