#pragma once
// File size limits (RLIMIT_FSIZE) for the tests, two ways:
// - FileSizeLimit: while it lives, every file write of this process fails past the given size, as
//   on a full disk, with its signal ignored so that the write call fails with EFBIG instead of ending
//   the test (the program ignores it the same way from its start: platform's
//   FailWritesPastFileSizeLimit). Unlike file permissions it binds root too.
// - SetShellFileSizeLimit / RunUnderShellFileSizeLimit: the limit as a shell's `ulimit -f` leaves a
//   program it starts, the signal at its default action, which ends a process at its first write past
//   the limit unless the process itself ignores the signal. Only ever in a child process.
#include <gtest/gtest.h>

#include <cerrno>
#include <csignal>
#include <cstdio>
#include <cstring>
#include <functional>
#include <string>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

class FileSizeLimit {
public:
    explicit FileSizeLimit(rlim_t bytes) {
        m_savedHandler = std::signal(SIGXFSZ, SIG_IGN);
        m_active = getrlimit(RLIMIT_FSIZE, &m_saved) == 0;
        rlimit limited = m_saved;
        limited.rlim_cur = bytes;
        m_active = m_active && setrlimit(RLIMIT_FSIZE, &limited) == 0;
    }
    ~FileSizeLimit() {
        if (m_active)
            setrlimit(RLIMIT_FSIZE, &m_saved);
        std::signal(SIGXFSZ, m_savedHandler);
    }
    FileSizeLimit(const FileSizeLimit&) = delete;
    FileSizeLimit& operator=(const FileSizeLimit&) = delete;

    bool active() const { return m_active; }

private:
    rlimit m_saved{};
    void (*m_savedHandler)(int) = nullptr;
    bool m_active = false;
};

namespace testsupport {

// In a child process (between fork and exec too: only async-signal-safe calls). False when the
// system refused the limit.
inline bool SetShellFileSizeLimit(rlim_t bytes) {
    struct sigaction byDefault {};
    byDefault.sa_handler = SIG_DFL;
    sigemptyset(&byDefault.sa_mask);
    rlimit limit{};
    if (::sigaction(SIGXFSZ, &byDefault, nullptr) != 0 || ::getrlimit(RLIMIT_FSIZE, &limit) != 0)
        return false;
    limit.rlim_cur = bytes;
    return ::setrlimit(RLIMIT_FSIZE, &limit) == 0;
}

// Runs `body` in a child process under a shell's file size limit of `bytes`. The test fails when the
// body's checks fail (the child prints them) or when the child does not end by itself: a process
// ended by the signal is told as such.
inline void RunUnderShellFileSizeLimit(rlim_t bytes, const std::function<void()>& body) {
    std::fflush(stdout);
    std::fflush(stderr);
    const pid_t child = ::fork();
    ASSERT_GE(child, 0) << "fork: " << std::strerror(errno);
    if (child == 0) {
        if (!SetShellFileSizeLimit(bytes)) {
            std::fprintf(stderr, "the file size limit was refused: %s\n", std::strerror(errno));
            ::_exit(2);
        }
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
    if (WIFSIGNALED(status))
        FAIL() << "the process was ended by signal " << WTERMSIG(status) << " (" << ::strsignal(WTERMSIG(status)) << ")";
    EXPECT_EQ(WEXITSTATUS(status), 0) << "the part run under the file size limit failed (its messages are above)";
}

} // namespace testsupport
