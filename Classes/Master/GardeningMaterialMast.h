#pragma once

#include "Core/RapidJsonConfig.h"
#include "Master/MastTable.h"

#include <functional>
#include <string>

/// A gardening material.
class GardeningMaterialMast
{
  public:
    /// Material id; the table's key.
    int materialId = 0;
    int materialType = 0;
    /// Colour of the material: 1, 2 or 3; other values count as no colour.
    int materialColor = 0;
    std::string materialName;

    GardeningMaterialMast() = default;
    virtual ~GardeningMaterialMast();

    /// Assigns every field, in field order.
    void set(const int& materialId, const int& materialType, const int& materialColor,
             const std::string& materialName);
    /// Reads each row of the "MastGardeningMaterial" array of `source` into a new row and hands it to
    /// `callback`, which owns it from then on.
    static void make(const rapidjson::Value& source,
                     const std::function<void(GardeningMaterialMast*)>& callback);
    /// The values as "%d,%d,%d,%s", for diagnostics.
    [[nodiscard]] std::string toString() const;

    /// The keys of "MastGardeningMaterial" and the fields they fill, in reading order.
    static const MastTable<GardeningMaterialMast> TABLE;
};
