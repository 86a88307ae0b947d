/*
 * Turns sheet files or ready-made maps into named sprite frames and hands them out by name.
 * Loading by file resolves the sheet path, reads the value map, gets a texture from the texture
 * cache or the caller, and ends in addFrames, where each entry is parsed and checked against the
 * texture. One map holds the frames; a second remembers which names came from which resolved sheet
 * path, so that a sheet can be dropped as a unit. A bad entry costs just itself, while a missing
 * sheet, texture or "frames" map fails the load.
 */
#include "engine/SpriteFrameCache.h"

#include "engine/FileUtils.h"
#include "engine/Log.h"
#include "engine/TextureCache.h"

#include <cmath>
#include <cstdlib>
#include <memory>

namespace engine {

namespace {
std::unique_ptr<SpriteFrameCache> g_instance;

std::string directoryOf(const std::string& path)
{
    // The slash stays in the result so a file name can be appended directly: "ui/a.plist" gives
    // "ui/", and a path without a slash gives an empty string.
    const size_t slash = path.rfind('/');
    return slash == std::string::npos ? std::string() : path.substr(0, slash + 1);
}

bool isNumber(const Value& v)
{
    switch (v.getType()) {
    case Value::Type::INTEGER:
    case Value::Type::UNSIGNED:
    case Value::Type::INT64:
    case Value::Type::FLOAT:
    case Value::Type::DOUBLE:
        return true;
    default:
        return false;
    }
}

// A number field: absent gives fallback, present but not a number fails.
bool numberField(const ValueMap& map, const char* key, float fallback, float& out)
{
    const auto it = map.find(key);
    if (it == map.end()) {
        out = fallback;
        return true;
    }
    // The type is checked before converting, so text in a number field rejects the entry even if
    // it spells a number.
    if (!isNumber(it->second))
        return false;
    out = it->second.asFloat();
    // Infinities and NaN are refused here because NaN would pass every comparison in the bounds
    // check of addFrames.
    return std::isfinite(out);
}
// Numbers of a geometry string such as "{{5, 6}, {3, 2}}"; false unless exactly count of them.
bool parseNumbers(const Value& v, size_t count, float* out)
{
    if (v.getType() != Value::Type::STRING)
        return false;
    const std::string s = v.asString();
    size_t found = 0;
    const char* p = s.c_str();
    while (*p) {
        // Braces, commas and spaces count alike as separators, so "{{5, 6}, {3, 2}}" yields 5, 6,
        // 3, 2 in that order.
        if (*p == '{' || *p == '}' || *p == ',' || *p == ' ') {
            ++p;
            continue;
        }
        char* end = nullptr;
        const float number = std::strtof(p, &end);
        // Testing found before the write keeps a surplus number from running past the caller's
        // array; end == p means the text here is no number at all.
        if (end == p || found == count || !std::isfinite(number))
            return false;
        out[found++] = number;
        p = end;
    }
    return found == count;
}

// Both entry layouts are read into this one form, in pixels with upright width and height, so
// addFrames need not know which layout a sheet used.
struct FrameFields {
    float x = 0, y = 0, w = 0, h = 0, offsetX = 0, offsetY = 0, sourceW = 0, sourceH = 0;
    bool rotated = false;
};

// The plist-like keys: "textureRect"/"spriteOffset"/"spriteSourceSize"/"textureRotated"
// (the atlas pages the game writes), or "frame"/"offset"/"sourceSize"/"rotated".
bool readGeometryStrings(const ValueMap& f, FrameFields& out)
{
    // The presence of "textureRect" selects the whole set of key names; if an entry has both
    // rectangles, "frame" and its companions are ignored.
    const bool format3 = f.count("textureRect") > 0;
    float rect[4];
    if (!parseNumbers(f.at(format3 ? "textureRect" : "frame"), 4, rect))
        return false;
    out.x = rect[0], out.y = rect[1], out.w = rect[2], out.h = rect[3];
    float pair[2] = {0, 0};
    const auto offset = f.find(format3 ? "spriteOffset" : "offset");
    if (offset != f.end() && !parseNumbers(offset->second, 2, pair))
        return false;
    out.offsetX = pair[0], out.offsetY = pair[1];
    // The trimmed size is loaded first as the default, so a frame without a source size counts as
    // untrimmed: a 3 x 2 rectangle gets a 3 x 2 original.
    pair[0] = out.w, pair[1] = out.h;
    const auto source = f.find(format3 ? "spriteSourceSize" : "sourceSize");
    if (source != f.end() && !parseNumbers(source->second, 2, pair))
        return false;
    out.sourceW = pair[0], out.sourceH = pair[1];
    const auto rotated = f.find(format3 ? "textureRotated" : "rotated");
    out.rotated = rotated != f.end() && rotated->second.asBool();
    return true;
}

bool readFields(const ValueMap& f, FrameFields& out)
{
    if (f.count("textureRect") || f.count("frame"))
        return readGeometryStrings(f, out);
    // Width and height have no usable default and must be present; the position and offsets fall
    // back to 0.
    if (!f.count("w") || !f.count("h"))
        return false;
    const bool ok = numberField(f, "x", 0, out.x) && numberField(f, "y", 0, out.y) && numberField(f, "w", 0, out.w) &&
                    numberField(f, "h", 0, out.h) && numberField(f, "offsetX", 0, out.offsetX) &&
                    numberField(f, "offsetY", 0, out.offsetY);
    // This has to follow the reads above, since out.w and out.h serve as the fallbacks for the
    // source size.
    if (!ok || !numberField(f, "sourceW", out.w, out.sourceW) || !numberField(f, "sourceH", out.h, out.sourceH))
        return false;
    const auto rotated = f.find("rotated");
    out.rotated = rotated != f.end() && rotated->second.asBool();
    return true;
}

} // namespace

SpriteFrameCache* SpriteFrameCache::getInstance()
{
    if (!g_instance)
        g_instance.reset(new SpriteFrameCache());
    return g_instance.get();
}

void SpriteFrameCache::destroyInstance() { g_instance.reset(); }

bool SpriteFrameCache::readSheet(const std::string& sheetPath, ValueMap& out, std::string& key) const
{
    // The resolved path, not the name the caller gave, becomes the key under which the sheet's
    // frame names are recorded.
    key = FileUtils::getInstance()->fullPathForFilename(sheetPath);
    std::string error;
    if (key.empty() || !FileUtils::getInstance()->readValueMapFile(key, out, error)) {
        log("SpriteFrameCache: %s", key.empty() ? ("sheet not found: " + sheetPath).c_str() : error.c_str());
        return false;
    }
    return true;
}

bool SpriteFrameCache::addSpriteFramesWithFile(const std::string& sheetPath)
{
    ValueMap sheet;
    std::string key;
    if (!readSheet(sheetPath, sheet, key))
        return false;
    std::string textureName;
    const auto metadata = sheet.find("metadata");
    if (metadata != sheet.end()) {
        const ValueMap& meta = metadata->second.asValueMap();
        // The keys are tried in this order and the first with a non-empty value wins; an empty one
        // is passed over.
        for (const char* key : {"textureFileName", "realTextureFileName", "TextureFileName"}) {
            const auto it = meta.find(key);
            if (it != meta.end() && !it->second.asString().empty()) {
                textureName = it->second.asString();
                break;
            }
        }
    }
    std::string texturePath;
    if (textureName.empty()) {
        const size_t dot = key.rfind('.');
        // A dot counts as an extension only after the last slash: "/data/ui.plist" becomes
        // "/data/ui.png", while "/a.b/ui" keeps its dot and becomes "/a.b/ui.png".
        texturePath = (dot == std::string::npos || dot < key.rfind('/') ? key : key.substr(0, dot)) + ".png";
    } else {
        // A relative texture name is taken from the sheet's own directory, so a sheet and its
        // picture can move together.
        texturePath = FileUtils::isAbsolutePath(textureName) ? textureName : directoryOf(key) + textureName;
    }
    Texture2D* texture = TextureCache::getInstance()->addImage(texturePath);
    if (!texture) {
        log("SpriteFrameCache: no texture for sheet %s", key.c_str());
        return false;
    }
    return addFrames(sheet, texture, key);
}

bool SpriteFrameCache::addSpriteFramesWithFile(const std::string& sheetPath, const std::string& texturePath)
{
    // The texture comes first, so when it cannot be loaded the sheet is not read and no frames
    // change.
    Texture2D* texture = TextureCache::getInstance()->addImage(texturePath);
    if (!texture) {
        log("SpriteFrameCache: cannot load texture %s", texturePath.c_str());
        return false;
    }
    return addSpriteFramesWithFile(sheetPath, texture);
}

bool SpriteFrameCache::addSpriteFramesWithFile(const std::string& sheetPath, Texture2D* texture)
{
    if (!texture)
        return false;
    ValueMap sheet;
    std::string key;
    if (!readSheet(sheetPath, sheet, key))
        return false;
    return addFrames(sheet, texture, key);
}

bool SpriteFrameCache::addSpriteFramesWithDictionary(const ValueMap& dictionary, Texture2D* texture)
{
    return addFrames(dictionary, texture, std::string());
}

bool SpriteFrameCache::addFrames(const ValueMap& dictionary, Texture2D* texture, const std::string& sheetKey)
{
    const auto frames = dictionary.find("frames");
    if (!texture || frames == dictionary.end() || frames->second.getType() != Value::Type::MAP) {
        log("SpriteFrameCache: sheet %s has no \"frames\" map", sheetKey.c_str());
        return false;
    }
    // Indexing creates the sheet's entry at once, so the sheet counts as loaded even if every
    // frame below is skipped. An empty key, as used for dictionaries, records no names, and such
    // frames cannot be removed by sheet.
    std::vector<std::string>* names = sheetKey.empty() ? nullptr : &_framesBySheet[sheetKey];
    const float texW = static_cast<float>(texture->getPixelsWide());
    const float texH = static_cast<float>(texture->getPixelsHigh());
    for (const auto& [name, entry] : frames->second.asValueMap()) {
        FrameFields g;
        if (entry.getType() != Value::Type::MAP || !readFields(entry.asValueMap(), g)) {
            log("SpriteFrameCache: frame \"%s\" is malformed, skipped", name.c_str());
            continue;
        }
        const float x = g.x, y = g.y, w = g.w, h = g.h;
        const bool rotated = g.rotated;
        // A rotated frame occupies its rectangle with the sides swapped: 3 x 2 upright covers 2 x
        // 3 texture pixels. The bounds check must use these stored sides, while the frame itself
        // is given the upright ones.
        const float storedW = rotated ? h : w;
        const float storedH = rotated ? w : h;
        if (x < 0 || y < 0 || w < 0 || h < 0 || x + storedW > texW || y + storedH > texH) {
            log("SpriteFrameCache: frame \"%s\" lies outside its texture, skipped", name.c_str());
            continue;
        }
        // The texture is non-null and both sizes are non-negative by now, so creation cannot
        // return null here.
        SpriteFrame* frame = SpriteFrame::createWithTexture(texture, Rect(x, y, w, h), rotated,
                                                            Vec2(g.offsetX, g.offsetY), Size(g.sourceW, g.sourceH));
        // A later frame of the same name replaces the earlier one in the cache; whoever still
        // holds the old frame keeps it.
        _frames[name] = frame;
        if (names)
            names->push_back(name);
    }
    return true;
}

void SpriteFrameCache::addSpriteFrame(SpriteFrame* frame, const std::string& name)
{
    if (frame)
        _frames[name] = frame;
}

void SpriteFrameCache::removeSpriteFramesFromFile(const std::string& sheetPath)
{
    std::string key = FileUtils::getInstance()->fullPathForFilename(sheetPath);
    // Falls back to the name as given when the file can no longer be resolved.
    auto it = _framesBySheet.find(key.empty() ? sheetPath : key);
    if (it == _framesBySheet.end())
        return;
    // The names belong to the sheet's entry, so that entry is erased after the loop. A name
    // already removed or listed twice does no harm, as erasing an absent key does nothing.
    for (const std::string& name : it->second)
        _frames.erase(name);
    _framesBySheet.erase(it);
}

void SpriteFrameCache::removeSpriteFrameByName(const std::string& name) { _frames.erase(name); }

void SpriteFrameCache::removeUnusedSpriteFrames()
{
    for (auto it = _frames.begin(); it != _frames.end();) {
        // A count of 1 means the map's own reference is the last. Erasing returns the next
        // iterator, which is why the loop header does not advance.
        if (it->second->getReferenceCount() == 1)
            it = _frames.erase(it);
        else
            ++it;
    }
}

void SpriteFrameCache::removeSpriteFrames()
{
    _frames.clear();
    _framesBySheet.clear();
}

SpriteFrame* SpriteFrameCache::getSpriteFrameByName(const std::string& name) const
{
    const auto it = _frames.find(name);
    // The pointer is borrowed: without a reference of its own, a caller may lose the frame when
    // the cache drops it.
    return it == _frames.end() ? nullptr : it->second.get();
}

bool SpriteFrameCache::isSpriteFramesWithFileLoaded(const std::string& sheetPath) const
{
    const std::string key = FileUtils::getInstance()->fullPathForFilename(sheetPath);
    // Tests for the sheet's entry, not for its frames, so removing single frames by name does not
    // change the answer.
    return _framesBySheet.count(key.empty() ? sheetPath : key) > 0;
}

} // namespace engine
