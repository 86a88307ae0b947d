#pragma once
// A nine-slice sprite: the corners keep their size, the edges stretch along
// one axis and the centre along both, to fill the preferred size.
//
// Cap insets are the centre rectangle of the original image, in pixels from its
// top-left; a zero rectangle means the middle third of each side.

#include "engine/Node.h"
#include "engine/RefPtr.h"
#include "engine/Sprite.h"

#include <string>

namespace engine {

class RenderTexture;
class SpriteFrame;

namespace ui {

class Scale9Sprite : public Node {
public:
    static Scale9Sprite* create();
    /// An image file (through the texture cache); null when it cannot be loaded.
    static Scale9Sprite* create(const std::string& file);
    static Scale9Sprite* create(const std::string& file, const Rect& rect, const Rect& capInsets);
    static Scale9Sprite* create(const Rect& capInsets, const std::string& file);
    static Scale9Sprite* createWithSpriteFrame(SpriteFrame* frame, const Rect& capInsets = Rect::ZERO);
    /// The cached frame of that name; null when it is unknown.
    static Scale9Sprite* createWithSpriteFrameName(const std::string& name, const Rect& capInsets = Rect::ZERO);

    /// Shows another frame; the preferred size stays unless none was set.
    void setSpriteFrame(SpriteFrame* frame, const Rect& capInsets = Rect::ZERO);

    void setCapInsets(const Rect& capInsets);
    /// The centre rectangle in use (the middle third when none was set).
    [[nodiscard]] Rect getCapInsets() const;
    [[nodiscard]] float getInsetLeft() const;
    [[nodiscard]] float getInsetTop() const;
    [[nodiscard]] float getInsetRight() const;
    [[nodiscard]] float getInsetBottom() const;
    void setInsetLeft(float inset);
    void setInsetTop(float inset);
    void setInsetRight(float inset);
    void setInsetBottom(float inset);

    /// The size to fill, in points; the same as the content size.
    void setPreferredSize(const Size& size) { setContentSize(size); }
    [[nodiscard]] Size getPreferredSize() const { return getContentSize(); }
    /// The image's own size, in points.
    [[nodiscard]] Size getOriginalSize() const;
    /// The sprite holding the image (not a child).
    [[nodiscard]] Sprite* getSprite() const { return _sprite.get(); }

    /// Maps a point of the stretched node onto the original image.
    [[nodiscard]] Vec2 toOriginalPoint(const Vec2& nodePoint) const;

    /// Composites the stretched image into the active render texture, if any.
    void draw() override;

protected:
    Scale9Sprite() = default;
    bool initWithSprite(Sprite* sprite, const Rect& capInsets);

private:
    RefPtr<Sprite> _sprite;
    Rect _capInsets;
};

} // namespace ui
} // namespace engine
