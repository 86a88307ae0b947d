// The player's own icon and the friends' icons on the map: waiting, the walk after a first clear,
// stepping aside and back, the overtake scene and the friend tap.
#include "Wnd/Map/MapBaseWnd.h"

#include "UI/Player/AnimationPlayer.h"

namespace {

void run(const MapBaseWnd::Continuation& next)
{
    if (next)
        next();
}

} // namespace

engine::Vec2 MapBaseWnd::getIconPosition(int /*mapId*/, int /*stageId*/)
{
    return {};
}

engine::Vec2 MapBaseWnd::getMyIconPosition()
{
    return getIconPosition(_myIconMapId, _myIconStageId);
}

engine::Vec2 MapBaseWnd::convertStageBtnPosToMapPos(int /*stageId*/)
{
    return {};
}

engine::Vec2 MapBaseWnd::convertBoardPosToMapPos(int /*mapId*/)
{
    return {};
}

engine::Node* MapBaseWnd::getUnlockBoardNode(int mapId)
{
    const mapPlayers* area = getAreaPlayers(mapId);
    return area ? area->signPlayer : nullptr;
}

bool MapBaseWnd::containFriendsIcon(int mapId, int stageId) const
{
    return getFriendsIcon(mapId, stageId) != nullptr;
}

MapBaseWnd::mapIconInfo* MapBaseWnd::getFriendsIcon(int mapId, int stageId) const
{
    const auto map = _friendIcons.find(mapId);
    if (map == _friendIcons.end())
        return nullptr;
    const auto place = map->second.find(stageId);
    return place == map->second.end() ? nullptr : place->second.get();
}

void MapBaseWnd::playFriendsIcon(mapIconInfo* /*icon*/, EIconAnime /*anime*/,
                                 const std::function<void(AnimationPlayer*)>& /*onEnd*/)
{
}

void MapBaseWnd::visibleMyIcon(bool visible)
{
    if (_myIconPlayer)
        _myIconPlayer->setVisible(visible);
}

void MapBaseWnd::visibleFriendsIcon(bool visible)
{
    for (const auto& [mapId, places] : _friendIcons)
        for (const auto& [stageId, icon] : places)
            if (icon && icon->player)
                icon->player->setVisible(visible);
}

void MapBaseWnd::playMyIconWait() {}

void MapBaseWnd::playMyIcon(AnimationPlayer* /*icon*/, bool /*move*/) {}

void MapBaseWnd::playMyIconMove(const Continuation& next)
{
    run(next);
}

void MapBaseWnd::playFlagOnStageBtn(const Continuation& next)
{
    run(next);
}

void MapBaseWnd::moveBackFriendIcon(int /*mapId*/, int /*stageId*/, const Continuation& next)
{
    run(next);
}

void MapBaseWnd::overtakeProc(const Continuation& next)
{
    run(next);
}

void MapBaseWnd::scrollMap(int /*mapId*/, int /*stageId*/, const Continuation& next)
{
    run(next);
}

void MapBaseWnd::setMyIconPlace(int mapId, int stageId)
{
    _myIconMapId = mapId;
    _myIconStageId = stageId;
}
