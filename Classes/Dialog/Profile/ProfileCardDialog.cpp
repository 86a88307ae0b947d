/*
 * Builds my profile card twice from the same data: once on the screen and once on a separate
 * player that is written to a picture file. The event is chosen first, because the motion, the
 * layout part and the card design all depend on _openEventId. setProfileCard fills both cards,
 * while the share and save buttons work on the file alone. Share results come back as events and
 * meet in onShareResult, which allows taps again.
 */
#include "Dialog/Profile/ProfileCardDialog.h"

#include "App/GameManager.h"
#include "App/PlayerData.h"
#include "Core/CommonUtil.h"
#include "Core/EventManager.h"
#include "Core/EventName.h"
#include "Core/LocalizedManager.h"
#include "Core/Platform/CommonPlatform.h"
#include "Core/ResourcesManager.h"
#include "Data/EventData.h"
#include "Data/EventInfo.h"
#include "Data/FriendData.h"
#include "Data/FriendInfo.h"
#include "Data/GardeningInfo.h"
#include "Dialog/Map/ShareImage.h"
#include "Dialog/Profile/ProfileBaseDialog.h"
#include "Http/HttpInfo.h"
#include "Master/EventMast.h"
#include "UI/CommonDialog.h"
#include "UI/Player/AnimationPartSprite.h"
#include "UI/Player/AnimationPlayer.h"

#include "engine/FileUtils.h"
#include "engine/Label.h"
#include "engine/RefPtr.h"
#include "engine/Sprite.h"
#include "engine/SpriteFrameCache.h"

namespace {

constexpr int EVENT_TYPE_MISSION = 1;
constexpr float SHARE_SHEET_SECONDS = 1.0f;
constexpr float EVENT_TEXT_SIZE = 26.0f;
constexpr float EVENT_TEXT_MIN_SIZE = 10.0f;
constexpr const char* EVENT_TEXT_NODE = "titlename";

std::string cardFrameName(const std::string& eventId)
{
    // The id "ev012" gives "ui_ev012_profilecard.png".
    return "ui_" + eventId + "_profilecard.png";
}

} // namespace

ProfileCardDialog* ProfileCardDialog::create()
{
    auto* dialog = new ProfileCardDialog();
    if (!dialog->init()) {
        // A failed dialog is not in the autorelease pool yet, so it is deleted directly.
        delete dialog;
        return nullptr;
    }
    dialog->autorelease();
    return dialog;
}

std::string ProfileCardDialog::getMotionName()
{
    return _openEventId.empty() ? "anm_profile_card" : "anm_profile_card_event";
}

void ProfileCardDialog::getButtonSettings(std::vector<ButtonResult>& settings)
{
    settings.push_back({nullptr, "button_common_close2_1", E_RESULT_CANCEL});
}

std::string ProfileCardDialog::getImagePath()
{
    return engine::FileUtils::getInstance()->getWritablePath() + IMAGE_FILE;
}

const EventData* ProfileCardDialog::getOpenEventData()
{
    const int64_t now = GameManager::getInstance()->getRealCurrentTimeInMillisec();
    ResourcesManager* resources = ResourcesManager::getInstance();
    for (const auto& [eventId, list] : EventInfo::getInstance()->getAllEventData()) {
        for (const auto& event : list) {
            // Both ends are excluded: with a start of 1000 and an end of 2000, a time of 1001
            // passes, but 1000 and 2000 do not.
            if (!event || event->getType() != EVENT_TYPE_MISSION || event->getReOpenFlag() != 0 ||
                !(event->getStartDate() < now && now < event->getEndDate()))
                continue;
            // The frame can be looked up only once the event's sheet is loaded. A sheet without a
            // card frame is unloaded again before the search goes on.
            resources->loadMissionEventWndTexture(eventId);
            if (engine::SpriteFrameCache::getInstance()->getSpriteFrameByName(cardFrameName(eventId)))
                return event.get();
            resources->unloadMissionEventWndTexture(eventId);
        }
    }
    return nullptr;
}

bool ProfileCardDialog::isOpenEventBg()
{
    // This is more than a query: when the answer is true, the sheet of the event found stays
    // loaded.
    return getOpenEventData() != nullptr;
}

void ProfileCardDialog::checkOpenEventBg()
{
    const EventData* event = getOpenEventData();
    // The id is kept rather than the record, so nothing here depends on how long the holder keeps
    // that record.
    _openEventId = event ? event->getEventId() : "";
}

