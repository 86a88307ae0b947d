/*
 * Reads, copies and resets one player's row, leaving the shared fields to SimplePlayerData and
 * handling the serial clear count here.
 */
#include "Data/GogoPomuClearKeepingPlayerData.h"

#include "Core/JsonUtil.h"

GogoPomuClearKeepingPlayerData::~GogoPomuClearKeepingPlayerData() = default;

void GogoPomuClearKeepingPlayerData::clear()
{
    SimplePlayerData::clear();
    _serialClearCount = 0;
}

void GogoPomuClearKeepingPlayerData::set(const SimplePlayerData* other)
{
    SimplePlayerData::set(other);
    // When the source is of another type the cast gives null, and the count already held stays.
    if (const auto* keeping = dynamic_cast<const GogoPomuClearKeepingPlayerData*>(other))
        _serialClearCount = keeping->_serialClearCount;
}

void GogoPomuClearKeepingPlayerData::setFromJson(const rapidjson::Value& row)
{
    setSummaryFromJson(row, false);
    // A missing flag or offer date keeps the value held at this point, whereas a missing serial
    // count becomes 0.
    setOnBridgeFlag(JsonUtil::ExtractInt(row, "onBridgeFlag", getOnBridgeFlag()));
    if (JsonUtil::FindMember(row, "offerDate"))
        setOfferDate(JsonUtil::ExtractDate(row, "offerDate", 0));
    _serialClearCount = JsonUtil::ExtractInt(row, "serialClearCount", 0);
}
