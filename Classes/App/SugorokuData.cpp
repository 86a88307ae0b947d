/*
 * Finds held items and friends by walking their lists; a returned pointer goes stale once its list
 * changes.
 */
#include "App/SugorokuData.h"

const SugorokuItemData* SugorokuData::getSugorokuItemData(int commodityId) const
{
    // The first match wins: entries {7, 1} and {7, 3} give amount 1.
    for (const SugorokuItemData& item : _items) {
        if (item.commodityId == commodityId)
            return &item;
    }
    return nullptr;
}

const SugorokuFriendData* SugorokuData::getSugorokuFriendData(const std::string& playerId) const
{
    for (const SugorokuFriendData& friendData : _friends) {
        if (friendData.playerId == playerId)
            return &friendData;
    }
    return nullptr;
}
