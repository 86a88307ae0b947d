/*
 * Models playback as bookkeeping: a sound is a record with a position and a length, and nothing
 * here produces output. play2d finds the file's length, makes sure the scheduler timer exists and
 * stores the record under a new id; the timer then calls update, which moves positions on, wraps
 * loops and removes sounds that reach their end. Finish callbacks run only for a sound that ends
 * in update or through finishNow, not for one that is stopped or uncached. All state sits in one
 * static object without a lock, so calls belong on one thread.
 */
#include "engine/AudioEngine.h"

#include "engine/AudioFileInfo.h"
#include "engine/Director.h"
#include "engine/FileUtils.h"
#include "engine/Scheduler.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <unordered_map>
#include <utility>
#include <vector>

namespace engine {

namespace {

const char* const UPDATE_KEY = "engine.AudioEngine.update";

struct Sound {
    std::string filePath;
    bool loop = false;
    float volume = 1.0f;
    bool paused = false;
    float duration = AudioEngine::DEFAULT_DURATION;
    float currentTime = 0.0f;
    AudioEngine::FinishCallback onFinish;
};

struct EngineState {
    bool initialised = false;
    // Tells a shut-down engine from one not yet used: with both flags false ready() starts it, but
    // after end() it refuses until lazyInit is called directly.
    bool ended = false;
    int nextId = 0;
    // Ordered by id so that callbacks of one frame run in start order.
    std::map<int, Sound> sounds;
    // Keyed by the path as the caller wrote it, not the resolved one, so two spellings of one file
    // are cached separately.
    std::unordered_map<std::string, float> durations;
};

EngineState& state()
{
    static EngineState instance;
    return instance;
}

// The address only identifies the audio engine's timer to the scheduler.
void* timerTarget()
{
    return &state();
}

bool ready()
{
    if (state().ended)
        return false;
    return state().initialised || AudioEngine::lazyInit();
}

// Length of a file in seconds, read once and cached; empty when it is not found.
std::optional<float> lengthOf(const std::string& filePath)
{
    if (filePath.empty())
        return std::nullopt;
    auto& durations = state().durations;
    if (auto found = durations.find(filePath); found != durations.end())
        return found->second;
    FileUtils* files = FileUtils::getInstance();
    const std::string fullPath = files->fullPathForFilename(filePath);
    if (fullPath.empty() || !files->isFileExist(fullPath))
        return std::nullopt;
    // A length that cannot be determined becomes the default and is cached like a real one. A
    // missing file returned earlier and is not cached, so a later call looks for it again.
    const float length =
        AudioFileInfo::durationOf(files->getDataFromFile(fullPath)).value_or(AudioEngine::DEFAULT_DURATION);
    durations.emplace(filePath, length);
    return length;
}

// The pointer stays valid while other sounds are added or removed, as map nodes do not move, but
// not once this sound is erased.
Sound* find(int audioID)
{
    auto& sounds = state().sounds;
    auto found = sounds.find(audioID);
    return found == sounds.end() ? nullptr : &found->second;
}

float clampVolume(float volume)
{
    // The negated test also catches NaN, which fails every comparison: NaN and -0.5 give 0, while
    // 1.7 is cut to 1 below.
    if (!(volume >= 0.0f))
        return 0.0f;
    return std::min(volume, 1.0f);
}

} // namespace

bool AudioEngine::lazyInit()
{
    EngineState& s = state();
    s.ended = false;
    if (!s.initialised)
        s.initialised = true;
    ensureScheduled();
    return true;
}

void AudioEngine::end()
{
    EngineState& s = state();
    // Sounds go without their finish callbacks. nextId is left alone, so ids handed out before the
    // shutdown are not soon given out again.
    s.sounds.clear();
    s.durations.clear();
    // Asking hasInstance first avoids creating a director merely to remove a timer.
    if (s.initialised && Director::hasInstance())
        Director::getInstance()->getScheduler()->unschedule(UPDATE_KEY, timerTarget());
    s.initialised = false;
    s.ended = true;
}

void AudioEngine::ensureScheduled()
{
    // A scheduler reset (tests, scene teardown) drops the timer; playing sounds bring it back.
    Scheduler* scheduler = Director::getInstance()->getScheduler();
    if (scheduler->isScheduled(UPDATE_KEY, timerTarget()))
        return;
    scheduler->schedule([](float dt) { update(dt); }, timerTarget(), 0.0f, Scheduler::REPEAT_FOREVER, 0.0f,
                        false, UPDATE_KEY);
}

int AudioEngine::play2d(const std::string& filePath, bool loop, float volume)
{
    if (!ready())
        return INVALID_AUDIO_ID;
    const std::optional<float> length = lengthOf(filePath);
    if (!length)
        return INVALID_AUDIO_ID;
    // ready() skips lazyInit once the engine is initialised, so a timer lost since then has to be
    // restored here.
    ensureScheduled();
    EngineState& s = state();
    const int id = s.nextId;
    // Wraps to 0 at the top, since going past INT32_MAX would overflow a signed int.
    s.nextId = s.nextId == INT32_MAX ? 0 : s.nextId + 1;
    Sound sound;
    sound.filePath = filePath;
    sound.loop = loop;
    sound.volume = clampVolume(volume);
    sound.duration = *length;
    s.sounds[id] = std::move(sound);
    return id;
}

void AudioEngine::setLoop(int audioID, bool loop)
{
    if (Sound* sound = find(audioID))
        sound->loop = loop;
}

bool AudioEngine::isLoop(int audioID)
{
    const Sound* sound = find(audioID);
    return sound && sound->loop;
}

void AudioEngine::setVolume(int audioID, float volume)
{
    if (Sound* sound = find(audioID))
        sound->volume = clampVolume(volume);
}

float AudioEngine::getVolume(int audioID)
{
    const Sound* sound = find(audioID);
    return sound ? sound->volume : 0.0f;
}

void AudioEngine::pause(int audioID)
{
    if (Sound* sound = find(audioID))
        sound->paused = true;
}

void AudioEngine::pauseAll()
{
    // Marks only the sounds present now; one started later plays.
    for (auto& entry : state().sounds)
        entry.second.paused = true;
}

void AudioEngine::resume(int audioID)
{
    if (Sound* sound = find(audioID)) {
        sound->paused = false;
        ensureScheduled();
    }
}

void AudioEngine::resumeAll()
{
    for (auto& entry : state().sounds)
        entry.second.paused = false;
    if (!state().sounds.empty())
        ensureScheduled();
}

void AudioEngine::stop(int audioID)
{
    // An unknown id is ignored, and the finish callback does not run.
    state().sounds.erase(audioID);
}

void AudioEngine::stopAll()
{
    state().sounds.clear();
}

bool AudioEngine::setCurrentTime(int audioID, float seconds)
{
    Sound* sound = find(audioID);
    // NaN fails the negated test and is refused. A position equal to the duration is accepted; an
    // unpaused sound then ends, or wraps if it loops, at the next update with a positive dt.
    if (!sound || !(seconds >= 0.0f) || seconds > sound->duration)
        return false;
    sound->currentTime = seconds;
    return true;
}

float AudioEngine::getCurrentTime(int audioID)
{
    const Sound* sound = find(audioID);
    return sound ? sound->currentTime : 0.0f;
}

float AudioEngine::getDuration(int audioID)
{
    const Sound* sound = find(audioID);
    return sound ? sound->duration : TIME_UNKNOWN;
}

AudioEngine::AudioState AudioEngine::getState(int audioID)
{
    const Sound* sound = find(audioID);
    // A sound that finished or was stopped has no record left, so it reports ERROR just like an id
    // never given out.
    if (!sound)
        return AudioState::ERROR;
    return sound->paused ? AudioState::PAUSED : AudioState::PLAYING;
}

void AudioEngine::setFinishCallback(int audioID, const FinishCallback& callback)
{
    if (Sound* sound = find(audioID))
        sound->onFinish = callback;
}

void AudioEngine::preload(const std::string& filePath, std::function<void(bool)> callback)
{
    // The lookup happens at once and only the answer is deferred. It also fills the length cache
    // when no callback is given; after end() the answer is false.
    const bool found = ready() && lengthOf(filePath).has_value();
    if (!callback)
        return;
    // Loading is asynchronous on a device; callers get the answer on a later frame there too.
    Director::getInstance()->getScheduler()->performFunctionInMainThread(
        [callback = std::move(callback), found]() { callback(found); });
}

void AudioEngine::uncache(const std::string& filePath)
{
    EngineState& s = state();
    // Sounds of this file are dropped even while playing; erase returns the next element, so the
    // loop advances by itself only when it keeps one.
    for (auto it = s.sounds.begin(); it != s.sounds.end();) {
        if (it->second.filePath == filePath)
            it = s.sounds.erase(it);
        else
            ++it;
    }
    s.durations.erase(filePath);
}

void AudioEngine::uncacheAll()
{
    state().sounds.clear();
    state().durations.clear();
}

int AudioEngine::getPlayingAudioCount()
{
    // Paused sounds count too.
    return int(state().sounds.size());
}

std::string AudioEngine::getFilePath(int audioID)
{
    const Sound* sound = find(audioID);
    return sound ? sound->filePath : std::string();
}

bool AudioEngine::finishNow(int audioID)
{
    auto& sounds = state().sounds;
    auto found = sounds.find(audioID);
    if (found == sounds.end())
        return false;
    // Taken out of the map before the callback, which may then start or stop sounds and finds this
    // id already gone. The local copy keeps the callback and path alive during the call.
    Sound sound = std::move(found->second);
    sounds.erase(found);
    if (sound.onFinish)
        sound.onFinish(audioID, sound.filePath);
    return true;
}

bool AudioEngine::isCached(const std::string& filePath)
{
    return state().durations.count(filePath) != 0;
}

void AudioEngine::update(float dt)
{
    // Zero, negative and NaN steps leave every sound untouched.
    if (!(dt > 0.0f))
        return;
    // Filled in id order. A sound in this list has left the map, so an earlier callback that stops
    // it no longer prevents its own callback.
    std::vector<std::pair<int, Sound>> finished;
    auto& sounds = state().sounds;
    for (auto it = sounds.begin(); it != sounds.end();) {
        Sound& sound = it->second;
        if (sound.paused) {
            ++it;
            continue;
        }
        sound.currentTime += dt;
        if (sound.currentTime < sound.duration) {
            ++it;
            continue;
        }
        if (sound.loop) {
            // Carries the overshoot into the next round: with a length of 2.0, a position of 1.9
            // plus a step of 0.3 gives 2.2 and wraps to 0.2. A zero length is kept away from fmod,
            // which would return NaN.
            sound.currentTime = sound.duration > 0.0f ? std::fmod(sound.currentTime, sound.duration) : 0.0f;
            ++it;
            continue;
        }
        // The record is moved out before the erase destroys it; the id is still read from the
        // iterator.
        finished.emplace_back(it->first, std::move(sound));
        it = sounds.erase(it);
    }
    // Callbacks run after the walk: they may start or stop sounds.
    for (auto& [id, sound] : finished) {
        if (sound.onFinish)
            sound.onFinish(id, sound.filePath);
    }
}

} // namespace engine
