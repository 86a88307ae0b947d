#pragma once
// Sprite frames by name, loaded from sheets: value files of the form
//
//   {
//     "frames" {
//       "<name>" { "x" "y" "w" "h": rect in the texture, pixels from the top-left
//                  "rotated": stored turned 90 degrees clockwise (optional)
//                  "offsetX" "offsetY": trim offset, y up (optional)
//                  "sourceW" "sourceH": untrimmed size (optional, default w x h) }
//     }
//     "metadata" { "textureFileName": the texture, beside the sheet }
//   }
//
// A frame may instead carry the plist-like geometry strings the game writes for
// its atlas pages: "textureRect" "{{x, y}, {w, h}}", "spriteOffset" "{x, y}",
// "spriteSourceSize" "{w, h}", "textureRotated" (and the older "frame", "offset",
// "sourceSize", "rotated"); the texture may also be named "realTextureFileName".
//
// The cache holds one reference to each frame.

#include "engine/RefPtr.h"
#include "engine/SpriteFrame.h"
#include "engine/Value.h"

#include <string>
#include <unordered_map>
#include <vector>

namespace engine {

class Texture2D;

class SpriteFrameCache {
public:
    static SpriteFrameCache* getInstance();
    static void destroyInstance();

    /// Loads a sheet and its texture (metadata "textureFileName", else the sheet's name
    /// with ".png"); false (reason logged) when either cannot be read.
    bool addSpriteFramesWithFile(const std::string& sheetPath);
    /// Loads a sheet onto the given texture file.
    bool addSpriteFramesWithFile(const std::string& sheetPath, const std::string& texturePath);
    /// Loads a sheet onto a texture already made.
    bool addSpriteFramesWithFile(const std::string& sheetPath, Texture2D* texture);
    /// Adds the frames of a sheet's content; frames that are malformed or do not fit the
    /// texture are skipped and logged. False when no "frames" map is present.
    bool addSpriteFramesWithDictionary(const ValueMap& dictionary, Texture2D* texture);
    /// Adds or replaces one frame under a name.
    void addSpriteFrame(SpriteFrame* frame, const std::string& name);

    /// Drops the frames a sheet added.
    void removeSpriteFramesFromFile(const std::string& sheetPath);
    void removeSpriteFrameByName(const std::string& name);
    /// Drops frames nobody but the cache holds.
    void removeUnusedSpriteFrames();
    void removeSpriteFrames();

    /// The frame of a name; null when unknown.
    [[nodiscard]] SpriteFrame* getSpriteFrameByName(const std::string& name) const;
    [[nodiscard]] bool isSpriteFramesWithFileLoaded(const std::string& sheetPath) const;

private:
    bool addFrames(const ValueMap& dictionary, Texture2D* texture, const std::string& sheetKey);
    bool readSheet(const std::string& sheetPath, ValueMap& out, std::string& key) const;

    std::unordered_map<std::string, RefPtr<SpriteFrame>> _frames;
    std::unordered_map<std::string, std::vector<std::string>> _framesBySheet;
};

} // namespace engine
