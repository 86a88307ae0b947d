/*
 * Builds the festival map for the event the player opened last, then keeps it in step with the
 * clock. initWithCode reads the status, term and end time first, because the buttons, the stage
 * badge and the menu name all branch on them. After that, update compares the stored status with
 * the current one every frame and closes the window through the wait dialog when they differ.
 * Events refresh the points, rank and mission effects in between. On a fresh entry, opened starts
 * one dialog chain per finished term, and those chains meet in openPointRewardGetDialog.
 */
#include "Wnd/Fest/MapWndFest.h"

#include "App/GameData.h"
#include "App/GameManager.h"
#include "Core/CommonUtil.h"
#include "Core/EventName.h"
#include "Core/LocalizedManager.h"
#include "Core/Platform/CommonPlatform.h"
#include "Core/ResourcesManager.h"
#include "Data/EventData.h"
#include "Data/EventInfo.h"
#include "Data/EventStageInfo.h"
#include "Data/FestData.h"
#include "Data/FestPointRankingData.h"
#include "Data/FriendData.h"
#include "Data/FriendInfo.h"
#include "Dialog/Fest/FestRankResultDialog.h"
#include "Dialog/Fest/FestRankingDialog.h"
#include "Dialog/Fest/FestRankingMissionDialog.h"
#include "Dialog/Fest/FestRewardGetListDialog.h"
#include "Dialog/Profile/ProfileDialog.h"
#include "Dialog/Shop/WaitDialog.h"
#include "Master/EventFesDetailMast.h"
#include "Master/EventMast.h"
#include "UI/Player/AnimationPartSprite.h"
#include "UI/Player/AnimationPlayer.h"
#include "UI/Player/NumberSpriteCell.h"
#include "UI/Player/SSFontData.h"

#include "engine/Sprite.h"
#include "engine/SpriteFrameCache.h"

#include <algorithm>

namespace {

// The festival's reward and aggregate times are multiplied by this before they meet millisecond
// dates, so a time of 30 becomes 1,800,000.
constexpr int64_t MINUTE_MS = 60'000;
constexpr int MAX_SHOWN_DAYS = 99;
constexpr int TERM_COUNT = 3;
constexpr const char* STAGE_BUTTON = "button_fes_stage";
constexpr const char* JOIN_BUTTON = "button_fes_stage_join";
constexpr const char* FOOTER_RANKING = "button_footer_fes";
// The mission button sits two players deep: this part of the map holds a player, and that player
// holds the button part.
constexpr const char* MISSION_HOLDER = "anm_button_fes_mission_act";
constexpr const char* MISSION_BUTTON = "button_fes_mission";
// The stage badge and clock hand of each term.
const char* const TERM_PARTS[TERM_COUNT][2] = {{"ui_fes_stage_a", "ui_fes_clock_hand_a"},
                                               {"ui_fes_stage_b", "ui_fes_clock_hand_b"},
                                               {"ui_fes_stage_c", "ui_fes_clock_hand_c"}};

// Passes null through, so lookups can be nested without a check at each level; a missing outer
// part simply gives null at the end.
AnimationPlayer* partPlayer(AnimationPlayer* player, const std::string& part)
{
    return player ? player->playerOfPart(part) : nullptr;
}

int64_t now()
{
    return GameManager::getInstance()->getRealCurrentTimeInMillisec();
}

} // namespace

// The window is handed to the autorelease pool, so the caller must attach or retain it. A failed
// init deletes it here, before any pool knows it.
MapWndFest* MapWndFest::createWithCode(ECreateCode code)
{
    auto* wnd = new MapWndFest();
    if (!wnd->initWithCode(code)) {
        delete wnd;
        return nullptr;
    }
    wnd->autorelease();
    return wnd;
}

MapWndFest::MapWndFest() = default;

MapWndFest::~MapWndFest() = default;

// Depends on _festStatus and _termId, which initWithCode fills before it runs the base init. Only
// the aggregation distinguishes the third term from the others.
std::string MapWndFest::getMenuName()
{
    switch (_festStatus) {
    case EventInfo::FEST_STATUS_NONE:
        return "";
    case EventInfo::FEST_STATUS_ENTERED:
        return "map_fes/map_fes_2_play";
    case EventInfo::FEST_STATUS_AGGREGATE:
        return _termId == 3 ? "map_fes/map_fes_3_aggregate_c" : "map_fes/map_fes_3_aggregate";
    case EventInfo::FEST_STATUS_END:
        return "map_fes/map_fes_4_end";
    // Covers the not-entered status and any value without a case of its own.
    default:
        return "map_fes/map_fes_1_before";
    }
}

