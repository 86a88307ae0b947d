/*
 * Runs frames on the calling thread until a predicate holds or a steady-clock deadline passes. The
 * predicate is tested before the deadline, so one that already holds gives true without a frame,
 * even with a limit of zero.
 */
#include "support/MainLoopWait.h"

#include "engine/Director.h"

#include <cstdio>
#include <thread>

namespace pomutest {

bool stepUntil(const std::function<bool()>& predicate, std::chrono::milliseconds limit)
{
    const auto deadline = std::chrono::steady_clock::now() + limit;
    while (!predicate()) {
        if (std::chrono::steady_clock::now() > deadline)
            return false;
        engine::Director::getInstance()->mainLoop();
        std::this_thread::yield();
    }
    return true;
}

bool stepUntil(const std::function<bool()>& predicate, const char* what, std::chrono::milliseconds limit)
{
    if (stepUntil(predicate, limit))
        return true;
    std::fprintf(stderr, "never happened: %s\n", what);
    return false;
}

} // namespace pomutest
