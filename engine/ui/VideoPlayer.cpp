/*
 * Models a video's playback as a small state machine of idle, playing and paused, with a position
 * and one listener. Each transition checks the current state, updates state and position, and only
 * then emits its event, so the listener sees the new state and may drive the player again.
 */
#include "engine/ui/VideoPlayer.h"

#include "engine/RefPtr.h"

#include <algorithm>
#include <cmath>

namespace engine::ui {

VideoPlayer* VideoPlayer::create()
{
    auto* player = new VideoPlayer();
    player->autorelease();
    return player;
}

void VideoPlayer::setFileName(const std::string& fileName)
{
    _fileName = fileName;
    _url.clear();
}

void VideoPlayer::setURL(const std::string& url)
{
    _url = url;
    _fileName.clear();
}

void VideoPlayer::emit(EventType type)
{
    // A listener may remove the player from its parent; keep it alive for the call.
    RefPtr<VideoPlayer> self(this);
    if (_listener) {
        // Called through a copy, so a listener that replaces itself does not destroy the function
        // being run.
        EventCallback listener = _listener;
        listener(this, type);
    }
}

void VideoPlayer::play()
{
    // A paused video passes this check and continues from its position.
    if ((_fileName.empty() && _url.empty()) || _state == State::PLAYING)
        return;
    _state = State::PLAYING;
    emit(EventType::PLAYING);
}

void VideoPlayer::stop()
{
    if (_state == State::IDLE)
        return;
    _state = State::IDLE;
    _position = 0.0f;
    emit(EventType::STOPPED);
}

void VideoPlayer::pause()
{
    if (_state != State::PLAYING)
        return;
    _state = State::PAUSED;
    emit(EventType::PAUSED);
}

void VideoPlayer::resume()
{
    if (_state != State::PAUSED)
        return;
    _state = State::PLAYING;
    emit(EventType::PLAYING);
}

void VideoPlayer::seekTo(float seconds)
{
    // NaN and infinities are ignored, and -3 becomes 0. The state does not change and no event is
    // sent.
    if (std::isfinite(seconds))
        _position = std::max(seconds, 0.0f);
}

void VideoPlayer::setVolume(float volume)
{
    // NaN fails the comparison and gives 0.
    _volume = volume >= 0.0f ? std::min(volume, 1.0f) : 0.0f;
}

void VideoPlayer::simulateCompleted()
{
    if (_state != State::PLAYING)
        return;
    _state = State::IDLE;
    _position = 0.0f;
    emit(EventType::COMPLETED);
}

void VideoPlayer::simulateStopped()
{
    // With user input off, only stop itself ends the video this way.
    if (_state == State::IDLE || !_userInput)
        return;
    stop();
}

void VideoPlayer::onExit()
{
    // The surface goes with the node; a playing video stops without telling anyone.
    _state = State::IDLE;
    _position = 0.0f;
    Node::onExit();
}

} // namespace engine::ui
