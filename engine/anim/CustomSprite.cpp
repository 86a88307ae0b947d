#include "engine/anim/CustomSprite.h"

#include "engine/anim/Player.h"

#include <cstring>

namespace ss {

CustomSprite* CustomSprite::create()
{
    auto* sprite = new CustomSprite();
    sprite->autorelease();
    return sprite;
}

CustomSprite::~CustomSprite() = default;

namespace {
bool sameBits(float a, float b) { return std::memcmp(&a, &b, sizeof a) == 0; }
} // namespace

void CustomSprite::applyState(const PartState& state, int alpha, const Cell* cell, engine::Texture2D* texture)
{
    // The owner records its count after applying: its own changes need no counting.
    uint32_t* counter = getChangeCounter();
    countChangesIn(nullptr);
    _state = state;
    // Only a change of cell or texture touches the sprite's image: most frames keep theirs.
    if (cell != _shownCell || texture != _shownTexture) {
        _shownCell = cell;
        _shownTexture = texture;
        setTexture(cell ? texture : nullptr);
        setTextureRect(cell && texture ? engine::Rect(cell->x, cell->y, cell->width, cell->height) : engine::Rect());
    }
    // Most parts keep most of their values from frame to frame: a setter runs only for a value that differs
    // (bit for bit, so a -0 over a 0 is still set). A part sprite's setters only store their values.
    if (!sameBits(getPositionX(), state.x) || !sameBits(getPositionY(), state.y))
        setPosition(state.x, state.y);
    if (!sameBits(getRotation(), state.rotation))
        setRotation(state.rotation);
    if (!sameBits(getScaleX(), state.scaleX))
        setScaleX(state.scaleX);
    if (!sameBits(getScaleY(), state.scaleY))
        setScaleY(state.scaleY);
    // The part's size attribute when it has one, else the cell's.
    const engine::Size size = state.width > 0 || state.height > 0 || !cell ? engine::Size{state.width, state.height}
                                                                            : engine::Size{cell->width, cell->height};
    if (!sameBits(getContentSize().width, size.width) || !sameBits(getContentSize().height, size.height))
        setContentSize(size);
    const engine::Vec2 anchor{0.5f + state.pivotX, 0.5f + state.pivotY};
    if (!sameBits(getAnchorPoint().x, anchor.x) || !sameBits(getAnchorPoint().y, anchor.y))
        setAnchorPoint(anchor);
    const auto opacity = static_cast<uint8_t>(state.opacity * alpha / 255);
    if (getOpacity() != opacity)
        setOpacity(opacity);
    if (isVisible() != state.visible)
        setVisible(state.visible);
    countChangesIn(counter);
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
