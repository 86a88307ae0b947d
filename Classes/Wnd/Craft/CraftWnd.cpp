#include "Wnd/Craft/CraftWnd.h"

#include "App/GameData.h"
#include "App/GameManager.h"
#include "Core/AudioManager.h"
#include "Core/CommonUtil.h"
#include "Core/CommonUtilParts.h"
#include "Core/EventName.h"
#include "Core/LocalizedManager.h"
#include "Core/Platform/CommonPlatform.h"
#include "Core/ResourcesManager.h"
#include "Data/CraftData.h"
#include "Data/CraftInfo.h"
#include "Data/CraftRankingData.h"
#include "Data/EventData.h"
#include "Data/EventInfo.h"
#include "Data/EventStageInfo.h"
#include "Data/TutorialInfo.h"
#include "Dialog/Collection/CraftRankResultDialog.h"
#include "Dialog/Collection/CraftRewardGetListDialog.h"
#include "Dialog/Craft/CraftCheerListDialog.h"
#include "Dialog/Craft/CraftCntRankingDialog.h"
#include "Dialog/Craft/CraftEntryDialog.h"
#include "Dialog/Craft/CraftMemberListDialog.h"
#include "Dialog/Craft/CraftMissionDialog.h"
#include "Dialog/Craft/CraftParts.h"
#include "Dialog/Craft/CraftPhotoDialog.h"
#include "Dialog/Craft/CraftRankupDialog.h"
#include "Dialog/Craft/CraftTradeDialog.h"
#include "Dialog/Craft/CraftTutorialPageDialog.h"
#include "Dialog/Stage/EventEndDialog.h"
#include "Http/HttpData.h"
#include "Http/HttpInfo.h"
#include "UI/Player/AnimationPartSprite.h"
#include "UI/Player/AnimationPlayer.h"
#include "UI/Player/NumberSpriteCell.h"
#include "UI/Player/SSFontData.h"

#include "engine/Label.h"

#include <algorithm>
#include <cstdint>
#include <limits>

using commonutil::partName;
using craftparts::partPlayer;
using craftparts::putLabel;

namespace {

constexpr int CRAFT_ITEMS = 3;
constexpr int TUTORIAL_CRAFT = 701;
constexpr int DISP_STATUS_OPEN = 0;
constexpr int DISP_STATUS_JOIN = 1;
constexpr int DISP_STATUS_CRAFT = 2;
constexpr int NUMBER_TIME_STYLE = 5;
constexpr int TIME_DIGITS = 6;
constexpr int NUMBER_AMOUNT = 4;
constexpr int NUMBER_POSSIBLE = 5;
constexpr int NUMBER_LEFT = 6;
constexpr int SHOWN_AMOUNT_MAX = 9999;
constexpr float TOP_TEXT_SIZE = 26.0f;
constexpr float NOTICE_NAME_SIZE = 17.0f;
constexpr float DAYS_SIZE = 21.0f;
constexpr float DAYS_SIZE_ENGLISH = 18.0f;
constexpr float REMOVE_DELAY_SECONDS = 0.1f;
constexpr int PRESS_Z = 10001;
constexpr int DELIVERABLE_Z = 10002;
constexpr AudioManager::SE SE_CRAFT = 157;
constexpr const char* MISSION_ACT = "anm_button_craft_mission_act";
constexpr const char* CRAFT_BUTTON = "button_craft_craft";
constexpr const char* DELIVERABLE_PART = "ui_deliverables_dummy_1";
constexpr const char* SLOT_BUTTONS[CRAFT_ITEMS] = {"button_craft_gimmick_left", "button_craft_gimmick_center",
                                                   "button_craft_gimmick_right"};
const engine::Color3B WHITE(255, 255, 255);
const engine::Color3B NAME_COLOR(140, 97, 71);
const engine::Color3B NOTICE_NAME_COLOR(0, 179, 245);

CraftInfo* craftInfo()
{
    return CraftInfo::getInstance();
}

bool isLanguage(engine::LanguageType language)
{
    return LocalizedManager::getInstance()->getCurrentLanguage() == language;
}

// A player that leaves its parent once its play has ended.
void removeWhenEnded(AnimationPlayer* player)
{
    player->setPlayEndCallback([player](ss::Player*) {
        // The player ends inside its own play: it stays alive until the frame is over.
        player->retain();
        player->autorelease();
        player->removeFromParentAndCleanup(true);
    });
}

} // namespace