// The layout has separate parts for joining and for playing. Before entry the join part gets the
// tap handler, in every other status the stage part does.
const char* MapWndFest::stageButtonName() const
{
    return _festStatus == EventInfo::FEST_STATUS_NOT_ENTERED ? JOIN_BUTTON : STAGE_BUTTON;
}

AnimationPlayer* MapWndFest::getMissionButtonPlayer() const
{
    return partPlayer(partPlayer(_mapPlayer, MISSION_HOLDER), MISSION_BUTTON);
}

// --- building ---

bool MapWndFest::initWithCode(ECreateCode code)
{
    GameManager* manager = GameManager::getInstance();
    EventInfo* events = EventInfo::getInstance();
    // Set before anything else, since the later steps and the event handlers ask for the festival
    // through getEventId().
    setEventId(manager->getGameData()->getLastEventId());
    const std::string& eventId = getEventId();
    // Status and term are a snapshot for building the layout. update checks the status against it,
    // so it must not be refreshed elsewhere without rebuilding the window.
    _festStatus = events->getFestStatus(eventId);
    _termId = events->getFestTermId(eventId);
    const EventMast* mast = events->GetEventMast(eventId);
    // Events may share artwork through extraId; without a master row or with an empty extraId the
    // event's own id names the resources.
    _resourceName = mast && !mast->extraId.empty() ? mast->extraId : eventId;
    CommonPlatform::setCrashlyticsLog("EventId", eventId);
    EventStageInfo::getInstance()->clearStageId();
    const EventData* fest = events->getEventData(eventId, EventData::EVENT_TYPE_RANKING_FEST);
    // Without a ranking row the sub id and the end time are both 0, and an end time of 0 counts as
    // already passed in update.
    setSubEventId(fest ? fest->getEventSubId() : 0);
    _eventEndTime = fest ? fest->getEndDate() : 0;

    loadEventTexture(eventId);
    initPlayer("ui_menu_fes", "anm_layout_fade", "layout_fade");
    addReturnButton();
    if (!IndoorMapWnd::initWithCode(code))
        return false;

    if (_footerPlayer) {
        makeButton(_footerPlayer, FOOTER_RANKING, [this](AnimationPartSprite*) {
            if (_tapable)
                openFestRankingDialog();
        });
        _footerPlayer->setPartVisible(FOOTER_RANKING, true);
        _footerPlayer->setPartVisible("button_all_foot_friend_1", false);
        // Open only to players who entered the festival. initButton runs later and turns it off
        // again for the not-entered status.
        _footerPlayer->enabledButton(FOOTER_RANKING, events->isFestEntry(eventId));
    }
    const std::string background = "ui_fes_bg_" + _resourceName + ".png";
    // The frame is looked up first, so an event whose background is not loaded keeps the plain
    // layout and no sprite is made from an unknown name.
    if (_mapPlayer && engine::SpriteFrameCache::getInstance()->getSpriteFrameByName(background))
        _mapPlayer->addChildNode("map_null", engine::Sprite::createWithSpriteFrameName(background), 0);
    if (_mapPlayer) {
        _mapPlayer->setPartVisible("button_fes_fes_mission_1", false);
        _mapPlayer->setPartVisible("button_normalmap", true);
    }
    getEventManager().addListener(EventName::EVENT_UPDATE_AREA_MISSION,
                                  [this](engine::EventCustom*) { updateMissionButton(); });
    getEventManager().addListener(EventName::EVENT_UPDATE_FEST_RANKING,
                                  [this](engine::EventCustom*) { updateRanking(); });

    // Back from a stage the header shows the points of the play just made, as they stand (uncapped).
    const int value = static_cast<int>(code) >= 101 && static_cast<int>(code) <= 105
                          ? manager->getGameData()->getLastEventPoint()
                          : [events, &eventId] {
                                // Without a point row the header starts at 0.
                                const EventData* points = events->getEventData(eventId, EventData::EVENT_TYPE_POINT_12);
                                return points ? points->getPoint() : 0;
                            }();
    // The cell is kept so that updateEventPoint can change the number later; it may be null when
    // the header part is missing, which that method checks.
    _pointCell = CommonUtil::SetNumberCellRight(
        partPlayer(partPlayer(_mapPlayer, "layout_header_fespoint"), "num_set_right_num_4digit_1"), value, 4);
    getEventManager().addListener(EventName::EVENT_UPDATE_EVENT_POINT, [this](engine::EventCustom*) { updateEventPoint(); });

    // This also runs update(0) by way of setMissionButton. _termTimeCell is still null then, so
    // that first pass skips the term countdown, and the next frame fills it.
    initButton();
    setPicture();
    setUserName();
    setFestRank();
    setFestStage();
    // An ended festival has no term left to count down to, so the cell stays null and update stops
    // before writing it.
    if (_festStatus != EventInfo::FEST_STATUS_END) {
        _termTimeCell = CommonUtil::SetNumberSpriteCell(partPlayer(_mapPlayer, "num_time_fes"), 31, 0);
        if (_termTimeCell) {
            _termTimeCell->setMinDigits(6);
            // Hidden until update has a real time to write, so the initial 0 never shows.
            _termTimeCell->setVisible(false);
        }
        setFestPomuBoost();
    }
    return true;
}

