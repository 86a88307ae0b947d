/*
 * Wraps one engine video player in a layer over the whole screen. init installs the touch
 * listener; play swaps in a new player on each call and adds the key listener once. Taps and the
 * release of back or escape all end in skip, which reads the player's own input flag to learn
 * whether skipping is allowed. videoResume and seekTo do nothing until a player exists.
 */
#include "UI/VideoLayer.h"

#include "App/ConfigData.h"
#include "engine/Director.h"
#include "engine/EventDispatcher.h"
#include "engine/RefPtr.h"
#include "engine/Scheduler.h"

VideoLayer* VideoLayer::create()
{
    auto* layer = new VideoLayer();
    if (!layer->init()) {
        delete layer;
        return nullptr;
    }
    layer->autorelease();
    return layer;
}

VideoLayer::~VideoLayer()
{
    engine::EventDispatcher* dispatcher = engine::Director::getInstance()->getEventDispatcher();
    if (_touchListener)
        dispatcher->removeEventListener(_touchListener.get());
    if (_keyListener)
        dispatcher->removeEventListener(_keyListener.get());
}

bool VideoLayer::init()
{
    if (!engine::Layer::init())
        return false;
    _touchListener = engine::EventListenerTouchOneByOne::create();
    _touchListener->setSwallowTouches(true);
    // Returning false while hidden lets the touch go on to other listeners; while visible the
    // touch is claimed even when skip has nothing to stop.
    _touchListener->onTouchBegan = [this](engine::Touch*, engine::Event*) {
        if (!isVisible())
            return false;
        skip();
        return true;
    };
    engine::Director::getInstance()->getEventDispatcher()->addEventListenerWithSceneGraphPriority(
        _touchListener.get(), this);
    return true;
}

void VideoLayer::play(const std::string& file, const EventCallback& callback, bool skippable)
{
    engine::Director* director = engine::Director::getInstance();
    // A second call drops the earlier player, so at most one video hangs under the layer.
    if (_player)
        _player->removeFromParentAndCleanup(true);
    _player = engine::ui::VideoPlayer::create();
    const engine::Vec2 origin = director->getVisibleOrigin();
    const engine::Size size = director->getVisibleSize();
    _player->setContentSize(size);
    _player->setAnchorPoint(engine::Vec2(0.5f, 0.5f));
    _player->setPosition(origin.x + size.width / 2, origin.y + size.height / 2);
    _player->setFullScreenEnabled(true);
    _player->setKeepAspectRatioEnabled(true);
    _player->setVolume(ConfigData::getInstance()->getBgmVolume());
    _callback = callback;
    _player->addEventListener(_callback);
    // skip reads this flag back, so changing it on the player later changes whether taps and keys
    // can stop the video.
    _player->setUserInputEnabled(skippable);
    addChild(_player);
    _player->setFileName(file);
    _player->play();
    // The key listener is kept across calls; adding another would run skip twice per key.
    if (_keyListener)
        return;
    _keyListener = engine::EventListenerKeyboard::create();
    _keyListener->onKeyReleased = [this](engine::EventKeyboard::KeyCode key, engine::Event*) {
        if (key != engine::EventKeyboard::KeyCode::KEY_BACK &&
            key != engine::EventKeyboard::KeyCode::KEY_ESCAPE)
            return;
        // The reference keeps the layer alive until the scheduled call has run, even if the layer
        // is removed in between.
        engine::RefPtr<VideoLayer> self(this);
        engine::Director::getInstance()->getScheduler()->performFunctionInMainThread(
            [self] { self->skip(); });
    };
    director->getEventDispatcher()->addEventListenerWithSceneGraphPriority(_keyListener.get(), this);
}

void VideoLayer::skip()
{
    if (_player && _player->isUserInputEnabled() && _player->isPlaying())
        _player->stop();
}

void VideoLayer::videoResume()
{
    if (_player)
        _player->resume();
}

bool VideoLayer::isPlaying() const
{
    return _player && _player->isPlaying();
}

void VideoLayer::seekTo(float seconds)
{
    if (_player)
        _player->seekTo(seconds);
}

void VideoLayer::setVisible(bool visible)
{
    engine::Layer::setVisible(visible);
    if (_player)
        _player->setVisible(visible);
}
