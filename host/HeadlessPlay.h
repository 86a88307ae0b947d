#pragma once
// The host's headless play: a sample stage of Resources/ played on the real
// board by a simple auto-player that taps the largest group, frame by frame at
// 60 fps with no wall clock. Each move, the board and the end are printed.

#include <cstdint>
#include <functional>
#include <iosfwd>
#include <memory>
#include <string>
#include <vector>

namespace pomuhost {

struct PlayOptions {
    int stageId = 101;
    uint32_t seed = 1;
    /// Print the board as text after every move.
    bool board = false;
    /// The directory holding "play/master.json".
    std::string resources;
    /// A play that has not ended after this many moves is given up as hung.
    int maxMoves = 500;
    /// The master file's companions play along: their deleted pieces charge the gauge, and a full gauge fires a
    /// companion skill the board can take before the next tap, the companions taking turns (the search starts at
    /// the companion after the one that fired last).
    bool skills = false;
    /// Frames the stand-in skill animation runs from its apply step to its end step.
    int skillEndFrames = 90;
};

/// One companion skill fired before a move.
struct SkillRecord {
    int pomuId = 0;
    int skillType = 0;
    /// The target's cell, (-1, -1) for a skill without one.
    int x = -1;
    int y = -1;
    bool success = true;
    /// The board after the skill, as MoveRecord::board.
    std::string board;
};

/// One accepted tap and what it came to once the board waited again.
struct MoveRecord {
    int x = 0;
    int y = 0;
    int groupSize = 0;
    /// The tapped piece's kind: 1 ordinary, else the special kind.
    int kind = 0;
    int score = 0;
    int tapsLeft = 0;
    int missionsLeft = 0;
    /// The board after the move, one character pair per cell in the board's order.
    std::string board;
    /// The skills fired before this move's tap.
    std::vector<SkillRecord> skills;
};

struct PlayResult {
    /// False when the play could not start (the message says why) or never ended.
    bool finished = false;
    std::string error;
    /// The board's end code (110 to 113), 0 without one.
    int endCode = 0;
    int score = 0;
    int flags = 0;
    std::vector<MoveRecord> moves;
    /// FNV-1a over every move (tap, group, board after it, score).
    uint64_t digest = 0;
    /// Frames stepped from the first tap to the end.
    long frames = 0;
    /// Moves after which some piece or gimmick still held a completion, and the ordinary moves' end reports
    /// ("event_TapEnd"): one per move that did not end the stage when every continuation ran once.
    int movesLeavingCompletions = 0;
    int tapEnds = 0;
    /// Skills after which the board took taps again while some piece or gimmick still held a completion.
    int skillsLeavingCompletions = 0;
};

/// One play taken a move at a time (the benchmarks step it so): start() readies the board, each playMove() taps
/// the largest group and steps frames until the board waits again or the stage ends, finish() lets the last
/// animations run and hands the result. The hooks run around every frame stepped after the board is ready.
class AutoPlay {
public:
    AutoPlay(PlayOptions options, std::ostream* out);
    ~AutoPlay();
    AutoPlay(const AutoPlay&) = delete;
    AutoPlay& operator=(const AutoPlay&) = delete;

    void setFrameHooks(std::function<void()> before, std::function<void()> after);
    /// False (with the reason in result().error) when the stage cannot be played.
    bool start();
    /// True when the stage has its end code.
    [[nodiscard]] bool ended() const;
    /// One move; false when it failed (the reason in result().error) or the stage had ended.
    bool playMove();
    /// Frames the last move took.
    [[nodiscard]] int lastMoveFrames() const { return _lastMoveFrames; }
    /// Runs the frames after the end and completes the result; leaves the engine reset.
    PlayResult finish();
    [[nodiscard]] const PlayResult& result() const { return _result; }

private:
    struct State;
    int settle();
    /// Fires a companion skill when the gauge is full and one finds something on the board; false when a
    /// skill never ended.
    bool useSkillIfCharged(MoveRecord& move);
    PlayOptions _options;
    std::ostream* _out = nullptr;
    PlayResult _result;
    uint64_t _digest = 1469598103934665603ull;
    int _lastMoveFrames = 0;
    std::function<void()> _before;
    std::function<void()> _after;
    std::unique_ptr<State> _state;
};

/// While it lives, the engine's diagnostics (placeholders for art that is not shipped) go to a file instead of
/// standard error, so they do not come between a play's own lines.
class QuietEngineLog
{
  public:
    explicit QuietEngineLog(const std::string& path);
    ~QuietEngineLog();
    QuietEngineLog(const QuietEngineLog&) = delete;
    QuietEngineLog& operator=(const QuietEngineLog&) = delete;

  private:
    int _saved = -1;
};

/// The sample stages' ids in the master file, or an empty list with the reason in `error`.
[[nodiscard]] std::vector<int> sampleStageIds(const std::string& resources, std::string& error);

/// Plays the stage once from a fresh engine and game state; each move (and the board, when asked) goes to `out`
/// when it is not null. Leaves the engine reset.
[[nodiscard]] PlayResult playStage(const PlayOptions& options, std::ostream* out);

/// The command `pomu_host play [--stage ID] [--seed N] [--board] [--skills] [--window] [--verbose]`; the process exit code. Without
/// --verbose the engine's diagnostics go to engine.log in the writable directory.
int runPlayCommand(const std::vector<std::string>& args, const std::string& resources);

} // namespace pomuhost
