/*
 * Answers what the garden screens ask about a cell or a material, reading the shared info objects
 * on every call and keeping no state itself. A cell's state is built from two questions, whether
 * it is grown and whether its prerequisite is. The material checks walk the four slots of a group
 * through one accessor and count stock with the tutorial's share.
 */
#include "Dialog/Garden/GardeningRule.h"

#include "App/GameManager.h"
#include "App/PlayerData.h"
#include "Data/GardeningInfo.h"
#include "Data/PomuInfo.h"
#include "Data/TutorialInfo.h"
#include "Master/GardeningMaterialGroupMast.h"
#include "Master/GardeningTreeMast.h"
#include "Master/PomuMast.h"
#include "Master/TutorialSendGardeningMaterialMast.h"

const GardeningTreeMast* GardeningRule::treeRow(int pomuId, int lineNo, int stepNo)
{
    const PomuMast* row = PomuInfo::getInstance()->GetPomuMast(pomuId);
    return row ? GardeningInfo::getInstance()->getGardeningTreeMast(row->gardeningTreeId, lineNo, stepNo)
               : nullptr;
}

const GardeningMaterialGroupMast* GardeningRule::groupOf(const GardeningTreeMast* row)
{
    return row ? GardeningInfo::getInstance()->GetGardeningMaterialGroupMast(row->materialGroupId) : nullptr;
}

// A cell counts as grown as soon as gardening data exists for it; the data's contents are not
// looked at.
bool GardeningRule::isGrown(int pomuId, int lineNo, int stepNo)
{
    return GardeningInfo::getInstance()->getPomuGardeningData(pomuId, lineNo, stepNo) != nullptr;
}

bool GardeningRule::isQualified(int pomuId, int lineNo, int stepNo)
{
    if (lineNo == 1 && stepNo == 1) {
        const PlayerData* mine = GameManager::getInstance()->getMyPlayerData();
        return mine && mine->getPlayerPomuData(pomuId);
    }
    // Cell (1, 3) needs (1, 2), and (3, 1) needs (2, 1). A new line therefore depends only on the
    // first step of the line before, however far that line has been grown.
    return stepNo == 1 ? isGrown(pomuId, lineNo - 1, 1) : isGrown(pomuId, lineNo, stepNo - 1);
}

GardeningRule::State GardeningRule::stateOf(int pomuId, int lineNo, int stepNo)
{
    // Grown is tested first, because a grown cell can also meet its prerequisite and would
    // otherwise be reported as open.
    if (isGrown(pomuId, lineNo, stepNo))
        return State::GROWN;
    return isQualified(pomuId, lineNo, stepNo) ? State::OPEN : State::LOCKED;
}

bool GardeningRule::isTutorialStock()
{
    return !TutorialInfo::getInstance()->isCompletedTutorial(TUTORIAL_GARDENING);
}

// With 2 in stock and 3 sent by the tutorial this returns 5 while the tutorial is open, and 2 once
// it is completed. The stored count is not changed.
int GardeningRule::stockWithTutorial(int materialId)
{
    int stock = GardeningInfo::getInstance()->getGardeningMaterialCount(materialId);
    if (isTutorialStock()) {
        if (const TutorialSendGardeningMaterialMast* sent =
                TutorialInfo::getInstance()->GetTutorialSendGardeningMaterialMast(materialId))
            stock += sent->sendCount;
    }
    return stock;
}

void GardeningRule::slotOf(const GardeningMaterialGroupMast& group, int slot, int& materialId, int& amount)
{
    switch (slot) {
    case 1:
        materialId = group.useMaterialId1;
        amount = group.useAmount1;
        return;
    case 2:
        materialId = group.useMaterialId2;
        amount = group.useAmount2;
        return;
    case 3:
        materialId = group.useMaterialId3;
        amount = group.useAmount3;
        return;
    case 4:
        materialId = group.useMaterialId4;
        amount = group.useAmount4;
        return;
    default:
        // Both outputs are written for an unknown slot too, so a caller reads it as an empty one.
        materialId = 0;
        amount = 0;
    }
}

int GardeningRule::usedSlotCount(const GardeningMaterialGroupMast* group)
{
    if (!group)
        return 0;
    int used = 0;
    for (int slot = 1; slot <= 4; ++slot) {
        int id = 0;
        int amount = 0;
        slotOf(*group, slot, id, amount);
        if (id > 0)
            ++used;
    }
    return used;
}

bool GardeningRule::isEnoughWithTutorial(const GardeningMaterialGroupMast* group)
{
    if (!group)
        return true;
    for (int slot = 1; slot <= 4; ++slot) {
        int id = 0;
        int amount = 0;
        slotOf(*group, slot, id, amount);
        // An amount of 5 passes with a stock of 5 and fails with 4; empty slots are passed over.
        if (id > 0 && stockWithTutorial(id) < amount)
            return false;
    }
    return true;
}
