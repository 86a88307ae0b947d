#include "Data/CraftTeamPlayerData.h"

CraftTeamPlayerData::~CraftTeamPlayerData() = default;
