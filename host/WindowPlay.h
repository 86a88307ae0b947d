#pragma once
// "pomu_host play --window": a sample stage played in the real puzzle scene, window and all (mission intro,
// header, end chain), against a local game server started in this process that takes the stage result. The
// auto-player taps the largest group whenever the board waits, declines every continue offer, and the run ends
// when the puzzle scene hands over to the next scene.

#include <cstdint>
#include <ostream>
#include <string>

namespace pomuhost {

struct WindowPlayResult {
    bool finished = false;
    std::string error;
    int moves = 0;
    int score = 0;
    /// The board's end code (110 to 113), the window's close code and its stage result code.
    int endCode = 0;
    int closeCode = 0;
    int stageResultCode = 0;
    /// The scene the close led to and its create code.
    std::string nextScene;
    int nextCreateCode = 0;
    /// The play result type the stage result request carried (-1 when none was sent).
    int resultType = -1;
};

/// Plays the sample stage of `resources`/play/master.json through the window; lines go to `out` when set.
WindowPlayResult playStageInWindow(int stageId, uint32_t seed, const std::string& resources, std::ostream* out);

} // namespace pomuhost
