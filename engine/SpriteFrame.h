#pragma once
// A named piece of a texture: its rectangle in pixels, whether it is stored
// rotated, and how it sits in its untrimmed original size.
//
// A rotated frame is stored turned 90 degrees clockwise: its rect keeps the
// frame's upright width and height, and it covers rect.height x rect.width
// pixels of the texture from rect.origin.

#include "engine/Ref.h"
#include "engine/RefPtr.h"
#include "engine/Texture2D.h"
#include "engine/Types.h"

#include <string>

namespace engine {

class SpriteFrame : public Ref {
public:
    /// A frame of a texture file (through the texture cache); null when it cannot be loaded.
    static SpriteFrame* create(const std::string& filename, const Rect& rect);
    static SpriteFrame* createWithTexture(Texture2D* texture, const Rect& rect);
    /// offset: centre of the trimmed rect against the centre of the original, in pixels, y up.
    static SpriteFrame* createWithTexture(Texture2D* texture, const Rect& rect, bool rotated, const Vec2& offset,
                                          const Size& originalSize);

    bool initWithTexture(Texture2D* texture, const Rect& rect, bool rotated, const Vec2& offset,
                         const Size& originalSize);

    [[nodiscard]] Texture2D* getTexture() const { return _texture.get(); }
    void setTexture(Texture2D* texture) { _texture = texture; }
    /// The rectangle in the texture, in pixels from the top-left, upright size.
    [[nodiscard]] const Rect& getRect() const { return _rect; }
    void setRect(const Rect& rect) { _rect = rect; }
    [[nodiscard]] bool isRotated() const { return _rotated; }
    void setRotated(bool rotated) { _rotated = rotated; }
    [[nodiscard]] const Vec2& getOffset() const { return _offset; }
    void setOffset(const Vec2& offset) { _offset = offset; }
    /// The untrimmed size, in pixels.
    [[nodiscard]] const Size& getOriginalSize() const { return _originalSize; }
    void setOriginalSize(const Size& size) { _originalSize = size; }

    /// Colour of the frame's pixel (x right, y down from its top-left corner, upright).
    [[nodiscard]] Color4B getPixel(int x, int y) const;

private:
    RefPtr<Texture2D> _texture;
    Rect _rect;
    bool _rotated = false;
    Vec2 _offset;
    Size _originalSize;
};

} // namespace engine
