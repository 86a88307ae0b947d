#include "App/TitleWnd.h"

#include "App/GameManager.h"
#include "Core/Platform/LocalNotification.h"
#include "Data/NoticeInfo.h"

TitleWnd* TitleWnd::create()
{
    auto* wnd = new TitleWnd();
    if (!wnd->initWithFile("ui/ui_title.ssbp", "anm_title", "title", E_CREATE_DEFAULT)) {
        delete wnd;
        return nullptr;
    }
    wnd->autorelease();
    // A return to the title fetches the day's notices again.
    if (NoticeInfo* notices = GameManager::getInstance()->getNoticeInfo())
        notices->clearAllData();
    LocalNotification::requestNotificationPermission();
    return wnd;
}

void TitleWnd::onTouchEnded(engine::Touch*, engine::Event*)
{
    closeIfTapable(E_RESULT_TITLE_START);
}
