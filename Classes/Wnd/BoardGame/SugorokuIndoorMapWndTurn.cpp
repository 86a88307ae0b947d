// The board-game turn: the roll the server makes, replayed as dice, a walk and the squares' dialogs, and the
// video die.

#include "Wnd/BoardGame/SugorokuIndoorMapWnd.h"

#include "App/GameManager.h"
#include "Core/AudioManager.h"
#include "Core/CommonUtil.h"
#include "Core/CommonUtilParts.h"
#include "Core/EventManager.h"
#include "Core/EventName.h"
#include "Core/LocalizedManager.h"
#include "Core/Platform/AppsFlyerUtil.h"
#include "Core/Platform/FirebaseManager.h"
#include "Core/Platform/IronSourceManager.h"
#include "Data/NoticeInfo.h"
#include "Data/PlayerInfo.h"
#include "Data/SugorokuInfo.h"
#include "Dialog/BoardGame/SugorokuDiceNormalDialog.h"
#include "Dialog/BoardGame/SugorokuGoalRewardListDialog.h"
#include "Dialog/BoardGame/SugorokuOpenSecondMapDialog.h"
#include "Dialog/BoardGame/SugorokuPointGetListDialog.h"
#include "Dialog/BoardGame/SugorokuRewardGetListDialog.h"
#include "Dialog/BoardGame/SugorokuVideoCheckDialog.h"
#include "Dialog/Event/PomukorogashiResultDialog.h"
#include "Dialog/Friend/MaintenanceBeforeDialog.h"
#include "Dialog/Stage/EventEndDialog.h"
#include "Dialog/Stage/MapVideoRewardDialog.h"
#include "Http/HttpData.h"
#include "Http/HttpInfo.h"
#include "Master/EventSugorokuBoardBlockMast.h"
#include "Master/EventSugorokuBoardMapMast.h"
#include "UI/BaseDialog.h"
#include "UI/CommonDialog.h"
#include "UI/LoadModalWnd.h"
#include "UI/Player/AnimationPlayer.h"

#include "engine/ActionInstant.h"
#include "engine/ActionInterval.h"
#include "engine/RefPtr.h"

#include <algorithm>

using commonutil::partName;

namespace {

// These three sounds mark the dice throw, the opening of the goal's reward list and each square
// the piece steps toward.
constexpr AudioManager::SE SE_DICE = 159;
constexpr AudioManager::SE SE_GOAL = 160;
constexpr AudioManager::SE SE_STEP = 6;
// Durations are in animation frames. A step takes the same time whatever the distance between two
// squares, so a walk over three drawn squares lasts 90 frames. The closing scroll has its own
// fixed length.
constexpr int STEP_FRAMES = 30;
constexpr int END_SCROLL_FRAMES = 20;
/// A correction walk this far back means the piece started a new lap.
constexpr int NEW_LAP_GAP = 19;
constexpr float VIDEO_DELAY_SECONDS = 0.5f;

// These values are compared with the block type results held in SugorokuData, so they must match
// what the server sends. Zero is not listed because it means the landed square gave no result of
// its own. A value with no name here, such as 5, opens nothing and lets the turn go on.
enum ESquareResult : int {
    SQUARE_POINT = 1,
    SQUARE_GOAL = 2,
    SQUARE_REWARD = 3,
    SQUARE_ADVANCE = 4,
    SQUARE_STAGE = 6,
    SQUARE_LETTER = 7,
    SQUARE_RETREAT = 8,
    SQUARE_STOP = 9,
    SQUARE_RUBY = 10,
};
// The kinds a pending reward can carry. Items and points are taken by the square dialogs and goal
// rewards only by the goal dialog, so both groups can wait in one list without showing up in the
// wrong dialog.
constexpr int REWARD_TYPE_ITEM = 1;
constexpr int REWARD_TYPE_POINT = 2;
constexpr int REWARD_TYPE_GOAL = 6;

// Returns the shared record by reference, not a copy. The turn relies on that: it rewrites the
// passing-goal flag, the block type result and the reward kinds as it goes, and later steps read
// those changes.
SugorokuData& boardData()
{
    return SugorokuInfo::getInstance()->getSugorokuData();
}

// Whether the reply says the turn passes the goal (absent is -1 and passes nothing).
bool passesGoal()
{
    return boardData().getIsPassingGoal() > 0;
}

// Plays a one-shot effect of the window's file under a parent; `done` at its end, after which it goes.
void playOnce(const std::string& dataKey, const std::string& animation, engine::Node* parent,
              const std::function<void()>& done)
{
    // With no parent or no effect, the follow-up still runs at once. A missing animation part
    // therefore shortens the replay but does not stop the turn.
    AnimationPlayer* effect = parent ? AnimationPlayer::create(dataKey) : nullptr;
    if (!effect) {
        if (done)
            done();
        return;
    }
    // The end callback holds this reference, and the effect holds the callback, so the two keep
    // each other alive. Clearing the callback when the animation ends breaks that circle and lets
    // the effect go.
    engine::RefPtr<AnimationPlayer> keep(effect);
    effect->setPlayEndCallback([keep, done](ss::Player*) {
        keep->setPlayEndCallback(nullptr);
        keep->removeFromParent();
        if (done)
            done();
    });
    parent->addChild(effect);
    effect->play(animation, 1, 0);
}

} // namespace

