/*
 * Breaks a finished stage's score down into a total gauge and a list of rows, one per score
 * source, all counting up from zero. Initialisation reads the score, star scores and tally, sets
 * the gauge ratio and the divisor the rows share, places the star markers, fills the rows and
 * lastly picks a comment. Total and rows use the same frame-by-frame filler, started after the
 * same delay, and the total's filler also plays the star effects as the shown score passes them.
 * Delayed callbacks check the dialog's alive handle before they touch it. Tapping a character's
 * picture opens its detail dialog, after which most rows re-read their figures.
 */
#include "Dialog/Stage/ResultReportDialog.h"

#include "App/GameData.h"
#include "App/GameManager.h"
#include "App/PlayerData.h"
#include "App/PlayerPomuData.h"
#include "Core/CommonUtil.h"
#include "Core/ResourcesManager.h"
#include "Data/EventInfo.h"
#include "Data/EventStageInfo.h"
#include "Data/PomuInfo.h"
#include "Dialog/Collection/PmlistDetailDialog.h"
#include "Dialog/Collection/PmlistUnGainedDetailDialog.h"
#include "Game/Pomu/ScoreCount.h"
#include "Master/EventAreaBoostPomuMast.h"
#include "Master/PomuMast.h"
#include "UI/Player/AnimationPlayer.h"
#include "UI/Player/AnimationResourceManager.h"
#include "UI/Player/GaugeSprite.h"
#include "engine/Random.h"

#include <algorithm>
#include <cstdio>
#include <memory>

namespace {

constexpr const char* REPORT_PART = "dlg_stage_result_report";
// Prefix of the row parts; the row number is appended, as in "set_result_list_list_otomo_1". All
// kinds of row share these parts, and the animation passed to fillRow decides which kind a row
// shows.
constexpr const char* ROW_FORMAT = "set_result_list_list_otomo_";
constexpr const char* CHARACTER_BUTTON = "button_result_report_ch";
// Lowest row for characters outside the player's own set. Two companions and the boost row take
// rows 1 to 3 and leave the counter at 4, which is raised to 6; five companions, the other row and
// the boost row leave it at 8, which stays.
constexpr int FIRST_OTHER_ROW = 6;
const engine::Color3B WHITE(255, 255, 255);

GameManager* manager()
{
    return GameManager::getInstance();
}

// The result is dereferenced without a check throughout, so the game data has to exist before the
// dialog is created.
const GameData* game()
{
    return GameManager::getInstance()->getGameData();
}

std::string percent(float value)
{
    char text[32];
    std::snprintf(text, sizeof text, "%.1f%%", value);
    return text;
}

} // namespace

ResultReportDialog* ResultReportDialog::createWithFirstClear(bool firstClear)
{
    auto* dialog = new ResultReportDialog();
    if (!dialog->initWithFirstClear(firstClear)) {
        // A plain delete is right here because the object has not been handed to the autorelease
        // pool yet; once autorelease is called, deleting it by hand would release it twice.
        delete dialog;
        return nullptr;
    }
    dialog->autorelease();
    return dialog;
}

// Looked up afresh on each call, and null when there is no main player, so the delayed steps fetch
// it again rather than keep a pointer.
AnimationPlayer* ResultReportDialog::report() const
{
    return _mainPlayer ? _mainPlayer->playerOfPart(REPORT_PART) : nullptr;
}

void ResultReportDialog::getButtonSettings(std::vector<ButtonResult>& settings)
{
    settings.push_back({nullptr, "button_close", E_RESULT_OK});
}

// A null player is ignored, which lets the counting steps pass on the result of report()
// unchecked.
void ResultReportDialog::setText(AnimationPlayer* player, const std::string& part, const std::string& text, float size,
                                 const engine::Color3B& color)
{
    if (player)
        player->setSystemText(part, text, size, color, 2, 1);
}

