#pragma once
// Runs a function of the test binary in a process of its own, started afresh:
// the binary is executed again and its main runs the function in place of the
// tests. Unlike a fork, such a child has singletons and threads of its own, so
// it can use the engine's HTTP client. Its stdout comes back to the test line
// by line; it can be killed outright at any instant, or made to die right after
// its n-th file step (KillPoint).

#include <sys/types.h>

#include <chrono>
#include <functional>
#include <string>
#include <vector>

namespace pomutest {

/// A function a child process can run; define one at namespace scope, named uniquely in its binary.
class ChildEntry {
public:
    using Body = std::function<void(const std::vector<std::string>& args)>;
    ChildEntry(const char* name, Body body);
};

/// Called first by the test main: when the command line names a child entry, runs it and ends the process
/// (exit status 0 when it returned, 3 when it threw); returns when it names none.
void runChildEntryIfAsked(int argc, char** argv);

class ChildProcess {
public:
    /// Starts the entry with args. killAfterStep > 0: the child is killed outright right after its n-th
    /// completed rename or fsync. Throws std::runtime_error when it cannot be started.
    ChildProcess(const std::string& entry, const std::vector<std::string>& args, int killAfterStep = 0);
    /// Kills a child still running and waits for it.
    ~ChildProcess();
    ChildProcess(const ChildProcess&) = delete;
    ChildProcess& operator=(const ChildProcess&) = delete;

    /// The next line the child wrote to its stdout, without its newline; false at the end of its output or
    /// when the limit passed first.
    [[nodiscard]] bool readLine(std::string& line, std::chrono::milliseconds limit = std::chrono::seconds(30));
    /// Kills the child outright unless it has ended, and waits for it. What it wrote stays readable.
    void kill();
    /// Waits for its end: "killed" (SIGKILL), "exit <status>" or "signal <number>".
    [[nodiscard]] std::string wait();

private:
    pid_t _pid = -1;
    int _out = -1;
    std::string _buffer;
    std::string _end; // how it ended, once waited for
};

} // namespace pomutest
