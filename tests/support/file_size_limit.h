#pragma once
// Runs code in a forked child whose files may not grow past a size
// (RLIMIT_FSIZE), with SIGXFSZ ignored as the program does, so that a write
// past the limit comes back short or fails with EFBIG, as on a full disk.

#include <csignal>
#include <cstdio>
#include <functional>

#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

// The body's return value as the child's exit code; -1 when the child did
// not exit by itself (a signal killed it) and 100 when the limit could not
// be set.
inline int runWithFileSizeLimit(rlim_t bytes, const std::function<int()> &body)
{
    std::fflush(nullptr);
    const pid_t pid = ::fork();
    if (pid == 0) {
        std::signal(SIGXFSZ, SIG_IGN);
        const rlimit limit{bytes, bytes};
        if (::setrlimit(RLIMIT_FSIZE, &limit) != 0)
            ::_exit(100);
        ::_exit(body());
    }
    int status = 0;
    if (pid < 0 || ::waitpid(pid, &status, 0) != pid)
        return -1;
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}
