/*
 * Treats a draw time of 0 or less as expired without checking the date.
 */
#include "App/DailyMissionData.h"

#include "Core/CommonUtil.h"

bool DailyMissionData::isOverTheDay() const
{
    return regDt <= 0 || CommonUtil::isDateChanged(regDt);
}
