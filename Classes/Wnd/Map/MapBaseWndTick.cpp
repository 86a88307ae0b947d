// The map's video button, its answers to the tutorials, and the one- and five-second ticks.
#include "Wnd/Map/MapBaseWnd.h"

#include "App/GameManager.h"
#include "App/PlayerData.h"
#include "Core/AudioManager.h"
#include "Core/CommonUtil.h"
#include "Core/CommonUtilParts.h"
#include "Core/EventManager.h"
#include "Core/EventName.h"
#include "Core/LocalizedManager.h"
#include "Core/Platform/AppsFlyerUtil.h"
#include "Core/Platform/FirebaseManager.h"
#include "Core/Platform/IronSourceManager.h"
#include "Core/TutorialManager.h"
#include "Data/FriendData.h"
#include "Data/FriendInfo.h"
#include "Data/NoticeInfo.h"
#include "Data/TutorialInfo.h"
#include "Dialog/Friend/MaintenanceBeforeDialog.h"
#include "Dialog/Map/MapVideoDialog.h"
#include "Dialog/Stage/MapVideoRewardDialog.h"
#include "Game/Pomu/Pomu.h"
#include "Http/HttpInfo.h"
#include "Master/TutorialMast.h"
#include "UI/CommonDialog.h"
#include "UI/LoadModalWnd.h"
#include "UI/Player/AnimationPartSprite.h"
#include "UI/Player/AnimationPlayer.h"
#include "UI/Player/NumberSpriteCell.h"
#include "Wnd/Map/EventButtonInfo.h"

#include "engine/Event.h"
#include "engine/Value.h"

#include <algorithm>

using commonutil::nestedPlayer;
using commonutil::partName;

namespace {

constexpr AudioManager::SE SE_VIDEO_BUTTON = 101;
// Used twice: between opening the loading window and starting the video, and between the video's
// end and the reaction to it.
constexpr float VIDEO_DELAY_SECONDS = 0.5f;
// Movie statuses of the movie bonus request.
constexpr int MOVIE_REWARDED = 0;
// Reported as soon as the video opens, independently of how it ends.
constexpr int MOVIE_OPENED = 1;
// Reported when the video counted as watched but the reward was refused.
constexpr int MOVIE_NO_REWARD = 2;
constexpr int TUTORIAL_ROLLING = 90301;

PlayerData* me()
{
    return GameManager::getInstance()->getMyPlayerData();
}

// Gives 0 when no tutorial step is current; callers pass that on to playTutorial as it is.
int currentTutorialStep()
{
    const TutorialMast* step = TutorialManager::getInstance()->getCurrentTutorial();
    return step ? step->tutorialId : 0;
}

// A player who is not loaded yet counts as having none, which also decides the part names built
// from this count.
size_t companionCount()
{
    const PlayerData* player = me();
    return player ? player->getMyPomuData().getMyPomuIdList().size() : 0;
}

} // namespace

// --- the video button ---

void MapBaseWnd::makeVideoButton(int areaId)
{
    // Areas whose animation has no video_notice part simply get no button.
    mapPlayers* area = getAreaPlayers(areaId);
    if (!area || !area->areaPlayer || area->areaPlayer->indexOfPart("video_notice") < 0)
        return;
    if (area->videoPlayer) {
        area->videoPlayer->removeFromParentAndCleanup(true);
        // Cleared before the new effect is created. If that fails, checkVideoButtons finds no
        // button here instead of a removed one.
        area->videoPlayer = nullptr;
    }
    AnimationPlayer* effect = AnimationPlayer::create("ui_menu_main");
    if (!effect)
        return;
    // The loop count 0 keeps the glitter running without end.
    effect->ss::Player::play("anm_eff_video_kira/eff_video", 0, 0);
    makeButtonScroll(nestedPlayer(effect, "anm_eff_video_kira_src_eff_vid_1"), "button_dummy_video_dummy_video_1",
                     [this](AnimationPartSprite*) { onVideoButtonTapped(); });
    // Starting with the current availability means the next checkVideoButtons sees no change and
    // stays silent.
    effect->setVisible(IronSourceManager::getInstance()->isRewardVideoMap(getMapType() == MapInfo::DINNER));
    area->areaPlayer->addChildNode("video_notice", effect, 0);
    area->videoPlayer = effect;
    // The placeholder parts are hidden only once the real effect hangs in their place.
    area->areaPlayer->setPartVisible("dummy_video_notice", false);
    area->areaPlayer->setPartVisible("dummy_video_notice_1", false);
}

