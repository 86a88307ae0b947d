/*
 * Makes the splash window and closes it with E_RESULT_OK, SHOW_SECONDS (1.5) after opened() has
 * run.
 */
#include "App/SplashWnd.h"

#include "Core/CommonUtil.h"

SplashWnd* SplashWnd::create()
{
    auto* wnd = new SplashWnd();
    if (!wnd->initWithFile("ui/ui_splash.ssbp", "anm_splash", "splash", E_CREATE_DEFAULT)) {
        delete wnd;
        return nullptr;
    }
    wnd->autorelease();
    return wnd;
}

void SplashWnd::opened()
{
    SceneWnd::opened();
    CommonUtil::Delay(
        this, [this] { close(E_RESULT_OK); }, SHOW_SECONDS);
}