bool ResultReportDialog::initWithFirstClear(bool firstClear)
{
    if (!BaseDialog::init())
        return false;
    // On a first clear the button is still made, but disabled. It is only switched when makeButton
    // succeeded.
    if (makeButton(_mainPlayer, "button_pmlist", [this](AnimationPartSprite*) { closeIfTapable(RESULT_COLLECTION); }))
        _mainPlayer->enabledButton("button_pmlist", !firstClear);
    AnimationPlayer* p = report();
    if (p)
        p->setPartVisible("ui_dialog_parts_15", false);
    // The markers have to be in place before the gauge starts: starGetEffect counts a star as
    // shown even when it finds no marker, so a marker added later would miss its effect.
    starInitEffect(p);

    const int score = game()->getScore();
    const std::vector<int>& stars = game()->getGameRule().getStarScores();
    // The target is the fourth star score when the challenge flag is 1, otherwise the third. A
    // stage with fewer star scores gives target 0 and is handled as having none.
    const size_t targetIndex = game()->getGreadFlagChallenge() == 1 ? 3 : 2;
    const int target = targetIndex < stars.size() ? stars[targetIndex] : 0;
    // A stage without star scores has no target: the score fills the gauge.
    if (target <= 0) {
        _gaugeRatio = 1.0f;
        _targetScore = score;
    } else {
        // _targetScore is also the divisor of the row gauges. With score 800 and target 1000 the
        // ratio is 0.8 and a row of 300 fills 0.3. With score 1500 the ratio is capped at 1, the
        // divisor becomes 1500 and the same row fills 0.2, so the rows stay shares of a full
        // gauge.
        _gaugeRatio = static_cast<float>(score) / static_cast<float>(target);
        _targetScore = target;
        if (_gaugeRatio > 1.0f) {
            _gaugeRatio = 1.0f;
            _targetScore = score;
        }
    }

    GaugeSprite* total = GaugeSprite::createWithCell(getDataKey(), "ui_continue_renewal", "ui_dialog_result_gauge_2",
                                                     "ui_dialog_result_gauge_2_mask");
    if (total) {
        total->setGauge(0);
        if (AnimationPartSprite* holder = p ? p->getNullPartSprite("ui_dialog_result_gauge_2") : nullptr)
            holder->addChild(total, 0);
    }
    setText(p, "ui_systemfont_target_score", CommonUtil::separate(target), 28, WHITE);
    setText(p, "ui_systemfont_score", "0", 28, WHITE);
    setText(p, "ui_systemfont_percentage", percent(100.0f), 24, WHITE);
    // The counted reference keeps the gauge valid until the delayed fill starts and is passed on
    // to it.
    engine::RefPtr<GaugeSprite> gauge(total);
    const float ratio = _gaugeRatio;
    std::weak_ptr<bool> alive = getAliveHandle();
    CommonUtil::Delay(this, [this, alive, gauge, ratio, score, target] {
        if (alive.expired())
            return;
        // Percentage still missing to the target: 400 shown of 1000 gives 60.0%. It stops at 0
        // once the target is passed, and is 0 without a target, which also avoids dividing by
        // zero.
        const auto shownPercent = [target](int shown) {
            return target > 0 ? std::max(0.0f, (1.0f - static_cast<float>(shown) / static_cast<float>(target)) * 100.0f)
                              : 0.0f;
        };
        fillGauge(gauge.get(), ratio,
                  [this, score, shownPercent](float f) {
                      const int shown = static_cast<int>(static_cast<float>(score) * f);
                      AnimationPlayer* r = report();
                      setText(r, "ui_systemfont_score", CommonUtil::separate(shown), 28, WHITE);
                      setText(r, "ui_systemfont_percentage", percent(shownPercent(shown)), 24, WHITE);
                      starGetEffect(shown);
                  },
                  [this, score, ratio] {
                      // The last frame runs this instead of the counting step, so the exact score,
                      // the final percentage and any star still due are set here.
                      AnimationPlayer* r = report();
                      setText(r, "ui_systemfont_score", CommonUtil::separate(score), 28, WHITE);
                      setText(r, "ui_systemfont_percentage", percent(std::max(0.0f, (1.0f - ratio) * 100.0f)), 24, WHITE);
                      starGetEffect(score);
                  });
    }, FILL_DELAY_SECONDS);

    // Rows, numbered from 1; a number is used only by a row that exists.
    const PlayerData* me = manager()->getMyPlayerData();
    const ScoreCount* tally = manager()->getScoreCount();
    int i = 1;
    // Takes the next free row, shows it and moves the counter on. When the layout has no such part
    // it returns null and leaves the counter alone, so surplus entries are dropped without error.
    const auto nextRow = [p, &i]() -> AnimationPlayer* {
        const std::string part = ROW_FORMAT + std::to_string(i);
        if (!p || !p->spriteOfPart(part))
            return nullptr;
        p->setPartVisible(part, true);
        AnimationPlayer* row = p->playerOfPart(part);
        ++i;
        return row;
    };
    if (me)
        for (int id : me->getMyPomuData().getMyPomuIdList())
            if (AnimationPlayer* row = nextRow()) {
                // nextRow has already advanced the counter, so the row just taken is i - 1: the
                // first companion gets row 1, the counter reads 2 and the id is stored under 1.
                _rowPomuIds[i - 1] = id;
                setOtomoPomu(row, id);
            }
    if (tally && tally->getOtherScore() >= 1)
        if (AnimationPlayer* row = nextRow()) {
            // This row sums up several sources rather than one character, so 0 is stored in place
            // of an id.
            _rowPomuIds[i - 1] = 0;
            setOther(row, tally->getOtherScore());
        }
    // Set before both setBoost and getPomugamiComment, which read it. Unlike the other and goal
    // rows, the boost row is shown even when its score is 0.
    _boostScore = tally ? tally->getBoostScore() : 0;
    if (AnimationPlayer* row = nextRow()) {
        _rowPomuIds[i - 1] = 0;
        setBoost(row);
    }
    // Other characters start at the sixth row whatever the number of companions.
    i = std::max(i, FIRST_OTHER_ROW);
    // Companions also appear in the score map but already have their rows, so they are passed over
    // here.
    if (tally)
        for (const auto& entry : tally->getPomuScoreMap())
            if (!(me && me->isMyPomu(entry.first)))
                if (AnimationPlayer* row = nextRow()) {
                    _rowPomuIds[i - 1] = entry.first;
                    setRandomPomu(row, entry.first);
                }
    if (tally && tally->getGoalScore() > 0)
        if (AnimationPlayer* row = nextRow()) {
            _rowPomuIds[i - 1] = 0;
            setGoalBonus(row, tally->getGoalPomuId(), tally->getGoalScore());
        }

    // Chosen once and stored, because the choice is partly random and a second call could give
    // another number. It needs the gauge ratio and boost score set above. Of the six texts only
    // the chosen one stays visible.
    _comment = getPomugamiComment();
    if (p)
        for (int c = 1; c <= 6; ++c)
            p->setPartVisible("ui_txt_result_pomugami_" + std::to_string(c), c == _comment);
    return true;
}

