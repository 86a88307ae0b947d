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

namespace {

// Set in the child only.
int g_killAfter = 0;
int g_steps = 0;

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
