/*
 * Turns animation files into registry entries that pair a parsed project with one texture slot per
 * cell map, stored under a key cut from the file name. Loading runs from key to full path, then
 * parsing, then choice of the image directory, and ends in addDataWithKey, which placeholders go
 * through too. The lenient flag is read when a lookup fails, so it has to be on before the load
 * that needs it.
 */
#include "engine/anim/ResourceManager.h"

#include "engine/FileUtils.h"
#include "engine/Log.h"
#include "engine/TextureCache.h"

#include <algorithm>
#include <cstdio>

namespace ss {

namespace {
bool g_lenient = false;
}

// Placeholders registered while the mode was on stay registered after it is turned off.
void setLenientMode(bool on) { g_lenient = on; }
bool isLenientMode() { return g_lenient; }

ResourceManager* ResourceManager::getInstance()
{
    static ResourceManager instance;
    return &instance;
}

// Only the last extension is cut: "ui/menu.v2.ssbp" gives "menu.v2". A path ending in a separator,
// or a name such as ".ssbp", gives an empty key, which addData rejects.
std::string ResourceManager::dataKeyOf(const std::string& path)
{
    auto slash = path.find_last_of("/\\");
    std::string name = slash == std::string::npos ? path : path.substr(slash + 1);
    auto dot = name.rfind('.');
    return dot == std::string::npos ? name : name.substr(0, dot);
}

std::string ResourceManager::directoryOf(const std::string& path)
{
    auto slash = path.find_last_of("/\\");
    return slash == std::string::npos ? std::string() : path.substr(0, slash + 1);
}

std::string ResourceManager::resolveImagePath(const std::string& dir, const std::string& image)
{
    // An empty image name stays empty instead of becoming the bare directory, so addDataWithKey
    // can tell that there is no image to load.
    if (image.empty() || image[0] == '/' || dir.empty())
        return image;
    // Both "ui" and "ui/" with "a.png" give "ui/a.png".
    char last = dir.back();
    return last == '/' || last == '\\' ? dir + image : dir + "/" + image;
}

std::shared_ptr<ProjectData> ResourceManager::loadFile(const std::string& fullPath, std::string& error)
{
    std::FILE* file = std::fopen(fullPath.c_str(), "rb");
    if (!file) {
        error = "cannot open \"" + fullPath + "\"";
        return nullptr;
    }
    std::string contents;
    char buffer[16384];
    size_t n = 0;
    while ((n = std::fread(buffer, 1, sizeof buffer, file)) > 0)
        contents.append(buffer, n);
    // fread returns 0 at the end of the file and on failure alike; ferror tells them apart and
    // must be asked before fclose ends the stream.
    bool readError = std::ferror(file) != 0;
    std::fclose(file);
    if (readError) {
        error = "cannot read \"" + fullPath + "\"";
        return nullptr;
    }
    std::string reason;
    auto project = ProjectData::parse(contents, reason);
    if (!project)
        error = "\"" + fullPath + "\" is not an animation project: " + reason;
    return project;
}

std::string ResourceManager::addData(const std::string& path, const std::string& imageDir)
{
    _lastError.clear();
    std::string key = dataKeyOf(path);
    if (key.empty()) {
        _lastError = "no data key in the path \"" + path + "\"";
        engine::log("ss: %s", _lastError.c_str());
        return "";
    }
    // The directory plays no part in the key: once "a/menu.ssbp" is loaded, "b/menu.ssbp" returns
    // "menu" without reading its file.
    if (isDataKeyExists(key))
        return key;
    engine::FileUtils* files = engine::FileUtils::getInstance();
    std::string fullPath = files->fullPathForFilename(path);
    if (fullPath.empty() || !files->isFileExist(fullPath)) {
        // In lenient mode this message stays set although the call succeeds, so judge success by
        // the returned key. A file that exists but does not parse fails in either mode.
        _lastError = "animation file \"" + path + "\" not found";
        if (g_lenient) {
            engine::log("ss: %s; using a placeholder", _lastError.c_str());
            return addDataWithKey(key, ProjectData::makePlaceholder(), "", "");
        }
        engine::log("ss: %s", _lastError.c_str());
        return "";
    }
    auto project = loadFile(fullPath, _lastError);
    if (!project) {
        engine::log("ss: %s", _lastError.c_str());
        return "";
    }
    // Must be worked out before the project is moved into the call below.
    std::string dir = !imageDir.empty() ? imageDir
                      : !project->imageBaseDir.empty() ? project->imageBaseDir
                                                       : directoryOf(fullPath);
    return addDataWithKey(key, std::move(project), fullPath, dir);
}

std::string ResourceManager::addDataWithKey(const std::string& dataKey, std::shared_ptr<ProjectData> project,
                                            const std::string& fullPath, const std::string& imageDir)
{
    DataEntry entry;
    entry.dataKey = dataKey;
    entry.fullPath = fullPath;
    entry.imageDir = imageDir;
    // Each registration gets its own vector, so replacing a key leaves holders of the former
    // vector with their textures, out of reach of later swaps.
    entry.textures = std::make_shared<std::vector<engine::RefPtr<engine::Texture2D>>>();
    engine::FileUtils* files = engine::FileUtils::getInstance();
    for (const CellMap& map : project->cellMaps) {
        std::string image = resolveImagePath(imageDir, map.imagePath);
        // The cache is asked first, so an image already cached needs no file on disk.
        engine::Texture2D* texture = engine::TextureCache::getInstance()->getTextureForKey(image);
        if (!texture && !image.empty() && files->isFileExist(image))
            texture = engine::TextureCache::getInstance()->addImage(image);
        if (!texture && !map.imagePath.empty())
            engine::log("ss: image \"%s\" of \"%s\" is missing; its cells draw nothing", image.c_str(),
                        dataKey.c_str());
        // Both lists grow for every cell map, even without a texture, so that their indexes match
        // the project's cell maps: if the second of three is missing, slot 1 is null.
        entry.imagePaths.push_back(image);
        entry.textures->emplace_back(texture);
    }
    // Moved only now because the loop above reads the project's cell maps.
    entry.project = std::move(project);
    _entries[dataKey] = std::move(entry);
    return dataKey;
}

void ResourceManager::removeData(const std::string& dataKey) { _entries.erase(dataKey); }

// Writes into the shared vector, not a copy. The entry's imagePaths keep the path first resolved,
// and a refused swap leaves the counter alone.
bool ResourceManager::swapTexture(const std::string& dataKey, int cellMapIndex, engine::Texture2D* texture)
{
    DataEntry* entry = getEntry(dataKey);
    if (!entry || !entry->textures || cellMapIndex < 0 || static_cast<size_t>(cellMapIndex) >= entry->textures->size())
        return false;
    (*entry->textures)[static_cast<size_t>(cellMapIndex)] = texture;
    ++s_textureSwaps;
    return true;
}

void ResourceManager::removeAllData() { _entries.clear(); }

bool ResourceManager::isDataKeyExists(const std::string& dataKey) const { return _entries.count(dataKey) > 0; }

std::vector<std::string> ResourceManager::getDataNameList() const
{
    std::vector<std::string> keys;
    for (const auto& e : _entries)
        keys.push_back(e.first);
    // The map iterates in no defined order; sorting makes the list repeatable.
    std::sort(keys.begin(), keys.end());
    return keys;
}

// The pointer survives the adding of other keys, but not the removal of its own; registering the
// same key again changes the entry it points to.
const DataEntry* ResourceManager::getEntry(const std::string& dataKey) const
{
    auto it = _entries.find(dataKey);
    return it == _entries.end() ? nullptr : &it->second;
}

DataEntry* ResourceManager::getEntry(const std::string& dataKey)
{
    auto it = _entries.find(dataKey);
    return it == _entries.end() ? nullptr : &it->second;
}

std::vector<std::string> ResourceManager::getTextureNameList(const std::string& dataKey) const
{
    const DataEntry* entry = getEntry(dataKey);
    return entry ? entry->imagePaths : std::vector<std::string>();
}

// Unlike addData, this looks for no file and leaves the last error untouched. An empty key never
// gets a placeholder.
bool ResourceManager::ensureData(const std::string& dataKey)
{
    if (isDataKeyExists(dataKey))
        return true;
    if (!g_lenient || dataKey.empty())
        return false;
    engine::log("ss: data key \"%s\" is not loaded; using a placeholder", dataKey.c_str());
    addDataWithKey(dataKey, ProjectData::makePlaceholder(), "", "");
    return true;
}

} // namespace ss