// --- the roll ---

void SugorokuIndoorMapWnd::rollDice(int commodityId)
{
    // The map id, the piece's position and the per-turn records are taken before the request,
    // because the reply brings new board data. The walk needs the old square as its start, and the
    // goal dialog needs the map that was being played when the die was thrown.
    _boardMapIdBeforeRoll = boardData().getBoardMapId();
    _iconPosition = boardData().getBlockId();
    _walked.clear();
    _stageShownThisTurn = false;
    HttpInfo::getInstance()->reqGetSugorokuInfo(
        [this, alive = getAliveHandle(), commodityId](HttpData* reply) {
            // The reply can arrive after the window has gone, so the handle is tested before any
            // member is touched.
            if (!alive.expired())
                onRollReply(reply, commodityId);
        },
        2, commodityId);
}

// Sorts the replies that have no walk to replay from those that do. The controls are locked only
// once a replay is certain, so the early returns have nothing to unlock.
void SugorokuIndoorMapWnd::onRollReply(HttpData* reply, int commodityId)
{
    // Nothing was sent (no event known): the turn ends where it began.
    if (!reply)
        return;
    // An ended event leaves no turn to play: the window closes with the board-game result code
    // once the player has dismissed the notice.
    if (reply->systemResultCode == RESULT_SUGOROKU_EVENT_END) {
        openDialogToFront(EventEndDialog::create(), [this](EResultCode) { close(CLOSE_SUGOROKU_MAP); });
        return;
    }
    const int dice = boardData().getDiceResult();
    const int blockId = boardData().getBlockId();
    // A roll past a whole lap or a square off the board is no walk to replay either.
    const bool onBoard = dice <= BOARD_SQUARES && blockId >= 1 && blockId <= BOARD_SQUARES;
    // A result of 0 dice, a roll of 26 or a block id of 26 all fail here. The dice_null part is
    // required as well, since the dice animation is attached to it.
    if (dice < 1 || !onBoard || !commonutil::hasPart(_mapPlayer, "dice_null")) {
        // No roll to replay; the counters and the piece still show what the server holds.
        setDiceNum();
        initMyIconWait();
        return;
    }
    // From here until endTurn the window and the plus and footer buttons stay disabled. Every path
    // of the turn must therefore reach its completion; one that drops it would leave the player
    // locked out.
    _busy = true;
    setTapable(false);
    EventManager::dispatch(EventName::EVENT_PLUS_BTN_DISABLE);
    EventManager::dispatch(EventName::EVENT_FOOTER_BTN_DISABLE);
    setDiceNum();
    AudioManager::getInstance()->playSE(SE_DICE);
    // The result is part of the animation name: a roll of 4 plays dice_normal_4 for a normal die
    // and dice_sp_4 for any other commodity.
    const std::string animation = commodityId == COMMODITY_DICE
                                      ? partName("anm_sugoroku_dice_roll_normal/dice_normal_%d", dice)
                                      : partName("anm_sugoroku_dice_roll_sp/dice_sp_%d", dice);
    playOnce(getDataKey(), animation, _mapPlayer->getNullPartSprite("dice_null"),
             whileAlive([this] { playMyIconMoveAndOpenRewardDialog(whileAlive([this] { endTurn(); })); }));
}

