/*
 * Answers what the player can grow, from master tables joined with the player's own state. A
 * character leads to a tree id, a tree cell to a material group, and the group to up to four
 * materials whose amounts are compared with the held counts. Server replies replace the grown
 * cells, materials and backgrounds wholesale, while the smaller add and update methods change
 * single records. Master tables and player data are cleared separately, so one can be reloaded
 * without the other. Lookups return borrowed pointers that die when their table is cleared.
 */
#include "Data/GardeningInfo.h"

#include "App/GameManager.h"
#include "Core/EventManager.h"
#include "Core/EventName.h"
#include "Core/JsonUtil.h"
#include "Data/PomuInfo.h"
#include "Master/GardeningMaterialGroupMast.h"
#include "Master/GardeningMaterialMast.h"
#include "Master/GardeningTreeMast.h"
#include "Master/PomuMast.h"

namespace {

// One material requirement of a group; an id of 0 or less means the slot is unused.
struct MaterialSlot
{
    int materialId;
    int amount;
};

// Turns the numbered columns into an array so callers can loop over them. Taking the array by
// reference makes the compiler reject any size but 4.
void slotsOf(const GardeningMaterialGroupMast& group, MaterialSlot (&slots)[4])
{
    slots[0] = {group.useMaterialId1, group.useAmount1};
    slots[1] = {group.useMaterialId2, group.useAmount2};
    slots[2] = {group.useMaterialId3, group.useAmount3};
    slots[3] = {group.useMaterialId4, group.useAmount4};
}

} // namespace

GardeningInfo* GardeningInfo::getInstance()
{
    return GameManager::getInstance()->getGardeningInfo();
}

GardeningInfo::GardeningInfo() = default;

// Must be defined where the master row types are complete, since the header only forward declares
// them.
GardeningInfo::~GardeningInfo()
{
    clearAllMaster();
    clearPomuGardeningDataMap();
    clearGardeningMaterialDataMap();
    clearPomuBackgroundDataMap();
}

// Leaves the player's cells, materials and backgrounds in place. Until the tables are filled
// again, canGardening() finds no rows and answers false.
void GardeningInfo::clearAllMaster()
{
    _materialGroups.clear();
    _materialMasts.clear();
    _trees.clear();
}

void GardeningInfo::AddGardeningMaterialGroupMastFromJson(const rapidjson::Value& masterData)
{
    GardeningMaterialGroupMast::make(
        masterData, [this](GardeningMaterialGroupMast* row) { _materialGroups.add(row->materialGroupId, row); });
}

void GardeningInfo::AddGardeningMaterialMastFromJson(const rapidjson::Value& masterData)
{
    GardeningMaterialMast::make(masterData,
                                [this](GardeningMaterialMast* row) { _materialMasts.add(row->materialId, row); });
}

void GardeningInfo::AddGardeningTreeMastFromJson(const rapidjson::Value& masterData)
{
    GardeningTreeMast::make(masterData, [this](GardeningTreeMast* row) { _trees.add(row->gardeningTreeId, row); });
}

const GardeningMaterialGroupMast* GardeningInfo::GetGardeningMaterialGroupMast(int materialGroupId) const
{
    return _materialGroups.find(materialGroupId);
}

const GardeningMaterialMast* GardeningInfo::GetGardeningMaterialMast(int materialId) const
{
    return _materialMasts.find(materialId);
}

const GardeningInfo::TreeList* GardeningInfo::GetGardeningTreeMast(int gardeningTreeId) const
{
    return _trees.find(gardeningTreeId);
}

// A tree is stored as a flat list of rows, so the cell is found by scanning for its line and step;
// the first match wins.
const GardeningTreeMast* GardeningInfo::getGardeningTreeMast(int gardeningTreeId, int lineNo, int stepNo) const
{
    const TreeList* tree = GetGardeningTreeMast(gardeningTreeId);
    if (!tree)
        return nullptr;
    for (const auto& row : *tree) {
        if (row->lineNo == lineNo && row->stepNo == stepNo)
            return row.get();
    }
    return nullptr;
}

int GardeningInfo::getMaterialColor(const GardeningMaterialGroupMast* group) const
{
    if (!group)
        return 0;
    MaterialSlot slots[4];
    slotsOf(*group, slots);
    for (const MaterialSlot& slot : slots) {
        const GardeningMaterialMast* material = GetGardeningMaterialMast(slot.materialId);
        // Unknown materials and colours outside 1 to 3 are passed over: slots with colours 0, 2, 1
        // give 2.
        if (material && material->materialColor >= 1 && material->materialColor <= 3)
            return material->materialColor;
    }
    return 0;
}

