#pragma once
// Registry of loaded animation projects by data key (the file name without
// directory and extension). Main thread only, except loadFile.

#include "engine/RefPtr.h"
#include "engine/Texture2D.h"
#include "engine/anim/ProjectData.h"

#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

namespace ss {

/// Lenient mode: a missing project or animation becomes a placeholder instead of an error,
/// so screens open, tap and close without art. Off by default; the host turns it on.
void setLenientMode(bool on);
[[nodiscard]] bool isLenientMode();

/// One registered project.
struct DataEntry {
    std::string dataKey;
    std::string fullPath;
    std::string imageDir;                 // directory the cell-map images are relative to
    std::shared_ptr<ProjectData> project; // shared by every player of the key
    std::vector<std::string> imagePaths;  // per cell map: the image path as resolved against imageDir
    // Per cell map: the texture its cells are drawn from (null when the image is missing). Shared with
    // every player of the key, so a file-wide swap (ResourceManager::swapTexture) reaches them all.
    std::shared_ptr<std::vector<engine::RefPtr<engine::Texture2D>>> textures;
};

class ResourceManager {
public:
    static ResourceManager* getInstance();

    /// Loads a project file synchronously and registers it; imageDir empty takes the project's own
    /// base directory, else the file's directory. Returns the data key, or "" when the file is missing
    /// or malformed (the reason is logged and kept in getLastError). An already registered key is kept.
    [[nodiscard]] std::string addData(const std::string& path, const std::string& imageDir = "");
    /// Registers parsed data under a key (replacing an entry of the same key); returns the key.
    std::string addDataWithKey(const std::string& dataKey, std::shared_ptr<ProjectData> project,
                               const std::string& fullPath, const std::string& imageDir);
    /// Unregisters a key; players already bound keep their data until they change it.
    void removeData(const std::string& dataKey);
    void removeAllData();

    [[nodiscard]] bool isDataKeyExists(const std::string& dataKey) const;
    /// The registered data keys, sorted.
    [[nodiscard]] std::vector<std::string> getDataNameList() const;
    /// Null for an unknown key.
    [[nodiscard]] const DataEntry* getEntry(const std::string& dataKey) const;
    [[nodiscard]] DataEntry* getEntry(const std::string& dataKey);
    /// The image paths of a key's cell maps (empty for an unknown key).
    [[nodiscard]] std::vector<std::string> getTextureNameList(const std::string& dataKey) const;
    /// Lenient mode: registers a placeholder under the key when nothing is; false when off and missing.
    [[nodiscard]] bool ensureData(const std::string& dataKey);

    /// Draws a cell map of a key from another texture: every player of the key shows it from its next
    /// frame. False for an unknown key or cell map.
    bool swapTexture(const std::string& dataKey, int cellMapIndex, engine::Texture2D* texture);
    /// Rises with every swap, so a player holding its frame can tell that a texture may have changed.
    [[nodiscard]] static uint64_t getTextureSwapCount() { return s_textureSwaps; }

    /// Why the last addData failed.
    [[nodiscard]] const std::string& getLastError() const { return _lastError; }

    /// "ui/ui_menu_main.ssbp" gives "ui_menu_main".
    [[nodiscard]] static std::string dataKeyOf(const std::string& path);
    /// The directory part of a path with its trailing '/', "" when none.
    [[nodiscard]] static std::string directoryOf(const std::string& path);
    /// Reads and parses a file given by its full path; safe on any thread. Null and a reason on failure.
    [[nodiscard]] static std::shared_ptr<ProjectData> loadFile(const std::string& fullPath, std::string& error);
    /// The image path of a cell map resolved against a directory (kept when absolute).
    [[nodiscard]] static std::string resolveImagePath(const std::string& dir, const std::string& image);

private:
    std::unordered_map<std::string, DataEntry> _entries;
    std::string _lastError;
    inline static uint64_t s_textureSwaps = 0;
};

} // namespace ss
