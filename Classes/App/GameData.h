#pragma once
// The state of the play in progress and of the last play: which kind of map it
// belongs to, the stage, the taps, the missions and their phase, the score and
// event points, the items used, continues and the play's boosts.

#include "Data/MapInfo.h"
#include "Game/Pomu/GameRule.h"

#include <map>
#include <string>
#include <vector>

class StageMast;

class GameData
{
  public:
    /// Most taps a continue adds beyond the commodity's own number.
    static constexpr int CONTINUE_EXTRA_MOVES_MAX = 5;

    // --- the map kind (MapInfo::EMapType; the only numbering this record takes) ---

    void setLastMapType(MapInfo::EMapType mapType) { _mapType = mapType; }
    [[nodiscard]] MapInfo::EMapType getLastMapType() const { return _mapType; }
    /// Kind 0, and 999 which counts as normal.
    [[nodiscard]] bool isNormalMap() const
    {
        return _mapType == MapInfo::NORMAL || _mapType == MapInfo::NORMAL_OTHER;
    }
    [[nodiscard]] bool isEventMap() const { return _mapType == MapInfo::EVENT; }
    [[nodiscard]] bool isFestMap() const { return _mapType == MapInfo::FEST; }
    [[nodiscard]] bool isDinnerMap() const { return _mapType == MapInfo::DINNER; }
    [[nodiscard]] bool isSugorokuMap() const { return _mapType == MapInfo::SUGOROKU; }
    [[nodiscard]] bool isDojoMap() const { return _mapType == MapInfo::DOJO; }
    [[nodiscard]] bool isCraftMap() const { return _mapType == MapInfo::CRAFT; }

    // --- the last play ---

    /// The event id text of the last event played (the data suffix of event maps); empty outside events.
    [[nodiscard]] const std::string& getLastEventId() const { return _lastEventId; }
    void setLastEventId(const std::string& id) { _lastEventId = id; }
    /// The stage being played: the last stage id of the current map kind (0 before any).
    [[nodiscard]] int getLastStageId() const;
    void setLastStageId(int stageId) { _lastStageIds[_mapType] = stageId; }
    [[nodiscard]] int getLastNormalStageId() const;
    [[nodiscard]] int getLastDinnerStageId() const;
    /// The map id of the last played stage's map, taken at its start: 0 for a trial stage or a stage without
    /// a row.
    [[nodiscard]] int getLastMapId() const { return _lastMapId; }
    void setLastMapId(int mapId) { _lastMapId = mapId; }
    /// The flag count the last stage had before the play.
    [[nodiscard]] int getLastNumStar() const { return _lastNumStar; }
    void setLastNumStar(int stars) { _lastNumStar = stars; }
    void resetLastNumStar() { _lastNumStar = 0; }
    /// Event points before the last result.
    [[nodiscard]] int getLastEventPoint() const { return _lastEventPoint; }
    void setLastEventPoint(int points) { _lastEventPoint = points; }

    // --- the play ---

    /// Stage start: builds the stage rule with the pomu ids drawn for its missions, takes the tap limit
    /// from it, clears the board's turn, and starts at tap 0 and score 0 in phase 1 with no continue.
    void gameStartInit(int stageId);
    /// Back to no play: rule, taps, score, missions, continues, items and flags reset; the map kind and the
    /// last stage ids stay.
    void clearGameData();
    /// The played stage row (owned by its holder), or null.
    [[nodiscard]] const StageMast* getStageMast() const { return _gameRule.getStageMast(); }
    /// The rule of the play in progress; its stage row (boardId) places every cell.
    [[nodiscard]] GameRule& getGameRule() { return _gameRule; }
    [[nodiscard]] const GameRule& getGameRule() const { return _gameRule; }
    /// The stage's turn mode: 0 manual, 1 after every move, other values none.
    [[nodiscard]] int getTurnMode() const { return _gameRule.getTurnMode(); }

    /// Taps used so far: 0 at the stage start, one more per accepted tap.
    [[nodiscard]] int getUseTapCount() const { return _useTapCount; }
    void setUseTapCount(int count) { _useTapCount = count; }
    /// One more tap used.
    void registTap() { ++_useTapCount; }
    /// The tap limit (the stage's, raised by added moves and continues).
    [[nodiscard]] int getTapLimit() const { return _tapLimit; }
    void setTapLimit(int taps) { _tapLimit = taps; }
    void addTapLimit(int taps) { _tapLimit += taps; }
    [[nodiscard]] int getResidualTapCount() const { return _tapLimit - _useTapCount; }

    /// Adds points to the score and logs them in the play log; returns the new score.
    int addScore(int points);
    [[nodiscard]] int getScore() const { return _score; }
    /// Points of a point event, festival points or craft items won in the play.
    void addEventPoint(int points) { _eventPoint += points; }
    [[nodiscard]] int getEventPoint() const { return _eventPoint; }
    void setEventPoint(int points) { _eventPoint = points; }

