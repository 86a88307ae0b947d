/*
 * Builds the stage start dialog for whichever map or mode is active and keeps its countdowns
 * running while it is open. initWithStageId settles the reward boost, runs the base init, then
 * fills missions, frames, companions, flags and campaign through the init helpers. Those helpers
 * share _mainPlayer, _layoutPlayer and _stageId, so they come after the base init and getLayout.
 * The end of the clear campaign's tutorial and of the companion boost come back as events,
 * answered by listeners registered at the end of the build. cleanup() releases the animation files
 * that loadSsbp recorded.
 */
#include "Dialog/Stage/StageInfoDialog.h"

#include "App/GameData.h"
#include "App/GameManager.h"
#include "App/PlayerData.h"
#include "App/PlayerStageData.h"
#include "Core/AudioManager.h"
#include "Core/CommonUtil.h"
#include "Core/EventManager.h"
#include "Core/EventName.h"
#include "Core/LocalizedManager.h"
#include "Core/ResourcesManager.h"
#include "Core/TutorialManager.h"
#include "Core/UserDefaultKey.h"
#include "Data/CraftInfo.h"
#include "Data/DinnerInfo.h"
#include "Data/EventData.h"
#include "Data/EventInfo.h"
#include "Data/EventRainbowFlagData.h"
#include "Data/EventStageInfo.h"
#include "Data/FestRankingData.h"
#include "Data/GameInfo.h"
#include "Data/GogoPomuInfo.h"
#include "Data/PomuInfo.h"
#include "Data/StageInfo.h"
#include "Data/StageRewardEventData.h"
#include "Data/SugorokuInfo.h"
#include "Data/CommodityInfo.h"
#include "Data/FreeItemInfo.h"
#include "Dialog/Event/ClearCPTutorialPageDialog.h"
#include "Dialog/Event/GogoPomuRewardDialog.h"
#include "Dialog/Stage/StageRecordHolder.h"
#include "Master/CommodityMast.h"
#include "Game/Gimmick/PomuGimmick.h"
#include "Game/Pomu/Pomu.h"
#include "Game/Pomu/PomuBoss.h"
#include "Game/Pomu/PomuSkillManager.h"
#include "Master/EventAreaBoostPomuMast.h"
#include "Master/PomuMast.h"
#include "Master/StageMast.h"
#include "Master/StageMissionMast.h"
#include "Master/StageSetMast.h"
#include "Master/TutorialMast.h"
#include "UI/Player/AnimationPlayer.h"
#include "UI/Player/AnimationResourceManager.h"
#include "UI/Player/GaugeSprite.h"
#include "UI/Player/NumberSpriteCell.h"
#include "UI/Player/SSFontData.h"
#include "UI/UIManager.h"
#include "engine/ActionInstant.h"
#include "engine/ActionInterval.h"
#include "engine/Director.h"
#include "engine/anim/ResourceManager.h"

#include <algorithm>
#include <cstdio>

namespace {

// Missions with this id are skipped; in craft mode it means the chosen slot has no gimmick to
// draw.
constexpr int GIMMICK_NONE = -1;
// Ids 1, 11 and 21 are the missions playMissionChange redraws with the stage's characters; other
// gimmicks keep the picture initMissions gave them.
constexpr int GIMMICK_POMU = 1;
constexpr int GIMMICK_POMULING_1 = 11;
constexpr int GIMMICK_POMULING_2 = 21;
constexpr int GIMMICK_BOSS = 99999;
// Both ends belong to the range: a stage set with gimmick 5131, 5132, 5133 or 5134 hides both turn
// pictures.
constexpr int GIMMICK_TURN_SWITCH_FIRST = 5131;
constexpr int GIMMICK_TURN_SWITCH_LAST = 5134;
constexpr int MISSION_CHANGE_ANIME = 57;
constexpr AudioManager::SE SE_MISSION_CHANGE = 65;
constexpr int EVENT_TYPE_POINT = 4;
constexpr int CONTINUE_STATUS_OFFER = 2;
constexpr int GOGO_MEDAL_COUNT = 6;
constexpr int COMPANION_SLOTS = 3;
// The skill rule's refusal reasons below this show the no-skill badge.
constexpr int NO_SKILL_BADGE_REASONS = 4;
// Seven digits, like the 7digit parts the rank is written to: rank 9999999 still shows as a
// number, 10000000 shows as out of rank.
constexpr int WORLD_RANK_MAX = 9999999;
// Level used for a negative campaign point and during the tutorial. It lies above CLEAR_CP_BADGES,
// so it lights the fifth badge.
constexpr int CLEAR_CP_LEVEL_FORCED = 5;
constexpr int CLEAR_CP_LEVEL_SHOWN_MAX = 999;
// From this point on the number stays at 999, so 1000 and 2500 look the same.
constexpr int CLEAR_CP_LEVEL_CAP = 1000;
constexpr int CLEAR_CP_BADGES = 4;
// The highest level with a part of its own. Level 0 has one too, which makes six parts to switch
// between.
constexpr int DRUM_LEVELS = 5;
constexpr int EVENT_BOOST_SHOWN_MAX = 9;
// Streaks 1 to 4 show the running layout; 0 and anything from 5 up show the end layout.
constexpr int SUGOROKU_STREAK_GOING_MAX = 4;
constexpr int CLEAR_CP_TUTORIAL_WAIT_FRAMES = 30;
constexpr int CLEAR_CP_TUTORIAL_SHOW_FRAMES = 180;
constexpr int DRUM_TUTORIAL_WAIT_FRAMES = 30;
constexpr int TUTORIAL_PLAY = 2101;
constexpr int TUTORIAL_FIRST_ITEM = 2102;
constexpr int TUTORIAL_LAST_ITEM = 2105;
constexpr int64_t MS_PER_SECOND = 1000;
const engine::Color3B WHITE(255, 255, 255);

// The pattern must take exactly one int. The buffer holds 95 characters plus the terminator and
// snprintf cuts the rest, so an overlong part name or path would come back shortened.
std::string format(const char* pattern, int value)
{
    char text[96];
    std::snprintf(text, sizeof text, pattern, value);
    return text;
}

std::string format(const char* pattern, int a, int b)
{
    char text[96];
    std::snprintf(text, sizeof text, pattern, a, b);
    return text;
}

// Accepts a null player, so callers can pass a layout or a nested player that was not found.
void showPart(AnimationPlayer* player, const std::string& part, bool visible)
{
    if (player)
        player->setPartVisible(part, visible);
}

// Makes sure the part has a sprite before asking for its player and gives null otherwise, so
// lookups can be chained, as initCampaign does for the number inside layout_sugoroku_clear_con.
AnimationPlayer* nested(AnimationPlayer* player, const std::string& part)
{
    return player && player->spriteOfPart(part) ? player->playerOfPart(part) : nullptr;
}

GameData* gameData()
{
    return GameManager::getInstance()->getGameData();
}

// Milliseconds on the game manager's clock. End dates are compared with it directly, and
// differences are divided by MS_PER_SECOND where seconds are needed.
int64_t now()
{
    return GameManager::getInstance()->getRealCurrentTimeInMillisec();
}

// The English text runs longer: some texts take a smaller size in it.
bool isEnglish()
{
    return LocalizedManager::getInstance()->getCurrentLanguage() == LanguageType::ENGLISH;
}

} // namespace

// --- creation and modes ---

StageInfoDialog* StageInfoDialog::createWithStageId(int stageId)
{
    // A dialog whose init fails is deleted and never reaches the autorelease pool. A successful
    // one is autoreleased, so the caller has to add or retain it to keep it.
    auto* dialog = new StageInfoDialog();
    if (!dialog->initWithStageId(stageId)) {
        delete dialog;
        return nullptr;
    }
    dialog->autorelease();
    return dialog;
}

StageInfoDialog::~StageInfoDialog()
{
    // Both texts are made with new and held by raw pointer, so the dialog has to free them. They
    // are null when never made, and deleting null does nothing.
    delete _clearCpDateText;
    delete _boostTimeText;
}

bool StageInfoDialog::isDinnerMode()
{
    return gameData()->isDinnerMap();
}

// Null in each of the maps and modes listed, so the name getters and setClearCpEvent can take a
// non-null result as the sign that the clear campaign's layout is in use.
const EventData* StageInfoDialog::getContinueClearCpEventData()
{
    const GameData* game = gameData();
    if (game->isEventMap() || game->isFestMap() || isTrialMode() || isFestMode() || isDojoMode() || isCraftMode() ||
        isDinnerMode() || isSugorokuMode())
        return nullptr;
    return GameManager::getInstance()->getEventInfo()->getActiveEventSerialCountData(_stageId);
}

