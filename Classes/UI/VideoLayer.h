#pragma once
// Plays a local movie over the whole screen. A tap or the back key skips it
// when skipping is allowed; the layer swallows touches while it shows.
// Main thread only.

#include "engine/EventListener.h"
#include "engine/Layer.h"
#include "engine/RefPtr.h"
#include "engine/ui/VideoPlayer.h"

#include <string>

class VideoLayer : public engine::Layer
{
  public:
    using EventCallback = engine::ui::VideoPlayer::EventCallback;

    /// A new layer; null when init fails.
    static VideoLayer* create();
    ~VideoLayer() override;

    /// Plays the file full screen at the music volume; the player's events go to the callback.
    void play(const std::string& file, const EventCallback& callback, bool skippable);
    void videoResume();
    [[nodiscard]] bool isPlaying() const;
    /// Moves the play position (seconds).
    void seekTo(float seconds);
    /// Shows or hides the layer and its video.
    void setVisible(bool visible) override;
    [[nodiscard]] engine::ui::VideoPlayer* getVideoPlayer() const { return _player; }

  protected:
    VideoLayer() = default;
    bool init() override;

  private:
    /// Stops the video when it may be skipped and plays.
    void skip();

    engine::ui::VideoPlayer* _player = nullptr;
    EventCallback _callback;
    engine::RefPtr<engine::EventListenerTouchOneByOne> _touchListener;
    engine::RefPtr<engine::EventListenerKeyboard> _keyListener;
};
