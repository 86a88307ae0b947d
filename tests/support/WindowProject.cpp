/*
 * Sets up a window project in a temporary directory: the fixture file is copied there and its
 * picture is painted in memory and saved beside it.
 */
#include "support/WindowProject.h"

#include "engine/Image.h"

#include <filesystem>
#include <stdexcept>
#include <vector>

namespace pomutest {

bool writeWindowCellMapPicture(const std::string& path)
{
    constexpr int WIDTH = 520, HEIGHT = 204, BLOCK_W = 52, BLOCK_H = 68;
    std::vector<unsigned char> rgba(static_cast<size_t>(WIDTH) * HEIGHT * 4);
    for (int y = 0; y < HEIGHT; ++y) {
        for (int x = 0; x < WIDTH; ++x) {
            unsigned char* p = &rgba[(static_cast<size_t>(y) * WIDTH + x) * 4];
            // Pixel (110, 70) is in column 2, row 1 and gets (48, 80, 231). The last block, column
            // 9 and row 2, gives (216, 160, 147), so no channel overflows a byte.
            const int column = x / BLOCK_W, row = y / BLOCK_H;
            p[0] = static_cast<unsigned char>(column * 24);
            p[1] = static_cast<unsigned char>(row * 80);
            p[2] = static_cast<unsigned char>(255 - column * 12);
            p[3] = 255;
        }
    }
    engine::Image image;
    return image.initWithRawData(rgba.data(), rgba.size(), WIDTH, HEIGHT) && image.saveToFile(path, false);
}

WindowProject::WindowProject()
{
    // copy_file throws by itself on failure; the picture reports by its result, which is turned
    // into an exception below.
    std::filesystem::copy_file(sourcePath("tests/fixtures/anim/window.ssbp"), projectPath());
    if (!writeWindowCellMapPicture(picturePath()))
        throw std::runtime_error("window project: cannot write " + picturePath());
}

} // namespace pomutest
