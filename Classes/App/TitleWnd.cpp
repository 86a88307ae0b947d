/*
 * Runs the title window and tidies up after an account link or unlink that was cut off. create()
 * does the clean-up and keeps its result in _linkLostItsKey; opened() later turns that into a
 * message, and a tap closes the window to start the game.
 */
#include "App/TitleWnd.h"

#include "App/GameManager.h"
#include "App/PlayerData.h"
#include "Core/LoadUserKeyError.h"
#include "Core/LocalizedManager.h"
#include "Core/Platform/LocalNotification.h"
#include "Data/NoticeInfo.h"
#include "Dialog/Profile/ProfileConnectDialog.h"
#include "UI/CommonDialog.h"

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
    wnd->makeButton(wnd->getMainPlayer(), CONNECT_BUTTON, [wnd](AnimationPartSprite*) {
        wnd->openDialogToFrontIfTapable([] { return ProfileConnectDialog::create(); }, nullptr);
    });
    // Only the result is kept here; the message waits for opened().
    wnd->_linkLostItsKey = recoverInterruptedLink();
    return wnd;
}

bool TitleWnd::recoverInterruptedLink()
{
    bool lostItsKey = false;
    if (PlayerData::isLinkingFlag()) {
        // A sign-in whose link never ended is not kept: the next login goes with the stored key alone.
        PlayerData provider;
        provider.checkConnectState();
        provider.logoutAllConnect();
        // Cleared after the sign-out, so a run cut off before this point finds the marker again
        // and repeats the clean-up.
        PlayerData::clearLinkingFlag();
        // Stays true when loadUserKey() throws, so an unreadable key counts as stored and only an
        // empty one as lost.
        bool keyStored = true;
        try {
            keyStored = !GameManager::loadUserKey().empty();
        } catch (const LoadUserKeyError&) {
            // Stored but unreadable: the login tells the player.
        }
        lostItsKey = !keyStored;
    }
    if (PlayerData::isUnlinkingFlag())
        PlayerData::clearUnlinkingFlag();
    return lostItsKey;
}

void TitleWnd::opened()
{
    SceneWnd::opened();
    if (!_linkLostItsKey)
        return;
    // Reset first, so the message comes once even if opened() runs again.
    _linkLostItsKey = false;
    CommonDialog::showMessageDialog(getLocalizedString("LS_MSG_DATA_LINK_UNUSUAL"),
                                    getLocalizedString("LS_TEXT_DATA_LINK"), CommonDialog::TYPE_CLOSE, nullptr);
}

void TitleWnd::onTouchEnded(engine::Touch*, engine::Event*)
{
    closeIfTapable(E_RESULT_TITLE_START);
}