std::string GardeningInfo::getMaterialColorChar(const GardeningMaterialGroupMast* group) const
{
    // The letters do not follow the numbers: 2 maps to "c" and 3 to "b". Swapping them would
    // select the wrong files.
    switch (getMaterialColor(group)) {
    case 1: return "a";
    case 2: return "c";
    case 3: return "b";
    default: return "";
    }
}

void GardeningInfo::addPomuGardeningData(const rapidjson::Value& reply)
{
    // Clearing first drops cells the reply no longer lists; the row-wise add below only ever adds.
    clearPomuGardeningDataMap();
    JsonUtil::Every(reply, "pomuGardeningList", [this](const rapidjson::Value& row) {
        addPomuGardeningData(JsonUtil::ExtractInt(row, "pomuId", 0), JsonUtil::ExtractInt(row, "lineNo", 0),
                             JsonUtil::ExtractInt(row, "stepNo", 0));
    });
}

void GardeningInfo::addPomuGardeningData(int pomuId, int lineNo, int stepNo)
{
    if (getPomuGardeningData(pomuId, lineNo, stepNo))
        return;
    auto cell = std::make_unique<PomuGardeningData>();
    cell->set(pomuId, lineNo, stepNo);
    // The first cell of a character creates its list here. Lookups use find() and create nothing,
    // so a list that is returned holds at least one cell.
    _grownCells[pomuId].push_back(std::move(cell));
}

const PomuGardeningData* GardeningInfo::getPomuGardeningData(int pomuId, int lineNo, int stepNo) const
{
    const PomuGardeningList* cells = getPomuGardeningDataList(pomuId);
    if (!cells)
        return nullptr;
    for (const auto& cell : *cells) {
        if (cell->getLineNo() == lineNo && cell->getStepNo() == stepNo)
            return cell.get();
    }
    return nullptr;
}

const GardeningInfo::PomuGardeningList* GardeningInfo::getPomuGardeningDataList(int pomuId) const
{
    const auto it = _grownCells.find(pomuId);
    return it == _grownCells.end() ? nullptr : &it->second;
}

void GardeningInfo::addGardeningMaterialData(const rapidjson::Value& reply)
{
    clearGardeningMaterialDataMap();
    JsonUtil::Every(reply, "gardeningMaterialList", [this](const rapidjson::Value& row) {
        addGardeningMaterialData(JsonUtil::ExtractInt(row, "materialId", 0),
                                 JsonUtil::ExtractInt(row, "materialCount", 0));
    });
}

void GardeningInfo::addGardeningMaterialData(int materialId, int materialCount)
{
    // The first record of a material wins, so a repeated id in a reply does not change the count.
    // Use updateGardeningMaterialData() to overwrite.
    if (_materials.count(materialId))
        return;
    auto material = std::make_unique<GardeningMaterialData>();
    material->set(materialId, materialCount);
    _materials.emplace(materialId, std::move(material));
}

void GardeningInfo::updateGardeningMaterialData(int materialId, int materialCount)
{
    // operator[] inserts a null entry for a new id, which must be filled before returning because
    // getGardeningMaterialCount() would otherwise see a null record.
    auto& material = _materials[materialId];
    if (!material)
        material = std::make_unique<GardeningMaterialData>();
    material->set(materialId, materialCount);
}

const GardeningMaterialData* GardeningInfo::getGardeningMaterialData(int materialId) const
{
    const auto it = _materials.find(materialId);
    return it == _materials.end() ? nullptr : it->second.get();
}

int GardeningInfo::getGardeningMaterialCount(int materialId) const
{
    const GardeningMaterialData* material = getGardeningMaterialData(materialId);
    // A material without a record counts as 0, so canGardening() needs no separate test for it.
    return material ? material->getMaterialCount() : 0;
}

void GardeningInfo::addPomuBackgroundData(const rapidjson::Value& reply)
{
    clearPomuBackgroundDataMap();
    bool anySet = false;
    JsonUtil::Every(reply, "pomuBackgroundList", [this, &anySet](const rapidjson::Value& row) {
        const bool set = JsonUtil::ExtractInt(row, "deckSetFlag", 0) != 0;
        anySet = anySet || set;
        addPomuBackgroundData(JsonUtil::ExtractInt(row, "pomuId", 0), set,
                              JsonUtil::ExtractDate(row, "getDate", 0));
    });
    // Background 0 is set only when no listed row is. If rows 12 and 15 are both unset, 0 becomes
    // the current one; if 15 is set, 0 is added unset. Setting it regardless would hide 15, since
    // getSettingBackgroundId() takes the lowest set id.
    addPomuBackgroundData(0, !anySet, 0);
    // Sent after the default is added, so listeners read the finished map. The single-record
    // methods and setSettingBackgroundId() send nothing.
    EventManager::dispatch(EventName::EVENT_UPDATE_BACKGROUND_DATA);
}

