#pragma once
// What the board pieces ask of the board controller and the puzzle header, which
// are not in the library yet. Each hook gives the answer of an empty stage until
// the board and the header answer it; tests install their own answers.

#include "engine/Types.h"

#include <functional>

namespace engine {
class Node;
}

class PomuServices
{
  public:
    /// The single instance, never destroyed.
    static PomuServices& getInstance();
    /// Puts every hook back to its default answer.
    void reset();

    // Board controller.
    /// Gimmick id of the board's next fill entry, not taken (1 an ordinary piece).
    std::function<int()> peekFillGimmickId;

    // Puzzle screen.
    /// Score pop-up of `score` at a board position after `delayFrames` frames.
    std::function<void(int score, const engine::Vec2& pos, int delayFrames)> playNormalScore;
    std::function<void()> forciblyEndCountUp;
    std::function<bool(int gimmickId, int pomuId)> isMissionOngoing;
    /// The running puzzle header node (notices are added to it), or null.
    std::function<engine::Node*()> headerNode;

  private:
    PomuServices();
};
