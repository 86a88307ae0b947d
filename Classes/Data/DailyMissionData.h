#pragma once

#include "Core/RapidJsonConfig.h"

#include <rapidjson/document.h>

#include <cstdint>
#include <vector>

/// One daily mission's progress as a reply reports it; held by value.
struct DailyMissionData
{
    int64_t dailyMissionLotSeq = 0;
    int32_t dailyMissionId = 0;
    int32_t targetId = 0;
    int32_t count = 0;
    int32_t currentCount = 0;
    int32_t isJustAchieved = 0;
    /// Unix ms.
    int64_t regDt = 0;

    /// True once the missions were drawn on an earlier UTC+9 day than today (or never): they are due again.
    [[nodiscard]] bool isOverTheDay() const;

    /// One progress entry ("dailyMissionLotSeq", "dailyMissionId", "targetId", "count", "currentCount",
    /// "isJustAchieved", "regDt"); a missing key reads 0.
    [[nodiscard]] static DailyMissionData fromJson(const rapidjson::Value& entry);
    /// The entries of a progress member ("dailyMissionProgress", "dinnerDailyMissionProgress") of `reply`:
    /// the object itself, as the protocol gives it, or the objects of an array, in order. Empty when the
    /// member is absent or neither.
    [[nodiscard]] static std::vector<const rapidjson::Value*> entriesOf(const rapidjson::Value& reply,
                                                                      const char* key);
};
