#pragma once

#include <optional>
#include <vector>

class StageMast;

/// One mission of the stage rule. Fields in the order callers list them when they build one.
struct GameRuleMissionData
{
    /// What must be cleared (a GimmickId): 1 ordinary pieces, 11/21 Pomuling pieces, 99999 the boss.
    int gimmickId = 1;
    /// The character of an ordinary or Pomuling mission, from the drawn pomu ids.
    int pomuId = 0;
    int count = 1;
    int bossId = 0;
    int phase = 1;
};

/// The rule of one stage: tap limit, missions, star score thresholds and the pieces' idle parameter.
class GameRule
{
  public:
    GameRule() = default;
    GameRule(const GameRule&) = delete;
    GameRule& operator=(const GameRule&) = delete;
    virtual ~GameRule() = default;

    /// Idle-fidget parameter of the pieces: (stageNumber mod 7) * 100 + 300.
    [[nodiscard]] virtual int getWaitParam() const { return _waitParam; }
    /// The stage row, found by the stage's id in the holder of the map kind played (owned by that holder
    /// until its tables are cleared); null before the first setGameRule, and when a reloaded master lacks the
    /// stage.
    [[nodiscard]] virtual const StageMast* getStageMast() const;

    /// Builds the rule of a stage; pomuIds are the characters drawn for its missions, in mission order.
    void setGameRule(int stageId, const std::vector<int>& pomuIds);
    /// Frees the missions and empties the thresholds; the stage stays.
    void clear();
    /// Sets the stage the rule plays, without rebuilding the missions.
    void setStageId(int stageId) { _stageId = stageId; }
    /// Adds one mission after the others; clearMissionData drops them all.
    void addMissionData(const GameRuleMissionData& mission) { _missions.push_back(mission); }
    void clearMissionData() { _missions.clear(); }
    /// The stage's tap limit; 0 with no stage row.
    [[nodiscard]] int getTapCount() const;
    [[nodiscard]] bool hasBossMission() const;
    [[nodiscard]] bool hasPomulingPomuType() const;
    [[nodiscard]] bool hasPomulingPomu() const;
    [[nodiscard]] bool hasPropellerPomulingPomu() const;
    /// The first mission matching (gimmick id, pomu id, value), or null. Owned by the rule.
    [[nodiscard]] const GameRuleMissionData* getMissionData(int gimmickId, int pomuId, int value) const;
    /// Position of the first mission a deleted thing counts for, or -1.
    [[nodiscard]] int getMissionIndex(int gimmickId, int pomuId) const;
    /// The missions in row order (owned by the rule until the next clear).
    [[nodiscard]] const std::vector<GameRuleMissionData>& getMissionDataList() const { return _missions; }
    /// Score thresholds of the stars (points), three or four.
    [[nodiscard]] const std::vector<int>& getStarScores() const { return _starScores; }
    [[nodiscard]] int getTurnMode() const { return _turnMode; }

  private:
    [[nodiscard]] bool hasGimmick(int id) const;

    int _waitParam = 300;
    // Held by id: a master reload frees the rows, and the rule outlives it in the play state.
    std::optional<int> _stageId;
    std::vector<GameRuleMissionData> _missions;
    std::vector<int> _starScores;
    int _turnMode = 0;
};
