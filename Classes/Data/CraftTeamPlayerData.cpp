/*
 * Fills a team member from a JSON row: the inherited friend fields first, then two help times
 * defaulting to 0.
 */
#include "Data/CraftTeamPlayerData.h"

#include "Core/JsonUtil.h"

CraftTeamPlayerData::~CraftTeamPlayerData() = default;

void CraftTeamPlayerData::setCraftTeamFromJson(const rapidjson::Value& row)
{
    setFriendStatusFromJson(row);
    _nextHelpRecoveryTime = JsonUtil::ExtractDate(row, "nextHelpRecoveryTime", 0);
    _lastHelpReceiveTime = JsonUtil::ExtractDate(row, "lastHelpReceiveTime", 0);
}
