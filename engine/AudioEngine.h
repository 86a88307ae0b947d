#pragma once
// The engine's audio engine without a device: it keeps ids, volumes, loop
// flags and states, and plays each sound for the length its file header gives
// (DEFAULT_DURATION when the header cannot be read), counted by the
// scheduler's frame time. Main thread only.

#include <functional>
#include <string>

namespace engine {

class AudioEngine {
public:
    enum class AudioState { ERROR = -1, INITIALIZING, PLAYING, PAUSED };

    static constexpr int INVALID_AUDIO_ID = -1;
    /// Returned by getDuration for an unknown id.
    static constexpr float TIME_UNKNOWN = -1.0f;
    /// Seconds a sound lasts when its file header gives no length.
    static constexpr float DEFAULT_DURATION = 1.0f;

    using FinishCallback = std::function<void(int audioID, const std::string& filePath)>;

    /// Initialises the engine if needed (also after end()); false when it cannot run.
    static bool lazyInit();
    /// Stops every sound, drops the cache and shuts down; play2d then fails until lazyInit().
    static void end();

    /// Starts a sound (volume 0..1); the new id, or INVALID_AUDIO_ID when the file
    /// cannot be found or the engine was ended.
    [[nodiscard]] static int play2d(const std::string& filePath, bool loop = false, float volume = 1.0f);

    static void setLoop(int audioID, bool loop);
    [[nodiscard]] static bool isLoop(int audioID);
    /// Volume 0..1, clamped.
    static void setVolume(int audioID, float volume);
    /// Volume 0..1; 0 for an unknown id.
    [[nodiscard]] static float getVolume(int audioID);

    static void pause(int audioID);
    static void pauseAll();
    static void resume(int audioID);
    static void resumeAll();
    /// Stops a sound without calling its finish callback.
    static void stop(int audioID);
    static void stopAll();

    /// Moves the play position (seconds); false for an unknown id or a time outside the sound.
    static bool setCurrentTime(int audioID, float seconds);
    /// Play position in seconds; 0 for an unknown id.
    [[nodiscard]] static float getCurrentTime(int audioID);
    /// Length in seconds; TIME_UNKNOWN for an unknown id.
    [[nodiscard]] static float getDuration(int audioID);
    /// PLAYING or PAUSED (nothing needs decoding, so a sound never waits in INITIALIZING);
    /// ERROR for an unknown, stopped or finished id.
    [[nodiscard]] static AudioState getState(int audioID);

    /// Called once on the main thread when a non-looping sound plays to its end.
    static void setFinishCallback(int audioID, const FinishCallback& callback);

    /// Reads a file's length ahead of playing it; the callback gets whether the file
    /// was found, on the main thread at the next frame.
    static void preload(const std::string& filePath, std::function<void(bool isSuccess)> callback = nullptr);
    /// Stops the sounds of a file and forgets its cached length.
    static void uncache(const std::string& filePath);
    /// Stops every sound and empties the cache.
    static void uncacheAll();

    /// Sounds started and not yet stopped or finished (paused ones count).
    [[nodiscard]] static int getPlayingAudioCount();
    /// The file a sound was started with; empty for an unknown id.
    [[nodiscard]] static std::string getFilePath(int audioID);
    /// Ends a sound at once as if it had played to its end, calling its finish callback
    /// (for tests and the host, looping sounds too); false for an unknown id.
    static bool finishNow(int audioID);
    /// Whether a file's length is cached (by preload or play2d).
    [[nodiscard]] static bool isCached(const std::string& filePath);

private:
    static void update(float dt);
    static void ensureScheduled();
};

} // namespace engine
