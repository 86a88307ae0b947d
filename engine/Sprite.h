#pragma once
// A node showing a rectangle of a texture. Nothing reaches a screen; a sprite
// visited between a render texture's begin and end is composited into it.
//
// One point is one texture pixel. The texture rect is drawn inside the content
// size (the untrimmed size) at the frame's trim offset.

#include "engine/BlendFunc.h"
#include "engine/Node.h"
#include "engine/RefPtr.h"
#include "engine/Texture2D.h"

#include <string>

namespace engine {

class RenderTexture;
class SpriteFrame;

class Sprite : public Node {
public:
    /// A sprite without a texture (content size zero).
    static Sprite* create();
    /// The whole image of a file (through the texture cache); null when it cannot be loaded.
    static Sprite* create(const std::string& filename);
    /// A rectangle (pixels from the top-left) of an image file.
    static Sprite* create(const std::string& filename, const Rect& rect);
    static Sprite* createWithTexture(Texture2D* texture);
    static Sprite* createWithTexture(Texture2D* texture, const Rect& rect, bool rotated = false);
    static Sprite* createWithSpriteFrame(SpriteFrame* frame);
    /// The frame of that name in the sprite-frame cache; null when it is not there.
    static Sprite* createWithSpriteFrameName(const std::string& name);

    /// Sets the texture; the rect becomes the whole texture when it was empty.
    virtual void setTexture(Texture2D* texture);
    /// Sets the texture of an image file (through the texture cache).
    void setTexture(const std::string& filename);
    [[nodiscard]] Texture2D* getTexture() const { return _texture.get(); }

    /// Shows a rectangle of the texture (pixels from the top-left); the content size becomes its size.
    virtual void setTextureRect(const Rect& rect);
    virtual void setTextureRect(const Rect& rect, bool rotated, const Size& untrimmedSize);
    [[nodiscard]] const Rect& getTextureRect() const { return _rect; }
    [[nodiscard]] bool isTextureRectRotated() const { return _rectRotated; }
    /// Where the texture rect's bottom-left sits inside the content size, in points.
    [[nodiscard]] const Vec2& getOffsetPosition() const { return _offsetPosition; }

    /// Shows a frame: its texture, rect, rotation and trim.
    virtual void setSpriteFrame(SpriteFrame* frame);
    /// Shows the cached frame of that name; nothing changes when it is unknown.
    void setSpriteFrame(const std::string& name);
    /// A new frame describing what the sprite shows now.
    [[nodiscard]] SpriteFrame* getSpriteFrame() const;
    [[nodiscard]] bool isFrameDisplayed(SpriteFrame* frame) const;

    void setFlippedX(bool flipped) { _flippedX = flipped; }
    [[nodiscard]] bool isFlippedX() const { return _flippedX; }
    void setFlippedY(bool flipped) { _flippedY = flipped; }
    [[nodiscard]] bool isFlippedY() const { return _flippedY; }

    void setBlendFunc(const BlendFunc& blendFunc) { _blendFunc = blendFunc; }
    [[nodiscard]] const BlendFunc& getBlendFunc() const { return _blendFunc; }

    /// The colour the sprite shows at a point of its node space, before tint
    /// and opacity; false outside the texture rect or without a texture.
    [[nodiscard]] bool samplePoint(const Vec2& nodePoint, Color4B& out) const;

    /// Composites into the active render texture, if any.
    void draw() override;
    /// Composites into a render texture as if the sprite's node-to-world transform were nodeToWorld.
    void drawInto(RenderTexture* target, const AffineTransform& nodeToWorld) const;

protected:
    Sprite() = default;
    bool initWithTexture(Texture2D* texture, const Rect& rect, bool rotated);
    bool initWithSpriteFrame(SpriteFrame* frame);

private:
    RefPtr<Texture2D> _texture;
    Rect _rect;
    bool _rectRotated = false;
    Vec2 _offsetPosition;
    Vec2 _unflippedOffset; // the frame's trim offset, y up
    bool _flippedX = false;
    bool _flippedY = false;
    BlendFunc _blendFunc = BlendFunc::ALPHA_PREMULTIPLIED;
};

} // namespace engine