// Unlike the clear campaign, this one is also allowed in dojo mode, which is why initCampaign asks
// for it before it leaves a dojo dialog.
const EventData* StageInfoDialog::getDrumPartyEventData()
{
    const GameData* game = gameData();
    if (game->isEventMap() || game->isFestMap() || isTrialMode() || isFestMode() || isCraftMode() ||
        isDinnerMode() || isSugorokuMode())
        return nullptr;
    // Dojo mode asks with stage id 0 in place of _stageId.
    return GameManager::getInstance()->getEventInfo()->getActiveEventDrumPartyData(isDojoMode() ? 0 : _stageId);
}

bool StageInfoDialog::isRainbowFlagMode()
{
    const GameData* game = gameData();
    if (game->isEventMap() || game->isFestMap() || game->isDinnerMap())
        return false;
    return GameManager::getInstance()->getEventInfo()->isRainbowFlagChallengeStage(_stageId);
}

// The answer depends on the map the stage belongs to, so stages of one map agree. A missing stage
// row or missing player data gives false.
bool StageInfoDialog::isGreatFlagMode()
{
    const GameData* game = gameData();
    if (game->isEventMap() || game->isFestMap() || game->isDinnerMap())
        return false;
    GameManager* manager = GameManager::getInstance();
    const StageMast* row = manager->getStageMast(_stageId);
    const PlayerData* me = manager->getMyPlayerData();
    return row && me && me->isFlagCompleted(row->mapId);
}

std::string StageInfoDialog::getSsbpPath()
{
    return isDinnerMode() ? "ui/ui_menu_stage_05_dinner.ssbp" : "ui/ui_menu_stage_01_normal.ssbp";
}

std::string StageInfoDialog::getDataKey()
{
    return isDinnerMode() ? "ui_menu_stage_05_dinner" : "ui_menu_stage_01_normal";
}

// The order decides when several conditions hold: dinner, then clear campaign, then drum party,
// then the plain dialog. getLayoutName tests in the same order and has to keep doing so, or
// getLayout would look for a part that belongs to another animation.
std::string StageInfoDialog::getSsaeName()
{
    const bool boss = GameManager::getInstance()->hasBossMission(_stageId);
    const bool boost = _rewardBoostDouble || _rewardBoostTriple;
    if (isDinnerMode())
        return boss ? "anm_dlg_prepare_boss_dinner" : "anm_dlg_prepare_dinner";
    if (getContinueClearCpEventData())
        return boss ? "anm_dlg_prepare_boss_clearcp" : "anm_dlg_prepare_clearcp";
    if (getDrumPartyEventData()) {
        // The _only animations are for dialogs without a reward boost: a boss stage with a doubled
        // reward gives anm_dlg_prepare_boss_dramfever, without it
        // anm_dlg_prepare_boss_dramfever_only.
        if (boss)
            return boost ? "anm_dlg_prepare_boss_dramfever" : "anm_dlg_prepare_boss_dramfever_only";
        return boost ? "anm_dlg_prepare_dramfever" : "anm_dlg_prepare_dramfever_only";
    }
    return boss ? "anm_dlg_prepare_boss" : "anm_dlg_prepare";
}

// Boss stages are decided first here, unlike in getSsaeName, so dinner and campaign boss dialogs
// share two motion names and differ by animation and layout part.
std::string StageInfoDialog::getMotionName()
{
    GameManager* manager = GameManager::getInstance();
    if (manager->hasBossMission(_stageId))
        return manager->isChallengeableGreatFlag(_stageId) ? "dlg_prepare_boss_2" : "dlg_prepare_boss";
    if (isDinnerMode())
        return "dlg_prepare_dinner";
    if (getContinueClearCpEventData())
        return "dlg_prepare_clearcp_1";
    if (getDrumPartyEventData())
        return "dlg_prepare_dramfever";
    return "dlg_prepare_normal";
}

// The _2 names need a boss stage whose great flag can be challenged, as great stays false without
// a boss. Such a stage in the clear campaign gives dlg_prepare_clearcp_boss_2; the same stage
// without a great flag gives dlg_prepare_clearcp_boss.
std::string StageInfoDialog::getLayoutName()
{
    GameManager* manager = GameManager::getInstance();
    const bool boss = manager->hasBossMission(_stageId);
    const bool great = boss && manager->isChallengeableGreatFlag(_stageId);
    if (isDinnerMode())
        return boss ? (great ? "dlg_prepare_boss_dinner_2" : "dlg_prepare_boss_dinner") : "dlg_prepare_dinner";
    if (getContinueClearCpEventData())
        return boss ? (great ? "dlg_prepare_clearcp_boss_2" : "dlg_prepare_clearcp_boss") : "dlg_prepare_clearcp_1";
    if (getDrumPartyEventData())
        return boss ? (great ? "dlg_prepare_dramfever_boss_2" : "dlg_prepare_dramfever_boss") : "dlg_prepare_dramfever";
    return boss ? (great ? "dlg_stage_prepare_boss_2" : "dlg_stage_prepare_boss") : "dlg_prepare_normal";
}

AnimationPlayer* StageInfoDialog::getLayout()
{
    // Null when the main animation lacks the part; showPart and nested then do nothing with it.
    return nested(_mainPlayer, getLayoutName());
}

// --- the stage record of the map kind ---

const PlayerStageData* StageInfoDialog::getStageRecord(int stageId) const
{
    // Event and dinner maps keep their records apart from the player data, so the map kind has to
    // be asked before the stage id means anything. Without player data the result is null, which
    // callers treat like a stage with no record.
    GameManager* manager = GameManager::getInstance();
    const GameData* game = manager->getGameData();
    if (game->isEventMap())
        return manager->getEventStageInfo()->getPlayerStageData(stageId);
    if (game->isDinnerMap())
        return manager->getDinnerInfo()->getPlayerStageData(stageId);
    const PlayerData* me = manager->getMyPlayerData();
    return me ? me->getPlayerStageData(stageId) : nullptr;
}

bool StageInfoDialog::isStageCleared(int stageId) const { return stagerecords::clearedStageData(stageId) != nullptr; }

int StageInfoDialog::getProgressStageId() const { return stagerecords::progressStageId(); }

int StageInfoDialog::getHolderClearedStageId() const { return stagerecords::clearedStageId(); }

bool StageInfoDialog::loadSsbp(const std::string& path)
{
    // A path is recorded only when addData gives a non-empty result. That lets initMissions try
    // optional map-specific files and ignore the return value.
    if (AnimationResourceManager::getInstance()->addData(path).empty())
        return false;
    _loadedFiles.push_back(path);
    return true;
}

void StageInfoDialog::removeSsbp()
{
    AnimationResourceManager* resources = AnimationResourceManager::getInstance();
    for (const std::string& path : _loadedFiles) {
        // removeData is given the bare name: gi/gi_00012.ssbp becomes gi_00012.ssbp and then
        // gi_00012. A path without a separator stays whole, since npos + 1 is 0.
        std::string name = path.substr(path.find_last_of("/\\") + 1);
        const size_t dot = name.find_last_of('.');
        if (dot != std::string::npos)
            name = name.substr(0, dot);
        resources->removeData(name);
    }
    // With the list empty, a second call releases nothing.
    _loadedFiles.clear();
}

// --- build ---