// Raises the gauge by FILL_PER_FRAME each frame until it reaches the given ratio. The first tick
// runs at once, inside this call. Each tick but the last calls step with the new ratio; the last
// calls done instead, so done has to write the final values itself. A ratio of 0 finishes on the
// first tick, with done only. A null gauge is allowed: the callbacks still run.
void ResultReportDialog::fillGauge(GaugeSprite* gauge, float to, const std::function<void(float)>& step,
                                   const std::function<void()>& done)
{
    engine::RefPtr<GaugeSprite> held(gauge);
    std::weak_ptr<bool> alive = getAliveHandle();
    // Each pending frame holds the step; the step holds itself only weakly, so nothing outlives the dialog.
    auto tick = std::make_shared<std::function<void(float)>>();
    std::weak_ptr<std::function<void(float)>> weakTick = tick;
    *tick = [this, alive, held, to, step, done, weakTick](float f) {
        // Tested before step or done is called, since those callbacks may use the dialog through a
        // plain pointer.
        if (alive.expired())
            return;
        const float next = std::min(to, f + FILL_PER_FRAME);
        if (held)
            held->setGauge(next);
        if (next >= to) {
            if (done)
                done();
            return;
        }
        if (step)
            step(next);
        if (auto self = weakTick.lock())
            CommonUtil::DelayFrame(this, [self, next] { (*self)(next); }, 1);
    };
    (*tick)(0.0f);
}

