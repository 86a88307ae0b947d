#pragma once
// The board-game event: my board state as far as the rest of the game asks about it.

class SugorokuInfo {
public:
    /// The holder the game manager owns.
    static SugorokuInfo* getInstance();
    virtual ~SugorokuInfo() = default;

    /// On while the board-game map plays the stop stage of my block; stage lookups then use the event stages.
    void setStopStageMode(bool on) { _stopStageMode = on; }
    [[nodiscard]] bool isStopStageMode() const { return _stopStageMode; }

private:
    bool _stopStageMode = false;
};
