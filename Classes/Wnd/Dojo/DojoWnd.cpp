/*
 * Builds the dojo map around one play status, which initWithCode takes from the active dojo event
 * and which then picks the layout, the footer, the labels, the character's motion and the usable
 * buttons. Rank, belt, next reward and plays left go through showRank, both when the map is built
 * and when the rank-up update event arrives. A pending rank-up is first drawn with the old rank,
 * and the new one replaces it on that update. Once the window has opened, the first-visit tutorial
 * and the result of a finished season can follow.
 */
#include "Wnd/Dojo/DojoWnd.h"

#include "App/GameData.h"
#include "App/GameManager.h"
#include "App/PlayerData.h"
#include "Core/CommonUtil.h"
#include "Core/CommonUtilParts.h"
#include "Core/EventName.h"
#include "Core/Platform/CommonPlatform.h"
#include "Data/DojoInfo.h"
#include "Data/EventData.h"
#include "Data/EventInfo.h"
#include "Data/EventStageInfo.h"
#include "Data/TutorialInfo.h"
#include "Dialog/Dojo/DojoGetRewardDialog.h"
#include "Dialog/Dojo/DojoRankParts.h"
#include "Dialog/Dojo/DojoRankRewardDialog.h"
#include "Dialog/Dojo/DojoRankingDialog.h"
#include "Dialog/Dojo/DojoRankupDialog.h"
#include "Dialog/Dojo/DojoRecordDialog.h"
#include "Dialog/Dojo/DojoRecordlistDialog.h"
#include "Dialog/Dojo/DojoTutorialPageDialog.h"
#include "Master/EventDojoLevelRewardMast.h"
#include "UI/Player/AnimationPlayer.h"
#include "UI/Player/AnimationResourceManager.h"

#include "engine/Random.h"

#include <algorithm>

using commonutil::nestedPlayer;

namespace {

// The same value as CraftWnd::CLOSE_NORMAL_MAP, so both maps leave for the normal map with one
// close code.
constexpr EResultCode CLOSE_NORMAL_MAP = static_cast<EResultCode>(401);
constexpr int TUTORIAL_DOJO = 601;
constexpr int NUMBER_AMOUNT = 4;
constexpr int NUMBER_PLAYS = 5;
constexpr float SEASON_SIZE = 32.0f;
constexpr float END_DATE_SIZE = 26.0f;
constexpr float CHARACTER_Y = 229.0f;
constexpr int CHARACTER_Z = 10;
// How many waiting motions makeCharacter draws from, wait_1 to wait_4. A higher value needs
// matching motions in the animation data.
constexpr int CHARACTER_WAITS = 4;
constexpr const char* HELP_FILE = "ui/ui_menu_option.ssbp";

// The nested player of a part, made when the part has none (null without the part).
AnimationPlayer* partPlayer(AnimationPlayer* player, const std::string& part)
{
    return player ? player->playerOfPart(part) : nullptr;
}

} // namespace

// A failed init deletes the window here and gives null. On success the window is autoreleased, so
// a caller that keeps it must retain it or add it to a parent.
DojoWnd* DojoWnd::createWithCode(ECreateCode code)
{
    auto* wnd = new DojoWnd();
    if (!wnd->initWithCode(code)) {
        delete wnd;
        return nullptr;
    }
    wnd->autorelease();
    return wnd;
}

// Reads _playStatus, so the name is right only after initWithCode has set it. PLAY_STATUS_NONE and
// any status not listed fall to the reserve layout.
std::string DojoWnd::getMenuName()
{
    switch (_playStatus) {
    case DojoInfo::PLAY_STATUS_CLOSED:
        return "map_dojo/dojo_before";
    case DojoInfo::PLAY_STATUS_PLAYABLE:
        return "map_dojo/dojo";
    case DojoInfo::PLAY_STATUS_MAX_RANK:
        return "map_dojo/dojo_after";
    default:
        return "map_dojo/dojo_reserve";
    }
}