void ResultReportDialog::starInitEffect(AnimationPlayer* player)
{
    AnimationResourceManager::getInstance()->addData("ui/ui_puzzle.ssbp");
    const std::vector<int>& scores = game()->getGameRule().getStarScores();
    // The last star score is the divisor for the positions below, so it has to be above zero.
    // Without markers starGetEffect still counts stars but plays nothing.
    if (!player || scores.empty() || scores.back() <= 0)
        return;
    const bool boss = game()->getGameRule().hasBossMission();
    const bool fest = game()->isFestMap();
    // Stages with a boss mission get no markers for the first two stars.
    for (size_t n = boss ? 2 : 0; n < scores.size(); ++n) {
        AnimationPlayer* marker = AnimationPlayer::create("ui_puzzle");
        if (!marker)
            continue;
        // Spreads the markers in proportion to the last star score, from -224 for score 0 to 222
        // for the last. With scores 1000, 2000 and 4000 the first lands at 1000 * 446 / 4000 - 224
        // = -112.5.
        marker->setPosition(static_cast<float>(scores[n]) * 446.0f / static_cast<float>(scores.back()) - 224.0f, 524.0f);
        player->addChild(marker, 35);
        // Markers are keyed by star number, one more than the index. The fourth score is keyed 5
        // in the rainbow challenge and 4 otherwise, and the key also selects its animation.
        int g = static_cast<int>(n) + 1;
        if (n == 3)
            g = game()->getRainbowlagChallenge() == 1 ? 5 : 4;
        _starMarkers.emplace(g, marker);
        std::string animation;
        if (g <= 2)
            animation = (fest ? "eff_flag_fes_get/flag_" : "eff_flag_get_result/flag_") + std::to_string(g) + "_stop";
        else if (g == 3)
            animation = fest ? "eff_flag_fes_get/flag_3_stop"
                             : (game()->isEventMap() ? "eff_flag_get_result/flag_3_ev_stop" : "eff_flag_get_result/flag_3_stop");
        else if (g == 4)
            animation = "eff_flag_get_result/flag_4_hign_stop";
        else
            animation = "eff_flag_get_result/flag_4_rainbow_stop";
        marker->ss::Player::play(animation, 1);
    }
}

// Plays the effect of each star reached since the last call. One call may cross several: with one
// star shown and three reached, the second and third both play. The count only rises, so no effect
// is repeated.
void ResultReportDialog::starGetEffect(int score)
{
    const int stars = game()->getStarNum(score);
    const bool fest = game()->isFestMap();
    while (_starsShown < stars) {
        const int k = _starsShown;
        // Advanced before the marker lookup, so that a star without a marker is skipped instead of
        // looping forever. In the rainbow challenge, for instance, key 4 is absent and the fourth
        // marker waits for key 5.
        _starsShown = k + 1;
        const auto found = _starMarkers.find(k + 1);
        if (found == _starMarkers.end())
            continue;
        std::string animation;
        if (k == 4)
            animation = "eff_flag_get_result/flag_4_rainbow_get";
        else if (k == 3)
            animation = "eff_flag_get_result/flag_4_high_get";
        else if (k == 2)
            animation = fest ? "eff_flag_fes_get/flag_3_get"
                             : (game()->isEventMap() ? "eff_flag_get_result/flag_3_ev_get" : "eff_flag_get_result/flag_3_get");
        else
            animation = (fest ? "eff_flag_fes_get/flag_" : "eff_flag_get_result/flag_") + std::to_string(k + 1) + "_get";
        found->second->ss::Player::play(animation, 1);
    }
}

