/*
 * Builds the top panel of the puzzle play and keeps its score or boss hit points, moves, mission
 * counts, flags and badges in step with GameData. Score, move and deletion events come in through
 * listeners registered during initialisation; score and move changes are written to GameData and
 * then shown. A deleted piece flies to its mission, its landing lowers the shown count, and a
 * count of 0 starts the OK animation, which leads to the phase or all-missions event. Mission
 * players, states and counts share the index of the rule's mission list, while boss ids are kept
 * by phase.
 */
#include "Wnd/Puzzle/PuzzleHeaderUI.h"

#include "App/GameData.h"
#include "App/GameManager.h"
#include "Core/CommonUtil.h"
#include "Core/EventName.h"
#include "Core/TutorialManager.h"

#include "Core/AudioManager.h"
#include "Data/BossInfo.h"
#include "Data/CraftInfo.h"
#include "Data/DinnerInfo.h"
#include "Data/EventData.h"
#include "Data/EventInfo.h"
#include "Dialog/Dinner/DinnerChallengeDialog.h"
#include "Core/ResourcesManager.h"
#include "Game/Gimmick/PomuGimmick.h"
#include "Game/Pomu/Pomu.h"
#include "Game/Pomu/PomuBoss.h"
#include "UI/UIManager.h"
#include "Dialog/Stage/EventDrumPartyTutoStageDialog.h"
#include "Master/DinnerStageStarChallengeMast.h"
#include "UI/BaseDialog.h"
#include "Master/BossMast.h"
#include "Master/MastFormat.h"
#include "UI/Player/AnimationPartSprite.h"
#include "UI/Player/AnimationPlayer.h"
#include "UI/Player/GaugeSprite.h"
#include "UI/Player/NumberSpriteCell.h"

#include "engine/ActionInstant.h"
#include "engine/ActionEase.h"
#include "engine/ActionInterval.h"
#include "engine/Label.h"
#include "engine/RefPtr.h"

#include <algorithm>
#include <cmath>
#include <limits>

// Set as the last step of a successful initWithPlayer, so a header whose initialisation failed is
// not reachable through it.
PuzzleHeaderUI* PuzzleHeaderUI::_instance = nullptr;

namespace {

// The gimmickId that marks a boss mission. Such a mission has no normal mission player and no
// count cell, so the mission methods test for it before they touch either.
constexpr int BOSS_ID = 99999;
// An end frame past every animation: the player stops at the last one.
constexpr int LAST_FRAME = std::numeric_limits<int>::max();
constexpr int SE_FLAG = 8;
// Badges hang this far below the header part.
constexpr float BADGE_Y = -667;
constexpr int SE_MOVES = 74;
constexpr int SE_MISSION_OK = 24;
constexpr int SE_MISSION_UNLOCK = 73;
constexpr const char* MOVE_PLUS_ANIME = "anm_puzzle_move/move_plus";
constexpr const char* FILL_FIX_NAME = "SkillFillPomuFixNum";
// The fill-fix counter's step interval while it stands still (seconds).
constexpr float NO_STEP = std::numeric_limits<float>::max();

// Fetches the play's data anew at each use instead of keeping a pointer in the header.
GameData* play() { return GameManager::getInstance()->getGameData(); }

} // namespace

// Returns null when initialisation fails. On success the header is autoreleased, so the caller has
// to add it to a parent or retain it.
PuzzleHeaderUI* PuzzleHeaderUI::createWithPlayer(AnimationPlayer* wndPlayer)
{
    auto* header = new PuzzleHeaderUI();
    if (!header->initWithPlayer(wndPlayer)) {
        delete header;
        return nullptr;
    }
    header->autorelease();
    return header;
}

PuzzleHeaderUI::~PuzzleHeaderUI()
{
    // Nobody may reach a header that is gone.
    if (_instance == this)
        _instance = nullptr;
}

// Walks the fill-fix counter one step per interval towards its target. From 3 to 5 the interval is
// 0.25 s; a long frame of 0.6 s takes both steps in one call, and the loop then ends because the
// interval becomes NO_STEP.
void PuzzleHeaderUI::update(float dt)
{
    engine::Layer::update(dt);
    _fillFixClock += dt;
    while (_fillFixClock > _fillFixInterval) {
        // Subtracting the interval instead of clearing the clock carries the left-over time into
        // the next step.
        _fillFixClock -= _fillFixInterval;
        _fillFixShown += _fillFixTarget > _fillFixShown ? 1 : -1;
        // Once the target shows, the counter stands still: redrawing it again would bring back a counter
        // that a count of 0 has just taken away.
        if (_fillFixShown == _fillFixTarget)
            _fillFixInterval = NO_STEP;
        updateSkillFillPomuFixNum();
    }
}

void PuzzleHeaderUI::onExit()
{
    unscheduleUpdate();
    _missionPlayers.clear();
    engine::Layer::onExit();
}

namespace {

// The header layout animation by map kind and stage, as "layout_header_..." with the mission count.
std::string headerLayout(const GameData* data)
{
    // The order of the tests decides: a fest map wins over a boss, and a boss over a dinner map.
    // An ordinary stage with three missions gives "layout_header_normal/layout_header_normal_3".
    const size_t missions = data->getGameRule().getMissionDataList().size();
    if (data->isFestMap())
        return MastFormat::format("layout_header_fes/layout_header_fes_%zu", missions);
    // The boss layouts do not depend on the mission count. A craft map with a boss mission passes
    // this test by and is named by its count below.
    if (!data->isCraftMap() && data->getGameRule().hasBossMission())
        return data->getGreadFlagChallenge() == 1 ? "layout_header_boss_2/layout_header_boss_2_1"
                                                   : "layout_header_boss/layout_header_boss";
    if (data->isDinnerMap())
        return MastFormat::format("layout_header_dinner/layout_header_dinner_%zu", missions);
    return MastFormat::format("layout_header_normal/layout_header_normal_%zu", missions);
}

// Takes the first boss in the order of the rule's list, or 0 when no mission is a boss.
int firstBossId(const GameData* data)
{
    for (const GameRuleMissionData& m : data->getGameRule().getMissionDataList())
        if (m.gimmickId == BOSS_ID)
            return m.bossId;
    return 0;
}

} // namespace

// Builds the panel from the window's layout. The order matters: the header and boss players must
// exist before the missions are placed in them, and the score cell before setBossPanel writes hit
// points into it. A missing header player is tolerated at each step, so the counts and states are
// kept even when nothing can be drawn.
bool PuzzleHeaderUI::initWithPlayer(AnimationPlayer* wndPlayer)
{
    if (!engine::Layer::init())
        return false;
    GameData* data = play();
    const bool boss = data->getGameRule().hasBossMission();
    const bool greatFlag = data->getGreadFlagChallenge() == 1;
    if (wndPlayer != nullptr)
        _headerPlayer = wndPlayer->playInstanceAnime("layout_header", headerLayout(data), 0, 0, 1, false, false);
    if (_headerPlayer != nullptr) {
        // The part name is a pattern, so this hides the get effects of flags 1 to 3 until they are
        // needed; the next line does the same for the fest versions.
        CommonUtil::HideParts(_headerPlayer, "eff_flag_get_flag_%d_get_1", 1, 3);
        CommonUtil::HideParts(_headerPlayer, "eff_flag_fes_get_flag_%d_get_1", 1, 3);
        if (boss) {
            // The two boss layouts hang the boss panel on different parts. The single-boss layout
            // also hides its dummy, whose place playCountPomuEff still uses as the flight's goal.
            const char* panelPart = greatFlag ? "sub_boss" : "ui_puzzle_header_bossbase";
            if (!greatFlag) {
                _headerPlayer->getNullPartSprite("ui_puzzle_header_bossbase");
                _headerPlayer->setPartVisible("ui_puzzel_boss_dummy", false);
            }
            _bossPlayer = AnimationPlayer::create("ui_puzzle");
            if (_bossPlayer != nullptr) {
                _bossPlayer->play(greatFlag ? "anm_sub_boss_2/anm_sub_boss_active_1" : "anm_sub_boss/anm_sub_boss_active",
                                  0);
                _headerPlayer->addChildNode(panelPart, _bossPlayer, 0);
            }
        }
    }
    // Needs _headerPlayer and _bossPlayer from above: normal missions are added to the first, boss
    // pictures go into the second.
    dispMissionPomu();
    // Puts the moves panel into its resting state, which also creates the moves cell.
    stopMoveAnime();
    // The score gauge and number.
    _gauge = GaugeSprite::createWithCell("ui_puzzle", "ui_puzzle", boss ? "ui_score_bar2" : "ui_score_bar",
                                         "ui_score_bar_mask");
    if (_gauge != nullptr) {
        // On a boss stage the gauge stands for damage done, so it is drawn inverted.
        _gauge->setInverted(boss);
        if (_headerPlayer != nullptr) {
            // The two-boss layout takes the gauge as a child of "score_bar", the same part that
            // later receives the second boss's gauge.
            if (boss && greatFlag)
                _headerPlayer->addChildNode("score_bar", _gauge, 0);
            else
                CommonUtil::ReplaceRef(_headerPlayer, "ui_score_bar", _gauge);
        }
    }
    if (_headerPlayer != nullptr)
        _scoreCell = CommonUtil::SetNumberCellRight(_headerPlayer->playerOfPart("num_score_header"), 0, 4);
    // Flags are made for scored stages only: a boss stage shows hit points in their place, and a
    // dinner map gets neither.
    if (boss)
        setBossPanel(firstBossId(data));
    else if (!data->isDinnerMap())
        makeFlagPlayers();
    _tapCount = data->getResidualTapCount();
    _textPlayer = AnimationPlayer::create("ui_puzzle");
    if (_textPlayer != nullptr)
        addChild(_textPlayer);
    _events.addDeleteMissionEventListener(
        [this](int gimmickId, int pomuId, int bossId, const engine::Vec2& position, bool isMissionDec) {
            playCountPomuEff(gimmickId, pomuId, bossId, position, isMissionDec);
        });
    // Points of a move's score animation and the single bonus numbers reach the play here.
    _events.addAddScoreEventListener([this](int score, int effectType) { playAddScore(score, effectType); });
    _events.addAddMovesEventListener([this](int moves, int effectType) { playAddMove(moves, effectType); });
    _events.addPlayAddScoreSkillEventListener([this](const engine::Vec2& position) { playAddScoreSkill(position); });
    _events.addPlaySkillFillPomuFixNumEventListener(
        [this](int pomuId, int num, bool change) { playSkillFillPomuFixNum(pomuId, num, change); });
    // The badges of the layout row.
    if (data->isFestMap()) {
        makeFestScoreUpBadge(wndPlayer);
    } else if (data->isCraftMap()) {
        makeCraftBadge(wndPlayer);
    } else if (boss) {
        makeDrumFeverBadge(wndPlayer);
    } else if (data->isDinnerMap()) {
        makeDinnerStarChallenge();
        makePowerDrinkBadge(wndPlayer);
    } else {
        makePowerDrinkBadge(wndPlayer);
        makeDrumFeverBadge(wndPlayer);
    }
    if (_headerPlayer != nullptr)
        _headerPlayer->animeResume(0);
    _instance = this;
    scheduleUpdate();
    return true;
}