void MapBaseWnd::checkVideoButtons()
{
    // Asked once for the whole pass, so all areas end up in the same state.
    const bool available = IronSourceManager::getInstance()->isRewardVideoMap(getMapType() == MapInfo::DINNER);
    bool changed = false;
    for (const auto& [areaId, area] : _areaPlayers) {
        // Skipping buttons already in the right state is what makes changed reliable; repeated
        // calls without a change play nothing.
        if (!area->videoPlayer || area->videoPlayer->isVisible() == available)
            continue;
        area->videoPlayer->setVisible(available);
        changed = true;
    }
    // One sound for the whole pass, however many areas changed, and for buttons that vanish as
    // well as for those that appear.
    if (changed)
        AudioManager::getInstance()->playSE(SE_VIDEO_BUTTON);
}

void MapBaseWnd::onVideoButtonTapped()
{
    if (!_tapable)
        return;
    // With maintenance this close a notice takes the place of the video offer.
    if (NoticeInfo::getInstance()->isMaintenanceWithin3min()) {
        openDialogToFront(MaintenanceBeforeDialog::create(), nullptr);
        return;
    }
    openDialogToFront(MapVideoDialog::create(), [this](EResultCode code) {
        // Availability is asked again because the video may have gone while the dialog was open.
        // In that case nothing is hidden and nothing plays.
        if (code != E_RESULT_OK ||
            !IronSourceManager::getInstance()->isRewardVideoMap(getMapType() == MapInfo::DINNER))
            return;
        // Hides the button in every area, not just the tapped one, so no second video can be
        // started. checkVideoButtons can bring them back.
        for (const auto& [areaId, area] : _areaPlayers) {
            if (area->videoPlayer)
                area->videoPlayer->setVisible(false);
        }
        CommonUtil::openTrackingCheckDialog(this, whileAlive([this] { playVideo(); }));
    });
}

// The order is loading window, sound preparation, listeners, then the video. afterPlayVideo undoes
// the first two once the dismissal event arrives.
void MapBaseWnd::playVideo()
{
    LoadModalWnd::open();
    AudioManager::getInstance()->beforePlayVideo("MapBaseWnd");
    EventManager& events = getEventManager();
    // Registered before the video starts so that its end cannot be missed. The event carries a
    // number, nonzero for a reward; an event without data counts as unrewarded.
    events.addOneTimeListener(IronSourceManager::EVENT_ON_CONTENT_DISMISS, [this](engine::EventCustom* event) {
        const auto* value = static_cast<const engine::Value*>(event ? event->getUserData() : nullptr);
        afterPlayVideo(value && value->asInt() != 0);
    });
    events.addOneTimeListener(IronSourceManager::EVENT_ON_VIDEO_OPEN, [](engine::EventCustom*) {
        HttpInfo::getInstance()->reqMapMovieBonus(MOVIE_OPENED, nullptr);
    });
    AppsFlyerUtil::measureWatchVideoEvent();
    FirebaseManager::getInstance()->watchVideoEvent();
    // Read now and captured by value, so the delayed call needs nothing from the window.
    const bool dinner = getMapType() == MapInfo::DINNER;
    CommonUtil::Delay(
        this,
        [dinner] {
            IronSourceManager::getInstance()->rewardVideoMap(dinner,
                                                             GameManager::getInstance()->getMapVideoCommodityId());
        },
        VIDEO_DELAY_SECONDS);
}

