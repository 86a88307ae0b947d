#pragma once
// Crossings of stepped time, shared by timers and actions.
//
// Frame steps are floats added up, and a length of n frames is n times a float interval, so the
// sum can miss its mark by a few parts in ten million. A crossing within a millionth of the mark
// counts: a 1 s delay ends on the 60th frame of 1/60 s, a 60 s one on the 3600th, and the slack
// stays far below a frame for any length a game waits.

#include <algorithm>

namespace engine {

/// `scale` is the length the time was measured over when it is longer than the mark (a mark inside
/// a sequence, reached through the sequence's progress).
[[nodiscard]] inline bool hasReached(double elapsed, double mark, double scale = 0.0)
{
    return elapsed + 1e-6 * std::max({1.0, mark, scale}) >= mark;
}

} // namespace engine
