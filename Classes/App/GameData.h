#pragma once
// The state of the play in progress: which kind of map it belongs to, the
// taps used, the mission phase, the play's rule and its boosts.

#include "Game/Pomu/GameRule.h"

#include <string>
#include <vector>

class GameData {
public:
    /// Map kinds of MapInfo::EMapType: 0 normal, 1 event, 2 festival, 3 dinner, 4 board game, 5 dojo, 6 craft.
    void setMapType(int mapType) { _mapType = mapType; }
    [[nodiscard]] int getMapType() const { return _mapType; }
    [[nodiscard]] bool isEventMap() const { return _mapType == 1; }
    [[nodiscard]] bool isFestMap() const { return _mapType == 2; }
    [[nodiscard]] bool isDinnerMap() const { return _mapType == 3; }
    [[nodiscard]] bool isSugorokuMap() const { return _mapType == 4; }
    [[nodiscard]] bool isDojoMap() const { return _mapType == 5; }
    [[nodiscard]] bool isCraftMap() const { return _mapType == 6; }
    [[nodiscard]] bool isNormalMap() const { return _mapType == 0 || _mapType == 999; }
    /// Id text of the last event played, the data suffix of event maps.
    [[nodiscard]] const std::string& getLastEventId() const { return _lastEventId; }
    void setLastEventId(const std::string& id) { _lastEventId = id; }
    /// Whether the play in progress is a trial stage (its purchases and results go to the trial operations).
    [[nodiscard]] bool getIsTrialStage() const { return _isTrialStage; }
    void setIsTrialStage(bool trial) { _isTrialStage = trial; }
    /// Map id of the last played stage's map (0 for trial stages, map kinds without map ids, or no stage row).
    [[nodiscard]] int getLastMapId() const { return _lastMapId; }
    void setLastMapId(int mapId) { _lastMapId = mapId; }

    /// Taps used so far in the play: 0 at the stage start, one more per accepted tap.
    [[nodiscard]] int getUseTapCount() const { return _useTapCount; }
    void setUseTapCount(int count) { _useTapCount = count; }
    /// One more tap used.
    void registTap() { ++_useTapCount; }
    [[nodiscard]] int getResidualTapCount() const { return _tapLimit - _useTapCount; }
    void addTapLimit(int taps) { _tapLimit += taps; }
    /// Adds points to the play's score; returns the new score.
    int addScore(int points);
    [[nodiscard]] int getScore() const { return _score; }
    /// The stage's turn mode: 0 manual, 1 after every move, other values none.
    [[nodiscard]] int getTurnMode() const { return _gameRule.getTurnMode(); }
    /// True while the stage has a boss mission.
    [[nodiscard]] bool isBossMode() const { return _gameRule.hasBossMission(); }
    /// The current mission phase, from 1.
    [[nodiscard]] int getMissionPhase() const { return _missionPhase; }
    void setMissionPhase(int phase) { _missionPhase = phase; }
    /// The rule of the play in progress; its stage row (boardId) places every cell.
    [[nodiscard]] GameRule& getGameRule() { return _gameRule; }
    [[nodiscard]] const GameRule& getGameRule() const { return _gameRule; }

