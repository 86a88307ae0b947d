#pragma once
// Small PNG files for texture, sprite and render-texture tests.

#include "engine/Types.h"

#include <cstdint>
#include <string>
#include <tuple>
#include <vector>

namespace pomutest {

/// Writes a width x height PNG of one colour to path; true on success.
bool writeSolidPng(const std::string& path, int width, int height, const engine::Color4B& color);

/// Puts the scroll bar's two frames ("ui_scroll_bar.png", "ui_scroll_base.png") into the sprite-frame cache, so
/// lists and pages make their scroll bars.
void addScrollBarFrames();

/// Writes a PNG whose pixel (x, y) from the top-left has r = x, g = y, b = 7, a = 255.
bool writeGradientPng(const std::string& path, int width, int height);


/// What a PNG file's header says: its size and colour type (2 RGB, 6 RGBA); all 0 when it is no PNG.
struct PngHeader
{
    uint32_t width = 0;
    uint32_t height = 0;
    int colorType = 0;
};
[[nodiscard]] PngHeader readPngHeader(const std::string& path);
/// Writes a sprite sheet: "<stem>.png" with the frames side by side (one colour) and "<stem>.plist" naming
/// each frame (name, width, height) at its place; true on success.
bool writeSpriteSheet(const std::string& stem, const std::vector<std::tuple<std::string, int, int>>& frames);

/// A PNG of a few dozen bytes whose header claims width x height RGBA pixels:
/// a valid signature and header chunk, one tiny data chunk, the end chunk.
std::vector<unsigned char> pngClaiming(uint32_t width, uint32_t height);

} // namespace pomutest