    /// Drum-party points of the play; the drum-party flag (the play runs in a drum party); the after-clear
    /// flag (from the win sequence on, only marked pieces count).
    void addEventDramPartyPoint(int points) { _drumPartyPoint += points; }
    [[nodiscard]] int getEventDramPartyPoint() const { return _drumPartyPoint; }
    void setDrumPartyFlag(bool on) { _drumPartyFlag = on; }
    [[nodiscard]] bool getDrumPartyFlag() const { return _drumPartyFlag; }
    void setDrumPartyAfterClearFlag(bool on) { _drumPartyAfterClear = on; }
    [[nodiscard]] bool getDrumPartyAfterClearFlag() const { return _drumPartyAfterClear; }
    /// The drum-party boost of the play and its level.
    void setDrumPartyBoost(bool boost, int level)
    {
        _drumPartyBoost = boost;
        _drumPartyBoostLevel = level;
    }
    [[nodiscard]] bool isDrumPartyBoost() const { return _drumPartyBoost; }
    [[nodiscard]] int getDrumPartyBoostLevel() const { return _drumPartyBoostLevel; }
    /// Set once the board has started the clear processing.
    void setClearProcessingStarted(bool on) { _clearProcessing = on; }
    [[nodiscard]] bool isClearProcessingStarted() const { return _clearProcessing; }

    [[nodiscard]] bool getIsTrialStage() const { return _isTrialStage; }
    void setIsTrialStage(bool trial) { _isTrialStage = trial; }
    /// The gimmick of the craft slot played (-1 none).
    void setCraftGimmickId(int id) { _craftGimmickId = id; }
    [[nodiscard]] int getCraftGimmickId() const { return _craftGimmickId; }
    /// 1 during a great-flag and a rainbow-flag challenge.
    [[nodiscard]] int getGreadFlagChallenge() const { return _greatFlagChallenge; }
    void setGreadFlagChallenge(int on) { _greatFlagChallenge = on; }
    [[nodiscard]] int getRainbowlagChallenge() const { return _rainbowFlagChallenge; }
    void setRainbowlagChallenge(int on) { _rainbowFlagChallenge = on; }

    // --- continues ---

    /// Continues used in this play.
    [[nodiscard]] int getContinueCount() const { return _continueCount; }
    void addContinueCount() { ++_continueCount; }
    /// 201 on the board-game map; during a continue campaign 211, 212, 213 by continues used, then 214;
    /// else 201 for the first continue and 202 after.
    [[nodiscard]] int getContinueCommodityId() const;
    /// Taps a continue adds: the continue commodity's number, plus, outside a campaign on a stage not yet
    /// cleared, the stored continue count minus the continues used (at most CONTINUE_EXTRA_MOVES_MAX).
    [[nodiscard]] int getContinueAddMoves(int storedCount, bool alreadyCleared) const;

    // --- before-play items ---

    /// True when the play's item log holds the power drink (301, 311), the line-circle (303, 313), the
    /// rainbow (302, 312) or the moves-plus-3 item (304, 314).
    [[nodiscard]] bool usePowerDrink() const { return usePowerDrinkCount() > 0; }
    [[nodiscard]] int usePowerDrinkCount() const;
    [[nodiscard]] bool useLineCircle() const;
    [[nodiscard]] bool useRainbow() const;
    [[nodiscard]] bool useMovePlus3() const { return useMovePlus3Count() > 0; }
    [[nodiscard]] int useMovePlus3Count() const;

    // --- gardening ---

    void setDropGardeningMaterial(int materialId, int count)
    {
        _dropGardeningMaterialId = materialId;
        _dropGardeningMaterialCount = count;
    }
    [[nodiscard]] int getDropGardeningMaterialId() const { return _dropGardeningMaterialId; }
    [[nodiscard]] int getDropGardeningMaterialCount() const { return _dropGardeningMaterialCount; }
    /// The taps-used count at which a material drop is due; 0 for none (the board sets 0 when it fires).
    [[nodiscard]] int getGardeningMaterialDropTapCount() const { return _gardeningDropTap; }
    void setGardeningMaterialDropTapCount(int taps) { _gardeningDropTap = taps; }

    // --- missions ---

