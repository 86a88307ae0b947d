#pragma once

#include "Core/RapidJsonConfig.h"
#include "Master/MastTable.h"

#include <functional>
#include <string>

/// One step of a character's gardening tree and its reward.
class GardeningTreeMast
{
  public:
    /// Gardening tree (a character's "gardeningTreeId").
    int gardeningTreeId = 0;
    /// Line of the flower bed, from 1.
    int lineNo = 0;
    /// Step within the line, from 1.
    int stepNo = 0;
    /// Materials the step uses (`GardeningMaterialGroupMast`).
    int materialGroupId = 0;
    /// Reward commodity of the step; 1201 raises the character's highest score by "amount", 1202 its highest
    /// level by "amount".
    int commodityId = 0;
    int paramId = 0;
    int amount = 0;
    /// Garden resource id of the step.
    int gardenResourceId = 0;

    GardeningTreeMast() = default;
    virtual ~GardeningTreeMast();

    /// Assigns every field, in field order.
    void set(const int& gardeningTreeId, const int& lineNo, const int& stepNo, const int& materialGroupId,
             const int& commodityId, const int& paramId, const int& amount, const int& gardenResourceId);
    /// Reads each row of the "MastGardeningTree" array of `source` into a new row and hands it to `callback`,
    /// which owns it from then on.
    static void make(const rapidjson::Value& source, const std::function<void(GardeningTreeMast*)>& callback);
    /// The values as "%d,%d,%d,%d,%d,%d,%d,%d", for diagnostics.
    [[nodiscard]] std::string toString() const;

    /// The keys of "MastGardeningTree" and the fields they fill, in reading order.
    static const MastTable<GardeningTreeMast> TABLE;
};