// Three outcomes: rewarded and accepted asks the server for the bonus, rewarded but refused shows
// a message and reports no reward, and unrewarded shows an error before asking the server.
void MapBaseWnd::afterPlayVideo(bool rewarded)
{
    CommonUtil::Delay(
        this,
        [this, rewarded] {
            LoadModalWnd::close();
            if (rewarded && IronSourceManager::getInstance()->getIsVideoReceiveReward()) {
                requestMovieBonusAndReward();
            } else if (rewarded) {
                CommonDialog::showMessageDialog(getLocalizedString("LS_TEXT_RECIEVE_VIDEO_REWARD_FAILED"),
                                                getLocalizedString("LS_TEXT_ERROR_MOVIE_TOO_SHORT_INTERVAL"),
                                                CommonDialog::TYPE_CLOSE, nullptr);
                HttpInfo::getInstance()->reqMapMovieBonus(MOVIE_NO_REWARD, nullptr);
            } else {
                // The server decides the grant: an unrewarded video still asks for it once the error is read.
                const std::function<void()> reward = whileAlive([this] { requestMovieBonusAndReward(); });
                CommonDialog::showMessageDialog(getLocalizedString("LS_MSG_VIDEO_AD_ERROR"),
                                                getLocalizedString("LS_TEXT_VIDEO_AD_ERROR"), CommonDialog::TYPE_CLOSE,
                                                [reward](EResultCode) { reward(); });
            }
            // Runs in all three outcomes and without waiting for a message to be closed, as the
            // counterpart of beforePlayVideo in playVideo.
            AudioManager::getInstance()->afterPlayVideo();
        },
        VIDEO_DELAY_SECONDS);
}

void MapBaseWnd::requestMovieBonusAndReward()
{
    // The answer may arrive after the window is gone, so it holds a weak handle and opens the
    // dialog only while the window lives. The answer's own data is not looked at.
    HttpInfo::getInstance()->reqMapMovieBonus(
        MOVIE_REWARDED, [this, alive = std::weak_ptr<bool>(getAliveHandle())](HttpData*) {
            if (!alive.expired())
                openMapVideoRewardDialog();
        });
}

void MapBaseWnd::openMapVideoRewardDialog()
{
    GameManager* manager = GameManager::getInstance();
    // The bonus data is cleared when the dialog closes, not when it opens. That handler captures
    // nothing and so does not depend on this window.
    openDialogToFront(
        MapVideoRewardDialog::createWithCommodityId(manager->getMapVideoCommodityId(), manager->getMapVideoAmount()),
        [](EResultCode) { GameManager::getInstance()->clearMapMovieBonusData(); });
}

// --- button actions ---

void MapBaseWnd::setEnabledAllButtonAction(bool enabled)
{
    // Extends the base class's switch to the buttons it would not know: stages, map unlock,
    // rolling, events, and finally dragging of the map.
    BaseWnd::setEnabledAllButtonAction(enabled);
    setEnabledStageButtonAction(enabled);
    if (_mapUnlockButton)
        _mapUnlockButton->buttonActionEnabled = enabled;
    // The rolling button is looked up by name each time, and the lookup may find nothing.
    if (_rollingButton != 0 && _mapPlayer) {
        if (AnimationPartSprite* roll = _mapPlayer->spriteOfPart(rollingButtonPart()))
            roll->buttonActionEnabled = enabled;
    }
    for (EventButtonInfo* button : _eventButtons) {
        AnimationPlayer* player = button->getPlayer();
        // An event button may not have a player or a button name yet; such entries are passed
        // over.
        AnimationPartSprite* sprite =
            player && !button->getButtonName().empty() ? player->getButton(button->getButtonName()) : nullptr;
        if (sprite)
            sprite->buttonActionEnabled = enabled;
    }
    // Pausing the view with the buttons keeps the map from being dragged while they are off. A
    // single-screen map is finished here.
    if (!_scrollView)
        return;
    if (enabled)
        _scrollView->resume();
    else
        _scrollView->pause();
}

std::string MapBaseWnd::rollingButtonPart() const
{
    // The part depends on the current companion count, so 3 gives "button_rolling_3". The name
    // must be built afresh rather than kept, since it changes with the count.
    return partName("button_rolling_%d", static_cast<int>(companionCount()));
}

// --- tutorials ---

