/*
 * Plays a short animation wherever the screen is touched. init creates a fixed set of hidden
 * players and one touch listener; each touch takes the next player in turn, and the end callback
 * hides it again. The layer's switches act on the listener or on the layer's visibility, and do
 * nothing until init has made the listener.
 */
#include "UI/TouchEffectLayer.h"

#include "App/ClearTextureCacheScene.h"
#include "App/GameManager.h"
#include "UI/Player/AnimationPlayer.h"
#include "UI/Player/AnimationResourceManager.h"
#include "engine/Director.h"
#include "engine/EventDispatcher.h"

TouchEffectLayer* TouchEffectLayer::create()
{
    auto* layer = new TouchEffectLayer();
    if (!layer->init()) {
        delete layer;
        return nullptr;
    }
    layer->autorelease();
    return layer;
}

TouchEffectLayer::~TouchEffectLayer()
{
    if (_listener)
        engine::Director::getInstance()->getEventDispatcher()->removeEventListener(_listener.get());
    // The game manager forwards to the scene's layer; it must not keep one that is gone.
    if (GameManager* manager = GameManager::getExistingInstance())
        if (manager->getTouchEffectLayer() == this)
            manager->setTouchEffectLayer(nullptr);
}

bool TouchEffectLayer::init()
{
    if (!engine::Layer::init())
        return false;
    ClearTextureCacheScene::addSsbpDataRetain(SSBP_PATH, true);
    AnimationResourceManager::getInstance()->addData(SSBP_PATH);
    for (AnimationPlayer*& player : _players) {
        player = AnimationPlayer::create("ui_tap_effect");
        // Failing here makes create() delete the layer before a listener exists, which is why the
        // destructor tests for one.
        if (!player)
            return false;
        player->setVisible(false);
        player->setPlayEndCallback(
            [this](ss::Player* p) { playEndCallback(static_cast<AnimationPlayer*>(p)); });
        addChild(player);
    }
    _nextIndex = 0;
    _listener = engine::EventListenerTouchOneByOne::create();
    // Touches pass on to whatever lies behind, so the effect does not block the game's own input.
    _listener->setSwallowTouches(false);
    _listener->onTouchBegan = [this](engine::Touch* t, engine::Event* e) { return onTouchBegan(t, e); };
    engine::Director::getInstance()->getEventDispatcher()->addEventListenerWithSceneGraphPriority(
        _listener.get(), this);
    return true;
}

bool TouchEffectLayer::onTouchBegan(engine::Touch* touch, engine::Event*)
{
    AnimationPlayer* player = _players[static_cast<size_t>(_nextIndex)];
    player->setPosition(convertToNodeSpace(touch->getLocation()));
    player->setVisible(true);
    player->ss::Player::play("eff_tap_clover/clover", 1, 0);
    // Wraps round after the last player, so quick taps can overlap, and a tap beyond the set
    // restarts the oldest effect at the new place.
    _nextIndex = (_nextIndex + 1) % PLAYER_COUNT;
    return true;
}

void TouchEffectLayer::setEffectEnabled(bool enabled)
{
    if (_listener)
        _listener->setEnabled(enabled);
}

void TouchEffectLayer::setEffectVisible(bool visible)
{
    if (_listener)
        setVisible(visible);
}

// Unlike setEffectEnabled, this leaves the effect running: false makes the listener swallow the
// touches it claims, so listeners after it do not get them.
void TouchEffectLayer::setEnabled(bool enabled)
{
    if (_listener)
        _listener->setSwallowTouches(!enabled);
}

void TouchEffectLayer::playEndCallback(AnimationPlayer* player)
{
    if (player)
        player->setVisible(false);
}

AnimationPlayer* TouchEffectLayer::getEffectPlayer(int index) const
{
    if (index < 0 || index >= PLAYER_COUNT)
        return nullptr;
    return _players[static_cast<size_t>(index)];
}
