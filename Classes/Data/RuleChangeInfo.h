#pragma once

#include "Master/StageRuleChangeMast.h"

#include <cstddef>
#include <vector>

/// Watches the stage being played for its rule changes: cells and phases that add
/// piece kinds at tap time, each change level at most once per play.
class RuleChangeInfo
{
  public:
    /// The process-wide watcher, created empty on first use and never destroyed.
    static RuleChangeInfo* getInstance();

    /// Starts a play: stores the stage and arms its ordered-hit rows (type 2).
    void gameStartInit(int stageId);
    /// Forgets the applied levels and the armed rows.
    void clearData();
    /// A piece was deleted at a cell.
    void checkRuleChangeIndex(int leftIndex, int rightIndex);
    /// The play reached a phase.
    void checkRuleChangePhase(int phase);

    [[nodiscard]] int getStageId() const { return _stageId; }
    /// Levels applied in this play, in the order they applied.
    [[nodiscard]] const std::vector<int>& getAppliedLevels() const { return _appliedLevels; }

  private:
    // A copy: the watcher outlives the holders, whose rows may be replaced under it.
    struct ArmedRow
    {
        StageRuleChangeMast row;
        std::size_t position;
        bool triggered;
    };

    RuleChangeInfo() = default;
    [[nodiscard]] bool isApplied(int level) const;
    /// Where a row of the stage stands in its rule-change list.
    [[nodiscard]] std::size_t positionOf(const StageRuleChangeMast& row) const;
    void apply(const StageRuleChangeMast& row);

    int _stageId = 0;
    std::vector<int> _appliedLevels;
    std::vector<ArmedRow> _armedRows;
};