AnimationPlayer* ProfileCardDialog::getLayout()
{
    const std::string part = _openEventId.empty() ? "layout_profile_card" : "layout_profile_card_event";
    return _mainPlayer && _mainPlayer->spriteOfPart(part) ? _mainPlayer->playerOfPart(part) : nullptr;
}

bool ProfileCardDialog::init()
{
    // This comes before the base init so that getMotionName and getLayout agree on the plain or
    // the event card from the start.
    checkOpenEventBg();
    if (!NoTutorialBaseDialog::init())
        return false;
    const PlayerData* me = GameManager::getInstance()->getMyPlayerData();
    // Without player data the card is still drawn, with an empty name and code and title 0.
    setProfileCard(getLayout(), me ? me->getUserName() : "", me ? me->getPictureId() : 0, me ? me->getTitleId() : 0,
                   me ? me->getMyPomuData().getMyPomuIdList() : std::vector<int>(), me ? me->getFriendCode() : "");
    makeShareButtons();
    makeImage();
    listenToShareResults();
    return true;
}

void ProfileCardDialog::opened()
{
    // BaseWnd's version is called by name, so an override in a class between the two would not
    // run.
    BaseWnd::opened();
}

void ProfileCardDialog::makeShareButtons()
{
    if (!_mainPlayer)
        return;
    const std::string path = getImagePath();
    // The buttons hold only the path, so they can be made before makeImage has written the file.
    makeButton(_mainPlayer, "button_share_twitter", [this, path](AnimationPartSprite*) {
        if (isTapable())
            CommonPlatform::openTwitter(getLocalizedString("LS_MSG_INVITE_TEXT"), path);
    });
    // The card offers no direct social-network post.
    _mainPlayer->setPartVisible("button_share_twitter", false);
    makeButton(_mainPlayer, "button_share_share_other", [this, path](AnimationPartSprite*) {
        if (!isTapable())
            return;
        // Reported first, whatever the player then does in the share sheet.
        EventManager::dispatch_SNS_ResultEvent(true);
        CommonPlatform::showShareImage(path);
        std::weak_ptr<bool> alive = getAliveHandle();
        // Taps return after one second without waiting for an outcome. The handle is tested
        // because the dialog may have closed by then.
        CommonUtil::Delay(this, [this, alive] {
            if (!alive.expired())
                setTapable(true);
        }, SHARE_SHEET_SECONDS);
    });
    makeButton(_mainPlayer, "button_rendition_save_img_1", [this](AnimationPartSprite*) {
        if (isTapable())
            saveImage(nullptr);
    });
}

void ProfileCardDialog::listenToShareResults()
{
    _eventManager.add_SNS_ResultEventListener([this](bool succeeded) { onShareResult(succeeded); });
    _eventManager.addTwitterShareWithResultForAndroidEventListener(
        [this](bool succeeded) { onShareResult(succeeded); });
    // A cancelled share sends no request and shows no message.
    _eventManager.addListener(EventName::EVENT_SHARE_CANCEL, [this](engine::EventCustom*) { setTapable(true); });
}

void ProfileCardDialog::onShareResult(bool succeeded)
{
    // The reply to the request is ignored, and taps return without waiting for it.
    if (succeeded)
        HttpInfo::getInstance()->reqBeginnerShareNameCard([](HttpData*) {});
    else
        CommonDialog::showMessageDialog(getLocalizedString("LS_MSG_SHARE_ERROR"),
                                        getLocalizedString("LS_TEXT_POSTING_ERROR"), CommonDialog::TYPE_CLOSE, nullptr);
    setTapable(true);
}

void ProfileCardDialog::setRoomBg(AnimationPlayer* player)
{
    // It runs once for each card drawn, and a null result leaves an earlier fallback pointer in
    // place.
    if (engine::Texture2D* fallback =
            ProfileBaseDialog::setRoomBg(player, GardeningInfo::getInstance()->getSettingBackgroundId()))
        _fallbackRoomTexture = fallback;
}

void ProfileCardDialog::setMyPomu(AnimationPlayer* player)
{
    const PlayerData* me = GameManager::getInstance()->getMyPlayerData();
    ProfileBaseDialog::setMyPomu(player, GardeningInfo::getInstance()->getSettingBackgroundId(),
                                 me ? me->getMyPomuData().getMyPomuIdList() : std::vector<int>());
}

