#pragma once

#include <string>

class AnimationPlayer;

/// One text of the scrolling ticker.
class AnnounceData
{
  public:
    enum TYPE : int { TYPE_MISSION = 0, TYPE_SALE = 1, TYPE_NEWS = 2 };

    AnnounceData() = default;
    AnnounceData(int type, const std::string& message, const std::string& anmName)
        : _type(type), _message(message), _anmName(anmName)
    {
    }
    virtual ~AnnounceData();

    virtual int getType() const { return _type; }
    virtual void setType(int value) { _type = value; }
    /// The text to scroll, already cut to the ticker's length.
    virtual const std::string& getMessage() const { return _message; }
    virtual void setMessage(const std::string& value) { _message = value; }
    /// The animation player showing the text; set by the window, not owned.
    virtual AnimationPlayer* getPlayer() const { return _player; }
    virtual void setPlayer(AnimationPlayer* value) { _player = value; }
    /// The animation that carries the text.
    virtual const std::string& getAnmName() const { return _anmName; }
    virtual void setAnmName(const std::string& value) { _anmName = value; }

  private:
    int _type = 0;
    std::string _message;
    AnimationPlayer* _player = nullptr;
    std::string _anmName;
};
