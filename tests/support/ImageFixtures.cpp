#include "support/ImageFixtures.h"

#include "engine/Image.h"
#include "engine/RefPtr.h"

#include <vector>

namespace pomutest {

namespace {
bool save(const std::string& path, int width, int height, const std::vector<unsigned char>& pixels)
{
    engine::RefPtr<engine::Image> image(new engine::Image());
    image->release();
    return image->initWithRawData(pixels.data(), pixels.size(), width, height) && image->saveToFile(path, false);
}
} // namespace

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

} // namespace pomutest