// Hangs a badge on the "layout_header" part of the window's player, not on the header's own
// player, and starts its animation. Returns null when there is no window player or the badge
// cannot be created, so callers test the result before hiding parts.
AnimationPlayer* PuzzleHeaderUI::makeBadge(AnimationPlayer* wndPlayer, const std::string& animation)
{
    if (wndPlayer == nullptr)
        return nullptr;
    AnimationPlayer* badge = AnimationPlayer::create("ui_puzzle");
    if (badge == nullptr)
        return nullptr;
    badge->setPosition(0, BADGE_Y);
    wndPlayer->addChildNode("layout_header", badge, 0);
    badge->play(animation, 0, LAST_FRAME, 1);
    return badge;
}

// Two things can raise the score here, drinks and the event bonus. Both give the double badge,
// drinks alone the plain one, the bonus alone the fest one, and neither gives no badge.
void PuzzleHeaderUI::makeFestScoreUpBadge(AnimationPlayer* wndPlayer)
{
    const int drinks = play()->usePowerDrinkCount();
    const EventInfo* events = EventInfo::getInstance();
    const bool bonus = events->isScoreBonusPoint();
    const char* animation = drinks >= 1 ? (bonus ? "anm_badge_scoreup/badge_double" : "anm_badge_scoreup/badge_scoreup")
                            : bonus     ? "anm_badge_scoreup/badge_scoreup_fes"
                                        : nullptr;
    if (animation == nullptr)
        return;
    _scoreUpBadge = makeBadge(wndPlayer, animation);
    if (_scoreUpBadge == nullptr)
        return;
    // The badge holds the art for both drink amounts, so the one that does not apply is hidden:
    // one drink hides badge_scoreup_2, two or more hide badge_scoreup_1.
    if (drinks >= 1)
        _scoreUpBadge->setPartVisible(drinks == 1 ? "badge_scoreup_2" : "badge_scoreup_1", false);
    if (bonus) {
        // Of the five bonus pictures the one with this index stays visible. An index outside 1 to
        // 5 hides them all.
        const int shown = events->getFestScoreBonusIndex();
        for (int k = 1; k <= 5; ++k)
            _scoreUpBadge->setPartVisible(MastFormat::format("badge_scoreup_fes_%d", k), k == shown);
    }
}

// Shows the badge for a boost of at least 1 and leaves visible the one of its five pictures that
// carries the boost's number.
void PuzzleHeaderUI::makeCraftBadge(AnimationPlayer* wndPlayer)
{
    const int boost = CraftInfo::getInstance()->getHelpBoostNo();
    if (boost <= 0)
        return;
    _craftBadge = makeBadge(wndPlayer, "anm_badge_scoreup/badge_scoreup_craft");
    if (_craftBadge == nullptr)
        return;
    for (int k = 1; k <= 5; ++k)
        _craftBadge->setPartVisible(MastFormat::format("badge_scoreup_craft_%d", k), k == boost);
}

void PuzzleHeaderUI::makePowerDrinkBadge(AnimationPlayer* wndPlayer)
{
    const int drinks = play()->usePowerDrinkCount();
    if (drinks < 1)
        return;
    _scoreUpBadge = makeBadge(wndPlayer, "anm_badge_scoreup/badge_scoreup");
    if (_scoreUpBadge != nullptr)
        _scoreUpBadge->setPartVisible(drinks == 1 ? "badge_scoreup_2" : "badge_scoreup_1", false);
}

// Shows up to three star challenges in the order of their ids and remembers for each whether it
// was achieved. The button opens the challenge dialog for the stage that was current when the
// header was built.
void PuzzleHeaderUI::makeDinnerStarChallenge()
{
    if (_headerPlayer == nullptr)
        return;
    const int stageId = play()->getLastStageId();
    const DinnerInfo* dinner = DinnerInfo::getInstance();
    if (dinner == nullptr)
        return;
    std::vector<const DinnerStageStarChallengeMast*> rows;
    if (const DinnerInfo::DinnerStageStarChallengeList* list = dinner->GetDinnerStageStarChallengeMast(stageId))
        for (const auto& row : *list)
            if (row != nullptr)
                rows.push_back(row.get());
    // The rows are sorted because star i on the header belongs to the i-th smallest challengeId,
    // not to the order of the list.
    std::stable_sort(rows.begin(), rows.end(), [](const auto* a, const auto* b) { return a->challengeId < b->challengeId; });
    const bool recorded = dinner->getPlayerStageData(stageId) != nullptr;
    const std::vector<int>* open = dinner->getStageStarChallengeMissionProgress(stageId);
    for (size_t i = 1; i <= 3 && i <= rows.size(); ++i) {
        // The progress list holds the challenges still open, so absence from it means achieved,
        // provided the stage has a record. With ids 5, 7 and 9 and only 7 open, stars 1 and 3 are
        // lit; without a record none is, and with a record but no list all are.
        const int challenge = rows[i - 1]->challengeId;
        const bool achieved =
            recorded && (open == nullptr || std::find(open->begin(), open->end(), challenge) == open->end());
        _headerPlayer->pauseInstanceAnime(MastFormat::format("dlg_challenge_star_header_%zu", i), achieved ? "act" : "normal");
        _headerPlayer->setPartVisible(MastFormat::format("anm_challenge_star_act_%zu", i), false);
        _starChallengeAchieved.push_back(achieved);
    }
    _headerPlayer->makeButton("button_challenge_header", [this, stageId](AnimationPartSprite*) {
        if (DinnerChallengeDialog* dialog = DinnerChallengeDialog::createWithStageId(stageId))
            openDialogToFront(dialog, nullptr);
    });
}

// Adds the dialog at the highest order among the children below 1000 and at no less than 0.
// Children at orders 0, 4 and 1500 put the dialog at 4, so it stays under the one at 1500. The
// result callback may be empty.
void PuzzleHeaderUI::openDialogToFront(BaseDialog* dialog, const std::function<void(EResultCode)>& onResult)
{
    if (dialog == nullptr)
        return;
    int top = 0;
    for (engine::Node* child : getChildren())
        if (child->getLocalZOrder() < 1000)
            top = std::max(top, child->getLocalZOrder());
    addChild(dialog, top);
    CommonUtil::AdjustDialogYforIPhoneX(this, dialog);
    dialog->open([onResult](EResultCode code) {
        if (onResult)
            onResult(code);
    });
}