// Common setup of every row: the animation sets its kind, then the score text and gauge start at
// zero and count up after the delay.
void ResultReportDialog::fillRow(AnimationPlayer* row, const std::string& animation, int score)
{
    if (!row)
        return;
    row->ss::Player::play(animation, 0);
    setText(row, "ui_systemfont_earned_score", "0", 23, WHITE);
    GaugeSprite* gauge = GaugeSprite::createWithCell(getDataKey(), "ui_continue_renewal", "ui_dialog_result_gauge_3",
                                                     "ui_dialog_result_gauge_3_mask");
    if (gauge) {
        gauge->setGauge(0);
        if (AnimationPartSprite* holder = row->getNullPartSprite("ui_dialog_result_gauge_3"))
            holder->addChild(gauge, 0);
    }
    // Share of the full gauge, using the divisor set during initialisation; rows must therefore be
    // filled after it. A divisor of 0, from a score of 0 without a target, gives an empty gauge.
    const float to = _targetScore > 0 ? static_cast<float>(score) / static_cast<float>(_targetScore) : 0.0f;
    // Counted references, because the delayed callbacks use the row and gauge directly.
    engine::RefPtr<AnimationPlayer> heldRow(row);
    engine::RefPtr<GaugeSprite> heldGauge(gauge);
    std::weak_ptr<bool> alive = getAliveHandle();
    CommonUtil::Delay(this, [this, alive, heldRow, heldGauge, to, score] {
        if (alive.expired())
            return;
        fillGauge(heldGauge.get(), to,
                  [heldRow, score](float f) {
                      setText(heldRow.get(), "ui_systemfont_earned_score",
                              CommonUtil::separate(static_cast<int>(static_cast<float>(score) * f)), 23, WHITE);
                  },
                  [heldRow, score] {
                      setText(heldRow.get(), "ui_systemfont_earned_score", CommonUtil::separate(score), 23, WHITE);
                  });
    }, FILL_DELAY_SECONDS);
}

// Makes the row's picture a button for the detail dialog. With refresh set, the row's level, score
// and badges are read again once that dialog closes; the goal row passes false because it never
// shows them.
void ResultReportDialog::setCharacterButton(AnimationPlayer* row, int pomuId, bool refresh)
{
    if (!row)
        return;
    // The row owns its button: the button's action holds the row plainly, not a counted reference.
    makeButton(row, CHARACTER_BUTTON, [this, row, pomuId, refresh](AnimationPartSprite*) {
        // The handle is taken at the tap and tested when the detail dialog closes, before the row
        // pointer is used: the row lives no longer than this dialog.
        std::weak_ptr<bool> alive = getAliveHandle();
        openPomuDetailDialog(pomuId, [this, alive, row, pomuId, refresh](EResultCode) {
            if (refresh && !alive.expired())
                setPomuInfo(row, pomuId);
        });
    });
    if (AnimationPlayer* picture = row->playerOfPart(CHARACTER_BUTTON))
        if (engine::Texture2D* texture = ResourcesManager::getInstance()->getPomuTexture(pomuId, false))
            picture->changeCellMapTexture("ch_dummy", texture);
}

void ResultReportDialog::setOtomoPomu(AnimationPlayer* row, int pomuId)
{
    const ScoreCount* tally = manager()->getScoreCount();
    fillRow(row, "set_result_list/list_otomo", tally ? tally->getPomuScore(pomuId) : 0);
    setCharacterButton(row, pomuId, true);
    setPomuInfo(row, pomuId);
}

void ResultReportDialog::setOther(AnimationPlayer* row, int score)
{
    fillRow(row, "set_result_list/list_other", score);
}

void ResultReportDialog::setBoost(AnimationPlayer* row)
{
    fillRow(row, "set_result_list/list_boost", _boostScore);
}

