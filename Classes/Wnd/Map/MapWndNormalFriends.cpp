// The friends on the area maps: each friend on the stage it has reached, or, waiting to open the next area,
// on that area's bridge; their icons stand where their area is built and give way to a bag still to be taken.
#include "Wnd/Map/MapWndNormal.h"

#include "App/GameManager.h"
#include "Data/FriendInfo.h"
#include "Data/MapPouchStageData.h"
#include "Data/NoticeInfo.h"
#include "Master/StageMast.h"
#include "UI/Player/AnimationPlayer.h"

void MapWndNormal::updateFriendIconInfo()
{
    clearFriendsOfIcons();
    const std::string& myId = GameManager::getInstance()->getMyPlayerId();
    NoticeInfo* notices = NoticeInfo::getInstance();
    for (const auto& [playerId, friendData] : FriendInfo::getInstance()->getFriendDataMap()) {
        // A friend who has just overtaken me shows in the overtake scene first.
        if (!friendData || playerId == myId || notices->isStageOvertakeData(playerId))
            continue;
        const int stageId = friendData->getStageId();
        if (stageId <= 0)
            continue;
        const int nextArea = friendData->getOnBridgeFlag() ? areaOfNextStage(stageId) : 0;
        if (nextArea != 0 && getAreaPlayers(nextArea)) {
            addFriendData(nextArea, -1, friendData.get());
            continue;
        }
        // A stage this map has no row of stands on no area.
        if (const int area = areaOfStage(stageId); area != 0)
            addFriendData(area, stageId, friendData.get());
    }
    dropEmptyFriendsIcons();
}

void MapWndNormal::updateFriendIcon(int areaId)
{
    const auto places = _friendIcons.find(areaId);
    const mapPlayers* area = getAreaPlayers(areaId);
    if (places == _friendIcons.end() || !area || !area->areaPlayer || !_mapNode)
        return;
    for (auto& [stageId, icon] : places->second) {
        if (stageId != -1 && !getStageButton(stageId))
            continue;
        if (AnimationPlayer* player = showFriendsIcon(icon.get(), areaId, stageId, _mapNode))
            player->setVisible(stageId == -1 || !hasBagToTake(stageId));
    }
}

engine::Node* MapWndNormal::getUnlockBoardNode(int mapId)
{
    const mapPlayers* area = getAreaPlayers(mapId);
    if (!area)
        return nullptr;
    // The sign of a locked area stands at the origin of its stage-button node, where the bridge is once open.
    return area->signPlayer ? static_cast<engine::Node*>(area->signPlayer) : area->stageButtonNode;
}

int MapWndNormal::areaOfNextStage(int stageId) const
{
    const StageMast* next = GameManager::getInstance()->getNextStageMast(stageId);
    return next ? next->mapId : 0;
}

bool MapWndNormal::hasBagToTake(int stageId) const
{
    const MapPouchStageData* record = validPouchStage(stageId);
    return record && !record->getReceivedFlag();
}

void MapWndNormal::releaseFriendIcons(int mapId)
{
    const auto places = _friendIcons.find(mapId);
    if (places == _friendIcons.end())
        return;
    for (auto& [stageId, icon] : places->second) {
        if (icon && icon->player) {
            icon->player->removeFromParent();
            icon->player = nullptr;
        }
    }
}
