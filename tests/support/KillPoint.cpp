#include "support/KillPoint.h"

#include <dlfcn.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <stdexcept>
#include <string>

namespace {

// Set in the child only.
int g_killAfter = 0;
int g_steps = 0;

void countStep()
{
    if (g_killAfter > 0 && ++g_steps == g_killAfter)
        ::raise(SIGKILL);
}

template <typename Fn>
Fn next(const char* name)
{
    return reinterpret_cast<Fn>(::dlsym(RTLD_NEXT, name));
}

} // namespace

// The wrappers the dynamic linker picks over libc's, for this binary and the
// libraries it loads (the engine's own calls among them).
extern "C" int rename(const char* from, const char* to) noexcept
{
    static const auto real = next<int (*)(const char*, const char*)>("rename");
    const int rc = real(from, to);
    if (rc == 0)
        countStep();
    return rc;
}

extern "C" int fsync(int fd)
{
    // A killed process loses nothing the page cache holds: inside the child only the order of its steps
    // matters, so its syncs are counted without waiting for the disk.
    if (g_killAfter > 0) {
        countStep();
        return 0;
    }
    static const auto real = next<int (*)(int)>("fsync");
    return real(fd);
}

namespace pomutest {

bool runKilledAfterStep(int n, const std::function<void()>& body)
{
    std::fflush(nullptr); // the child must not write the parent's buffered output again
    const pid_t child = ::fork();
    if (child < 0)
        throw std::runtime_error("fork failed");
    if (child == 0) {
        g_killAfter = n;
        g_steps = 0;
        try {
            body();
        } catch (...) {
            ::_exit(3);
        }
        ::_exit(0);
    }
    int status = 0;
    if (::waitpid(child, &status, 0) != child)
        throw std::runtime_error("waitpid failed");
    if (WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL)
        return true;
    if (WIFEXITED(status) && WEXITSTATUS(status) == 0)
        return false;
    throw std::runtime_error("the child ended with status " + std::to_string(status));
}

} // namespace pomutest
