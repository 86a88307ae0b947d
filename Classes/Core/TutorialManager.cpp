/*
 * Follows a tutorial by two ids: the current step, whose row is looked up again for each question,
 * and the head of the running chain. Starting a tutorial sets both and, as a rule, registers a
 * one-time listener for the chain's end. Advancing follows nextId until no row is found; the end
 * event then lets that listener mark the chain completed and announce it. The other questions
 * compare the current step, or the head of its chain, with fixed ids and types.
 */
#include "Core/TutorialManager.h"

#include "App/GameManager.h"
#include "Core/UserDefaultKey.h"
#include "Data/CommodityInfo.h"
#include "Master/CommodityMast.h"
#include "Master/TutorialMast.h"

#include "engine/Value.h"

#include <algorithm>

namespace {

constexpr int BEFORE_PLAY_ITEM_TYPE = 3;

// Both ends are included.
bool inRange(int id, int low, int high)
{
    return id >= low && id <= high;
}

} // namespace

// Never deleted, so the listener lambda may hold this pointer for as long as the process runs.
TutorialManager* TutorialManager::getInstance()
{
    static TutorialManager* instance = new TutorialManager();
    return instance;
}

// The id given becomes the current step, while the log and the completion use the id of the
// chain's head.
void TutorialManager::startTutorial(int tutorialId)
{
    auto* manager = GameManager::getInstance();
    const TutorialMast* step = manager->getTutorialMast(tutorialId);
    setCurrent(step);
    const TutorialMast* head = manager->getStartTutorial(tutorialId);
    if (!head) {
        // A step outside any chain is neither logged nor completed; a chain still pending keeps its end
        // listener, which completes that chain's own id.
        _runningTutorialId = 0;
        return;
    }
    _runningTutorialId = head->tutorialId;
    manager->reqSetTutorialLog(nullptr, _runningTutorialId, 1);
    // One end listener at a time, for the chain started last: a chain restarted
    // before its end must not complete twice, and a chain without an end
    // listener must not be completed by the one of an earlier chain.
    if (_endListener) {
        _eventManager.removeListener(_endListener);
        _endListener = nullptr;
    }
    // With trigger 2 no listener is added, so an end event neither completes the chain here nor
    // resets _runningTutorialId.
    if (step && step->trigger == 2)
        return;
    // Captured by value, so the listener completes the chain it was made for even if
    // _runningTutorialId has changed since.
    const int chainId = _runningTutorialId;
    _endListener = _eventManager.addOneTimeListener(EventManager::EVENT_TUTORIAL_END, [this, chainId](engine::EventCustom*) {
        // The one-time listener is spent once it fires; a pointer kept here would make the next
        // startTutorial remove it again.
        _endListener = nullptr;
        GameManager::getInstance()->setCompletedTutorial(chainId);
        // Reset before the completed event goes out, so that a receiver starting the next tutorial
        // keeps its new running id.
        _runningTutorialId = 0;
        engine::Value payload(chainId);
        EventManager::dispatch(EventManager::EVENT_TUTORIAL_COMPLETED, &payload);
    });
}

const TutorialMast* TutorialManager::getCurrentTutorial() const
{
    // No game manager, no master: asking must not make one.
    const GameManager* manager = GameManager::getExistingInstance();
    return _currentTutorialId && manager ? manager->getTutorialMast(*_currentTutorialId) : nullptr;
}

void TutorialManager::setCurrent(const TutorialMast* step)
{
    if (step)
        _currentTutorialId = step->tutorialId;
    else
        _currentTutorialId.reset();
}

// Carries the running chain's id, or 0 when none runs. The payload lives on the stack, so
// receivers must copy what they need during the call.
void TutorialManager::postTutorialEnd()
{
    engine::Value payload(_runningTutorialId);
    EventManager::dispatch(EventManager::EVENT_TUTORIAL_END, &payload);
}

// The current step is cleared before the end event is posted, so isPlaying() is already false for
// its receivers. Does nothing when no step is current.
void TutorialManager::advanceTutorial()
{
    const TutorialMast* step = getCurrentTutorial();
    if (!step)
        return;
    const TutorialMast* next = GameManager::getInstance()->getTutorialMast(step->nextId);
    setCurrent(next);
    if (!next)
        postTutorialEnd();
}

