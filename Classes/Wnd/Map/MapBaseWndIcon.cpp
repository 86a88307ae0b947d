// The player's own icon and the friends' icons on the map: waiting, the walk after a first clear,
// stepping aside and back, the overtake scene and the friend tap.
#include "Wnd/Map/MapBaseWnd.h"

#include "App/GameData.h"
#include "App/GameManager.h"
#include "App/PlayerData.h"
#include "Core/AudioManager.h"
#include "Core/CommonUtil.h"
#include "Core/TutorialManager.h"
#include "Data/DinnerInfo.h"
#include "Data/EventFriendData.h"
#include "Data/EventStageInfo.h"
#include "Data/FriendInfo.h"
#include "Dialog/Friend/FriendDialog.h"
#include "Dialog/Friend/FriendStageDialog.h"
#include "Dialog/Map/OvertakeDialog.h"
#include "Master/DinnerStageMast.h"
#include "Master/StageMast.h"
#include "UI/Player/AnimationPartSprite.h"
#include "UI/Player/AnimationPlayer.h"
#include "UI/Player/AnimationResourceManager.h"

#include "engine/ActionInstant.h"
#include "engine/ActionInterval.h"

#include <algorithm>
#include <cstdio>

namespace {

// Places and animates the player's icon and the friends' icons, with positions worked out in the
// scroll container's space. A place is a map id with a stage id, where stage -1 means the map's
// unlock board. A walk moves the player's icon, lets a friend icon at the target step aside, and
// then runs the step stored in _pendingStep. Stepping back uses the same field, so only one of
// these sequences can be waiting at a time. The overtake scene carries its continuation in its
// callbacks instead.
constexpr const char* ICON_SSBP = "ui/ui_map_user.ssbp";
constexpr const char* ICON_DATA_KEY = "ui_map_user";
constexpr int MY_ICON_Z = 110;
constexpr float MY_ICON_MOVE_FRAMES = 90.0f;
constexpr AudioManager::SE SE_ICON_MOVE = 5;
/// Friend icons show at most this many stacked pictures.
constexpr size_t MAX_ICON_FRIENDS = 4;
/// Where an icon stands on an unlock board, from the board node.
const engine::Vec2 BOARD_ICON_OFFSET(80.0f, 122.0f);
/// The friend-stage dialog's request for the friend list.
constexpr int CODE_OPEN_FRIEND_LIST = 201;

// An empty continuation is allowed and simply ends the chain.
void run(const MapBaseWnd::Continuation& next)
{
    if (next)
        next();
}

} // namespace

// --- places ---

engine::Vec2 MapBaseWnd::getIconPosition(int mapId, int stageId)
{
    if (stageId == -1)
        return convertBoardPosToMapPos(mapId);
    return convertStageBtnPosToMapPos(stageId);
}

engine::Vec2 MapBaseWnd::getMyIconPosition()
{
    return getIconPosition(_myIconMapId, _myIconStageId);
}

// Goes through world space because the button may hang under a different parent from the icon. A
// missing button, parent or container gives a default Vec2, not an error.
engine::Vec2 MapBaseWnd::convertStageBtnPosToMapPos(int stageId)
{
    const AnimationPlayer* button = getStageButton(stageId);
    if (!button || !button->getParent() || !_scrollContainer)
        return {};
    const engine::Vec2 world = button->getParent()->convertToWorldSpace(button->getPosition());
    return _scrollContainer->convertToNodeSpace(world);
}

