#pragma once
// An off-screen picture in CPU memory. Nodes visited between begin() and
// end() are composited into it at their world transforms (nearest pixel,
// straight alpha): world point (x, y) lands on pixel column x, row y, counted
// from the bottom, as a GPU render target would hold it. The sprite shown by
// the render texture is flipped vertically, and saved files are upright.
//
// Sprites (and nine-slice sprites) draw; labels and draw nodes do not.

#include "engine/Node.h"
#include "engine/RefPtr.h"

#include <functional>
#include <string>
#include <vector>

namespace engine {

class Image;
class Sprite;
class Texture2D;

class RenderTexture : public Node {
public:
    enum class PixelFormat { RGBA8888, RGB888 };

    /// A transparent width x height picture (pixels); null for a size out of range.
    static RenderTexture* create(int width, int height, PixelFormat format = PixelFormat::RGBA8888);

    /// Starts drawing into the picture; nodes visited until end() are composited into it.
    void begin();
    /// Clears to the colour (components 0..1), then begins.
    void beginWithClear(float r, float g, float b, float a);
    /// Stops drawing; a begin without an end is closed by the next begin of another texture.
    void end();
    /// Fills the picture with one colour (components 0..1).
    void clear(float r, float g, float b, float a);

    /// The sprite showing the picture (flipped vertically, like a GPU target).
    [[nodiscard]] Sprite* getSprite() const { return _sprite.get(); }
    [[nodiscard]] Texture2D* getTexture() const { return _texture.get(); }

    /// A new image of the picture, upright (top row first); the caller releases it.
    [[nodiscard]] Image* newImage() const;

    /// Writes the picture as a PNG under the writable path (without alpha unless isRGBA),
    /// then posts callback(this, full path) to the main thread, exactly once; the path is ""
    /// when writing failed. The render texture is kept alive until the callback ran.
    bool saveToFile(const std::string& fileName, bool isRGBA = false,
                    std::function<void(RenderTexture*, const std::string&)> callback = nullptr);

    /// The render texture between begin() and end(), or null.
    [[nodiscard]] static RenderTexture* getActive();

    /// Colour of a node-space point, or false where the drawable has none.
    using Sampler = std::function<bool(const Vec2& nodePoint, Color4B& out)>;
    /// Composites the node-space rectangle quad, placed by nodeToWorld, into the picture:
    /// each covered pixel centre is mapped back into node space and sampled, then tinted.
    void drawQuad(const AffineTransform& nodeToWorld, const Rect& quad, const Color4B& tint, const Sampler& sample);

    /// Restricts drawing to a world rectangle (inside it, or outside when inverted) until popped.
    void pushClip(const Rect& worldRect, bool inverted);
    void popClip();

    /// Composites the picture when visited inside another render texture.
    void draw() override;

    static constexpr int MAX_SIZE = 8192;

protected:
    RenderTexture() = default;
    ~RenderTexture() override;
    bool initWithSize(int width, int height);

private:
    struct Clip {
        Rect rect;
        bool inverted;
    };
    [[nodiscard]] bool clipAllows(float x, float y) const;

    int _width = 0;
    int _height = 0;
    RefPtr<Texture2D> _texture;
    RefPtr<Sprite> _sprite;
    std::vector<Clip> _clips;
};

} // namespace engine
