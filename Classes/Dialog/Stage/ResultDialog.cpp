/*
 * Builds and runs the window that follows a stage: the map type and the outcome pick its
 * animation, layout and buttons, then score, items, record and badges are filled in and a figure
 * acts out the result. initWithCode() does the building and leaves the figure paused; opened()
 * sets it moving after a short wait. From there a clear advances by callbacks, one animation step
 * starting the next, until the high-score and rank-up notices have had their turn. Stage, score
 * and event data come from the shared managers, so the window speaks for the last stage held in
 * the game data. Two small reward dialogs, opened from here, close the file.
 */
#include "Dialog/Stage/ResultDialog.h"

#include "App/GameData.h"
#include "App/GameManager.h"
#include "App/PlayerData.h"
#include "Core/AudioManager.h"
#include "Core/CommonUtil.h"
#include "Core/EventManager.h"
#include "Core/EventName.h"
#include "Core/LocalizedManager.h"
#include "Core/ResourcesManager.h"
#include "Core/TutorialManager.h"
#include "Data/CraftInfo.h"
#include "Data/DinnerInfo.h"
#include "Master/DinnerStageStarChallengeMast.h"
#include "Data/EventData.h"
#include "Data/EventInfo.h"
#include "Data/EventStageInfo.h"
#include "Data/FestRankingData.h"
#include "Data/NoticeInfo.h"
#include "Data/StageInfo.h"
#include "Data/SugorokuInfo.h"
#include "Dialog/Fest/FestRankUpDialog.h"
#include "Dialog/Stage/OvertakeHighScoreDialog.h"
#include "Dialog/Stage/ResultReportDialog.h"
#include "Dialog/Sugoroku/SugorokuClearRewardDialog.h"
#include "Game/Pomu/ScoreCount.h"
#include "Master/StageMast.h"
#include "UI/Player/AnimationPlayer.h"
#include "UI/Player/NumberSpriteCell.h"
#include "UI/UIManager.h"

#include <algorithm>
#include <chrono>
#include <map>
#include <numeric>
#include <random>

namespace {

// The first of four consecutive clear sounds; startPomugami() adds the stars to it.
constexpr AudioManager::SE SE_CLEAR_1 = 46;
constexpr AudioManager::ME ME_FAILED = 1;
// Seven digits, as many as the rank's number parts are named for; a larger rank shows the
// out-of-ranking text.
constexpr int WORLD_RANK_SHOWN_MAX = 9999999;
constexpr int CLEAR_CP_SHOWN_MAX = 999;
constexpr int COINS_SHOWN_MAX = 999;
constexpr int COMMODITY_CLOVER = 101;
constexpr int COMMODITY_COIN = 511;
constexpr int COMMODITY_DICE = 7000;
// First and last are both included: ids 7001 to 7006 are special dice.
constexpr int COMMODITY_SPECIAL_DICE_FIRST = 7001;
constexpr int COMMODITY_SPECIAL_DICE_LAST = 7006;
constexpr int COMMODITY_SUGOROKU_POINT = 7010;
constexpr float OPEN_WAIT_SECONDS = 0.5f;
constexpr float FAILED_EVENT_SECONDS = 1.0f;
constexpr float REPORT_WAIT_SECONDS = 0.5f;
constexpr float FEST_GAUGE_SECONDS = 0.5f;
constexpr float FEST_GAUGE_HOLD_SECONDS = 1.0f;
constexpr const char* FEST_GAUGE_PART = "set_fes_scoreup-bonus";

GameManager* manager()
{
    return GameManager::getInstance();
}

GameData* game()
{
    return GameManager::getInstance()->getGameData();
}

const std::string& lastEventId()
{
    return GameManager::getInstance()->getGameData()->getLastEventId();
}

} // namespace

// Null when the build fails. Otherwise the dialog is autoreleased, so the caller has to open or
// retain it before the pool lets it go.
ResultDialog* ResultDialog::createWithCode(ECreateCode code)
{
    auto* dialog = new ResultDialog();
    if (!dialog->initWithCode(code)) {
        delete dialog;
        return nullptr;
    }
    dialog->autorelease();
    return dialog;
}

// --- modes and looks ---

bool ResultDialog::isTrialMode()
{
    return game()->getIsTrialStage();
}
bool ResultDialog::isFestMode()
{
    return game()->isFestMap();
}
bool ResultDialog::isDojoMode()
{
    return game()->isDojoMap();
}
bool ResultDialog::isCraftMode()
{
    return game()->isCraftMap();
}
bool ResultDialog::isDinnerMode()
{
    return game()->isDinnerMap();
}
bool ResultDialog::isSugorokuMode()
{
    return game()->isSugorokuMap();
}

bool ResultDialog::isPointEvent()
{
    return manager()->getEventInfo()->isPointEvent(lastEventId());
}

bool ResultDialog::isStopSquareStage() const
{
    return game()->isSugorokuMap() && manager()->getSugorokuInfo()->isStopStageMode();
}

// Derived from the data key, so that the file loaded and the key passed to
// AnimationPlayer::create() name the same package.
std::string ResultDialog::getSsbpPath()
{
    return "ui/" + getDataKey() + ".ssbp";
}

// Trial and point-event plays have no package of their own and use the normal one; getSsaeName()
// tells them apart inside it.
std::string ResultDialog::getDataKey()
{
    if (isFestMode())
        return "ui_menu_stage_02_fes";
    if (isDojoMode())
        return "ui_menu_stage_03_dojo";
    if (isCraftMode())
        return "ui_menu_stage_04_craft";
    if (isDinnerMode())
        return "ui_menu_stage_05_dinner";
    if (isSugorokuMode())
        return "ui_menu_stage_06_sugoroku";
    return "ui_menu_stage_01_normal";
}

// The order decides when two conditions hold together: the festival wins over a point event, and a
// point event over a trial. getLayoutName() has its own order, with the trial first, so a change
// here does not carry over.
std::string ResultDialog::getSsaeName()
{
    if (isFestMode())
        return "anm_dlg_result_fes";
    if (isPointEvent())
        return "anm_dlg_result_event";
    if (isTrialMode())
        return "anm_dlg_result_trial";
    if (isDojoMode())
        return "anm_dlg_result_dojo";
    if (isCraftMode())
        return "anm_dlg_result_craft";
    if (isDinnerMode())
        return "anm_dlg_result_dinner";
    if (isSugorokuMode())
        return isStopSquareStage() ? "anm_dlg_result_sugoroku_bonus" : "anm_dlg_result_sugoroku";
    return "anm_dlg_result";
}

