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
bool g_countRemovals = false;

void countStep()
{
    if (g_killAfter > 0 && ++g_steps == g_killAfter)
        ::raise(SIGKILL);
}

// A removal is a step only in a child that counts them.
int countedRemoval(int rc)
{
    if (rc == 0 && g_countRemovals)
        countStep();
    return rc;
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

extern "C" int unlink(const char* path) noexcept
{
    static const auto real = next<int (*)(const char*)>("unlink");
    return countedRemoval(real(path));
}

extern "C" int unlinkat(int dirFd, const char* path, int flags) noexcept
{
    static const auto real = next<int (*)(int, const char*, int)>("unlinkat");
    return countedRemoval(real(dirFd, path, flags));
}

extern "C" int rmdir(const char* path) noexcept
{
    static const auto real = next<int (*)(const char*)>("rmdir");
    return countedRemoval(real(path));
}

extern "C" int remove(const char* path) noexcept
{
    static const auto real = next<int (*)(const char*)>("remove");
    return countedRemoval(real(path));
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
namespace {

// The child's own exit status once it has run body: 0 when body returned, 3 when it threw.
[[noreturn]] void runBody(const std::function<void()>& body)
{
    try {
        body();
    } catch (...) {
        ::_exit(3);
    }
    ::_exit(0);
}

pid_t forkChild()
{
    std::fflush(nullptr); // the child must not write the parent's buffered output again
    const pid_t child = ::fork();
    if (child < 0)
        throw std::runtime_error("fork failed");
    return child;
}

/// True when the child was killed with SIGKILL, false when it exited normally.
bool waitForChild(pid_t child)
{
    int status = 0;
    if (::waitpid(child, &status, 0) != child)
        throw std::runtime_error("waitpid failed");
    if (WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL)
        return true;
    if (WIFEXITED(status) && WEXITSTATUS(status) == 0)
        return false;
    throw std::runtime_error("the child ended with status " + std::to_string(status));
}

bool runKilled(int n, bool countRemovals, const std::function<void()>& body)
{
    const pid_t child = forkChild();
    if (child == 0) {
        g_killAfter = n;
        g_steps = 0;
        g_countRemovals = countRemovals;
        runBody(body);
    }
    return waitForChild(child);
}

} // namespace

bool runKilledAfterStep(int n, const std::function<void()>& body)
{
    return runKilled(n, false, body);
}

bool runKilledAfterAnyStep(int n, const std::function<void()>& body)
{
    return runKilled(n, true, body);
}

void markStep()
{
    if (g_countRemovals)
        countStep();
}

void runInChild(const std::function<void()>& body)
{
    const pid_t child = forkChild();
    if (child == 0)
        runBody(body);
    if (waitForChild(child))
        throw std::runtime_error("the child was killed");
}

} // namespace pomutest
