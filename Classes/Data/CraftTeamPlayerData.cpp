#include "Data/CraftTeamPlayerData.h"

#include "Core/JsonUtil.h"

CraftTeamPlayerData::~CraftTeamPlayerData() = default;

void CraftTeamPlayerData::setCraftTeamFromJson(const rapidjson::Value& row)
{
    setFriendStatusFromJson(row);
    _nextHelpRecoveryTime = JsonUtil::ExtractInt64(row, "nextHelpRecoveryTime", 0);
    _lastHelpReceiveTime = JsonUtil::ExtractInt64(row, "lastHelpReceiveTime", 0);
}
