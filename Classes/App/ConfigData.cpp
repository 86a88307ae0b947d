/*
 * Keeps the player's settings in memory and moves them to and from a value-map file. load checks
 * the whole file before taking any setting from it, and falls back to defaults that it saves at
 * once. Volumes pass through the setters, from the file as well as from callers, so they stay
 * finite and between 0 and 1.
 */
#include "App/ConfigData.h"

#include "App/LocalFile.h"
#include "engine/FileUtils.h"
#include "engine/Log.h"
#include "engine/ValueMapFile.h"

#include <algorithm>
#include <cmath>

namespace {

ConfigData* s_instance = nullptr;

constexpr const char* KEY_FILE_VERSION = "fileVersion";
constexpr const char* KEY_APP_VERSION = "appVersion";
constexpr const char* KEY_BGM_VOLUME = "bgmVolume";
constexpr const char* KEY_SE_VOLUME = "seVolume";
constexpr const char* KEY_REMOTE_PUSH = "remotePush";
constexpr const char* KEY_LOCAL_PUSH = "localPush";
constexpr const char* KEY_LOCAL_MANNER = "localManner";
constexpr const char* KEY_LANG_ID = "langId";

// Expects a finite number: 1.5 gives 1 and -0.2 gives 0.
float clampVolume(float volume)
{
    return std::clamp(volume, 0.0f, 1.0f);
}

// A volume that is no finite number is no volume: clamping would let NaN through.
bool isVolume(const engine::ValueMap& map, const char* key)
{
    // A missing key passes, because load then keeps the default volume; only a stored value that
    // is NaN or infinite fails.
    const auto it = map.find(key);
    return it == map.end() || std::isfinite(it->second.asFloat());
}

} // namespace

ConfigData* ConfigData::getInstance()
{
    if (!s_instance)
        s_instance = new ConfigData();
    return s_instance;
}

// Assigns over the existing object instead of replacing it, so pointers from getInstance stay
// valid.
void ConfigData::resetInstance()
{
    *getInstance() = ConfigData();
}

std::string ConfigData::path()
{
    return engine::FileUtils::getInstance()->getWritablePath() + FILE_NAME;
}

// NaN and infinity are ignored and the earlier volume stays.
void ConfigData::setBgmVolume(float volume)
{
    if (std::isfinite(volume))
        _bgmVolume = clampVolume(volume);
}

void ConfigData::setSeVolume(float volume)
{
    if (std::isfinite(volume))
        _seVolume = clampVolume(volume);
}

// Starts from the defaults, so a key missing from the file gets its default and not a value left
// in memory. The fallback saves that same default state.
ConfigData::LoadResult ConfigData::load()
{
    engine::FileUtils* files = engine::FileUtils::getInstance();
    const std::string file = path();
    // Taken before save can create the file; it tells REPLACED from CREATED at the end.
    const bool existed = files->isFileExist(file);
    engine::ValueMap map;
    std::string error;
    *this = ConfigData();
    // A file of another layout version, one that is not a settings map, or one whose volumes are no numbers
    // is replaced, not half-read.
    bool readable = existed && files->readValueMapFile(file, map, error);
    // The count test must come first, since at throws on a missing key.
    if (readable && (!map.count(KEY_FILE_VERSION) || map.at(KEY_FILE_VERSION).asInt() != FILE_VERSION)) {
        readable = false;
        error = "another layout version";
    }
    // One bad volume rejects the whole file, other settings included.
    if (readable && (!isVolume(map, KEY_BGM_VOLUME) || !isVolume(map, KEY_SE_VOLUME))) {
        readable = false;
        error = "a volume that is no number";
    }
    if (!readable) {
        if (existed)
            engine::log("config.dat unreadable (%s): defaults written", error.c_str());
        save();
        return existed ? LoadResult::REPLACED : LoadResult::CREATED;
    }
    // These three readers return the given default for an absent key, so an older file without
    // some switch still loads.
    const auto text = [&map](const char* key, const std::string& def) {
        const auto it = map.find(key);
        return it == map.end() ? def : it->second.asString();
    };
    const auto number = [&map](const char* key, float def) {
        const auto it = map.find(key);
        return it == map.end() ? def : it->second.asFloat();
    };
    const auto flag = [&map](const char* key, bool def) {
        const auto it = map.find(key);
        return it == map.end() ? def : it->second.asBool();
    };
    _appVersion = text(KEY_APP_VERSION, "");
    // The fallback is the current member, which holds the default 1 after the reset above.
    setBgmVolume(number(KEY_BGM_VOLUME, _bgmVolume));
    setSeVolume(number(KEY_SE_VOLUME, _seVolume));
    _remotePush = flag(KEY_REMOTE_PUSH, _remotePush);
    _localPush = flag(KEY_LOCAL_PUSH, _localPush);
    _localManner = flag(KEY_LOCAL_MANNER, _localManner);
    const auto lang = map.find(KEY_LANG_ID);
    _langId = lang == map.end() ? 0 : lang->second.asInt();
    return LoadResult::LOADED;
}

bool ConfigData::save() const
{
    engine::ValueMap map;
    map[KEY_FILE_VERSION] = engine::Value(FILE_VERSION);
    map[KEY_APP_VERSION] = engine::Value(_appVersion);
    map[KEY_BGM_VOLUME] = engine::Value(_bgmVolume);
    map[KEY_SE_VOLUME] = engine::Value(_seVolume);
    map[KEY_REMOTE_PUSH] = engine::Value(_remotePush);
    map[KEY_LOCAL_PUSH] = engine::Value(_localPush);
    map[KEY_LOCAL_MANNER] = engine::Value(_localManner);
    // 0 is left out of the file, and load reads the missing key back as 0.
    if (_langId != 0)
        map[KEY_LANG_ID] = engine::Value(_langId);
    return LocalFile::write(path(), engine::ValueMapFile::serialize(map));
}
