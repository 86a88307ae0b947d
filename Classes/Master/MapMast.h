#pragma once

#include "Core/RapidJsonConfig.h"
#include "Master/MastTable.h"

#include <functional>
#include <string>

/// A map: its kind, its game-friend limit and whether a video may unlock it.
class MapMast
{
  public:
    /// Map id; the table's key.
    int mapId = 0;
    /// Map kind (`MapInfo::EMapType`: 0 normal, 1 event, 2 festival, 3 dinner, 4 board game, 5 dojo, 6
    /// craft).
    int mapType = 0;
    /// Maximum number of game friends for the map.
    int maxGameFriendCount = 0;
    /// 1 when the map may be unlocked by watching a rewarded video.
    int mapUnlockVideoAllowFlag = 0;

    MapMast() = default;
    virtual ~MapMast();

    /// Assigns every field, in field order.
    void set(const int& mapId, const int& mapType, const int& maxGameFriendCount,
             const int& mapUnlockVideoAllowFlag);
    /// Reads each row of the "MastMap" array of `source` into a new row and hands it to `callback`,
    /// which owns it from then on.
    static void make(const rapidjson::Value& source, const std::function<void(MapMast*)>& callback);
    /// The values as "%d,%d,%d,%d", for diagnostics.
    [[nodiscard]] std::string toString() const;

    /// The keys of "MastMap" and the fields they fill, in reading order.
    static const MastTable<MapMast> TABLE;
};
