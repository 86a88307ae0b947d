/*
 * Turns a reply's list of pouch periods into values in two passes: the shape of the list is
 * checked first, then each row is read and appended. The returned state lets replaceList tell an
 * absent list from a malformed one before it clears its holder.
 */
#include "Data/MapPouchData.h"

#include "Core/JsonUtil.h"

MapPouchData::~MapPouchData() = default;

void MapPouchData::set(int64_t mapPouchEventSeq, int eventType, int64_t startDate, int64_t endDate,
                       int64_t limitDate)
{
    _mapPouchEventSeq = mapPouchEventSeq;
    _eventType = eventType;
    _startDate = startDate;
    _endDate = endDate;
    _limitDate = limitDate;
}

ReplyArray::EState MapPouchData::readList(const rapidjson::Value& reply, std::vector<MapPouchData>& periods)
{
    using Kind = ReplyArray::EKind;
    const ReplyArray::EState state = ReplyArray::check(reply, "mapPouchEventList",
                                                       {{"mapPouchEventSeq", Kind::INT},
                                                        {"eventType", Kind::INT},
                                                        {"startDate", Kind::INT},
                                                        {"endDate", Kind::INT},
                                                        {"limitDate", Kind::INT}});
    // Returning here for an absent or malformed list leaves the vector as it came.
    if (state != ReplyArray::EState::ROWS)
        return state;
    JsonUtil::Every(reply, "mapPouchEventList", [&periods](const rapidjson::Value& row) {
        MapPouchData period;
        period.set(JsonUtil::ExtractInt64(row, "mapPouchEventSeq", 0),
                   JsonUtil::ExtractInt(row, "eventType", 0), JsonUtil::ExtractDate(row, "startDate", 0),
                   JsonUtil::ExtractDate(row, "endDate", 0), JsonUtil::ExtractDate(row, "limitDate", 0));
        // Appends without clearing, so entries already in the vector stay in front; replaceList
        // passes a fresh one.
        periods.push_back(period);
    });
    return state;
}
