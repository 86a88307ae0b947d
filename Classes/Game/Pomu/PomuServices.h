#pragma once
// What the board pieces ask of the game manager, the data holders, the board
// controller and the puzzle header. Each hook calls the owning
// service by name once that service is in the library; until then it gives the
// answer of an empty stage, and tests install their own answers.

#include "engine/Types.h"

#include <functional>
#include <vector>

namespace engine {
class Node;
}
class StageMast;
class StageMissionMast;

class PomuServices
{
  public:
    /// The single instance, never destroyed.
    static PomuServices& getInstance();
    /// Puts every hook back to its default answer.
    void reset();

    // Game manager and the play in progress.
    /// Mission counts taken for a deleted character (pomu id) or gimmick (gimmick id).
    std::function<void(int)> decrementPomuCount;
    std::function<void(int)> decrementGimmickCount;
    /// Stage rows for the stage rule.
    std::function<const StageMast*(int stageId)> getStageMast;
    std::function<std::vector<const StageMissionMast*>(int stageId)> getStageMissionMast;
    std::function<bool(int stageId)> isChallengeableGreatFlag;
    /// Notes a deletion at a cell for the stage's rule changes.
    std::function<void(int x, int y)> checkRuleChangeIndex;

    // Gimmick property table.
    std::function<bool(int)> isOuterGimmick;
    std::function<bool(int)> isMoveGimmick;
    std::function<bool(int)> isBlocking;
    std::function<bool(int)> isDeletableGimmick;
    std::function<bool(int)> isNeverDeletableGimmick;
    std::function<bool(int)> isLargeGimmick;
    std::function<bool(int)> is2SquaresGimmick;
    std::function<bool(int)> is3SquaresGimmick;
    std::function<bool(int)> isDrum;
    std::function<bool(int)> isBlockingButDeletable;
    std::function<bool(int)> isCreamEclairGimmick;
    /// Hits one move must deal before the gimmick is a delete target.
    std::function<int(int)> getDeleteCount;
    /// First layer's id of a layered family.
    std::function<int(int)> getOrgGimmickId;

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