// Undoes the locks set in onRollReply. It is handed down as the completion of the whole turn and
// runs after the last scroll.
void SugorokuIndoorMapWnd::endTurn()
{
    setTapable(true);
    _busy = false;
    EventManager::dispatch(EventName::EVENT_PLUS_BTN_ENABLE);
    EventManager::dispatch(EventName::EVENT_FOOTER_BTN_ENABLE);
}

// --- the walk plan ---

void SugorokuIndoorMapWnd::playMyIconMoveAndOpenRewardDialog(const Continuation& completion)
{
    // A turn over the goal needs two walks with a dialog after each, so it has its own plan. Any
    // other turn is one walk, one dialog and then the correction.
    if (passesGoal()) {
        walkPassingGoal(completion);
        return;
    }
    const SugorokuData& data = boardData();
    // A stop square halts the piece where the server put it.
    const int landing =
        data.getBlockTypeResult() == SQUARE_STOP ? data.getBlockId() : _iconPosition + data.getDiceResult();
    // From square 5 a roll of 4 walks to 9; if a stop square at 7 caught the piece, it walks only
    // to 7. The dialog waits for the walk, and the correction waits for the dialog, because an
    // advance or retreat square moves the piece only after it has been announced.
    playMyIconMove(landing, whileAlive([this, completion] {
                       openRewardDialog(whileAlive([this, completion] { correctAndEnd(completion, false); }));
                   }));
}

// Splits the walk into two legs, ordered by whether the landing square or the goal comes first.
// Positions run on past 25 into the next lap, and correctAndEnd brings them back to board numbers.
void SugorokuIndoorMapWnd::walkPassingGoal(const Continuation& completion)
{
    SugorokuData& data = boardData();
    const int start = _iconPosition;
    // Starts up to 24 give the goal 25. A piece already standing on 25 shares its spot with the
    // next lap's start, so its next goal is 50.
    const int goal = BOARD_SQUARES * (std::max(start, BOARD_SQUARES - 1) / BOARD_SQUARES) + BOARD_SQUARES;
    int landing = start + data.getDiceResult();
    if (data.getBlockTypeResult() == SQUARE_STOP) {
        // A stop square past the goal lies in the next lap; the walk's extra step over the start reaches it.
        landing = data.getBlockId() < start ? data.getBlockId() + BOARD_SQUARES - 1 : data.getBlockId();
    }
    // From 22 a roll of 5 gives landing 27 and goal 25: the first leg ends at 25 and the goal is
    // reached. From 20 a roll of 3 gives landing 23: the first leg ends there, and the goal
    // follows as the far end.
    const int nearEnd = std::min(landing, goal);
    const int farEnd = std::max(landing, goal);
    // openRewardDialog chooses the goal whenever the passing flag is set. The flag is therefore
    // lowered while a landing square short of the goal shows its result, and raised again before
    // the second leg. When the goal comes first it stays set, and the goal case clears it.
    const bool reached = nearEnd == goal;
    // Landing short of the goal first: that square's result now, the goal after it.
    if (!reached)
        data.setIsPassingGoal(0);
    playMyIconMove(nearEnd, whileAlive([this, reached, farEnd, completion] {
                       openRewardDialog(whileAlive([this, reached, farEnd, completion] {
                           if (!reached)
                               boardData().setIsPassingGoal(1);
                           // The goal and the start are one spot: the step onto the start takes no time.
                           playMyIconMove(farEnd + 1, whileAlive([this, completion] {
                                              openRewardDialog(whileAlive(
                                                  [this, completion] { correctAndEnd(completion, true); }));
                                          }));
                       }));
                   }));
}

// Brings the piece to the square the server holds, whatever the replay did. This is also the step
// that carries out the move of an advance or retreat square. When the piece is already there, only
// the closing scroll is left.
void SugorokuIndoorMapWnd::correctAndEnd(const Continuation& completion, bool lapAdjust)
{
    const int blockId = boardData().getBlockId();
    if (blockId == _iconPosition) {
        scrollBoard(blockId, completion, false, END_SCROLL_FRAMES);
        return;
    }
    // After passing the goal, position 28 with block id 3 is a gap of 25, so the position becomes
    // 3 and no walk is needed. From 26 with block id 2 it becomes 1 and the piece takes one step
    // forward. Without the shift it would walk back across the board.
    if (lapAdjust && _iconPosition - blockId > NEW_LAP_GAP)
        _iconPosition -= BOARD_SQUARES;
    playMyIconMove(blockId, whileAlive([this, completion] { stopCheckAndEnd(completion); }));
}

