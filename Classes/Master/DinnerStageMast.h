#pragma once

#include "Master/StageMast.h"

#include <functional>
#include <string>

/// A stage of the dinner map: a stage row whose four flag scores are always 0.
class DinnerStageMast : public StageMast
{
  public:
    DinnerStageMast() = default;
    ~DinnerStageMast() override;

    /// Reads each row of the "MastDinnerStage" array of `source` into a new row and hands it to `callback`,
    /// which owns it from then on.
    static void make(const rapidjson::Value& source, const std::function<void(DinnerStageMast*)>& callback);

    /// The keys of "MastDinnerStage" and the fields they fill, in reading order; the flag scores are never
    /// read.
    static const MastTable<StageMast> TABLE;
};
