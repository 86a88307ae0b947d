#include "support/KillPoint.h"

#include <dlfcn.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <atomic>
#include <climits>
#include <cstdio>
#include <mutex>
#include <stdexcept>
#include <string>
#include <vector>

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

// The lock is taken only while a StepLog lives, so a forked child never inherits it held.
std::atomic<bool> g_logging{false};
std::mutex g_logMutex;
std::vector<std::string>* g_log = nullptr;

void logStep(const std::string& step)
{
    std::lock_guard<std::mutex> lock(g_logMutex);
    if (g_log)
        g_log->push_back(step);
}

std::string pathOfDescriptor(int fd)
{
    char path[PATH_MAX];
    const ssize_t n = ::readlink(("/proc/self/fd/" + std::to_string(fd)).c_str(), path, sizeof(path) - 1);
    return n < 0 ? std::string("?") : std::string(path, size_t(n));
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
    if (rc == 0) {
        if (g_logging)
            logStep(std::string("rename ") + from + " " + to);
        countStep();
    }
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
    const int rc = real(fd);
    if (rc == 0 && g_logging)
        logStep("fsync " + pathOfDescriptor(fd));
    return rc;
}

namespace pomutest {

StepLog::StepLog()
{
    std::lock_guard<std::mutex> lock(g_logMutex);
    if (g_log)
        throw std::logic_error("one step log at a time");
    g_log = new std::vector<std::string>();
    g_logging = true;
}

StepLog::~StepLog()
{
    g_logging = false;
    std::lock_guard<std::mutex> lock(g_logMutex);
    delete g_log;
    g_log = nullptr;
}

std::vector<std::string> StepLog::steps() const
{
    std::lock_guard<std::mutex> lock(g_logMutex);
    return *g_log;
}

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

void killAfterStep(int n)
{
    g_steps = 0;
    g_countRemovals = false;
    g_killAfter = n;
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