CraftWnd* CraftWnd::createWithCode(ECreateCode code)
{
    auto* wnd = new CraftWnd();
    if (!wnd->initWithCode(code)) {
        delete wnd;
        return nullptr;
    }
    wnd->autorelease();
    return wnd;
}

CraftWnd::~CraftWnd()
{
    delete _remainingDaysFont;
}

std::string CraftWnd::getMenuName()
{
    switch (craftInfo()->getCraftPlayStatus()) {
    case CraftInfo::PLAY_STATUS_TEAM:
        return "map_craft/map_craft_2_play";
    case CraftInfo::PLAY_STATUS_AGGREGATE:
        return "map_craft/map_craft_3_end";
    default:
        return "map_craft/map_craft_1_before";
    }
}

bool CraftWnd::initWithCode(ECreateCode code)
{
    _code = code;
    EventStageInfo::getInstance()->clearStageId();
    const EventData* event = EventInfo::getInstance()->getActiveEventData(EventData::EVENT_TYPE_CRAFT, true);
    setEventId(event ? event->getEventId() : NO_EVENT_ID);
    _endTime = event ? event->getEndDate() : 0;
    // The craft stage's requests, the cheers and the photo carry the event of the map shown.
    if (event)
        GameManager::getInstance()->getGameData()->setLastEventId(getEventId());
    CommonPlatform::setCrashlyticsLog("EventId", getEventId());

    EventManager& events = getEventManager();
    events.addListener(EventName::EVENT_CRAFT_ENTRY_UPDATE, [this](engine::EventCustom*) { changeWndByStatus(); });
    for (const char* name : {EventName::EVENT_CRAFT_LEVEL_UP_UPDATE, EventName::EVENT_UPDATE_PLAYER_CRAFT_ITEM})
        events.addListener(name, [this](engine::EventCustom*) { updateCraftInfo(); });
    events.addListener(EventName::EVENT_UPDATE_AREA_MISSION, [this](engine::EventCustom*) { updateMissionButton(); });
    events.addListener(EventName::EVENT_CRAFT_ITEM_CNT_UPDATE, [this](engine::EventCustom*) { updateItemCnt(); });
    // Heard from the first request on: an opening reply of an ended event must not leave a blank window.
    events.addListener(EventName::EVENT_RELOAD_CRAFT_MAP, [this](engine::EventCustom*) {
        if (_closing || _reloading)
            return;
        _reloading = true;
        EventEndDialog* notice = EventEndDialog::create();
        // Without a layout the map has no way back of its own: the player goes to the normal map.
        const EResultCode next = _built ? CLOSE_RELOAD : CLOSE_NORMAL_MAP;
        if (!notice) {
            close(next);
            return;
        }
        openDialogToFront(notice, [this, next](EResultCode) { close(next); });
    });

    std::weak_ptr<bool> alive = getAliveHandle();
    HttpInfo::getInstance()->reqGetCraftInfo(
        [this, alive](HttpData*) {
            if (!alive.expired())
                build();
        },
        getEventId(), DISP_STATUS_OPEN, 0);
    return true;
}

void CraftWnd::build()
{
    if (_built)
        return;
    _loadStatus = craftInfo()->getCraftPlayStatus();
    initPlayer(getDataKey(), "anm_layout_fade", "layout_fade");
    addReturnButton();
    MapBaseWnd::initWithCode(_code);
    _built = true;
    if (!_mapPlayer)
        return;
    _mapPlayer->setPartVisible("button_normalmap", true);
    makeButtons();
    makeMissionButtonTexts();
    updateMissionButton();
    putLabel(_mapPlayer, "ui_systemfont_toptxt", CommonUtil::getCraftEndDateText(_endTime), TOP_TEXT_SIZE, WHITE);
    putLabel(_mapPlayer, "ui_systemfont_name",
             craftInfo()->getCraftName(getEventId(), craftInfo()->getDeliverablesLevel()), TOP_TEXT_SIZE, NAME_COLOR);
    if (_loadStatus == CraftInfo::PLAY_STATUS_TEAM)
        updatePossibleCraftCnt();
    setCraftInfo();
}