// Needs the status, the map player and the footer in place. It ends by locking the buttons that
// the status does not allow.
void MapWndFest::initButton()
{
    makeButton(_mapPlayer, "button_normalmap",
               [this](AnimationPartSprite*) { closeIfTapable(static_cast<EResultCode>(CLOSE_NORMAL_MAP)); });
    setMissionButton();
    if (_festStatus == EventInfo::FEST_STATUS_ENTERED)
        makeButton(_mapPlayer, "button_dummy_rank", [this](AnimationPartSprite*) {
            if (_tapable)
                openFestRankingDialog();
        });
    makeButton(_mapPlayer, "button_dummy_prof_icon", [this](AnimationPartSprite*) {
        openDialogToFrontIfTapable([]() -> BaseDialog* { return ProfileDialog::create(); }, nullptr);
    });
    if (_festStatus == EventInfo::FEST_STATUS_NOT_ENTERED && _footerPlayer)
        _footerPlayer->enabledButton(FOOTER_RANKING, false);
    // The term is looked up at the tap, not when the window is built, so a term change while the
    // map is open leads to the stage of the term then running. Without a running term the tap does
    // nothing.
    makeButton(_mapPlayer, stageButtonName(), [this](AnimationPartSprite*) {
        if (!_tapable)
            return;
        if (const EventFesDetailMast* term = EventInfo::getInstance()->getCurrentFestDetailMast(getEventId()))
            dispFestStageDialog(term->stageId);
    });
    // In both statuses stageButtonName() gives STAGE_BUTTON, so this is the button that was just
    // made.
    if (_mapPlayer && (_festStatus == EventInfo::FEST_STATUS_AGGREGATE || _festStatus == EventInfo::FEST_STATUS_END))
        _mapPlayer->enabledButton(STAGE_BUTTON, false);
}

void MapWndFest::setUserName()
{
    if (const FriendData* mine = FriendInfo::getInstance()->getMyFriendData())
        CommonUtil::setUserName(_mapPlayer, mine->getUserName(), engine::Vec2(0.5f, 0.5f), 24.0f);
}

void MapWndFest::setPicture()
{
    if (const FriendData* mine = FriendInfo::getInstance()->getMyFriendData())
        CommonUtil::setPicture(_mapPlayer, mine, "set_usericon_usericon_1", nullptr, -1);
}

void MapWndFest::setFestRank()
{
    // Rank 0 stands for no result in the current term.
    const FestData* current = EventInfo::getInstance()->getCurrentFestData(getEventId());
    CommonUtil::setFestRank(partPlayer(_mapPlayer, "set_rank"), current ? current->getMyRank() : 0);
}

