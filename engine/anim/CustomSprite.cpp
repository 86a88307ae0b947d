#include "engine/anim/CustomSprite.h"

#include "engine/anim/Player.h"

namespace ss {

CustomSprite* CustomSprite::create()
{
    auto* sprite = new CustomSprite();
    sprite->autorelease();
    return sprite;
}

CustomSprite::~CustomSprite() = default;

void CustomSprite::applyState(const PartState& state, int alpha, const Cell* cell, engine::Texture2D* texture)
{
    _state = state;
    // Only a change of cell or texture touches the sprite's image: most frames keep theirs.
    if (cell != _shownCell || texture != _shownTexture) {
        _shownCell = cell;
        _shownTexture = texture;
        setTexture(cell ? texture : nullptr);
        setTextureRect(cell && texture ? engine::Rect(cell->x, cell->y, cell->width, cell->height) : engine::Rect());
    }
    setPosition(state.x, state.y);
    setRotation(state.rotation);
    setScale(state.scaleX, state.scaleY);
    // The part's size attribute when it has one, else the cell's.
    if (state.width > 0 || state.height > 0 || !cell)
        setContentSize(engine::Size{state.width, state.height});
    else
        setContentSize(engine::Size{cell->width, cell->height});
    setAnchorPoint(engine::Vec2{0.5f + state.pivotX, 0.5f + state.pivotY});
    setOpacity(static_cast<uint8_t>(state.opacity * alpha / 255));
    setVisible(state.visible);
}

void CustomSprite::setInstancePlayer(Player* player)
{
    if (player == _instancePlayer)
        return;
    ++s_instancePlayerChanges;
    if (_instancePlayer)
        _instancePlayer->removeFromParentAndCleanup(true);
    _instancePlayer.reset(player);
    if (player && player->getParent() != this)
        addChild(player);
}

} // namespace ss