    /// Stage start: builds the rule of the stage with the pomu ids drawn for its missions, takes the tap
    /// limit from it, and starts at tap 0 in phase 1.
    void gameStartInit(int stageId);
    /// Every mission of the rule back at its full count.
    void resetMissionCount();
    /// Lowers the count of the mission for deleted ordinary pieces of the character, when one is open.
    void decrementPomuCount(int pomuId);
    /// Lowers the count of the mission for the gimmick id by one, when one is open.
    void decrementGimmickCount(int gimmickId);
    /// Lowers the count of the boss mission of the current phase by one, when one is open.
    void decrementBossCount(int bossId);
    /// The stage being played (set at its start).
    [[nodiscard]] int getLastStageId() const { return _lastStageId; }
    void setLastStageId(int stageId) { _lastStageId = stageId; }
    /// How many of the mission target are still to be removed; 0 when the stage has no such mission.
    [[nodiscard]] int getMissionResidualCount(int gimmickId, int pomuId) const;
    /// Lowers the Pomuling-piece mission (gimmick 11 or 21) of that character.
    void decrementPomulingPomuTypeCount(int gimmickId, int pomuId);
    /// The next open Pomuling mission of that kind (owned by the rule), or null.
    [[nodiscard]] const GameRuleMissionData* getNextPomulingPomuTypeMissionData(int gimmickId) const;
    /// Every mission count at 0 (or the cleared flag); once true it stays true for the play.
    bool checkGameClear();
    /// Every mission of the current phase at 0.
    [[nodiscard]] bool checkPhaseClear() const;
    /// Every mission on Pomuling pieces (11, 21) at 0.
    [[nodiscard]] bool checkPomulingPomuTypeClear() const;
    /// True when the play's before-play items hold the power drink (301, 311), the line-circle (303, 313) or
    /// the rainbow (302, 312).
    [[nodiscard]] bool usePowerDrink() const;
    [[nodiscard]] bool useLineCircle() const;
    [[nodiscard]] bool useRainbow() const;
    /// The drum-party flag (the play runs in a drum party) and the after-clear flag (from the win on, only
    /// marked pieces count).
    void setDrumPartyFlag(bool on) { _drumPartyFlag = on; }
    [[nodiscard]] bool getDrumPartyFlag() const { return _drumPartyFlag; }
    void setDrumPartyAfterClearFlag(bool on) { _drumPartyAfterClear = on; }
    [[nodiscard]] bool getDrumPartyAfterClearFlag() const { return _drumPartyAfterClear; }
    /// Set once the board has started the clear processing.
    void setClearProcessingStarted(bool on) { _clearProcessing = on; }
    [[nodiscard]] bool isClearProcessingStarted() const { return _clearProcessing; }
    /// The taps-used count at which a gardening material drop is due; 0 for none.
    [[nodiscard]] int getGardeningMaterialDropTapCount() const { return _gardeningDropTap; }
    void setGardeningMaterialDropTapCount(int taps) { _gardeningDropTap = taps; }
    /// The play's tap limit (the stage's, raised by added moves).
    [[nodiscard]] int getTapLimit() const { return _tapLimit; }
    void setTapLimit(int taps) { _tapLimit = taps; }
    /// Whether the play's missions are all done.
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
    /// Coins won from gimmicks in the play.
    void addGimmickCoin(int coins) { _gimmickCoin += coins; }
    [[nodiscard]] int getGimmickCoin() const { return _gimmickCoin; }
    /// Rare wins of gimmicks in the play.
    void addGimmickWinningCount() { ++_gimmickWinningCount; }
    [[nodiscard]] int getGimmickWinningCount() const { return _gimmickWinningCount; }
    /// No gimmick coins or rare wins yet, as at stage start.
    void resetGimmickWinnings()
    {
        _gimmickCoin = 0;
        _gimmickWinningCount = 0;
    }

private:
    int _mapType = 0;
    std::string _lastEventId;
    bool _isTrialStage = false;
    int _lastMapId = 0;
    int _lastStageId = 0;
    int _useTapCount = 0;
    int _missionPhase = 1;
    GameRule _gameRule;
    // Per mission of the rule, in mission order: how many are still to be removed.
    std::vector<int> _missionResidual;
    int _tapLimit = 0;
    bool _clear = false;
    bool _drumPartyBoost = false;
    int _drumPartyBoostLevel = 0;
    int _score = 0;
    bool _drumPartyFlag = false;
    bool _drumPartyAfterClear = false;
    bool _clearProcessing = false;
    int _gardeningDropTap = 0;
    int _gimmickCoin = 0;
    int _gimmickWinningCount = 0;
};
