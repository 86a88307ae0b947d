#pragma once
// A stage played on the real board: master rows written by the test (a layout as
// a text picture), the play started as the stage dialog and the window start it,
// and the board inside a puzzle window that records what the board asks of it.
//
// A layout picture has one line per cell row y and one character per x, from
// (0, 0) at the top left; the board is the stage's rhombus of boardId + 4 cells
// a side, of which the cells with |x - y| <= 4 exist. Neighbours of (x, y): left
// and right on the line (x - 1, x + 1: leftFront is x + 1), the line below
// (y + 1: rightFront) and its character one to the right (x + 1, y + 1: front).
//
//   a-e  ordinary piece of the lotted kind 0-4       .  cell left empty (row 0)
//   V H C R  special pieces 10002 10003 10001 20000  -  no row: the set-up fills it
//   X    cotton candy maker (blocking, fixed)        G  chocolate (deletable, inside)
//   #    hole                                        p  Pomuling piece (11)
//   J    juicer: a cell that takes nothing but fruit, so nothing moves through it
//   F    fruit (1512): moves with the fill; a juicer it reaches takes it

#include "UI/EResultCode.h"
#include "Wnd/Puzzle/MainWnd.h"

#include "engine/RefPtr.h"

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace engine {
class Scene;
}
class PomuBase;
class PomuCell;
class PomuMatrix;

namespace pomutest {

/// A 5 x 5 board, every cell given: the a at (0, 0) and (1, 0) are the only pair of the top line.
extern const char* const PAIR_BOARD;

/// Master tables of test stages, as the master reply carries them.
class StageMaster {
public:
    StageMaster& stage(int stageId, int boardId, int moves, int turnMode = 2, int pomuTypeCount = 3);
    /// A mission row; pomuId is the lotted position for ordinary pieces.
    StageMaster& mission(int stageId, int gimmickId, int count, int pomuId = 0, int phase = 1, int bossId = 0);
    /// Rows of a layout picture (see above); `marks` name further marks by the gimmick id each stands for.
    StageMaster& layout(int stageId, const std::string& picture, int phase = 1,
                        const std::map<char, int>& marks = {});
    StageMaster& set(int stageId, int gimmickId, int x, int y, int pomuIndex = 0, int value = 0, int phase = 1,
                     int bossId = 0);
    StageMaster& wall(int stageId, int gimmickId, int x1, int y1, int x2, int y2, int setType = 0, int phase = 1);
    StageMaster& addGimmick(int stageId, int gimmickId, int weight, int limit, int pomuIndex = 0, int value = 0,
                            int phase = 1);
    StageMaster& boss(int bossId, int hitPoint, int moveFreq);
    StageMaster& bossDrop(int bossId, int seq, int gimmickId, int rate, int pomuIndex = 0, int value = 0);
    StageMaster& factor(int gimmickId, int factor);
    /// The master reply's JSON.
    [[nodiscard]] std::string json() const;

private:
    std::vector<std::string> _stages, _missions, _sets, _walls, _adds, _bosses, _drops, _factors;
    int _missionSeq = 0;
};

/// The puzzle window of a test: records the board's end code and the window calls.
class TestPuzzleWnd : public MainWnd {
public:
    static TestPuzzleWnd* create();
    void turnFlagAuto() override { ++turnsAuto; }
    void playSuperPomuBonus(const PlayEndCallback& onEnd) override;
    void playTapCountBonus(const PlayEndCallback& onEnd, bool second) override;
    void playMoveBonusComplete(const PlayEndCallback& done) override;
    void playLightAlarm() override { ++lightAlarms; }

    std::vector<EResultCode> ends;
    int turnsAuto = 0;
    int superPomuBonuses = 0;
    int tapCountBonuses = 0;
    int moveBonusCompletes = 0;
    int lightAlarms = 0;

protected:
    // The test lays the board and readies it itself: the window's start chain does not run.
    void opened() override {}
    // The board's end only: the window's end chain (continues, the result request) is not played here.
    void onGameEnd(EResultCode code) override { ends.push_back(code); }
};

/// One play of a stage: the master set, the lotted kinds dealt, the play state started, the window open in a
/// fresh scene and the board laid out and ready.
class StagePlay {
public:
    /// `lotted` are the character ids dealt for the stage (the stage-play reply's list); `seed` seeds every draw;
    /// `items` are the commodity ids of the before-play items used, as the play log holds them.
    StagePlay(const StageMaster& master, int stageId, const std::vector<int>& lotted, uint32_t seed = 1,
              const std::vector<int>& items = {});
    ~StagePlay();
    StagePlay(const StagePlay&) = delete;
    StagePlay& operator=(const StagePlay&) = delete;

    [[nodiscard]] TestPuzzleWnd* window() const { return _window.get(); }
    [[nodiscard]] PomuMatrix* board() const;
    [[nodiscard]] PomuCell* cell(int x, int y) const;
    /// Presses and releases the piece at once, as a quick tap on its button does.
    void tap(PomuBase* piece) const;
    void tap(int x, int y) const;
    /// Runs frames until the board waits for a tap or the stage has ended; false when neither came.
    bool settle(int maxFrames = 3000) const;
    /// Taps the cell and settles.
    bool move(int x, int y) const;
    [[nodiscard]] int status() const;
    /// The pomu id on a cell, 0 for none; the gimmick id of its piece, 0 for none.
    [[nodiscard]] int pomuAt(int x, int y) const;
    [[nodiscard]] int kindAt(int x, int y) const;

private:
    engine::Scene* _scene = nullptr;
    engine::RefPtr<TestPuzzleWnd> _window;
};

} // namespace pomutest