    /// The current mission phase, from 1.
    [[nodiscard]] int getMissionPhase() const { return _missionPhase; }
    void setMissionPhase(int phase) { _missionPhase = phase; }
    /// Every mission of the rule back at its full count.
    void resetMissionCount();
    /// Lowers the mission for deleted ordinary pieces of the character, when one is open, and logs it.
    void decrementPomuCount(int pomuId);
    /// Lowers the mission for the gimmick id by one, when one is open; counts it for the craft event and
    /// logs it.
    void decrementGimmickCount(int gimmickId);
    /// Lowers the boss mission of the current phase, and logs it.
    void decrementBossCount(int bossId);
    /// Lowers the Pomuling-piece mission (gimmick 11 or 21) of that character.
    void decrementPomulingPomuTypeCount(int gimmickId, int pomuId);
    /// How many of the mission target are still to be removed; 0 when the stage has no such mission.
    [[nodiscard]] int getMissionResidualCount(int gimmickId, int pomuId) const;
    /// The same by mission index; 0 outside the missions.
    [[nodiscard]] int getMissionResidualCount(int missionIndex) const;
    /// The next open Pomuling mission of that kind (owned by the rule), or null.
    [[nodiscard]] const GameRuleMissionData* getNextPomulingPomuTypeMissionData(int gimmickId) const;
    /// True while the stage has a boss mission.
    [[nodiscard]] bool isBossMode() const { return _gameRule.hasBossMission(); }
    /// Every mission count at 0 (or the cleared flag); once true it stays true for the play.
    bool checkGameClear();
    /// Every mission of the current phase at 0.
    [[nodiscard]] bool checkPhaseClear() const;
    /// Every mission on Pomuling pieces (11, 21) at 0.
    [[nodiscard]] bool checkPomulingPomuTypeClear() const;
    void setClear(bool clear) { _clear = clear; }
    [[nodiscard]] bool isClear() const { return _clear; }

    /// Flags the score earns: thresholds passed, 5 when all four are passed in a rainbow-flag challenge.
    [[nodiscard]] int getStarNum(int score) const;
    [[nodiscard]] int getStarNum() const { return getStarNum(_score); }
    /// The boss's hit points of the current phase on a boss stage; else the third threshold (the fourth in a
    /// great-flag challenge).
    [[nodiscard]] int getTargetScore() const;
    /// The play's craft items raised by `percent` percent, rounded; doubled when asked.
    [[nodiscard]] int getTargetCraftItemCount(double percent, bool doubled) const;
    /// Frames between the pieces' idle-fidget chances: the stage's value while more than 5 taps remain
    /// or the stage is cleared, else 30.
    [[nodiscard]] int getWaitParam() const;

    // --- coins won in the play ---

    /// Adds skill coins and records a turn result in the play log.
    void addSkillCoin(int coins);
    [[nodiscard]] int getSkillCoin() const { return _skillCoin; }
    void addGimmickCoin(int coins) { _gimmickCoin += coins; }
    [[nodiscard]] int getGimmickCoin() const { return _gimmickCoin; }
    /// Rare gimmick wins in this play.
    void addGimmickWinningCount() { ++_gimmickWinningCount; }
    [[nodiscard]] int getGimmickWinningCount() const { return _gimmickWinningCount; }
    /// No gimmick coins or rare wins yet, as at stage start.
    void resetGimmickWinnings()
    {
        _gimmickCoin = 0;
        _gimmickWinningCount = 0;
    }
    /// Gimmicks removed for the craft event in this play, by gimmick id.
    [[nodiscard]] int getCraftGimmickDeleteCount() const { return _craftGimmickDeleteCount; }

  private:
    [[nodiscard]] bool isContinuePeriod() const;
    // The per-play counters back to a fresh play.
    void resetPlay();
    void lowerMission(int index);

    MapInfo::EMapType _mapType = MapInfo::NORMAL;
    std::string _lastEventId;
    std::map<int, int> _lastStageIds;
    int _lastMapId = 0;
    int _lastNumStar = 0;
    int _lastEventPoint = 0;

    GameRule _gameRule;
    // Per mission of the rule, in mission order: how many are still to be removed.
    std::vector<int> _missionResidual;
    int _useTapCount = 0;
    int _tapLimit = 0;
    int _missionPhase = 1;
    bool _clear = false;
    int _score = 0;
    int _eventPoint = 0;
    int _drumPartyPoint = 0;
    bool _drumPartyFlag = false;
    bool _drumPartyAfterClear = false;
    bool _drumPartyBoost = false;
    int _drumPartyBoostLevel = 0;
    bool _clearProcessing = false;
    bool _isTrialStage = false;
    int _craftGimmickId = -1;
    int _craftGimmickDeleteCount = 0;
    int _greatFlagChallenge = 0;
    int _rainbowFlagChallenge = 0;
    int _continueCount = 0;
    int _dropGardeningMaterialId = 0;
    int _dropGardeningMaterialCount = 0;
    int _gardeningDropTap = 0;
    int _skillCoin = 0;
    int _gimmickCoin = 0;
    int _gimmickWinningCount = 0;
};
