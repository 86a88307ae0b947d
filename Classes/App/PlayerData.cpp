#include "App/PlayerData.h"

#include "App/GameManager.h"

#include <algorithm>
#include "Core/Platform/OAuthManager.h"
#include "Data/EventData.h"
#include "Data/EventInfo.h"
#include "Data/PomuInfo.h"
#include "Data/SugorokuInfo.h"
#include "Master/EventFesBoostPomuMast.h"
#include "Master/EventSugorokuBoostPomuMast.h"
#include "Master/PomuLevelupCostMast.h"
#include "Master/PomuMast.h"
#include "Master/PomuSkillGrowthMast.h"

namespace {

constexpr int LINK_GOOGLE = 2;
constexpr int LINK_APPLE = 3;

} // namespace

std::string PlayerData::getConnectTypeString() const
{
    if (_accountLinkType == LINK_GOOGLE)
        return "GOOGLE";
    if (_accountLinkType == LINK_APPLE)
        return "APPLE";
    return "NONE";
}

std::string PlayerData::getConnectToken() const
{
    if (_accountLinkType == LINK_GOOGLE)
        return OAuthManager::getAccessToken();
    if (_accountLinkType == LINK_APPLE)
        return GameManager::getInstance()->getAppleToken();
    return {};
}

const PlayerStageData* PlayerData::getPlayerClearedStageData(int stageId) const
{
    const auto it = _stages.find(stageId);
    if (it == _stages.end() || it->second.starCount <= 0)
        return nullptr;
    return &it->second;
}

int PlayerData::getClearedStageId() const
{
    // Stage ids ascend along the normal map, so the last cleared stage is the highest one with a star.
    for (auto it = _stages.rbegin(); it != _stages.rend(); ++it) {
        if (it->second.starCount > 0)
            return it->first;
    }
    return 0;
}

const PlayerPomuData* PlayerData::getPlayerPomuData(int pomuId) const
{
    const auto it = _pomus.find(pomuId);
    return it == _pomus.end() ? nullptr : &it->second;
}

int PlayerData::getPomuScoreWithoutScoreUp(int pomuId) const
{
    const PlayerPomuData* mine = getPlayerPomuData(pomuId);
    const PomuMast* row = PomuInfo::getInstance()->GetPomuMast(pomuId);
    if (mine == nullptr || row == nullptr)
        return UNOWNED_POMU_SCORE;
    return row->baseScore + (mine->level - 1) * row->growthScore + mine->bonusScore;
}

int PlayerData::getPomuScore(int pomuId, bool inPlay) const
{
    const int score = getPomuScoreWithoutScoreUp(pomuId);
    if (inPlay && pomuId != 0 && pomuId == _featuredPomuId && getPlayerPomuData(pomuId) != nullptr)
        return score * 2;
    return score;
}

int PlayerData::getScoreUpSkillAppliedPomuScore(int pomuId, int skillOwnerPomuId) const
{
    const int score = getPomuScore(pomuId, true);
    const PlayerPomuData* owner = getPlayerPomuData(skillOwnerPomuId);
    if (owner == nullptr || owner->skillGrowth == nullptr)
        return score;
    return static_cast<int>(static_cast<float>(score) * owner->skillGrowth->effectVal);
}

int PlayerData::getItemNum(int commodityId) const
{
    const auto it = _items.find(commodityId);
    return it == _items.end() ? 0 : it->second;
}

bool PlayerData::isCloverUnlimited() const
{
    return GameManager::getInstance()->getRealCurrentTimeInMillisec() < _unlimitedCloverEndTime;
}

bool PlayerData::isDinnerTicketUnlimited() const
{
    return GameManager::getInstance()->getRealCurrentTimeInMillisec() < _unlimitedDinnerTicketEndTime;
}

const PlayerAreaMissionData* PlayerData::getAreaMissionData(int areaMissionId) const
{
    const auto it = _areaMissions.find(areaMissionId);
    return it == _areaMissions.end() ? nullptr : &it->second;
}

const PlayerPomuData* PlayerData::getPlayerPomuMinIdData() const
{
    return _pomus.empty() ? nullptr : &_pomus.begin()->second;
}

int PlayerData::getPomuLevelupCoin(int pomuId) const
{
    if (!isPomuLevelupAble(pomuId))
        return 0;
    const PlayerPomuData* mine = getPlayerPomuData(pomuId);
    const PomuLevelupCostMast* cost = PomuInfo::getInstance()->getPomuLevelupCostMast(pomuId, mine->level);
    return cost ? cost->levelupCoin : 0;
}

bool PlayerData::isPomuLevelupAble(int pomuId) const
{
    const PlayerPomuData* mine = getPlayerPomuData(pomuId);
    const PomuMast* row = PomuInfo::getInstance()->GetPomuMast(pomuId);
    return mine && row && mine->level < row->maxLv + mine->addLimitLevel;
}

bool PlayerData::hasLevelUppedPomu() const
{
    return std::any_of(_pomus.begin(), _pomus.end(), [](const auto& entry) { return entry.second.level > 1; });
}

void PlayerData::updateFestScoreUpPomuIdList()
{
    _festScoreUpPomuIds.clear();
    EventInfo* events = EventInfo::getInstance();
    const EventData* fest = events ? events->getActiveEventData(EventData::EVENT_TYPE_RANKING_FEST, false) : nullptr;
    if (!fest)
        return;
    const EventInfo::EventFesBoostPomuList* rows = events->GetEventFesBoostPomuMast(fest->getEventId());
    if (!rows)
        return;
    for (const auto& row : *rows)
        _festScoreUpPomuIds.push_back(row->pomuId);
}

bool PlayerData::isFestScoreUpPomuId(int pomuId) const
{
    return std::find(_festScoreUpPomuIds.begin(), _festScoreUpPomuIds.end(), pomuId) != _festScoreUpPomuIds.end();
}

bool PlayerData::isSugorokuScoreUpPomuId(int pomuId) const
{
    EventInfo* events = EventInfo::getInstance();
    const EventData* game = events ? events->getActiveEventData(EventData::EVENT_TYPE_SUGOROKU, false) : nullptr;
    SugorokuInfo* board = SugorokuInfo::getInstance();
    if (!game || !board)
        return false;
    const SugorokuInfo::EventSugorokuBoostPomuList* rows = board->GetEventSugorokuBoostPomuMast(game->getEventId());
    return rows &&
           std::any_of(rows->begin(), rows->end(), [pomuId](const auto& row) { return row->pomuId == pomuId; });
}
