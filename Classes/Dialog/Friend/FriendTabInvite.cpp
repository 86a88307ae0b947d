/*
 * Shares an invitation picture and asks for the bonus that follows. share() raises the loading
 * overlay, clears _ready and hands the picture to the platform; the outcome comes back through the
 * listeners registered in initWithPlayer(). A failure, a cancel or a bonus no longer due ends the
 * handling at once, while other successes go on to askShareBonus() and end with the server's
 * reply. On a live page these paths all pass through finishShare(), which sets _ready again and
 * closes the overlay. saveImage() uses the same flag and overlay for the gallery copy.
 */
#include "Dialog/Friend/FriendTabInvite.h"

#include "App/GameManager.h"
#include "App/PlayerData.h"
#include "Core/CommonUtil.h"
#include "Core/EventManager.h"
#include "Core/EventName.h"
#include "Core/LocalizedManager.h"
#include "Core/Platform/CommonPlatform.h"
#include "Dialog/Map/ShareImage.h"
#include "Http/HttpInfo.h"
#include "UI/CommonDialog.h"
#include "UI/LoadModalWnd.h"
#include "UI/Player/AnimationPartSprite.h"
#include "UI/Player/AnimationPlayer.h"

#include "engine/FileUtils.h"
#include "engine/Label.h"

namespace {

constexpr const char* COUNT_PART = "systemfont_friend_num";
constexpr const char* SHARE_BUTTON = "button_share_share_twitter_1";
const engine::Color3B COUNT_COLOR(124, 97, 74);
const engine::Color3B TAKEN_COLOR(255, 115, 92);

// Without player data the answer is false, which the page shows as "0/1".
bool isShareDue()
{
    const PlayerData* me = GameManager::getInstance()->getMyPlayerData();
    return me && me->isNextShareEnable();
}

} // namespace

FriendTabInvite* FriendTabInvite::createWithPlayer(AnimationPlayer* player)
{
    auto* page = new FriendTabInvite();
    if (!page->initWithPlayer(player)) {
        delete page;
        return nullptr;
    }
    page->autorelease();
    return page;
}

FriendTabInvite::~FriendTabInvite()
{
    // An overlay still up here belongs to a share or save that will not reach finishShare() any
    // more, so it has to be closed now.
    if (_overlayOpen)
        LoadModalWnd::close();
}

bool FriendTabInvite::initWithPlayer(AnimationPlayer* player)
{
    if (!TabSubLayer::initWithPlayer(player))
        return false;
    // Two result events feed one handler and differ in the second argument: this one passes true
    // and tests isShareDue() first, the Android one passes false and asks for the bonus without
    // that test.
    _eventManager.addShareSNSEventListener([this](bool succeeded) { onShareResult(succeeded, true); });
    _eventManager.addListener(EventName::EVENT_SHARE_CANCEL, [this](engine::EventCustom*) { finishShare(); });
    _eventManager.addTwitterShareWithResultForAndroidEventListener(
        [this](bool succeeded) { onShareResult(succeeded, false); });
    engine::FileUtils* files = engine::FileUtils::getInstance();
    _imagePath = files->getWritablePath() + IMAGE_FILE;
    // share() and saveImage() both pass on _imagePath, so the copy is made before either can run.
    CommonUtil::copyFile(files->fullPathForFilename(SOURCE_IMAGE), _imagePath);
    if (player) {
        player->makeButton(SHARE_BUTTON, [this](AnimationPartSprite*) { share(); }, true, false);
        player->setPartVisible(SHARE_BUTTON, false);
    }
    refreshShareCount();
    return true;
}

void FriendTabInvite::refreshShareCount()
{
    if (!_mainPlayer)
        return;
    AnimationPartSprite* count = _mainPlayer->spriteOfPart(COUNT_PART);
    if (!count)
        return;
    // Without this a second call, such as the one after the bonus reply, would draw the new count
    // over the old one.
    count->removeAllChildren();
    const bool due = isShareDue();
    engine::Label* label = CommonUtil::MakeLabel(due ? "1/1" : "0/1", engine::Vec2(1, 0.5f), COUNT_FONT_SIZE, COUNT_COLOR);
    if (label) {
        // Letter 0 is the leading digit: in "0/1" the 0 takes TAKEN_COLOR while "/1" keeps
        // COUNT_COLOR.
        if (!due)
            label->setLetterColor(0, TAKEN_COLOR);
        _mainPlayer->addChildNode(COUNT_PART, label, 0);
    }
    if (due)
        return;
    for (const char* button : {"button_share_share_facebook_1", "button_share_share_twitter_1",
                               "button_share_share_instagram_1", "button_share_share_other_1"})
        _mainPlayer->enabledButtonForce(button, false);
}

void FriendTabInvite::openOverlay()
{
    if (_overlayOpen)
        return;
    _overlayOpen = true;
    LoadModalWnd::open();
}

void FriendTabInvite::finishShare()
{
    _ready = true;
    // The flag pairs one close() with one open(), so a second outcome for the same share closes
    // nothing.
    if (!_overlayOpen)
        return;
    _overlayOpen = false;
    LoadModalWnd::close();
}

void FriendTabInvite::share()
{
    if (!_ready)
        return;
    openOverlay();
    _ready = false;
    CommonPlatform::openTwitterForShare(getLocalizedString("LS_MSG_FRIEND_INVITE_SUBJECT"), _imagePath);
}

void FriendTabInvite::onShareResult(bool succeeded, bool checkDue)
{
    _shareSucceeded = succeeded;
    if (!succeeded) {
        finishShare();
        CommonDialog::showMessageDialog(getLocalizedString("LS_MSG_SHARE_ERROR"),
                                        getLocalizedString("LS_TEXT_POSTING_ERROR"), CommonDialog::TYPE_CLOSE, nullptr);
        return;
    }
    if (checkDue && !isShareDue()) {
        finishShare();
        return;
    }
    askShareBonus();
}

void FriendTabInvite::askShareBonus()
{
    // _alive goes with the page, so an expired handle means `this` must not be touched; the
    // destructor has then closed the overlay.
    std::weak_ptr<bool> alive = _alive;
    HttpInfo::getInstance()->reqShareBonus([this, alive](HttpData*) {
        if (alive.expired())
            return;
        refreshShareCount();
        finishShare();
        CommonDialog::showMessageDialog(getLocalizedString("LS_MSG_SHARE_INVITE_SUCCESS"),
                                        getLocalizedString("LS_TEXT_PURCHASE_RECOVERY"), CommonDialog::TYPE_CLOSE,
                                        nullptr);
    });
}

void FriendTabInvite::saveImage(const std::function<void()>& done)
{
    _ready = false;
    openOverlay();
    std::weak_ptr<bool> alive = _alive;
    const auto answer = [this, alive, done](int result) {
        if (alive.expired())
            return;
        finishShare();
        ShareImage::answerSave(result, nullptr, false, done);
    };
    // Without a Java layer (or with a copy still pending) nothing would ever answer.
    if (!CommonPlatform::saveImage(_imagePath, answer))
        answer(1);
}