// Handles a stop stage met on the correction walk, for example after an advance square. Both
// outcomes finish with the same scroll to the server's square and then the caller's completion.
void SugorokuIndoorMapWnd::stopCheckAndEnd(const Continuation& completion)
{
    const Continuation end = whileAlive(
        [this, completion] { scrollBoard(boardData().getBlockId(), completion, false, END_SCROLL_FRAMES); });
    // A landed stage square has shown its stage already: one stage dialog a turn.
    if (boardData().getStopStageId() < 1 || _stageShownThisTurn) {
        end();
        return;
    }
    // Overwriting the stored result sends openRewardDialog to the stop case. This works only with
    // the passing flag already cleared, as the goal case leaves it, because the goal would
    // otherwise take precedence.
    boardData().setBlockTypeResult(SQUARE_STOP);
    openRewardDialog(end);
}

// Builds the whole walk as one action sequence, forward or backward, and runs the completion at
// its end. The position changes as each step finishes, so it follows what is on screen.
void SugorokuIndoorMapWnd::playMyIconMove(int position, const Continuation& completion)
{
    // With no piece to animate, the position jumps to the target and the turn continues; no square
    // is recorded as walked.
    if (!_myIconPlayer) {
        _iconPosition = position;
        if (completion)
            completion();
        return;
    }
    _myIconPlayer->play("ma_user_icon_myself_sugoroku/move_myself", 0, 0);
    setPicture();
    setSugorokuLap(_myIconPlayer, boardData().getSugorokuLap(), true);
    const int from = _iconPosition;
    engine::Vec2 previous = getIconPosition(from);
    // Equal spots mean there is nothing to animate, as when going from the goal at 25 to the start
    // at 26. The logical position still has to change, since later steps compute from it.
    if (previous == getIconPosition(position)) {
        _iconPosition = position;
        playMyIconWait();
        if (completion)
            completion();
        return;
    }
    std::vector<engine::FiniteTimeAction*> steps;
    int frames = 0;
    const int direction = position > from ? 1 : -1;
    // The end condition includes the target itself: 5 to 8 visits 6, 7 and 8, and 8 to 5 visits 7,
    // 6 and 5.
    for (int at = from + direction; at != position + direction; at += direction) {
        const engine::Vec2 spot = getIconPosition(at);
        // Squares drawn by the same part cost no step.
        if (spot == previous)
            continue;
        // Each square adds a sound, a move and a record, in that order. The sound starts with the
        // step, while the position and the walked list change only when the piece has arrived.
        steps.push_back(engine::CallFunc::create([] { AudioManager::getInstance()->playSE(SE_STEP); }));
        steps.push_back(engine::MoveTo::create(CommonUtil::FrameToSec(STEP_FRAMES), spot));
        steps.push_back(engine::CallFunc::create([this, at] {
            _iconPosition = at;
            _walked.push_back(at);
        }));
        frames += STEP_FRAMES;
        previous = spot;
    }
    // The board scrolls alongside the walk for the same total time, so it arrives together with
    // the piece. It gets no completion because the walk's own last action continues the turn.
    if (frames > 0)
        scrollBoard(position, nullptr, false, frames);
    // The target is set again here because the last square may have been skipped for sharing a
    // spot. Going from 24 to 26 steps onto 25 only, and this call makes the position 26.
    steps.push_back(engine::CallFunc::create(whileAlive([this, position, completion] {
        _iconPosition = position;
        if (_myIconPlayer)
            _myIconPlayer->setPosition(getIconPosition(position));
        playMyIconWait();
        if (completion)
            completion();
    })));
    _myIconPlayer->runAction(engine::Sequence::create(steps));
}

// --- the squares' dialogs ---

void SugorokuIndoorMapWnd::openRewardDialog(const Continuation& completion)
{
    // The goal comes first, then the result of the landed square, and the random square's result
    // only when the landed one is 0. Each call opens one of them, which is why a turn over the
    // goal calls this twice.
    const SugorokuData& data = boardData();
    if (passesGoal())
        openRewardDialog(SQUARE_GOAL, data.getBlockId(), completion);
    else if (data.getBlockTypeResult() != 0)
        openRewardDialog(data.getBlockTypeResult(), data.getBlockId(), completion);
    else
        openRewardDialog(data.getRandomBlockTypeResult(), data.getRandomBlockId(), completion);
}