void MapWndFest::setFestStage()
{
    if (!_mapPlayer)
        return;
    // All six parts are hidden first, so a call after a term change leaves no badge or hand of the
    // earlier term.
    for (const auto& parts : TERM_PARTS)
        for (const char* part : parts)
            _mapPlayer->setPartVisible(part, false);
    // An ended festival keeps the third term's parts. Otherwise the running term decides, and the
    // first term's parts stand in when no term row is found.
    int term = 3;
    if (_festStatus != EventInfo::FEST_STATUS_END) {
        const EventFesDetailMast* row = EventInfo::getInstance()->getCurrentFestDetailMast(getEventId());
        term = row ? row->fesTermId : 1;
    }
    // Guards the table lookup below; an unknown term leaves every badge hidden.
    if (term < 1 || term > TERM_COUNT)
        return;
    // Terms count from 1 and the table from 0: term 2 reads TERM_PARTS[1] and shows ui_fes_stage_b
    // with ui_fes_clock_hand_b.
    for (const char* part : TERM_PARTS[term - 1])
        _mapPlayer->setPartVisible(part, true);
}

void MapWndFest::setFestPomuBoost()
{
    if (!_mapPlayer)
        return;
    for (int slot = 1; slot <= 2; ++slot) {
        const std::string part = "set_pomu_fes_drink_bonus_boost_" + std::to_string(slot);
        // Hidden up front, so a slot without a boosted character, or without its part in the
        // layout, stays invisible.
        _mapPlayer->setPartVisible(part, false);
        const int pomuId = EventInfo::getInstance()->getFestPomuBoost(slot, false);
        if (pomuId == 0 || !_mapPlayer->spriteOfPart(part))
            continue;
        if (AnimationPlayer* portrait = _mapPlayer->playerOfPart(part))
            portrait->changeCellMapTexture("ch_dummy", ResourcesManager::getInstance()->getPomuTexture(pomuId, false));
        _mapPlayer->setPartVisible(part, true);
    }
}

// Builds the button's two alternative time displays, the clock cell for the last day and the text
// for whole days, and lets update choose between them.
void MapWndFest::setMissionButton()
{
    AnimationPlayer* holder = partPlayer(_mapPlayer, MISSION_HOLDER);
    if (!holder)
        return;
    makeButton(holder, MISSION_BUTTON, [this](AnimationPartSprite*) {
        if (_tapable)
            openDialogUnderHeader(FestRankingMissionDialog::createWithEventId(getEventId()), nullptr);
    });
    AnimationPlayer* button = partPlayer(holder, MISSION_BUTTON);
    // Dropped before the lookup, so a layout without the time part leaves null and not a pointer
    // to an earlier cell.
    _missionTimeCell = nullptr;
    if (button && button->spriteOfPart("num_time_num_time_mission_1")) {
        _missionTimeCell = CommonUtil::SetNumberSpriteCell(button->playerOfPart("num_time_num_time_mission_1"), 5, 0);
        if (_missionTimeCell) {
            _missionTimeCell->setMinDigits(6);
            _missionTimeCell->setVisible(false);
        }
    }
    _remainingDaysText.reset();
    _remainingDaysShown.clear();
    if (button && button->spriteOfPart("num_time_num_time_event_1")) {
        // The text is owned here but draws into the button's player, which it holds as a plain
        // pointer.
        _remainingDaysText = std::make_unique<SSFontData>();
        _remainingDaysText->initPivotX(button, "ui_dummy_systemfont");
        _remainingDaysText->player = button;
        _remainingDaysText->partName = "num_time_num_time_event_1";
        const bool english = LocalizedManager::getInstance()->getCurrentLanguage() == engine::LanguageType::ENGLISH;
        _remainingDaysText->fontSize = english ? 16 : 21;
        _remainingDaysText->fontColor = engine::Color3B(255, 255, 255);
        _remainingDaysText->setTTFText("");
    }
    if (button)
        button->setPartVisible("ui_txt_event_end", false);
    // The effects and the time are brought up to date at once, so the button does not wait for the
    // next event or frame.
    updateMissionButton();
    update(0);
}

// The holder's animation runs only while there is a mission reward to collect; otherwise both
// effect parts are hidden and the animation is paused.
void MapWndFest::updateMissionButton()
{
    AnimationPlayer* holder = partPlayer(_mapPlayer, MISSION_HOLDER);
    if (!holder)
        return;
    const bool reward = EventInfo::getInstance()->isExistGetItem(getEventId());
    holder->setPartVisible("effect_1", reward);
    holder->setPartVisible("eff_flare_rot_2_eff_flare_rot_2", reward);
    if (reward)
        holder->animeResume();
    else
        holder->animePause();
}

void MapWndFest::updateRanking()
{
    setFestRank();
    setFestStage();
}