engine::Vec2 MapBaseWnd::convertBoardPosToMapPos(int mapId)
{
    const engine::Node* board = getUnlockBoardNode(mapId);
    if (!board || !board->getParent() || !_scrollContainer)
        return {};
    const engine::Vec2 world = board->getParent()->convertToWorldSpace(board->getPosition());
    // The offset comes off after the conversion, so it counts in container units: a board at (300,
    // 400) puts the icon at (220, 278).
    return _scrollContainer->convertToNodeSpace(world) - BOARD_ICON_OFFSET;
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

// Uses find on both levels, so asking about a place does not add an empty record as operator[]
// would. The returned pointer is borrowed and lasts only until the record is erased.
MapBaseWnd::mapIconInfo* MapBaseWnd::getFriendsIcon(int mapId, int stageId) const
{
    const auto map = _friendIcons.find(mapId);
    if (map == _friendIcons.end())
        return nullptr;
    const auto place = map->second.find(stageId);
    return place == map->second.end() ? nullptr : place->second.get();
}

int MapBaseWnd::getHighestButtonStageId() const
{
    // The stage id is the key, so the last entry holds the highest one; 0 stands for no buttons.
    return _stageButtons.empty() ? 0 : _stageButtons.rbegin()->first;
}

void MapBaseWnd::setMyIconPlace(int mapId, int stageId)
{
    _myIconMapId = mapId;
    _myIconStageId = stageId;
}

// --- friend icons ---

void MapBaseWnd::playFriendsIcon(mapIconInfo* icon, EIconAnime anime,
                                 const std::function<void(AnimationPlayer*)>& onEnd)
{
    if (!icon || !icon->player)
        return;
    AnimationPlayer* player = icon->player;
    // The button is cleared here and registered again at the end of the method, for whatever
    // friends the icon holds by then.
    player->clearButton();
    // The count selects the motion by name: 3 waiting friends give wait_friend-3, while 6 are
    // capped to wait_friend-4.
    const size_t count = std::min(icon->friends.size(), MAX_ICON_FRIENDS);

    const char* motion = nullptr;
    switch (anime) {
    case ICON_WAIT:
    case ICON_WAIT_AGAIN: motion = "ma_user_icon_friends/wait_friend-%zu"; break;
    case ICON_BACK: motion = "ma_user_icon_friends/back_friend-%zu"; break;
    case ICON_REFUGE:
    case ICON_REFUGED: motion = "ma_user_icon_friends/refuge_friend-%zu"; break;
    // The name stays null, so no new motion is played, but the pictures, the end callback and the
    // button are still renewed.
    case ICON_KEEP: break;
    }
    int startFrame = 0;
    if (motion) {
        // The longest name, the refuge motion with its single digit, takes 36 characters and the
        // terminator, well within the buffer.
        char name[96];
        std::snprintf(name, sizeof name, motion, count);
        player->ss::Player::play(name, 1, 0);
        // Starts on the last frame so that the icon appears already stepped aside: a motion of 30
        // frames starts at 29. The frame count has to be read after play so that it belongs to the
        // new motion, and max keeps the start from falling below 0.
        if (anime == ICON_REFUGED)
            startFrame = std::max(0, player->getMaxFrame() - 1);
    }

    if (icon->friends.size() == 2)
        CommonUtil::setPicture(player, &icon->friends[1], "set_usericon_ma_3_1", nullptr, -1);
    if (!icon->friends.empty())
        CommonUtil::setPicture(player, &icon->friends[0], "set_usericon_ma_2", nullptr, -1);

    // Set on each call, even to null, so that a callback left from an earlier motion cannot fire
    // at the end of this one.
    if (onEnd)
        player->setPlayEndCallback([onEnd](ss::Player* ended) { onEnd(static_cast<AnimationPlayer*>(ended)); });
    else
        player->setPlayEndCallback(nullptr);
    player->animeResume(startFrame);

    // The handler holds the raw record, so the record has to outlive the button.
    // dropEmptyFriendsIcons therefore detaches the player before it erases the record.
    makeButtonScroll(player, "button_dummy_icon", [this, icon](AnimationPartSprite*) { onTapFriendsIcon(icon); });
}

void MapBaseWnd::onTapFriendsIcon(const mapIconInfo* icon)
{
    if (!_tapable || TutorialManager::getInstance()->isPlaying() || !icon || icon->friends.empty())
        return;
    const SimplePlayerData& first = icon->friends.front();
    int stageId = first.getStageId();
    // On an event map the friend's event stage replaces the general one when a standing is found.
    // If that stage has no button and getInvalidEventStage returns something, the highest button
    // is used: a friend at 25 on a map with buttons up to 20 opens stage 20.
    if (getMapType() == MapInfo::EVENT) {
        if (const EventFriendData* standing =
                FriendInfo::getInstance()->getEventFriendData(getEventId(), first.getPlayerId()))
            stageId = standing->getEventStageId();
        // A friend ahead of the buttons this map shows is looked for on the highest one.
        if (!getStageButton(stageId) && EventStageInfo::getInstance()->getInvalidEventStage() &&
            !_stageButtons.empty())
            stageId = getHighestButtonStageId();
    }
    openDialogToFront(FriendStageDialog::createWithStageId(stageId), [this](EResultCode code) {
        if (static_cast<int>(code) == CODE_OPEN_FRIEND_LIST)
            openDialogToFront(FriendDialog::create(), nullptr);
    });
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

// --- own icon ---

void MapBaseWnd::playMyIconWait()
{
    // The icon is made on first need and positioned only then. Later calls change the motion and
    // leave the position alone, so the end of the walk motion can come here while the move action
    // is still running.
    if (!_myIconPlayer) {
        if (!_scrollContainer)
            return;
        AnimationResourceManager::getInstance()->addData(ICON_SSBP);
        _myIconPlayer = AnimationPlayer::create(ICON_DATA_KEY);
        if (!_myIconPlayer)
            return;
        _scrollContainer->addChild(_myIconPlayer, MY_ICON_Z);
        _myIconPlayer->setPosition(getMyIconPosition());
    }
    // Drops the callback set for the walk, which would otherwise stay attached to the waiting
    // motion.
    _myIconPlayer->setPlayEndCallback(nullptr);
    playMyIcon(_myIconPlayer, false);
    setPicture();
}

void MapBaseWnd::playMyIcon(AnimationPlayer* icon, bool move)
{
    if (!icon)
        return;
    // The second argument is the loop count: the walk plays once, so it has an end to report,
    // while 0 repeats the waiting motion endlessly.
    if (move)
        icon->ss::Player::play("ma_user_icon_myself/move_myself", 1, 0);
    else
        icon->ss::Player::play("ma_user_icon_myself/wait_myself", 0, 0);
}

// Each map type has its own stage table, so the same id can lead to different rows. An id without
// a row gives map 0.
int MapBaseWnd::mapIdOfStage(int stageId)
{
    const StageMast* row = nullptr;
    switch (getMapType()) {
    case MapInfo::EVENT: row = EventStageInfo::getInstance()->GetStageMast(stageId); break;
    case MapInfo::DINNER: row = DinnerInfo::getInstance()->GetDinnerStageMast(stageId); break;
    default: row = GameManager::getInstance()->getStageMast(stageId); break;
    }
    return row ? row->mapId : 0;
}

void MapBaseWnd::playMyIconMove(const Continuation& next)
{
    // The player's icon does not walk on dinner maps, so the chain goes straight on.
    if (getMapType() == MapInfo::DINNER) {
        run(next);
        return;
    }
    int progress = 0;
    int cleared = 0;
    if (getMapType() == MapInfo::EVENT) {
        const EventStageInfo* stages = EventStageInfo::getInstance();
        progress = stages->getProgressStageId();
        cleared = stages->getClearedStageId();
    } else if (const PlayerData* me = GameManager::getInstance()->getMyPlayerData()) {
        progress = me->getProgressStageId();
        cleared = me->getClearedStageId();
    }
    int targetMap = mapIdOfStage(progress);
    int targetStage = progress;
    if (progress == cleared) {
        // Everything so far is cleared: the icon waits in front of the next map's lock.
        const StageMast* following = GameManager::getInstance()->getNextStageMast(progress);
        // The board is a target only if this window has the next map's area. With progress and
        // cleared both 30 and the following stage on map 4, the target is (4, -1); without that
        // area the icon goes to stage 30 itself.
        if (following && getAreaPlayers(following->mapId)) {
            targetMap = following->mapId;
            targetStage = -1;
        }
    }
    // Already there: no sound and no walk, and _pendingStep stays untouched.
    if (targetMap == _myIconMapId && targetStage == _myIconStageId) {
        run(next);
        return;
    }

    // Stored before the icon is made, because the paths below, the failing one included, continue
    // through runPendingStep.
    _pendingStep = next;
    AudioManager::getInstance()->playSE(SE_ICON_MOVE);
    // An icon made now appears at the old place, since setMyIconPlace comes further down, and so
    // the walk starts from there.
    if (!_myIconPlayer)
        playMyIconWait();
    if (!_myIconPlayer) {
        runPendingStep();
        return;
    }
    const std::function<void()> wait = whileAlive([this] { playMyIconWait(); });
    _myIconPlayer->setPlayEndCallback([wait](ss::Player*) { wait(); });
    playMyIcon(_myIconPlayer, true);
    setPicture();
    const engine::Vec2 target = getIconPosition(targetMap, targetStage);
    // Recorded before the walk ends, so that onMyIconArrived looks for a friend icon at the target
    // and not at the start.
    setMyIconPlace(targetMap, targetStage);
    // The chain continues from the end of this move, not from the end of the walk motion, which
    // only switches the icon back to waiting.
    _myIconPlayer->runAction(engine::Sequence::create(
        engine::MoveTo::create(CommonUtil::FrameToSec(MY_ICON_MOVE_FRAMES), target),
        engine::CallFunc::create([this] { onMyIconArrived(); })));
}

void MapBaseWnd::onMyIconArrived()
{
    mapIconInfo* icon = getFriendsIcon(_myIconMapId, _myIconStageId);
    if (!icon || !icon->player) {
        runPendingStep();
        return;
    }
    // The friend standing here makes room for the player.
    playFriendsIcon(icon, ICON_REFUGE, [this](AnimationPlayer* player) {
        player->setPlayEndCallback(nullptr);
        runPendingStep();
    });
}

void MapBaseWnd::runPendingStep()
{
    // Taken out of the field before it runs, because the step may store a new pending step that a
    // later reset would wipe out. The explicit reset is needed, as a moved-from std::function has
    // unspecified content.
    Continuation step = std::move(_pendingStep);
    _pendingStep = nullptr;
    run(step);
}

void MapBaseWnd::playFlagOnStageBtn(const Continuation& next)
{
    const int stageId = GameManager::getInstance()->getGameData()->getLastStageId();
    playStageButtonStarGet(stageId, [this, stageId, next] {
        const int code = static_cast<int>(getCreateCode());
        // For these two create codes the friend icon steps back before the chain goes on; for
        // others next runs as soon as playStageButtonStarGet calls back.
        if (code == 104 || code == 105)
            moveBackFriendIcon(mapIdOfStage(stageId), stageId, next);
        else
            run(next);
    });
}

void MapBaseWnd::moveBackFriendIcon(int mapId, int stageId, const Continuation& next)
{
    _pendingStep = next;
    mapIconInfo* icon = getFriendsIcon(mapId, stageId);
    // A friend icon stays aside as long as the player's icon stands at the same place.
    const bool mineHere = _myIconMapId == mapId && _myIconStageId == stageId;
    if (!icon || !icon->player || mineHere) {
        runPendingStep();
        return;
    }
    playFriendsIcon(icon, ICON_BACK, [this](AnimationPlayer* player) {
        player->setPlayEndCallback(nullptr);
        runPendingStep();
    });
}

// --- scrolling and the overtake scene ---

void MapBaseWnd::scrollMap(int mapId, int stageId, const Continuation& next)
{
    float position = 0;
    if (stageId != -1) {
        const std::vector<const StageMast*> stages = GameManager::getInstance()->getStageMastList(mapId);
        const auto found = std::find_if(stages.begin(), stages.end(),
                                        [stageId](const StageMast* row) { return row && row->stageId == stageId; });
        // The position follows the order in the list, not the id: the third of 10 stages gives (2
        // + 4) / 10 = 0.6 and the last gives 2.0. A stage found means the list is not empty, so
        // the divisor is not 0. The board and unlisted stages keep 0.
        if (found != stages.end())
            position = static_cast<float>(2 + 2 * (found - stages.begin())) / static_cast<float>(stages.size());
    }
    scrollMap(mapId, next, position);
}

void MapBaseWnd::overtakeProc(const Continuation& next)
{
    scrollMap(_myIconMapId, _myIconStageId, [this, next] {
        visibleMyIcon(false);
        visibleFriendsIcon(false);
        // Serves both outcomes: whether the dialog closes or cannot be made, the icons come back
        // and the friends are refreshed before next runs. Skipping it would leave the map without
        // its icons.
        const auto done = [this, next](EResultCode) {
            visibleMyIcon(true);
            visibleFriendsIcon(true);
            updateFriendIcon();
            run(next);
        };
        OvertakeDialog* dialog = OvertakeDialog::createWithMap(this);
        if (!dialog) {
            done(E_RESULT_CANCEL);
            return;
        }
        openDialogToFront(dialog, done);
    });
}
