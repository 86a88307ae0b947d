#pragma once

#include <cstdint>
#include <string>

/// A map-unlock key a friend gave me (or was asked for): the map, the giver and its gift.
struct PlayerMapUnlockKeyData
{
    int mapId = 0;
    std::string playerId;
    uint64_t giftboxSeq = 0;
};
