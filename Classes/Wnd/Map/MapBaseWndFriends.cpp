// The friend icons of the area maps: made once where the friends stand and emptied out when they leave.
#include "Wnd/Map/MapBaseWnd.h"

#include "UI/Player/AnimationPlayer.h"
#include "UI/Player/AnimationResourceManager.h"

namespace {

// Gives a friend icon its animation player on first use, poses and places it, and later takes it
// away again. The records sit in _friendIcons by map id and then stage id. Emptying the friend
// lists keeps the players, so the lists must be refilled before dropEmptyFriendsIcons runs, or
// those icons go too.
constexpr const char* ICON_SSBP = "ui/ui_map_user.ssbp";
constexpr const char* ICON_DATA_KEY = "ui_map_user";
constexpr int FRIEND_ICON_Z = 100;

} // namespace

AnimationPlayer* MapBaseWnd::showFriendsIcon(mapIconInfo* icon, int mapId, int stageId, engine::Node* parent)
{
    if (!icon || !parent || !_scrollContainer)
        return nullptr;
    if (!icon->player) {
        AnimationResourceManager* resources = AnimationResourceManager::getInstance();
        if (!resources->isDataKeyExists(ICON_DATA_KEY))
            resources->addData(ICON_SSBP);
        icon->player = AnimationPlayer::create(ICON_DATA_KEY);
        if (!icon->player)
            return nullptr;
        parent->addChild(icon->player, FRIEND_ICON_Z);
    }
    // Where the player's own icon already stands, the friend icon starts out stepped aside instead
    // of waiting in the same spot.
    const bool mine = mapId == _myIconMapId && stageId == _myIconStageId;
    playFriendsIcon(icon, mine ? ICON_REFUGED : ICON_WAIT, nullptr);
    // The place is in the scroll container's space; the parent may stand elsewhere in it.
    const engine::Vec2 place = getIconPosition(mapId, stageId);
    // A parent other than the container needs the point taken through world space, since the two
    // nodes have different local coordinates.
    icon->player->setPosition(parent == _scrollContainer
                                  ? place
                                  : parent->convertToNodeSpace(_scrollContainer->convertToWorldSpace(place)));
    return icon->player;
}

void MapBaseWnd::clearFriendsOfIcons()
{
    for (auto& [mapId, places] : _friendIcons)
        for (auto& [stageId, icon] : places)
            icon->friends.clear();
}

void MapBaseWnd::dropEmptyFriendsIcons()
{
    for (auto map = _friendIcons.begin(); map != _friendIcons.end();) {
        for (auto place = map->second.begin(); place != map->second.end();) {
            if (place->second && !place->second->friends.empty()) {
                ++place;
                continue;
            }
            if (place->second && place->second->player)
                place->second->player->removeFromParent();
            // erase hands back the next valid iterator, so this branch must not advance it again.
            place = map->second.erase(place);
        }
        map = map->second.empty() ? _friendIcons.erase(map) : std::next(map);
    }
}