// Shows the drum party badge on normal and dojo maps outside trial stages, and only while an event
// is active for the stage.
void PuzzleHeaderUI::makeDrumFeverBadge(AnimationPlayer* wndPlayer)
{
    const GameData* data = play();
    if (wndPlayer == nullptr || data->getIsTrialStage() || !(data->isNormalMap() || data->isDojoMap()))
        return;
    // A dojo map asks with stage 0 in place of its last stage id.
    const EventData* party =
        EventInfo::getInstance()->getActiveEventDrumPartyData(data->isDojoMap() ? 0 : data->getLastStageId());
    if (party == nullptr)
        return;
    // The value selects the art: of fever0 to fever5 the part with this number stays visible, and
    // the button and the point number are looked up inside it.
    const int level = party->getMaxPoint();
    _feverBadge = AnimationPlayer::create("ui_puzzle");
    if (_feverBadge == nullptr)
        return;
    _feverBadge->setPosition(0, BADGE_Y);
    wndPlayer->addChildNode("layout_header", _feverBadge, 0);
    _feverBadge->play("anm_badge_dramfever/fever", 0, LAST_FRAME, 1);
    for (int v = 0; v <= 5; ++v)
        _feverBadge->setPartVisible(MastFormat::format("fever%d", v), v == level);
    AnimationPlayer* shown = _feverBadge->playerOfPart(MastFormat::format("fever%d", level));
    if (shown == nullptr)
        return;
    shown->makeButton(MastFormat::format("button_dramfever_info_fever_%d", level), [](AnimationPartSprite*) {
        // The dialog is created only if there is a dialog layer to hold it.
        if (engine::Node* layer = BaseDialog::getDialogLayer())
            if (EventDrumPartyTutoStageDialog* dialog = EventDrumPartyTutoStageDialog::create())
                layer->addChild(dialog);
    });
    _drumPointCell =
        CommonUtil::SetNumberCellRight(shown->playerOfPart("num_set_right_num_5digit_1"), data->getEventDramPartyPoint(), 4);
    // The event is just a signal; the number is read again from the play, so the event needs no
    // value of its own.
    _events.addListener(EventName::EVENT_UPDATE_DRUM_PARTY_POINT, [this](engine::EventCustom*) {
        if (_drumPointCell != nullptr)
            _drumPointCell->setCountNumber(play()->getEventDramPartyPoint());
    });
}

// Loads one boss's hit points, move count and name into the panel. It runs during initialisation
// for the first boss and again after the bar change for the second. An id without a row leaves hit
// points and move count at 0.
void PuzzleHeaderUI::setBossPanel(int bossId)
{
    const BossMast* row = BossInfo::getInstance()->GetBossMast(bossId);
    // On a boss stage _scoreNumber holds the remaining hit points, and addScore subtracts from it.
    _scoreNumber = row != nullptr ? row->hitPoint : 0;
    if (_scoreCell != nullptr)
        _scoreCell->setNumber(_scoreNumber);
    _bossMoveCount = row != nullptr ? row->moveFreq : 0;
    if (_headerPlayer != nullptr)
        _bossMoveCell = CommonUtil::SetNumberCellCenter(_headerPlayer->playerOfPart("num_set_center_num_boss_move_1"),
                                                        _bossMoveCount, 4);
    const std::string name = row != nullptr ? row->bossName : std::string();
    if (_headerPlayer != nullptr && !name.empty()) {
        if (AnimationPartSprite* part = _headerPlayer->spriteOfPart("systemfont")) {
            const float size = CommonUtil::checkFontSize(name, 14, 220, 10);
            // The old label goes first, otherwise the second boss's name would be drawn over the
            // first one's.
            if (_bossNameLabel != nullptr)
                _bossNameLabel->removeFromParent();
            _bossNameLabel =
                CommonUtil::MakeLabel(name, engine::Vec2(0.5f, 0.5f), size, engine::Color3B(249, 126, 45));
            if (_bossNameLabel != nullptr)
                part->addChild(_bossNameLabel);
        }
    }
}

// Places a resting flag on the gauge for each of the first four star scores and stores its player
// under the flag's number, where announceFlags looks it up.
void PuzzleHeaderUI::makeFlagPlayers()
{
    const GameData* data = play();
    const std::vector<int>& t = data->getGameRule().getStarScores();
    // The last star score is the divisor for the flag positions, so a list without a positive last
    // score gets no flags.
    if (t.empty() || t.back() <= 0 || _headerPlayer == nullptr)
        return;
    for (size_t n = 0; n < t.size() && n < 4; ++n) {
        int flag = static_cast<int>(n) + 1;
        // The fourth score is flag 4 or, in the rainbow challenge, flag 5. In that case
        // _flagPlayers has no entry 4.
        if (n == 3)
            flag = data->getRainbowlagChallenge() == 1 ? 5 : 4;
        std::string stop;
        if (flag == 5)
            stop = "eff_flag_get/flag_4_rainbow_stop";
        else if (flag == 4)
            stop = "eff_flag_get/flag_4_hign_stop";
        else if (flag == 3)
            stop = data->isFestMap()    ? "eff_flag_fes_get/flag_3_stop"
                   : data->isEventMap() ? "eff_flag_get/flag_3_ev_stop"
                                        : "eff_flag_get/flag_3_stop";
        else
            stop = MastFormat::format(data->isFestMap() ? "eff_flag_fes_get/flag_%d_stop" : "eff_flag_get/flag_%d_stop",
                                      flag);
        AnimationPlayer* player = AnimationPlayer::create("ui_puzzle");
        if (player == nullptr)
            continue;
        // A flag stands at its share of the last star score, scaled so that the last one sits at
        // 90 percent of the track. With scores 1000, 2000 and 4000 the first stands at 0.25 * 0.9
        // = 0.225 of the length. addScore uses the same 0.9 for the gauge, and the two factors
        // must stay equal.
        const float x = FLAG_ORIGIN_X + static_cast<float>(t[n]) * FLAG_TRACK_LENGTH / static_cast<float>(t.back()) * 0.9f;
        player->setPosition(x, FLAG_ORIGIN_Y);
        _headerPlayer->addChild(player, 35);
        player->play(stop, 0, LAST_FRAME, 1);
        _flagPlayers[flag] = player;
    }
}

// Lists the flags that really have a player; one whose player could not be created is missing from
// the result.
std::vector<int> PuzzleHeaderUI::getFlagNumbers() const
{
    std::vector<int> flags;
    for (const auto& [flag, player] : _flagPlayers)
        flags.push_back(flag);
    return flags;
}

// Returns null for a flag that was not made, as on boss and dinner stages.
AnimationPlayer* PuzzleHeaderUI::getFlagPlayer(int flag) const
{
    auto it = _flagPlayers.find(flag);
    return it != _flagPlayers.end() ? it->second : nullptr;
}

// Effect 0 books the points at once. Effect 1 plays the number animation first and books them when
// its first half has ended. Other effect types book nothing here.
void PuzzleHeaderUI::playAddScore(int score, int effectType)
{
    if (effectType == 0) {
        addScore(score);
        return;
    }
    if (effectType == 1)
        playSkillAnime(1, score, [this, score] { addScore(score); });
}

// Books points in the play and brings the number, the flags and the gauge up to date. A boss stage
// counts hit points down, while other stages count the score up.
void PuzzleHeaderUI::addScore(int points)
{
    if (points == 0)
        return;
    GameData* data = play();
    const int target = data->getTargetScore();
    if (data->getGameRule().hasBossMission()) {
        // Only the damage the boss can still take counts.
        const int hp = _scoreNumber;
        // The old hit points are kept in hp because the booking below needs them too. With 300
        // left and 500 points, the panel shows 0 and the play's score rises by 300.
        _scoreNumber = std::max(hp - points, 0);
        if (_scoreCell != nullptr)
            _scoreCell->setCountNumber(_scoreNumber);
        const int score = data->addScore(std::min(points, hp));
        int before = 0;
        // The play's score runs on over both bosses, so from phase 2 the first boss's hit points
        // are taken off before the gauge is worked out. A score of 1300 after a first boss of 1000
        // with a target of 600 gives 300 / 600 = 0.5.
        if (data->getMissionPhase() >= 2) {
            auto it = _bossIds.find(1);
            const BossMast* first = it != _bossIds.end() ? BossInfo::getInstance()->GetBossMast(it->second) : nullptr;
            before = first != nullptr ? first->hitPoint : 0;
        }
        setGauge(target > 0 ? static_cast<float>(score - before) / static_cast<float>(target) : 0.0f);
        return;
    }
    const int score = data->addScore(points);
    // The cap applies to the shown number alone. The flags and the gauge below work with the full
    // score.
    _scoreNumber = std::min(score, SCORE_NUMBER_MAX);
    if (_scoreCell != nullptr)
        _scoreCell->setCountNumber(_scoreNumber);
    announceFlags(score);
    // Reaching the target fills 90 percent of the gauge: with a target of 10000, a score of 5000
    // gives 0.45. A target of 0 gives an empty gauge instead of a division by zero.
    float gauge = target > 0 ? static_cast<float>(score) * 0.9f / static_cast<float>(target) : 0.0f;
    const std::vector<int>& t = data->getGameRule().getStarScores();
    // After getStarForcibly the gauge already stands at the first flag, and a real score below
    // that flag would pull it back. With a first flag at 1000, a target of 10000, a score of 400
    // and 50 new points the gauge is 1050 * 0.9 / 10000 = 0.0945, not 0.036.
    if (_starForced && !t.empty() && score < t.front() && target > 0)
        gauge = static_cast<float>(t.front() + points) * 0.9f / static_cast<float>(target);
    if (!data->isDinnerMap())
        setGauge(gauge);
}

