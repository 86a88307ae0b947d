/*
 * Builds a frame from a texture and a rectangle and reads single pixels back through it. The
 * shorter factories feed the longest one, which returns null when initialisation refuses its
 * arguments. Pixel reads take upright frame coordinates and map them onto the texture, turned or
 * not.
 */
#include "engine/SpriteFrame.h"

#include "engine/TextureCache.h"

#include <cmath>

namespace engine {

SpriteFrame* SpriteFrame::create(const std::string& filename, const Rect& rect)
{
    Texture2D* texture = TextureCache::getInstance()->addImage(filename);
    if (!texture)
        return nullptr;
    return createWithTexture(texture, rect);
}

SpriteFrame* SpriteFrame::createWithTexture(Texture2D* texture, const Rect& rect)
{
    return createWithTexture(texture, rect, false, Vec2(), rect.size);
}

SpriteFrame* SpriteFrame::createWithTexture(Texture2D* texture, const Rect& rect, bool rotated,
                                            const Vec2& offset, const Size& originalSize)
{
    auto* frame = new SpriteFrame();
    if (!frame->initWithTexture(texture, rect, rotated, offset, originalSize)) {
        delete frame;
        return nullptr;
    }
    // Hands the reference from new to the autorelease mechanism, so a caller that keeps the frame
    // must retain it.
    frame->autorelease();
    return frame;
}

bool SpriteFrame::initWithTexture(Texture2D* texture, const Rect& rect, bool rotated, const Vec2& offset,
                                  const Size& originalSize)
{
    // Nothing is assigned before this check, so a refused call leaves the fields as they were. A
    // rectangle of zero size passes.
    if (!texture || rect.size.width < 0 || rect.size.height < 0)
        return false;
    _texture = texture;
    _rect = rect;
    _rotated = rotated;
    _offset = offset;
    _originalSize = originalSize;
    return true;
}

Color4B SpriteFrame::getPixel(int x, int y) const
{
    if (!_texture || x < 0 || y < 0 || x >= static_cast<int>(_rect.size.width) ||
        y >= static_cast<int>(_rect.size.height))
        return {0, 0, 0, 0};
    const int ox = static_cast<int>(std::floor(_rect.origin.x));
    const int oy = static_cast<int>(std::floor(_rect.origin.y));
    if (!_rotated)
        return _texture->getPixel(ox + x, oy + y);
    // Turned clockwise in the texture: the frame's left column is the stored top row.
    const int storedWidth = static_cast<int>(_rect.size.height);
    // With a 3 x 2 frame at (5, 6), storedWidth is 2: pixel (0, 0) reads texture (6, 6) and pixel
    // (0, 1) reads (5, 6).
    return _texture->getPixel(ox + storedWidth - 1 - y, oy + x);
}

} // namespace engine
