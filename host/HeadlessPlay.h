#pragma once
// The host's headless play: a sample stage of Resources/ played on the real
// board by a simple auto-player that taps the largest group, frame by frame at
// 60 fps with no wall clock. Each move, the board and the end are printed.

#include <cstdint>
#include <iosfwd>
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
};

/// The sample stages' ids in the master file, or an empty list with the reason in `error`.
[[nodiscard]] std::vector<int> sampleStageIds(const std::string& resources, std::string& error);

/// Plays the stage once from a fresh engine and game state; each move (and the board, when asked) goes to `out`
/// when it is not null. Leaves the engine reset.
[[nodiscard]] PlayResult playStage(const PlayOptions& options, std::ostream* out);

/// The command `pomu_host play [--stage ID] [--seed N] [--board] [--verbose]`; the process exit code. Without
/// --verbose the engine's diagnostics go to engine.log in the writable directory.
int runPlayCommand(const std::vector<std::string>& args, const std::string& resources);

} // namespace pomuhost