std::string DojoWnd::getFooterName()
{
    return _playStatus == DojoInfo::PLAY_STATUS_NONE ? "menu_footer_dojo_menu_footer_d_1" : "menu_footer_dojo";
}

// The event id and the play status are set before the base init, because the layout and footer
// names depend on the status.
bool DojoWnd::initWithCode(ECreateCode code)
{
    EventStageInfo::getInstance()->clearStageId();
    const EventData* event = EventInfo::getInstance()->getActiveEventData(EventData::EVENT_TYPE_DOJO, false);
    setEventId(event ? event->getEventId() : std::string());
    _eventEnd = event ? event->getEndDate() : 0;
    DojoInfo* dojo = DojoInfo::getInstance();
    _playStatus = dojo->getDojoPlayStatus(getEventId());
    // The dojo stage's play and result requests carry the event of the map shown.
    GameManager::getInstance()->getGameData()->setLastEventId(getEventId());

    // The two events split a rank-up in two: the first opens the dialog with the old and new
    // level, the second redraws the map with the current level.
    getEventManager().addListener(EventName::EVENT_DOJO_RANK_UP, [this](engine::EventCustom*) { checkRankUp(); });
    getEventManager().addListener(EventName::EVENT_DOJO_RANK_UP_UPDATE,
                                  [this](engine::EventCustom*) { updateDojoInfo(); });
    CommonPlatform::setCrashlyticsLog("EventId", getEventId());

    initPlayer(getDataKey(), "anm_layout_fade", "layout_fade");
    addReturnButton();
    MapBaseWnd::initWithCode(code);
    // Without a map player the init still succeeds, but the window stays without buttons, rank and
    // character. initButton and makeCharacter use the player unchecked, so they have to stay below
    // this return.
    if (!_mapPlayer)
        return true;
    _mapPlayer->setPartVisible("button_normalmap", true);
    initButton();

    if (_playStatus != DojoInfo::PLAY_STATUS_NONE)
        makeLabels();
    // With a rank-up pending the map starts from the previous level, so that the change is still
    // to be seen when the update event redraws it.
    const bool rankUpPending = dojo->hasRankUpToShow();
    showRank(rankUpPending ? dojo->getPreDojoLevel() : dojo->getDojoLevel(), rankUpPending);
    if (const PlayerData* me = GameManager::getInstance()->getMyPlayerData())
        DojoRankParts::setUserIcon(_mapPlayer, me->getPictureId(), me->getPictureIdFlg(), me->getTitleId());
    makeCharacter();
    return true;
}

void DojoWnd::makeLabels()
{
    DojoRankParts::putLabel(partPlayer(_mapPlayer, "map_dojo_bg"), "systemfont_season",
                            DojoRankParts::seasonText(CommonUtil::getDojoRoundStr(getEventId())), SEASON_SIZE);
    DojoRankParts::putLabel(_mapPlayer, "systemfont_time", CommonUtil::getDojoEndDateText(_eventEnd), END_DATE_SIZE,
                            engine::Color3B::WHITE);
}