void ResultReportDialog::setRandomPomu(AnimationPlayer* row, int pomuId)
{
    const PlayerData* me = manager()->getMyPlayerData();
    // Ownership only changes the row's look here; setPomuInfo checks it again to decide whether a
    // level is written.
    const bool owned = me && me->getPlayerPomuData(pomuId);
    const ScoreCount* tally = manager()->getScoreCount();
    fillRow(row, owned ? "set_result_list/list_random" : "set_result_list/list_random_not_have",
            tally ? tally->getPomuScore(pomuId) : 0);
    setCharacterButton(row, pomuId, true);
    setPomuInfo(row, pomuId);
}

void ResultReportDialog::setGoalBonus(AnimationPlayer* row, int pomuId, int score)
{
    fillRow(row, "set_result_list/list_goal_bonus", score);
    setCharacterButton(row, pomuId, false);
    const ScoreCount* tally = manager()->getScoreCount();
    if (row)
        row->setPartVisible("ui_txt_result_badge_continuous", tally && tally->isGoalPomuContinuous());
}

// Writes the level, basic score and event boost badges. It can run again on the same row after the
// detail dialog closes, so it hides all badges first and then shows those that apply.
void ResultReportDialog::setPomuInfo(AnimationPlayer* row, int pomuId)
{
    if (!row)
        return;
    engine::Color3B text(177, 135, 8);
    engine::Color3B bonus(255, 126, 0);
    for (const char* part : {"badge_event_boost_txt", "badge_score_120", "badge_score_160", "badge_score_double"})
        row->setPartVisible(part, false);
    if (game()->isEventMap()) {
        const std::string& eventId = game()->getLastEventId();
        const bool latter = manager()->getEventStageInfo()->isOpenLatterHalfStage(eventId);
        // The boost depends on the character, the event and whether the latter half is open. Any
        // entry shows the event badge; only rates 200, 160 and 120 add a rate badge and change the
        // text colour.
        if (const EventAreaBoostPomuMast* boost =
                manager()->getEventInfo()->getEventAreaBoostPomuMast(pomuId, eventId, latter)) {
            row->setPartVisible("badge_event_boost_txt", true);
            if (boost->boostRate == 200) {
                row->setPartVisible("badge_score_double", true);
                text = bonus = engine::Color3B(0, 170, 140);
            } else if (boost->boostRate == 160) {
                row->setPartVisible("badge_score_160", true);
                text = bonus = engine::Color3B(0, 170, 0);
            } else if (boost->boostRate == 120) {
                row->setPartVisible("badge_score_120", true);
                text = bonus = engine::Color3B(0, 161, 220);
            }
        }
    }
    const PlayerData* me = manager()->getMyPlayerData();
    const PlayerPomuData* mine = me ? me->getPlayerPomuData(pomuId) : nullptr;
    const int score = me ? me->getPomuScore(pomuId, true) : 0;
    // A character the player does not own has no level to show, so only the score in brackets is
    // written.
    if (!mine) {
        row->setSystemText("ui_systemfont_basic_score", "(" + std::to_string(score) + ")", 25, text);
        return;
    }
    row->setSystemText("ui_systemfont_score_lv", std::to_string(mine->level), 22, text);
    // The score already includes the bonus, which is taken out again for display: 1200 with a
    // bonus of 200 reads "(1000+200)", in size 18 instead of 25.
    const int extra = mine->bonusScore;
    if (extra != 0)
        // The bonus digits take their own colour in the art; the text keeps the level's.
        row->setSystemText("ui_systemfont_basic_score",
                           "(" + std::to_string(score - extra) + "+" + std::to_string(extra) + ")", 18, text);
    else
        row->setSystemText("ui_systemfont_basic_score", "(" + std::to_string(score) + ")", 25, text);
    (void)bonus;
}

