#pragma once

#include "Core/RapidJsonConfig.h"
#include "Master/MastTable.h"

#include <functional>
#include <string>

/// A gardening material that the gardening tutorial hands out.
class TutorialSendGardeningMaterialMast
{
  public:
    int materialId = 0;
    int materialType = 0;
    int materialColor = 0;
    /// How many are handed out.
    int sendCount = 0;

    TutorialSendGardeningMaterialMast() = default;
    virtual ~TutorialSendGardeningMaterialMast();

    /// Assigns every field, in field order.
    void set(const int& materialId, const int& materialType, const int& materialColor, const int& sendCount);
    /// Reads each row of the "MastTutorialSendGardeningMaterial" array of `source` into a new row and hands
    /// it to `callback`, which owns it from then on.
    static void make(const rapidjson::Value& source,
                     const std::function<void(TutorialSendGardeningMaterialMast*)>& callback);
    /// The values as "%d,%d,%d,%d", for diagnostics.
    [[nodiscard]] std::string toString() const;

    /// The keys of "MastTutorialSendGardeningMaterial" and the fields they fill, in reading order.
    static const MastTable<TutorialSendGardeningMaterialMast> TABLE;
};