// Festival and point-event results have no motion of their own and fall through to the normal
// pair. The answer depends on _cleared, which must be set before anyone asks.
std::string ResultDialog::getMotionName()
{
    if (isTrialMode())
        return _cleared ? "dlg_result_clear_trial" : "dlg_result_failed_trial_renewal";
    if (isDojoMode())
        return _cleared ? "dlg_result_clear_dojo" : "dlg_result_failed_dojo";
    if (isCraftMode())
        return _cleared ? "dlg_result_craft_clear" : "dlg_result_craft_failed";
    if (isDinnerMode())
        return _cleared ? "dlg_result_dinner_clear" : "dlg_result_dinner_failed_renewal";
    if (isSugorokuMode())
        return _cleared ? "dlg_result_sugoroku_clear" : "dlg_result_sugoroku_failed";
    return _cleared ? "dlg_result_clear" : "dlg_result_failed_renewal";
}

std::string ResultDialog::getLayoutName()
{
    if (isTrialMode())
        return _cleared ? "dlg_clear" : "dlg_failed_trial_renewal";
    if (isFestMode())
        return _cleared ? "dlg_clear_fes" : "dlg_failed_fes_renewal";
    if (isPointEvent())
        return _cleared ? "dlg_clear_event" : "dlg_failed_event_renewal";
    if (isDojoMode())
        return _cleared ? "dlg_clear" : "dlg_failed";
    if (isCraftMode())
        return _cleared ? "dlg_stage_result_craft" : "dlg_stage_result_craft_1";
    if (isDinnerMode())
        return _cleared ? "dlg_clear_dinner" : "dlg_failed_dinner_renewal";
    if (isSugorokuMode()) {
        // The stop-square variant is a special case of the board-game map, so it is asked only
        // inside this branch.
        if (isStopSquareStage())
            return _cleared ? "dlg_clear_sugoroku_bonus" : "dlg_stage_result_sugoroku_bonu_1";
        return _cleared ? "dlg_clear_sugoroku" : "dlg_falied_sugoroku";
    }
    return _cleared ? "dlg_clear" : "dlg_failed_renewal";
}

// Null without a main player, which is why callers test it; looked up anew at each call rather
// than stored.
AnimationPlayer* ResultDialog::getLayout()
{
    return _mainPlayer ? _mainPlayer->playerOfPart(_layoutName) : nullptr;
}

void ResultDialog::getButtonSettings(std::vector<ButtonResult>& settings)
{
    if (isDojoMode()) {
        settings.push_back({nullptr, _cleared ? "button_close" : "result_retry", _cleared ? RESULT_CLOSE : RESULT_RETRY});
    } else if (isCraftMode()) {
        settings.push_back({nullptr, "button_common_close2_1", RESULT_CLOSE});
    } else if (isSugorokuMode() && isStopSquareStage()) {
        settings.push_back({nullptr, "button_stage_close_1", RESULT_CLOSE});
        settings.push_back({nullptr, "result_retry", RESULT_NEXT});
    } else if (isSugorokuMode()) {
        settings.push_back({nullptr, "button_stage_close", RESULT_CLOSE});
        settings.push_back({nullptr, "result_next", RESULT_NEXT});
    } else {
        const StageMast* row = manager()->getStageMast(game()->getLastStageId());
        // Only a failed normal-map stage of difficulty 1 uses the hard retry part; a missing
        // master row counts as not hard.
        const bool hardFailed = game()->isNormalMap() && !_cleared && row && row->difficulty == 1;
        settings.push_back({nullptr, hardFailed ? "hardmode_result_retry" : "result_retry", RESULT_RETRY});
        // A failure outside the festival and the trial gets no second button, just retry and the
        // close button added below. The trial's "next" part merely closes, as there is no next
        // stage to go to from it.
        if (isFestMode())
            settings.push_back({nullptr, "fes_result_close", RESULT_CLOSE});
        else if (isTrialMode())
            settings.push_back({nullptr, "result_next", RESULT_CLOSE});
        else if (_cleared)
            settings.push_back({nullptr, "result_next", RESULT_NEXT});
    }
    // _layoutName must be filled by now. Its characters are passed by pointer, and the member
    // outlives this call where a string returned by getLayoutName() would not.
    settings.push_back({_layoutName.c_str(), "button_common_close_1", RESULT_CLOSE});
}

const EventData* ResultDialog::getContinueClearCpEventData()
{
    if (game()->isEventMap() || game()->isDinnerMap() || isTrialMode() || isFestMode() || isDojoMode() ||
        isCraftMode() || isSugorokuMode())
        return nullptr;
    return manager()->getEventInfo()->getActiveEventSerialCountData(getStageId() + 1);
}

// --- building ---