void GardeningInfo::addPomuBackgroundData(int pomuId, bool deckSetFlag, int64_t getDate)
{
    if (_backgrounds.count(pomuId))
        return;
    auto background = std::make_unique<PomuBackgroundData>();
    background->set(pomuId, deckSetFlag, getDate);
    _backgrounds.emplace(pomuId, std::move(background));
}

void GardeningInfo::updatePomuBackgroundData(int pomuId, bool deckSetFlag, int64_t getDate)
{
    const auto it = _backgrounds.find(pomuId);
    if (it != _backgrounds.end()) {
        // The stored date of an owned background is kept and the getDate argument ignored. Other
        // backgrounds keep their flags too, so use setSettingBackgroundId() to switch from one to
        // another.
        it->second->setDeckSetFlag(deckSetFlag);
        return;
    }
    addPomuBackgroundData(pomuId, deckSetFlag, getDate);
}

const PomuBackgroundData* GardeningInfo::getPomuBackgroundData(int pomuId) const
{
    const auto it = _backgrounds.find(pomuId);
    return it == _backgrounds.end() ? nullptr : it->second.get();
}

int GardeningInfo::getSettingBackgroundId() const
{
    // The map iterates in ascending id order, which makes the first hit the lowest id.
    for (const auto& [pomuId, background] : _backgrounds) {
        if (background->getDeckSetFlag())
            return pomuId;
    }
    return 0;
}

void GardeningInfo::setSettingBackgroundId(int pomuId)
{
    // Leaves at most one background set. An id that is not in the map unsets them all, and
    // getSettingBackgroundId() then returns 0.
    for (auto& [id, background] : _backgrounds)
        background->setDeckSetFlag(id == pomuId);
}

// Looks at materials only and takes nothing from the held counts. A missing row or group gives
// false, while a group without material ids needs nothing and gives true.
bool GardeningInfo::canGardening(const GardeningTreeMast* row) const
{
    if (!row)
        return false;
    const GardeningMaterialGroupMast* group = GetGardeningMaterialGroupMast(row->materialGroupId);
    if (!group)
        return false;
    MaterialSlot slots[4];
    slotsOf(*group, slots);
    // For ids 5, 8, 0, 0 the count is 2, so the amounts of the last two slots are not read.
    int used = 0;
    for (const MaterialSlot& slot : slots) {
        if (slot.materialId > 0)
            ++used;
    }
    // Materials fill the slots from the first, so only the first `used` slots count.
    for (int i = 0; i < used; ++i) {
        if (slots[i].materialId > 0 && getGardeningMaterialCount(slots[i].materialId) < slots[i].amount)
            return false;
    }
    return true;
}

// Tests neither whether the cell is already grown nor whether the one before it is; the overload
// taking just a character id does both.
bool GardeningInfo::canGardening(int pomuId, int lineNo, int stepNo) const
{
    const PomuInfo* pomus = GameManager::getInstance()->getPomuInfo();
    const PomuMast* pomu = pomus ? pomus->GetPomuMast(pomuId) : nullptr;
    if (!pomu)
        return false;
    return canGardening(getGardeningTreeMast(pomu->gardeningTreeId, lineNo, stepNo));
}

bool GardeningInfo::canGardening(int pomuId) const
{
    const PomuInfo* pomus = GameManager::getInstance()->getPomuInfo();
    const PomuMast* pomu = pomus ? pomus->GetPomuMast(pomuId) : nullptr;
    if (!pomu || !GetGardeningTreeMast(pomu->gardeningTreeId))
        return false;
    for (int line = 1; line <= FLOWERBED_MAX_LINE; ++line) {
        for (int step = 1; step <= FLOWERBED_MAX_STEP; ++step) {
            const GardeningTreeMast* cell = getGardeningTreeMast(pomu->gardeningTreeId, line, step);
            // A tree need not fill the whole grid, so absent cells are skipped, as are those
            // already grown.
            if (!cell || getPomuGardeningData(pomuId, line, step))
                continue;
            const bool first = line == 1 && step == 1;
            // Within a line each step follows the one before it, and a new line branches off step
            // 1 of the line above. With (1,1) and (1,2) grown, the candidates are (1,3) and (2,1);
            // (1,4) waits for (1,3) and (3,1) for (2,1).
            const int previousLine = step == 1 ? line - 1 : line;
            const int previousStep = step == 1 ? 1 : step - 1;
            if (!first && !getPomuGardeningData(pomuId, previousLine, previousStep))
                continue;
            // Too few materials for this cell does not end the search, because another branch may
            // need different ones.
            if (!canGardening(cell))
                continue;
            return true;
        }
    }
    return false;
}

void GardeningInfo::clearPomuGardeningDataMap()
{
    _grownCells.clear();
}

void GardeningInfo::clearGardeningMaterialDataMap()
{
    _materials.clear();
}

void GardeningInfo::clearPomuBackgroundDataMap()
{
    _backgrounds.clear();
}