// Draws one rank and what leads to the next. With rankUpPending the plays left are fixed at 1 and
// the step counts are not read; otherwise they are the steps needed less the steps made, so 10
// needed and 7 made show 3.
void DojoWnd::showRank(int rank, bool rankUpPending)
{
    const DojoInfo* dojo = DojoInfo::getInstance();
    // Rank -1 goes straight to 1, since adding one would ask for rank 0. Rank 3 asks for 4.
    const int next = rank == -1 ? 1 : rank + 1;
    AnimationPlayer* reward = partPlayer(_mapPlayer, "num_set_dojo-reward");
    const EventDojoLevelRewardMast* row = dojo->getNextReward(next);
    // Without a reward row the laid-out icon stays as it is and the amount below shows 0.
    if (reward && row)
        CommonUtil::changeItemIcon(reward, "icon", row->commodityId, row->paramId, false, false, true);
    CommonUtil::SetNumberCellRight(partPlayer(reward, "num_set_right_num_5digit_1"), row ? row->amount : 0,
                                   NUMBER_AMOUNT);
    // At the top rank the next rank needs no plays: steps already made must not show as a negative count.
    _shownPlaysLeft =
        rankUpPending ? 1 : std::max(0, dojo->getNextLevelStepCount(next) - dojo->getDojoLevelStepCount());
    CommonUtil::SetNumberCellCenter(partPlayer(_mapPlayer, "num_set_dojo_play"), _shownPlaysLeft, NUMBER_PLAYS);
    _shownRank = rank;
    DojoRankParts::setRank(_mapPlayer, rank);
    CommonUtil::setDojoBelt(_mapPlayer, rank);
}

// Replaces the character laid out in the map with a separate player, whose motion can be chosen by
// status.
void DojoWnd::makeCharacter()
{
    const bool waiting =
        _playStatus == DojoInfo::PLAY_STATUS_PLAYABLE || _playStatus == DojoInfo::PLAY_STATUS_MAX_RANK;
    const char* laidOut = waiting ? "wait_1" : "before";
    // The laid-out character is paused as well as hidden, so it does not go on animating unseen
    // behind the new one.
    if (AnimationPlayer* shown = nestedPlayer(_mapPlayer, laidOut))
        shown->animePause();
    _mapPlayer->setPartVisible(laidOut, false);

    std::string motion = "anm_pomugami_dojo/before";
    if (_playStatus == DojoInfo::PLAY_STATUS_MAX_RANK)
        motion = "anm_pomugami_dojo/wait_1";
    else if (_playStatus == DojoInfo::PLAY_STATUS_PLAYABLE)
        motion = "anm_pomugami_dojo/wait_" + std::to_string(engine::random() % CHARACTER_WAITS + 1);
    _character = AnimationPlayer::create(getDataKey());
    if (!_character)
        return;
    _character->setPositionY(CHARACTER_Y);
    // The qualified call runs the base player's play directly, past any override in
    // AnimationPlayer. For the playable status a draw of 6 gives 6 % 4 + 1 = 3, so wait_3.
    _character->ss::Player::play(motion, 0, 0);
    _mapPlayer->addChild(_character, CHARACTER_Z);
}

// Each handler tests _tapable at the moment of the tap, so buttons made while the window takes no
// taps work as soon as it does.
void DojoWnd::initButton()
{
    AnimationPlayer* map = _mapPlayer;
    makeButton(map, "button_normalmap", [this](AnimationPartSprite*) {
        if (_tapable)
            close(CLOSE_NORMAL_MAP);
    });
    if (_footerPlayer) {
        _footerPlayer->setPartVisible("button_footer_dojorank", true);
        makeButton(_footerPlayer, "button_footer_dojorank", [this](AnimationPartSprite*) {
            if (_tapable)
                openDojoRankingDialog();
        });
    }
    makeButton(map, "button_dojo_reward", [this](AnimationPartSprite*) {
        if (_tapable)
            openDojoRankRewardDialog();
    });
    makeButton(map, "button_dojo_stage", [this](AnimationPartSprite*) {
        // The event may have ended since the map was built.
        if (_tapable && !DojoInfo::getActiveDojoEventId().empty())
            dispDojoStageDialog(0);
    });
    for (const char* help : {"button_dummy_pomugami", "button_common_info"}) {
        makeButton(map, help, [this](AnimationPartSprite*) {
            if (_tapable)
                openTutorialPage();
        });
    }
    // The record list is looked at only here, while the buttons are made. With no past record the
    // certificate button is hidden and gets no handler.
    if (!DojoInfo::getInstance()->getDojoRecordList().empty()) {
        makeButton(map, "button_dojo_past-certificate", [this](AnimationPartSprite*) {
            if (_tapable)
                openDialogToFront(DojoRecordlistDialog::create(), nullptr);
        });
    } else {
        map->setPartVisible("button_dojo_past-certificate", false);
    }
    // Has to come after the buttons are made, because the ranking button was switched visible
    // above and would otherwise show without an event.
    if (_playStatus == DojoInfo::PLAY_STATUS_NONE) {
        if (_footerPlayer)
            _footerPlayer->setPartVisible("button_footer_dojorank", false);
        map->setPartVisible("button_dojo_reward", false);
        map->setPartVisible("button_dojo_stage", false);
    }
}

