#include "support/ImageFixtures.h"

#include "engine/FileUtils.h"
#include "engine/Image.h"
#include "engine/SpriteFrame.h"
#include "engine/SpriteFrameCache.h"
#include "engine/Texture2D.h"
#include "engine/RefPtr.h"

#include <zlib.h>

#include <filesystem>
#include <vector>

namespace pomutest {

namespace {
bool save(const std::string& path, int width, int height, const std::vector<unsigned char>& pixels)
{
    engine::RefPtr<engine::Image> image(new engine::Image());
    image->release();
    return image->initWithRawData(pixels.data(), pixels.size(), width, height) && image->saveToFile(path, false);
}
void putBe32(std::vector<unsigned char>& out, uint32_t v)
{
    for (int shift = 24; shift >= 0; shift -= 8)
        out.push_back(static_cast<unsigned char>(v >> shift));
}

void putChunk(std::vector<unsigned char>& out, const char* type, const std::vector<unsigned char>& data)
{
    putBe32(out, static_cast<uint32_t>(data.size()));
    std::vector<unsigned char> body(type, type + 4);
    body.insert(body.end(), data.begin(), data.end());
    out.insert(out.end(), body.begin(), body.end());
    putBe32(out, static_cast<uint32_t>(crc32(0, body.data(), static_cast<uInt>(body.size()))));
}
} // namespace

std::vector<unsigned char> pngClaiming(uint32_t width, uint32_t height)
{
    std::vector<unsigned char> out = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n'};
    std::vector<unsigned char> header;
    putBe32(header, width);
    putBe32(header, height);
    header.insert(header.end(), {8, 6, 0, 0, 0}); // 8-bit RGBA, deflate, no interlace
    putChunk(out, "IHDR", header);
    putChunk(out, "IDAT", {0x78, 0x9c, 0x03, 0x00, 0x00, 0x00, 0x00, 0x01}); // an empty zlib stream
    putChunk(out, "IEND", {});
    return out;
}

bool writeSolidPng(const std::string& path, int width, int height, const engine::Color4B& color)
{
    std::vector<unsigned char> pixels;
    pixels.reserve(static_cast<size_t>(width) * height * 4);
    for (int i = 0; i < width * height; ++i)
        pixels.insert(pixels.end(), {color.r, color.g, color.b, color.a});
    return save(path, width, height, pixels);
}

bool writeGradientPng(const std::string& path, int width, int height)
{
    std::vector<unsigned char> pixels;
    pixels.reserve(static_cast<size_t>(width) * height * 4);
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x)
            pixels.insert(pixels.end(), {static_cast<unsigned char>(x), static_cast<unsigned char>(y), 7, 255});
    return save(path, width, height, pixels);
}

bool writeSpriteSheet(const std::string& dir, const std::string& sheet, const std::string& frame, int width,
                      int height)
{
    std::error_code ec;
    std::filesystem::create_directories(dir, ec);
    if (!writeSolidPng(dir + "/" + sheet + ".png", width, height, engine::Color4B(1, 2, 3, 255)))
        return false;
    const engine::ValueMap entry{{"x", engine::Value(0)}, {"y", engine::Value(0)}, {"w", engine::Value(width)},
                                 {"h", engine::Value(height)}};
    const engine::ValueMap plist{
        {"frames", engine::Value(engine::ValueMap{{frame, engine::Value(entry)}})},
        {"metadata", engine::Value(engine::ValueMap{{"textureFileName", engine::Value(sheet + ".png")}})}};
    return engine::FileUtils::getInstance()->writeValueMapToFile(plist, dir + "/" + sheet + ".plist");
}

void addScrollBarFrames()
{
    std::vector<unsigned char> rgba(32 * 32 * 4, 255);
    auto* texture = new engine::Texture2D();
    if (texture->initWithData(rgba.data(), rgba.size(), 32, 32)) {
        engine::SpriteFrameCache* cache = engine::SpriteFrameCache::getInstance();
        cache->addSpriteFrame(engine::SpriteFrame::createWithTexture(texture, engine::Rect(0, 0, 14, 20)),
                              "ui_scroll_bar.png");
        cache->addSpriteFrame(engine::SpriteFrame::createWithTexture(texture, engine::Rect(0, 0, 20, 15)),
                              "ui_scroll_base.png");
    }
    texture->release();
}

} // namespace pomutest
