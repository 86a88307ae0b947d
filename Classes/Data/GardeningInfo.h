#pragma once

#include "Core/RapidJsonConfig.h"
#include "Data/GardeningMaterialData.h"
#include "Data/GroupedMastMap.h"
#include "Data/PomuBackgroundData.h"
#include "Data/PomuGardeningData.h"
#include "Data/UniqueMastMap.h"

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

class GardeningMaterialGroupMast;
class GardeningMaterialMast;
class GardeningTreeMast;

/// The gardening master tables and my garden: grown cells, held materials and backgrounds.
class GardeningInfo
{
  public:
    static constexpr int FLOWERBED_MAX_LINE = 10;
    static constexpr int FLOWERBED_MAX_STEP = 5;

    using TreeList = GroupedMastMap<int, GardeningTreeMast>::List;
    using PomuGardeningList = std::vector<std::unique_ptr<PomuGardeningData>>;
    using GardeningMaterialMap = std::map<int, std::unique_ptr<GardeningMaterialData>>;
    using PomuBackgroundMap = std::map<int, std::unique_ptr<PomuBackgroundData>>;

    /// The holder the game manager owns.
    static GardeningInfo* getInstance();
    GardeningInfo();
    virtual ~GardeningInfo();

    void clearAllMaster();
    void AddGardeningMaterialGroupMastFromJson(const rapidjson::Value& masterData);
    void AddGardeningMaterialMastFromJson(const rapidjson::Value& masterData);
    void AddGardeningTreeMastFromJson(const rapidjson::Value& masterData);

    /// Rows by key, or null (owned by the holder until it clears).
    [[nodiscard]] const GardeningMaterialGroupMast* GetGardeningMaterialGroupMast(int materialGroupId) const;
    [[nodiscard]] const GardeningMaterialMast* GetGardeningMaterialMast(int materialId) const;
    [[nodiscard]] const TreeList* GetGardeningTreeMast(int gardeningTreeId) const;
    /// The tree's row of one cell, or null.
    [[nodiscard]] const GardeningTreeMast* getGardeningTreeMast(int gardeningTreeId, int lineNo, int stepNo) const;
    /// The colour (1 to 3) of the group's first coloured material, 0 when none.
    [[nodiscard]] int getMaterialColor(const GardeningMaterialGroupMast* group) const;
    /// The colour's letter for file names: "a", "c", "b", or empty.
    [[nodiscard]] std::string getMaterialColorChar(const GardeningMaterialGroupMast* group) const;

    /// Replaces the grown cells by the reply's "pomuGardeningList".
    void addPomuGardeningData(const rapidjson::Value& reply);
    /// Records a grown cell unless it is recorded already.
    void addPomuGardeningData(int pomuId, int lineNo, int stepNo);
    [[nodiscard]] const PomuGardeningData* getPomuGardeningData(int pomuId, int lineNo, int stepNo) const;
    /// The character's grown cells, or null.
    [[nodiscard]] const PomuGardeningList* getPomuGardeningDataList(int pomuId) const;

    /// Replaces the held materials by the reply's "gardeningMaterialList".
    void addGardeningMaterialData(const rapidjson::Value& reply);
    /// Adds a material record only when the material has none.
    void addGardeningMaterialData(int materialId, int materialCount);
    /// Sets the held count, creating the record when missing.
    void updateGardeningMaterialData(int materialId, int materialCount);
    [[nodiscard]] const GardeningMaterialData* getGardeningMaterialData(int materialId) const;
    [[nodiscard]] const GardeningMaterialMap& getGardeningMaterialDataMap() const { return _materials; }
    /// The held count, 0 when none.
    [[nodiscard]] int getGardeningMaterialCount(int materialId) const;

    /// Replaces the backgrounds by the reply's "pomuBackgroundList" plus the default one; sends
    /// "event_UpdateBackgroundData".
    void addPomuBackgroundData(const rapidjson::Value& reply);
    /// Adds a background only when the id has none. `getDate` in Unix ms.
    void addPomuBackgroundData(int pomuId, bool deckSetFlag, int64_t getDate);
    /// Sets the flag of an owned background, or adds the background with all three values.
    void updatePomuBackgroundData(int pomuId, bool deckSetFlag, int64_t getDate);
    [[nodiscard]] const PomuBackgroundData* getPomuBackgroundData(int pomuId) const;
    [[nodiscard]] const PomuBackgroundMap& getPomuBackgroundDataMap() const { return _backgrounds; }
    /// The lowest id whose background is set, 0 when none.
    [[nodiscard]] int getSettingBackgroundId() const;
    /// Sets the background of that id and unsets every other.
    void setSettingBackgroundId(int pomuId);

    /// Whether the character can grow any further cell now.
    [[nodiscard]] bool canGardening(int pomuId) const;
    /// Whether I hold enough materials for one cell of the character's tree.
    [[nodiscard]] bool canGardening(int pomuId, int lineNo, int stepNo) const;
    /// Whether I hold enough materials for a tree row.
    [[nodiscard]] bool canGardening(const GardeningTreeMast* row) const;

    void clearPomuGardeningDataMap();
    void clearGardeningMaterialDataMap();
    void clearPomuBackgroundDataMap();

  private:
    UniqueMastMap<int, GardeningMaterialGroupMast> _materialGroups;
    UniqueMastMap<int, GardeningMaterialMast> _materialMasts;
    GroupedMastMap<int, GardeningTreeMast> _trees;
    std::map<int, PomuGardeningList> _grownCells;
    GardeningMaterialMap _materials;
    PomuBackgroundMap _backgrounds;
};
