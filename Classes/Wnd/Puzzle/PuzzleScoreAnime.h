#pragma once

#include "engine/Node.h"
#include "engine/Types.h"

#include <vector>

class ScoreNumberSpriteCell;

/// The score animation of one move: per-piece numbers pop up where pieces went and fly to the gathering point.
class PuzzleScoreAnime : public engine::Node
{
  public:
    /// An animation whose numbers gather at `toPos` (the animation layer's coordinates).
    static PuzzleScoreAnime* createWithToPos(const engine::Vec2& toPos);

    /// A number of `points` at `pos` after `delayFrames` frames, counting up and then flying to the gathering
    /// point; nothing for 0 points.
    void playNormalScore(int points, const engine::Vec2& pos, int delayFrames);
    /// Counts one more arrival for a deleted cell that shows no number.
    void forciblyEndCountUp() { ++_arrivals; }

    [[nodiscard]] const engine::Vec2& getToPos() const { return _toPos; }
    /// Numbers that reached the gathering point (and cells counted without one).
    [[nodiscard]] int getArrivals() const { return _arrivals; }
    /// Points of the numbers that arrived.
    [[nodiscard]] int getTotal() const { return _total; }

  private:
    bool initWithToPos(const engine::Vec2& toPos);
    void arrive(ScoreNumberSpriteCell* number, int points);

    engine::Vec2 _toPos;
    std::vector<ScoreNumberSpriteCell*> _flying;
    int _arrivals = 0;
    int _total = 0;
};
