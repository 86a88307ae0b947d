#pragma once

#include "Master/DailyMissionMast.h"

#include <functional>
#include <string>

/// A daily mission of the dinner map; its star range comes from the challenge-star keys.
class DinnerDailyMissionMast : public DailyMissionMast
{
  public:
    DinnerDailyMissionMast() = default;
    ~DinnerDailyMissionMast() override;

    /// Reads each row of the "MastDinnerDailyMission" array of `source` into a new row and hands it to
    /// `callback`, which owns it from then on.
    static void make(const rapidjson::Value& source,
                     const std::function<void(DinnerDailyMissionMast*)>& callback);

    /// The keys of "MastDinnerDailyMission" and the fields they fill, in reading order; the star range comes
    /// from the challenge-star keys.
    static const MastTable<DailyMissionMast> TABLE;
};
