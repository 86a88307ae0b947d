/*
 * Copies a gift's reply values into the record and answers two questions about map-unlock keys
 * from the player's present state. `set` leaves `_receivable` alone, so a refilled record keeps
 * its earlier value.
 */
#include "Data/GiftboxData.h"

#include "App/GameManager.h"
#include "App/PlayerData.h"

GiftboxData::~GiftboxData() = default;

void GiftboxData::set(uint64_t giftboxSeq, int type, const std::string& sendPlayerId, int paramId, int pomuId,
                      int mapId, const std::string& displayName, int pictureId, int pictureIdFlg, int titleId,
                      int commodityId, int number, int64_t receiveDate, int64_t limitDate,
                      const std::string& giftboxMessage)
{
    _giftboxSeq = giftboxSeq;
    _type = type;
    _sendPlayerId = sendPlayerId;
    _paramId = paramId;
    _pomuId = pomuId;
    _mapId = mapId;
    _displayName = displayName;
    _pictureId = pictureId;
    _pictureIdFlg = pictureIdFlg;
    _titleId = titleId;
    _commodityId = commodityId;
    _number = number;
    _receiveDate = receiveDate;
    _limitDate = limitDate;
    _giftboxMessage = giftboxMessage;
}

bool GiftboxData::isOverflowAreaKey() const
{
    if (_commodityId != AREA_KEY_COMMODITY_ID)
        return false;
    const PlayerData* me = GameManager::getInstance()->getMyPlayerData();
    // Without player data the held count is 0, so only the gift's own amount can pass the limit.
    // Holding 2 and receiving 1 gives 3, which still fits; receiving 2 gives 4 and overflows.
    const int held = me ? me->getMapUnlockKeyCount(_mapId) : 0;
    return held + _number > AREA_KEY_MAX;
}

bool GiftboxData::isUnlockedAreaKey() const
{
    if (_commodityId != AREA_KEY_COMMODITY_ID)
        return false;
    const PlayerData* me = GameManager::getInstance()->getMyPlayerData();
    // Without player data the map counts as locked.
    return me && me->isUnlockedMap(_mapId);
}
