#pragma once
// A video surface. Nothing decodes here: the player keeps its source, switches
// and state, reports PLAYING / PAUSED / STOPPED as it is driven, and the host
// or a test ends a video with simulateCompleted (played to the end) or
// simulateStopped (the user skipped it).

#include "engine/Node.h"

#include <functional>
#include <string>

namespace engine::ui {

class VideoPlayer : public Node {
public:
    enum class EventType { PLAYING, PAUSED, STOPPED, COMPLETED, ERROR };
    using EventCallback = std::function<void(Ref* sender, EventType type)>;

    static VideoPlayer* create();

    /// A video file of the app's resources; replaces a URL source.
    void setFileName(const std::string& fileName);
    [[nodiscard]] const std::string& getFileName() const { return _fileName; }
    /// A video address; replaces a file source.
    void setURL(const std::string& url);
    [[nodiscard]] const std::string& getURL() const { return _url; }

    /// Starts from the current position; nothing without a source.
    void play();
    /// Stops and rewinds to the start.
    void stop();
    void pause() override;
    void resume() override;
    /// Moves the play position (seconds, 0 or more).
    void seekTo(float seconds);
    /// Play position in seconds.
    [[nodiscard]] float getCurrentTime() const { return _position; }
    [[nodiscard]] bool isPlaying() const { return _state == State::PLAYING; }
    [[nodiscard]] bool isPaused() const { return _state == State::PAUSED; }

    void setFullScreenEnabled(bool enabled) { _fullScreen = enabled; }
    [[nodiscard]] bool isFullScreenEnabled() const { return _fullScreen; }
    void setKeepAspectRatioEnabled(bool enabled) { _keepAspectRatio = enabled; }
    [[nodiscard]] bool isKeepAspectRatioEnabled() const { return _keepAspectRatio; }
    /// Whether a tap on the video may skip it.
    void setUserInputEnabled(bool enabled) { _userInput = enabled; }
    [[nodiscard]] bool isUserInputEnabled() const { return _userInput; }
    /// Volume 0..1, clamped.
    void setVolume(float volume);
    [[nodiscard]] float getVolume() const { return _volume; }

    /// The one listener of the player's events (replaces the previous one).
    void addEventListener(const EventCallback& callback) { _listener = callback; }

    /// The video played to its end: COMPLETED, rewound. Nothing unless playing.
    void simulateCompleted();
    /// The user skipped the video: STOPPED, rewound. Nothing unless playing or paused,
    /// or when user input is off.
    void simulateStopped();

    void onExit() override;

protected:
    VideoPlayer() = default;

private:
    enum class State { IDLE, PLAYING, PAUSED };
    void emit(EventType type);

    std::string _fileName;
    std::string _url;
    State _state = State::IDLE;
    float _position = 0.0f;
    bool _fullScreen = false;
    bool _keepAspectRatio = false;
    bool _userInput = true;
    float _volume = 1.0f;
    EventCallback _listener;
};

} // namespace engine::ui