bool StageInfoDialog::initWithStageId(int stageId)
{
    GameManager* manager = GameManager::getInstance();
    GameData* game = manager->getGameData();
    EventInfo* events = manager->getEventInfo();

    // 1. A stage reward event multiplies the first-clear reward of a stage not cleared yet.
    _rewardBoostDouble = false;
    _rewardBoostTriple = false;
    // getSsaeName chooses between animations by these flags, so they are settled before the base
    // init. A times count other than 2 or 3 leaves both false.
    if (!game->isEventMap() && !game->isFestMap() && !game->isDinnerMap() && !isStageCleared(stageId)) {
        if (const StageRewardEventData* reward = manager->getStageInfo()->getValidStageRewardEventData()) {
            _rewardBoostDouble = reward->getTimesCount() == 2;
            _rewardBoostTriple = reward->getTimesCount() == 3;
        }
    }

    // 2.
    if (!UiStageBaseDialog::initWithStageId(stageId, E_CREATE_DEFAULT))
        return false;
    game->setIsTrialStage(false);
    manager->getSugorokuInfo()->setStageSkipRequest(false);

    // 3. What the mode knows of the stage.
    const StageMast* row = nullptr;
    // Stays null in fest, craft and sugoroku modes. initFlags then draws the state without stars,
    // and initCampaign shows no best score from a record.
    const PlayerStageData* record = nullptr;
    bool boss = false;
    bool progress = false;
    bool hard = false;
    int festScore = 0;
    int festRank = 0;
    if (isFestMode()) {
        row = manager->getStageInfo()->GetStageMast(stageId);
        const FestRankingData* mine = events->getMyFestRankingData(game->getLastEventId());
        // Without a ranking entry, or with status 0, score and rank stay 0 and initCampaign leaves
        // the festival result out.
        if (mine && mine->getStatus() != 0) {
            festScore = mine->getScore();
            festRank = mine->getRank();
        }
    } else if (isDojoMode()) {
        record = getStageRecord(stageId);
        // progress only decides the video offer in step 11, so dojo mode gets the one for extra
        // moves.
        progress = true;
    } else if (isCraftMode()) {
    } else if (isSugorokuMode()) {
        boss = manager->hasBossMission(stageId);
        row = manager->getStageMast(stageId);
    } else {
        record = getStageRecord(stageId);
        boss = manager->hasBossMission(stageId);
        row = manager->getStageMast(stageId);
        progress = stageId == getProgressStageId();
        hard = row && row->difficulty == 1;
    }

    // 4.
    if (isRainbowFlagMode()) {
        if (const EventRainbowFlagData* rainbow = events->getRainbowFlagEventData())
            UserDefaultKey::setBadgeNewRainbowFlag(rainbow->getRainbowFlagEventSeq(), stageId);
    }

    // 5. Layout and the serial-clear challenge's medal.
    _layoutPlayer = getLayout();
    // All six medals are hidden first, so that only the one matching the clear count comes back: a
    // count of 3 shows button_gogo_pomupomu_medal_3.
    CommonUtil::HideParts(_mainPlayer, "button_gogo_pomupomu_medal_%d", 1, GOGO_MEDAL_COUNT);
    GogoPomuInfo* gogo = manager->getGogoPomuInfo();
    if (game->isNormalMap() && gogo->isOpenMission() && gogo->isTargetStage(stageId) &&
        gogo->getSerialClearCount() > 0) {
        const int n = gogo->getSerialClearCount();
        const std::string medal = format("button_gogo_pomupomu_medal_%d", n);
        showPart(_mainPlayer, medal, true);
        makeButton(nested(_mainPlayer, medal), format("button_gogo_pomupomu_medal_count_%d", n),
                   [this](AnimationPartSprite*) {
                       if (isTapable())
                           openDialogToFront(GogoPomuRewardDialog::create(), nullptr);
                   });
    }

    // 6.
    initSaleEventData();
    _saleOpen = manager->getGameInfo()->getOpenSaleEventData(SALE_TARGET) != nullptr;

    // 7, 8.
    makeButton(_layoutPlayer, "button_common_close_1", [this](AnimationPartSprite*) { onTapCloseButton(); });
    // Dinner and trial play keep the normal button even on a hard stage. The button not in use is
    // hidden and the other one is wired to onTapPlayButton.
    const bool hardPlay = hard && !isDinnerMode() && !isTrialMode();
    showPart(_mainPlayer, hardPlay ? "button_all_play_1" : "button_stage_hardmode_play_1", false);
    makeButton(_mainPlayer, hardPlay ? "button_stage_hardmode_play_1" : "button_all_play_1",
               [this, stageId](AnimationPartSprite*) { onTapPlayButton(stageId); });

    // 9. The companion boost badge of a new stage.
    {
        // New means above the stage id the records report as cleared: with 40 there, stage 41
        // qualifies and stage 40 does not.
        const bool newStage = !isTrialMode() && (game->isNormalMap() || game->isEventMap()) &&
                              getHolderClearedStageId() < stageId;
        const int64_t end = manager->getPomuInfo()->getOtomoPomuDelCountDoubleDate();
        AnimationPlayer* badge = nested(_mainPlayer, "badge_otomo_boost");
        if (!newStage || now() >= end) {
            showPart(_mainPlayer, "badge_otomo_boost", false);
        } else if (badge) {
            const PlayerData* me = manager->getMyPlayerData();
            if (engine::Texture2D* picture =
                    me ? ResourcesManager::getInstance()->getPomuTexture(me->getFirstMyPomuId(), false) : nullptr)
                badge->changeCellMapTexture("ch_dummy", picture);
            // Lives until updateOtomoBoostTime finds the time used up, or until the destructor.
            _boostTimeText = new SSFontData();
            _boostTimeText->initPivotX(badge, "ui_dummy_systemfont_count");
            _boostTimeText->fontSize = 21;
            _boostTimeText->fontColor = WHITE;
            _boostTimeText->setTTFText("");
            // Filled at once, because the first refresh from update() comes only after a second.
            updateOtomoBoostTime();
        }
    }

    // 10.
    initItemButton(row, false);

    // 11. The video offers.
    if (progress) {
        // A stage in progress offers extra moves. Other stages offer the score item if the layout
        // has its slot, and fall back to moves if it has not.
        showPart(_mainPlayer, "anm_button_item_a-1", false);
        makeVideoButton(nested(_mainPlayer, "anm_button_item_a-4"), COMMODITY_MOVES_UP);
    } else if (_mainPlayer && _mainPlayer->spriteOfPart("anm_button_item_a-1")) {
        showPart(_mainPlayer, "anm_button_item_a-4", false);
        makeVideoButton(nested(_mainPlayer, "anm_button_item_a-1"), COMMODITY_SCORE_UP);
    } else {
        makeVideoButton(nested(_mainPlayer, "anm_button_item_a-4"), COMMODITY_MOVES_UP);
    }
    FreeItemInfo* free = manager->getFreeItemInfo();
    // A free item running for the same commodity hides its video offer, whichever branch above
    // made it.
    if (free->getValidFreeItemData(COMMODITY_MOVES_UP))
        showPart(_mainPlayer, "anm_button_item_a-4", false);
    if (free->getValidFreeItemData(COMMODITY_SCORE_UP))
        showPart(_mainPlayer, "anm_button_item_a-1", false);

    // 12. Skip tickets.
    bool skipShown = false;
    const PlayerData* me = manager->getMyPlayerData();
    if (game->isSugorokuMap()) {
        if (AnimationPlayer* skip = nested(_mainPlayer, "button_skip_sugoroku_skip_sugo_1")) {
            // A commodity that is not found is shown with price 0.
            const CommodityMast* price = manager->getCommodityInfo()->GetCommodityMast(COMMODITY_SUGOROKU_SKIP);
            CommonUtil::SetNumberCellRight(nested(skip, "num_set_right_num_2digit_1"), price ? price->price : 0, 4);
            makeButton(_mainPlayer, "button_skip_sugoroku_skip_sugo_1",
                       [this](AnimationPartSprite*) { onTapSugorokuSkipButton(); });
        }
    } else if (game->isNormalMap() && me && me->getSkipTicketFlag() >= 1 && !isStageCleared(stageId)) {
        // Counts as shown only if makeButton returned a button. initClearTicketBtn is given the
        // outcome, so this has to be settled first.
        skipShown = makeButton(_mainPlayer, "button_skip-ticket",
                               [this](AnimationPartSprite*) { onTapSkipTicketButton(); }) != nullptr;
    }
    if (!skipShown)
        showPart(_mainPlayer, "button_skip-ticket", false);

    // 13, 14.
    initClearTicketBtn(skipShown, stageId);
    if (!boss)
        CommonUtil::HideParts(_layoutPlayer, "sub_normal_%d", 1, 4);

    // 15 to 21.
    initMissions(boss, row);
    initFrames(hard);
    initTurnImages(row);
    initCompanions();
    if (_layoutPlayer && _layoutPlayer->spriteOfPart("ui_puzzle_skillguage")) {
        _skillGauge =
            GaugeSprite::createWithCell(_dataKey, "ui_common", "ui_puzzle_skillguage", "ui_puzzle_skillguage_mask");
        const int points = me ? me->getActiveSkillPoint() : 0;
        if (_skillGauge) {
            // The gauge runs from 0 to 1, so 45 points set 0.45. The full-bar effect appears from
            // 100 points on.
            _skillGauge->setGauge(static_cast<float>(points) / 100.0f);
            CommonUtil::ReplaceRef(_layoutPlayer, "ui_puzzle_skillguage", _skillGauge);
        }
        showPart(_layoutPlayer, "eff_skillbar_prepare", points > 99);
    }
    initFlags(record);

    // 22 to 25.
    initCampaign(record, festScore, festRank);
    initEventBoostBadge();
    initModeExtras();

    // 26, 27.
    _eventManager.addListener(EventName::EVENT_CONTINUE_CLEAR_CP_EVENT_DATA, [this](engine::EventCustom*) {
        // Reached when finishClearCpTutorial sends the event. The item slots are rebuilt, and the
        // campaign part is redrawn with forced off, which puts the level into the number instead
        // of 0.
        initItemButton(GameManager::getInstance()->getStageMast(_stageId), true);
        setClearCpEvent(false);
    });
    _eventManager.addListener(EventName::EVENT_CONTINUE_DRUM_PARTY_EVENT_DATA, [this](engine::EventCustom*) {
        // Asked for again at the time of the event, as the data may be gone by then; level 0 is
        // shown in that case.
        const EventData* drum = getDrumPartyEventData();
        setDrumPartyEvent(false, drum ? drum->getMaxPoint() : 0);
    });
    // updateOtomoBoostTime sends this when the companion boost runs out. The listener serves one
    // event, so the dialog is not opened again by a later one.
    _eventManager.addOneTimeListener(EventName::EVENT_OPNE_ITEM_FREE_END_DIALOG,
                                     [this](engine::EventCustom*) { openItemFreeEndDialog(); });
    // From here on the engine calls update() each frame.
    scheduleUpdate();
    return true;
}

