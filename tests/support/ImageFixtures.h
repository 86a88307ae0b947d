#pragma once
// Small PNG files for texture, sprite and render-texture tests.

#include "engine/Types.h"

#include <cstdint>
#include <string>
#include <vector>

namespace pomutest {

/// Writes a width x height PNG of one colour to path; true on success.
bool writeSolidPng(const std::string& path, int width, int height, const engine::Color4B& color);

/// Writes a PNG whose pixel (x, y) from the top-left has r = x, g = y, b = 7, a = 255.
bool writeGradientPng(const std::string& path, int width, int height);

/// A sprite sheet: "<base>.png" of one colour holding the frames one below the other, each width x height, and
/// "<base>.plist" naming them (directories made); true on success.
bool writeSpriteSheet(const std::string& base, const std::vector<std::string>& frames, int width, int height);

/// What a PNG file's header says: its size and colour type (2 RGB, 6 RGBA); all 0 when it is no PNG.
struct PngHeader
{
    uint32_t width = 0;
    uint32_t height = 0;
    int colorType = 0;
};
[[nodiscard]] PngHeader readPngHeader(const std::string& path);

/// A PNG of a few dozen bytes whose header claims width x height RGBA pixels:
/// a valid signature and header chunk, one tiny data chunk, the end chunk.
std::vector<unsigned char> pngClaiming(uint32_t width, uint32_t height);

} // namespace pomutest