void MapBaseWnd::setUpButtonTutorial(int tutorialId)
{
    // Makes the button a step points at usable. Steps 2005 and 2008 also wait for their dialog to
    // close and then continue the tutorial; ids not listed go to the submap's hook.
    switch (tutorialId) {
    case 2003:
        if (_footerPlayer)
            _footerPlayer->enabledButton("button_all_foot_pomu_1", true);
        // The companions in the footer are buttons of their own and need enabling beside the
        // footer part.
        for (const auto& pomu : _footerPomus) {
            if (AnimationPartSprite* button = pomu->getButtonSprite())
                button->buttonActionEnabled = true;
        }
        return;
    case 2004:
        if (_footerPlayer)
            _footerPlayer->enabledButton("button_all_foot_gacha_1", true);
        return;
    case 2005:
        if (_footerPlayer) {
            _footerPlayer->enabledButton("button_all_foot_gift_1", true);
            _footerPlayer->setBadge("badge_new_gift", _giftBadgeCount, engine::Color3B(255, 255, 255), true);
        }
        // Closing the gift box starts a chain: reload the notices, show the login bonus, show the
        // banners, then continue the tutorial. The notices come first because the dialogs follow
        // only from that answer.
        getEventManager().addOneTimeListener(EventName::EVENT_CLOSE_DIALOG_GIFT_BOX, [this](engine::EventCustom*) {
            NoticeInfo::getInstance()->reqNoticeData(
                [this, alive = std::weak_ptr<bool>(getAliveHandle())](bool) {
                    // The notice request can outlive the window, in which case the chain ends
                    // here.
                    if (alive.expired())
                        return;
                    dispLoginBonusDialog(whileAlive(
                        [this] { dispBannerDialog(whileAlive([this] { playTutorial(currentTutorialStep()); })); }));
                });
        });
        return;
    case 2006:
        if (_mapPlayer) {
            _mapPlayer->setPartVisible("button_mission_mission_daily_1", true);
            _mapPlayer->setPartVisible("layout_time_dailymission_1", true);
        }
        return;
    case 2008:
        // The button must exist before getTutorialFocusPart can find its part for this step.
        createRollingButton();
        getEventManager().addOneTimeListener(EventName::EVENT_CLOSE_DIALOG_POMU_ROLL, [this](engine::EventCustom*) {
            playTutorial(currentTutorialStep());
        });
        return;
    case 2010:
        if (_footerPlayer)
            _footerPlayer->enabledButton("button_all_foot_otoku_1", true);
        return;
    default:
        setUpButtonTutorialForSubMap(tutorialId);
        return;
    }
}

// Returns the node to highlight, or nullptr when its player or part is absent. The anime output is
// set to the small focus first, and only the submap's hook can replace it.
engine::Node* MapBaseWnd::getTutorialFocusPart(int tutorialId, EFocusAnime& anime)
{
    anime = FOCUS_ANIME_SMALL;
    const auto footerPart = [this](const char* part) -> engine::Node* {
        return _footerPlayer ? _footerPlayer->spriteOfPart(part) : nullptr;
    };
    const auto menuPart = [this](const std::string& part) -> engine::Node* {
        return _mapPlayer ? _mapPlayer->spriteOfPart(part) : nullptr;
    };
    const auto headerPart = [this](const char* part) -> engine::Node* {
        return _headerPlayer ? _headerPlayer->spriteOfPart(part) : nullptr;
    };
    switch (tutorialId) {
    case 2001: {
        const TutorialMast* step = TutorialManager::getInstance()->getCurrentTutorial();
        // The step itself names the stage, so the highlighted button follows the tutorial data.
        AnimationPlayer* button = step ? getStageButton(step->stage) : nullptr;
        if (!button)
            return nullptr;
        const std::string& animation = button->getPlayAnimeName();
        // Dinner buttons are matched by the last character of the running animation: a name ending
        // in 2 leads to "button_stage_dinner_2". An empty name is caught first, as it has no last
        // character.
        if (getMapType() == MapInfo::DINNER)
            return animation.empty() ? nullptr : button->spriteOfPart("button_stage_dinner_" + animation.substr(animation.size() - 1));
        const size_t slash = animation.find('/');
        // Drops the file part of the name, as setEnabledStageButtonAction does:
        // "button_stage/button_stage_0" gives "button_stage_0".
        return button->spriteOfPart(slash == std::string::npos ? animation : animation.substr(slash + 1));
    }
    case 2002:
        return _mapUnlockButton;
    case 2003:
        // Without companions the footer button itself is highlighted, otherwise the companion part
        // of the footer.
        return footerPart(companionCount() == 0 ? "button_all_foot_pomu_1" : FOOTER_POMU_PART);
    case 2004:
        return footerPart("button_all_foot_gacha_1");
    case 2005:
        return footerPart("button_all_foot_gift_1");
    case 2006:
        return menuPart("button_mission_mission_daily_1");
    case 2008:
        return menuPart(rollingButtonPart());
    case 2009:
        return menuPart("button_all_option_1");
    case 2010:
        return footerPart("button_all_foot_otoku_1");
    case 2201:
        return headerPart("ui_map_header_base_1");
    case 2202:
        return headerPart("ui_map_header_base_3");
    case 2203:
        return headerPart("ui_map_header_base_4");
    default:
        return getTutorialFocusPartForSubMap(tutorialId, anime);
    }
}