// Plays the get animation of each flag reached since the last call. A jump over several flags
// plays them all, but the sound comes once.
void PuzzleHeaderUI::announceFlags(int score)
{
    const GameData* data = play();
    const int earned = data->getStarNum(score);
    bool played = false;
    // The count moves past numbers without a player too. In the rainbow challenge it steps over
    // the missing flag 4 and goes on to 5; stopping there would leave flag 5 unplayed.
    while (_shownFlagCount < earned) {
        ++_shownFlagCount;
        auto it = _flagPlayers.find(_shownFlagCount);
        if (it == _flagPlayers.end())
            continue;
        const int c = _shownFlagCount;
        std::string get;
        if (c == 5)
            get = "eff_flag_get/flag_4_rainbow_get";
        else if (c == 4)
            get = "eff_flag_get/flag_4_high_get";
        else if (c == 3)
            get = data->isFestMap()    ? "eff_flag_fes_get/flag_3_get"
                  : data->isEventMap() ? "eff_flag_get/flag_3_ev_get"
                                       : "eff_flag_get/flag_3_get";
        else
            get = MastFormat::format(data->isFestMap() ? "eff_flag_fes_get/flag_%d_get" : "eff_flag_get/flag_%d_get", c);
        it->second->play(get, 0, LAST_FRAME, 1);
        played = true;
    }
    if (played)
        AudioManager::getInstance()->playSE(SE_FLAG);
}

// Keeps the clamped value as well as drawing it, because the gauge is replaced between two bosses
// and the new one starts from _gaugeValue.
void PuzzleHeaderUI::setGauge(float value)
{
    _gaugeValue = std::clamp(value, 0.0f, 1.0f);
    if (_gauge != nullptr)
        _gauge->setGauge(_gaugeValue);
}

// Changes only what is shown, not the play's limit. The next move animation reads the count from
// the play again and overrides it.
void PuzzleHeaderUI::setTapCount(int taps)
{
    _tapCount = taps;
    if (_movesCell != nullptr)
        _movesCell->setNumber(taps);
}

void PuzzleHeaderUI::setBossMoveCount(int count)
{
    _bossMoveCount = count;
    if (_bossMoveCell != nullptr)
        _bossMoveCell->setNumber(count);
}

// Plays one state of the moves panel and builds the moves number anew inside it. A negative
// endFrame means up to the end. onEnd also runs when the part is missing or the animation cannot
// start, so the chain in playAddMove does not get stuck.
void PuzzleHeaderUI::playMoveAnime(const std::string& animation, int loop, int startFrame, int endFrame,
                                   const std::function<void()>& onEnd)
{
    // Reading the count here makes a limit raised just before the call appear in the new cell.
    _tapCount = play()->getResidualTapCount();
    if (_movesCell != nullptr) {
        _movesCell->removeFromParent();
        _movesCell = nullptr;
    }
    AnimationPlayer* part = _headerPlayer != nullptr ? _headerPlayer->playerOfPart("anm_puzzle_move_move_stop_1")
                                                     : nullptr;
    if (part == nullptr) {
        if (onEnd)
            onEnd();
        return;
    }
    part->setPlayEndCallback([onEnd](ss::Player*) {
        if (onEnd)
            onEnd();
    });
    // On its own time: the header holds its frame, and a panel that followed it would never end.
    const bool playing = part->play(animation, startFrame, endFrame < 0 ? LAST_FRAME : endFrame, loop, true, false);
    // The number is set before the failure check below, so the count is shown even when the
    // animation does not start.
    _movesCell = CommonUtil::SetNumberCellCenter(part->playerOfPart("num_set_center_num_moves_1"), _tapCount, 5);
    if (!playing) {
        // A state that cannot play ends at once.
        part->setPlayEndCallback(nullptr);
        if (onEnd)
            onEnd();
        return;
    }
    part->animeResume(startFrame);
}

void PuzzleHeaderUI::stopMoveAnime()
{
    _moveAnime = MOVE_STOP;
    playMoveAnime("anm_puzzle_move/move_stop", 1, 0, -1, nullptr);
}

void PuzzleHeaderUI::playMoveAlarm()
{
    _moveAnime = MOVE_ALARM;
    playMoveAnime("anm_puzzle_move/move_alarm", 0, 0, -1, nullptr);
}

void PuzzleHeaderUI::playMoveBonus()
{
    _moveAnime = MOVE_BONUS;
    playMoveAnime("anm_puzzle_move/move_bonus", 1, 0, -1, nullptr);
}

// Adds moves to the play and shows it in one of two ways. Effects 2 and 3 use the panel's own
// animation in two halves, and effect 4 uses the flying number. Other effects do nothing. The
// retained reference keeps the header alive until the last callback has run.
void PuzzleHeaderUI::playAddMove(int moves, int effectType)
{
    engine::RefPtr<PuzzleHeaderUI> keep(this);
    // Afterwards the panel returns to the state that fits the new count: 6 or more moves rest, 5
    // or fewer sound the alarm. continueGame uses the same limit.
    auto settle = [keep] {
        if (play()->getResidualTapCount() > 5)
            keep->stopMoveAnime();
        else
            keep->playMoveAlarm();
    };
    if (effectType == 2 || effectType == 3) {
        // The limit grows with the first half of the move-plus animation; its second half shows the new count.
        play()->addTapLimit(moves);
        // Frames 0 to 25 are the first half. Its end plays the sound and starts frames 26 to the
        // end, after which the panel settles.
        playMoveAnime(MOVE_PLUS_ANIME, 1, 0, 25, [keep, settle] {
            AudioManager::getInstance()->playSE(SE_MOVES);
            keep->playMoveAnime(MOVE_PLUS_ANIME, 1, 26, -1, settle);
        });
        return;
    }
    if (effectType == 4) {
        play()->addTapLimit(moves);
        _tapCount = play()->getResidualTapCount();
        playSkillAnime(4, moves, [settle] {
            AudioManager::getInstance()->playSE(SE_MOVES);
            settle();
        });
    }
}

// Brings the alarm back if few moves are left, then reports the phase if its missions are already
// OK.
void PuzzleHeaderUI::continueGame()
{
    if (play()->getResidualTapCount() < 6)
        playMoveAlarm();
    checkPhaseAndDispatchEvent();
}

// Sets the fill-fix counter to a count. Without change it shows the count at once; with change it
// runs there from the shown value in half a second overall.
void PuzzleHeaderUI::playSkillFillPomuFixNum(int pomuId, int count, bool change)
{
    _fillFixPomuId = pomuId;
    _fillFixClock = 0;
    if (!change) {
        _fillFixInterval = NO_STEP;
        _fillFixShown = _fillFixTarget = count;
        updateSkillFillPomuFixNum();
        return;
    }
    _fillFixTarget = count;
    // From 2 to 7 there are 5 steps of 0.1 s each. An unchanged count would divide by zero, so it
    // gets NO_STEP instead.
    _fillFixInterval = count == _fillFixShown ? NO_STEP : 0.5f / static_cast<float>(std::abs(count - _fillFixShown));
}

// Draws the current counter value. The counter is created at its first use and found again by its
// name, so at most one is open at a time.
void PuzzleHeaderUI::updateSkillFillPomuFixNum()
{
    auto* counter = dynamic_cast<AnimationPlayer*>(getChildByName(FILL_FIX_NAME));
    if (counter == nullptr) {
        counter = AnimationPlayer::create("sk_common");
        if (counter == nullptr)
            return;
        counter->setName(FILL_FIX_NAME);
        addChild(counter);
        counter->play("sk_chadd/skill_add", 0, LAST_FRAME, 1);
    }
    if (engine::Sprite* face = Pomu::makePomuSprite("ch_0000_r", _fillFixPomuId))
        CommonUtil::ReplaceRef(counter, "ch_0000_r", face);
    // The art has two digits, so the shown value is held between 0 and 99 while _fillFixShown
    // itself keeps its real value.
    const int shown = std::clamp(_fillFixShown, 0, 99);
    const char* one = "sk_num_chadd_count:doun_1digit_1";
    const char* two = "sk_num_chadd_count:doun_2digit_1";
    auto cell = [](int digit) { return MastFormat::format("ski_coin_%d", digit); };
    if (shown >= 10) {
        if (AnimationPlayer* digits = counter->playerOfPart(two)) {
            // The ones go into ski_coin_10 and the tens into ski_coin_9: 42 puts 2 into the first
            // and 4 into the second. The one-digit art uses ski_coin_9 for its single digit.
            digits->setPartCell("ski_coin_10", "sk_coinget", cell(shown % 10));
            digits->setPartCell("ski_coin_9", "sk_coinget", cell(shown / 10));
        }
        counter->setPartVisible(one, false);
        counter->setPartVisible(two, true);
        return;
    }
    if (AnimationPlayer* digit = counter->playerOfPart(one))
        digit->setPartCell("ski_coin_9", "sk_coinget", cell(shown));
    counter->setPartVisible(one, true);
    counter->setPartVisible(two, false);
    // A counter that has reached 0 stays visible for half a second before it is removed; a higher
    // one simply stays.
    if (shown >= 1)
        return;
    CommonUtil::Delay(
        this, [this] {
            // A fill-fix that began meanwhile keeps its counter.
            if (_fillFixShown >= 1)
                return;
            if (engine::Node* gone = getChildByName(FILL_FIX_NAME))
                gone->removeFromParent();
        },
        0.5f);
}

