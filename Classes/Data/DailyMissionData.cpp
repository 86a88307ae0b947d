/*
 * Turns the daily mission progress of a reply into values: entriesOf finds the entry objects,
 * fromJson copies one into a struct, and isOverTheDay tests its stored date.
 */
#include "Data/DailyMissionData.h"

#include "Core/CommonUtil.h"
#include "Core/JsonUtil.h"

bool DailyMissionData::isOverTheDay() const
{
    return CommonUtil::isDateChanged(regDt);
}

DailyMissionData DailyMissionData::fromJson(const rapidjson::Value& entry)
{
    DailyMissionData data;
    data.dailyMissionLotSeq = JsonUtil::ExtractInt64(entry, "dailyMissionLotSeq", 0);
    data.dailyMissionId = JsonUtil::ExtractInt(entry, "dailyMissionId", 0);
    data.targetId = JsonUtil::ExtractInt(entry, "targetId", 0);
    data.count = JsonUtil::ExtractInt(entry, "count", 0);
    data.currentCount = JsonUtil::ExtractInt(entry, "currentCount", 0);
    data.isJustAchieved = JsonUtil::ExtractInt(entry, "isJustAchieved", 0);
    data.regDt = JsonUtil::ExtractDate(entry, "regDt", 0);
    return data;
}

std::vector<const rapidjson::Value*> DailyMissionData::entriesOf(const rapidjson::Value& reply, const char* key)
{
    // These pointers lead into reply, so they hold only while that JSON stays alive and
    // unmodified.
    std::vector<const rapidjson::Value*> entries;
    const rapidjson::Value* progress = JsonUtil::FindMember(reply, key);
    if (!progress)
        return entries;
    if (progress->IsObject()) {
        entries.push_back(progress);
    } else if (progress->IsArray()) {
        // Elements that are not objects are skipped: an array of an object, a number and an object
        // yields two pointers.
        for (const rapidjson::Value& entry : progress->GetArray())
            if (entry.IsObject())
                entries.push_back(&entry);
    }
    return entries;
}