void CraftWnd::makeButtons()
{
    AnimationPlayer* map = _mapPlayer;
    const auto whenTappable = [this](std::function<void()> action) {
        return [this, action = std::move(action)](AnimationPartSprite*) {
            if (_tapable)
                action();
        };
    };
    makeButton(map, "button_normalmap", whenTappable([this] { close(CLOSE_NORMAL_MAP); }));
    _stageButton = makeButton(map, "button_craft_stage", whenTappable([this] { dispCraftStageDialog(0); }));
    std::weak_ptr<bool> alive = getAliveHandle();
    switch (_loadStatus) {
    case CraftInfo::PLAY_STATUS_NO_TEAM:
        makeButton(map, "button_craft_join", whenTappable([this, alive] {
                       HttpInfo::getInstance()->reqGetCraftInfo(
                           [this, alive](HttpData*) {
                               if (!alive.expired())
                                   openDialogToFront(CraftEntryDialog::create(), nullptr);
                           },
                           getEventId(), DISP_STATUS_JOIN, 0);
                   }));
        _tutorialButton = makeButton(map, "button_craft_tutorial", whenTappable([this] { openTutorialDialog(); }));
        break;
    case CraftInfo::PLAY_STATUS_TEAM:
        _craftButton = makeButton(map, CRAFT_BUTTON, whenTappable([this] { craft(); }));
        if (_craftButton)
            _craftButton->setEnabledButton(false);
        _tradeButton = makeButton(map, "button_craft_trade", whenTappable([this] { openTradeDialog(); }));
        _cheerButton = makeButton(map, "button_craft_cheer", whenTappable([this, alive] {
                                      // One help list at a time: the map waits for the members.
                                      setTapable(false);
                                      HttpInfo::getInstance()->reqGetCraftHelpInfo(
                                          [this, alive](HttpData*) {
                                              if (alive.expired())
                                                  return;
                                              setTapable(true);
                                              openCheerDialog();
                                          },
                                          getEventId());
                                  }));
        _tutorialButton = makeButton(map, "button_common_info_1", whenTappable([this] { openTutorialDialog(); }));
        makeSlotButtons();
        break;
    case CraftInfo::PLAY_STATUS_AGGREGATE:
        if (craftInfo()->getTeamId() == 0)
            break;
        _memberButton = makeButton(map, "button_craft_member", whenTappable([this] { openMemberDialog(); }));
        _photoButton = makeButton(map, "button_craft_photo", whenTappable([this, alive] {
                                      HttpInfo::getInstance()->reqCraftPhoto(
                                          [this, alive](HttpData*) {
                                              if (!alive.expired() && _tapable)
                                                  openPhotoDialog();
                                          },
                                          getEventId());
                                  }));
        break;
    default:
        break;
    }
    if (_loadStatus != CraftInfo::PLAY_STATUS_NO_TEAM && _footerPlayer)
        _rankingButton =
            makeButton(_footerPlayer, "button_footer_craft", whenTappable([this] { openRankingDialog(); }));
    if (map->spriteOfPart(MISSION_ACT))
        _missionButton =
            makeButton(map->playerOfPart(MISSION_ACT), "button_craft_mission", whenTappable([this] { openRewardDialog(); }));
}

