#include "engine/FontMetrics.h"

#include "engine/FileUtils.h"
#include "engine/Log.h"

#include <ft2build.h>
#include FT_FREETYPE_H

#include <algorithm>
#include <cmath>
#include <mutex>
#include <unordered_map>
#include <vector>

namespace engine {

struct FontMetrics::Face {
    FT_Face face = nullptr;
    std::vector<unsigned char> bytes; // FreeType reads the font from here while the face lives
    std::mutex mutex;
    std::unordered_map<uint64_t, float> advances; // (size in 1/64 px << 32 | code point) -> advance

    // The destructor body runs before the members are destroyed, so FreeType closes the face while
    // bytes still exists.
    ~Face()
    {
        if (face)
            FT_Done_Face(face);
    }
};

namespace {

std::mutex g_cacheMutex;
FT_Library g_library = nullptr;
std::unordered_map<std::string, std::vector<std::string>> g_standIns;
// A file that is no font is remembered as null; a missing one is looked for again
// next time, since resources may be downloaded later.
std::unordered_map<std::string, std::shared_ptr<FontMetrics::Face>> g_faces;

std::shared_ptr<FontMetrics::Face> openFace(const std::string& fontFile)
{
    // Held through the whole open, so two callers asking for the same path at once end up with the
    // same face instead of loading it twice.
    std::lock_guard<std::mutex> lock(g_cacheMutex);
    const auto cached = g_faces.find(fontFile);
    if (cached != g_faces.end())
        return cached->second;
    std::shared_ptr<FontMetrics::Face> result;
    FileUtils* files = FileUtils::getInstance();
    if (!files->isFileExist(fontFile))
        return result;
    {
        if (!g_library && FT_Init_FreeType(&g_library) != 0)
            g_library = nullptr;
        auto face = std::make_shared<FontMetrics::Face>();
        face->bytes = files->getDataFromFile(fontFile);
        if (g_library && !face->bytes.empty() &&
            FT_New_Memory_Face(g_library, face->bytes.data(), static_cast<FT_Long>(face->bytes.size()), 0,
                               &face->face) == 0) {
            result = face;
        } else {
            // With a null handle, ~Face has nothing to close when this unused object goes away.
            face->face = nullptr;
            log("FontMetrics: %s is not a font FreeType can read; using the fixed metric", fontFile.c_str());
        }
    }
    g_faces[fontFile] = result;
    return result;
}

std::vector<std::string> standInsOf(const std::string& fontFile)
{
    // Returns a copy so that the caller can walk the list without the lock. openFace takes the
    // same non-recursive mutex, so calling it while the lock is held here would deadlock.
    std::lock_guard<std::mutex> lock(g_cacheMutex);
    const auto it = g_standIns.find(fontFile);
    return it == g_standIns.end() ? std::vector<std::string>() : it->second;
}

// Rounds to whole pixels and never below one: 12.4 gives 12, 12.5 gives 13 and 0.3 gives 1.
FT_UInt pixelsOf(float size) { return static_cast<FT_UInt>(std::max(1L, std::lround(size))); }

} // namespace

FontMetrics FontMetrics::forFont(const std::string& fontFile, float size)
{
    FontMetrics metrics;
    metrics._size = std::max(0.0f, size);
    // The fixed height is set first and stays unless a face takes over: size 20 gives 24. A
    // negative size has become 0 by now and gives 0.
    metrics._lineHeight = metrics._size * FIXED_LINE_HEIGHT;
    if (fontFile.empty() || metrics._size <= 0)
        return metrics;
    std::vector<std::shared_ptr<Face>> faces;
    if (FileUtils::getInstance()->isFileExist(fontFile)) {
        if (auto own = openFace(fontFile))
            faces.push_back(own);
    } else {
        for (const std::string& path : standInsOf(fontFile))
            if (auto face = openFace(path))
                faces.push_back(face);
    }
    float lineHeight = 0;
    for (const auto& face : faces) {
        std::lock_guard<std::mutex> lock(face->mutex);
        // A face that cannot take this size is left out, so it affects neither the line height nor
        // advance. The order of the others is kept, because advance prefers earlier faces.
        if (FT_Set_Pixel_Sizes(face->face, 0, pixelsOf(metrics._size)) != 0)
            continue;
        // FreeType gives this height in 1/64 pixel: 896 becomes 14.
        lineHeight = std::max(lineHeight, static_cast<float>(face->face->size->metrics.height) / 64.0f);
        metrics._faces.push_back(face);
    }
    if (!metrics._faces.empty())
        metrics._lineHeight = lineHeight;
    return metrics;
}

float FontMetrics::advance(char32_t codePoint) const
{
    if (_faces.empty())
        return _size * (isWide(codePoint) ? FIXED_WIDE_ADVANCE : FIXED_ADVANCE);
    // The first face that has the glyph measures it; with none, the first face's missing-glyph box.
    size_t pick = 0;
    // Each lock ends with its loop pass, so the chosen face can be locked again below. Glyph index
    // 0 is FreeType's answer for a character the font lacks.
    for (size_t i = 0; i < _faces.size(); ++i) {
        std::lock_guard<std::mutex> lock(_faces[i]->mutex);
        if (FT_Get_Char_Index(_faces[i]->face, codePoint) != 0) {
            pick = i;
            break;
        }
    }
    Face& face = *_faces[pick];
    std::lock_guard<std::mutex> lock(face.mutex);
    const FT_UInt pixels = pixelsOf(_size);
    // The upper half is the rounded pixel size, so 12.4 and 12.0 share the entry (12 << 32) | 0x41
    // for 'A'. Both are therefore measured at 12 pixels.
    const uint64_t key = (static_cast<uint64_t>(pixels) << 32) | codePoint;
    const auto cached = face.advances.find(key);
    if (cached != face.advances.end())
        return cached->second;
    float advance = 0;
    // Sizes are shared by every user of the face, so set ours before each load.
    if (FT_Set_Pixel_Sizes(face.face, 0, pixels) == 0 &&
        FT_Load_Char(face.face, codePoint, FT_LOAD_DEFAULT | FT_LOAD_NO_HINTING) == 0)
        advance = static_cast<float>(face.face->glyph->advance.x) / 64.0f;
    // A failed load is stored as 0 as well, so it is not tried again while this face lives.
    face.advances.emplace(key, advance);
    return advance;
}

// Replaces any earlier list for the name. FontMetrics objects already built keep the faces they
// took.
void FontMetrics::setStandIn(const std::string& fontFile, std::vector<std::string> faces)
{
    std::lock_guard<std::mutex> lock(g_cacheMutex);
    if (faces.empty())
        g_standIns.erase(fontFile);
    else
        g_standIns[fontFile] = std::move(faces);
}

// Tells whether a list is registered, not whether its files exist; forFont finds that out when it
// opens them.
bool FontMetrics::hasStandIn(const std::string& fontFile)
{
    std::lock_guard<std::mutex> lock(g_cacheMutex);
    return g_standIns.count(fontFile) != 0;
}

void FontMetrics::clearStandIns()
{
    std::lock_guard<std::mutex> lock(g_cacheMutex);
    g_standIns.clear();
}

std::vector<std::string> FontMetrics::installedBoldSansFaces()
{
    // Where Debian's fonts-dejavu-core and fonts-wqy-microhei put them (scripts/setup installs both).
    static const char* const CANDIDATES[] = {
        "/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf",
        "/usr/share/fonts/truetype/wqy/wqy-microhei.ttc",
    };
    // Keeps the order of CANDIDATES, which decides the face that measures a character both fonts
    // have.
    std::vector<std::string> faces;
    for (const char* path : CANDIDATES)
        if (FileUtils::getInstance()->isFileExist(path))
            faces.emplace_back(path);
    return faces;
}

// Also used by Label to find line breaks. U+3042 (hiragana) lies in 0x3041-0x33FF and is wide;
// half-width katakana U+FF71 lies past 0xFF60 and is not.
bool FontMetrics::isWide(char32_t c)
{
    return (c >= 0x1100 && c <= 0x115F) || (c >= 0x2E80 && c <= 0x303E) || (c >= 0x3041 && c <= 0x33FF) ||
           (c >= 0x3400 && c <= 0x4DBF) || (c >= 0x4E00 && c <= 0x9FFF) || (c >= 0xA000 && c <= 0xA4CF) ||
           (c >= 0xAC00 && c <= 0xD7A3) || (c >= 0xF900 && c <= 0xFAFF) || (c >= 0xFE30 && c <= 0xFE4F) ||
           (c >= 0xFF00 && c <= 0xFF60) || (c >= 0xFFE0 && c <= 0xFFE6) || (c >= 0x20000 && c <= 0x3FFFD);
}

void FontMetrics::purgeCache()
{
    std::lock_guard<std::mutex> lock(g_cacheMutex);
    g_faces.clear();
}

} // namespace engine