// Draws the stage's goals into the layout. Dojo mode has none, craft mode shows the gimmick and
// item of the chosen slots, and a sugoroku boss stage keeps the layout as it is. Otherwise the
// mission list is walked, and each gimmick id decides how its picture is made.
void StageInfoDialog::initMissions(bool boss, const StageMast* /*row*/)
{
    if (isDojoMode())
        return;
    GameManager* manager = GameManager::getInstance();
    if (isCraftMode()) {
        CraftInfo* craft = manager->getCraftInfo();
        const int itemId = craft->getItemIdFromSlotPos();
        const int gimmickId = craft->getGimmickIdFromSlotPos();
        // Stored even when it is GIMMICK_NONE, so an earlier choice does not stay in the game
        // data.
        manager->getGameData()->setCraftGimmickId(gimmickId);
        if (gimmickId != GIMMICK_NONE) {
            loadSsbp(format("gi/gi_%05d.ssbp", gimmickId));
            AnimationPartSprite* sprite = _layoutPlayer ? _layoutPlayer->spriteOfPart("gimmick1") : nullptr;
            if (PomuGimmick* gimmick = sprite ? PomuGimmick::createWithGimmickForImageOnly(gimmickId) : nullptr) {
                // Lets a change of the gimmick's opacity reach its child nodes too.
                gimmick->setCascadeOpacityEnabled(true);
                sprite->addChild(gimmick);
            }
        }
        if (_layoutPlayer) {
            if (engine::Texture2D* items = ResourcesManager::getInstance()->getCraftItTexture())
                _layoutPlayer->changeAllPlayerCellMapTexture("ui_dummy_craft_it", items);
            // Item ids outside 1 to 3 use cell ui_item0; id 2 gives ui_item2 on both parts.
            const int cell = itemId >= 1 && itemId <= 3 ? itemId : 0;
            for (const char* part : {"ui_ev000_item1", "ui_ev000_item1_1"})
                _layoutPlayer->setPartCell(part, "ui_dummy_craft_it", format("ui_item%d", cell));
        }
        return;
    }
    if (boss && isSugorokuMode())
        return;
    const GameManager::StageMissionList* missions = manager->getStageMissionMast(_stageId);
    if (!missions)
        return;
    const GameData* game = manager->getGameData();
    const int m = static_cast<int>(missions->size());
    // n and m also count the entries that are skipped, so a mission keeps the slot of its position
    // in the list.
    for (int n = 0; n < m; ++n) {
        const StageMissionMast* mission = (*missions)[static_cast<size_t>(n)].get();
        if (!mission)
            continue;
        const int id = mission->gimmickId;
        if (id == GIMMICK_NONE)
            continue;
        if (id == GIMMICK_POMU) {
            // Drawn as character 0 for now; playMissionChange puts the characters chosen for the
            // stage into the same slots later.
            CommonUtil::changeMissionPomu(_layoutPlayer, "sub_normal/sub_normal", m, n,
                                          Pomu::createWithPomuIdForImageOnly(0), mission->count);
        } else if (id == GIMMICK_POMULING_1) {
            CommonUtil::changeMissionPomulingPomu(_layoutPlayer, "sub_goal/sub_goal", m, n,
                                                  Pomu::createWithPomuIdForImageOnly(0));
        } else if (id == GIMMICK_POMULING_2) {
            CommonUtil::changeMissionPomulingPomu(_layoutPlayer, "sub_goal/sub_goal", m, n,
                                                  Pomu::createWithPomuIdForImageOnly(0, GIMMICK_POMULING_2));
        } else if ((id >= 10001 && id <= 10003) || id == 20000) {
            CommonUtil::changeMissionPomu(_layoutPlayer, "sub_normal/sub_normal", m, n,
                                          Pomu::createWithSuperPomuIdForImageOnly(id), mission->count);
        } else if (id == GIMMICK_BOSS) {
            loadSsbp(format("gi/gi_%05d.ssbp", GIMMICK_BOSS));
            CommonUtil::changeMissionBoss(_layoutPlayer, PomuBoss::createWithBossIdForImageOnly(mission->bossId),
                                          mission->phase);
        } else {
            // The number is padded to five digits, so id 37 loads gi/gi_00037.ssbp. The file is
            // loaded before the gimmick's picture is created further down.
            loadSsbp(format("gi/gi_%05d.ssbp", id));
            // The event and dinner maps draw some gimmicks their own way; their files are kept when present.
            if (game->isEventMap()) {
                char path[96];
                std::snprintf(path, sizeof path, "gi/gi_%05d_%s.ssbp", id, game->getLastEventId().c_str());
                loadSsbp(path);
            } else if (game->isDinnerMap()) {
                loadSsbp(format("gi/gi_%05d_di.ssbp", id));
            }
            CommonUtil::changeMissionPomu(_layoutPlayer, "sub_normal/sub_normal", m, n,
                                          PomuGimmick::createWithGimmickForImageOnly(id), mission->count);
        }
    }
}

// Chooses the dialog's frame. A rainbow flag stage wins over a great flag stage, and with either,
// or in dinner mode, hard difficulty only adds its picture. Elsewhere the normal and the hard
// frame exclude each other.
void StageInfoDialog::initFrames(bool hard)
{
    AnimationPlayer* layout = _layoutPlayer;
    if (isFestMode()) {
        CommonUtil::setFestTerm(layout, GameManager::getInstance()->getEventInfo()->getFestTermId(
                                            gameData()->getLastEventId()));
        return;
    }
    if (isDojoMode() || isCraftMode() || isSugorokuMode())
        return;
    const bool rainbow = isRainbowFlagMode();
    const bool great = isGreatFlagMode();
    if (rainbow) {
        showPart(layout, "ui_dialog_stage_a", false);
        showPart(layout, "ui_dialog_parts_stage", false);
        showPart(layout, "ui_dialog_stage_rainbow", true);
        showPart(layout, "ui_dialog_parts_stage_rainbow", true);
    } else if (great) {
        showPart(layout, "ui_dialog_stage_a", false);
        showPart(layout, "ui_dialog_stage_high", true);
    }
    if (rainbow || great || isDinnerMode()) {
        showPart(layout, "ui_img_hardmode", hard);
        return;
    }
    showPart(layout, "ui_img_hardmode", false);
    showPart(layout, "ui_dialog_stage_a", !hard);
    showPart(layout, "ui_dialog_stage_hardmode", hard);
}

