#pragma once
// The state of the play in progress: which kind of map it belongs to, the
// taps used, the mission phase and the play's rule.

#include "Game/Pomu/GameRule.h"

class GameData {
public:
    /// Map kinds of MapInfo::EMapType: 0 normal, 1 event, 2 festival, 3 dinner, 4 board game, 5 dojo, 6 craft.
    void setMapType(int mapType) { _mapType = mapType; }
    [[nodiscard]] int getMapType() const { return _mapType; }
    [[nodiscard]] bool isEventMap() const { return _mapType == 1; }
    [[nodiscard]] bool isFestMap() const { return _mapType == 2; }
    [[nodiscard]] bool isDinnerMap() const { return _mapType == 3; }
    [[nodiscard]] bool isSugorokuMap() const { return _mapType == 4; }

    /// Taps used so far in the play: 0 at the stage start, one more per accepted tap.
    [[nodiscard]] int getUseTapCount() const { return _useTapCount; }
    void setUseTapCount(int count) { _useTapCount = count; }
    /// The current mission phase, from 1.
    [[nodiscard]] int getMissionPhase() const { return _missionPhase; }
    void setMissionPhase(int phase) { _missionPhase = phase; }
    /// The rule of the play in progress.
    [[nodiscard]] GameRule& getGameRule() { return _gameRule; }
    [[nodiscard]] const GameRule& getGameRule() const { return _gameRule; }

private:
    int _mapType = 0;
    int _useTapCount = 0;
    int _missionPhase = 1;
    GameRule _gameRule;
};