// Plays the score-up effect at the given position. When its first animation ends, the second
// starts while the effect moves to the score within 19 frames and then removes itself. If the
// first cannot start, the effect is removed at once.
void PuzzleHeaderUI::playAddScoreSkill(const engine::Vec2& position)
{
    AnimationPlayer* effect = AnimationPlayer::create("sk_common");
    if (effect == nullptr)
        return;
    effect->setPosition(position);
    addChild(effect);
    AnimationPlayer* keep = effect; // the header owns it
    effect->setPlayEndCallback([keep](ss::Player*) {
        keep->setPlayEndCallback(nullptr);
        keep->play("sk_eff_scoreup/eff_2", 0, LAST_FRAME, 1);
        const engine::Vec2 to(222.0f, 150.0f - UIManager::getInstance()->getBottomY());
        keep->runAction(engine::Sequence::create(engine::MoveTo::create(CommonUtil::FrameToSec(19), to),
                                                 engine::RemoveSelf::create()));
    });
    if (!effect->play("sk_eff_scoreup/eff_1", 0, LAST_FRAME, 1)) {
        effect->setPlayEndCallback(nullptr);
        effect->removeFromParent();
        return;
    }
    // From the first frame to the second-to-last.
    effect->setEndFrame(std::max(effect->getMaxFrame() - 2, 0));
}

// The text player is shared with playPerfectDeadEndText, so its end callback is cleared; otherwise
// that text's onEnd would fire at the end of this one.
void PuzzleHeaderUI::playShuffleText()
{
    ++_shuffleTexts;
    if (_textPlayer != nullptr) {
        _textPlayer->setPlayEndCallback(nullptr);
        _textPlayer->play("anm_txt_shuffle/txt_shuffle", 0, LAST_FRAME, 1);
    }
}

int PuzzleHeaderUI::digitCount(int value)
{
    // log10 has no digit count for 0 (or below): such a value shows one digit.
    if (value <= 0)
        return 1;
    // 250 has a log10 of about 2.4, which is cut to 2 and gives 3 digits.
    return static_cast<int>(std::log10(static_cast<double>(value))) + 1;
}

// Shows a flying number, type 1 from the score art and other types from the moves art. onDone runs
// after frame 57, halfway through, so the new value appears while the rest still plays. It also
// runs when the player cannot be created or started, because the callers book points or settle the
// panel in it.
void PuzzleHeaderUI::playSkillAnime(int type, int value, const std::function<void()>& onDone)
{
    // The number hangs on the header's parent where there is one, so it is not a child of the
    // header itself.
    engine::Node* parent = getParent() != nullptr ? getParent() : this;
    AnimationPlayer* player = AnimationPlayer::create("sk_common");
    const int digits = digitCount(value);
    if (player == nullptr) {
        if (onDone)
            onDone();
        return;
    }
    parent->addChild(player, 4);
    const std::string anim =
        MastFormat::format(type == 1 ? "sk_num_score/num_%ddigit" : "sk_num_tekazu/num_%ddigit", digits);
    int rest = std::max(value, 0);
    // The digits are filled from the right: 250 puts 0 into ski_num_1, 5 into ski_num_2 and 2 into
    // ski_num_3.
    for (int i = 1; i <= digits; ++i, rest /= 10)
        player->setPartCell(MastFormat::format("ski_num_%d", i), "sk_scoreup", MastFormat::format("p_%d", rest % 10));
    // The player belongs to its parent; its callbacks hold no reference, so an unfinished play leaks nothing.
    player->setPlayEndCallback([player, anim, onDone](ss::Player*) {
        player->setPlayEndCallback([player](ss::Player*) { player->removeFromParent(); });
        if (onDone)
            onDone();
        if (!player->play(anim, 58, LAST_FRAME, 1))
            player->removeFromParent();
    });
    if (!player->play(anim, 0, 57, 1)) {
        player->setPlayEndCallback(nullptr);
        player->removeFromParent();
        if (onDone)
            onDone();
    }
}

// In boss mode no mission counts as OK, whatever state is stored; the same answer is given for an
// index outside the list.
bool PuzzleHeaderUI::isMissionOK(int index) const
{
    if (index < 0 || index >= static_cast<int>(_missionAnimeTypes.size()) || play()->isBossMode())
        return false;
    return _missionAnimeTypes[static_cast<size_t>(index)] == OK;
}

// Any valid mission that is not OK is ongoing, and that includes locked ones and, in boss mode,
// all of them. An index outside the list is not ongoing.
bool PuzzleHeaderUI::isMissionOngoing(int index) const
{
    return index >= 0 && index < static_cast<int>(_missionAnimeTypes.size()) && !isMissionOK(index);
}

bool PuzzleHeaderUI::isMissionOngoing(int gimmickId, int pomuId) const
{
    const GameRule& rule = play()->getGameRule();
    return isMissionOngoing(rule.getMissionIndex(gimmickId, pomuId));
}

// Looks at the current phase only. A phase without missions counts as finished.
bool PuzzleHeaderUI::isPhaseMissionOK() const
{
    const std::vector<GameRuleMissionData>& missions = play()->getGameRule().getMissionDataList();
    for (size_t i = 0; i < missions.size() && i < _missionAnimeTypes.size(); ++i)
        if (missions[i].phase == play()->getMissionPhase() && !isMissionOK(static_cast<int>(i)))
            return false;
    return true;
}

bool PuzzleHeaderUI::isAllMissionOK() const
{
    for (size_t i = 0; i < _missionAnimeTypes.size(); ++i)
        if (!isMissionOK(static_cast<int>(i)))
            return false;
    return true;
}

// Returns -1 for a mission that does not exist, so that it can be told from a finished one at 0.
int PuzzleHeaderUI::getMissionCount(int index) const
{
    if (index < 0 || index >= static_cast<int>(_missionCounts.size()))
        return -1;
    return _missionCounts[static_cast<size_t>(index)];
}

PuzzleHeaderUI::EMissionAnimeType PuzzleHeaderUI::getMissionAnimeType(int index) const
{
    if (index < 0 || index >= static_cast<int>(_missionAnimeTypes.size()))
        return ACTIVE;
    return _missionAnimeTypes[static_cast<size_t>(index)];
}

namespace {

// A counted piece's picture flies up, then across to its mission: linear across, sine-in down.
class MissionFlight : public engine::ActionInterval
{
  public:
    static MissionFlight* create(float seconds, const engine::Vec2& to)
    {
        auto* action = new MissionFlight();
        action->initWithDuration(seconds);
        action->_to = to;
        action->autorelease();
        return action;
    }
    void startWithTarget(engine::Node* target) override
    {
        engine::ActionInterval::startWithTarget(target);
        // The start point is taken when the action begins, not when it is created, because the
        // first move of the sequence has shifted the picture by then.
        _from = target->getPosition();
    }
    void update(float t) override
    {
        if (_target == nullptr)
            return;
        // The height lags behind the width: at t = 0.5 the picture has covered half the way across
        // but only about 0.29 of the height. At t = 1 both are complete.
        const float down = 1.0f - std::cos(t * 3.14159265f / 2.0f);
        _target->setPosition(_from.x + (_to.x - _from.x) * t, _from.y + (_to.y - _from.y) * down);
    }

  private:
    engine::Vec2 _from;
    engine::Vec2 _to;
};

// Pictures of these gimmicks take up more than one square, so the header shrinks them more than
// ordinary ones, both in flight and inside a mission.
bool isLargePicture(const PomuBase* picture)
{
    return picture->isLargeGimmick() || picture->is3SquaresGimmick() || picture->is2SquaresGimmick();
}

// The picture a mission shows for its kind in the header.
PomuBase* makeMissionPicture(int kind, int pomuId)
{
    // The kind decides which class draws the picture. Kinds 1, 11 and 21 use the piece id, while
    // the special pieces and the gimmicks are chosen by the kind alone.
    if (kind == 1 || kind == 11)
        return Pomu::createWithPomuIdForImageOnly(pomuId);
    if (kind == 21)
        return Pomu::createWithPomuIdForImageOnly(pomuId, 21);
    if ((kind >= 10001 && kind <= 10003) || kind == 20000)
        return Pomu::createWithSuperPomuIdForImageOnly(kind);
    return PomuGimmick::createWithGimmickForImageOnly(kind);
}

} // namespace