void ProfileCardDialog::setProfileCard(AnimationPlayer* player, const std::string& name, int /*pictureId*/,
                                       int titleId, const std::vector<int>& /*pomuIds*/, const std::string& friendCode)
{
    if (!player)
        return;
    // The picture comes from my friend record, not from the id passed in; without that record none
    // is set here.
    if (const FriendData* mine = FriendInfo::getInstance()->getMyFriendData())
        CommonUtil::setPicture(player, mine, "set_usericon_usericon_1", nullptr, FriendInfo::FACEBOOK_FLG_LOOK_UP);
    CommonUtil::setUserName(player, "systemfont_nickname", name, engine::Vec2(0, 0.5f), NAME_FONT_SIZE);
    CommonUtil::setTitleMedal(player, titleId);
    setRoomBg(player);
    setMyPomu(player);
    player->setSystemText("systemfont_id", friendCode, FRIEND_CODE_FONT_SIZE, ProfileBaseDialog::TEXT_COLOR, 0, 1);
    if (_openEventId.empty())
        return;
    // The frame is in the cache because getOpenEventData left the event's sheet loaded. The layout
    // part has the same name for every event, and the design sits at half the card size, (375,
    // 210).
    if (engine::SpriteFrame* frame =
            engine::SpriteFrameCache::getInstance()->getSpriteFrameByName(cardFrameName(_openEventId))) {
        engine::Sprite* design = engine::Sprite::createWithSpriteFrame(frame);
        design->setPosition(IMAGE_WIDTH / 2.0f, IMAGE_HEIGHT / 2.0f);
        player->addChildNode("ui_ev000_profilecard", design, 0);
    }
    if (!_mainPlayer)
        return;
    // The event text goes on the root player, not on the player being filled, so the written
    // picture does not contain it. Since this method runs for both cards, the old label is removed
    // first to keep just one.
    _mainPlayer->removeChildNodeByName("systemfont_event_data", EVENT_TEXT_NODE);
    const EventMast* row = EventInfo::getInstance()->GetEventMast(_openEventId);
    if (!row)
        return;
    const std::string text =
        CommonUtil::formatText(getLocalizedString("LS_MSG_FORMAT_ONLY_AVAILABLE_DESIGN"), {row->eventName});
    const float size =
        CommonUtil::checkFontSize(_mainPlayer, text, EVENT_TEXT_SIZE, "ui_dummy_systemfont_2", EVENT_TEXT_MIN_SIZE);
    if (engine::Label* label =
            CommonUtil::MakeLabel(text, engine::Vec2(0.5f, 0.5f), size, ProfileBaseDialog::TEXT_COLOR))
        _mainPlayer->addChildNodeByName("systemfont_event_data", label, 0, EVENT_TEXT_NODE);
}

void ProfileCardDialog::makeImage()
{
    // The RefPtr holds its own reference, so the player stays valid until this method ends.
    engine::RefPtr<AnimationPlayer> picture(AnimationPlayer::create(_dataKey));
    if (!picture)
        return;
    // The choice must match getLayout, or the file would show another kind of card than the
    // screen.
    picture->ss::Player::play(_openEventId.empty() ? "layout_profile_card/profile_card"
                                                   : "layout_profile_card/profile_card_event",
                              1, 0);
    picture->setPosition(IMAGE_WIDTH / 2.0f, IMAGE_HEIGHT / 2.0f);
    // The motion is paused at frame 0, so the picture is drawn from a fixed frame.
    picture->animePause(0);
    const PlayerData* me = GameManager::getInstance()->getMyPlayerData();
    // The motion is already playing here, because the card's pieces are attached to its parts.
    setProfileCard(picture.get(), me ? me->getUserName() : "", me ? me->getPictureId() : 0, me ? me->getTitleId() : 0,
                   me ? me->getMyPomuData().getMyPomuIdList() : std::vector<int>(), me ? me->getFriendCode() : "");
    picture->update(0);
    ShareImage::writePicture(this, picture.get(), IMAGE_FILE, IMAGE_WIDTH, IMAGE_HEIGHT);
}

void ProfileCardDialog::saveImage(const std::function<void()>& done)
{
    // `done` is copied into the callback, as the copy's result may come after this method returns.
    // The save button passes null.
    ShareImage::copyToGallery(this, IMAGE_FILE, [this, done](int result) { ShareImage::answerSave(result, this, true, done); });
}
