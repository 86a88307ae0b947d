/*
 * Decodes PNG data into RGBA8 pixels and encodes them back, using libpng's simplified png_image
 * interface. File loading reads the bytes and hands them to the in-memory decoder, which checks
 * the header's claims before it allocates pixels. Failed decodes go through fail, which empties
 * the picture and records the reason, so non-empty pixel data goes with a valid width and height.
 * Saving relies on that, and its own failures set the error but leave the picture as it was.
 */
#include "engine/Image.h"

#include "engine/FileUtils.h"

#include <png.h>

#include <atomic>
#include <cstring>

namespace engine {

namespace {

// Atomic because the limit is shared by the whole process and may be changed while another thread
// decodes.
std::atomic<uint64_t> g_maxDecodedPixels{Image::DEFAULT_MAX_DECODED_PIXELS};

// No PNG of this size can be shorter: its rows, at one bit a pixel and a
// filter byte each, packed at deflate's best ratio of 1032 to 1. A header
// claiming a size its data cannot hold is refused before the pixels are
// allocated.
uint64_t minimumPngSize(uint32_t width, uint32_t height)
{
    // Width 10 needs 2 bytes of pixels plus the filter byte, so 3 a row. For 4096 x 4096 that is
    // 513 * 4096 = 2101248 bytes, and the function returns 2036. The 64-bit casts keep the product
    // from wrapping.
    const uint64_t rows = uint64_t(height) * (1 + (uint64_t(width) + 7) / 8);
    return rows / 1032;
}

} // namespace

void Image::setMaxDecodedPixels(uint64_t pixels) { g_maxDecodedPixels = pixels; }

uint64_t Image::getMaxDecodedPixels() { return g_maxDecodedPixels; }

// Returns false in every case so that callers can write "return fail(...)". It does not touch
// _filePath.
bool Image::fail(std::string reason)
{
    _width = 0;
    _height = 0;
    _hasAlpha = false;
    _data.clear();
    _error = std::move(reason);
    return false;
}

bool Image::initWithImageFile(const std::string& path)
{
    FileUtils* files = FileUtils::getInstance();
    const std::string fullPath = files->fullPathForFilename(path);
    std::string bytes;
    std::string error;
    if (!files->readFile(path, bytes, error))
        return fail(error);
    const bool ok = initWithImageData(reinterpret_cast<const unsigned char*>(bytes.data()), bytes.size());
    if (!ok) {
        // The decoder does not know the file name, so it is put in front of its message here.
        _error = path + ": " + _error;
        return false;
    }
    // Must come after the decode, because initWithImageData clears the path.
    _filePath = fullPath;
    return true;
}

bool Image::initWithImageData(const unsigned char* data, size_t size)
{
    _filePath.clear();
    // The signature check below reads eight bytes, so shorter input has to be turned away first.
    if (!data || size < 8)
        return fail("not a PNG (too short)");
    if (png_sig_cmp(data, 0, 8) != 0)
        return fail("not a PNG (bad signature)");

    png_image image;
    // libpng expects the structure zeroed, with the version set, before the first call.
    std::memset(&image, 0, sizeof image);
    image.version = PNG_IMAGE_VERSION;
    if (!png_image_begin_read_from_memory(&image, data, size))
        return fail(std::string("bad PNG: ") + image.message);
    const std::string dimensions = std::to_string(image.width) + "x" + std::to_string(image.height);
    // From here to the decode, each early return must call png_image_free, since a successful
    // begin leaves libpng state allocated. A failed begin has already released it.
    if (image.width == 0 || image.height == 0 || image.width > MAX_DIMENSION || image.height > MAX_DIMENSION) {
        png_image_free(&image);
        return fail("PNG size " + dimensions + " out of range");
    }
    // Tighter than the side limit by default: 8192 x 8192 passes the check above but has 67108864
    // pixels, over the default 16777216.
    if (uint64_t(image.width) * image.height > getMaxDecodedPixels()) {
        png_image_free(&image);
        return fail("PNG size " + dimensions + " is more than the limit of " + std::to_string(getMaxDecodedPixels())
                    + " pixels");
    }
    if (size < minimumPngSize(image.width, image.height)) {
        png_image_free(&image);
        return fail("PNG of " + std::to_string(size) + " bytes is too short for its size " + dimensions);
    }
    // Read before format is overwritten with the requested output; afterwards the flag would be
    // set for every picture.
    const bool sourceAlpha = (image.format & PNG_FORMAT_FLAG_ALPHA) != 0;
    image.format = PNG_FORMAT_RGBA;
    // Decoding fills a local buffer, so the object takes the new pixels only once the whole stream
    // has been read. The row stride of 0 below means tightly packed rows, which gives width * 4
    // bytes each.
    std::vector<unsigned char> pixels(PNG_IMAGE_SIZE(image));
    // A truncated or corrupt stream fails here, and libpng frees its state.
    if (!png_image_finish_read(&image, nullptr, pixels.data(), 0, nullptr))
        return fail(std::string("bad PNG: ") + image.message);
    _width = static_cast<int>(image.width);
    _height = static_cast<int>(image.height);
    _hasAlpha = sourceAlpha;
    _data = std::move(pixels);
    _error.clear();
    return true;
}

bool Image::initWithRawData(const unsigned char* rgba, size_t size, int width, int height)
{
    _filePath.clear();
    if (!rgba || width <= 0 || height <= 0 || width > MAX_DIMENSION || height > MAX_DIMENSION)
        return fail("raw image size out of range");
    // The range check above makes the casts valid and bounds the product at 8192 * 8192 * 4 =
    // 268435456, so it cannot overflow even a 32-bit size_t.
    if (size != static_cast<size_t>(width) * static_cast<size_t>(height) * 4)
        return fail("raw image data is not width x height RGBA8");
    _width = width;
    _height = height;
    // Set without looking at the pixels, so fully opaque raw data reports alpha too.
    _hasAlpha = true;
    _data.assign(rgba, rgba + size);
    _error.clear();
    return true;
}

bool Image::saveToFile(const std::string& path, bool isToRGB)
{
    if (_data.empty()) {
        _error = "nothing to save";
        return false;
    }
    png_image image;
    std::memset(&image, 0, sizeof image);
    image.version = PNG_IMAGE_VERSION;
    image.width = static_cast<png_uint_32>(_width);
    image.height = static_cast<png_uint_32>(_height);
    std::vector<unsigned char> rgb;
    const unsigned char* source = _data.data();
    if (isToRGB) {
        // Alpha is dropped, not blended: the colour channels are kept as they are.
        image.format = PNG_FORMAT_RGB;
        rgb.resize(static_cast<size_t>(_width) * _height * 3);
        // Four bytes in, three out: two pixels turn 8 bytes into 6.
        for (size_t i = 0, o = 0; i < _data.size(); i += 4, o += 3) {
            rgb[o] = _data[i];
            rgb[o + 1] = _data[i + 1];
            rgb[o + 2] = _data[i + 2];
        }
        source = rgb.data();
    } else {
        image.format = PNG_FORMAT_RGBA;
    }
    // With a null buffer libpng only reports the size needed. The second call does the writing and
    // updates encodedSize to the bytes really used, hence the resize afterwards.
    png_alloc_size_t encodedSize = 0;
    if (!png_image_write_to_memory(&image, nullptr, &encodedSize, 0, source, 0, nullptr)) {
        _error = std::string("cannot encode PNG: ") + image.message;
        return false;
    }
    std::vector<unsigned char> encoded(encodedSize);
    if (!png_image_write_to_memory(&image, encoded.data(), &encodedSize, 0, source, 0, nullptr)) {
        _error = std::string("cannot encode PNG: ") + image.message;
        return false;
    }
    encoded.resize(encodedSize);
    std::string error;
    if (!FileUtils::getInstance()->writeFile(encoded.data(), encoded.size(), path, error)) {
        _error = error;
        return false;
    }
    _error.clear();
    return true;
}

} // namespace engine
