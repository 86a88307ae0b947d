#pragma once

#include "Core/RapidJsonConfig.h"
#include "Master/MastTable.h"

#include <functional>
#include <string>

/// The materials, up to four, that a gardening step uses.
class GardeningMaterialGroupMast
{
  public:
    /// Material group id; the table's key.
    int materialGroupId = 0;
    /// First material used (`GardeningMaterialMast`); 0 or less: no material in this slot.
    int useMaterialId1 = 0;
    /// Amount of the first material.
    int useAmount1 = 0;
    int useMaterialId2 = 0;
    /// Amount of the second material.
    int useAmount2 = 0;
    int useMaterialId3 = 0;
    /// Amount of the third material.
    int useAmount3 = 0;
    int useMaterialId4 = 0;
    /// Amount of the fourth material.
    int useAmount4 = 0;

    GardeningMaterialGroupMast() = default;
    virtual ~GardeningMaterialGroupMast();

    /// Assigns every field, in field order.
    void set(const int& materialGroupId, const int& useMaterialId1, const int& useAmount1,
             const int& useMaterialId2, const int& useAmount2, const int& useMaterialId3,
             const int& useAmount3, const int& useMaterialId4, const int& useAmount4);
    /// Reads each row of the "MastGardeningMaterialGroup" array of `source` into a new row and hands it to
    /// `callback`, which owns it from then on.
    static void make(const rapidjson::Value& source,
                     const std::function<void(GardeningMaterialGroupMast*)>& callback);
    /// The values as "%d,%d,%d,%d,%d,%d,%d,%d,%d", for diagnostics.
    [[nodiscard]] std::string toString() const;

    /// The keys of "MastGardeningMaterialGroup" and the fields they fill, in reading order.
    static const MastTable<GardeningMaterialGroupMast> TABLE;
};