// Works by hiding only: turn mode 0 hides picture a, mode 1 hides b, mode 2 hides both and any
// other value hides neither. A missing stage row hides both, and so does a turn switch gimmick in
// any set of the stage.
void StageInfoDialog::initTurnImages(const StageMast* row)
{
    if (isDojoMode())
        return;
    AnimationPlayer* layout = _layoutPlayer;
    if (isCraftMode()) {
        showPart(layout, "ui_turn_dlgimg_a", false);
        showPart(layout, "ui_turn_dlgimg_b", false);
        return;
    }
    bool turnSwitch = false;
    if (const GameManager::StageSetList* sets = GameManager::getInstance()->getStageSetMast(_stageId)) {
        turnSwitch = std::any_of(sets->begin(), sets->end(), [](const std::unique_ptr<StageSetMast>& set) {
            return set && set->gimmickId >= GIMMICK_TURN_SWITCH_FIRST && set->gimmickId <= GIMMICK_TURN_SWITCH_LAST;
        });
    }
    const int mode = row ? row->turnMode : 0;
    const bool hideA = !row || turnSwitch || mode == 0 || mode == 2;
    const bool hideB = !row || turnSwitch || mode == 1 || mode == 2;
    if (hideA)
        showPart(layout, "ui_turn_dlgimg_a", false);
    if (hideB)
        showPart(layout, "ui_turn_dlgimg_b", false);
}

// Fills up to three companion slots. Shadows and badges are hidden for all slots first, so a slot
// without a companion shows none of them.
void StageInfoDialog::initCompanions()
{
    AnimationPlayer* layout = _layoutPlayer;
    if (!layout)
        return;
    GameManager* manager = GameManager::getInstance();
    const GameData* game = manager->getGameData();
    EventInfo* events = manager->getEventInfo();
    CommonUtil::ChangeRefEmpty(layout, "ch_dummy_%d", 1, COMPANION_SLOTS, "ui_dummy_common");
    for (const char* partFormat : {"ch_shadow_%d", "ui_badge_noskill_%d", "badge_score_%d_120", "badge_score_%d_150",
                                   "badge_score_%d_160", "badge_score_%d_double"})
        CommonUtil::HideParts(layout, partFormat, 1, COMPANION_SLOTS);
    const std::string& eventId = game->getLastEventId();
    const bool latterHalf = manager->getEventStageInfo()->isOpenLatterHalfStage(eventId);
    const EventInfo::EventAreaBoostPomuList* boosts =
        game->isEventMap() ? events->GetEventAreaBoostPomuMast(eventId) : nullptr;
    const bool areaBoost = boosts && !boosts->empty();
    const PlayerData* me = manager->getMyPlayerData();
    if (!me)
        return;
    const std::vector<int> companions = me->getMyPomuData().getMyPomuIdList();
    // A player with two companion places gets slots 1 and 2 unlocked, while the lock on slot 3 is
    // not touched. A count above three is limited to the slots the layout has.
    const int slots = std::min(me->getMyPomuCount(), COMPANION_SLOTS);
    for (int i = 0; i < slots; ++i) {
        const int k = i + 1;
        layout->setPartVisible(format("ui_attendant_lock_%d", k), false);
        // The place is open but nobody is in it: the lock is gone and no picture or badge is
        // added.
        if (static_cast<size_t>(i) >= companions.size())
            continue;
        const int pomuId = companions[static_cast<size_t>(i)];
        const std::string part = format("ch_dummy_%d", k);
        if (Pomu* piece = Pomu::createWithPomuIdForImageOnly(pomuId)) {
            if (AnimationPartSprite* sprite = layout->getNullPartSprite(part))
                sprite->addChild(piece);
            layout->setPartVisible(part, true);
        }
        layout->setPartVisible(format("ui_badge_noskill_%d", k), isUsableActiveSkill(_stageId, pomuId));
        if (!areaBoost)
            continue;
        if (const EventAreaBoostPomuMast* boost = events->getEventAreaBoostPomuMast(pomuId, eventId, latterHalf)) {
            // A rate of 200 has a part name of its own: on slot 2 it shows badge_score_2_double,
            // while 150 shows badge_score_2_150.
            if (boost->boostRate == 200)
                layout->setPartVisible(format("badge_score_%d_double", k), true);
            else
                layout->setPartVisible(format("badge_score_%d_%d", k, boost->boostRate), true);
        }
    }
}

// True tells initCompanions to show the no-skill badge; a skill the rule accepts gives false. A
// refused skill shows the badge only for reasons below 4, so reason 3 shows it and reason 4 does
// not. A character without master data is asked about with skill id 0.
bool StageInfoDialog::isUsableActiveSkill(int stageId, int pomuId)
{
    // The skill rule the puzzle window applies decides, so the badge and the play never disagree.
    const PomuMast* pomu = GameManager::getInstance()->getPomuInfo()->GetPomuMast(pomuId);
    UnusableSkillError error = SKILL_USABLE;
    if (PomuSkillManager::getInstance()->isUsableActiveSkill(stageId, pomu ? pomu->activeSkillId : 0, error))
        return false;
    return error < NO_SKILL_BADGE_REASONS;
}

void StageInfoDialog::initFlags(const PlayerStageData* record)
{
    AnimationPlayer* layout = _layoutPlayer;
    CommonUtil::HideParts(layout, "ui_flag_prepare_%d", 1, 3);
    // No record counts as 0 stars. The numbered flags are then hidden along with
    // ui_flag_base_clear, which leaves ui_flag_base; with stars it is ui_flag_base that goes.
    const int flags = record ? record->starCount : 0;
    if (flags == 0) {
        showPart(layout, "ui_flag_base_clear", false);
        return;
    }
    showPart(layout, "ui_flag_base", false);
    // Three stars have a separate picture on event maps, and 4 and 5 have parts of their own. One
    // and two stars reach the last branch, so 2 shows ui_flag_prepare_2.
    if (flags == 3)
        showPart(layout, gameData()->isEventMap() ? "ui_flag_prepare_3_ev" : "ui_flag_prepare_3", true);
    else if (flags == 4)
        showPart(layout, "ui_flag_prepare_4", true);
    else if (flags == 5)
        showPart(layout, "ui_flag_prepare_rainbow", true);
    else
        showPart(layout, format("ui_flag_prepare_%d", flags), true);
}

