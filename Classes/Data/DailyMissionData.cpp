#include "Data/DailyMissionData.h"

#include "Core/CommonUtil.h"

bool DailyMissionData::isOverTheDay() const
{
    return CommonUtil::isDateChanged(regDt);
}