// Maps a square's result to its dialogs and the redraw that follows them. Each case must end in
// the completion exactly once, including when there is nothing to show.
void SugorokuIndoorMapWnd::openRewardDialog(int type, int blockId, const Continuation& completion)
{
    // Wraps the completion so that the nested callbacks can call it without testing for an empty
    // one.
    const auto done = [completion] {
        if (completion)
            completion();
    };
    switch (type) {
    case SQUARE_POINT:
        // The squares and the friends' pieces are redrawn only after the point list has closed, so
        // the board does not change behind the dialog.
        openPointGetListDialog(whileAlive([this, done] {
            setBoardBlock(nullptr, true);
            initFriendIconWait();
            done();
        }));
        return;
    case SQUARE_GOAL:
        // The goal is used up before its dialogs open. If the flag stayed set, the next
        // openRewardDialog would show the goal again in place of the landing square's result.
        boardData().setIsPassingGoal(0);
        setTreasure();
        openGoalRewardDialog(whileAlive([this, done] {
            openSugorokuOpenSecondMapDialog(whileAlive([this, done] {
                // Redrawing a changed map takes time, so the friends' pieces and the rest of the
                // turn wait for it as its completion.
                const Continuation redrawn = whileAlive([this, done] {
                    initFriendIconWait();
                    done();
                });
                // A board map without squares keeps the old board; the turn goes on.
                if (!setBoardBlock(redrawn, false))
                    redrawn();
            }));
        }));
        return;
    case SQUARE_REWARD:
    case SQUARE_RUBY:
        openRewardGetListDialog(whileAlive([this, done] {
            setDiceNum();
            done();
        }));
        return;
    case SQUARE_ADVANCE:
    case SQUARE_RETREAT: {
        // The sign tells the dialog the direction: an advance of 3 passes 3, a retreat of 2 passes
        // -2. Nothing moves here; correctAndEnd walks the piece after the dialogs.
        const int move =
            type == SQUARE_ADVANCE ? boardData().getAdvanceBlockNum() : -boardData().getRetreatBlockNum();
        openTurnDialog(SugorokuDiceNormalDialog::createWithDice(move),
                       whileAlive([this, completion] { openPointGetListDialog(completion); }));
        return;
    }
    case SQUARE_LETTER: {
        PlayerInfo::getInstance()->clearRollingResult();
        // The text belongs to the square on the shown board. With no row for the block id, the
        // dialog and the point list are both skipped and the turn goes on.
        const EventSugorokuBoardBlockMast* row = getBoardBlockMast(blockId);
        if (!row) {
            done();
            return;
        }
        openTurnDialog(PomukorogashiResultDialog::createWithSugorokuText(row->text),
                       whileAlive([this, completion] { openPointGetListDialog(completion); }));
        return;
    }
    case SQUARE_STAGE:
    case SQUARE_STOP:
        // Rewards are shown before the stage. The stop mode and the shown mark are set before the
        // stage dialog opens, and the mark keeps stopCheckAndEnd from opening a second one.
        openPointGetListDialog(whileAlive([this, done] {
            SugorokuInfo::getInstance()->setStopStageMode(true);
            _stageShownThisTurn = true;
            dispStageDialog(boardData().getStopStageId(), whileAlive([this, done] {
                                // The stage dialog does not go through openTurnDialog, so the taps
                                // are switched off again here. The busy test leaves them alone
                                // when no turn is running.
                                if (_busy)
                                    setTapable(false);
                                done();
                            }));
        }));
        return;
    default:
        done();
        return;
    }
}

void SugorokuIndoorMapWnd::openTurnDialog(BaseWnd* dialog, const Continuation& next)
{
    const Continuation after = whileAlive([this, next] {
        // Closing a dialog hands the window its taps back; during a turn they stay off.
        if (_busy)
            setTapable(false);
        if (next)
            next();
    });
    // A dialog that could not be made counts as closed at once; otherwise the turn would wait for
    // a close that never comes.
    if (!dialog) {
        after();
        return;
    }
    openDialogToFront(dialog, [after](EResultCode) { after(); });
}