// Without notify no end event is posted, so the chain is not completed and its end listener stays
// registered.
void TutorialManager::skipTutorial(bool notify)
{
    // Read first, because the reset below makes isPlaying() false.
    const bool playing = isPlaying();
    // A step whose row is gone is dropped too: after a skip no later master brings a step back.
    _currentTutorialId.reset();
    if (playing && notify)
        postTutorialEnd();
}

// Moves only the current step; the running chain id and its end listener stay as they are.
void TutorialManager::forcedTutorial()
{
    setCurrent(GameManager::getInstance()->getTutorialMast(FORCED_TUTORIAL_ID));
}

// Expects the id of the chain's head, not that of a step inside the chain.
bool TutorialManager::isPlaying(int tutorialId) const
{
    return isPlaying() && _runningTutorialId == tutorialId;
}

bool TutorialManager::isMatrixTapable() const
{
    const TutorialMast* step = getCurrentTutorial();
    return step && (step->type == 1 || step->type == 2 || step->type == 3);
}

bool TutorialManager::isMatrixPomuSelectable() const
{
    const TutorialMast* step = getCurrentTutorial();
    return step && step->type == 11;
}

bool TutorialManager::isPlayingPomuDetailTutorial() const
{
    const TutorialMast* step = getCurrentTutorial();
    return step && step->tutorialId == 70407;
}

bool TutorialManager::isPlayingLevelUpTutorial() const
{
    const TutorialMast* step = getCurrentTutorial();
    return step && step->tutorialId == 70502;
}

// Derived from the current step rather than from _runningTutorialId, so it also follows a step set
// by forcedTutorial. 0 matches none of the ids compared by its callers.
int TutorialManager::currentChainHeadId() const
{
    const TutorialMast* step = getCurrentTutorial();
    if (!step)
        return 0;
    const TutorialMast* head = GameManager::getInstance()->getStartTutorial(step->tutorialId);
    return head ? head->tutorialId : 0;
}

// Each item belongs to one chain: 301 is true only while the chain headed by 110101 plays. An
// index without a commodity row gives false.
bool TutorialManager::isPlayingStageInfoBeforeItem(int itemIndex) const
{
    if (!isPlaying())
        return false;
    const CommodityMast* item = CommodityInfo::getInstance()->getCommodityMastByIndex(BEFORE_PLAY_ITEM_TYPE, itemIndex);
    if (!item)
        return false;
    const int head = currentChainHeadId();
    switch (item->commodityId) {
    case 301:
        return head == 110101;
    case 302:
        return head == 120101;
    case 303:
        return head == 130101;
    case 304:
        return head == 140101;
    default:
        return false;
    }
}

bool TutorialManager::isPlayingStageInfoAfterItem() const
{
    const int head = currentChainHeadId();
    return head == 150201 || head == 160201 || head == 170201;
}

bool TutorialManager::isPlayingMyPomuExpandTutorial() const
{
    const int head = currentChainHeadId();
    return head == 401101 || head == 801101;
}

// With the setting on, 10304 is skipped, while the forced step 10305 is still shown. 70204 lies
// between the two ranges and is shown too.
bool TutorialManager::isAutoSkipTutorial(int tutorialId) const
{
    if (!UserDefaultKey::isTutorialSkipAll())
        return false;
    if (tutorialId == 101 || tutorialId == 201 || tutorialId == 301)
        return true;
    if (inRange(tutorialId, 10101, 70203))
        return tutorialId != FORCED_TUTORIAL_ID;
    return inRange(tutorialId, 90201, 200201);
}

// Lists the steps that hide the button; other ids show it, so 10304 has a skip button and 10305
// has none.
bool TutorialManager::isVisibleSkipButton(int tutorialId) const
{
    return !(inRange(tutorialId, 401, 405) || inRange(tutorialId, 801, 804) || tutorialId == 811 ||
             inRange(tutorialId, 10305, 10307) || inRange(tutorialId, 70301, 80203) ||
             inRange(tutorialId, 200301, 200303));
}

// Answers from the stored list alone, whether or not a tutorial plays; an empty list protects
// nothing.
bool TutorialManager::isProtectedCell(int x, int y) const
{
    const std::pair<int, int> at(x, y);
    return std::find(_protectedCells.begin(), _protectedCells.end(), at) != _protectedCells.end();
}