// At most one section is filled, in this order: sugoroku streak, clear campaign, drum party, best
// score with world rank, festival result. Each one returns, so a running campaign takes the place
// of the score. Craft mode, and dojo mode without a drum party, leave as soon as the common texts
// are set.
void StageInfoDialog::initCampaign(const PlayerStageData* record, int festScore, int festRank)
{
    AnimationPlayer* layout = _layoutPlayer;
    // 21. The score texts.
    const bool boost = _rewardBoostDouble || _rewardBoostTriple;
    showPart(layout, "ui_txt_reward_boost_2", _rewardBoostDouble);
    showPart(layout, "ui_txt_reward_boost_3", _rewardBoostTriple);
    // The boosted reward takes the place of the score and rank texts, which is also why the best
    // score below is skipped when a boost is active.
    if (boost) {
        for (const char* part : {"num_set_right_num_9digit_1", "ui_txt_num_empty_2", "ui_txt_result_bestscore",
                                 "ui_txt_result_worldrank", "ui_txt_num_empty_1"})
            showPart(layout, part, false);
    }
    // All rank texts start hidden; setRank or the ranking listener shows the ones that apply.
    for (const char* part :
         {"num_set_right_num_7digit_1", "num_set_right_num_7digit_2", "ui_txt_num_rank", "ui_txt_num_rank_out"})
        showPart(layout, part, false);

    // 22. The campaign section.
    if (isCraftMode())
        return;
    const EventData* drum = getDrumPartyEventData();
    if (isDojoMode() && !drum)
        return;
    GameManager* manager = GameManager::getInstance();
    if (isSugorokuMode()) {
        SugorokuInfo* sugoroku = manager->getSugorokuInfo();
        // In stop stage mode the streak is passed over. Both campaign getters give null in
        // sugoroku mode and record is null too, so the campaign and best score sections below are
        // skipped as well.
        if (!sugoroku->isStopStageMode()) {
            const int streak = sugoroku->getSugorokuData().getStageClearStreak();
            const bool going = streak >= 1 && streak <= SUGOROKU_STREAK_GOING_MAX;
            showPart(layout, "layout_sugoroku_clear_con", going);
            showPart(layout, "layout_sugoroku_clear_con_end", !going);
            CommonUtil::SetNumberCellRight(
                nested(nested(layout, "layout_sugoroku_clear_con"), "num_set_right_sugoroku_num_cle_1"), streak, 5);
            return;
        }
    }
    const EventData* campaign = getContinueClearCpEventData();
    if (campaign && !isDojoMode()) {
        // A restart shows level 0 whatever the campaign has stored, and that also keeps the
        // tutorial from playing. Otherwise a negative point is the sign that the tutorial is due.
        const int level = isSendResultRetry() ? 0 : campaign->getPoint();
        setClearCpEvent(level < 0);
        AnimationPlayer* part = nested(layout, boost ? "layout_clearcp" : "layout_clearcp_only");
        makeButton(part, "button_common_info", [this](AnimationPartSprite*) {
            if (isTapable())
                BaseDialog::openDialog(ClearCPTutorialPageDialog::create(), nullptr, 0);
        });
        if (level < 0)
            playClearCpTutorial(!boost);
        const auto& ext = campaign->getExtInfoList();
        // Only the first entry is tested. The offer opens a frame later, when the build of this
        // dialog is over.
        if (!ext.empty() && ext.front().getEventStageId() == CONTINUE_STATUS_OFFER)
            CommonUtil::DelayFrame(this, [this] { openClearCpEventContinueDialog(); }, 1);
        return;
    }
    if (drum) {
        // The sign of getPoint() only decides about the tutorial; the level shown comes from
        // getMaxPoint(). A restart sets both to 0.
        const int point = isSendResultRetry() ? 0 : drum->getPoint();
        const int fever = isSendResultRetry() ? 0 : drum->getMaxPoint();
        makeButton(layout, "button_dramfever_info", [this](AnimationPartSprite*) { onTapDrumPartyInfoButton(); });
        setDrumPartyEvent(point < 0, fever);
        const auto& ext = drum->getExtInfoList();
        if (!ext.empty() && ext.front().getEventStageId() == CONTINUE_STATUS_OFFER)
            CommonUtil::DelayFrame(this, [this] { openDrumPartyEventContinueDialog(); }, 1);
        return;
    }
    // The score is at hand in the record, but the rank comes later: ui_txt_num_empty_1 stays
    // visible until EVENT_UPDATE_RANKING arrives. A rank of -1 then shows the out-of-rank text, as
    // one above the seven-digit limit does.
    if (record && record->starCount > 0 && !boost) {
        CommonUtil::SetNumberCellRight(nested(layout, "num_set_right_num_9digit_1"), record->score, 4);
        showPart(layout, "ui_txt_num_empty_2", false);
        _eventManager.addOneTimeListener(EventName::EVENT_UPDATE_RANKING, [this](engine::EventCustom*) {
            const int rank = GameManager::getInstance()->getStageInfo()->getWorldRank();
            if (rank == -1 || rank > WORLD_RANK_MAX)
                showPart(_layoutPlayer, "ui_txt_num_rank_out", true);
            else
                setRank(rank);
            showPart(_layoutPlayer, "ui_txt_num_empty_1", false);
        });
        return;
    }
    if (isFestMode() && festRank != 0 && festScore != 0) {
        CommonUtil::SetNumberCellRight(nested(layout, "num_set_right_num_9digit_1"), festScore, 4);
        showPart(layout, "ui_txt_num_empty_2", false);
        setRank(festRank);
        showPart(layout, "ui_txt_num_empty_1", false);
        return;
    }
    showPart(layout, "num_set_right_num_9digit_1", false);
}

void StageInfoDialog::initEventBoostBadge()
{
    showPart(_mainPlayer, "badge_event_boost", false);
    showPart(_mainPlayer, "badge_event_boost_1", false);
    GameManager* manager = GameManager::getInstance();
    const EventData* point =
        manager->getEventInfo()->getEventData(gameData()->getLastEventId(), EVENT_TYPE_POINT);
    // The badge needs point event data that has an entry for this very stage; without one both
    // badges stay hidden.
    const EventData::ExtInfo* ext = point ? point->getExtInfo(_stageId) : nullptr;
    if (!ext)
        return;
    const StageMast* row = manager->getStageMast(_stageId);
    const char* badge = row && row->difficulty == 1 ? "badge_event_boost_1" : "badge_event_boost";
    showPart(_mainPlayer, badge, true);
    // For 3 the part keeps its own picture. Other values swap the cell: 5 gives
    // ui_txt_point_boost_5, and 12 is limited to ui_txt_point_boost_9.
    if (ext->getValue() == 3)
        return;
    if (AnimationPlayer* player = nested(_mainPlayer, badge))
        player->setPartCell("ui_txt_point_boost_3", "ui_event_txt",
                            format("ui_txt_point_boost_%d", std::min(ext->getValue(), EVENT_BOOST_SHOWN_MAX)));
}

void StageInfoDialog::initModeExtras()
{
    GameManager* manager = GameManager::getInstance();
    EventInfo* events = manager->getEventInfo();
    if (isFestMode()) {
        makeButton(_mainPlayer, "button_bonus_info", [this](AnimationPartSprite*) { onTapFestBonusInfoButton(); });
        showPart(_mainPlayer, "badge_bonus_balloon", events->getBalloonBonusCount() > 0);
        // The stored points are drawn first. update() then takes off the seconds passed since the
        // check date and redraws if the value differs.
        _festBonusGauge = events->getFestScoreBonusPoint();
        setScoreupBonusGauge(_festBonusGauge);
        initBonusMaxDrinkBtn();
    } else if (isCraftMode()) {
        const int boost = manager->getCraftInfo()->getHelpBoostNo();
        // At most one badge is visible: boost 2 shows the second, and a value outside 1 to 5 shows
        // none.
        for (int i = 1; i <= 5; ++i)
            showPart(_mainPlayer, format("badge_craft_cheer_boost_%d", i), i == boost);
    } else if (isDinnerMode()) {
        const int cleared = manager->getDinnerInfo()->getStageStarChallengeMissionClearCount(_stageId);
        // The four flags exclude each other: below 1 shows the off picture, 1 and 2 their own, and
        // 3 or more share ui_flag_dinner_base_3.
        showPart(_layoutPlayer, "ui_flag_dinner_base_off", cleared < 1);
        showPart(_layoutPlayer, "ui_flag_dinner_base_1", cleared == 1);
        showPart(_layoutPlayer, "ui_flag_dinner_base_2", cleared == 2);
        showPart(_layoutPlayer, "ui_flag_dinner_base_3", cleared > 2);
        makeButton(_layoutPlayer, "button_challenge_challenge_1",
                   [this](AnimationPartSprite*) { onTapDinnerChallengeButton(); });
    }
    // 25. The event boost button shows with an area boost only.
    const GameData* game = gameData();
    const EventInfo::EventAreaBoostPomuList* boosts =
        game->isEventMap() ? events->GetEventAreaBoostPomuMast(game->getLastEventId()) : nullptr;
    // Wired in every mode and then hidden unless this is an event map with at least one boosted
    // character.
    makeButton(_mainPlayer, "button_event_boost", [this](AnimationPartSprite*) { onTapEventBoostButton(); });
    showPart(_mainPlayer, "button_event_boost", boosts && !boosts->empty());
}

// --- sections ---

void StageInfoDialog::setClearCpEvent(bool forced)
{
    // Redraws the clear campaign part. With forced on, the badges show level 5 while the number
    // shows 0, the state in which the tutorial starts. With it off the stored point counts: 3
    // stays 3, -1 becomes 5 and 1000 becomes 999.
    const EventData* campaign = getContinueClearCpEventData();
    if (!campaign)
        return;
    int level = CLEAR_CP_LEVEL_FORCED;
    if (!forced) {
        level = isSendResultRetry() ? 0 : campaign->getPoint();
        if (level < 0)
            level = CLEAR_CP_LEVEL_FORCED;
        else if (level >= CLEAR_CP_LEVEL_CAP)
            level = CLEAR_CP_LEVEL_SHOWN_MAX;
    }
    const bool boost = _rewardBoostDouble || _rewardBoostTriple;
    showPart(_layoutPlayer, "layout_clearcp", boost);
    showPart(_layoutPlayer, "layout_clearcp_only", !boost);
    AnimationPlayer* part = nested(_layoutPlayer, boost ? "layout_clearcp" : "layout_clearcp_only");
    if (!part)
        return;
    // Level 0 holds the part on its first frame; other levels let it run.
    if (level != 0)
        part->animeResume();
    else
        part->animePause(0);
    part->setPartVisible("ui_reward_coin_boost", _rewardBoostDouble);
    part->setPartVisible("ui_reward_coin_boost_1", _rewardBoostTriple);
    CommonUtil::SetNumberCellCenter(nested(part, "num_set_center_clearcp"), forced ? 0 : level, 5);
    // Levels 1 to 4 light one badge each and the fifth covers everything above: 3 lights badge 3,
    // 12 lights badge 5 and 0 lights none.
    for (int i = 1; i <= CLEAR_CP_BADGES + 1; ++i) {
        const bool shown = i <= CLEAR_CP_BADGES ? level == i : level > CLEAR_CP_BADGES;
        part->setPartVisible(format("ui_clear_bonus_badge_%d", i), shown);
        part->setPartVisible(format("layout_clearcp_bonus_%d", i), shown);
    }
    // The time texts are made anew on the part chosen above, then filled at once so they do not
    // stay blank until the next one-second refresh.
    setClearCpEventEndDate(part);
    updateClearCpEventEndDate();
}

