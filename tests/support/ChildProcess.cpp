/*
 * Runs registered functions of this binary in a freshly executed process and reads their output
 * through a pipe. ChildEntry objects fill the map behind entries(); the ChildProcess constructor
 * starts the same binary with the child flag, and runChildEntryIfAsked() in the new process finds
 * the entry, runs it and exits with a status. readLine() consumes the pipe, while kill() and
 * wait() share _end, which stays empty until the child's end has been collected.
 */
#include "support/ChildProcess.h"

#include "support/KillPoint.h"

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <map>
#include <stdexcept>

extern char** environ;

namespace pomutest {

namespace {

constexpr const char* CHILD_FLAG = "--pomu-child";

std::map<std::string, ChildEntry::Body>& entries()
{
    // Built at first use, so entries at namespace scope in other source files can register
    // whatever the order of static initialisation.
    static std::map<std::string, ChildEntry::Body> registered;
    return registered;
}

} // namespace

ChildEntry::ChildEntry(const char* name, Body body)
{
    entries()[name] = std::move(body);
}

void runChildEntryIfAsked(int argc, char** argv)
{
    // <binary> --pomu-child <entry> <kill after step> <args...>
    if (argc < 4 || std::strcmp(argv[1], CHILD_FLAG) != 0)
        return;
    const auto entry = entries().find(argv[2]);
    if (entry == entries().end()) {
        std::fprintf(stderr, "no child entry %s\n", argv[2]);
        std::_Exit(2);
    }
    // With the arguments --pomu-child save 2 dir, the entry save gets the single argument dir and
    // the kill is set for step 2; 0 sets none.
    const int killAfter = std::atoi(argv[3]);
    if (killAfter > 0)
        killAfterStep(killAfter);
    int status = 0;
    try {
        entry->second(std::vector<std::string>(argv + 4, argv + argc));
    } catch (...) {
        status = 3;
    }
    std::fflush(nullptr);
    std::exit(status);
}

ChildProcess::ChildProcess(const std::string& entry, const std::vector<std::string>& args, int killAfterStep)
{
    std::vector<std::string> words = {"/proc/self/exe", CHILD_FLAG, entry, std::to_string(killAfterStep)};
    words.insert(words.end(), args.begin(), args.end());
    std::vector<char*> argv;
    for (std::string& word : words)
        argv.push_back(word.data());
    argv.push_back(nullptr);
    int pipeFds[2];
    // Close-on-exec keeps both original ends out of the child, while the copy that dup2 puts on
    // stdout lacks the flag and survives. The parent must close its own write end too, or
    // readLine() would never see the end of the output.
    if (::pipe2(pipeFds, O_CLOEXEC) != 0)
        throw std::runtime_error("no pipe for the child");
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, pipeFds[1], STDOUT_FILENO);
    std::fflush(nullptr);
    const int rc = ::posix_spawn(&_pid, "/proc/self/exe", &actions, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    ::close(pipeFds[1]);
    _out = pipeFds[0];
    // posix_spawn returns its error instead of setting errno. The destructor does not run when a
    // constructor throws, so the read end is closed here.
    if (rc != 0) {
        ::close(_out);
        throw std::runtime_error(std::string("the child cannot be started: ") + std::strerror(rc));
    }
}

ChildProcess::~ChildProcess()
{
    kill();
    if (_out >= 0)
        ::close(_out);
}

bool ChildProcess::readLine(std::string& line, std::chrono::milliseconds limit)
{
    const auto until = std::chrono::steady_clock::now() + limit;
    for (;;) {
        const size_t newline = _buffer.find('\n');
        if (newline != std::string::npos) {
            line = _buffer.substr(0, newline);
            _buffer.erase(0, newline + 1);
            return true;
        }
        const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(until - std::chrono::steady_clock::now());
        if (left.count() <= 0)
            return false;
        pollfd fd{_out, POLLIN, 0};
        // A timeout and an interrupted poll both go back to the top, where the deadline decides.
        if (::poll(&fd, 1, static_cast<int>(left.count())) <= 0)
            continue;
        char chunk[4096];
        const ssize_t n = ::read(_out, chunk, sizeof chunk);
        if (n <= 0)
            return false;
        _buffer.append(chunk, static_cast<size_t>(n));
    }
}

void ChildProcess::kill()
{
    // While _end is empty the child has not been reaped, so its process id cannot have passed to
    // another process.
    if (_pid > 0 && _end.empty())
        ::kill(_pid, SIGKILL);
    (void)wait();
}

std::string ChildProcess::wait()
{
    if (_pid <= 0 || !_end.empty())
        return _end;
    int status = 0;
    while (::waitpid(_pid, &status, 0) < 0)
        if (errno != EINTR) {
            _end = "lost";
            return _end;
        }
    if (WIFSIGNALED(status))
        _end = WTERMSIG(status) == SIGKILL ? "killed" : "signal " + std::to_string(WTERMSIG(status));
    else
        _end = "exit " + std::to_string(WEXITSTATUS(status));
    return _end;
}

} // namespace pomutest