void MapWndFest::updateEventPoint()
{
    // If the row is missing, the last number stays. Larger totals are capped, so 12,000 points
    // show as 9999.
    const EventData* points = EventInfo::getInstance()->getEventData(getEventId(), EventData::EVENT_TYPE_POINT_12);
    if (_pointCell && points)
        _pointCell->setCountNumber(std::min(points->getPoint(), MAX_SHOWN_POINTS));
}

// --- the clock ---

void MapWndFest::update(float dt)
{
    IndoorMapWnd::update(dt);
    EventInfo* events = EventInfo::getInstance();
    const int64_t current = now();
    const int64_t left = _eventEndTime - current;
    int days = 0;
    // Only the whole days matter here. They decide between the day text and the clock: 90,000,000
    // ms left is one day and shows the text, 80,000,000 ms shows the clock.
    CommonUtil::TimeDecode(left, [&days](int d, int, int, int) { days = d; });
    AnimationPlayer* button = getMissionButtonPlayer();
    if (days >= 1) {
        if (_missionTimeCell)
            _missionTimeCell->setVisible(false);
        // Past a hundred days the text shows 99.
        _remainingDaysShown = CommonUtil::formatText(getLocalizedString("LS_TEXT_FORMAT_REMAINING_DAY"),
                                                     {days > 100 ? MAX_SHOWN_DAYS : days});
        if (_remainingDaysText)
            _remainingDaysText->setTTFText(_remainingDaysShown);
    } else {
        if (_missionTimeCell)
            _missionTimeCell->setVisible(true);
        _remainingDaysShown.clear();
        if (_remainingDaysText)
            _remainingDaysText->setTTFText("");
        // Under one second left, or already past: the end animation replaces the clock.
        if (_eventEndTime - now() < 1000) {
            // This branch is reached every frame after the end, so the pointer check keeps the
            // animation from being created again.
            if (!_eventEndPlayer && _mapPlayer) {
                _eventEndPlayer = AnimationPlayer::create("ui_menu_fes");
                if (_eventEndPlayer) {
                    _eventEndPlayer->ss::Player::play("layout_event/event_end", 0, 0);
                    // One level below the shop dialogs, so those still open above the end
                    // animation.
                    _mapPlayer->addChild(_eventEndPlayer, getZOrderForOpenShopDialog() - 1);
                }
            }
            if (_missionTimeCell)
                _missionTimeCell->setVisible(false);
            if (button)
                button->setPartVisible("ui_txt_event_end", true);
        } else if (_missionTimeCell) {
            // Whole seconds, rounded down: 3,725,900 ms gives 3725.
            _missionTimeCell->setNumber(CommonUtil::getTimeFormat(left / 1000));
        }
    }

    const int status = events->getFestStatus(getEventId());
    if (status != _festStatus) {
        // Acted on once: the wait closes the window, and the map comes back built for the new status.
        _festStatus = status;
        // Stops the per-frame check, so that only one wait dialog leads to the close.
        unscheduleUpdate();
        openWaitDialog();
        return;
    }
    if (_festStatus == EventInfo::FEST_STATUS_END && _mapPlayer) {
        _mapPlayer->enabledButton(STAGE_BUTTON, false);
        // The ranking stays open for the reward time after the event's end. With a reward time of
        // 60 the button locks one hour after _eventEndTime.
        if (current > _eventEndTime + static_cast<int64_t>(events->getFestRewardTime()) * MINUTE_MS && _footerPlayer)
            _footerPlayer->enabledButton(FOOTER_RANKING, false);
    } else if (_festStatus == EventInfo::FEST_STATUS_AGGREGATE && _mapPlayer) {
        _mapPlayer->enabledButton(STAGE_BUTTON, false);
    }

    // To the start of the aggregation, and while it runs to the term's end.
    int64_t target = events->getCurrentTermEndDate(getEventId());
    // Outside the aggregation the countdown aims at its start: a term ending at 18:00 with an
    // aggregate time of 60 counts down to 17:00. During the aggregation it runs to 18:00 itself.
    if (_festStatus != EventInfo::FEST_STATUS_AGGREGATE)
        target -= static_cast<int64_t>(events->getFestAggregateTime()) * MINUTE_MS;
    // In the last second the number already shown is left alone, so the clock never goes to zero
    // or below.
    if (target - current < 1000 || !_termTimeCell)
        return;
    _termTimeCell->setNumber(CommonUtil::getTimeFormat((target - current) / 1000));
    _termTimeCell->setVisible(true);
}

