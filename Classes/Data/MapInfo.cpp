/*
 * Stores the map rows and filters them by kind and by unlock progress. Both lists are built anew
 * on each call and hold borrowed row pointers, which clearAllMaster makes invalid.
 */
#include "Data/MapInfo.h"

#include "App/GameManager.h"
#include "App/PlayerData.h"
#include "Data/DinnerInfo.h"
#include "Master/MapMast.h"

MapInfo* MapInfo::getInstance()
{
    return GameManager::getInstance()->getMapInfo();
}

MapInfo::MapInfo() = default;
MapInfo::~MapInfo() = default;

void MapInfo::clearAllMaster()
{
    _maps.clear();
}

void MapInfo::AddMapMastFromJson(const rapidjson::Value& masterData)
{
    MapMast::make(masterData, [this](MapMast* row) { _maps.add(row->mapId, row); });
}

const MapMast* MapInfo::GetMapMast(int mapId) const
{
    return _maps.find(mapId);
}

std::vector<const MapMast*> MapInfo::getMapMastList(int mapType) const
{
    std::vector<const MapMast*> rows;
    // Walking the table in key order gives the ascending ids; a kind without rows gives an empty
    // list.
    for (const auto& [mapId, row] : _maps) {
        (void)mapId;
        if (row->mapType == mapType)
            rows.push_back(row.get());
    }
    return rows;
}

std::vector<const MapMast*> MapInfo::getUnlockedMapMastList(int mapType) const
{
    std::vector<const MapMast*> rows;
    auto* manager = GameManager::getInstance();
    const PlayerData* me = manager->getMyPlayerData();
    const DinnerInfo* dinner = manager->getDinnerInfo();
    for (const MapMast* row : getMapMastList(mapType)) {
        // For dinner maps only the dinner holder decides, for other kinds only the player data;
        // when the one needed is null, no map counts as unlocked.
        const bool unlocked = mapType == DINNER ? dinner && dinner->isUnlockedMap(row->mapId)
                                                : me && me->isUnlockedMap(row->mapId);
        if (unlocked)
            rows.push_back(row);
    }
    return rows;
}

bool MapInfo::isNormalMap(int mapId) const
{
    const MapMast* row = GetMapMast(mapId);
    return row && (row->mapType == NORMAL || row->mapType == NORMAL_OTHER);
}