void StageInfoDialog::setClearCpEventEndDate(AnimationPlayer* player)
{
    // Runs on each redraw, so the results of the previous call are dropped first. The date text is
    // owned here and deleted; the number cell hangs in the animation, so only the pointer is
    // cleared.
    _clearCpTimeCell = nullptr;
    delete _clearCpDateText;
    _clearCpDateText = nullptr;
    if (!player)
        return;
    if (AnimationPlayer* time = nested(player, "num_time_num_time_mission_1")) {
        _clearCpTimeCell = CommonUtil::MakeNumberSpriteCell(time, 5, 0, 6);
        if (_clearCpTimeCell) {
            // Takes out the cell an earlier call added under this name, so that two clocks do not
            // lie on top of each other.
            time->removeChildByName("NumberSprite", true);
            _clearCpTimeCell->addToOwnPlayer("NumberSprite");
            // Hidden until updateClearCpEventEndDate has chosen between the day text and the
            // clock.
            _clearCpTimeCell->setVisible(false);
        }
    }
    _clearCpDateText = new SSFontData();
    AnimationPlayer* date = nested(player, "num_time_num_time_event_1");
    _clearCpDateText->initPivotX(date, "ui_dummy_systemfont");
    _clearCpDateText->partName = "ui_dummy_systemfont";
    _clearCpDateText->fontSize = isEnglish() ? 16 : 21;
    _clearCpDateText->fontColor = WHITE;
    _clearCpDateText->setTTFText("");
}

// Shows whole days or a clock, never both: the text from one day up, the number cell below that,
// and neither once the time is over. If the campaign data is gone, the display is left as it
// stands.
void StageInfoDialog::updateClearCpEventEndDate()
{
    const EventData* campaign = getContinueClearCpEventData();
    if (!campaign)
        return;
    const int64_t remaining = campaign->getEndDate() - now();
    int days = 0;
    // Limited to 0 from below, so that TimeDecode is not handed a negative time after the end
    // date.
    CommonUtil::TimeDecode(std::max<int64_t>(remaining, 0), [&days](int d, int, int, int) { days = d; });
    if (days >= 1) {
        if (_clearCpDateText)
            _clearCpDateText->setTTFText(CommonUtil::formatText(getLocalizedString("LS_TEXT_FORMAT_REMAINING_DAY"), {days}));
        if (_clearCpTimeCell)
            _clearCpTimeCell->setVisible(false);
        return;
    }
    if (_clearCpDateText)
        _clearCpDateText->setTTFText("");
    if (!_clearCpTimeCell)
        return;
    if (remaining > 0) {
        // The format function gets whole seconds: 3725000 ms remaining are passed on as 3725.
        _clearCpTimeCell->setNumber(CommonUtil::getTimeFormat(remaining / MS_PER_SECOND));
        _clearCpTimeCell->setVisible(true);
    } else {
        _clearCpTimeCell->setVisible(false);
    }
}

void StageInfoDialog::playClearCpTutorial(bool only)
{
    if (!getContinueClearCpEventData())
        return;
    // Taps stay off until finishClearCpTutorial turns them on again, so each path from here on has
    // to end there.
    setTapable(false);
    AnimationResourceManager::getInstance()->addData("ui/ui_info.ssbp");
    const std::string animation =
        only ? "anm_clearcp_tuto/clearcp_pomugami_bonus_1" : "anm_clearcp_tuto/clearcp_pomugami_bonus";
    AnimationPlayer* tutorial = AnimationPlayer::create("ui_info");
    // In lenient mode the tutorial goes ahead even if the animation name is not found.
    if (!tutorial || !(tutorial->isAnimeExist(animation) || ss::isLenientMode())) {
        // A tutorial that cannot play goes on at once, as a step whose dialog cannot be made does: the
        // forced level and the rebuilt slots still come, on the next frame, once the listeners are in place.
        CommonUtil::DelayFrame(
            this,
            [this, only] {
                showClearCpForcedLevel(only);
                finishClearCpTutorial();
            },
            1);
        return;
    }
    addChild(tutorial, 0, "ClearCpTutorial");
    auto* wait = engine::DelayTime::create(CommonUtil::FrameToSec(CLEAR_CP_TUTORIAL_WAIT_FRAMES));
    auto* open = engine::CallFunc::create([tutorial, animation] { tutorial->play(animation, "open", "opened", 1); });
    auto* show = engine::DelayTime::create(CommonUtil::FrameToSec(CLEAR_CP_TUTORIAL_SHOW_FRAMES));
    auto* close = engine::CallFunc::create([tutorial, animation] {
        // Set only now, so the end of the opening motion does not remove the node and the end of
        // the closing one does.
        tutorial->setPlayEndCallback([](ss::Player* player) { player->removeFromParentAndCleanup(true); });
        // A tutorial without its close labels goes at once.
        if (!tutorial->play(animation, "close", "closed", 1))
            tutorial->removeFromParentAndCleanup(true);
    });
    auto* level = engine::CallFunc::create([this, only] { showClearCpForcedLevel(only); });
    auto* settle = engine::DelayTime::create(CommonUtil::FrameToSec(CLEAR_CP_TUTORIAL_WAIT_FRAMES));
    auto* done = engine::CallFunc::create([this] { finishClearCpTutorial(); });
    // Runs on the dialog and not on the tutorial node, so the remaining steps still come after
    // that node has removed itself. The waits add up to 30 + 180 + 30 = 240 frames, and the
    // closing motion is not waited for separately. The null pointer ends the argument list.
    runAction(engine::Sequence::create(wait, open, show, close, level, settle, done, nullptr));
}

// Writes 5 into the number that setClearCpEvent(true) left at 0; the badges already stand at that
// level. The flag has to name the same layout part that setClearCpEvent made visible.
void StageInfoDialog::showClearCpForcedLevel(bool only)
{
    AnimationPlayer* part = nested(_layoutPlayer, only ? "layout_clearcp_only" : "layout_clearcp");
    CommonUtil::SetNumberCellCenter(nested(part, "num_set_center_clearcp"), CLEAR_CP_LEVEL_FORCED, 5);
}

// Last step of both tutorial paths. The event makes the listener from initWithStageId rebuild the
// item slots and the campaign part.
void StageInfoDialog::finishClearCpTutorial()
{
    setTapable(true);
    EventManager::dispatch(EventName::EVENT_CONTINUE_CLEAR_CP_EVENT_DATA);
}

void StageInfoDialog::setDrumPartyEvent(bool tutorial, int level)
{
    // Dojo mode uses the _only parts whatever the reward flags say; other modes use them when no
    // reward boost is active.
    const bool only = isDojoMode() || !(_rewardBoostDouble || _rewardBoostTriple);
    AnimationPlayer* layout = _layoutPlayer;
    for (const char* part : {"layout_dramfever_tuto", "dramfever_tuto_pomugami"}) {
        if (!tutorial) {
            showPart(layout, part, false);
            continue;
        }
        if (AnimationPlayer* player = nested(layout, part)) {
            // Held on the first frame and resumed 30 frames later, so the motion does not start
            // while the dialog has only just been built.
            player->animePause(0);
            CommonUtil::DelayFrame(this, [player] { player->animeResume(); }, DRUM_TUTORIAL_WAIT_FRAMES);
        }
    }
    // Shows the one part whose number equals the level: 3 with a reward boost shows
    // layout_dramfever_3. A level outside 0 to 5 matches none and hides them all.
    for (int i = 0; i <= DRUM_LEVELS; ++i)
        showPart(layout, format(only ? "layout_dramfever_%d_only" : "layout_dramfever_%d", i), i == level);
    if (!only) {
        showPart(layout, "ui_reward_coin_boost_double", _rewardBoostDouble);
        showPart(layout, "ui_reward_coin_boost_triple", _rewardBoostTriple);
    }
}

