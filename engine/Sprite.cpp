/*
 * Shows a rectangle of a texture as a node. The create functions load or look up the picture, and
 * setTextureRect() settles the rectangle, the content size and where the trimmed picture lies
 * inside it. Drawing happens on the CPU and only while a RenderTexture is active: draw() hands it
 * a quad and a sampler, which maps a node-space point back through offset, flips and stored
 * rotation to a texture pixel.
 */
#include "engine/Sprite.h"

#include "engine/Log.h"
#include "engine/RenderTexture.h"
#include "engine/SpriteFrame.h"
#include "engine/SpriteFrameCache.h"
#include "engine/TextureCache.h"

#include <algorithm>
#include <cmath>

namespace engine {

namespace {
// Runs the init steps on a freshly made object: autoreleased on success, deleted on failure.
template <typename T, typename Init>
T* finish(T* object, Init init)
{
    if (!init(object)) {
        delete object;
        return nullptr;
    }
    object->autorelease();
    return object;
}
} // namespace

Sprite* Sprite::create()
{
    // The empty rectangle lets a later setTexture() take the size of its texture.
    return finish(new Sprite(), [](Sprite* s) { return s->Node::init() && s->initWithTexture(nullptr, Rect(), false); });
}

Sprite* Sprite::create(const std::string& filename)
{
    Texture2D* texture = TextureCache::getInstance()->addImage(filename);
    if (!texture)
        return nullptr;
    return createWithTexture(texture);
}

Sprite* Sprite::create(const std::string& filename, const Rect& rect)
{
    Texture2D* texture = TextureCache::getInstance()->addImage(filename);
    if (!texture)
        return nullptr;
    return createWithTexture(texture, rect);
}

Sprite* Sprite::createWithTexture(Texture2D* texture)
{
    if (!texture)
        return nullptr;
    return createWithTexture(texture, Rect(Vec2(), texture->getContentSize()));
}

Sprite* Sprite::createWithTexture(Texture2D* texture, const Rect& rect, bool rotated)
{
    if (!texture)
        return nullptr;
    return finish(new Sprite(), [&](Sprite* s) { return s->Node::init() && s->initWithTexture(texture, rect, rotated); });
}

Sprite* Sprite::createWithSpriteFrame(SpriteFrame* frame)
{
    if (!frame)
        return nullptr;
    return finish(new Sprite(), [&](Sprite* s) { return s->Node::init() && s->initWithSpriteFrame(frame); });
}

Sprite* Sprite::createWithSpriteFrameName(const std::string& name)
{
    SpriteFrame* frame = SpriteFrameCache::getInstance()->getSpriteFrameByName(name);
    if (!frame) {
        log("Sprite: no sprite frame named \"%s\"", name.c_str());
        return nullptr;
    }
    return createWithSpriteFrame(frame);
}

bool Sprite::initWithTexture(Texture2D* texture, const Rect& rect, bool rotated)
{
    setAnchorPoint(Vec2(0.5f, 0.5f));
    _texture = texture;
    setTextureRect(rect, rotated, rect.size);
    return true;
}

bool Sprite::initWithSpriteFrame(SpriteFrame* frame)
{
    setAnchorPoint(Vec2(0.5f, 0.5f));
    setSpriteFrame(frame);
    return true;
}

void Sprite::setTexture(Texture2D* texture)
{
    _texture = texture;
    // A rectangle that is already set survives a change of texture; only an empty one is widened
    // to the whole texture.
    if (texture && _rect.size == Size::ZERO)
        setTextureRect(Rect(Vec2(), texture->getContentSize()));
}

void Sprite::setTexture(const std::string& filename)
{
    Texture2D* texture = TextureCache::getInstance()->addImage(filename);
    // When the file cannot be loaded, the sprite keeps the texture it has.
    if (texture)
        setTexture(texture);
}

void Sprite::setTextureRect(const Rect& rect) { setTextureRect(rect, false, rect.size); }

void Sprite::setTextureRect(const Rect& rect, bool rotated, const Size& untrimmedSize)
{
    _rect = rect;
    _rectRotated = rotated;
    // Forgets the offset of an earlier frame. setSpriteFrame() must therefore set its own offset
    // after this call, not before.
    _unflippedOffset = Vec2();
    setContentSize(untrimmedSize);
    // Centres the rectangle in the untrimmed size: 60 wide within 100 starts at x = 20.
    _offsetPosition = Vec2((untrimmedSize.width - rect.size.width) / 2.0f,
                           (untrimmedSize.height - rect.size.height) / 2.0f);
}

void Sprite::setSpriteFrame(SpriteFrame* frame)
{
    if (!frame)
        return;
    _texture = frame->getTexture();
    // The original size becomes the content size, so frames trimmed differently keep the same
    // layout and anchor.
    setTextureRect(frame->getRect(), frame->isRotated(), frame->getOriginalSize());
    _unflippedOffset = frame->getOffset();
    // The frame's offset is measured from the centred position: 20 from centring and an offset of
    // -5 give 15.
    _offsetPosition = _offsetPosition + _unflippedOffset;
}

void Sprite::setSpriteFrame(const std::string& name)
{
    SpriteFrame* frame = SpriteFrameCache::getInstance()->getSpriteFrameByName(name);
    if (!frame) {
        log("Sprite: no sprite frame named \"%s\"", name.c_str());
        return;
    }
    setSpriteFrame(frame);
}

// Builds a frame from the sprite's present values, so the result is not the object passed to
// setSpriteFrame().
SpriteFrame* Sprite::getSpriteFrame() const
{
    if (!_texture)
        return nullptr;
    return SpriteFrame::createWithTexture(_texture.get(), _rect, _rectRotated, _unflippedOffset, getContentSize());
}

// Compares the texture pointer and the geometry, so a different frame object with equal values
// matches. The original size is not compared.
bool Sprite::isFrameDisplayed(SpriteFrame* frame) const
{
    return frame && frame->getTexture() == _texture.get() && frame->getRect() == _rect &&
           frame->isRotated() == _rectRotated && frame->getOffset() == _unflippedOffset;
}

bool Sprite::samplePoint(const Vec2& nodePoint, Color4B& out) const
{
    if (!_texture)
        return false;
    const float w = _rect.size.width;
    const float h = _rect.size.height;
    const float lx = nodePoint.x - _offsetPosition.x;
    const float ly = nodePoint.y - _offsetPosition.y;
    // The left and bottom edges belong to the picture, the right and top ones do not, so u stays
    // within the frame.
    if (lx < 0 || ly < 0 || lx >= w || ly >= h)
        return false;
    // Frame pixel from its top-left; node space has y up.
    int u = static_cast<int>(std::floor(lx));
    // With h = 10, a point at ly = 9.5 lies in row 0 and one at ly = 0.5 in row 9.
    int v = static_cast<int>(std::floor(h - ly));
    const int iw = static_cast<int>(w);
    const int ih = static_cast<int>(h);
    // On the bottom edge ly is 0 and v comes out as h, one row too far.
    v = std::min(v, ih - 1);
    // The flips work on upright frame coordinates, so they come before the rotation is applied.
    if (_flippedX)
        u = iw - 1 - u;
    if (_flippedY)
        v = ih - 1 - v;
    // A rotated rectangle takes up ih columns and iw rows of the texture. For a frame 4 wide and 3
    // high, the top-left pixel is read at (ox + 2, oy) and the bottom-left one at (ox, oy).
    const int ox = static_cast<int>(std::floor(_rect.origin.x));
    const int oy = static_cast<int>(std::floor(_rect.origin.y));
    // A rotated rect is stored turned clockwise: the frame's left column is the stored top row.
    out = _rectRotated ? _texture->getPixel(ox + ih - 1 - v, oy + u) : _texture->getPixel(ox + u, oy + v);
    return true;
}

void Sprite::draw()
{
    if (RenderTexture* target = RenderTexture::getActive())
        drawInto(target, getNodeToWorldTransform());
}

void Sprite::drawInto(RenderTexture* target, const AffineTransform& nodeToWorld) const
{
    if (!target || !_texture || target->getTexture() == _texture.get())
        return; // a render texture never draws into itself
    // Covers the trimmed picture only, not the whole content size; samplePoint() subtracts the
    // same offset.
    const Rect quad(_offsetPosition, _rect.size);
    const Color4B tint(getDisplayedColor(), getDisplayedOpacity());
    target->drawQuad(nodeToWorld, quad, tint, [this](const Vec2& p, Color4B& out) { return samplePoint(p, out); });
}

} // namespace engine