bool ResultDialog::initWithCode(ECreateCode code)
{
    // The code, the outcome and the layout name are set before the base init, because the name
    // getters and getButtonSettings() read them.
    _code = static_cast<int>(code);
    // Any code other than the two failure codes counts as a clear.
    _cleared = _code != CODE_FAILED && _code != CODE_DOJO_FAILED;
    _layoutName = getLayoutName();
    if (!UiStageBaseDialog::initWithStageId(game()->getLastStageId(), code))
        return false;
    AnimationPlayer* layout = getLayout();
    EventInfo* events = manager()->getEventInfo();

    // 2. The hard stage's look of a failure.
    if (!isFestMode() && !isDojoMode() && !isCraftMode() && !isDinnerMode() && !isSugorokuMode() && !_cleared) {
        const StageMast* row = manager()->getStageMast(getStageId());
        const bool hard = row && row->difficulty == 1;
        if (layout) {
            // Both parts of each pair are set, so exactly one look remains whatever the animation
            // started with.
            layout->setPartVisible("ui_dialog_stage_a", !hard);
            layout->setPartVisible("ui_dialog_stage_hardmode", hard);
        }
        if (_mainPlayer) {
            _mainPlayer->setPartVisible("result_retry", !hard);
            _mainPlayer->setPartVisible("hardmode_result_retry", hard);
        }
    }
    // 3. The challenge's look.
    if (isFestMode()) {
        CommonUtil::setFestTerm(layout, events->getFestTermId(lastEventId()));
        _festBonusShown = events->getFestScoreBonusPoint();
        if (_cleared) {
            // The count-up ends at the current bonus, so the gauge starts a fifth of the maximum
            // below it. Were the maximum 100 and the bonus 60, it would start at 40; a bonus of 10
            // would start at 0 instead of below it.
            _festBonusShown = std::max(0, _festBonusShown - EventInfo::MAX_SCORE_BONUS_POINT / 5);
            // This node is not there to be seen: its x position is the number being animated.
            // While it exists, update() takes the gauge's value from it and not from the clock.
            _festBonusTween = engine::Node::create();
            _festBonusTween->setPositionX(static_cast<float>(_festBonusShown));
            _festBonusTween->setVisible(false);
            addChild(_festBonusTween);
        }
        UIManager::setScoreupBonusGauge(_mainPlayer ? _mainPlayer->playerOfPart(FEST_GAUGE_PART) : nullptr,
                                        _festBonusShown, false);
        // Only the festival needs a frame update, for its gauge.
        scheduleUpdate();
    } else if (game()->getRainbowlagChallenge() == 1 && layout) {
        // The hard look is hidden along with the normal one, as the failure step above may have
        // turned it on. This challenge is tested first and so wins if both are set.
        for (const char* part : {"ui_dialog_stage_a", "ui_dialog_parts_stage", "ui_dialog_stage_hardmode"})
            layout->setPartVisible(part, false);
        layout->setPartVisible("ui_dialog_stage_rainbow", true);
        layout->setPartVisible("ui_dialog_parts_stage_rainbow", true);
    } else if (game()->getGreadFlagChallenge() == 1 && layout) {
        layout->setPartVisible("ui_dialog_stage_a", false);
        layout->setPartVisible("ui_dialog_stage_hardmode", false);
        layout->setPartVisible("ui_dialog_stage_high", true);
    }
    showEarnedItems(layout);
    // 5. Points and score.
    if (layout) {
        if (isFestMode())
            CommonUtil::SetNumberCellRight(layout->playerOfPart("num_3digit_fes"), game()->getEventPoint(), 4);
        else if (isPointEvent())
            if (AnimationPlayer* points = layout->playerOfPart("layout_puzzle_eventpoint"))
                CommonUtil::SetNumberCellRight(points->playerOfPart("num_set_right_num_3digit_1"), game()->getEventPoint(), 4);
        CommonUtil::SetNumberCellRight(layout->playerOfPart("num_9digit"), game()->getScore(), 4);
    }
    if (_cleared)
        showRecord(layout);
    if (isCraftMode())
        showCraft(layout);
    else if (isDinnerMode())
        showDinnerChallenges(layout);
    startPomugami();
    showClearCampaign();
    showBoardGameBadges();
    setReportButton();
    showFailureComment(layout);
    showDrumPartyBadge();
    return true;
}

void ResultDialog::showEarnedItems(AnimationPlayer* layout)
{
    // A copy, so the entry added next does not reach the stage info's own list.
    std::map<int, int> rewards = manager()->getStageInfo()->getStageRewardList();
    // emplace() leaves an existing entry alone: 3 clovers earned stay 3, and with none earned the
    // counter is still written, as 0.
    rewards.emplace(COMMODITY_CLOVER, 0);
    int specialDice = 0;
    int specialAmount = 0;
    for (const auto& [id, amount] : rewards) {
        if (!layout)
            break;
        if (id == COMMODITY_CLOVER) {
            CommonUtil::SetNumberCellRight(layout->playerOfPart("num_3digit_2"), amount, 4);
        } else if (id == COMMODITY_COIN) {
            // The stop-square layout has a four-digit counter and shows the amount as it is; the
            // other layouts have three digits, so 1200 coins show as 999.
            if (isStopSquareStage())
                CommonUtil::SetNumberCellRight(layout->playerOfPart("num_set_right_num_4digit_1"), amount, 4);
            else
                CommonUtil::SetNumberCellRight(layout->playerOfPart("num_3digit"), std::min(amount, COINS_SHOWN_MAX), 4);
        } else if (id == COMMODITY_DICE) {
            if (AnimationPlayer* dice = layout->playerOfPart("layout_puzzle_dice_get"))
                CommonUtil::SetNumberCellRight(dice->playerOfPart("num_set_right_num_3digit_1"), amount, 4);
        } else if (id >= COMMODITY_SPECIAL_DICE_FIRST && id <= COMMODITY_SPECIAL_DICE_LAST) {
            // Only noted here, since one dialog after the loop presents it. The map runs in
            // ascending id order, so of 7002 and 7005 the latter is kept.
            specialDice = id;
            specialAmount = amount;
        } else if (id == COMMODITY_SUGOROKU_POINT) {
            if (AnimationPlayer* points = layout->playerOfPart("layout_puzzle_sugorokupoint_ge_1"))
                CommonUtil::SetNumberCellRight(points->playerOfPart("num_set_right_num_6digit_1"), amount, 4);
        }
    }
    if (specialAmount > 0)
        BaseDialog::openDialog(SugorokuClearRewardDialog::createWithDice(specialDice, specialAmount), nullptr, 0);
}

void ResultDialog::showRecord(AnimationPlayer* layout)
{
    if (!layout)
        return;
    // All rank parts start hidden, because the rank may arrive later; setRank() or the listener
    // below then shows the fitting one.
    for (const char* part : {"num_set_right_num_7digit_1", "num_set_right_num_7digit_2", "ui_txt_num_rank",
                             "ui_txt_num_rank_out"})
        layout->setPartVisible(part, false);
    if (isFestMode()) {
        // The festival's score and rank are already in the event info, so no ranking event is
        // awaited. Without an entry of the player's own the rank stays hidden.
        if (const FestRankingData* mine = manager()->getEventInfo()->getMyFestRankingData(lastEventId())) {
            CommonUtil::SetNumberCellRight(layout->playerOfPart("num_set_right_num_9digit_1"), mine->getScore(), 4);
            setRank(mine->getRank());
        }
        return;
    }
    // These modes show no record and wait for no world rank.
    if (isTrialMode() || isDojoMode() || isCraftMode())
        return;
    const PlayerStageData* record = nullptr;
    // Each kind of map keeps its stage records in a different holder; a stage without a record
    // shows a best score of 0.
    if (game()->isEventMap())
        record = manager()->getEventStageInfo()->getPlayerStageData(getStageId());
    else if (game()->isDinnerMap())
        record = manager()->getDinnerInfo()->getPlayerStageData(getStageId());
    else if (const PlayerData* me = manager()->getMyPlayerData())
        record = me->getPlayerStageData(getStageId());
    CommonUtil::SetNumberCellRight(layout->playerOfPart("num_set_right_num_9digit_1"), record ? record->score : 0, 4);
    // Stands where the rank will be until the ranking event comes.
    engine::Sprite* placeholder = layout->createSpriteWithCell("ui_common_txt", "ui_txt_num_empty");
    AnimationPartSprite* rankPart = layout->spriteOfPart("num_rank");
    if (placeholder && rankPart)
        rankPart->addChild(placeholder, 0);
    // Keeps the placeholder alive for the listener, so that removing it there is valid even if it
    // has left its parent by then.
    engine::RefPtr<engine::Sprite> held(placeholder);
    _eventManager.addOneTimeListener(EventName::EVENT_UPDATE_RANKING, [this, held](engine::EventCustom*) {
        AnimationPlayer* l = getLayout();
        const int rank = manager()->getStageInfo()->getWorldRank();
        // A rank of -1 and one beyond seven digits are treated alike: the out-of-ranking text
        // instead of a number.
        if (rank == -1 || rank > WORLD_RANK_SHOWN_MAX) {
            if (l)
                l->setPartVisible("ui_txt_num_rank_out", true);
        } else {
            setRank(rank);
        }
        if (held)
            held->removeFromParent();
    });
}

