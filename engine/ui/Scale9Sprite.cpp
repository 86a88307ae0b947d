/*
 * Draws one image stretched over a node of another size by mapping points backwards. The factories
 * make a sprite, hand it to initWithSprite and return an autoreleased node, or null on failure. At
 * draw time, points of the node go through toOriginalPoint, which runs mapAxis once per axis, and
 * the sprite is sampled at the result. The cap insets and the content size are read at that
 * moment, so changing either needs no rebuild step.
 */
#include "engine/ui/Scale9Sprite.h"

#include "engine/Log.h"
#include "engine/RenderTexture.h"
#include "engine/SpriteFrame.h"
#include "engine/SpriteFrameCache.h"

#include <algorithm>

namespace engine {
namespace ui {

namespace {

// One axis: caps a and b keep their length, the middle stretches; when the
// target is shorter than both caps the whole axis scales.
float mapAxis(float p, float target, float original, float a, float b)
{
    // An empty axis has nothing to map, and returning here keeps the next division away from zero.
    if (target <= 0)
        return 0;
    // With a target of 30 over an original of 60 and caps of 20 each, p = 15 maps to 15 * 60 / 30
    // = 30. The second test covers caps that leave no middle to stretch.
    if (target < a + b || original <= a + b)
        return p * original / target;
    if (p < a)
        return p;
    // The far cap is measured from the end: with target 200, original 60 and b = 20, p = 190 maps
    // to 60 - 10 = 50.
    if (p >= target - b)
        return original - (target - p);
    // With target 200, original 60 and caps of 20, p = 100 maps to 20 + 80 * 20 / 160 = 30, the
    // image's middle. The divisor is not zero here: if target equals a + b, the two cap tests have
    // already taken every p.
    return a + (p - a) * (original - a - b) / (target - a - b);
}

} // namespace

Scale9Sprite* Scale9Sprite::create()
{
    auto* s = new Scale9Sprite();
    if (!s->init() || !s->initWithSprite(Sprite::create(), Rect::ZERO)) {
        // The node is not autoreleased yet, so a failed setup has to delete it directly.
        delete s;
        return nullptr;
    }
    s->autorelease();
    return s;
}

Scale9Sprite* Scale9Sprite::create(const std::string& file) { return create(Rect::ZERO, file); }

Scale9Sprite* Scale9Sprite::create(const std::string& file, const Rect& rect, const Rect& capInsets)
{
    Sprite* sprite = Sprite::create(file, rect);
    if (!sprite)
        return nullptr;
    auto* s = new Scale9Sprite();
    if (!s->init() || !s->initWithSprite(sprite, capInsets)) {
        delete s;
        return nullptr;
    }
    s->autorelease();
    return s;
}

Scale9Sprite* Scale9Sprite::create(const Rect& capInsets, const std::string& file)
{
    Sprite* sprite = Sprite::create(file);
    if (!sprite)
        return nullptr;
    auto* s = new Scale9Sprite();
    if (!s->init() || !s->initWithSprite(sprite, capInsets)) {
        delete s;
        return nullptr;
    }
    s->autorelease();
    return s;
}

Scale9Sprite* Scale9Sprite::createWithSpriteFrame(SpriteFrame* frame, const Rect& capInsets)
{
    Sprite* sprite = Sprite::createWithSpriteFrame(frame);
    if (!sprite)
        return nullptr;
    auto* s = new Scale9Sprite();
    if (!s->init() || !s->initWithSprite(sprite, capInsets)) {
        delete s;
        return nullptr;
    }
    s->autorelease();
    return s;
}

Scale9Sprite* Scale9Sprite::createWithSpriteFrameName(const std::string& name, const Rect& capInsets)
{
    SpriteFrame* frame = SpriteFrameCache::getInstance()->getSpriteFrameByName(name);
    if (!frame) {
        log("Scale9Sprite: no sprite frame named \"%s\"", name.c_str());
        return nullptr;
    }
    return createWithSpriteFrame(frame, capInsets);
}

// Must succeed before the node is used, because getOriginalSize, setSpriteFrame and draw read
// _sprite without a null check. The node starts at the image's own size, so nothing is stretched
// until the size changes.
bool Scale9Sprite::initWithSprite(Sprite* sprite, const Rect& capInsets)
{
    if (!sprite)
        return false;
    _sprite = sprite;
    _sprite->setAnchorPoint(Vec2());
    _capInsets = capInsets;
    setAnchorPoint(Vec2(0.5f, 0.5f));
    setContentSize(_sprite->getContentSize());
    return true;
}

void Scale9Sprite::setSpriteFrame(SpriteFrame* frame, const Rect& capInsets)
{
    if (!frame)
        return;
    // Only a node still at 0 x 0 takes the new frame's size; any other size counts as chosen and
    // stays.
    const bool hadSize = getContentSize() != Size::ZERO;
    _sprite->setSpriteFrame(frame);
    // Earlier insets are not carried over: calling without capInsets stores the zero rectangle and
    // so returns to the middle third.
    _capInsets = capInsets;
    if (!hadSize)
        setContentSize(_sprite->getContentSize());
}

Size Scale9Sprite::getOriginalSize() const { return _sprite->getContentSize(); }

void Scale9Sprite::setCapInsets(const Rect& capInsets) { _capInsets = capInsets; }

Rect Scale9Sprite::getCapInsets() const
{
    // The thirds are worked out on each call, so they follow the current image: 90 x 60 gives (30,
    // 20, 30, 20).
    if (!(_capInsets == Rect::ZERO))
        return _capInsets;
    const Size o = getOriginalSize();
    return Rect(o.width / 3.0f, o.height / 3.0f, o.width / 3.0f, o.height / 3.0f);
}

float Scale9Sprite::getInsetLeft() const { return getCapInsets().origin.x; }
float Scale9Sprite::getInsetTop() const { return getCapInsets().origin.y; }
float Scale9Sprite::getInsetRight() const { return getOriginalSize().width - getCapInsets().getMaxX(); }
float Scale9Sprite::getInsetBottom() const { return getOriginalSize().height - getCapInsets().getMaxY(); }

// Moves the left edge of the centre and keeps its right edge: a centre spanning 30 to 60 with
// inset 10 becomes x = 10, width 50. Starting from getCapInsets turns default thirds into stored
// numbers, which no longer follow a change of frame.
void Scale9Sprite::setInsetLeft(float inset)
{
    const Rect c = getCapInsets();
    _capInsets = Rect(inset, c.origin.y, c.getMaxX() - inset, c.size.height);
}

void Scale9Sprite::setInsetTop(float inset)
{
    const Rect c = getCapInsets();
    _capInsets = Rect(c.origin.x, inset, c.size.width, c.getMaxY() - inset);
}

// The inset counts from the image's right side: width 90, left 30 and inset 20 give a centre width
// of 90 - 20 - 30 = 40.
void Scale9Sprite::setInsetRight(float inset)
{
    const Rect c = getCapInsets();
    _capInsets = Rect(c.origin.x, c.origin.y, getOriginalSize().width - inset - c.origin.x, c.size.height);
}

void Scale9Sprite::setInsetBottom(float inset)
{
    const Rect c = getCapInsets();
    _capInsets = Rect(c.origin.x, c.origin.y, c.size.width, getOriginalSize().height - inset - c.origin.y);
}

Vec2 Scale9Sprite::toOriginalPoint(const Vec2& nodePoint) const
{
    const Size target = getContentSize();
    const Size original = getOriginalSize();
    // Node space has y up; the insets are measured from the top, so bottom is the first y cap.
    const float x = mapAxis(nodePoint.x, target.width, original.width, getInsetLeft(), getInsetRight());
    const float y = mapAxis(nodePoint.y, target.height, original.height, getInsetBottom(), getInsetTop());
    return Vec2(x, y);
}

void Scale9Sprite::draw()
{
    RenderTexture* target = RenderTexture::getActive();
    if (!target || !_sprite->getTexture())
        return;
    // The tint comes from this node's displayed colour and opacity; the inner sprite's own are not
    // read here.
    const Color4B tint(getDisplayedColor(), getDisplayedOpacity());
    target->drawQuad(getNodeToWorldTransform(), Rect(Vec2(), getContentSize()), tint,
                     [this](const Vec2& p, Color4B& out) { return _sprite->samplePoint(toOriginalPoint(p), out); });
}

} // namespace ui
} // namespace engine
