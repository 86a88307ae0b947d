#include "UI/LoadModalWnd.h"

namespace {

int s_openCount = 0;

} // namespace

void LoadModalWnd::open()
{
    ++s_openCount;
}

void LoadModalWnd::close()
{
    if (s_openCount > 0)
        --s_openCount;
}

int LoadModalWnd::getOpenCount()
{
    return s_openCount;
}