// Opens the detail dialog that fits whether the player owns the character, and runs the
// continuation when it closes. If taps are blocked or the dialog cannot be created, the
// continuation is not run.
void ResultReportDialog::openPomuDetailDialog(int pomuId, const std::function<void(EResultCode)>& then)
{
    if (!isTapable())
        return;
    PomuInfo* pomus = manager()->getPomuInfo();
    bool boosted = false;
    if (game()->isEventMap()) {
        const std::string& eventId = game()->getLastEventId();
        boosted = manager()->getEventInfo()->getEventAreaBoostPomuMast(
                      pomuId, eventId, manager()->getEventStageInfo()->isOpenLatterHalfStage(eventId)) != nullptr;
    }
    // The mode sits in the shared PomuInfo and outlasts this call, so both ways out must reset it:
    // the failed creation below and the close callback. A new early return after this line would
    // have to do the same.
    pomus->setEventBoostMode(boosted);
    const PlayerData* me = manager()->getMyPlayerData();
    BaseWnd* detail = me && me->getPlayerPomuData(pomuId)
                          ? static_cast<BaseWnd*>(PmlistDetailDialog::createWithPomuId(pomuId))
                          : static_cast<BaseWnd*>(PmlistUnGainedDetailDialog::createWithPomuId(pomuId));
    if (!detail) {
        pomus->setEventBoostMode(false);
        return;
    }
    // Captures only the continuation and fetches PomuInfo again, so resetting the mode does not
    // depend on this dialog.
    openDialogToFront(detail, [then](EResultCode code) {
        GameManager::getInstance()->getPomuInfo()->setEventBoostMode(false);
        if (then)
            then(code);
    });
}

// True when no companion can score higher by growing. Companions lacking a master row or player
// data are passed over, and without player data the answer is true.
bool ResultReportDialog::checkOtomoPomuLv() const
{
    const PlayerData* me = manager()->getMyPlayerData();
    if (!me)
        return true;
    PomuInfo* pomus = manager()->getPomuInfo();
    for (int id : me->getMyPomuData().getMyPomuIdList()) {
        const PomuMast* row = pomus->GetPomuMast(id);
        const PlayerPomuData* mine = me->getPlayerPomuData(id);
        if (!row || !mine)
            continue;
        // Base score, plus growth for each level above the first, plus bonus: base 100, growth 10,
        // level 3 and bonus 5 give 125. Reaching the maximum score counts as fully grown.
        const int score = row->baseScore + (mine->level - 1) * row->growthScore + mine->bonusScore;
        int bonus = 0;
        int maxLevel = 0;
        if (score < pomus->getPomuMaxScore(bonus, maxLevel, id))
            return false;
    }
    return true;
}

// The same test for the scoring characters that are not companions. Those the player does not own
// are tested too, so one of them below its maximum makes the result false.
bool ResultReportDialog::checkOtherPomuLv() const
{
    const PlayerData* me = manager()->getMyPlayerData();
    const ScoreCount* tally = manager()->getScoreCount();
    if (!me || !tally)
        return true;
    PomuInfo* pomus = manager()->getPomuInfo();
    for (const auto& entry : tally->getPomuScoreMap()) {
        if (me->isMyPomu(entry.first))
            continue;
        int bonus = 0;
        int maxLevel = 0;
        if (me->getPomuScore(entry.first, true) < pomus->getPomuMaxScore(bonus, maxLevel, entry.first))
            return false;
    }
    return true;
}

// Picks the comment from 1 to 6. A full gauge, which includes stages without a target, gives 1.
int ResultReportDialog::getPomugamiComment() const
{
    if (_gaugeRatio >= 1.0f)
        return 1;
    // With a boost score, or below 0.84, the advice follows growth: 4 if a companion can still
    // grow, 3 if only other characters can, and 2 if none can. The boost test comes first, so a
    // ratio of 0.95 with a boost score also ends here.
    if (_boostScore > 0 || _gaugeRatio < 0.84f) {
        int a = 4;
        if (checkOtomoPomuLv()) {
            if (checkOtherPomuLv())
                return 2;
            a = 3;
        }
        // A draw below 50 gives the specific comment, otherwise the general 2.
        return engine::random(0, 99) < 50 ? a : 2;
    }
    // Reached only from 0.84 up to a full gauge and without a boost score: 0.95 gives 5 or 2, and
    // 0.88 gives 6 or 2.
    const bool near = _gaugeRatio >= 0.91f;
    return engine::random(0, 99) < 50 ? (near ? 5 : 6) : 2;
}
