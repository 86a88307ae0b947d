/*
 * Fills a texture's pixel memory from a decoded image or raw bytes, and reads single pixels from
 * it with bounds checks.
 */
#include "engine/Texture2D.h"

#include "engine/Image.h"

namespace engine {

bool Texture2D::initWithImage(const Image* image)
{
    if (!image || image->getData().empty())
        return false;
    _width = image->getWidth();
    _height = image->getHeight();
    _hasAlpha = image->hasAlpha();
    _data = image->getData();
    return true;
}

bool Texture2D::initWithData(const unsigned char* rgba, size_t size, int width, int height)
{
    // The sides are known to be positive before they are cast to size_t, where a negative value
    // would become huge.
    if (!rgba || width <= 0 || height <= 0 ||
        size != static_cast<size_t>(width) * static_cast<size_t>(height) * 4)
        return false;
    _width = width;
    _height = height;
    _data.assign(rgba, rgba + size);
    return true;
}

Color4B Texture2D::getPixel(int x, int y) const
{
    if (x < 0 || y < 0 || x >= _width || y >= _height)
        return {0, 0, 0, 0};
    // Four bytes per pixel, row by row: at width 4, pixel (1, 2) starts at byte (2 * 4 + 1) * 4 =
    // 36.
    const size_t i = (static_cast<size_t>(y) * _width + x) * 4;
    return {_data[i], _data[i + 1], _data[i + 2], _data[i + 3]};
}

} // namespace engine
