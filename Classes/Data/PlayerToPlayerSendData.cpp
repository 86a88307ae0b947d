/*
 * Keeps a growing list of sends to one player and answers by searching it. Clover queries match
 * the type alone, map-unlock queries the type and the map.
 */
#include "Data/PlayerToPlayerSendData.h"

#include <algorithm>

PlayerToPlayerSendData::~PlayerToPlayerSendData() = default;

void PlayerToPlayerSendData::set(const std::string& playerId, int sendType, int mapId)
{
    // A new id replaces the old one, but earlier entries stay.
    _playerId = playerId;
    _sends.push_back({sendType, mapId});
}

bool PlayerToPlayerSendData::has(int sendType, const int* mapId) const
{
    return std::any_of(_sends.begin(), _sends.end(), [&](const SendEntry& entry) {
        // A null map id matches an entry of any map.
        return entry.sendType == sendType && (!mapId || entry.mapId == *mapId);
    });
}

bool PlayerToPlayerSendData::isRequestedClover() const
{
    return has(SEND_TYPE_REQUEST_CLOVER, nullptr);
}

bool PlayerToPlayerSendData::isPresentedClover() const
{
    return has(SEND_TYPE_PRESENT_CLOVER, nullptr);
}

bool PlayerToPlayerSendData::isRequestedMapUnlock(int mapId) const
{
    return has(SEND_TYPE_REQUEST_MAP_UNLOCK, &mapId);
}

bool PlayerToPlayerSendData::hasReplyGiftMapUnlock(int mapId) const
{
    return has(SEND_TYPE_REPLY_MAP_UNLOCK, &mapId);
}

void PlayerToPlayerSendData::clearCloverSendData()
{
    for (const int type : {SEND_TYPE_REQUEST_CLOVER, SEND_TYPE_PRESENT_CLOVER}) {
        const auto it = std::find_if(_sends.begin(), _sends.end(),
                                     [type](const SendEntry& entry) { return entry.sendType == type; });
        // Erasing at end() is undefined, so a type without entries is skipped; further duplicates
        // stay.
        if (it != _sends.end())
            _sends.erase(it);
    }
}
