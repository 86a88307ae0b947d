/*
 * Saves a small picture as PNG, decodes it again from file and memory, and then feeds the decoder
 * damaged or oversized input. A refused image must give a reason through getError and hold no
 * pixels. The pixel cap is static and shared by all images, so the test that lowers it has to put
 * the default back.
 */
#include "engine/Image.h"

#include "engine/FileUtils.h"
#include "engine/RefPtr.h"
#include "support/ImageFixtures.h"
#include "support/TempDir.h"

#include <gtest/gtest.h>

namespace {

using engine::FileUtils;
using engine::Image;
using engine::RefPtr;

RefPtr<Image> newImage()
{
    RefPtr<Image> image(new Image());
    // The RefPtr holds its own reference. Releasing the one that came from new leaves the returned
    // pointer as sole owner.
    image->release();
    return image;
}

// A 3x2 picture with distinct pixels, partly transparent.
std::vector<unsigned char> samplePixels()
{
    // Four bytes per pixel, red, green, blue, alpha: 3 * 2 * 4 = 24. The third pixel is blue with
    // alpha 0, so a round trip that multiplied colour by alpha would lose its 255.
    return {255, 0,   0,   255, 0,  255, 0,  128, 0,  0,  255, 0,  //
            10,  20,  30,  40,  50, 60,  70, 80,  90, 100, 110, 255};
}

TEST(ImageTest, WrittenPngReadsBackWithSizeAndPixels)
{
    pomutest::TempDir dir;
    const std::vector<unsigned char> pixels = samplePixels();
    auto image = newImage();
    ASSERT_TRUE(image->initWithRawData(pixels.data(), pixels.size(), 3, 2));
    // Passing false keeps the alpha channel; the default in the next call drops it.
    ASSERT_TRUE(image->saveToFile(dir.file("rgba.png"), false)) << image->getError();
    ASSERT_TRUE(image->saveToFile(dir.file("rgb.png"))) << image->getError();

    auto back = newImage();
    ASSERT_TRUE(back->initWithImageFile(dir.file("rgba.png"))) << back->getError();
    EXPECT_EQ(back->getWidth(), 3);
    EXPECT_EQ(back->getHeight(), 2);
    EXPECT_TRUE(back->hasAlpha());
    EXPECT_EQ(back->getData(), pixels);

    // Loads into the image that already holds the first picture, so the new result has to replace
    // both pixels and alpha flag.
    ASSERT_TRUE(back->initWithImageFile(dir.file("rgb.png"))) << back->getError();
    EXPECT_FALSE(back->hasAlpha());
    std::vector<unsigned char> opaque = pixels;
    // Alpha sits at bytes 3, 7 and so on up to 23. The decoded data keeps four bytes per pixel
    // even when the file has no alpha.
    for (size_t i = 3; i < opaque.size(); i += 4)
        opaque[i] = 255;
    EXPECT_EQ(back->getData(), opaque) << "saving without alpha keeps the colours and makes them opaque";

    // From memory, as an HTTP body arrives.
    const auto bytes = FileUtils::getInstance()->getDataFromFile(dir.file("rgba.png"));
    ASSERT_TRUE(back->initWithImageData(bytes.data(), bytes.size())) << back->getError();
    EXPECT_EQ(back->getData(), pixels);
}

TEST(ImageTest, BadDataIsACleanError)
{
    pomutest::TempDir dir;
    const std::vector<unsigned char> pixels = samplePixels();
    auto image = newImage();
    ASSERT_TRUE(image->initWithRawData(pixels.data(), pixels.size(), 3, 2));
    ASSERT_TRUE(image->saveToFile(dir.file("good.png"), false));
    const auto good = FileUtils::getInstance()->getDataFromFile(dir.file("good.png"));

    std::vector<unsigned char> flipped = good;
    flipped[flipped.size() / 2] ^= 0xff; // breaks the compressed data or its checksum
    // Ten bytes, enough to pass the length check, so the signature is what refuses it.
    const std::vector<unsigned char> notPng = {'G', 'I', 'F', '8', '9', 'a', 0, 0, 0, 0};
    // The signature and header chunk of a PNG take 33 bytes, so 30 stops inside the header's
    // checksum. Cutting 20 from the end removes the 12-byte end chunk and 8 bytes of the chunk
    // before it.
    const struct {
        const char* name;
        std::vector<unsigned char> bytes;
        const char* reason;
    } cases[] = {
        {"empty", {}, "too short"},
        {"not a png", notPng, "bad signature"},
        {"header only", std::vector<unsigned char>(good.begin(), good.begin() + 30), "bad PNG"},
        {"cut short", std::vector<unsigned char>(good.begin(), good.end() - 20), "bad PNG"},
        {"corrupt", flipped, "bad PNG"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        auto back = newImage();
        EXPECT_FALSE(back->initWithImageData(c.bytes.data(), c.bytes.size()));
        EXPECT_NE(back->getError().find(c.reason), std::string::npos) << back->getError();
        EXPECT_EQ(back->getWidth(), 0);
        EXPECT_TRUE(back->getData().empty());
    }
    auto missing = newImage();
    EXPECT_FALSE(missing->initWithImageFile(dir.file("missing.png")));
    EXPECT_NE(missing->getError().find("not found"), std::string::npos) << missing->getError();
    // 4x2 needs 32 bytes and only 24 are given.
    EXPECT_FALSE(image->initWithRawData(pixels.data(), pixels.size(), 4, 2)) << "size must match";
}

// A header may claim any size; the claim is refused before pixel memory is
// taken when it passes the cap or when the data is too short to hold it.
TEST(ImageTest, HugeClaimsAreRefusedBeforeAllocating)
{
    // The cap equals 4096 * 4096. 4097x4096 is one column over it, while 4096x4096 just fits and
    // fails on the data length instead. 9000x1 is far below the cap, so a limit on the side length
    // refuses it.
    const struct {
        uint32_t width, height;
        const char* reason;
    } cases[] = {
        {8192, 8192, "more than the limit of 16777216 pixels"},
        {4097, 4096, "more than the limit"},
        {4096, 4096, "too short for its size 4096x4096"},
        {9000, 1, "out of range"},
        {64, 64, "bad PNG"}, // plausible: refused by the decoder itself
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.width) + "x" + std::to_string(c.height));
        const auto bytes = pomutest::pngClaiming(c.width, c.height);
        ASSERT_LT(bytes.size(), 80u);
        auto image = newImage();
        EXPECT_FALSE(image->initWithImageData(bytes.data(), bytes.size()));
        EXPECT_NE(image->getError().find(c.reason), std::string::npos) << image->getError();
        EXPECT_TRUE(image->getData().empty());
    }

    // The cap is a setting; a real picture at the cap still decodes.
    pomutest::TempDir dir;
    ASSERT_TRUE(pomutest::writeSolidPng(dir.file("wide.png"), 300, 2, {1, 2, 3, 255}));
    // The picture has 300 * 2 = 600 pixels: a cap of 599 refuses it and 600 accepts it, so the
    // limit is inclusive.
    Image::setMaxDecodedPixels(599);
    auto image = newImage();
    EXPECT_FALSE(image->initWithImageFile(dir.file("wide.png")));
    EXPECT_NE(image->getError().find("limit of 599 pixels"), std::string::npos) << image->getError();
    Image::setMaxDecodedPixels(600);
    EXPECT_TRUE(image->initWithImageFile(dir.file("wide.png"))) << image->getError();
    // The checks since the cap was lowered are EXPECTs, which do not return early. An ASSERT
    // failing there would skip this reset and leave later tests with the small cap.
    Image::setMaxDecodedPixels(Image::DEFAULT_MAX_DECODED_PIXELS);
}

} // namespace
