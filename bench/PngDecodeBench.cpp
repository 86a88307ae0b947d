// Decoding a 1024 x 1024 PNG through engine::Image beside a bare libpng read
// loop over the same bytes.

#include "engine/FileUtils.h"
#include "engine/Image.h"
#include "engine/RefPtr.h"
#include "support/RatioReporter.h"

#include <benchmark/benchmark.h>
#include <png.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <vector>

namespace {

// Edge length in pixels. Both benchmarks report SIZE * SIZE * 4 = 4,194,304 decoded bytes per
// iteration, so that figure holds only while both decode this one picture.
constexpr int SIZE = 1024;

// A picture with some texture (gradients and a little noise) so compression is realistic.
const std::vector<unsigned char>& pngBytes()
{
    // The lambda runs once, on the first call. Both benchmarks make that call before their timed
    // loops, so building the picture is in neither figure.
    static const std::vector<unsigned char> bytes = [] {
        std::vector<unsigned char> pixels(static_cast<size_t>(SIZE) * SIZE * 4);
        uint32_t noise = 12345;
        for (int y = 0; y < SIZE; ++y) {
            for (int x = 0; x < SIZE; ++x) {
                // Unsigned arithmetic wraps modulo 2^32, and the fixed start value gives the same
                // picture on every run.
                noise = noise * 1103515245u + 12345u;
                unsigned char* p = &pixels[(static_cast<size_t>(y) * SIZE + x) * 4];
                p[0] = static_cast<unsigned char>(x / 4);
                p[1] = static_cast<unsigned char>(y / 4);
                // The shift keeps the top three bits of the noise, 0 to 7, and the cast keeps the
                // low eight bits of the sum: x = 300, y = 5 and noise 3 give 297 + 3 = 300, stored
                // as 44.
                p[2] = static_cast<unsigned char>((x ^ y) + (noise >> 29));
                // x + y reaches 2046, and 2046 >> 4 is 127, so alpha runs from 255 down to 128.
                p[3] = static_cast<unsigned char>(255 - ((x + y) >> 4));
            }
        }
        engine::RefPtr<engine::Image> image(new engine::Image());
        // Gives up the reference that came with new, leaving the RefPtr as the owner.
        image->release();
        const std::string path = (std::filesystem::temp_directory_path() / "pomu-bench-decode.png").string();
        if (!image->initWithRawData(pixels.data(), pixels.size(), SIZE, SIZE) || !image->saveToFile(path, false)) {
            std::fprintf(stderr, "cannot make the benchmark picture\n");
            std::exit(1);
        }
        // The encoded file is read back into memory and then deleted, so the timed loops touch no
        // disk.
        std::vector<unsigned char> data = engine::FileUtils::getInstance()->getDataFromFile(path);
        std::filesystem::remove(path);
        return data;
    }();
    return bytes;
}

void BM_ImageDecode(benchmark::State& state)
{
    const std::vector<unsigned char>& bytes = pngBytes();
    for (auto _ : state) {
        engine::RefPtr<engine::Image> image(new engine::Image());
        image->release();
        if (!image->initWithImageData(bytes.data(), bytes.size())) {
            state.SkipWithError(image->getError().c_str());
            return;
        }
        benchmark::DoNotOptimize(image->getData().data());
    }
    // Counts decoded RGBA bytes, not compressed input, so the rate compares directly with the
    // libpng loop.
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations()) * SIZE * SIZE * 4);
}
BENCHMARK(BM_ImageDecode)->Unit(benchmark::kMillisecond);

// Read cursor over borrowed bytes: the vector behind data must outlive the decode, and offset
// never passes size.
struct MemoryReader {
    const unsigned char* data;
    size_t size;
    size_t offset;
};

// libpng expects exactly length bytes from this callback. When too few are left, png_error does
// not return but jumps to the setjmp in libpngDecode.
void readFromMemory(png_structp png, png_bytep out, png_size_t length)
{
    auto* reader = static_cast<MemoryReader*>(png_get_io_ptr(png));
    if (reader->offset + length > reader->size)
        png_error(png, "read past the end");
    std::memcpy(out, reader->data + reader->offset, length);
    reader->offset += length;
}

// The library call alone: libpng's row reader, expanded to RGBA8.
bool libpngDecode(const std::vector<unsigned char>& bytes, std::vector<unsigned char>& pixels)
{
    png_structp png = png_create_read_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
    png_infop info = png ? png_create_info_struct(png) : nullptr;
    // One test covers both failures, since info stays null when png could not be created.
    if (!info) {
        png_destroy_read_struct(&png, nullptr, nullptr);
        return false;
    }
    MemoryReader reader{bytes.data(), bytes.size(), 0};
    // Any later libpng error lands here a second time with a nonzero value. The pixel buffer
    // belongs to the caller, so the jump skips no destructor of a local vector.
    if (setjmp(png_jmpbuf(png))) {
        png_destroy_read_struct(&png, &info, nullptr);
        return false;
    }
    png_set_read_fn(png, &reader, readFromMemory);
    png_read_info(png, info);
    // These transformations must be requested after png_read_info and before png_read_update_info,
    // which applies them. The 0xff filler goes only to pictures without alpha of their own.
    png_set_expand(png);
    png_set_strip_16(png);
    png_set_gray_to_rgb(png);
    png_set_add_alpha(png, 0xff, PNG_FILLER_AFTER);
    const int passes = png_set_interlace_handling(png);
    png_read_update_info(png, info);
    const png_uint_32 width = png_get_image_width(png, info);
    const png_uint_32 height = png_get_image_height(png, info);
    pixels.resize(static_cast<size_t>(width) * height * 4);
    // An interlaced picture takes seven passes, each over the same rows so that later ones fill in
    // the pixels still missing; any other takes one.
    for (int pass = 0; pass < passes; ++pass)
        for (png_uint_32 y = 0; y < height; ++y)
            png_read_row(png, &pixels[static_cast<size_t>(y) * width * 4], nullptr);
    png_read_end(png, nullptr);
    png_destroy_read_struct(&png, &info, nullptr);
    return true;
}

void BM_LibpngReadLoop(benchmark::State& state)
{
    const std::vector<unsigned char>& bytes = pngBytes();
    // Kept outside the loop, so only the first iteration allocates it; later resizes to the same
    // size do nothing.
    std::vector<unsigned char> pixels;
    for (auto _ : state) {
        if (!libpngDecode(bytes, pixels)) {
            state.SkipWithError("libpng failed");
            return;
        }
        benchmark::DoNotOptimize(pixels.data());
    }
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations()) * SIZE * SIZE * 4);
}
BENCHMARK(BM_LibpngReadLoop)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv)
{
    return pomubench::runWithComparisons(
        argc, argv, {{"BM_ImageDecode", "BM_LibpngReadLoop", "Image decode of a 1024x1024 PNG vs bare libpng"}});
}
