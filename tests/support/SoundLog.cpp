/*
 * Fills a temporary directory with dummy files named as the audio manager expects, points the
 * engine there, and learns which sounds start by asking the engine for the file behind each new
 * sound id. A scheduled scan() appends what it finds to two parallel lists, and the queries scan
 * once more before they read them, so a sound started since the last scheduled scan is included.
 */
#include "support/SoundLog.h"

#include "Core/AudioManager.h"

#include "engine/AudioEngine.h"
#include "engine/Director.h"
#include "engine/FileUtils.h"
#include "engine/Scheduler.h"

#include <algorithm>
#include <fstream>

namespace pomutest {

namespace {

constexpr const char* SCAN_KEY = "SoundLog";
// Sounds stopped between two scans leave a gap in the ids; a scan looks this far past it.
constexpr int SCAN_REACH = 64;

void writeFile(const TempDir& dir, const std::string& name)
{
    const std::filesystem::path path(dir.file(name));
    std::filesystem::create_directories(path.parent_path());
    std::ofstream(path) << "not a real sound";
}

} // namespace

SoundLog::SoundLog(const std::vector<std::string>& extraFiles)
{
    for (const auto& [effect, file] : AudioManager::SE_FILE_LIST) {
        (void)effect;
        writeFile(_dir, file);
    }
    for (const std::string& file : extraFiles)
        writeFile(_dir, file);
    // The engine may take names as given, so the working directory points there too.
    engine::FileUtils::getInstance()->setSearchPaths({_dir.path()});
    _previousDirectory = std::filesystem::current_path();
    std::filesystem::current_path(_dir.path());

    AudioManager* audio = AudioManager::getInstance();
    audio->stopAllSound();
    audio->setSeVolume(1.0f);
    audio->resumeAll();
    // A probe learns the id the next sound gets.
    const int probe = engine::AudioEngine::play2d(AudioManager::SE_FILE_LIST.begin()->second);
    engine::AudioEngine::stop(probe);
    // The log starts behind the probe's id, so the probe itself is not recorded.
    _next = probe + 1;
    engine::Director::getInstance()->getScheduler()->schedule([this](float) { scan(); }, this, 0.0f, false,
                                                              SCAN_KEY);
}

SoundLog::~SoundLog()
{
    // Comes first because the scheduled lambda holds this; the working directory is restored
    // before the _dir member is destroyed.
    engine::Director::getInstance()->getScheduler()->unschedule(SCAN_KEY, this);
    AudioManager::getInstance()->stopAllSound();
    engine::FileUtils::getInstance()->setSearchPaths({});
    std::filesystem::current_path(_previousDirectory);
}

void SoundLog::scan()
{
    // With _next at 10 and sounds 10 and 11 already gone, id 12 is noted, _next becomes 13 and the
    // search runs on to 76. When nothing is found _next stays, and the same 64 ids are tried next
    // time.
    for (int id = _next, last = _next + SCAN_REACH; id < last; ++id) {
        const std::string file = engine::AudioEngine::getFilePath(id);
        if (file.empty())
            continue;
        _ids.push_back(id);
        _files.push_back(file);
        _next = id + 1;
        last = _next + SCAN_REACH;
    }
}

const std::vector<std::string>& SoundLog::files()
{
    scan();
    return _files;
}

std::vector<int> SoundLog::effects()
{
    scan();
    std::vector<int> out;
    for (const std::string& file : _files) {
        for (const auto& [effect, name] : AudioManager::SE_FILE_LIST) {
            if (file == name) {
                // One id per sound even when two effects share a file: the first match in the list
                // wins.
                out.push_back(effect);
                break;
            }
        }
    }
    return out;
}

std::vector<std::string> SoundLog::music()
{
    scan();
    std::vector<std::string> out;
    for (const std::string& file : _files) {
        for (const auto& [bgm, name] : AudioManager::BGM_FILE_LIST) {
            (void)bgm;
            if (file == name) {
                out.push_back(file);
                break;
            }
        }
    }
    return out;
}

std::vector<std::string> SoundLog::musicFiles()
{
    std::vector<std::string> files;
    for (const auto& [bgm, name] : AudioManager::BGM_FILE_LIST) {
        (void)bgm;
        files.push_back(name);
    }
    return files;
}

int SoundLog::playing(int effect)
{
    scan();
    const auto it = AudioManager::SE_FILE_LIST.find(effect);
    if (it == AudioManager::SE_FILE_LIST.end())
        return 0;
    int n = 0;
    for (size_t i = 0; i < _ids.size(); ++i) {
        // Index i names the same sound in both lists; a finished sound stays in the log but is not
        // counted here.
        if (_files[i] == it->second &&
            engine::AudioEngine::getState(_ids[i]) == engine::AudioEngine::AudioState::PLAYING)
            ++n;
    }
    return n;
}

void SoundLog::clear()
{
    // Sounds already started are taken in first, so they are dropped too and cannot turn up after
    // the clear.
    scan();
    _ids.clear();
    _files.clear();
}

} // namespace pomutest
