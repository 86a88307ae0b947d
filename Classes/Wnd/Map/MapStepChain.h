#pragma once
// Runs map steps one after another: each step gets the rest of the chain as its continuation. A step that
// runs after its window is gone does nothing.

#include "Wnd/Map/MapBaseWnd.h"

#include <functional>
#include <memory>
#include <utility>
#include <vector>

namespace mapsteps {

using Step = std::function<void(const MapBaseWnd::Continuation&)>;

/// The chain of steps ending in last, as one continuation.
[[nodiscard]] inline MapBaseWnd::Continuation chain(const MapBaseWnd& wnd, std::vector<Step> steps,
                                                    MapBaseWnd::Continuation last)
{
    std::weak_ptr<bool> alive = wnd.getAliveHandle();
    MapBaseWnd::Continuation rest = [alive, last = std::move(last)] {
        if (!alive.expired() && last)
            last();
    };
    for (auto it = steps.rbegin(); it != steps.rend(); ++it) {
        rest = [alive, body = std::move(*it), rest] {
            if (!alive.expired())
                body(rest);
        };
    }
    return rest;
}

/// Calls a continuation that may be empty.
inline void run(const MapBaseWnd::Continuation& next)
{
    if (next)
        next();
}

} // namespace mapsteps
