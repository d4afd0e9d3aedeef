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
#include <functional>
#include <grp.h>
#include <pwd.h>
#include <string>
#include <sys/wait.h>
#include <unistd.h>

namespace testsupport {

// `handOver`: folders given, with everything in them, to the unprivileged user before `body` runs.
// Failures inside the child are reported by the child as they happen; the test fails when any did,
// and is skipped when root may not become that user here.
inline void RunUnprivileged(const QStringList& handOver, const std::function<void()>& body) {
    constexpr int kCannotDrop = 77;
    if (::geteuid() != 0) {
        body();
        return;
    }
    const passwd* user = ::getpwnam("nobody");
    ASSERT_NE(user, nullptr) << "no user \"nobody\" to run as";
    const uid_t uid = user->pw_uid;
    const gid_t gid = user->pw_gid;
    std::fflush(stdout);
    std::fflush(stderr);
    const pid_t child = ::fork();
    ASSERT_GE(child, 0) << "fork failed";
    if (child == 0) {
        bool ready = true;
        for (const QString& folder : handOver) {
            ready = ready && ::lchown(QFile::encodeName(folder).constData(), uid, gid) == 0;
            QDirIterator it(folder, QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot,
                            QDirIterator::Subdirectories);
            while (it.hasNext())
                ready = ready && ::lchown(QFile::encodeName(it.next()).constData(), uid, gid) == 0;
        }
        // Groups first: once the user is changed, they could no longer be dropped.
        ready = ready && ::setgroups(0, nullptr) == 0 && ::setgid(gid) == 0 && ::setuid(uid) == 0 && ::geteuid() == uid;
        if (!ready)
            ::_exit(kCannotDrop);
        body();
        std::fflush(stdout);
        std::fflush(stderr);
        ::_exit(::testing::Test::HasFailure() ? 1 : 0);
    }
    int status = 0;
    pid_t waited = -1;
    do
        waited = ::waitpid(child, &status, 0);
    while (waited < 0 && errno == EINTR);
    ASSERT_EQ(waited, child) << "the child was lost";
    // A root without the right to change users (a container that maps no other user) cannot run
    // it: said as such, not passed.
    if (WIFEXITED(status) && WEXITSTATUS(status) == kCannotDrop)
        GTEST_SKIP() << "root here may not become the user \"nobody\"";
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0)
        << "the part run as \"nobody\" failed (its messages are above); "
        << (WIFEXITED(status) ? "exit status " + std::to_string(WEXITSTATUS(status))
                              : "killed by signal " + std::to_string(WTERMSIG(status)));
}

} // namespace testsupport
