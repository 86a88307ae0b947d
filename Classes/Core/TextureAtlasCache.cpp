/*
 * Draws a numbered series of images into screen-sized render textures, left to right in rows, and
 * records where each one landed in a dictionary that the sprite frame cache loads together with
 * the texture. The image number runs on across pages: the inner loop stops at the first image that
 * no longer fits, and the outer loop opens the next page with that same number. Pages count from
 * 0, and the count returned by packing is what removal needs to find the dictionaries again.
 */
#include "Core/TextureAtlasCache.h"

#include "engine/Director.h"
#include "engine/FileUtils.h"
#include "engine/Log.h"
#include "engine/RenderTexture.h"
#include "engine/Sprite.h"
#include "engine/SpriteFrameCache.h"
#include "engine/Texture2D.h"
#include "engine/Value.h"

#include <algorithm>
#include <cstdio>

namespace {

// Gap before the first image, above the first row and between neighbours. With linear filtering a
// sample at an image's edge can reach the next texel, which the gap keeps transparent.
constexpr int SPACING = 2;

// The format must hold exactly one int conversion: "medal_%03d.png" with 7 gives "medal_007.png".
// Results longer than 255 characters are cut.
std::string formatNumber(const std::string& format, int number)
{
    char buffer[256];
    std::snprintf(buffer, sizeof(buffer), format.c_str(), number);
    return buffer;
}

std::string pair(int a, int b)
{
    char buffer[64];
    std::snprintf(buffer, sizeof(buffer), "{%d, %d}", a, b);
    return buffer;
}

// Nothing is trimmed or rotated, so the offset is zero and both sizes equal the drawn size. An
// image of 100 x 80 at (2, 2) gets the textureRect "{{2, 2}, {100, 80}}".
engine::ValueMap frameEntry(int x, int y, int w, int h)
{
    char rect[128];
    std::snprintf(rect, sizeof(rect), "{{%d, %d}, {%d, %d}}", x, y, w, h);
    engine::ValueMap entry;
    entry["aliases"] = engine::ValueVector();
    entry["spriteOffset"] = pair(0, 0);
    entry["spriteSize"] = pair(w, h);
    entry["spriteSourceSize"] = pair(w, h);
    entry["textureRect"] = std::string(rect);
    entry["textureRotated"] = false;
    return entry;
}

} // namespace

// Packing and removal both build their paths here, so they must go on agreeing on this scheme.
std::string TextureAtlasCache::pageDictionaryPath(const std::string& atlasName, int page)
{
    return engine::FileUtils::getInstance()->getWritablePath() + atlasName + "_" + std::to_string(page) + ".plist";
}