// Rebuilds the mission tables from the rule, with one entry per mission in the rule's order. State
// and count are added before the animation starts, because playMissionAnm reads both by index.
void PuzzleHeaderUI::dispMissionPomu()
{
    const GameData* data = play();
    const std::vector<GameRuleMissionData>& missions = data->getGameRule().getMissionDataList();
    const bool greatFlag = data->getGreadFlagChallenge() == 1;
    // The list gets its full length before any mission is placed, since
    // makeNormalHeaderMissionPlayer works out a mission's place from that length.
    _missionPlayers.assign(missions.size(), nullptr);
    _bossIds.clear();
    _missionAnimeTypes.clear();
    _missionCounts.clear();
    for (size_t n = 0; n < missions.size(); ++n) {
        const GameRuleMissionData& m = missions[n];
        _missionAnimeTypes.push_back(ACTIVE);
        _missionCounts.push_back(m.count);
        if (m.gimmickId == BOSS_ID) {
            AnimationPlayer* panel = _bossPlayer;
            // The two-boss panel contains a panel for each boss: phase 1 goes into the active one,
            // the later phase into the locked one.
            if (panel != nullptr && greatFlag)
                panel = panel->playerOfPart(m.phase == 1 ? "anm_sub_boss_anm_sub_boss_acti_1"
                                                         : "anm_sub_boss_anm_sub_boss_lock_1");
            if (panel != nullptr)
                panel->changeCellMapTexture("ui_dummy_boss", ResourcesManager::getInstance()->getBossTexture(m.bossId));
            _missionPlayers[n] = panel;
            _bossIds[m.phase] = m.bossId;
            // A boss has no normal mission player, so the rest of the loop does not apply to it.
            continue;
        }
        if (_headerPlayer != nullptr)
            _headerPlayer->setPartVisible(MastFormat::format("anm_sub_normal_%zu", n + 1), false);
        // Missions of phase 2 and later start locked and wait for playMissionUnlock.
        playMissionAnm(static_cast<int>(n), m.phase < 2 ? ACTIVE : LOCK, nullptr);
    }
}

// Replaces the player of one mission with a fresh one. The index must be valid, which
// playMissionAnm checks before calling.
AnimationPlayer* PuzzleHeaderUI::makeNormalHeaderMissionPlayer(int index)
{
    const size_t n = static_cast<size_t>(index);
    if (_missionPlayers[n] != nullptr) {
        // Clearing the callback first keeps the end of the replaced animation from being reported.
        _missionPlayers[n]->setPlayEndCallback(nullptr);
        _missionPlayers[n]->removeFromParent();
        _missionPlayers[n] = nullptr;
    }
    if (_headerPlayer == nullptr)
        return nullptr;
    AnimationPlayer* player = AnimationPlayer::create("ui_puzzle");
    if (player == nullptr)
        return nullptr;
    ss::PartState at;
    // The layout numbers its places against the list's order: with three missions, index 0 takes
    // part 3 and index 2 takes part 1.
    if (_headerPlayer->getPartState(at, MastFormat::format("anm_sub_normal_%zu", _missionPlayers.size() - n)))
        player->setPosition(at.x, at.y);
    _headerPlayer->addChild(player, 100);
    _missionPlayers[n] = player;
    return player;
}

// Puts a mission into a state and plays the matching animation in a new player. The state is
// stored even if nothing can be played. False means that onEnd will not come, so the caller has to
// go on by itself. An index without a mission calls onEnd with null and returns true.
bool PuzzleHeaderUI::playMissionAnm(int index, EMissionAnimeType type, const MissionAnimeCallback& onEnd)
{
    const std::vector<GameRuleMissionData>& missions = play()->getGameRule().getMissionDataList();
    if (index < 0 || index >= static_cast<int>(_missionAnimeTypes.size()) ||
        index >= static_cast<int>(missions.size()) || type > UNLOCK) {
        if (onEnd)
            onEnd(nullptr);
        return true;
    }
    const size_t n = static_cast<size_t>(index);
    _missionAnimeTypes[n] = type;
    const int kind = missions[n].gimmickId;
    if (kind == BOSS_ID)
        return false;
    const int number = _missionCounts[n];
    AnimationPlayer* player = makeNormalHeaderMissionPlayer(index);
    if (player == nullptr)
        return false;
    // Indexed by the state, so the order of the names has to match the order of the enum.
    static const char* const NAMES[] = {"active", "get", "OK", "lock", "unlock"};
    const char* pack = kind == 11 ? "anm_sub_goal_eff/anm_sub_goal_"
                       : kind == 21 ? "anm_sub_goal_pr_eff/anm_sub_goal_"
                                    : "anm_sub_normal_eff/anm_sub_normal_";
    // The get animation exists once and is shared, so kinds 11 and 21 use the normal pack for it
    // as well.
    if (type == GET)
        pack = "anm_sub_normal_eff/anm_sub_normal_";
    player->setPlayEndCallback([onEnd, player](ss::Player*) {
        if (onEnd)
            onEnd(player);
    });
    if (!player->play(std::string(pack) + NAMES[type], 0, LAST_FRAME, type == ACTIVE ? 0 : 1)) {
        player->setPlayEndCallback(nullptr);
        return false;
    }
    for (const char* part : {"ch_status_glow_1", "ch_status_stop_1", "ch_status_dark_1", "ch_status_lock_1"})
        player->setPartVisible(part, false);
    // The new player needs its own number. It comes from _missionCounts, so the current count
    // survives the change of player. Finished missions and kinds 11 and 21 show none.
    if (type != OK && kind != 11 && kind != 21) {
        AnimationPartSprite* holder = player->getNullPartSprite("num");
        NumberSpriteCell* cell = holder != nullptr ? CommonUtil::MakeNumberSpriteCell(16, number) : nullptr;
        if (cell != nullptr) {
            // getMissionNsc finds the cell again by this name.
            cell->setName("num");
            holder->addChild(cell, 10);
        }
        player->setPartVisible("num_mission_header_1", false);
    }
    replaceMissionAnmPomu(index);
    return true;
}

// Returns null when the mission has no player or no number, as in the OK state, so callers must
// test it.
NumberSpriteCell* PuzzleHeaderUI::getMissionNsc(int index) const
{
    if (index < 0 || index >= static_cast<int>(_missionPlayers.size()) || _missionPlayers[static_cast<size_t>(index)] == nullptr)
        return nullptr;
    AnimationPartSprite* holder = _missionPlayers[static_cast<size_t>(index)]->spriteOfPart("num");
    return holder != nullptr ? dynamic_cast<NumberSpriteCell*>(holder->getChildByName("num")) : nullptr;
}

// Fills the picture parts a state uses: active and get show the resting picture, OK adds the glow,
// lock shows the locked pose, and unlock needs all three. The state has to be stored before the
// call.
void PuzzleHeaderUI::replaceMissionAnmPomu(int index)
{
    const std::vector<GameRuleMissionData>& missions = play()->getGameRule().getMissionDataList();
    if (index < 0 || index >= static_cast<int>(_missionPlayers.size()) || index >= static_cast<int>(missions.size()))
        return;
    const size_t n = static_cast<size_t>(index);
    const GameRuleMissionData& m = missions[n];
    AnimationPlayer* player = _missionPlayers[n];
    if (m.gimmickId == BOSS_ID || player == nullptr)
        return;
    // Each named part holds one picture in its pose.
    auto show = [&m, player](const char* part, int anime) {
        AnimationPartSprite* sprite = player->spriteOfPart(part);
        if (sprite == nullptr)
            return;
        // The old picture is removed first, so repeated calls, as from turnMissionPomu, do not
        // stack pictures.
        sprite->removeAllChildren();
        PomuBase* picture = makeMissionPicture(m.gimmickId, m.pomuId);
        if (picture == nullptr)
            return;
        if (isLargePicture(picture))
            picture->setScale(0.66f);
        sprite->addChild(picture);
        if (anime < 0)
            picture->playPomuStopForImage();
        else
            picture->playAnime(static_cast<PomuBase::EAnimeType>(anime), 1);
    };
    constexpr int STOP_POSE = -1, GLOW = 51, LOCKED = 17;
    switch (_missionAnimeTypes[n]) {
    case ACTIVE:
    case GET:
        show("stop", STOP_POSE);
        break;
    case OK:
        show("stop", STOP_POSE);
        show("glow", GLOW);
        break;
    case LOCK:
        show("lock", LOCKED);
        break;
    case UNLOCK:
        show("stop", STOP_POSE);
        show("glow", GLOW);
        show("lock", LOCKED);
        break;
    }
    // Resumes at the frame already reached, so exchanging the pictures does not rewind the
    // animation.
    player->animeResume(player->getFrameNo());
}

// Makes every mission picture anew in its present state; the counts and the running animations are
// kept.
void PuzzleHeaderUI::turnMissionPomu()
{
    for (size_t n = 0; n < _missionPlayers.size(); ++n)
        replaceMissionAnmPomu(static_cast<int>(n));
}

