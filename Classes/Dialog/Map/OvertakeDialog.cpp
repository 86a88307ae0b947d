/*
 * Animates friends' icons meeting mine on the map and pays the overtaking coins. initWithMap pairs
 * each friend that has an overtake notice with its coins. opened then starts every friend at once,
 * and startFriend, passFriend and playCoinEffect hand over to one another through actions and
 * animation end callbacks. landCoins does the paying; both a finished coin effect and close call
 * it, so the _landed flags keep each payment to one time. Friends and coin effects are numbered k
 * from 1, while the vectors count from 0.
 */
#include "Dialog/Map/OvertakeDialog.h"

#include "App/GameManager.h"
#include "App/PlayerData.h"
#include "Core/AudioManager.h"
#include "Core/CommonUtil.h"
#include "Core/EventManager.h"
#include "Core/EventName.h"
#include "Data/FriendInfo.h"
#include "Data/NoticeInfo.h"
#include "Data/StageInfo.h"
#include "Master/StageMast.h"
#include "UI/Player/AnimationPlayer.h"

#include "engine/ActionInstant.h"
#include "engine/ActionInterval.h"
#include "engine/Director.h"
#include "engine/RefPtr.h"

#include <algorithm>

namespace {

constexpr const char* ICON_DATA_KEY = "ui_map_user";
// Draw order from back to front is my icon, friend icons, opening effect, coin effects. From the
// fourth friend on, each icon goes one step lower than FRIEND_Z.
constexpr int MY_ICON_Z = 110;
constexpr int EFFECT_Z = 300;
constexpr int COIN_Z = 400;
constexpr int FRIEND_Z = 200;
constexpr float STACK_STEP = 60.0f;
constexpr float MOVE_FRAMES = 40.0f;
constexpr int COIN_WAIT_FRAMES = 40;
constexpr AudioManager::SE SE_PASS = 54;
const engine::Vec2 COIN_OFFSET(0.0f, 140.0f);
/// Where the coins fly: the header's coin counter.
const engine::Vec2 COIN_TARGET(-130.0f, 649.0f);
constexpr int COIN_COLOUR_TYPE = 4;
constexpr int MAX_TWO_DIGIT_COINS = 99;

float moveSeconds()
{
    return CommonUtil::FrameToSec(MOVE_FRAMES);
}

} // namespace

OvertakeDialog* OvertakeDialog::createWithMap(MapBaseWnd* map)
{
    auto* dialog = new OvertakeDialog();
    if (!dialog->initWithMap(map)) {
        delete dialog;
        return nullptr;
    }
    dialog->autorelease();
    return dialog;
}

bool OvertakeDialog::initWithMap(MapBaseWnd* map)
{
    if (!map)
        return false;
    _map = map;
    if (!init())
        return false;
    const NoticeInfo* notices = NoticeInfo::getInstance();
    // A friend counts only with a stage above 0 and a stage overtake notice. _friends and _coins
    // grow together, so one index serves both; skipping or sorting one without the other would pay
    // the wrong amounts.
    for (const auto& [playerId, friendData] : FriendInfo::getInstance()->getFriendDataMap()) {
        if (!friendData || friendData->getStageId() <= 0)
            continue;
        const StageOvertakeData* overtake = notices->getStageOvertakeData(playerId);
        if (!overtake)
            continue;
        auto icon = std::make_unique<MapBaseWnd::mapIconInfo>();
        icon->friends.push_back(*friendData);
        _friends.push_back(std::move(icon));
        _coins.push_back(overtake->getRewardCoin());
    }
    // Five friends give three effects, two give two, none gives zero. _landed holds one flag per
    // effect, not per friend.
    _coinEffectCount = std::min(static_cast<int>(_friends.size()), MAX_COIN_EFFECTS);
    _landed.assign(static_cast<size_t>(_coinEffectCount), false);

    _myIcon = AnimationPlayer::create(ICON_DATA_KEY);
    if (_myIcon) {
        // A loop count of 0 repeats without end, while 1 plays once and then fires the end
        // callback.
        _myIcon->ss::Player::play("ma_user_icon_myself/wait_myself", 0, 0);
        _myIcon->setCascadeOpacityEnabled(true);
        setPicture();
        _myIcon->setPosition(adjustStagePosition(_map->getMyIconPosition()));
        addChild(_myIcon, MY_ICON_Z);
    }
    return true;
}

