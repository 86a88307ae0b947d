// The overtake notices the result road calls. Every step takes a continuation and calls it exactly once;
// until the overtake notices are filled they have nothing to show and call it at once.
#include "Wnd/Map/MapBaseWnd.h"

namespace {

void run(const MapBaseWnd::Continuation& next)
{
    if (next)
        next();
}

} // namespace

void MapBaseWnd::dispOvertake(const Continuation& next)
{
    run(next);
}

void MapBaseWnd::dispOvertakeDialogScore(const Continuation& next)
{
    run(next);
}

void MapBaseWnd::dispOvertakeDialogStage(const Continuation& next)
{
    run(next);
}
