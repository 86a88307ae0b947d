#pragma once

#include <cstdint>
#include <string>

/// A friend's request for a map-unlock key, as it arrived in the gift box.
struct PlayerMapUnlockKeyData
{
    int mapId = 0;
    std::string playerId;
    uint64_t giftboxSeq = 0;
};