// Answers a deletion with a picture flying from the board to its mission. The count changes on
// landing, in arrive. While a tutorial plays, and for missions that are finished or not in the
// list, there is neither a flight nor a count.
void PuzzleHeaderUI::playCountPomuEff(int kind, int pomuId, int bossId, const engine::Vec2& position, bool isMissionDec)
{
    if (TutorialManager::getInstance()->isPlaying())
        return;
    const bool isBoss = kind == BOSS_ID;
    if (!isBoss && !isMissionOngoing(kind, pomuId))
        return;
    // These kinds, apart from 30004, get no flight, and with it no count from this path.
    if (kind >= 30001 && kind <= 30008 && kind != 30004)
        return;
    PomuBase* picture = nullptr;
    if (kind == 1 || (kind >= 40001 && kind <= 40003))
        picture = Pomu::createWithPomuIdForImageOnly(pomuId, 11);
    else if ((kind >= 10001 && kind <= 10003) || kind == 20000)
        picture = Pomu::createWithSuperPomuIdForImageOnly(kind, pomuId);
    else if (isBoss)
        picture = PomuBoss::createWithBossIdForImageOnly(bossId);
    else
        picture = PomuGimmick::createWithGimmickForImageOnly(kind, pomuId);
    // The flight's end runs after this call has returned, so the callback holds a reference to the
    // header.
    engine::RefPtr<PuzzleHeaderUI> keep(this);
    auto land = [keep, kind, pomuId, isMissionDec] { keep->arrive(kind, pomuId, isMissionDec); };
    if (picture == nullptr) {
        // Without a picture the count still lands, when the flight would have.
        CommonUtil::DelayFrame(this, land, MISSION_FLIGHT_FRAMES);
        return;
    }
    picture->setPosition(position);
    picture->setScale(isLargePicture(picture) ? 0.4f : 0.6f);
    addChild(picture, 1);
    engine::Vec2 to;
    if (isBoss) {
        // With two bosses the goal is the part that holds the boss panel, with a single one the
        // hidden dummy part.
        if (play()->getGreadFlagChallenge() == 1) {
            if (_bossPlayer != nullptr && _bossPlayer->getParent() != nullptr)
                to = _bossPlayer->getParent()->getPosition();
        } else if (_headerPlayer != nullptr) {
            if (AnimationPartSprite* dummy = _headerPlayer->spriteOfPart("ui_puzzel_boss_dummy"))
                to = dummy->getPosition();
        }
    } else {
        const int index = play()->getGameRule().getMissionIndex(kind, pomuId);
        if (index >= 0 && index < static_cast<int>(_missionPlayers.size()) && _missionPlayers[static_cast<size_t>(index)])
            to = _missionPlayers[static_cast<size_t>(index)]->getPosition();
    }
    // The goal so far is relative to the header player. Adding its holder's position brings it
    // into the layer, where the picture flies.
    if (_headerPlayer != nullptr && _headerPlayer->getParent() != nullptr)
        to += _headerPlayer->getParent()->getPosition();
    const engine::Vec2 up(position.x, position.y - 20.0f);
    // The 6 frames of the first move and the rest of the flight add up to MISSION_FLIGHT_FRAMES,
    // the same time the count waits when there is no picture.
    picture->runAction(engine::Sequence::create(
        engine::EaseSineInOut::create(engine::MoveTo::create(CommonUtil::FrameToSec(6), up)),
        MissionFlight::create(CommonUtil::FrameToSec(MISSION_FLIGHT_FRAMES - 6), to), engine::CallFunc::create(land),
        engine::RemoveSelf::create()));
}

// Books a landed piece: plays the get animation, lowers the shown count and finishes the mission
// at 0. A boss goes to its clear animation instead.
void PuzzleHeaderUI::arrive(int gimmickId, int pomuId, bool isMissionDec)
{
    if (gimmickId == BOSS_ID) {
        playBossMissionClearAnm();
        return;
    }
    const int index = play()->getGameRule().getMissionIndex(gimmickId, pomuId);
    if (index < 0 || index >= static_cast<int>(_missionCounts.size()))
        return;
    const size_t n = static_cast<size_t>(index);
    // A second piece landing during the get animation does not restart it but is still counted
    // below.
    if (_missionAnimeTypes[n] == ACTIVE) {
        engine::RefPtr<PuzzleHeaderUI> keep(this);
        playMissionAnm(index, GET, [keep, index](AnimationPlayer*) {
            // The mission may have turned OK while the get animation ran; only an unchanged state
            // goes back to active.
            if (keep->getMissionAnimeType(index) == GET)
                keep->playMissionAnm(index, ACTIVE, nullptr);
        });
    }
    if (isMissionOK(index))
        return;
    int& count = _missionCounts[n];
    // If 3 is shown and the play also still has 3 left, the step to 2 is raised back to 3 below.
    if (isMissionDec && count > 0)
        --count;
    // Some deletions raise their event twice (a piece sliding into a new special piece: its delete and its
    // picture's), so the shown count never runs ahead of the play's: the mission is done when the play's is.
    count = std::max(count, playResidual(index));
    // The cell is looked up only now, because the get animation above has replaced the player
    // together with its number.
    if (NumberSpriteCell* cell = getMissionNsc(index))
        cell->setNumber(count);
    if (count != 0)
        return;
    playMissionOK(index);
}

// Sets the shown counts directly to what the play has left, without flights, and finishes missions
// that stand at 0. Bosses and missions already OK are left out, so no OK animation plays twice.
void PuzzleHeaderUI::catchUpMissionCounts()
{
    if (play()->isBossMode())
        return;
    const std::vector<GameRuleMissionData>& missions = play()->getGameRule().getMissionDataList();
    for (size_t n = 0; n < _missionCounts.size() && n < missions.size(); ++n) {
        const int index = static_cast<int>(n);
        if (missions[n].gimmickId == BOSS_ID || isMissionOK(index))
            continue;
        _missionCounts[n] = playResidual(index);
        if (NumberSpriteCell* cell = getMissionNsc(index))
            cell->setNumber(_missionCounts[n]);
        if (_missionCounts[n] == 0)
            playMissionOK(index);
    }
}

// What the play itself still counts for this mission, as the lower bound for the shown count. An
// index outside the list gives 0.
int PuzzleHeaderUI::playResidual(int index) const
{
    const std::vector<GameRuleMissionData>& missions = play()->getGameRule().getMissionDataList();
    if (index < 0 || index >= static_cast<int>(missions.size()))
        return 0;
    const GameRuleMissionData& m = missions[static_cast<size_t>(index)];
    return play()->getMissionResidualCount(m.gimmickId, m.pomuId);
}

// Finishes one mission. The last one open leads to the all-missions event after its animation;
// otherwise the phase is checked right away.
void PuzzleHeaderUI::playMissionOK(int index)
{
    AudioManager::getInstance()->playSE(SE_MISSION_OK);
    engine::RefPtr<PuzzleHeaderUI> keep(this);
    const bool all = [this, index] {
        // The state turns OK with the animation; ask before it starts which missions are left.
        for (size_t i = 0; i < _missionAnimeTypes.size(); ++i)
            if (static_cast<int>(i) != index && !isMissionOK(static_cast<int>(i)))
                return false;
        return true;
    }();
    auto allDone = [] { EventManager::dispatch(EventName::EVENT_PUZZLE_HEADER_MISSION_ALL_OK); };
    const bool played = playMissionAnm(index, OK, [allDone, all](AnimationPlayer*) {
        if (all)
            allDone();
    });
    if (all) {
        // Without its art the OK takes its usual time before the report.
        if (!played)
            CommonUtil::DelayFrame(this, allDone, MISSION_OK_FRAMES);
        return;
    }
    // This mission's state is already OK at this point, set by playMissionAnm, so the phase check
    // counts it.
    checkPhaseAndDispatchEvent();
}

// Sends the phase event after a delay once the current phase is finished. Nothing remembers an
// earlier report, so each call in a finished phase sends another.
void PuzzleHeaderUI::checkPhaseAndDispatchEvent()
{
    if (!isPhaseMissionOK())
        return;
    CommonUtil::DelayFrame(
        this, [] { EventManager::dispatch(EventName::EVENT_PUZZLE_HEADER_MISSION_PHASE_OK); },
        PHASE_OK_DELAY_FRAMES);
}

// Counts a goal at once, without a flight, and keeps the shown count from running ahead of the
// play as arrive does.
void PuzzleHeaderUI::goalPomulingPomu(int gimmickId, int pomuId)
{
    const int index = play()->getGameRule().getMissionIndex(gimmickId, pomuId);
    if (index >= 0 && index < static_cast<int>(_missionCounts.size()) && !isMissionOK(index)) {
        int& count = _missionCounts[static_cast<size_t>(index)];
        if (count > 0)
            --count;
        count = std::max(count, playResidual(index));
        if (count == 0) {
            playMissionOK(index);
            // playMissionOK has already checked the phase, so going on to the check below would
            // report it twice.
            return;
        }
    }
    checkPhaseAndDispatchEvent();
}

