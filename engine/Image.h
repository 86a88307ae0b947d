#pragma once
// A decoded picture in CPU memory: RGBA8 pixels, rows from the top.
// PNG in and out through libpng.

#include "engine/Ref.h"

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

namespace engine {

class Image : public Ref {
public:
    Image() = default;

    /// Decodes a PNG file (relative names resolve through FileUtils); false with getError() on failure.
    [[nodiscard]] bool initWithImageFile(const std::string& path);
    /// Decodes a PNG held in memory (an HTTP body, a file already read).
    [[nodiscard]] bool initWithImageData(const unsigned char* data, size_t size);
    /// Takes width x height RGBA8 pixels as they are (size must be width*height*4).
    [[nodiscard]] bool initWithRawData(const unsigned char* rgba, size_t size, int width, int height);

    /// Writes a PNG atomically; isToRGB drops the alpha channel. False with getError() on failure.
    [[nodiscard]] bool saveToFile(const std::string& path, bool isToRGB = true);

    /// Width and height in pixels (0 until a successful init).
    [[nodiscard]] int getWidth() const { return _width; }
    [[nodiscard]] int getHeight() const { return _height; }
    /// RGBA8 pixels, width*4 bytes per row, top row first.
    [[nodiscard]] const std::vector<unsigned char>& getData() const { return _data; }
    [[nodiscard]] size_t getDataLen() const { return _data.size(); }
    /// True when the source carried transparency (alpha channel or tRNS).
    [[nodiscard]] bool hasAlpha() const { return _hasAlpha; }
    /// Why the last init or save failed; "" after a success.
    [[nodiscard]] const std::string& getError() const { return _error; }
    /// The file this image came from ("" for memory data).
    [[nodiscard]] const std::string& getFilePath() const { return _filePath; }

    /// Larger images are refused: a hostile header must not claim gigabytes.
    static constexpr int MAX_DIMENSION = 8192;
    /// Pictures come from outside (downloads, archives): a PNG claiming more
    /// pixels than this (default 4096 x 4096, 64 MiB of RGBA) is refused before
    /// any pixel memory is taken. A process-wide setting.
    static void setMaxDecodedPixels(uint64_t pixels);
    [[nodiscard]] static uint64_t getMaxDecodedPixels();
    static constexpr uint64_t DEFAULT_MAX_DECODED_PIXELS = uint64_t(4096) * 4096;

private:
    bool fail(std::string reason);

    int _width = 0;
    int _height = 0;
    bool _hasAlpha = false;
    std::vector<unsigned char> _data;
    std::string _error;
    std::string _filePath;
};

} // namespace engine
