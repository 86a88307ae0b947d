#pragma once

#include <cstdint>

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
};
