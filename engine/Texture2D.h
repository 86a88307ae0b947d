#pragma once
// A texture kept in CPU memory: RGBA8 pixels, top row first. There is no GPU
// here; the sampling flag is remembered for whoever asks.

#include "engine/Ref.h"
#include "engine/Types.h"

#include <string>
#include <vector>

namespace engine {

class Image;

class Texture2D : public Ref {
public:
    Texture2D() = default;

    /// Copies the pixels of a decoded image; false for an empty one.
    [[nodiscard]] bool initWithImage(const Image* image);
    /// Takes width x height RGBA8 pixels (size must be width*height*4).
    [[nodiscard]] bool initWithData(const unsigned char* rgba, size_t size, int width, int height);

    /// Width and height in pixels.
    [[nodiscard]] int getPixelsWide() const { return _width; }
    [[nodiscard]] int getPixelsHigh() const { return _height; }
    /// The same as a Size, in points (one point per pixel here).
    [[nodiscard]] Size getContentSize() const
    {
        return {static_cast<float>(_width), static_cast<float>(_height)};
    }
    /// RGBA8 pixels, top row first.
    [[nodiscard]] const std::vector<unsigned char>& getData() const { return _data; }
    /// Pixel at (x, y) from the top-left; transparent black outside the texture.
    [[nodiscard]] Color4B getPixel(int x, int y) const;
    [[nodiscard]] bool hasAlpha() const { return _hasAlpha; }

    /// Smooth (linear) sampling.
    void setAntiAliasTexParameters() { _antialiased = true; }
    /// Pixel-exact (nearest) sampling.
    void setAliasTexParameters() { _antialiased = false; }
    [[nodiscard]] bool isAntialiased() const { return _antialiased; }

    /// The key under which the texture cache holds it ("" when not cached).
    [[nodiscard]] const std::string& getPath() const { return _path; }
    void setPath(const std::string& path) { _path = path; }

    /// Replaces the pixels in place (render textures draw into theirs).
    std::vector<unsigned char>& getMutableData() { return _data; }

private:
    int _width = 0;
    int _height = 0;
    bool _hasAlpha = true;
    bool _antialiased = true;
    std::vector<unsigned char> _data;
    std::string _path;
};

} // namespace engine
