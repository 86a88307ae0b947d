/*
 * Keeps points in two maps by pomu id, one for pieces and one for goals, and in two plain sums;
 * the totals are added up on request. Adding only accumulates, so clear() has to run before a new
 * tally.
 */
#include "Game/Pomu/ScoreCount.h"

#include "App/GameManager.h"
#include "App/PlayerData.h"

void ScoreCount::clear()
{
    _pomuScores.clear();
    _goalScores.clear();
    _otherScore = 0;
    _boostScore = 0;
    _goalPomuContinuous = false;
    const PlayerData* me = GameManager::getInstance()->getMyPlayerData();
    if (me == nullptr)
        return;
    // The zero entries make hasPomuScore() true for chosen ids before they score.
    for (int pomuId : me->getMyPomuData().getMyPomuIdList())
        _pomuScores.emplace(pomuId, 0);
}

void ScoreCount::addPomuScore(int pomuId, int points) { _pomuScores[pomuId] += points; }

void ScoreCount::addGoalScore(int pomuId, int points) { _goalScores[pomuId] += points; }

int ScoreCount::getPomuScore(int pomuId) const
{
    // A lookup with find() adds no entry, unlike the [] used for adding.
    auto it = _pomuScores.find(pomuId);
    return it == _pomuScores.end() ? 0 : it->second;
}

int ScoreCount::getGoalScore() const
{
    int sum = 0;
    for (const auto& [id, points] : _goalScores) {
        (void)id;
        sum += points;
    }
    return sum;
}

int ScoreCount::getTotalScore() const
{
    int sum = _otherScore + _boostScore + getGoalScore();
    for (const auto& [id, points] : _pomuScores) {
        (void)id;
        sum += points;
    }
    return sum;
}

int ScoreCount::getGoalPomuId() const
{
    int bestId = 0;
    int best = 0;
    // Lets the first entry in whatever its points; {3: 50, 7: 50} then returns 7.
    bool any = false;
    for (const auto& [id, points] : _goalScores) {
        // Ascending ids: >= keeps the largest id among equal scores.
        if (!any || points >= best) {
            best = points;
            bestId = id;
            any = true;
        }
    }
    return bestId;
}
