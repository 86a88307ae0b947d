/*
 * Keeps a list of sends to one player in the order they were added, and answers queries by
 * scanning it. Repeated sends are kept as separate entries, so removal takes out one entry per
 * type and call.
 */
#include "App/PlayerToPlayerSendData.h"

#include <algorithm>

void PlayerToPlayerSendData::set(const std::string& playerId, int sendType, int mapId)
{
    _playerId = playerId;
    _entries.push_back({sendType, mapId});
}

bool PlayerToPlayerSendData::has(int sendType, int mapId) const
{
    // A negative mapId skips the map comparison; 0 is compared like any other map.
    return std::any_of(_entries.begin(), _entries.end(), [&](const Entry& entry) {
        return entry.sendType == sendType && (mapId < 0 || entry.mapId == mapId);
    });
}

void PlayerToPlayerSendData::removeFirst(int sendType)
{
    const auto it = std::find_if(_entries.begin(), _entries.end(),
                                 [sendType](const Entry& entry) { return entry.sendType == sendType; });
    // Erasing the end iterator is undefined, so a type with no entry is left alone.
    if (it != _entries.end())
        _entries.erase(it);
}

void PlayerToPlayerSendData::clearCloverSendData()
{
    removeFirst(REQUEST_CLOVER);
    removeFirst(PRESENT_CLOVER);
}