void OvertakeDialog::open(const ResultCallback& callback)
{
    NoTutorialBaseDialog::open(callback);
    _effect = AnimationPlayer::create(ICON_DATA_KEY);
    if (!_effect)
        return;
    addChild(_effect, EFFECT_Z);
    // The opening stretch plays once; the callback then removes itself and loops the stretch from
    // opened to close until the dialog closes.
    _effect->setPlayEndCallback([](ss::Player* ended) {
        ended->setPlayEndCallback(nullptr);
        static_cast<AnimationPlayer*>(ended)->play("opened", "close", 0);
    });
    _effect->play("anm_overtake_eff/overtake_eff", "open", "opened", 1);
}

void OvertakeDialog::opened()
{
    setTapable(true);
    // Nothing to pass: the road must not wait for a coin effect that never plays.
    if (_friends.empty()) {
        close(E_RESULT_OK);
        return;
    }
    // All friends start together, and their order of passing comes from the length of their walks:
    // friend 1 has none, friend 2 walks 40 frames, friends from 3 on walk 80.
    for (int k = 1; k <= static_cast<int>(_friends.size()); ++k)
        startFriend(k);
}

void OvertakeDialog::close(EResultCode code)
{
    if (_closing)
        return;
    // A close with nothing to play ends at once, and the map may have held the scene last.
    engine::RefPtr<OvertakeDialog> self(this);
    NoTutorialBaseDialog::close(code);
    // However the scene ends, every passed friend's coins land, each once.
    for (int k = 1; k <= _coinEffectCount; ++k)
        landCoins(k);
    NoticeInfo::getInstance()->clearStageOverTakeData();
    if (_effect) {
        // A callback left over from open would fire when the closing motion ends and start the
        // opened loop again.
        _effect->setPlayEndCallback(nullptr);
        _effect->play("close", "closed", 1);
    }
}

// Every animation change on my icon is followed by this call, so a new play on it needs the same.
void OvertakeDialog::setPicture()
{
    if (_myIcon)
        CommonUtil::setPicture(_myIcon, FriendInfo::getInstance()->getMyFriendData(), "set_icon_myself", nullptr, -1);
}

void OvertakeDialog::setFriendPicture(int k)
{
    MapBaseWnd::mapIconInfo* icon = _friends[static_cast<size_t>(k - 1)].get();
    if (icon->player && !icon->friends.empty())
        CommonUtil::setPicture(icon->player, &icon->friends.front(), "set_usericon_ma_2", nullptr, -1);
}

// Only y changes: the scroll offset is added and half the visible height taken off, as the dialog
// counts from the middle of the screen. With y 1500, offset -1000 and height 1280 the result is
// 1500 - 1000 - 640 = -140.
engine::Vec2 OvertakeDialog::adjustStagePosition(const engine::Vec2& position) const
{
    engine::Vec2 adjusted = position;
    if (const engine::ui::ScrollView* view = _map ? _map->getScrollView() : nullptr)
        adjusted.y += view->getContentOffset().y;
    adjusted.y -= engine::Director::getInstance()->getVisibleSize().height / 2;
    return adjusted;
}

engine::Vec2 OvertakeDialog::getStagePosition(int stageId)
{
    if (!_map)
        return {};
    const int shown = _map->getStageButton(stageId) ? stageId : _map->getHighestButtonStageId();
    return adjustStagePosition(_map->convertStageBtnPosToMapPos(shown));
}

engine::Vec2 OvertakeDialog::getFriendIconPosition(const SimplePlayerData& friendData)
{
    // The board is used only if the friend is on the bridge, a next stage exists and its map has
    // an unlock board node; otherwise the friend rests at the stage.
    if (_map && friendData.getOnBridgeFlag()) {
        const StageMast* following = StageInfo::getInstance()->getNextStageMast(friendData.getStageId());
        if (following && _map->getUnlockBoardNode(following->mapId))
            return adjustStagePosition(_map->convertBoardPosToMapPos(following->mapId));
    }
    return getStagePosition(friendData.getStageId());
}

