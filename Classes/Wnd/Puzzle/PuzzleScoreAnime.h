#pragma once

#include "engine/Node.h"
#include "engine/Types.h"

#include <functional>
#include <set>
#include <vector>

class ScoreNumberSpriteCell;

/// The score animation of one move: per-piece numbers pop up where pieces went and fly to the gathering point,
/// the move's bonuses fly in after them, and the final total goes to the play's score ("event_AddScore").
class PuzzleScoreAnime : public engine::Node
{
  public:
    /// An animation whose numbers gather at `toPos` (the animation layer's coordinates).
    static PuzzleScoreAnime* createWithToPos(const engine::Vec2& toPos);
    /// A number of `points` at `pos` after `delayFrames` frames, counting up and then flying to the gathering
    /// point; nothing for 0 points.
    void playNormalScore(int points, const engine::Vec2& pos, int delayFrames);
    /// The Pomukoro bonus for `count` pieces, worth `bonus` points, shown at `pos`.
    void playPomukoroBonus(int count, int bonus, const engine::Vec2& pos);
    /// The drum bonus of `percent` percent, shown at `pos`.
    void playDrumBonus(int percent, const engine::Vec2& pos);
    /// The boss combo of `count` hits worth `bonus` points, shown at `pos`.
    void playComboBonus(int count, int bonus, const engine::Vec2& pos);
    /// Counts one more arrival for a deleted cell that shows no number.
    void forciblyEndCountUp();
    /// Ends the animation at once: the move's whole total (numbers still waiting or in flight, and the
    /// bonuses still to fly in) goes to the play's score as the final total would; nothing once completed.
    /// Returns the points added.
    int flushTotal();
    /// Points of numbers given but not yet arrived.
    [[nodiscard]] int getPendingPoints() const { return _pendingPoints; }

    [[nodiscard]] const engine::Vec2& getToPos() const { return _toPos; }
    /// Numbers that reached the gathering point (and cells counted without one).
    [[nodiscard]] int getArrivals() const { return _arrivals; }
    /// The running total of the move (points).
    [[nodiscard]] int getTotal() const { return _total; }
    [[nodiscard]] bool isCompleted() const { return _completed; }
    /// The move's total standing at the gathering point, or null once it has gone.
    [[nodiscard]] ScoreNumberSpriteCell* getTotalNumber() const { return _totalNumber; }

  private:
    bool initWithToPos(const engine::Vec2& toPos);
    void arrive(engine::Node* number, int points, int key);
    void countTotalTo(int kind, const std::function<void()>& onEnd);
    void checkBonusScore();
    void afterBonusStep();
    void doComplete(int kind);
    void playSumSE(int key);
    void flyBonus(ScoreNumberSpriteCell* number, const engine::Vec2& to, const std::function<void()>& onArrive);

    engine::Vec2 _toPos;
    engine::Vec2 _bonusPos;
    ScoreNumberSpriteCell* _totalNumber = nullptr;
    std::vector<engine::Node*> _flying;
    int _arrivals = 0;
    ScoreNumberSpriteCell* _pomukoroNumber = nullptr;
    int _pomukoroBonus = 0;
    int _pomukoroCount = 0;
    bool _pomukoroWaiting = false;
    ScoreNumberSpriteCell* _drumNumber = nullptr;
    int _drumBonus = 0;
    ScoreNumberSpriteCell* _comboNumber = nullptr;
    int _comboCount = 0;
    int _comboBonus = 0;
    bool _comboWaiting = false;
    int _total = 0;
    int _pendingPoints = 0;
    bool _completed = false;
    std::set<int> _soundKeys;
};
