/*
 * Creates a dialog page around a player it is given, keeping it as the main player once the base
 * layer is ready, and declines touches.
 */
#include "UI/TabSubLayer.h"

TabSubLayer* TabSubLayer::createWithPlayer(AnimationPlayer* player)
{
    auto* page = new TabSubLayer();
    if (!page->initWithPlayer(player)) {
        delete page;
        return nullptr;
    }
    page->autorelease();
    return page;
}

bool TabSubLayer::initWithPlayer(AnimationPlayer* player)
{
    if (!UIBaseLayer::init())
        return false;
    _mainPlayer = player;
    return true;
}

bool TabSubLayer::onTouchBegan(engine::Touch*, engine::Event*)
{
    return false;
}
