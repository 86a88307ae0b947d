// The steps of the icons, the flag modes and the overtakes that the result road and the opening chain call.
// Every step takes a continuation and calls it exactly once; until the map kinds fill them they have
// nothing to show and call it at once.
#include "Wnd/Map/MapBaseWnd.h"

namespace {

void run(const MapBaseWnd::Continuation& next)
{
    if (next)
        next();
}

} // namespace

void MapBaseWnd::playMyIcon(AnimationPlayer* /*icon*/, bool /*move*/) {}

void MapBaseWnd::playFlagOnStageBtn(const Continuation& next)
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

void MapBaseWnd::playMyIconMove(const Continuation& next)
{
    run(next);
}

void MapBaseWnd::dispAreaComplete(const Continuation& next)
{
    run(next);
}

void MapBaseWnd::playGreatFlagTutorial(const Continuation& next)
{
    run(next);
}

void MapBaseWnd::overtakeProc(const Continuation& next)
{
    run(next);
}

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
