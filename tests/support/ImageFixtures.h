#pragma once
// Small PNG files for texture, sprite and render-texture tests.

#include "engine/Types.h"

#include <string>

namespace pomutest {

/// Writes a width x height PNG of one colour to path; true on success.
bool writeSolidPng(const std::string& path, int width, int height, const engine::Color4B& color);

/// Writes a PNG whose pixel (x, y) from the top-left has r = x, g = y, b = 7, a = 255.
bool writeGradientPng(const std::string& path, int width, int height);

} // namespace pomutest