// English fills the second digit part and leaves ui_txt_num_rank hidden; other languages show that
// text together with the first digit part. initCampaign has hidden all of them beforehand, so
// nothing is hidden here.
void StageInfoDialog::setRank(int rank)
{
    if (!isEnglish()) {
        showPart(_layoutPlayer, "ui_txt_num_rank", true);
        showPart(_layoutPlayer, "num_set_right_num_7digit_1", true);
        CommonUtil::SetNumberCellRight(nested(_layoutPlayer, "num_set_right_num_7digit_1"), rank, 4);
        return;
    }
    showPart(_layoutPlayer, "num_set_right_num_7digit_2", true);
    CommonUtil::SetNumberCellRight(nested(_layoutPlayer, "num_set_right_num_7digit_2"), rank, 4);
}

void StageInfoDialog::setScoreupBonusGauge(int value)
{
    UIManager::setScoreupBonusGauge(nested(_mainPlayer, "set_fes_scoreup-bonus"), value, false);
}

void StageInfoDialog::updateOtomoBoostTime()
{
    // No text means there was no boost badge to begin with, or its time has already run out.
    if (!_boostTimeText)
        return;
    const int64_t left = GameManager::getInstance()->getPomuInfo()->getOtomoPomuDelCountDoubleDate() - now();
    if (left <= 0) {
        _boostTimeText->setTTFText("");
        showPart(_mainPlayer, "badge_otomo_boost", false);
        // Deleted and set to null, so later refreshes leave at the first test and the event is
        // sent once.
        delete _boostTimeText;
        _boostTimeText = nullptr;
        EventManager::dispatch(EventName::EVENT_OPNE_ITEM_FREE_END_DIALOG);
        return;
    }
    std::string text;
    // The result comes out through a reference, so this relies on TimeDecode calling back before
    // it returns. From one day up only the day text is shown; 3 hours, 7 minutes and 9 seconds
    // give 03:07:09.
    CommonUtil::TimeDecode(left, [&text](int days, int hours, int minutes, int seconds) {
        if (days >= 1) {
            text = CommonUtil::formatText(getLocalizedString("LS_TEXT_FORMAT_REMAINING_DAY"), {days});
            return;
        }
        char clock[32];
        std::snprintf(clock, sizeof clock, "%02d:%02d:%02d", hours, minutes, seconds);
        text = clock;
    });
    _boostTimeText->setTTFText(text);
}

// Replaces the pieces initMissions drew as character 0 with the characters chosen for the stage.
// The result says whether the list held at least one such mission.
bool StageInfoDialog::playMissionChange()
{
    GameManager* manager = GameManager::getInstance();
    const GameManager::StageMissionList* missions = manager->getStageMissionMast(_stageId);
    if (!missions)
        return false;
    const std::vector<int>& pomuIds = manager->getStageInfo()->getMissionPomuId();
    const int m = static_cast<int>(missions->size());
    bool changed = false;
    for (int n = 0; n < m; ++n) {
        const StageMissionMast* mission = (*missions)[static_cast<size_t>(n)].get();
        if (!mission)
            continue;
        const int id = mission->gimmickId;
        if (id != GIMMICK_POMU && id != GIMMICK_POMULING_1 && id != GIMMICK_POMULING_2)
            continue;
        // Characters are matched by mission position, so a gimmick mission uses up an index as
        // well. With two characters listed, the mission at position 2 falls back to character 0.
        const int pomuId = static_cast<size_t>(n) < pomuIds.size() ? pomuIds[static_cast<size_t>(n)] : 0;
        Pomu* piece = id == GIMMICK_POMULING_2 ? Pomu::createWithPomuIdForImageOnly(pomuId, GIMMICK_POMULING_2)
                                               : Pomu::createWithPomuIdForImageOnly(pomuId);
        if (piece) {
            piece->playAnime(static_cast<PomuBase::EAnimeType>(MISSION_CHANGE_ANIME), 1);
            piece->setCascadeOpacityEnabled(true);
        }
        if (id == GIMMICK_POMU)
            CommonUtil::playChangeMissionPomu(_layoutPlayer, m, n, piece, mission->count);
        else
            CommonUtil::playChangeMissionPomulingPomu(_layoutPlayer, m, n, piece);
        changed = true;
    }
    // Played once after the loop, however many pieces changed.
    if (changed)
        AudioManager::getInstance()->playSE(SE_MISSION_CHANGE);
    return changed;
}

// --- per frame and lifecycle ---

void StageInfoDialog::update(float dt)
{
    // The dialog's own clocks only: the maintenance banners are the screens' business.
    if (isFestMode()) {
        EventInfo* events = GameManager::getInstance()->getEventInfo();
        // The bonus loses a point for each whole second since the check date and stops at 0: 300
        // points after 45.9 seconds give 255.
        const int64_t elapsed = (now() - events->getFestScoreBonusCheckDate()) / MS_PER_SECOND;
        const int value = static_cast<int>(std::max<int64_t>(0, events->getFestScoreBonusPoint() - elapsed));
        // This runs each frame, so the gauge is redrawn and the drink button told only when the
        // whole number has changed.
        if (value != _festBonusGauge) {
            _festBonusGauge = value;
            setScoreupBonusGauge(value);
            EventManager::dispatch(EventName::EVENT_UPDATE_BONUS_MAX_DRINK_BTN);
        }
    }
    _secondTimer += dt;
    if (_secondTimer < 1.0f)
        return;
    // What exceeds one second is dropped. The refreshes may come a little late, but each computes
    // its time from the clock and not from this timer.
    _secondTimer = 0;
    updateClearCpEventEndDate();
    updateOtomoBoostTime();
    updateFreeItemTime();
}

void StageInfoDialog::opened()
{
    checkAndSetTappable();
    TutorialManager* tutorial = TutorialManager::getInstance();
    // A tutorial already under way goes first and keeps the stage's own from starting. The stage's
    // own starts only while it is not completed.
    if (tutorial->isPlaying()) {
        playTutorial(tutorial->getCurrentTutorial()->tutorialId);
        return;
    }
    GameManager* manager = GameManager::getInstance();
    if (const TutorialMast* before = manager->getStageBeforeTutorial(_stageId)) {
        if (!manager->isCompletedTutorial(before->tutorialId))
            startTutorial(before->tutorialId);
    }
}

void StageInfoDialog::closed()
{
    UiStageBaseDialog::closed();
    // Done after the base class has handled the close, and whatever the result code was.
    if (PlayerData* me = GameManager::getInstance()->getMyPlayerData())
        me->clearResurvedCurrency();
}

void StageInfoDialog::cleanup()
{
    UiStageBaseDialog::cleanup();
    // Called from here because in the destructor the call would no longer reach the override in
    // RetryStageInfoDialog, which keeps the files loaded.
    removeSsbp();
}

engine::Node* StageInfoDialog::getTutorialFocusPart(int kind, EFocusAnime& focusAnime)
{
    // The play button sits in the main animation and the item buttons in the layout part. Item
    // kinds count from 2102, so 2104 gives button_item_item_a-3_1. Other kinds give null and leave
    // focusAnime untouched.
    if (kind == TUTORIAL_PLAY) {
        focusAnime = FOCUS_ANIME_LARGE;
        return _mainPlayer ? _mainPlayer->spriteOfPart("button_all_play_1") : nullptr;
    }
    if (kind >= TUTORIAL_FIRST_ITEM && kind <= TUTORIAL_LAST_ITEM) {
        focusAnime = FOCUS_ANIME_SMALL;
        return _layoutPlayer ? _layoutPlayer->spriteOfPart(
                                   format("button_item_item_a-%d_1", kind - TUTORIAL_FIRST_ITEM + 1))
                             : nullptr;
    }
    return nullptr;
}

void StageInfoDialog::setUpButtonTutorial(int kind)
{
    // Slot indexes start at 0 where the part names start at 1, so kind 2104 refreshes slot 2.
    if (kind >= TUTORIAL_FIRST_ITEM && kind <= TUTORIAL_LAST_ITEM)
        updateItemNumber(kind - TUTORIAL_FIRST_ITEM);
}

void StageInfoDialog::buttonTutorialCallback(int kind)
{
    TutorialManager* tutorial = TutorialManager::getInstance();
    // Advanced first, so the id read below belongs to the next step. That step is started here
    // only after an item step, and isPlaying() is asked because advancing may have ended the
    // tutorial.
    tutorial->advanceTutorial();
    if (kind >= TUTORIAL_FIRST_ITEM && kind <= TUTORIAL_LAST_ITEM && tutorial->isPlaying())
        playTutorial(tutorial->getCurrentTutorial()->tutorialId);
}