void CraftWnd::makeSlotButtons()
{
    for (int pos = 0; pos < CRAFT_ITEMS; ++pos) {
        _slotButtons[pos] = makeButton(_mapPlayer, SLOT_BUTTONS[pos], [this, pos](AnimationPartSprite*) {
            if (_tapable)
                setGimmickSlotPos(pos);
        });
        AnimationPlayer* slot = partPlayer(_mapPlayer, SLOT_BUTTONS[pos]);
        if (!slot)
            continue;
        craftparts::showItemTexture(slot);
        for (const char* look : {"normal_1", "tap_1", "active_1"})
            CommonUtil::setCraftSelectItemButtonCell(slot, look, pos + 1);
    }
    setGimmickSlotPos(craftInfo()->getGimmickSlotPos());
}

AnimationPlayer* CraftWnd::missionButtonPlayer() const
{
    return partPlayer(partPlayer(_mapPlayer, MISSION_ACT), "button_craft_mission");
}

void CraftWnd::makeMissionButtonTexts()
{
    AnimationPlayer* mission = missionButtonPlayer();
    if (!mission)
        return;
    if (AnimationPlayer* time = partPlayer(mission, "num_time_num_time_mission_1")) {
        _missionTimeCell = CommonUtil::SetNumberSpriteCell(time, NUMBER_TIME_STYLE, 0);
        if (_missionTimeCell) {
            // Hours, minutes and seconds always show as six digits.
            _missionTimeCell->setMinDigits(TIME_DIGITS);
            _missionTimeCell->setVisible(false);
        }
    }
    if (AnimationPlayer* days = partPlayer(mission, "num_time_num_time_event_1")) {
        _remainingDaysFont = new SSFontData();
        _remainingDaysFont->initPivotX(days, "ui_dummy_systemfont");
        _remainingDaysFont->fontSize =
            static_cast<int>(isLanguage(engine::LanguageType::ENGLISH) ? DAYS_SIZE_ENGLISH : DAYS_SIZE);
        _remainingDaysFont->fontColor = WHITE;
        _remainingDaysFont->setTTFText("");
    }
    mission->setPartVisible("ui_txt_event_end", false);
}

bool CraftWnd::checkAndPlayEvMapFirstDispTutorial(int stage)
{
    return startEventFirstVisitTutorial(stage, getEventId());
}

void CraftWnd::opened()
{
    MapBaseWnd::opened();
    CraftInfo* craft = craftInfo();
    const int status = craft->getCraftPlayStatus();
    dispCraftNotice(status);
    getEventManager().addListener(EventName::EVENT_CRAFT_GET_RANKING_REWARD, [this](engine::EventCustom*) {
        for (const auto& ranking : craftInfo()->getCraftRankingDataList()) {
            for (const auto& entry : ranking->getCraftRankingList()) {
                if (GameManager::getInstance()->isMyPlayerId(entry->getPlayerId()))
                    openDialogToFront(CraftRewardGetListDialog::createWithRank(ranking->getCraftItemId(),
                                                                               entry->getRank()),
                                      nullptr);
            }
        }
    });
    if (status == CraftInfo::PLAY_STATUS_TEAM && craft->isLevelUp()) {
        openDialogToFront(CraftRankupDialog::create(), nullptr);
    } else if (status == CraftInfo::PLAY_STATUS_AGGREGATE) {
        if (craft->isLevelUp())
            openDialogToFront(CraftRankupDialog::create(), nullptr);
        else if (!craft->getCraftGetRewardList(2).empty())
            EventManager::dispatch(EventName::EVENT_CRAFT_GET_RANKING_REWARD);
    }
    if (_loadStatus == CraftInfo::PLAY_STATUS_NO_TEAM &&
        !TutorialInfo::getInstance()->isCompletedTutorial(TUTORIAL_CRAFT))
        startTutorial(TUTORIAL_CRAFT);
}

std::vector<std::string> CraftWnd::othersOf(const std::vector<std::string>& ids)
{
    std::vector<std::string> others;
    for (const std::string& id : ids)
        if (!GameManager::getInstance()->isMyPlayerId(id))
            others.push_back(id);
    return others;
}

