/*
 * Adds up the points of one move on screen and reports the sum to the play once. Each number shows
 * at its piece, flies to the total and lands in arrive; the last landing starts checkBonusScore,
 * which flies the waiting bonuses in one at a time, and doComplete then sends the score event and
 * removes the node. Bonuses are only noted by their play calls, so they have to be set before the
 * last number lands. The _completed flag closes both ways out, doComplete and the early
 * flushTotal, so whatever comes later changes nothing.
 */
#include "Wnd/Puzzle/PuzzleScoreAnime.h"

#include "Core/AudioManager.h"
#include "Core/CommonUtil.h"
#include "Core/EventManager.h"
#include "UI/Player/ScoreNumberSpriteCell.h"

#include "engine/ActionInstant.h"
#include "engine/ActionInterval.h"
#include "engine/RefPtr.h"

#include <algorithm>

namespace {

constexpr float FLIGHT_SECONDS = 0.2333f;
// Flying numbers draw below the total, bonus numbers above it.
constexpr int NUMBER_Z = 2;
constexpr int TOTAL_Z = 4;
constexpr int BONUS_Z = 5;
constexpr int SE_SUM = 83;

// The voice of a move by its Pomukoro count; 0 for none.
int voiceOf(int count)
{
    // Tested from the highest threshold down, so the first match wins: 13 fails 20 and 15, passes
    // 12 and gives 5.
    if (count >= 20)
        return 7;
    if (count >= 15)
        return 6;
    if (count >= 12)
        return 5;
    if (count >= 9)
        return 4;
    if (count >= 7)
        return 3;
    if (count >= 3)
        return 2;
    return 0;
}

} // namespace

PuzzleScoreAnime* PuzzleScoreAnime::createWithToPos(const engine::Vec2& toPos)
{
    auto* anime = new PuzzleScoreAnime();
    if (!anime->initWithToPos(toPos)) {
        delete anime;
        return nullptr;
    }
    // The caller gets no reference of its own, so the node must be added to a parent to stay
    // alive.
    anime->autorelease();
    return anime;
}

bool PuzzleScoreAnime::initWithToPos(const engine::Vec2& toPos)
{
    if (!engine::Node::init())
        return false;
    _toPos = toPos;
    _bonusPos = toPos;
    // A missing total number does not fail the init: countTotalTo and doComplete check for null,
    // and the points still count.
    _totalNumber = ScoreNumberSpriteCell::create();
    if (_totalNumber != nullptr) {
        _totalNumber->setPosition(toPos);
        addChild(_totalNumber, TOTAL_Z);
    }
    return true;
}

void PuzzleScoreAnime::playNormalScore(int points, const engine::Vec2& pos, int delayFrames)
{
    // A number of 0 points never flies, so it does not count as an arrival either.
    if (points == 0 || _completed)
        return;
    // Booked at once, before the delay, so flushTotal also includes numbers that have not appeared
    // yet; arrive moves the points from here to _total.
    _pendingPoints += points;
    CommonUtil::DelayFrame(
        this,
        [this, points, pos, delayFrames] {
            if (_completed)
                return;
            ScoreNumberSpriteCell* number = ScoreNumberSpriteCell::create();
            // Without the number's animation data an unseen stand-in flies, so the points still count in turn.
            if (number == nullptr) {
                engine::Node* standIn = engine::Node::create();
                standIn->setPosition(pos);
                addChild(standIn, NUMBER_Z);
                _flying.push_back(standIn);
                standIn->runAction(engine::Sequence::create(
                    {engine::MoveTo::create(FLIGHT_SECONDS, _toPos),
                     engine::CallFunc::create(
                         [this, standIn, points, delayFrames] { arrive(standIn, points, delayFrames); }),
                     engine::RemoveSelf::create()}));
                return;
            }
            number->setPosition(pos);
            addChild(number, NUMBER_Z);
            _flying.push_back(number);
            // The delay goes along as the sound key: numbers started with the same delay share
            // one.
            number->playScore(0, points, [this, points, delayFrames](ScoreNumberSpriteCell* n) {
                n->runAction(engine::Sequence::create(
                    {engine::MoveTo::create(FLIGHT_SECONDS, _toPos),
                     engine::CallFunc::create([this, n, points, delayFrames] { arrive(n, points, delayFrames); }),
                     engine::RemoveSelf::create()}));
            });
        },
        delayFrames);
}

