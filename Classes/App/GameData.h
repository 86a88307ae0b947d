#pragma once
// The state of the play in progress: which kind of map it belongs to, the stage
// row and rule being played, and the play's boosts.

#include "Game/Pomu/GameRule.h"

class StageMast;

class GameData {
public:
    /// Map kinds of MapInfo::EMapType: 0 normal, 1 event, 2 festival, 3 dinner, 4 board game, 5 dojo, 6 craft.
    void setMapType(int mapType) { _mapType = mapType; }
    [[nodiscard]] int getMapType() const { return _mapType; }
    [[nodiscard]] bool isEventMap() const { return _mapType == 1; }
    [[nodiscard]] bool isFestMap() const { return _mapType == 2; }
    [[nodiscard]] bool isDinnerMap() const { return _mapType == 3; }
    [[nodiscard]] bool isSugorokuMap() const { return _mapType == 4; }

    /// The stage row being played (owned by the stage holder), or null; its boardId places every cell.
    [[nodiscard]] const StageMast* getCurrentStageMast() const { return _currentStageMast; }
    void setCurrentStageMast(const StageMast* stage) { _currentStageMast = stage; }
    /// The rule of the stage being played, rebuilt at each stage start.
    [[nodiscard]] GameRule& getGameRule() { return _gameRule; }
    [[nodiscard]] const GameRule& getGameRule() const { return _gameRule; }
    /// Taps left in the play and whether its missions are all done; the idle fidget quickens near the end.
    void setRemainingTapCount(int taps) { _remainingTapCount = taps; }
    [[nodiscard]] int getRemainingTapCount() const { return _remainingTapCount; }
    void setClear(bool clear) { _clear = clear; }
    [[nodiscard]] bool isClear() const { return _clear; }
    /// Frames between the pieces' idle-fidget chances: the stage's value while more than 5 taps remain
    /// or the stage is cleared, else 30.
    [[nodiscard]] int getWaitParam() const;
    /// The drum-party boost of the play and its level.
    void setDrumPartyBoost(bool boost, int level)
    {
        _drumPartyBoost = boost;
        _drumPartyBoostLevel = level;
    }
    [[nodiscard]] bool isDrumPartyBoost() const { return _drumPartyBoost; }
    [[nodiscard]] int getDrumPartyBoostLevel() const { return _drumPartyBoostLevel; }

private:
    int _mapType = 0;
    const StageMast* _currentStageMast = nullptr;
    GameRule _gameRule;
    int _remainingTapCount = 0;
    bool _clear = false;
    bool _drumPartyBoost = false;
    int _drumPartyBoostLevel = 0;
};
