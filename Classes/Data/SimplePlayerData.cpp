/*
 * Keeps the basic record of a player and offers three ways to fill it: from separate values, from
 * another record, or from a JSON row. The first two replace every field assigned here, while the
 * JSON path keeps some old values when keys are absent. A new field has to be added to both set
 * overloads, and to setSummaryFromJson if rows carry it, or it will go stale on reuse.
 */
#include "Data/SimplePlayerData.h"

#include "Core/JsonUtil.h"

SimplePlayerData::~SimplePlayerData() = default;

void SimplePlayerData::clear()
{
    // A default-constructed record supplies the reset values, so they need no second list here.
    // Fields of a derived class are not reset.
    SimplePlayerData defaults;
    set(&defaults);
}

// Many neighbouring parameters are ints, so callers must keep the exact order; the compiler will
// not notice a swap.
void SimplePlayerData::set(const std::string& playerId, const std::string& userName, int pictureId,
                           int pictureIdFlg, int titleId, int totalLoginDays, int stageId, int onBridgeFlag,
                           int stageFlagCount, int stageGreatFlagCount, int stageRainbowFlagCount,
                           int64_t offerDate, int myBackgroundPomuId, const std::vector<int>& myPomuIdList,
                           int dinnerStageClearCount, int totalChallengeStarCount, int deleteAccountFlag)
{
    _playerId = playerId;
    _userName = userName;
    _pictureId = pictureId;
    _pictureIdFlg = pictureIdFlg;
    _titleId = titleId;
    _totalLoginDays = totalLoginDays;
    _stageId = stageId;
    _onBridgeFlag = onBridgeFlag;
    _stageFlagCount = stageFlagCount;
    _stageGreatFlagCount = stageGreatFlagCount;
    _stageRainbowFlagCount = stageRainbowFlagCount;
    _offerDate = offerDate;
    _myBackgroundPomuId = myBackgroundPomuId;
    _myPomuIdList = myPomuIdList;
    _dinnerStageClearCount = dinnerStageClearCount;
    _totalChallengeStarCount = totalChallengeStarCount;
    _deleteAccountFlag = deleteAccountFlag;
}

void SimplePlayerData::set(const SimplePlayerData* other)
{
    // A null source leaves the record unchanged instead of clearing it.
    if (!other || other == this)
        return;
    // Copied field by field: a derived record keeps its own fields.
    _playerId = other->_playerId;
    _userName = other->_userName;
    _pictureId = other->_pictureId;
    _pictureIdFlg = other->_pictureIdFlg;
    _titleId = other->_titleId;
    _totalLoginDays = other->_totalLoginDays;
    _stageId = other->_stageId;
    _onBridgeFlag = other->_onBridgeFlag;
    _stageFlagCount = other->_stageFlagCount;
    _stageGreatFlagCount = other->_stageGreatFlagCount;
    _stageRainbowFlagCount = other->_stageRainbowFlagCount;
    _offerDate = other->_offerDate;
    _myBackgroundPomuId = other->_myBackgroundPomuId;
    _myPomuIdList = other->_myPomuIdList;
    _dinnerStageClearCount = other->_dinnerStageClearCount;
    _totalChallengeStarCount = other->_totalChallengeStarCount;
    _deleteAccountFlag = other->_deleteAccountFlag;
}

void SimplePlayerData::addPomuId(int pomuId)
{
    _myPomuIdList.push_back(pomuId);
}

// Collects the pomuId of each list element in reply order, duplicates included. For the elements
// {"pomuId": 5} and {}, skipInvalid true gives 5 alone, and false gives 5 and 0.
std::vector<int> SimplePlayerData::readMyPomuIdList(const rapidjson::Value& row, bool skipInvalid)
{
    std::vector<int> ids;
    JsonUtil::Every(row, "myPomuIdList", [&ids, skipInvalid](const rapidjson::Value& element) {
        // Tests only that the key is present, not what its value is.
        if (skipInvalid && !JsonUtil::FindMember(element, "pomuId"))
            return;
        ids.push_back(JsonUtil::ExtractInt(element, "pomuId", 0));
    });
    return ids;
}

// Merges a row into the record under two rules. Fields whose default is the current value survive
// an absent key: a titleId of 12 stays 12. The others fall back to 0, so a deleteAccountFlag of 1
// becomes 0 when the row omits it. The bridge flag and the offer date are not read and keep their
// values.
void SimplePlayerData::setSummaryFromJson(const rapidjson::Value& row, bool skipInvalidPomuIds)
{
    _playerId = JsonUtil::ExtractString(row, "playerId", _playerId);
    _userName = JsonUtil::ExtractString(row, "userName", _userName);
    _pictureId = JsonUtil::ExtractInt(row, "pictureId", _pictureId);
    _pictureIdFlg = JsonUtil::ExtractInt(row, "pictureIdFlg", 0);
    _titleId = JsonUtil::ExtractInt(row, "titleId", _titleId);
    _totalLoginDays = JsonUtil::ExtractInt(row, "totalLoginDays", _totalLoginDays);
    _stageId = JsonUtil::ExtractInt(row, "stageId", _stageId);
    _stageFlagCount = JsonUtil::ExtractInt(row, "stageFlagCount", _stageFlagCount);
    _stageGreatFlagCount = JsonUtil::ExtractInt(row, "stageGreatFlagCount", _stageGreatFlagCount);
    _stageRainbowFlagCount = JsonUtil::ExtractInt(row, "stageRainbowFlagCount", _stageRainbowFlagCount);
    _myBackgroundPomuId = JsonUtil::ExtractInt(row, "myBackgroundPomuId", 0);
    // Replaces the whole list, so ids from an earlier row do not pile up.
    _myPomuIdList = readMyPomuIdList(row, skipInvalidPomuIds);
    // The reply's key has a "total" prefix that the field lacks; the next key differs from its
    // field as well.
    _dinnerStageClearCount = JsonUtil::ExtractInt(row, "totalDinnerStageClearCount", 0);
    _totalChallengeStarCount = JsonUtil::ExtractInt(row, "totalDinnerStageChallengeStarCount", 0);
    _deleteAccountFlag = JsonUtil::ExtractInt(row, "deleteAccountFlag", 0);
}
