#pragma once
// The window's side of a character skill, as the puzzle window plays it on a
// real board: a full gauge is spent, the board takes the skill in the skill
// status, the skill animation's effect steps reach the board as
// "event_PlaySkillEffect" frame by frame, the animation's end sends the end
// step, and the board is handed back once both the board's part and the
// animation have ended.

#include "Game/Pomu/PomuMatrix.h"

#include "engine/Node.h"
#include "engine/RefPtr.h"

#include <set>
#include <string>
#include <vector>

class Pomu;

namespace pomutest {

class StagePlay;

/// One user-data frame of a skill animation: the step sent to the board, then the frames to the next one.
struct SkillStep {
    int type = 0;
    int subType = 0;
    int step = 0;
    int framesAfter = 1;
};

class SkillPlay {
public:
    explicit SkillPlay(const StagePlay& game);

    /// Fills the shared gauge (100 points).
    void charge() const;
    /// Chooses and applies the skill as the window does: false (nothing applied) when the gauge is not full.
    bool fire(SkillType type, int pomuId, PomuCell* target, bool success, int effectVal, int effectVal2 = 0);
    /// Plays the animation's steps, sends the end step and runs frames until the board waits again (or the stage
    /// ended); false when it never did.
    bool play(const std::vector<SkillStep>& steps);
    /// fire, then play an animation with one apply step of `step` frames between pieces.
    bool use(SkillType type, int pomuId, PomuCell* target, int effectVal, bool success = true, int step = 4);

    /// The result of the board operation.
    [[nodiscard]] const PomuMatrix::SkillApplyResult& result() const { return _result; }
    /// How often the board's part called its completion (once when all is well).
    [[nodiscard]] int boardDoneCount() const { return _boardDone; }
    /// The window handed the board back (both the board's part and the animation ended).
    [[nodiscard]] bool quit() const { return _quit; }

    /// The default animation: the guide stops, the apply step, the end.
    static std::vector<SkillStep> animation(int step = 4);

private:
    void completion();
    const StagePlay& _game;
    PomuMatrix::SkillApplyResult _result;
    int _pending = 0;
    int _boardDone = 0;
    bool _quit = false;
};

/// Pieces taken at one moment, held while the set lives: a piece made later where one of them was freed is not
/// in the set.
class PieceSet {
public:
    void add(Pomu* piece);
    [[nodiscard]] size_t count(const Pomu* piece) const { return _pieces.count(piece); }

private:
    std::set<const Pomu*> _pieces;
    std::vector<engine::RefPtr<engine::Node>> _held;
};

/// The board as text, one line per y: a-e ordinary pieces of pomu id 1-5, V H C R special pieces, G a gimmick
/// inside, o a cover over an empty inside, # a hole, . nothing; a piece not in `before` (one the refill or the
/// skill brought) shows as +.
[[nodiscard]] std::string picture(const StagePlay& game, const PieceSet* before = nullptr);
/// Every piece standing on the board now.
[[nodiscard]] PieceSet pieces(const StagePlay& game);

} // namespace pomutest