// Collects matching entries from the shared list without removing them. Flipping the sign of the
// kind marks an entry as shown, so a point entry of kind 2 becomes -2 and a second call in the
// same turn no longer finds it. The kinds passed in must be positive for this to hold.
std::vector<RewardData> SugorokuIndoorMapWnd::takePendingRewards(std::initializer_list<int> rewardTypes,
                                                                 int& points)
{
    std::vector<RewardData> taken;
    points = 0;
    for (const auto& entry : boardData().getSugorokuRewardList()) {
        if (std::find(rewardTypes.begin(), rewardTypes.end(), entry->getRewardType()) == rewardTypes.end())
            continue;
        // Shown once: a negative kind is never picked again.
        entry->setRewardType(-entry->getRewardType());
        RewardData reward;
        reward.set(entry->getCommodityId(), entry->getParamId(), entry->getAmount());
        taken.push_back(reward);
        // Only the point commodity adds to the total; the other rewards are still returned for the
        // list. A die and 30 points give two rewards and a total of 30.
        if (entry->getCommodityId() == COMMODITY_POINT)
            points += entry->getAmount();
    }
    return taken;
}

void SugorokuIndoorMapWnd::playPointEffect(int points, const Continuation& next)
{
    if (points < 1) {
        if (next)
            next();
        return;
    }
    // The effect goes on the dialog layer when there is one and on the window itself otherwise, so
    // it has a parent either way.
    engine::Node* layer = BaseDialog::getDialogLayer();
    playOnce(getDataKey(), "anm_eff_sugoroku_point_get/eff_point_get", layer ? layer : this, next);
}

// Also serves as the follow-up of the advance, retreat, letter, stage and stop squares. With no
// pending item or point it goes straight on, so those squares can call it without checking first.
void SugorokuIndoorMapWnd::openPointGetListDialog(const Continuation& completion)
{
    int points = 0;
    const std::vector<RewardData> rewards = takePendingRewards({REWARD_TYPE_ITEM, REWARD_TYPE_POINT}, points);
    if (rewards.empty()) {
        if (completion)
            completion();
        return;
    }
    openTurnDialog(SugorokuPointGetListDialog::createWithRewardDataList(rewards),
                   whileAlive([this, points, completion] { playPointEffect(points, completion); }));
}

// Takes the same kinds as the point list but shows them in another dialog, and refreshes the dice
// counter on both paths, because a reward may change the number held. With rewards, the counter
// waits until the point effect has ended.
void SugorokuIndoorMapWnd::openRewardGetListDialog(const Continuation& completion)
{
    int points = 0;
    const std::vector<RewardData> rewards = takePendingRewards({REWARD_TYPE_ITEM, REWARD_TYPE_POINT}, points);
    if (rewards.empty()) {
        setDiceNum();
        if (completion)
            completion();
        return;
    }
    openTurnDialog(SugorokuRewardGetListDialog::createWithCommodityId(rewards),
                   whileAlive([this, points, completion] {
                       playPointEffect(points, whileAlive([this, completion] {
                                           setDiceNum();
                                           if (completion)
                                               completion();
                                       }));
                   }));
}

void SugorokuIndoorMapWnd::openGoalRewardDialog(const Continuation& completion)
{
    int points = 0;
    // Only goal rewards are taken here. Items and points from the landing square stay pending for
    // the dialog of the second leg.
    const std::vector<RewardData> rewards = takePendingRewards({REWARD_TYPE_GOAL}, points);
    // The goal shows its list even with nothing in it.
    SugorokuGoalRewardListDialog* dialog =
        SugorokuGoalRewardListDialog::createWithRewardList(rewards, _boardMapIdBeforeRoll);
    AudioManager::getInstance()->playSE(SE_GOAL);
    openTurnDialog(dialog, whileAlive([this, points, completion] { playPointEffect(points, completion); }));
}

void SugorokuIndoorMapWnd::openSugorokuOpenSecondMapDialog(const Continuation& completion)
{
    const EventSugorokuBoardMapMast* second =
        SugorokuInfo::getInstance()->getLatterHalfSugorokuBoardMapMast(getEventId());
    // The notice appears only when the piece is now on the event's latter-half map. With no such
    // map, or while still on another one, the turn passes straight through.
    if (!second || boardData().getBoardMapId() != second->boardMapId) {
        if (completion)
            completion();
        return;
    }
    openTurnDialog(SugorokuOpenSecondMapDialog::create(), completion);
}

void SugorokuIndoorMapWnd::openSugorokuRewardDialog(const Continuation& completion)
{
    if (completion)
        completion();
}

// --- the video die ---