// Counts an arrival without a number, so a Pomukoro count of 5 is reached by four landings. It
// checks nothing itself; the next arrive does.
void PuzzleScoreAnime::forciblyEndCountUp() { ++_arrivals; }

// Ends the count early and reports the sum at once; a finished count returns 0 and sends no second
// event. Unlike doComplete it leaves the node on its parent.
int PuzzleScoreAnime::flushTotal()
{
    if (_completed)
        return 0;
    // The same sum the animation would reach: every number, then the Pomukoro, drum and combo bonuses.
    int total = _total + _pendingPoints;
    if (_pomukoroWaiting)
        total += _pomukoroBonus;
    // The drum percentage applies to points and Pomukoro bonus together, the combo bonus comes
    // after it: 1000 points, 200 Pomukoro, 50 percent and 100 combo give 1200 * 1.5 + 100 = 1900.
    // The cast drops fractions.
    if (_drumBonus != 0)
        total = static_cast<int>((static_cast<double>(_drumBonus) / 100.0 + 1.0) * total);
    if (_comboWaiting)
        total += _comboBonus;
    _completed = true;
    _total = total;
    _pendingPoints = 0;
    _pomukoroWaiting = false;
    _drumBonus = 0;
    _comboWaiting = false;
    EventManager::dispatchAddScoreEvent(total, 0);
    return total;
}

void PuzzleScoreAnime::arrive(engine::Node* number, int points, int key)
{
    if (_completed)
        return;
    _flying.erase(std::remove(_flying.begin(), _flying.end(), number), _flying.end());
    _pendingPoints -= points;
    const int before = _arrivals;
    _arrivals = before + 1;
    // The first landing is skipped because playPomukoroBonus already shows 1.
    if (_pomukoroNumber != nullptr && before > 0 && _pomukoroCount > 0)
        _pomukoroNumber->modifyPomukoroBonus(before + 1);
    // With a Pomukoro count the arrivals decide; without one, the end is when no number is in
    // flight.
    const bool allArrived = _pomukoroCount >= 1 ? _arrivals >= _pomukoroCount : _flying.empty();
    const bool surplus = _pomukoroCount >= 1 && _arrivals > _pomukoroCount;
    _total += points;
    // Points beyond the count still join the total, but must not start the bonus steps a second
    // time.
    if (surplus)
        return;
    const bool bonusWaits = _pomukoroWaiting || _drumBonus != 0 || _comboWaiting;
    if (!allArrived || bonusWaits) {
        playSumSE(key);
        // Only the last arrival passes a callback, so the bonus steps start once, after the total
        // has counted up.
        countTotalTo(_total < 100 ? 0 : 4, allArrived ? std::function<void()>([this] { checkBonusScore(); })
                                                      : std::function<void()>());
        return;
    }
    doComplete(9);
}

void PuzzleScoreAnime::countTotalTo(int kind, const std::function<void()>& onEnd)
{
    if (_totalNumber == nullptr) {
        if (onEnd)
            onEnd();
        return;
    }
    _totalNumber->playScore(kind, _total, _pomukoroCount, [onEnd](ScoreNumberSpriteCell*) {
        if (onEnd)
            onEnd();
    });
}

void PuzzleScoreAnime::playSumSE(int key)
{
    // insert reports whether the key is new, so only the first landing of a key passes true to
    // playSE.
    const bool firstOfKey = _soundKeys.insert(key).second;
    AudioManager::getInstance()->playSE(SE_SUM, SE_SUM, firstOfKey);
}

void PuzzleScoreAnime::playPomukoroBonus(int count, int bonus, const engine::Vec2& pos)
{
    // Counts of 3 and more always pass, 1 and 2 only with a positive bonus: 2 with 50 is taken, 2
    // with 0 is not.
    if (_completed || (count <= 2 && !(count >= 1 && bonus > 0)))
        return;
    _pomukoroCount = count;
    _pomukoroBonus = bonus;
    // Set before the number is created, so the bonus counts even when there is no number to show.
    _pomukoroWaiting = true;
    _bonusPos = pos;
    _pomukoroNumber = ScoreNumberSpriteCell::create();
    if (_pomukoroNumber == nullptr)
        return;
    _pomukoroNumber->setPosition(pos);
    addChild(_pomukoroNumber, BONUS_Z);
    _pomukoroNumber->playPomukoroBonus(count);
    _pomukoroNumber->modifyPomukoroBonus(1);
}

