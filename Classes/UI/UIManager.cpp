#include "UI/UIManager.h"

#include "UI/Player/AnimationPlayer.h"
#include "engine/Director.h"
#include "engine/Node.h"

UIManager* UIManager::getInstance()
{
    static UIManager* instance = new UIManager();
    return instance;
}

engine::Size UIManager::getDisplayWindowSize() const
{
    engine::Director* director = engine::Director::getInstance();
    engine::Size frame = director->getFrameSize();
    engine::Size design = director->getWinSize();
    if (frame.width <= 0)
        return design;
    float factor = design.width / frame.width;
    return engine::Size(frame.width * factor, frame.height * factor);
}

engine::Rect UIManager::getDisplayRect() const
{
    engine::Size design = engine::Director::getInstance()->getWinSize();
    engine::Size window = getDisplayWindowSize();
    return engine::Rect((design.width - window.width) / 2, (design.height - window.height) / 2, window.width,
                        window.height);
}

void UIManager::setPositionTopCenter(engine::Node* node, float dx, float dy) const
{
    if (!node)
        return;
    engine::Rect display = getDisplayRect();
    node->setPosition(engine::Director::getInstance()->getVisibleSize().width / 2 + dx, display.getMaxY() + dy);
}

void UIManager::setPositionBottomCenter(engine::Node* node, float dx, float dy) const
{
    if (!node)
        return;
    engine::Rect display = getDisplayRect();
    node->setPosition(engine::Director::getInstance()->getVisibleSize().width / 2 + dx, display.getMinY() + dy);
}

engine::Vec2 UIManager::getCenter() const
{
    engine::Director* director = engine::Director::getInstance();
    engine::Vec2 origin = director->getVisibleOrigin();
    engine::Size size = director->getVisibleSize();
    return engine::Vec2(origin.x + size.width / 2, origin.y + size.height / 2);
}

float UIManager::getCenterX() const { return getCenter().x; }

float UIManager::getCenterY() const { return getCenter().y; }

void UIManager::setCenter(engine::Node* node) const
{
    if (node)
        node->setPosition(getCenter());
}

void UIManager::setCenterBottom(engine::Node* node) const
{
    if (node)
        node->setPosition(getCenterX(), engine::Director::getInstance()->getVisibleOrigin().y);
}

void UIManager::setTop(engine::Node* node) const
{
    if (node)
        node->setPosition(0, getTopY());
}

engine::Vec2 UIManager::getTopPartGap()
{
    if (!_topGapKnown) {
        engine::Rect display = getDisplayRect();
        engine::Size design = engine::Director::getInstance()->getWinSize();
        _topGap = engine::Vec2(display.getMaxX() - design.width, display.getMaxY() - design.height);
        _topGapKnown = true;
    }
    return _topGap;
}

void UIManager::adjustPositionTop(AnimationPlayer* player, const std::string& part)
{
    if (player)
        player->movePart(part, getTopPartGap());
}

void UIManager::adjustPositionBottom(AnimationPlayer* player, const std::string& part)
{
    if (!player)
        return;
    if (!_bottomKnown) {
        _bottomOrigin = getDisplayRect().origin;
        _bottomKnown = true;
    }
    player->movePart(part, _bottomOrigin);
}

engine::Color3B UIManager::getColor(int index)
{
    static const engine::Color3B TABLE[] = {{255, 255, 255}, {176, 122, 76}, {255, 81, 142},
                                            {179, 179, 20},  {24, 185, 185}, {201, 73, 201}};
    if (index < 0 || index >= static_cast<int>(sizeof TABLE / sizeof TABLE[0]))
        return engine::Color3B(0, 0, 0);
    return TABLE[index];
}
