#pragma once

#include <functional>
#include <memory>
#include <set>
#include <vector>

class StageMissionMast;
class StageRuleChangeMast;
class StageSetMast;
class StageSetWallMast;
class StageAddGimmickMast;

/// The questions the board asks of one stage's layout rows, answered alike for the normal map's stages and
/// the event map's: both stage holders keep the same row kinds and hand their lists of one stage here.
class StageLayoutQuery
{
  public:
    using MissionList = std::vector<std::unique_ptr<StageMissionMast>>;
    using SetList = std::vector<std::unique_ptr<StageSetMast>>;
    using SetWallList = std::vector<std::unique_ptr<StageSetWallMast>>;
    using AddGimmickList = std::vector<std::unique_ptr<StageAddGimmickMast>>;
    using RuleChangeList = std::vector<std::unique_ptr<StageRuleChangeMast>>;

    /// A layout position that stands for a random pick.
    static constexpr int RANDOM_POMU_INDEX = 999;
    /// The mission target kind of a boss.
    static constexpr int BOSS_GIMMICK_ID = 99999;

    /// The layout rows of a phase whose gimmick passes `filter` (every row without one), in stored order.
    [[nodiscard]] static std::vector<const StageSetMast*> setRows(const SetList* sets, int phase,
                                                                  const std::function<bool(int)>& filter);
    /// The wall rows of phase 1.
    [[nodiscard]] static std::vector<const StageSetWallMast*> wallInitRows(const SetWallList* walls);
    /// The first rule-change row of one cell, or null.
    [[nodiscard]] static const StageRuleChangeMast* ruleChangeRow(const RuleChangeList* rows, int leftIndex,
                                                                  int rightIndex);
    /// The largest lotted position the missions and layout name (999 excluded); 0 when none.
    [[nodiscard]] static int maxPomuIndex(const MissionList* missions, const SetList* sets);
    /// A mission targets the boss.
    [[nodiscard]] static bool hasBossMission(const MissionList* missions);
    /// Every gimmick id the layout, its bosses' added gimmicks, the phase-1 walls and the added gimmicks
    /// name.
    [[nodiscard]] static std::set<int> gimmickIds(const SetList* sets, const SetWallList* walls,
                                                  const AddGimmickList* added);
};