void SugorokuIndoorMapWnd::onTapVideo()
{
    // Both tests are needed, because the window can be untappable without a turn running, and a
    // running turn must not be interrupted by a video.
    if (!_tapable || _busy)
        return;
    if (NoticeInfo::getInstance()->isMaintenanceWithin3min()) {
        openDialogToFront(MaintenanceBeforeDialog::create(), nullptr);
        return;
    }
    openDialogToFront(SugorokuVideoCheckDialog::create(), [this](EResultCode code) {
        if (code != E_RESULT_OK)
            return;
        if (_videoPlayer)
            _videoPlayer->setVisible(false);
        CommonUtil::openTrackingCheckDialog(this, whileAlive([this] { playVideo(); }));
    });
}

void SugorokuIndoorMapWnd::playVideo()
{
    IronSourceManager* videos = IronSourceManager::getInstance();
    if (!videos->isRewardVideoSugoroku())
        return;
    LoadModalWnd::open();
    AudioManager::getInstance()->beforePlayVideo("SugorokuIndoorMapWnd");
    EventManager& events = getEventManager();
    // Both listeners are registered before the delayed start of the video, so neither its opening
    // nor its dismissal can be missed. A dismissal without a value, or with the value 0, counts as
    // not completed.
    events.addOneTimeListener(
        IronSourceManager::EVENT_ON_CONTENT_DISMISS, [this](engine::EventCustom* event) {
            const auto* value = static_cast<const engine::Value*>(event ? event->getUserData() : nullptr);
            afterPlayVideo(value && value->asInt() != 0);
        });
    events.addOneTimeListener(IronSourceManager::EVENT_ON_VIDEO_OPEN, [](engine::EventCustom*) {
        HttpInfo::getInstance()->reqSugorokuMovieDiceBonus(MOVIE_OPENED, nullptr);
    });
    AppsFlyerUtil::measureWatchVideoEvent();
    FirebaseManager::getInstance()->watchVideoEvent();
    // The video starts after a short delay, with the loading window already up. That window and
    // the audio state set above are both undone in afterPlayVideo.
    CommonUtil::Delay(
        this, [] { IronSourceManager::getInstance()->rewardVideoSugoroku(); }, VIDEO_DELAY_SECONDS);
}

// Ends the video with one of three outcomes: a rewarded video claims its die at once, a finished
// one without a reward shows a message and reports that, and an unfinished one shows an error and
// claims when it is closed.
void SugorokuIndoorMapWnd::afterPlayVideo(bool completed)
{
    // Kept as a value because two outcomes use it, one directly and one from a message's close
    // callback, both after this method has returned.
    const auto claim = whileAlive([this] {
        HttpInfo::getInstance()->reqSugorokuMovieDiceBonus(
            MOVIE_CLAIM, [this, alive = getAliveHandle()](HttpData*) {
                if (alive.expired())
                    return;
                GameManager* manager = GameManager::getInstance();
                openDialogToFront(MapVideoRewardDialog::createWithCommodityId(
                                      manager->getMapVideoCommodityId(), manager->getMapVideoAmount()),
                                  nullptr);
            });
    });
    CommonUtil::Delay(
        this,
        [completed, claim] {
            LoadModalWnd::close();
            if (completed && IronSourceManager::getInstance()->getIsVideoReceiveReward()) {
                claim();
            } else if (completed) {
                CommonDialog::showMessageDialog(getLocalizedString("LS_TEXT_RECIEVE_VIDEO_REWARD_FAILED"),
                                                getLocalizedString("LS_TEXT_ERROR_MOVIE_TOO_SHORT_INTERVAL"),
                                                CommonDialog::TYPE_CLOSE, nullptr);
                // This report goes out while the message is still open; it does not depend on the
                // player closing it.
                HttpInfo::getInstance()->reqSugorokuMovieDiceBonus(MOVIE_NO_REWARD, nullptr);
            } else {
                // The server decides the grant: a video that failed still asks once its error is read.
                CommonDialog::showMessageDialog(getLocalizedString("LS_MSG_VIDEO_AD_ERROR"),
                                                getLocalizedString("LS_TEXT_VIDEO_AD_ERROR"),
                                                CommonDialog::TYPE_CLOSE, [claim](EResultCode) { claim(); });
            }
            // Runs for all three outcomes and does not wait for the dialogs, so the audio returns
            // while a message or a claim is still pending.
            AudioManager::getInstance()->afterPlayVideo();
        },
        VIDEO_DELAY_SECONDS);
}