void MapWndFest::openWaitDialog()
{
    // The dialog can outlive the window, so the callback checks the handle before it touches this.
    std::weak_ptr<bool> alive = getAliveHandle();
    WaitDialog::showMessageDialog([this, alive](EResultCode) {
        if (!alive.expired())
            close(static_cast<EResultCode>(CLOSE_STATUS_CHANGED));
    });
}

// --- dialogs ---

void MapWndFest::openFestRankingDialog()
{
    const EventFesDetailMast* term = EventInfo::getInstance()->getCurrentFestDetailMast(getEventId());
    openDialogToFront(FestRankingDialog::createWithTabType(term ? term->fesTermId : EventInfo::FEST_TERM_NONE), nullptr);
}

void MapWndFest::opened()
{
    IndoorMapWnd::opened();
    // Other create codes, such as a return from a stage, show no results.
    if (static_cast<int>(getCreateCode()) != CODE_ENTERED)
        return;
    // The term ids are gathered before any dialog opens, because the chains started below look up
    // the results again and clear their rewards.
    std::vector<int> terms;
    for (const auto& result : EventInfo::getInstance()->getFestDataList())
        if (result && !result->getFestGetRewardDataList().empty())
            terms.push_back(result->getFesTermId());
    // Each finished term's result opens at once; its rewards follow when it closes.
    for (int term : terms) {
        std::weak_ptr<bool> alive = getAliveHandle();
        openDialogToFront(FestRankResultDialog::createWithFestTerm(term), [this, alive, term](EResultCode) {
            if (!alive.expired())
                openTermRewards(term, FestRewardGetListDialog::KIND_RANK);
        });
    }
}

// Walks the reward kinds upward by calling itself with kind + 1, once per closed dialog or at once
// for a kind to be skipped. Past KIND_LUCKY, or when the term's result is gone, the chain ends in
// endTermRewards.
void MapWndFest::openTermRewards(int term, int kind)
{
    const FestData* result = EventInfo::getInstance()->getFestData(term);
    if (!result || kind > FestRewardGetListDialog::KIND_LUCKY) {
        endTermRewards(term);
        return;
    }
    if (!result->isRewardType(kind)) {
        openTermRewards(term, kind + 1);
        return;
    }
    // No dialog means nothing to show for this kind; the chain moves on, so the clearing at its
    // end still happens.
    FestRewardGetListDialog* dialog = FestRewardGetListDialog::createWithRank(term, result->getMyRank(), kind);
    if (!dialog) {
        openTermRewards(term, kind + 1);
        return;
    }
    std::weak_ptr<bool> alive = getAliveHandle();
    openDialogToFront(dialog, [this, alive, term, kind](EResultCode) {
        if (!alive.expired())
            openTermRewards(term, kind + 1);
    });
}

void MapWndFest::endTermRewards(int term)
{
    // opened picks only terms whose reward list is not empty, so clearing it keeps this term from
    // being shown again at the next entry.
    if (FestData* result = EventInfo::getInstance()->getFestData(term))
        result->clearFestGetRewardData();
    openPointRewardGetDialog();
}

void MapWndFest::openPointRewardGetDialog()
{
    EventInfo* events = EventInfo::getInstance();
    // The holder's list is cleared only when the dialog closes, so a second chain ending before
    // that would still find it filled. The flag covers that gap.
    if (_pointRewardsShown || events->getFestPointRankingGetRewardList().empty())
        return;
    // Without an own row in the point ranking the dialog is made with rank 0.
    const FestPointRankingData* mine = events->getFestPointRankingData(GameManager::getInstance()->getMyPlayerId());
    FestRewardGetListDialog* dialog =
        FestRewardGetListDialog::createWithRank2(mine ? mine->getRank() : 0, FestRewardGetListDialog::KIND_POINT_RANKING);
    if (!dialog)
        return;
    // Several term chains end here: the list opens for the first alone.
    _pointRewardsShown = true;
    // The callback touches only the holder and not the window, so it needs no alive handle.
    openDialogToFront(dialog, [](EResultCode) { EventInfo::getInstance()->clearFestPointRankingGetRewardData(); });
}
