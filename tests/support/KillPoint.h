#pragma once
// Runs code in a child process that is killed outright (SIGKILL) right after
// its n-th file-system step, so a test can see what a crash at that instant
// leaves on disk. A step is a completed rename or fsync: the points at which
// a careful writer's files change state. Linking this file into a test binary
// puts a counting wrapper around rename, fsync and the removals for the whole
// binary; it only counts inside such a child. The same wrappers can log the
// steps of the test process itself (StepLog), to show the order in which a
// writer makes them.

#include <functional>
#include <string>
#include <vector>

namespace pomutest {

/// Forks; the child runs body and is killed after its n-th step (n >= 1).
/// True when the child was killed there, false when body ended first (the
/// child then exits normally). Throws std::runtime_error when fork fails or
/// the child ends any other way.
bool runKilledAfterStep(int n, const std::function<void()>& body);
/// The same for a body that deletes as well as writes, or runs frames between
/// its file steps: a completed removal (unlink, unlinkat, rmdir, remove) is a
/// step too, and so is every markStep the body calls.
bool runKilledAfterAnyStep(int n, const std::function<void()>& body);
/// Inside a child of runKilledAfterAnyStep: one step of the body's own (a
/// frame, say). Does nothing anywhere else.
void markStep();
/// Runs body in a child that is never killed, for what must not touch this
/// process; throws std::runtime_error unless the child ends normally.
void runInChild(const std::function<void()>& body);
/// Kills this process outright right after its n-th step from now (n >= 1):
/// for a child started afresh (ChildProcess), not forked by the calls above.
void killAfterStep(int n);

/// Logs the steps of this process, from any thread, while it lives (one log at
/// a time): "fsync <path>" for a synced file or directory (its path as the
/// kernel names it) and "rename <from> <to>" for a completed rename (the paths
/// as given).
class StepLog {
public:
    StepLog();
    ~StepLog();
    StepLog(const StepLog&) = delete;
    StepLog& operator=(const StepLog&) = delete;

    /// The steps so far, in order.
    [[nodiscard]] std::vector<std::string> steps() const;
};

} // namespace pomutest
