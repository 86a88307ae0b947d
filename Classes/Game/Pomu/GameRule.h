#pragma once

#include <vector>

class StageMast;

/// One mission of the play: what it counts, how many, and in which phase.
struct GameRuleMissionData
{
    /// Target kind: the mission row's gimmick id (1 ordinary pieces, 99999 the boss).
    int gimmickId = 0;
    /// The character the mission counts, -1 for none.
    int pomuId = -1;
    int count = 0;
    int bossId = 0;
    int phase = 1;
};

/// The rule of the stage being played.
class GameRule
{
  public:
    /// Sets the stage row the rule plays (borrowed from its holder).
    void setStageMast(const StageMast* stage) { _stage = stage; }
    [[nodiscard]] const StageMast* getStageMast() const { return _stage; }
    /// The stage's base tap limit, 0 when no stage is set.
    [[nodiscard]] int getTapCount() const;

    /// The play's missions, one per kept mission row in row order.
    [[nodiscard]] const std::vector<GameRuleMissionData>& getMissionDataList() const { return _missions; }
    void addMissionData(const GameRuleMissionData& mission) { _missions.push_back(mission); }
    void clearMissionData() { _missions.clear(); }

  private:
    const StageMast* _stage = nullptr;
    std::vector<GameRuleMissionData> _missions;
};