void CraftWnd::dispCraftNotice(int status)
{
    if (!_mapPlayer || (status != CraftInfo::PLAY_STATUS_TEAM && status != CraftInfo::PLAY_STATUS_AGGREGATE))
        return;
    const bool play = status == CraftInfo::PLAY_STATUS_TEAM;
    const std::vector<std::string> ids =
        othersOf(play ? craftInfo()->getCraftMessageList() : craftInfo()->getPhotoMessageList());
    const int count = static_cast<int>(ids.size());
    if (!_tapable || count == 0)
        return;
    AnimationPlayer* notice = AnimationPlayer::create(getDataKey());
    if (!notice)
        return;
    removeWhenEnded(notice);
    notice->ss::Player::play(
        partName(play ? "anm_craft_notice_play/notice_play_%d" : "anm_craft_notice_photo/notice_photo_%d", count), 1,
        0);
    _mapPlayer->addChild(notice, getZOrderForOpenShopDialog() - 1);
    std::string textPart = "ui_systemfont_announce";
    if (play && isLanguage(engine::LanguageType::ENGLISH))
        textPart = "ui_systemfont_announce_en";
    else if (play && isLanguage(engine::LanguageType::CHINESE_TRADITIONAL))
        textPart = "ui_systemfont_announce_zhtw";
    for (int i = 1; i <= count; ++i) {
        const CraftTeamPlayerData* member = craftInfo()->getCraftTeamPlayer(ids[static_cast<size_t>(i - 1)]);
        AnimationPlayer* slot =
            partPlayer(notice, partName(play ? "set_craft_notice_play_%d" : "set_craft_notice_photo_%d", i));
        if (member)
            putLabel(slot, textPart, member->getUserName(), NOTICE_NAME_SIZE, NOTICE_NAME_COLOR);
    }
}

int CraftWnd::getPossibleCraftCnt() const
{
    return craftInfo()->getPossibleCraftCnt(getEventId(), craftInfo()->getDeliverablesLevel());
}

void CraftWnd::setGimmickSlotPos(int pos)
{
    for (int slot = 0; slot < CRAFT_ITEMS; ++slot)
        if (_slotButtons[slot])
            _slotButtons[slot]->setButtonActivate(slot == pos);
    craftInfo()->setGimmickSlotPos(pos);
}

void CraftWnd::setCraftInfo()
{
    if (!_mapPlayer)
        return;
    AnimationPlayer* map = _mapPlayer;
    CraftInfo* craft = craftInfo();
    const int status = craft->getCraftPlayStatus();
    const int level = craft->getDeliverablesLevel();
    const int count = craft->getTeamCraftCount();
    // The level and the counts come from the server: levels past the top need nothing, and the sum is kept wide.
    int64_t need = 0;
    for (int k = 1; k <= std::min(level, CraftInfo::MAX_CRAFT_LEVEL); ++k)
        need += craft->getNeedCraftCntForLevelUp(getEventId(), k);
    if (!craft->isMaxCraftLevel())
        need += 1;
    _shownLeft = static_cast<int>(std::clamp<int64_t>(need - count, 0, std::numeric_limits<int>::max()));

    const bool japanese = isLanguage(engine::LanguageType::JAPANESE);
    const char* leftPart = japanese ? "num_set_right_num_4digit_7" : "num_set_right_num_4digit_8";
    const char* otherPart = japanese ? "num_set_right_num_4digit_8" : "num_set_right_num_4digit_7";
    if (status == CraftInfo::PLAY_STATUS_TEAM) {
        if (AnimationPlayer* digits = partPlayer(map, leftPart))
            CommonUtil::SetNumberCellRightCraft(digits, _shownLeft, NUMBER_LEFT, 0);
        map->setPartVisible(leftPart, true);
        map->setPartVisible(otherPart, false);
    } else {
        map->setPartVisible(leftPart, false);
        map->setPartVisible(otherPart, false);
    }

    craftparts::showDeliverableTexture(map);
    CommonUtil::setCraftCell(map, level);

    const bool complete = craft->isMaxCraftLevel();
    AnimationPlayer* total = partPlayer(map, "num_set_right_num_5digit_1");
    if (status == CraftInfo::PLAY_STATUS_TEAM) {
        CommonUtil::SetNumberCellRight(total, count, NUMBER_AMOUNT);
        map->setPartVisible("ui_craft_play_countbase_complete_every", complete);
        map->setPartVisible("ui_craft_play_countbase", !complete);
        if (complete) {
            map->setPartVisible("num_set_right_num_4digit_7", false);
            map->setPartVisible("num_set_right_num_4digit_8", false);
        }
    } else if (status == CraftInfo::PLAY_STATUS_AGGREGATE) {
        const int counter = EventData::EVENT_TYPE_POINT_19;
        const EventData* points = EventInfo::getInstance()->getEventData(getEventId(), counter);
        CommonUtil::SetNumberCellRight(total, points ? points->getPoint() : 0, NUMBER_AMOUNT);
        map->setPartVisible("ui_craft_end_countbase_complete_every", complete);
        map->setPartVisible("ui_craft_end_countbase", !complete);
        if (complete) {
            map->setPartVisible("num_set_right_num_4digit_7", false);
            map->setPartVisible("num_set_right_num_4digit_8", false);
        }
    } else {
        map->setPartVisible("num_set_right_num_5digit_1", false);
    }

    craftparts::showItemTexture(map);
    setItemInfo();
}