// With coins 10, 20, 30, 40, 50 and three effects, index 1 gives 10, index 2 gives 20 and index 3
// gives 30 + 40 + 50 = 120. An index outside the friend list gives 0. The player id plays no part
// in the result.
int OvertakeDialog::getCoinEffect(const std::string& /*playerId*/, int index) const
{
    if (index < 1 || index > static_cast<int>(_coins.size()))
        return 0;
    if (index < _coinEffectCount)
        return _coins[static_cast<size_t>(index - 1)];
    int sum = 0;
    for (size_t i = static_cast<size_t>(index - 1); i < _coins.size(); ++i)
        sum += _coins[i];
    return sum;
}

// Places friend k and walks it to my last cleared stage, one 40-frame move per stage, before
// passFriend takes over. Friend 1 is already there, friend 2 comes from one stage back and the
// rest from two.
void OvertakeDialog::startFriend(int k)
{
    MapBaseWnd::mapIconInfo* icon = _friends[static_cast<size_t>(k - 1)].get();
    // From the fourth friend on, icons are fanned out so they don't cover each other: friend 4 is
    // raised by 60 and drawn at 199, friend 5 by 120 and drawn at 198.
    const int stacked = std::max(0, k - 3);
    const engine::Vec2 raise(0.0f, STACK_STEP * static_cast<float>(stacked));
    icon->player = AnimationPlayer::create(ICON_DATA_KEY);
    if (!icon->player) {
        // The coins are paid even without an icon to pass, or the scene would never close.
        if (k <= _coinEffectCount)
            playCoinEffect(k);
        return;
    }
    addChild(icon->player, FRIEND_Z - stacked);
    const PlayerData* me = GameManager::getInstance()->getMyPlayerData();
    const int cleared = me ? me->getClearedStageId() : 0;
    AnimationPlayer* player = icon->player;
    if (k == 1) {
        player->setPosition(getStagePosition(cleared));
        passFriend(k);
        return;
    }
    // The loop count equals the number of stage moves that follow, so the walking motion lasts for
    // one move or two.
    player->ss::Player::play("ma_user_icon_friends/move_friend-1", k == 2 ? 1 : 2, 0);
    setFriendPicture(k);
    const auto pass = engine::CallFunc::create([this, k] { passFriend(k); });
    if (k == 2) {
        player->setPosition(getStagePosition(cleared - 1));
        player->runAction(engine::Sequence::create(engine::MoveTo::create(moveSeconds(), getStagePosition(cleared)), pass));
        return;
    }
    player->setPosition(getStagePosition(cleared - 2) + raise);
    player->runAction(engine::Sequence::create(engine::MoveTo::create(moveSeconds(), getStagePosition(cleared - 1) + raise),
                                               engine::MoveTo::create(moveSeconds(), getStagePosition(cleared) + raise),
                                               pass));
}

// Plays the wait motion once; its end starts the overtake motion and a two-part move, first to my
// icon and then to the friend's resting place. The raise uses the same formula as startFriend, so
// a stacked icon keeps its height on the way to mine and loses it only on the way home.
void OvertakeDialog::passFriend(int k)
{
    MapBaseWnd::mapIconInfo* icon = _friends[static_cast<size_t>(k - 1)].get();
    AnimationPlayer* player = icon->player;
    const engine::Vec2 raise(0.0f, STACK_STEP * static_cast<float>(std::max(0, k - 3)));
    player->setCascadeOpacityEnabled(true);
    player->ss::Player::play("ma_user_icon_friends/wait_friend-1", 1, 0);
    setFriendPicture(k);
    player->setPlayEndCallback([this, k, raise](ss::Player* waited) {
        auto* friendIcon = static_cast<AnimationPlayer*>(waited);
        friendIcon->setPlayEndCallback([](ss::Player* passed) { passed->setPlayEndCallback(nullptr); });
        friendIcon->ss::Player::play("ma_user_icon_friends/overtake_friend-1", 1, 0);
        setFriendPicture(k);
        const engine::Vec2 mine = _myIcon ? _myIcon->getPosition() : engine::Vec2();
        // Worked out when the wait ends, so it uses the scroll offset of that moment.
        const engine::Vec2 home = getFriendIconPosition(_friends[static_cast<size_t>(k - 1)]->friends.front());
        friendIcon->runAction(engine::Sequence::create(
            engine::MoveTo::create(moveSeconds(), mine + raise), engine::CallFunc::create([this, k] {
                if (_myIcon) {
                    _myIcon->setPlayEndCallback([this](ss::Player* passedMe) {
                        passedMe->setPlayEndCallback(nullptr);
                        passedMe->play("ma_user_icon_myself/wait_myself", 0, 0);
                        setPicture();
                    });
                    _myIcon->ss::Player::play("ma_user_icon_myself/overtaken_myself", 1, 0);
                    setPicture();
                }
                // Friends beyond the effect count pass without sound or coins of their own; the
                // last effect already includes their share.
                if (k <= _coinEffectCount) {
                    AudioManager::getInstance()->playSE(SE_PASS);
                    playCoinEffect(k);
                }
            }),
            engine::MoveTo::create(moveSeconds(), home)));
    });
}

