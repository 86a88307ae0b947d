#pragma once
// Small PNG files for texture, sprite and render-texture tests.

#include "engine/Types.h"

#include <cstdint>
#include <string>
#include <vector>

namespace pomutest {

/// Writes a width x height PNG of one colour to path; true on success.
bool writeSolidPng(const std::string& path, int width, int height, const engine::Color4B& color);

/// Writes the sheet "<dir>/<sheet>.plist" with its picture "<dir>/<sheet>.png" (width x height, one colour) and
/// one frame of the whole picture named `frame`; true on success.
bool writeSpriteSheet(const std::string& dir, const std::string& sheet, const std::string& frame, int width,
                      int height);

/// Puts the scroll bar's two frames ("ui_scroll_bar.png", "ui_scroll_base.png") into the sprite-frame cache, so
/// lists and pages make their scroll bars.
void addScrollBarFrames();

/// Writes a PNG whose pixel (x, y) from the top-left has r = x, g = y, b = 7, a = 255.
bool writeGradientPng(const std::string& path, int width, int height);

/// A PNG of a few dozen bytes whose header claims width x height RGBA pixels:
/// a valid signature and header chunk, one tiny data chunk, the end chunk.
std::vector<unsigned char> pngClaiming(uint32_t width, uint32_t height);

} // namespace pomutest