void CraftWnd::setItemInfo()
{
    if (!_mapPlayer)
        return;
    AnimationPlayer* map = _mapPlayer;
    CraftInfo* craft = craftInfo();
    if (craft->getCraftPlayStatus() != CraftInfo::PLAY_STATUS_TEAM) {
        CommonUtil::HideParts(map, "num_set_right_num_4digit_%d", 1, 6);
        return;
    }
    const int level = craft->getDeliverablesLevel();
    for (int item = 1; item <= CRAFT_ITEMS; ++item) {
        const int held = craft->getPlayerCraftItemAmount(item);
        const int need = craft->getNeedMaterialItemAmountForOneCraft(getEventId(), level, item);
        const std::string shortPart = partName("num_set_right_num_4digit_%d", 2 * item);
        const std::string fullPart = partName("num_set_right_num_4digit_%d", 2 * item - 1);
        const bool shortOfNeed = held < need;
        if (shortOfNeed) {
            if (AnimationPlayer* digits = partPlayer(map, shortPart))
                CommonUtil::SetNumberCellRightCraft(digits, held, NUMBER_AMOUNT, 0);
        } else {
            CommonUtil::SetNumberCellRight(partPlayer(map, fullPart), std::min(held, SHOWN_AMOUNT_MAX),
                                           NUMBER_AMOUNT);
        }
        map->setPartVisible(shortPart, shortOfNeed);
        map->setPartVisible(fullPart, !shortOfNeed);
        if (AnimationPlayer* digits = partPlayer(map, partName("num_set_right_num_3digit_%d", 2 * item)))
            CommonUtil::SetNumberCellRightCraft(digits, need, NUMBER_AMOUNT, 0);
        CommonUtil::setCraftItemCell(map, partName("ui_item%d", item), item);
        craftparts::showItemTexture(partPlayer(map, partName("anm_craft_item_%d", item)));
    }
}

void CraftWnd::updatePossibleCraftCnt()
{
    if (!_craftButton)
        return;
    const int possible = getPossibleCraftCnt();
    CommonUtil::SetNumberCellRight(partPlayer(partPlayer(_mapPlayer, CRAFT_BUTTON), "num_set_right_craft_num_big_3__1"),
                                   possible, NUMBER_POSSIBLE);
    _craftButton->setEnabledButton(possible > 0);
}

void CraftWnd::updateMissionButton()
{
    AnimationPlayer* act = partPlayer(_mapPlayer, MISSION_ACT);
    if (!act)
        return;
    const bool reward = EventInfo::getInstance()->isExistGetItem(getEventId());
    act->setPartVisible("effect_1", reward);
    act->setPartVisible("eff_flare_rot_2_eff_flare_rot_2", reward);
    if (reward) {
        act->play(0);
        return;
    }
    act->animePause(0);
    if (_missionButton)
        _missionButton->setEnabledButton(_loadStatus != CraftInfo::PLAY_STATUS_NO_TEAM);
}

