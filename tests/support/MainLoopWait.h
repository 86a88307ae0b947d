#pragma once
// Steps the engine's main loop until something that happens on another
// thread (a reply, a download) has reached the main thread. The test never
// sleeps: it keeps running frames, yielding between them; the wall-clock
// limit only stops a test that would otherwise hang.

#include <chrono>
#include <functional>

namespace pomutest {

/// Runs Director frames until predicate holds; false when limit passed first.
[[nodiscard]] bool stepUntil(const std::function<bool()>& predicate,
                             std::chrono::milliseconds limit = std::chrono::seconds(30));
/// The same, saying on stderr what never happened when the limit passed first.
[[nodiscard]] bool stepUntil(const std::function<bool()>& predicate, const char* what,
                             std::chrono::milliseconds limit = std::chrono::seconds(30));

} // namespace pomutest