void ResultDialog::showCraft(AnimationPlayer* layout)
{
    CraftInfo* craft = manager()->getCraftInfo();
    if (layout) {
        if (AnimationPlayer* points = layout->playerOfPart("layout_puzzle_craftpoint")) {
            if (engine::Texture2D* texture = ResourcesManager::getInstance()->getCraftItTexture())
                points->changeCellMapTexture("ui_dummy_craft_it", texture);
            points->setPartCell("ui_ev000_item1", "ui_dummy_craft_it", "ui_item" + std::to_string(craft->getItemIdFromSlotPos()));
            points->setPartVisible("ui_ev000_item1", true);
            // Starts with the count before boost and clear bonus. The cell is kept so that
            // craftItemCountBoostAnimation() can raise the number after the opening.
            _craftItemCountCell = CommonUtil::SetNumberCellRight(points->playerOfPart("num_set_right_num_3digit_1"),
                                                                 game()->getTargetCraftItemCount(0, false), 4);
        }
        layout->setPartVisible("eff_craft_flare_rot", false);
    }
    // Both effects are made ahead, paused and hidden; a boost number of 0 leaves the cheer effect
    // out, and the later timeline then skips its step.
    if (craft->getHelpBoostNo() > 0)
        _cheerBoostEffect = makeEffect("eff_craft_result/eff_craft_cheerboost" + std::to_string(craft->getHelpBoostNo()),
                                       "result_cheerboost");
    if (_cleared)
        _clearBonusEffect = makeEffect("eff_craft_result/eff_craft_clearbonus", "result_clearbonus");
}

AnimationPlayer* ResultDialog::makeEffect(const std::string& animation, const std::string& name)
{
    AnimationPlayer* effect = AnimationPlayer::create(getDataKey());
    if (!effect || !_mainPlayer)
        return nullptr;
    effect->ss::Player::play(animation, 1);
    // Paused straight after the start, so the effect neither advances nor reaches its end callback
    // until it is resumed.
    effect->animePause();
    effect->setVisible(false);
    effect->setCascadeOpacityEnabled(true);
    effect->setName(name);
    _mainPlayer->addChild(effect);
    // Decided now and captured by value: the name tells the end callback which of the two members
    // to clear.
    const bool cheer = name == "result_cheerboost";
    effect->setPlayEndCallback([this, cheer](ss::Player* player) {
        // The member is cleared before the player leaves its parent, since that may release it and
        // the member must not point to a released player.
        if (cheer)
            _cheerBoostEffect = nullptr;
        else
            _clearBonusEffect = nullptr;
        static_cast<engine::Node*>(static_cast<AnimationPlayer*>(player))->removeFromParent();
    });
    return effect;
}

void ResultDialog::showDinnerChallenges(AnimationPlayer* layout)
{
    DinnerInfo* dinner = manager()->getDinnerInfo();
    const auto* rows = dinner->GetDinnerStageStarChallengeMast(getStageId());
    if (!layout || !rows)
        return;
    // Pointers are sorted in place of the rows, so the master list keeps its order. Ascending
    // challengeId ties each challenge to a fixed slot.
    std::vector<const DinnerStageStarChallengeMast*> sorted;
    for (const auto& row : *rows)
        sorted.push_back(&*row);
    std::sort(sorted.begin(), sorted.end(),
              [](const auto* a, const auto* b) { return a->challengeId < b->challengeId; });
    const std::vector<int>* open = dinner->getStageStarChallengeMissionProgress(getStageId());
    // The layout has three slots: a fourth challenge is not drawn, and with two the third slot is
    // left untouched.
    for (size_t k = 0; k < sorted.size() && k < 3; ++k) {
        const std::string n = std::to_string(k + 1);
        // No progress list counts as no match. A challenge found in the list gets "normal", the
        // others "act".
        const bool isOpen = open && std::find(open->begin(), open->end(), sorted[k]->challengeId) != open->end();
        layout->pauseInstanceAnime("dlg_result_challenge_" + n, isOpen ? std::string("normal") : std::string("act"));
        layout->setTTFText("ui_systemfont_challenge_" + n, sorted[k]->challengeText, AnimationPlayer::getLanguageFont(),
                           25, engine::Color3B(118, 90, 67), 0, 1);
    }
}

// --- Pomugami ---