void CraftWnd::updateItemCnt()
{
    craftparts::showItemTexture(_mapPlayer);
    setItemInfo();
    updatePossibleCraftCnt();
}

void CraftWnd::updateCraftInfo()
{
    setCraftInfo();
    updatePossibleCraftCnt();
}

void CraftWnd::update(float dt)
{
    MapBaseWnd::update(dt);
    if (!_built)
        return;
    updateRemainingTime();
    if (_pressAnimation && _mapPlayer && _pressAnimation->getFrameNo() >= PRESS_BUTTON_FRAME)
        _mapPlayer->setPartVisible(CRAFT_BUTTON, true);
}

void CraftWnd::updateRemainingTime()
{
    const int64_t remaining = _endTime - GameManager::getInstance()->getRealCurrentTimeInMillisec();
    int days = 0;
    if (remaining > 0)
        CommonUtil::TimeDecode(remaining, [&days](int d, int, int, int) { days = d; });
    std::string text;
    if (remaining > 0 && days >= 1)
        text = CommonUtil::formatText(getLocalizedString("LS_TEXT_FORMAT_REMAINING_DAY"), {days});
    if (_remainingDaysFont && text != _remainingDaysText)
        _remainingDaysFont->setTTFText(text);
    _remainingDaysText = text;
    if (_missionTimeCell) {
        const bool counting = remaining > 0 && days < 1;
        _missionTimeCell->setVisible(counting);
        if (counting)
            _missionTimeCell->setNumber(CommonUtil::getTimeFormat(remaining / 1000));
    }
    if (remaining > 0)
        return;
    if (AnimationPlayer* mission = missionButtonPlayer())
        mission->setPartVisible("ui_txt_event_end", true);
    for (AnimationPartSprite* button : {_stageButton, _craftButton, _tradeButton, _cheerButton})
        if (button)
            button->setEnabledButton(false);
}

// --- crafting ---

void CraftWnd::craft()
{
    if (_crafting || !_mapPlayer)
        return;
    _crafting = true;
    AudioManager::getInstance()->playSE(SE_CRAFT);
    setTapable(false);
    if (_craftButton)
        _craftButton->setEnabledButton(false);

    AnimationPlayer* press = AnimationPlayer::create(getDataKey());
    if (!press) {
        onPressEnded();
        return;
    }
    press->ss::Player::play("anm_craft_press_botton_ef/press_craft-button_ef", 1, 0);
    craftparts::showItemTexture(press);
    CommonUtil::SetNumberCellRight(
        partPlayer(partPlayer(press, "button_craft_act_craft_act_1"), "num_set_right_craft_num_big_3__1"),
        getPossibleCraftCnt(), NUMBER_POSSIBLE);
    for (int item = 1; item <= CRAFT_ITEMS; ++item)
        CommonUtil::setCraftItemCell(press, partName("ui_ev000_item%d", item), item);
    press->setPlayEndCallback([this](ss::Player*) { onPressEnded(); });
    _mapPlayer->addChild(press, PRESS_Z, PRESS_TAG);
    _pressAnimation = press;
    EventManager::dispatch(EventName::EVENT_UPDATE_AREA_MISSION);
}

void CraftWnd::onPressEnded()
{
    if (_pressAnimation) {
        AnimationPlayer* press = _pressAnimation;
        _pressAnimation = nullptr;
        press->setPlayEndCallback(nullptr);
        // The press ends inside its own play: it stays alive until the frame is over.
        press->retain();
        press->autorelease();
        press->removeFromParentAndCleanup(true);
    }
    AnimationPlayer* deliverable = AnimationPlayer::create(getDataKey());
    if (!deliverable) {
        onDeliverableEnded();
        return;
    }
    const int level = craftInfo()->getDeliverablesLevel();
    _mapPlayer->setPartVisible(DELIVERABLE_PART, false);
    deliverable->ss::Player::play("anm_craft_press_botton_deliverables/press_craft-deliverables_ef", 1, 0);
    deliverable->animePause(0);
    craftparts::showDeliverableTexture(deliverable);
    CommonUtil::setCraftCell(deliverable, DELIVERABLE_PART, level);
    CommonUtil::setCraftGlowCell(deliverable, "ui_craft_cr1_glow", level);
    deliverable->animeResume();
    deliverable->setPlayEndCallback([this, deliverable](ss::Player*) {
        deliverable->setPlayEndCallback(nullptr);
        onDeliverableEnded();
    });
    _mapPlayer->addChild(deliverable, DELIVERABLE_Z, DELIVERABLE_TAG);
}

