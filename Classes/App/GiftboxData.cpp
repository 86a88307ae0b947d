/*
 * Fills a gift from its JSON row and answers two questions about map-unlock keys by comparing the
 * gift with my player data, which it takes from the game manager on each call.
 */
#include "App/GiftboxData.h"

#include "App/GameManager.h"
#include "App/PlayerData.h"
#include "Core/JsonUtil.h"

// Overwrites each field read here but leaves the receivable flag alone, so a reused object keeps
// its earlier flag.
void GiftboxData::set(const rapidjson::Value& row)
{
    giftboxSeq = JsonUtil::ExtractUInt64(row, "giftboxSeq", 0);
    type = JsonUtil::ExtractInt(row, "type", 0);
    sendPlayerId = JsonUtil::ExtractString(row, "sendPlayerId", "");
    paramId = JsonUtil::ExtractInt(row, "paramId", 0);
    pomuId = JsonUtil::ExtractInt(row, "pomuId", 0);
    mapId = JsonUtil::ExtractInt(row, "mapId", 0);
    displayName = JsonUtil::ExtractString(row, "displayName", "");
    pictureId = JsonUtil::ExtractInt(row, "pictureId", 0);
    pictureIdFlg = JsonUtil::ExtractInt(row, "pictureIdFlg", 0);
    commodityId = JsonUtil::ExtractInt(row, "commodityId", 0);
    number = JsonUtil::ExtractInt(row, "number", 0);
    limitDate = JsonUtil::ExtractInt64(row, "limitDate", 0);
    giftboxMessage = JsonUtil::ExtractString(row, "giftboxMessage", "");
}

bool GiftboxData::isOverflowAreaKey() const
{
    if (commodityId != AREA_KEY_COMMODITY_ID)
        return false;
    // Without player data the held count is 0. Holding 2, a gift of 1 makes 3 and fits, while a
    // gift of 2 makes 4 and overflows.
    const PlayerData* me = GameManager::getInstance()->getMyPlayerData();
    const int held = me ? me->getMapUnlockKeyCount(mapId) : 0;
    return held + number > AREA_KEY_MAX;
}

bool GiftboxData::isUnlockedAreaKey() const
{
    if (commodityId != AREA_KEY_COMMODITY_ID)
        return false;
    const PlayerData* me = GameManager::getInstance()->getMyPlayerData();
    return me && me->isUnlockedMap(mapId);
}