void ResultDialog::startPomugami()
{
    // Four courses: dojo and craft loop a single figure, dinner has sound but no figure, other
    // clears run a chain of steps by stars, and other failures loop the failed figure. Each figure
    // made here is left paused for opened().
    AudioManager* audio = AudioManager::getInstance();
    if (isDojoMode() || isCraftMode()) {
        _pomugamiPlayer = AnimationPlayer::create(getDataKey());
        if (_cleared)
            audio->playSE(SE_CLEAR_1);
        else
            audio->playME(ME_FAILED);
        if (_pomugamiPlayer && _mainPlayer) {
            const std::string animation = _cleared ? "result_trial/clear_wait_trial" : "result_trial/failed_wait";
            // A play count of 0 repeats without end; the pause holds it at the start until the
            // window is open.
            _pomugamiPlayer->ss::Player::play(animation, 0);
            _pomugamiPlayer->animePause();
            _pomugamiPlayer->setName(_cleared ? "pomugami_clear" : "pomugami_failed");
            _mainPlayer->addChild(_pomugamiPlayer);
            _played.push_back(animation);
        }
        return;
    }
    if (isDinnerMode()) {
        if (_cleared)
            audio->playSE(SE_CLEAR_1);
        else
            audio->playME(ME_FAILED);
        return;
    }
    if (_cleared) {
        // A clear is worth at least one star, because both chains begin with the first star's
        // step.
        const int stars = std::max(game()->getStarNum(), 1);
        if (isFestMode())
            pomugamiAnimeFest(stars);
        else
            pomugamiAnime(stars);
        // Stars 1, 2 and 3 play sounds 46, 47 and 48; 4 and 5 share 49; above 5 nothing plays.
        if (stars <= 5)
            audio->playSE(SE_CLEAR_1 + std::min(stars, 4) - 1);
        return;
    }
    audio->playME(ME_FAILED);
    _pomugamiPlayer = AnimationPlayer::create(getDataKey());
    if (_pomugamiPlayer && _mainPlayer) {
        const std::string animation = isFestMode() ? "result_pomugami_fes/failed_wait" : "result_pomugami/failed_wait";
        _pomugamiPlayer->ss::Player::play(animation, 0);
        _pomugamiPlayer->animePause();
        _pomugamiPlayer->setName("pomugami_failed");
        _mainPlayer->addChild(_pomugamiPlayer);
        _played.push_back(animation);
    }
    // A failure has no chain of steps whose end could send this event, so a fixed delay does.
    // After a clear through pomugamiAnime(), finishClearChain() sends it.
    CommonUtil::Delay(this, [] { EventManager::dispatch(EventName::EVENT_END_RESULT_DIALOG_ANIMATION); },
                      FAILED_EVENT_SECONDS);
}

void ResultDialog::playPomugami(const std::string& animation, const std::function<void()>& next)
{
    // Without a figure `next` is not called either, so the chain builders deal with that case
    // before their first step.
    if (!_pomugamiPlayer)
        return;
    _played.push_back(animation);
    // Set before the play starts; it replaces the previous step's callback, which would otherwise
    // run again at the end of this one.
    _pomugamiPlayer->setPlayEndCallback([next](ss::Player*) {
        // The next step starts a new play: the callback is not reused.
        if (next)
            next();
    });
    _pomugamiPlayer->ss::Player::play(animation, 1);
}

void ResultDialog::loopPomugami(const std::string& animation)
{
    if (!_pomugamiPlayer)
        return;
    _played.push_back(animation);
    // A waiting loop is the end of a chain: the last step's callback is dropped so that it cannot
    // fire once more.
    _pomugamiPlayer->setPlayEndCallback(nullptr);
    _pomugamiPlayer->ss::Player::play(animation, 0);
}

void ResultDialog::finishClearChain()
{
    // The event and the buttons wait for the high-score notice to close; with no notice due both
    // follow at once.
    overtakeHighScore([this] {
        enabledButtons(true);
        EventManager::dispatch(EventName::EVENT_END_RESULT_DIALOG_ANIMATION);
    });
}

void ResultDialog::pomugamiAnime(int stars)
{
    // The buttons are locked only when a notice is coming, so that the player cannot leave before
    // it. Otherwise the animation may be cut short by a tap.
    if (manager()->getNoticeInfo()->getHiScoreUpdateFlag())
        enabledButtons(false);
    _pomugamiPlayer = AnimationPlayer::create(getDataKey());
    if (!_pomugamiPlayer || !_mainPlayer) {
        // With no figure there is no animation to wait for. Going straight to the end still shows
        // the notice and gives back the buttons locked above.
        finishClearChain();
        return;
    }
    _pomugamiPlayer->setName("pomugami_clear");
    _mainPlayer->addChild(_pomugamiPlayer);
    // Event maps have variants of the third step, its waiting loop and the change to the high
    // fourth step; the other steps are shared and take no suffix.
    const std::string ev = game()->isEventMap() ? "_ev" : "";
    // This and the lambdas below capture by value: they run from animation callbacks after this
    // method has returned, when references to its locals would dangle.
    const auto wait = [this](const std::string& animation) {
        loopPomugami(animation);
        finishClearChain();
    };
    const auto third = [this, stars, ev, wait] {
        playPomugami("result_pomugami/clear_change_3" + ev, [this, stars, ev, wait] {
            if (stars == 4)
                playPomugami("result_pomugami/clear_change_4_high" + ev,
                             [wait] { wait("result_pomugami/clear_wait4_high"); });
            else if (stars == 5)
                playPomugami("result_pomugami/clear_change_4_rainbow",
                             [wait] { wait("result_pomugami/clear_wait4_rainbow"); });
            else
                wait("result_pomugami/clear_wait3" + ev);
        });
    };
    // Four stars play clear_change_1, 2, 3 and 4_high, then loop clear_wait4_high; two stars stop
    // after clear_change_2 and loop clear_wait2. More than five end like three.
    playPomugami("result_pomugami/clear_change_1", [this, stars, wait, third] {
        if (stars == 1) {
            wait("result_pomugami/clear_wait1");
            return;
        }
        playPomugami("result_pomugami/clear_change_2", [stars, wait, third] {
            if (stars == 2)
                wait("result_pomugami/clear_wait2");
            else
                third();
        });
    });
    // It moves once the dialog has opened.
    _pomugamiPlayer->animePause();
}

void ResultDialog::pomugamiAnimeFest(int stars)
{
    // A coming rank-up locks the buttons too, as its notice is the last link before they return.
    if (manager()->getEventInfo()->isFestRankUp() || manager()->getNoticeInfo()->getHiScoreUpdateFlag())
        enabledButtons(false);
    _pomugamiPlayer = AnimationPlayer::create(getDataKey());
    // One after the other: high-score notice, rank-up notice, buttons. Each waits for the one
    // before to close, so the two notices do not overlap.
    const auto ending = [this] {
        overtakeHighScore([this] { rankUp([this] { enabledButtons(true); }); });
    };
    if (!_pomugamiPlayer || !_mainPlayer) {
        // The gauge counts up even without a figure, and its end leads on to the notices.
        festScoreupBonusGauge(ending);
        return;
    }
    _pomugamiPlayer->setName("pomugami_clear");
    _mainPlayer->addChild(_pomugamiPlayer);
    playPomugami("result_pomugami_fes/clear_change_1", [this, stars, ending] {
        if (stars == 1) {
            loopPomugami("result_pomugami_fes/clear_wait1");
            // With one star the figure has no further step, so the end of the gauge carries the
            // chain on.
            festScoreupBonusGauge(ending);
            return;
        }
        // With more stars the gauge runs beside the figure and is given nothing to call; the
        // figure's last step calls `ending`, which therefore runs once on either path.
        festScoreupBonusGauge(nullptr);
        playPomugami("result_pomugami_fes/clear_change_2", [this, stars, ending] {
            if (stars == 2) {
                loopPomugami("result_pomugami_fes/clear_wait2");
                ending();
                return;
            }
            playPomugami("result_pomugami_fes/clear_change_3", [this, ending] {
                loopPomugami("result_pomugami_fes/clear_wait3");
                ending();
            });
        });
    });
    _pomugamiPlayer->animePause();
}