void CraftWnd::onDeliverableEnded()
{
    _mapPlayer->setPartVisible(DELIVERABLE_PART, true);
    CommonUtil::Delay(
        this,
        [this] {
            removeCraftAnimations();
            sendCraft();
        },
        REMOVE_DELAY_SECONDS);
}

void CraftWnd::removeCraftAnimations()
{
    if (_pressAnimation) {
        _pressAnimation->setPlayEndCallback(nullptr);
        _pressAnimation = nullptr;
    }
    if (!_mapPlayer)
        return;
    for (int tag : {PRESS_TAG, DELIVERABLE_TAG}) {
        if (auto* player = dynamic_cast<AnimationPlayer*>(_mapPlayer->getChildByTag(tag)))
            player->setPlayEndCallback(nullptr);
        _mapPlayer->removeChildByTag(tag);
    }
    _mapPlayer->setPartVisible(DELIVERABLE_PART, true);
}

void CraftWnd::sendCraft()
{
    std::weak_ptr<bool> alive = getAliveHandle();
    HttpInfo::getInstance()->reqGetCraftInfo(
        [this, alive](HttpData* reply) {
            if (!alive.expired())
                onCraftReply(reply);
        },
        getEventId(), DISP_STATUS_CRAFT, getPossibleCraftCnt());
}

void CraftWnd::onCraftReply(HttpData* reply)
{
    const int code = reply ? reply->systemResultCode : -1;
    if (code != 0) {
        // A refused craft changed nothing on the server: the map goes back to what the holder holds.
        endCraftWithoutReply();
        showRefusalMessage(code, nullptr);
        return;
    }
    _crafting = false;
    setTapable(true);
    if (craftInfo()->isLevelUp()) {
        openDialogToFront(CraftRankupDialog::create(), nullptr);
    } else {
        setCraftInfo();
        updatePossibleCraftCnt();
    }
    updateMissionButton();
}

void CraftWnd::endCraftWithoutReply()
{
    removeCraftAnimations();
    _crafting = false;
    setTapable(true);
    setCraftInfo();
    updatePossibleCraftCnt();
    updateMissionButton();
}

// --- dialogs ---

void CraftWnd::openTradeDialog()
{
    openDialogToFront(CraftTradeDialog::create(), nullptr);
}

void CraftWnd::openCheerDialog()
{
    openDialogToFront(CraftCheerListDialog::create(), nullptr);
}

void CraftWnd::openMemberDialog()
{
    openDialogToFront(CraftMemberListDialog::create(), nullptr);
}

void CraftWnd::openRankingDialog()
{
    switch (craftInfo()->getCraftPlayStatus()) {
    case CraftInfo::PLAY_STATUS_AGGREGATE:
        openDialogToFront(CraftRankResultDialog::create(), nullptr);
        return;
    case CraftInfo::PLAY_STATUS_TEAM:
        openDialogToFront(CraftCntRankingDialog::createWithItemId(1), nullptr);
        return;
    default:
        return;
    }
}

void CraftWnd::openRewardDialog()
{
    openDialogToFront(CraftMissionDialog::create(), nullptr);
}

void CraftWnd::openTutorialDialog()
{
    openDialogToFront(CraftTutorialPageDialog::createWithPage(0), nullptr);
}

void CraftWnd::openPhotoDialog()
{
    openDialogToFront(CraftPhotoDialog::create(), nullptr);
}

void CraftWnd::changeWndByStatus()
{
    close(CLOSE_REBUILD);
}
