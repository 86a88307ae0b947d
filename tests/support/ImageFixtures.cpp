/*
 * Makes image files and sprite frames from pixels computed in memory, so tests need no picture
 * assets. The solid and gradient writers fill an RGBA buffer and share one save step through the
 * engine's image class, and the sprite sheet builds on the solid writer. The claimed-size PNG is
 * put together chunk by chunk instead, since its header must disagree with its data. The header
 * reader works on the raw bytes of a file without decoding it.
 */
#include "support/ImageFixtures.h"

#include "engine/FileUtils.h"
#include "engine/Image.h"
#include "engine/SpriteFrame.h"
#include "engine/SpriteFrameCache.h"
#include "engine/Texture2D.h"
#include "engine/Value.h"
#include "engine/RefPtr.h"

#include <zlib.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <vector>

namespace pomutest {

namespace {
bool save(const std::string& path, int width, int height, const std::vector<unsigned char>& pixels)
{
    engine::RefPtr<engine::Image> image(new engine::Image());
    // Drops the reference that came with new; the RefPtr holds its own, so the image is freed on
    // return.
    image->release();
    return image->initWithRawData(pixels.data(), pixels.size(), width, height) && image->saveToFile(path, false);
}
void putBe32(std::vector<unsigned char>& out, uint32_t v)
{
    // Highest byte first, as PNG stores its numbers: 258 becomes 0, 0, 1, 2.
    for (int shift = 24; shift >= 0; shift -= 8)
        out.push_back(static_cast<unsigned char>(v >> shift));
}

void putChunk(std::vector<unsigned char>& out, const char* type, const std::vector<unsigned char>& data)
{
    // The length counts the data alone, while the CRC at the end covers the type and the data. An
    // empty chunk such as IEND therefore has length 0 but still carries a CRC.
    putBe32(out, static_cast<uint32_t>(data.size()));
    std::vector<unsigned char> body(type, type + 4);
    body.insert(body.end(), data.begin(), data.end());
    out.insert(out.end(), body.begin(), body.end());
    putBe32(out, static_cast<uint32_t>(crc32(0, body.data(), static_cast<uInt>(body.size()))));
}
} // namespace

// The result is 65 bytes whatever size is claimed: 8 of signature, 25 for IHDR, 20 for IDAT and 12
// for IEND. The checksums are computed properly, so a reader that verifies them still gets as far
// as the claimed size.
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
    // Rows go top to bottom. The casts keep the low byte, so values repeat every 256 pixels: x =
    // 300 gives r = 44.
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x)
            pixels.insert(pixels.end(), {static_cast<unsigned char>(x), static_cast<unsigned char>(y), 7, 255});
    return save(path, width, height, pixels);
}

PngHeader readPngHeader(const std::string& path)
{
    std::ifstream in(path, std::ios::binary);
    // 26 bytes reach just past the colour type: signature 0 to 7, chunk length and type 8 to 15,
    // width at 16, height at 20, bit depth at 24, colour type at 25. A shorter file fails the read
    // and gives all zeros.
    unsigned char head[26] = {};
    if (!in.read(reinterpret_cast<char*>(head), sizeof head) || head[1] != 'P' || head[2] != 'N' || head[3] != 'G')
        return {};
    const auto word = [&head](int at) {
        // Each byte is widened before the shift; as a plain int, a top byte of 0x80 or more would
        // run into the sign bit.
        return static_cast<uint32_t>(head[at]) << 24 | static_cast<uint32_t>(head[at + 1]) << 16 |
               static_cast<uint32_t>(head[at + 2]) << 8 | static_cast<uint32_t>(head[at + 3]);
    };
    return {word(16), word(20), head[25]};
}

bool writeSpriteSheet(const std::string& stem, const std::vector<std::tuple<std::string, int, int>>& frames)
{
    const std::filesystem::path parent = std::filesystem::path(stem).parent_path();
    // A stem without a directory has an empty parent and needs none made. A directory that cannot
    // be created throws rather than returning false.
    if (!parent.empty())
        std::filesystem::create_directories(parent);
    // Starting at 1 keeps the picture valid for an empty list and leaves one spare column on the
    // right: frames of 10 x 20 and 30 x 5 give a 41 x 20 sheet, with the second frame at x = 10.
    int width = 1;
    int height = 1;
    for (const auto& [name, w, h] : frames) {
        width += w;
        height = std::max(height, h);
    }
    if (!writeSolidPng(stem + ".png", width, height, engine::Color4B(200, 120, 40, 255)))
        return false;
    engine::ValueMap named;
    int x = 0;
    for (const auto& [name, w, h] : frames) {
        named[name] = engine::Value(engine::ValueMap{{"x", engine::Value(x)}, {"y", engine::Value(0)},
                                                     {"w", engine::Value(w)}, {"h", engine::Value(h)}});
        x += w;
    }
    // The plist names its texture by file name alone, without the directory: "out/gems" gives
    // "gems.png".
    const size_t slash = stem.rfind('/');
    const std::string texture = (slash == std::string::npos ? stem : stem.substr(slash + 1)) + ".png";
    engine::ValueMap sheet{{"frames", engine::Value(named)},
                           {"metadata", engine::Value(engine::ValueMap{{"textureFileName", engine::Value(texture)}})}};
    return engine::FileUtils::getInstance()->writeValueMapToFile(sheet, stem + ".plist");
}

void addScrollBarFrames()
{
    std::vector<unsigned char> rgba(32 * 32 * 4, 255);
    auto* texture = new engine::Texture2D();
    // Both frames are cut from the same white square and overlap, which does no harm with one
    // colour. If the texture fails to initialise, no frame is added and nothing reports it.
    if (texture->initWithData(rgba.data(), rgba.size(), 32, 32)) {
        engine::SpriteFrameCache* cache = engine::SpriteFrameCache::getInstance();
        cache->addSpriteFrame(engine::SpriteFrame::createWithTexture(texture, engine::Rect(0, 0, 14, 20)),
                              "ui_scroll_bar.png");
        cache->addSpriteFrame(engine::SpriteFrame::createWithTexture(texture, engine::Rect(0, 0, 20, 15)),
                              "ui_scroll_base.png");
    }
    // Gives up the reference from new; after a success the cached frames keep the texture alive.
    texture->release();
}

} // namespace pomutest