void ResultDialog::overtakeHighScore(const std::function<void()>& then)
{
    if (!manager()->getNoticeInfo()->getHiScoreUpdateFlag()) {
        if (then)
            then();
        return;
    }
    openNoticeOrGoOn(OvertakeHighScoreDialog::create(), then);
}

void ResultDialog::openNoticeOrGoOn(BaseDialog* notice, const std::function<void()>& then)
{
    // A notice made without its animation never opens, nor closes by its button: the chain goes on at once,
    // as it does when the notice cannot be made at all.
    AnimationPlayer* look = notice ? notice->getMainPlayer() : nullptr;
    // When the notice opens, its close callback carries the chain on; when it does not, the last
    // line does. The main player and its animation are tested first, so a notice lacking either is
    // not handed to openDialog().
    const bool opens = look && !look->getPlayAnimeName().empty() &&
                       BaseDialog::openDialog(notice, [then](EResultCode) {
                           if (then)
                               then();
                       }, 0);
    if (!opens && then)
        then();
}

void ResultDialog::rankUp(const std::function<void()>& then)
{
    EventInfo* events = manager()->getEventInfo();
    // Without a rank-up the null notice takes the same path and `then` runs at once.
    openNoticeOrGoOn(events->isFestRankUp()
                         ? FestRankUpDialog::createWithRank(events->getFestPreRank(), events->getFestNowRank())
                         : nullptr,
                     then);
}

void ResultDialog::festScoreupBonusGauge(const std::function<void()>& then)
{
    // No node means there is nothing to count up, as after a failure, so the chain goes on
    // directly.
    if (!_festBonusTween) {
        if (then)
            then();
        return;
    }
    const int points = manager()->getEventInfo()->getFestScoreBonusPoint();
    // Holds the node for the pending frames, whatever happens to the member meanwhile.
    engine::RefPtr<engine::Node> tween(_festBonusTween);
    // The node's x carries the count-up; update() shows it on the gauge.
    const float from = tween->getPositionX();
    // At least 1, as the interpolation divides by it.
    const int steps = std::max(1, static_cast<int>(CommonUtil::SecToFrame(FEST_GAUGE_SECONDS)));
    auto step = std::make_shared<std::function<void(int)>>();
    std::weak_ptr<std::function<void(int)>> weakStep = step;
    std::weak_ptr<bool> alive = getAliveHandle();
    // Each pending frame holds the step; the step holds itself only weakly.
    *step = [this, alive, tween, from, points, steps, then, weakStep](int i) {
        // Tested before any member is touched, since a pending frame may come due after the dialog
        // has gone.
        if (alive.expired())
            return;
        // Linear from start to target: from 40 to 60 in 30 steps, i = 15 gives 50 and the last
        // step gives 60.
        tween->setPositionX(from + (static_cast<float>(points) - from) * static_cast<float>(i) / static_cast<float>(steps));
        if (i < steps) {
            if (auto self = weakStep.lock())
                CommonUtil::DelayFrame(this, [self, i] { (*self)(i + 1); }, 1);
            return;
        }
        // Noted before drawing: update() then reads the same value from the node, sees no change
        // and leaves the gauge as drawn here.
        _festBonusShown = points;
        UIManager::setScoreupBonusGauge(_mainPlayer ? _mainPlayer->playerOfPart(FEST_GAUGE_PART) : nullptr, points, true);
        CommonUtil::Delay(this, [this, alive, tween, then] {
            if (alive.expired())
                return;
            // With the member cleared, update() goes back to the running countdown. The node
            // itself is removed last and is still held by `tween`.
            _festBonusTween = nullptr;
            if (then)
                then();
            tween->removeFromParent();
        }, FEST_GAUGE_HOLD_SECONDS);
    };
    (*step)(1);
}

void ResultDialog::craftItemCountBoostAnimation()
{
    if (!isCraftMode())
        return;
    const int boost = manager()->getCraftInfo()->getHelpBoostValue();
    std::weak_ptr<bool> alive = getAliveHandle();
    // Shows the flare and restarts its current animation from the beginning, so it flashes again
    // at each rise of the count.
    const auto flare = [this] {
        if (AnimationPlayer* layout = getLayout()) {
            layout->setPartVisible("eff_craft_flare_rot", true);
            if (AnimationPlayer* effect = layout->playerOfPart("eff_craft_flare_rot"))
                effect->ss::Player::play(effect->getPlayAnimeName(), 1);
        }
    };
    const auto showEffect = [](AnimationPlayer* effect) {
        if (!effect)
            return;
        effect->animeResume();
        effect->setVisible(true);
    };
    const auto count = [this](int n) {
        if (_craftItemCountCell)
            _craftItemCountCell->setCountNumber(n);
    };
    // Seconds from now, added up as steps are scheduled. With boost and clear bonus: cheer effect
    // at 1.0, count at 1.2, bonus effect at 2.2, count at 2.4, final count at 3.4. With neither,
    // just the final count at 1.0.
    float at = 0;
    if (_cheerBoostEffect) {
        at += 1.0f;
        // The member is read when the delay fires, not captured now, so an effect that has been
        // cleared by then is simply skipped.
        CommonUtil::Delay(this, [this, showEffect] { showEffect(_cheerBoostEffect); }, at);
        at += 0.2f;
        CommonUtil::Delay(this, [flare, count, boost] {
            // The boost goes in first, without the clear bonus; the next block adds that.
            flare();
            count(game()->getTargetCraftItemCount(boost, false));
        }, at);
    }
    if (_cleared) {
        at += 1.0f;
        CommonUtil::Delay(this, [this, showEffect] { showEffect(_clearBonusEffect); }, at);
        at += 0.2f;
        CommonUtil::Delay(this, [flare, count, boost] {
            flare();
            count(game()->getTargetCraftItemCount(boost, true));
        }, at);
    }
    at += 1.0f;
    // Writes the full result in any case, so the number ends right even if an effect could not be
    // made and its step was left out.
    CommonUtil::Delay(this, [count, boost, this] { count(game()->getTargetCraftItemCount(boost, _cleared)); }, at);
    (void)alive;
}

