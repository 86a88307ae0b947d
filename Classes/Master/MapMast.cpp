/*
 * Ties the four integer columns of a map row to their JSON keys; make runs them through MastReader
 * and toString prints them in the same order.
 */
#include "Master/MapMast.h"

#include "Master/MastFormat.h"
#include "Master/MastReader.h"

namespace {

// Key length decides how names are compared: "mapId" (5 bytes) is checked by two overlapping
// 4-byte loads, while "maxGameFriendCount" (18) goes to memcmp.
constexpr MastField<MapMast> FIELDS[] = {
    {"mapId", &MapMast::mapId},
    {"mapType", &MapMast::mapType},
    {"maxGameFriendCount", &MapMast::maxGameFriendCount},
    {"mapUnlockVideoAllowFlag", &MapMast::mapUnlockVideoAllowFlag},
};

} // namespace

constexpr MastTable<MapMast> MapMast::TABLE{"MastMap", FIELDS};

MapMast::~MapMast() = default;

void MapMast::set(const int& mapId, const int& mapType, const int& maxGameFriendCount,
                  const int& mapUnlockVideoAllowFlag)
{
    this->mapId = mapId;
    this->mapType = mapType;
    this->maxGameFriendCount = maxGameFriendCount;
    this->mapUnlockVideoAllowFlag = mapUnlockVideoAllowFlag;
}

void MapMast::make(const rapidjson::Value& source, const std::function<void(MapMast*)>& callback)
{
    MastReader::make(source, TABLE, callback);
}

std::string MapMast::toString() const
{
    return MastFormat::format("%d,%d,%d,%d", mapId, mapType, maxGameFriendCount, mapUnlockVideoAllowFlag);
}