void PuzzleScoreAnime::playDrumBonus(int percent, const engine::Vec2& pos)
{
    // Zero has to be turned away, as a nonzero _drumBonus is itself the mark that the bonus waits.
    if (percent == 0 || _completed)
        return;
    _drumBonus = percent;
    _bonusPos = pos;
    _drumNumber = ScoreNumberSpriteCell::create();
    if (_drumNumber == nullptr)
        return;
    _drumNumber->setPosition(pos);
    addChild(_drumNumber, BONUS_Z);
    _drumNumber->playDrumBonus(percent);
}

void PuzzleScoreAnime::playComboBonus(int count, int bonus, const engine::Vec2& pos)
{
    if (_completed)
        return;
    _comboCount = count;
    _comboBonus = bonus;
    _comboWaiting = true;
    _comboNumber = ScoreNumberSpriteCell::create();
    if (_comboNumber == nullptr)
        return;
    _comboNumber->setPosition(pos);
    addChild(_comboNumber, BONUS_Z);
    _comboNumber->playComboBonus(count);
}

void PuzzleScoreAnime::flyBonus(ScoreNumberSpriteCell* number, const engine::Vec2& to,
                                const std::function<void()>& onArrive)
{
    // Without a number the step goes on at once, so the chain never stalls on missing art.
    if (number == nullptr) {
        if (onArrive)
            onArrive();
        return;
    }
    number->runAction(engine::Sequence::create(
        {engine::MoveTo::create(FLIGHT_SECONDS, to), engine::CallFunc::create([number, onArrive] {
             number->removeFromParent();
             if (onArrive)
                 onArrive();
         })}));
}

// Takes one waiting bonus per call, in the order Pomukoro, drum, combo. Each branch clears its
// mark before the flight, so the next call moves on to the following bonus.
void PuzzleScoreAnime::checkBonusScore()
{
    if (_completed)
        return;
    const engine::Vec2 target = _toPos == _bonusPos ? _bonusPos : _toPos;
    if (_pomukoroWaiting) {
        ScoreNumberSpriteCell* n = _pomukoroNumber;
        _pomukoroNumber = nullptr;
        _pomukoroWaiting = false;
        flyBonus(n, target - engine::Vec2(0, 60), [this] {
            _total += _pomukoroBonus;
            afterBonusStep();
        });
        return;
    }
    if (_drumBonus != 0) {
        ScoreNumberSpriteCell* n = _drumNumber;
        _drumNumber = nullptr;
        const int percent = _drumBonus;
        _drumBonus = 0;
        auto apply = [this, percent] {
            _total = static_cast<int>((static_cast<double>(percent) / 100.0 + 1.0) * _total);
            afterBonusStep();
        };
        if (n == nullptr)
            apply();
        else
            flyBonus(n, target - engine::Vec2(0, 120), apply);
        return;
    }
    if (_comboWaiting) {
        ScoreNumberSpriteCell* n = _comboNumber;
        _comboNumber = nullptr;
        _comboWaiting = false;
        flyBonus(n, _toPos - engine::Vec2(0, 120), [this] {
            _total += _comboBonus;
            afterBonusStep();
        });
        return;
    }
    afterBonusStep();
}

void PuzzleScoreAnime::afterBonusStep()
{
    if (_completed)
        return;
    // The Pomukoro mark needs no test, since that bonus goes first. If another still waits, the
    // total counts up and checkBonusScore runs again.
    if (_drumBonus == 0 && !_comboWaiting) {
        doComplete(_pomukoroCount >= 3 ? 8 : 9);
        return;
    }
    AudioManager::getInstance()->playSE(SE_SUM, SE_SUM, true);
    countTotalTo(4, [this] { checkBonusScore(); });
}

void PuzzleScoreAnime::doComplete(int kind)
{
    if (_completed)
        return;
    // Set first, so late landings and callbacks return without touching the reported total.
    _completed = true;
    AudioManager::getInstance()->playSE(SE_SUM, SE_SUM, true);
    // The score is sent before the closing animation, so it does not depend on that animation
    // playing to its end.
    EventManager::dispatchAddScoreEvent(_total, 0);
    if (const int voice = voiceOf(_pomukoroCount); voice != 0)
        AudioManager::getInstance()->playVC(voice);
    // The number may end at once, and the animation goes with it.
    engine::RefPtr<PuzzleScoreAnime> keep(this);
    if (_totalNumber == nullptr) {
        removeFromParent();
        return;
    }
    _totalNumber->playScore(kind, _total, _pomukoroCount, [keep](ScoreNumberSpriteCell* n) {
        n->removeFromParent();
        keep->removeFromParent();
    });
}