// --- sections after the chain ---

void ResultDialog::showClearCampaign()
{
    AnimationPlayer* badge = _mainPlayer ? _mainPlayer->playerOfPart("badge_clearcp_con") : nullptr;
    // The badge belongs to a clear; after a failure the campaign is not even looked up and the
    // badge is hidden.
    const EventData* campaign = _cleared ? getContinueClearCpEventData() : nullptr;
    if (!campaign) {
        if (_mainPlayer)
            _mainPlayer->setPartVisible("badge_clearcp_con", false);
        return;
    }
    const int points = std::clamp(campaign->getPoint(), 0, CLEAR_CP_SHOWN_MAX);
    CommonUtil::SetNumberCellCenter(badge ? badge->playerOfPart("num_set_center_clearcp") : nullptr, points, 5);
    // A campaign still at 0 points keeps its badge hidden.
    if (_mainPlayer)
        _mainPlayer->setPartVisible("badge_clearcp_con", points > 0);
    const auto& rewards = manager()->getEventInfo()->getClearCpEventRewardList();
    // Only the first reward of the list is presented; an empty list or a null first entry opens no
    // dialog.
    if (rewards.empty() || !rewards.front())
        return;
    const RewardData& reward = *rewards.front();
    BaseDialog::openDialog(
        ClearcpRewardDialog::createWithReward(reward.getCommodityId(), reward.getParamId(), reward.getAmount()), nullptr,
        0);
}

void ResultDialog::showBoardGameBadges()
{
    if (!_mainPlayer)
        return;
    // Both badges go off first, so that every early return below leaves none showing and at most
    // one comes on later.
    _mainPlayer->setPartVisible("badge_sugoroku_clear_con", false);
    _mainPlayer->setPartVisible("badge_sugoroku_clear_con_end", false);
    if (!isSugorokuMode() || isStopSquareStage())
        return;
    const int streak = manager()->getSugorokuInfo()->getSugorokuData().getStageClearStreak();
    if (streak <= 0)
        return;
    // A streak of 1 to 4 uses the first badge, 5 and above the "_end" one; both take the number in
    // the same inner part.
    const char* shown = streak < 5 ? "badge_sugoroku_clear_con" : "badge_sugoroku_clear_con_end";
    _mainPlayer->setPartVisible(shown, true);
    if (AnimationPlayer* badge = _mainPlayer->playerOfPart(shown))
        CommonUtil::SetNumberCellRight(badge->playerOfPart("num_set_right_sugoroku_num_clear"), streak, 5);
}

void ResultDialog::setReportButton()
{
    const PlayerData* me = manager()->getMyPlayerData();
    const bool hasCompanion = me && !me->getMyPomuData().getMyPomuIdList().empty();
    // Offered for a clear on a normal or event map, and only to a player who owns at least one
    // companion.
    const bool offered = _cleared && hasCompanion && (game()->isNormalMap() || game()->isEventMap());
    if (!_mainPlayer)
        return;
    _mainPlayer->setPartVisible("button_result_report", offered);
    if (!offered)
        return;
    // Reached only after a clear. These four codes make it a repeated clear for the report; any
    // other counts as the first.
    const bool firstClear = !(_code == 101 || _code == 103 || _code == 106 || _code == 110);
    // Shared by the button and the automatic opening below, so both react alike to how the report
    // is closed.
    const auto openReport = [this, firstClear] {
        ResultReportDialog* report = ResultReportDialog::createWithFirstClear(firstClear);
        BaseDialog::openDialog(report, [this](EResultCode code) {
            // Passes the code on, so that this dialog's own opener learns of the choice too. After
            // any other code this dialog stays open.
            if (code == RESULT_COLLECTION)
                close(RESULT_COLLECTION);
        }, 0);
    };
    makeButton(_mainPlayer, "button_result_report", [this, openReport](AnimationPartSprite*) {
        if (isTapable())
            openReport();
    });
    ScoreCount* tally = manager()->getScoreCount();
    if (tally && tally->getScoreReportFlag()) {
        // The request is used up before the delayed opening, so the report comes up by itself once
        // per request.
        tally->setScoreReportFlag(false);
        CommonUtil::Delay(this, openReport, REPORT_WAIT_SECONDS);
    }
}

void ResultDialog::showFailureComment(AnimationPlayer* layout)
{
    if (!layout || !(game()->isNormalMap() || game()->isEventMap() || isFestMode() || isDinnerMode()))
        return;
    // The numbers 1 to 5 are shuffled and the first picks the comment: 3, 1, 5, 2, 4 shows number
    // 3 alone. The seed is the time in whole seconds, so two dialogs built within the same second
    // show the same comment.
    std::vector<int> order(5);
    std::iota(order.begin(), order.end(), 1);
    const auto seconds = std::chrono::duration_cast<std::chrono::seconds>(
                             std::chrono::system_clock::now().time_since_epoch())
                             .count();
    std::mt19937 twister(static_cast<std::mt19937::result_type>(seconds));
    std::shuffle(order.begin(), order.end(), twister);
    for (int k = 1; k <= 5; ++k)
        layout->setPartVisible("ui_txt_failed_pomugami_" + std::to_string(k), k == order.front());
}

void ResultDialog::showDrumPartyBadge()
{
    // Stays 0, which matches none of the five badges, unless a normal map was cleared outside a
    // trial while a drum party runs.
    int level = 0;
    if (game()->isNormalMap() && _cleared && !isTrialMode())
        if (const EventData* drum = manager()->getEventInfo()->getActiveEventDrumPartyData(getStageId() + 1))
            level = drum->getMaxPoint();
    if (!_mainPlayer)
        return;
    // Every badge is set either way, so one shows at most; a level above 5 shows none.
    for (int k = 1; k <= 5; ++k)
        _mainPlayer->setPartVisible("badge_dramfever_" + std::to_string(k), k == level);
}

// --- window hooks ---

