#pragma once

#include <cstdint>

/// My progress on the daily mission of one map kind, held by value.
class DailyMissionData
{
  public:
    int64_t dailyMissionLotSeq = 0;
    int dailyMissionId = 0;
    int targetId = 0;
    /// Target count.
    int count = 0;
    int currentCount = 0;
    int isJustAchieved = 0;
    /// When the mission was drawn, Unix ms.
    int64_t regDt = 0;

    /// True when the day the mission was drawn on (UTC+9) has ended, or none was drawn yet:
    /// a new mission is due.
    [[nodiscard]] bool isOverTheDay() const;
};
