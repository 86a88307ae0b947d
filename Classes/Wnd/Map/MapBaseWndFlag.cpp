// Area completion after a play (fireworks, the unlock notice) and the great-flag and rainbow-flag modes
// of the stage buttons.
#include "Wnd/Map/MapBaseWnd.h"

namespace {

void run(const MapBaseWnd::Continuation& next)
{
    if (next)
        next();
}

} // namespace

void MapBaseWnd::dispAreaComplete(const Continuation& next)
{
    run(next);
}

void MapBaseWnd::dispGetUnlock(const Continuation& next)
{
    run(next);
}

void MapBaseWnd::changeGreatFlagMode(int /*mapId*/, const Continuation& next)
{
    run(next);
}

void MapBaseWnd::playStageButtonGreatFlagMode(int /*mapId*/, const Continuation& next, int /*intervalFrames*/)
{
    run(next);
}

void MapBaseWnd::playGreatFlagTutorial(const Continuation& next)
{
    run(next);
}

void MapBaseWnd::changeRainbowFlagMode(const Continuation& next)
{
    run(next);
}

void MapBaseWnd::playStageButtonRainbowFlagMode(const Continuation& next)
{
    run(next);
}