int TextureAtlasCache::add(const std::string& fileNameFormat, const std::string& directory,
                           const std::string& atlasName, int first, int last)
{
    const engine::Size visible = engine::Director::getInstance()->getVisibleSize();
    const int pageWidth = static_cast<int>(visible.width);
    const int pageHeight = static_cast<int>(visible.height);
    auto* frameCache = engine::SpriteFrameCache::getInstance();

    int pages = 0;
    // 64-bit so that a series running up to the largest int cannot overflow.
    int64_t number = first;
    // Set at the first missing file of an open-ended series. The number stays on that file, so
    // without this flag the outer loop would open empty pages without end.
    bool seriesEnded = false;
    while (number <= last && !seriesEnded) {
        engine::RenderTexture* page = engine::RenderTexture::create(pageWidth, pageHeight,
                                                                    engine::RenderTexture::PixelFormat::RGBA8888);
        // Without a render texture packing stops; the pages finished before stay registered and
        // counted.
        if (!page)
            break;
        // Sprites visited between here and page->end() are drawn into this page, on a transparent
        // ground.
        page->beginWithClear(0, 0, 0, 0);
        page->getTexture()->setAntiAliasTexParameters();
        engine::ValueMap frames;
        int x = SPACING;
        int y = SPACING;
        int rowHeight = 0;
        // No start value: the number carries on from where the previous page stopped.
        for (; number <= last; ++number) {
            const std::string name = formatNumber(fileNameFormat, static_cast<int>(number));
            engine::Sprite* sprite = engine::Sprite::create(directory + name);
            if (!sprite) {
                // Only an open-ended series ends at a gap; with a real last number the missing
                // file is skipped and the next one tried.
                if (last == UNTIL_MISSING) {
                    seriesEnded = true;
                    break;
                }
                continue;
            }
            sprite->getTexture()->setAntiAliasTexParameters();
            const int w = static_cast<int>(sprite->getContentSize().width);
            const int h = static_cast<int>(sprite->getContentSize().height);
            // The place is worked out in copies, because an image that is left out must not move
            // the position for the one after it.
            int nextY = y;
            int nextRowHeight = rowHeight;
            int nextX = x;
            // On a page 640 wide, images of 200 land at x = 2, 204 and 406. The fourth would reach
            // 608 + 200 = 808, so it starts a new row at x = 2, below the tallest image of this
            // row plus the gap.
            if (x + w > pageWidth) {
                nextX = SPACING;
                nextY = y + rowHeight + SPACING;
                nextRowHeight = h;
            } else {
                nextRowHeight = std::max(rowHeight, h);
            }
            if (nextY + nextRowHeight > pageHeight) {
                if (frames.empty()) {
                    // Larger than a whole page: it can never fit, so it is left out.
                    engine::log("atlas %s: %s does not fit on a page", atlasName.c_str(), name.c_str());
                    continue;
                }
                break; // the page is full; this number starts the next one
            }
            x = nextX;
            y = nextY;
            rowHeight = nextRowHeight;
            // Render targets hold rows bottom-up: drawn flipped at (x, y), the image reads
            // upright at (x, y) from the top of the texture, where the frame rect points.
            sprite->setAnchorPoint(engine::Vec2(0, 0));
            sprite->setPosition(static_cast<float>(x), static_cast<float>(y));
            sprite->setFlippedY(true);
            sprite->visit();
            // The key is the file name without its directory, and so becomes the name of the
            // sprite frame.
            frames[name] = frameEntry(x, y, w, h);
            x += w + SPACING;
        }
        page->end();

        engine::ValueMap metadata;
        metadata["format"] = 3;
        metadata["pixelFormat"] = std::string("RGBA8888");
        metadata["premultiplyAlpha"] = false;
        metadata["size"] = pair(pageWidth, pageHeight);
        // No picture of this name is written here; the frames take their texture from the page
        // passed along with the dictionary path.
        const std::string textureName = atlasName + "_" + std::to_string(pages) + ".png";
        metadata["realTextureFileName"] = textureName;
        metadata["TextureFileName"] = textureName;
        engine::ValueMap dictionary;
        dictionary["frames"] = std::move(frames);
        dictionary["metadata"] = std::move(metadata);

        const std::string path = pageDictionaryPath(atlasName, pages);
        // Frames of an earlier atlas at this path are dropped before the new dictionary replaces
        // its file.
        frameCache->removeSpriteFramesFromFile(path);
        // A failed write leaves an older dictionary at the path, whose frames would point into this texture.
        if (engine::FileUtils::getInstance()->writeValueMapToFile(dictionary, path))
            frameCache->addSpriteFramesWithFile(path, page->getTexture());
        else
            engine::log("atlas %s: cannot write %s", atlasName.c_str(), path.c_str());
        ++pages;
    }
    return pages;
}

// Pass the count that add returned. Frames are unregistered while the dictionary listing them
// still exists, and only then is the file deleted.
void TextureAtlasCache::remove(const std::string& atlasName, int pageCount)
{
    auto* files = engine::FileUtils::getInstance();
    for (int page = 0; page < pageCount; ++page) {
        const std::string path = pageDictionaryPath(atlasName, page);
        engine::SpriteFrameCache::getInstance()->removeSpriteFramesFromFile(path);
        if (files->isFileExist(path))
            files->removeFile(path);
    }
}
