#include "App/TitleWnd.h"

TitleWnd* TitleWnd::create()
{
    auto* wnd = new TitleWnd();
    if (!wnd->initWithFile("ui/ui_title.ssbp", "anm_title", "title", E_CREATE_DEFAULT)) {
        delete wnd;
        return nullptr;
    }
    wnd->autorelease();
    return wnd;
}

void TitleWnd::onTouchEnded(engine::Touch*, engine::Event*)
{
    closeIfTapable(E_RESULT_TITLE_START);
}
