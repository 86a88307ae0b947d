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
    // The owner records its count after applying: its own changes need no counting.
    // Only a change of cell or texture touches the sprite's image: most frames keep theirs.
    if (cell != _shownCell || texture != _shownTexture) {
        uint32_t* counter = getChangeCounter();
        countChangesIn(nullptr);
        _shownCell = cell;
        _shownTexture = texture;
        setTexture(cell ? texture : nullptr);
        setTextureRect(cell && texture ? engine::Rect(cell->x, cell->y, cell->width, cell->height) : engine::Rect());
        countChangesIn(counter);
    }
    // A part sprite's setters only store their values: they are stored together, when any differs. The size is
    // the part's size attribute when it has one, else the cell's.
    const bool ownSize = state.width > 0 || state.height > 0 || !cell;
    storeLook({{state.x, state.y},
               {0.5f + state.pivotX, 0.5f + state.pivotY},
               ownSize ? engine::Size{state.width, state.height} : engine::Size{cell->width, cell->height},
               state.scaleX,
               state.scaleY,
               state.rotation,
               static_cast<uint8_t>(state.opacity * alpha / 255),
               state.visible});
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