// Opens the locked missions of the given phase. The sound plays in boss mode too, though the
// missions are then left alone.
void PuzzleHeaderUI::playMissionUnlock(int phase)
{
    AudioManager::getInstance()->playSE(SE_MISSION_UNLOCK);
    if (play()->isBossMode())
        return;
    const std::vector<GameRuleMissionData>& missions = play()->getGameRule().getMissionDataList();
    engine::RefPtr<PuzzleHeaderUI> keep(this);
    for (size_t i = 0; i < missions.size() && i < _missionAnimeTypes.size(); ++i) {
        if (missions[i].phase != phase || isMissionOK(static_cast<int>(i)))
            continue;
        const int index = static_cast<int>(i);
        // After the unlock animation the mission becomes active, unless another state has taken
        // over in the meantime. If the animation cannot start, the state is set to active directly
        // so that the mission does not stay in between.
        if (!playMissionAnm(index, UNLOCK, [keep, index](AnimationPlayer*) {
                if (keep->getMissionAnimeType(index) == UNLOCK)
                    keep->playMissionAnm(index, ACTIVE, nullptr);
            }))
            _missionAnimeTypes[i] = ACTIVE;
    }
}

// Shows that a boss is beaten and then reports the phase. There are three cases: the first of two
// bosses, the second of two, and a single one. A phase without a boss gives id 0.
void PuzzleHeaderUI::playBossMissionClearAnm()
{
    const GameData* data = play();
    const bool greatFlag = data->getGreadFlagChallenge() == 1;
    const int phase = data->getMissionPhase();
    ResourcesManager* resources = ResourcesManager::getInstance();
    auto bossOf = [this](int p) {
        auto it = _bossIds.find(p);
        return it != _bossIds.end() ? it->second : 0;
    };
    auto texture = [this](const char* part, int bossId) {
        if (AnimationPlayer* holder = _bossPlayer->playerOfPart(part))
            holder->changeCellMapTexture("ui_dummy_boss", ResourcesManager::getInstance()->getBossTexture(bossId));
    };
    // Without a panel there is nothing to wait for, and without this report the play would not
    // hear of the finished phase.
    if (_bossPlayer == nullptr) {
        EventManager::dispatch(EventName::EVENT_PUZZLE_HEADER_MISSION_PHASE_OK);
        return;
    }
    std::string animation;
    // The first of two bosses hands over to the second: its picture goes into the OK part and the
    // next boss into the locked and unlocking parts, while the score bar changes in parallel.
    if (greatFlag && phase == 1) {
        animation = "anm_sub_boss_2/anm_sub_boss_change";
        texture("anm_sub_boss_anm_sub_boss_OK_1", bossOf(1));
        texture("anm_sub_boss_anm_sub_boss_lock_1", bossOf(2));
        texture("anm_sub_boss_anm_sub_boss_unlo_1", bossOf(2));
        playBossScoreBarChangeAnm();
    } else if (greatFlag) {
        // The second boss is beaten: the first is shown as done, and the second goes into both the
        // active and the OK part, as the animation uses both.
        animation = "anm_sub_boss_2/anm_sub_boss_OK_2";
        texture("anm_sub_boss_anm_sub_boss_done_1", bossOf(1));
        texture("anm_sub_boss_anm_sub_boss_acti_1", bossOf(2));
        texture("anm_sub_boss_anm_sub_boss_OK_1", bossOf(2));
    } else {
        animation = "anm_sub_boss/anm_sub_boss_OK";
        _bossPlayer->changeCellMapTexture("ui_dummy_boss", resources->getBossTexture(bossOf(1)));
    }
    engine::RefPtr<PuzzleHeaderUI> keep(this);
    _bossPlayer->setPlayEndCallback([keep](ss::Player*) { keep->onCompletePlayBossMissionClearAnm(); });
    if (!_bossPlayer->play(animation, 0, LAST_FRAME, 1))
        onCompletePlayBossMissionClearAnm();
}

// Settles the boss panel after the clear animation and then reports the phase.
void PuzzleHeaderUI::onCompletePlayBossMissionClearAnm()
{
    if (_bossPlayer != nullptr)
        _bossPlayer->setPlayEndCallback(nullptr);
    auto it = _bossIds.find(2);
    // The phase is still 1 here when the first of two bosses fell. The panel then shows the second
    // boss as active, before the event at the end lets the listeners react.
    if (_bossPlayer != nullptr && play()->getMissionPhase() == 1 && it != _bossIds.end()) {
        _bossPlayer->play("anm_sub_boss_2/anm_sub_boss_active_2", 0, LAST_FRAME, 0);
        ResourcesManager* resources = ResourcesManager::getInstance();
        if (AnimationPlayer* done = _bossPlayer->playerOfPart("anm_sub_boss_anm_sub_boss_done_1"))
            done->changeCellMapTexture("ui_dummy_boss", resources->getBossTexture(_bossIds[1]));
        if (AnimationPlayer* active = _bossPlayer->playerOfPart("anm_sub_boss_anm_sub_boss_acti_1"))
            active->changeCellMapTexture("ui_dummy_boss", resources->getBossTexture(it->second));
    }
    EventManager::dispatch(EventName::EVENT_PUZZLE_HEADER_MISSION_PHASE_OK);
}

// Plays the change of the score bar between two bosses. If the animation cannot be created or
// started, the follow-up runs at once, so the gauge and the boss data are exchanged in any case.
void PuzzleHeaderUI::playBossScoreBarChangeAnm()
{
    if (_headerPlayer == nullptr)
        return;
    AnimationPlayer* change = AnimationPlayer::create("ui_puzzle");
    if (change == nullptr) {
        onCompletePlayBossScoreBarChangeAnm(nullptr);
        return;
    }
    _headerPlayer->addChildNode("score_bar", change, 0);
    engine::RefPtr<PuzzleHeaderUI> keep(this);
    change->setPlayEndCallback([keep, change](ss::Player*) { keep->onCompletePlayBossScoreBarChangeAnm(change); });
    if (!change->play("anm_score_bar/scorebar_change", 0, LAST_FRAME, 1))
        onCompletePlayBossScoreBarChangeAnm(change);
}

// Exchanges the gauge for the second boss's one, removes the change animation and loads the second
// boss. Passing null means that there was no animation to remove.
void PuzzleHeaderUI::onCompletePlayBossScoreBarChangeAnm(AnimationPlayer* change)
{
    if (_gauge != nullptr)
        _gauge->removeFromParent();
    _gauge = GaugeSprite::createWithCell("ui_puzzle", "ui_puzzle", "ui_score_bar3", "ui_score_bar_mask");
    if (_gauge != nullptr) {
        _gauge->setInverted(true);
        if (_headerPlayer != nullptr)
            _headerPlayer->addChildNode("score_bar", _gauge, 0);
        // The new gauge takes over the last value until addScore sets the next one.
        _gauge->setGauge(_gaugeValue);
    }
    if (change != nullptr) {
        change->setPlayEndCallback(nullptr);
        change->removeFromParent();
    }
    auto it = _bossIds.find(2);
    // setBossPanel resets the hit points that addScore counts down, so later damage goes to the
    // second boss.
    if (it != _bossIds.end())
        setBossPanel(it->second);
}

// Awards the first flag for a cleared stage whose score has not earned one. It does nothing once
// any flag has been shown or while the stage is not cleared.
void PuzzleHeaderUI::getStarForcibly()
{
    GameData* data = play();
    if (_shownFlagCount != 0 || !data->checkGameClear())
        return;
    auto first = _flagPlayers.find(1);
    if (first != _flagPlayers.end())
        first->second->play(data->isFestMap() ? "eff_flag_fes_get/flag_1_get" : "eff_flag_get/flag_1_get", 0,
                            LAST_FRAME, 1);
    AudioManager::getInstance()->playSE(SE_FLAG);
    // The gauge shows flags only where the score has them (a boss stage shows hit points, the dinner map none).
    const std::vector<int>& t = data->getGameRule().getStarScores();
    const int target = data->getTargetScore();
    // The same formula as the gauge in addScore, so the gauge stops at the first flag: 1000 of a
    // target of 10000 gives 0.09.
    if (!t.empty() && target > 0 && !data->getGameRule().hasBossMission() && !data->isDinnerMap())
        setGauge(static_cast<float>(t.front()) * 0.9f / static_cast<float>(target));
    // announceFlags goes on from this count, so a score that later reaches the first flag does not
    // play it again.
    _shownFlagCount = 1;
    // From now on addScore keeps the gauge from dropping below the first flag.
    _starForced = true;
}

// Shows the dead-end text and calls onEnd after it. If the text cannot play, onEnd still comes
// after a fixed delay, so the caller may wait for it in both cases.
void PuzzleHeaderUI::playPerfectDeadEndText(const std::function<void()>& onEnd)
{
    if (_textPlayer != nullptr) {
        _textPlayer->setPlayEndCallback([onEnd](ss::Player*) {
            if (onEnd)
                onEnd();
        });
        if (_textPlayer->play("anm_txt_shuffle/txt_shuffle_2", 0, LAST_FRAME, 1))
            return;
        // The text did not start, so its callback is taken off the shared player; otherwise onEnd
        // could come a second time with a later text.
        _textPlayer->setPlayEndCallback(nullptr);
    }
    // Without its art the text takes its usual time.
    CommonUtil::DelayFrame(
        this, [onEnd] {
            if (onEnd)
                onEnd();
        },
        TEXT_FRAMES);
}