// The help animation is loaded on first use and skipped when its data key is already registered.
// It has to be in place before the dialog is created.
void DojoWnd::openTutorialPage()
{
    AnimationResourceManager* animations = AnimationResourceManager::getInstance();
    if (!animations->isDataKeyExists(AnimationResourceManager::getDataKey(HELP_FILE)))
        animations->addData(HELP_FILE);
    openDialogToFront(DojoTutorialPageDialog::create(), nullptr);
}

void DojoWnd::openDojoRankingDialog()
{
    openDialogToFront(DojoRankingDialog::create(), nullptr);
}

void DojoWnd::openDojoRankRewardDialog()
{
    openDialogToFront(DojoRankRewardDialog::create(), nullptr);
}

// Passes false for the pending state, so the real count of plays left replaces the fixed 1.
void DojoWnd::updateDojoInfo()
{
    showRank(DojoInfo::getInstance()->getDojoLevel(), false);
}

bool DojoWnd::checkAndPlayEvMapFirstDispTutorial(int id)
{
    return startEventFirstVisitTutorial(id, getEventId());
}

// The tutorial and the season result are checked independently, so one opening can start both.
void DojoWnd::opened()
{
    MapBaseWnd::opened();
    const bool open =
        _playStatus == DojoInfo::PLAY_STATUS_PLAYABLE || _playStatus == DojoInfo::PLAY_STATUS_MAX_RANK;
    if (open && !TutorialInfo::getInstance()->isCompletedTutorial(TUTORIAL_DOJO))
        startTutorial(TUTORIAL_DOJO);
    if (DojoInfo::getInstance()->getDojoSeasonFinishResult().flag)
        showSeasonResult();
}

// Shows the certificate first, then the reward, and clears the result's marks last so that a later
// opening does not show it again.
void DojoWnd::showSeasonResult()
{
    DojoRecordDialog* certificate =
        DojoRecordDialog::createWithData2(DojoInfo::getInstance()->getDojoSeasonFinishResult());
    const auto afterCertificate = [this](EResultCode) {
        DojoInfo* dojo = DojoInfo::getInstance();
        dojo->setDojoResultNoticeFlag(0);
        // The reward dialog reads the result while it is built and refuses one no longer marked.
        if (dojo->getDojoSeasonFinishResult().reward.getCommodityId() != 0)
            openDialog(DojoGetRewardDialog::create(), nullptr, 0, nullptr);
        dojo->setDojoSeasonFinishResultFlag(false);
    };
    // If no certificate can be made, the follow-up runs at once, so the reward is still offered
    // and the flag does not stay set. The result code passed is ignored.
    if (!certificate) {
        afterCertificate(E_RESULT_CANCEL);
        return;
    }
    openDialog(certificate, afterCertificate, 0, nullptr);
}

// Does nothing unless a rank-up is waiting. It only opens the dialog and leaves both the pending
// state and the map's rank unchanged.
void DojoWnd::checkRankUp()
{
    const DojoInfo* dojo = DojoInfo::getInstance();
    if (!dojo->hasRankUpToShow())
        return;
    openDialogToFront(DojoRankupDialog::createWithDojoLevel(dojo->getPreDojoLevel(), dojo->getDojoLevel()), nullptr);
}