AnimationPartSprite* MapBaseWnd::getButtonForTutorial(int tutorialId)
{
    // Step 2003 always answers with the footer button, even when getTutorialFocusPart would
    // highlight the companion part instead.
    if (tutorialId == 2003)
        return _footerPlayer ? _footerPlayer->spriteOfPart("button_all_foot_pomu_1") : nullptr;
    EFocusAnime anime = FOCUS_ANIME_SMALL;
    // A focus part need not be a button; the cast turns other nodes, and a missing part, into
    // nullptr. The animation choice is discarded.
    return dynamic_cast<AnimationPartSprite*>(getTutorialFocusPart(tutorialId, anime));
}

// --- ticks ---

void MapBaseWnd::update(float dt)
{
    const PlayerData* player = me();
    // Tested every frame and true for as long as the recovery time is over, so createRollingButton
    // has to cope with repeated calls.
    if (player && player->getRemainingTimeBeforeRecoveryRolling() <= 0 &&
        TutorialInfo::getInstance()->isCompletedTutorial(TUTORIAL_ROLLING))
        createRollingButton();
    _tickSeconds += dt;
    if (_tickSeconds >= TICK_SECONDS) {
        // A long frame runs the work once and starts counting afresh.
        _tickSeconds = 0;
        runOneSecondWork();
    }
    // Counts separately from the short tick, with the same rule: one dispatch per long frame, and
    // the surplus time is dropped.
    _longTickSeconds += dt;
    if (_longTickSeconds >= LONG_TICK_SECONDS) {
        _longTickSeconds = 0;
        EventManager::dispatch(EventName::EVENT_UPDATE_TIME5_SEC);
    }
}

void MapBaseWnd::runOneSecondWork()
{
    GameManager* manager = GameManager::getInstance();
    // The day change is handled before the regular refresh, so the work below already sees the
    // renewed buttons. updateLastTimes moves the stored times on, so that one change is not
    // handled every second.
    if (CommonUtil::isOverTheDay()) {
        CommonUtil::updateLastTimes();
        dispDailyMissionButton();
        dispRightEventButton();
        manager->setShowNewsAtMap(true);
        FriendInfo::getInstance()->clearCloverSendData();
    }
    checkMaintenanceNotice();
    updateEventButton(false);
    // The cell exists only where the daily mission time is shown, and a time already past is
    // displayed as 0.
    if (_dailyMissionTimeCell)
        _dailyMissionTimeCell->setNumber(std::max(0, CommonUtil::getTimeLeft()));
    controllShowAnnounce();
    checkSaleAnnounce();
    updateOtomoMissionTime(_otomoTimeCell);
    // Sent last, after the window has refreshed its own parts.
    EventManager::dispatch(EventName::EVENT_UPDATE_TIME1_SEC);
}

void MapBaseWnd::setPicture()
{
    FriendData* mine = FriendInfo::getInstance()->getMyFriendData();
    // Both the own friend data and the icon are needed; with either absent the icon is left as it
    // is.
    if (!mine || !_myIconPlayer)
        return;
    CommonUtil::setPicture(_myIconPlayer, mine, "set_icon_myself", nullptr, -1);
}