void ResultDialog::opened()
{
    std::weak_ptr<bool> alive = getAliveHandle();
    CommonUtil::Delay(this, [this, alive] {
        // The dialog may be gone before the wait is over; everything below touches its members.
        if (alive.expired())
            return;
        checkAndSetTappable();
        // Only a clear shows the cleared rewards: a dojo failure (111) is a failure too.
        if (isFestMode())
            EventManager::dispatchGetFestRewardEvent(_cleared);
        else
            EventManager::dispatchGetRewardEvent(_cleared);
        // The figure has stood paused since it was built; resuming it also starts the chain of
        // steps that hangs on its end callbacks. Dinner results have no figure.
        if (_pomugamiPlayer)
            _pomugamiPlayer->animeResume();
        // Returns at once unless the stage was a craft one.
        craftItemCountBoostAnimation();
        TutorialManager* tutorial = TutorialManager::getInstance();
        if (tutorial->getIsDinnerTutorialPlay()) {
            // Reset before opening, so a later result does not hand out the tutorial's ticket
            // again.
            tutorial->setIsDinnerTutorialPlay(false);
            // The ticket is added to the local player data when this notice closes, not when it
            // opens; the player data is looked up at that moment.
            openDialogToFront(DinnerTicketGetDialog::create(), [](EResultCode) {
                if (PlayerData* me = GameManager::getInstance()->getMyPlayerData())
                    me->setDinnerTicket(me->getDinnerTicket() + 1);
            });
        }
    }, OPEN_WAIT_SECONDS);
}

void ResultDialog::closed()
{
    // The base finishes its own closing before listeners hear of the dojo rank.
    UiStageBaseDialog::closed();
    if (isDojoMode())
        EventManager::dispatch(EventName::EVENT_DOJO_RANK_UP);
}

void ResultDialog::onAndroidBackKeyReleased()
{
    close(RESULT_CLOSE);
}

void ResultDialog::update(float /*dt*/)
{
    if (!isFestMode())
        return;
    int value = 0;
    // While the count-up node exists it owns the gauge, and its x is cut to whole points.
    if (_festBonusTween) {
        value = static_cast<int>(_festBonusTween->getPositionX());
    } else {
        EventInfo* events = manager()->getEventInfo();
        // The bonus loses one point per second since its check date: 50 points checked 12 seconds
        // ago show as 38, and after 50 seconds the value rests at 0.
        const int64_t elapsed = (manager()->getRealCurrentTimeInMillisec() - events->getFestScoreBonusCheckDate()) / 1000;
        value = static_cast<int>(std::max<int64_t>(0, events->getFestScoreBonusPoint() - elapsed));
    }
    value = std::max(0, value);
    // Runs each frame but redraws only when the whole number changes, in the countdown about once
    // a second.
    if (value == _festBonusShown)
        return;
    _festBonusShown = value;
    UIManager::setScoreupBonusGauge(_mainPlayer ? _mainPlayer->playerOfPart(FEST_GAUGE_PART) : nullptr, value, false);
}

void ResultDialog::enabledButtons(bool enabled)
{
    // One list for every mode that locks its buttons: the festival's close part stands beside the
    // normal next and retry.
    if (_mainPlayer)
        for (const char* part : {"result_next", "result_retry", "button_common_close_1", "fes_result_close"})
            _mainPlayer->enabledButton(part, enabled);
    // The close button sits inside the layout, as its entry in getButtonSettings() says, so it is
    // switched there too.
    if (AnimationPlayer* layout = getLayout())
        layout->enabledButton("button_common_close_1", enabled);
    // The report button follows only for a cleared normal map while the split download is valid;
    // otherwise its state is left alone.
    if (_mainPlayer && game()->isNormalMap() && _cleared && manager()->isValidSplitDownload())
        _mainPlayer->enabledButton("button_result_report", enabled);
}

void ResultDialog::setRank(int rank)
{
    AnimationPlayer* layout = getLayout();
    if (!layout)
        return;
    // English has its own number part and goes without the separate rank text. The parts were
    // hidden by showRecord(), so only the chosen ones are turned on here.
    if (LocalizedManager::getInstance()->getCurrentLanguage() == engine::LanguageType::ENGLISH) {
        layout->setPartVisible("num_set_right_num_7digit_2", true);
        CommonUtil::SetNumberCellRight(layout->playerOfPart("num_set_right_num_7digit_2"), rank, 4);
        return;
    }
    layout->setPartVisible("ui_txt_num_rank", true);
    layout->setPartVisible("num_set_right_num_7digit_1", true);
    CommonUtil::SetNumberCellRight(layout->playerOfPart("num_set_right_num_7digit_1"), rank, 4);
}

// --- ClearcpRewardDialog ---

ClearcpRewardDialog* ClearcpRewardDialog::createWithReward(int commodityId, int paramId, int amount)
{
    // Same contract as ResultDialog::createWithCode(): null on failure, autoreleased on success.
    auto* dialog = new ClearcpRewardDialog();
    if (!dialog->initWithReward(commodityId, paramId, amount)) {
        delete dialog;
        return nullptr;
    }
    dialog->autorelease();
    return dialog;
}

bool ClearcpRewardDialog::initWithReward(int commodityId, int paramId, int amount)
{
    if (!BaseDialog::init())
        return false;
    // A missing layout part is no failure: the dialog is still created, only without icon and
    // amount.
    if (AnimationPlayer* layout = _mainPlayer ? _mainPlayer->playerOfPart("dlg_clearcp_reward_dlg_clearcp_1") : nullptr) {
        CommonUtil::changeItemIcon(layout, "ui_gifticon_ruby", commodityId, paramId, true, false, false);
        CommonUtil::SetNumberCellRight(layout->playerOfPart("num_set_right_num_2digit_1"), amount, 4);
    }
    return true;
}

void ClearcpRewardDialog::getButtonSettings(std::vector<ButtonResult>& settings)
{
    // The OK button lies in the same layout part that initWithReward() fills.
    settings.push_back({"dlg_clearcp_reward_dlg_clearcp_1", "button_common_ok_1", E_RESULT_OK});
}

// --- DinnerTicketGetDialog ---

DinnerTicketGetDialog* DinnerTicketGetDialog::create()
{
    // Only makes the notice. The ticket itself is added by the callback that
    // ResultDialog::opened() attaches, so opening this dialog from elsewhere grants nothing by
    // itself.
    auto* dialog = new DinnerTicketGetDialog();
    if (!dialog->init()) {
        delete dialog;
        return nullptr;
    }
    dialog->autorelease();
    return dialog;
}