// The flag is set before anything is paid, so a second call for the same k, from the effect or
// from close, does nothing. It reads the amounts from _coins and not from the notices.
void OvertakeDialog::landCoins(int k)
{
    if (k < 1 || k > _coinEffectCount || _landed[static_cast<size_t>(k - 1)])
        return;
    _landed[static_cast<size_t>(k - 1)] = true;
    const int coins = getCoinEffect(_friends[static_cast<size_t>(k - 1)]->friends.front().getPlayerId(), k);
    PlayerData* me = GameManager::getInstance()->getMyPlayerData();
    // Earlier effects add straight to my coin count and send the update event, even when there is
    // no player data. The last one instead hands its sum to the overtake result in PlayerData.
    if (k < _coinEffectCount) {
        if (me)
            me->setCoin(me->getCoin() + coins);
        EventManager::dispatch(EventName::EVENT_UPDATE_COIN);
        return;
    }
    // The last effect pays every friend from its own on.
    if (me) {
        me->setOvertakeResultCoin(coins);
        me->reflectOvertakeResultUpdatedResources();
    }
}

void OvertakeDialog::playCoinEffect(int k)
{
    const std::string& playerId = _friends[static_cast<size_t>(k - 1)]->friends.front().getPlayerId();
    const int coins = getCoinEffect(playerId, k);
    const bool last = k == _coinEffectCount;
    // Landing comes first, so the sweep in close finds this effect paid and adds only what others
    // still owe.
    const auto pay = [this, k, last] {
        landCoins(k);
        if (last)
            close(E_RESULT_OK);
    };
    AnimationPlayer* effect = AnimationPlayer::create(ICON_DATA_KEY);
    if (!effect) {
        pay();
        return;
    }
    // The motion and the number cell must be chosen together: 99 coins use the two-digit pair, 100
    // the three-digit pair.
    const bool three = coins > MAX_TWO_DIGIT_COINS;
    effect->ss::Player::play(three ? "eff_overtake_coinget/overtake_coinget_3digit"
                                   : "eff_overtake_coinget/overtake_coinget_2digit",
                             1, 0);
    CommonUtil::SetNumberCellRight(
        effect->playerOfPart(three ? "num_set_right_num_3digit_1" : "num_set_right_num_2digit_1"), coins,
        COIN_COLOUR_TYPE);
    effect->setPosition((_myIcon ? _myIcon->getPosition() : engine::Vec2()) + COIN_OFFSET);
    addChild(effect, COIN_Z);
    // The coins hang above my icon for 40 frames and fly for another 40, so they are paid 80
    // frames after the effect starts.
    effect->runAction(engine::Sequence::create(
        engine::DelayTime::create(CommonUtil::FrameToSec(static_cast<float>(COIN_WAIT_FRAMES))),
        engine::MoveTo::create(moveSeconds(), COIN_TARGET), engine::CallFunc::create(pay),
        engine::RemoveSelf::create()));
}

void OvertakeDialog::getButtonSettings(std::vector<ButtonResult>& settings)
{
    // Gives the same code as a scene played to its end, so the caller can't tell the two apart.
    settings.push_back({nullptr, "button_common_close2_1", E_RESULT_OK});
}
