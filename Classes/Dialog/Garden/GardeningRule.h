#pragma once
// The rules of a garden's cells as the garden screens read them: a cell's
// prerequisite, whether it is grown, open or locked, and the material stock
// the confirmation and the storage list count (with the tutorial's materials
// while the gardening tutorial runs).

class GardeningMaterialGroupMast;
class GardeningTreeMast;

class GardeningRule
{
  public:
    /// The gardening tutorial: while it is not completed its materials count as stock.
    static constexpr int TUTORIAL_GARDENING = 401;
    /// The room-background tutorial, started after a first background.
    static constexpr int TUTORIAL_ROOM_BG = 501;
    /// Reward kinds of a cell's commodity.
    static constexpr int COMMODITY_SCORE_UP = 1201;
    static constexpr int COMMODITY_LIMIT_BREAK = 1202;
    static constexpr int COMMODITY_ROOM_BG = 811;

    enum class State { GROWN, OPEN, LOCKED };

    /// The cell's tree row in the character's tree, or null.
    [[nodiscard]] static const GardeningTreeMast* treeRow(int pomuId, int lineNo, int stepNo);
    /// The cell's material group, or null.
    [[nodiscard]] static const GardeningMaterialGroupMast* groupOf(const GardeningTreeMast* row);
    [[nodiscard]] static bool isGrown(int pomuId, int lineNo, int stepNo);
    /// The cell may be grown as far as the tree goes: (1, 1) when I own the character, any other cell once
    /// its prerequisite (the step before on its line, or step 1 of the line before) is grown.
    [[nodiscard]] static bool isQualified(int pomuId, int lineNo, int stepNo);
    [[nodiscard]] static State stateOf(int pomuId, int lineNo, int stepNo);
    /// True while the gardening tutorial is not completed.
    [[nodiscard]] static bool isTutorialStock();
    /// My stock of a material, plus the tutorial's send count while the gardening tutorial runs.
    [[nodiscard]] static int stockWithTutorial(int materialId);
    /// Whether the stock (with the tutorial's) covers every used slot of the group; true without a group.
    [[nodiscard]] static bool isEnoughWithTutorial(const GardeningMaterialGroupMast* group);
    /// The group's material id and amount of slot 1 to 4 (id 0 or less: an empty slot).
    static void slotOf(const GardeningMaterialGroupMast& group, int slot, int& materialId, int& amount);
    /// Slots of the group with a material id above 0.
    [[nodiscard]] static int usedSlotCount(const GardeningMaterialGroupMast* group);
};
