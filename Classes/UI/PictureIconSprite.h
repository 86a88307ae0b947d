#pragma once
// A friend's profile picture downloaded from the social network, shown scaled
// to a display size, or clipped to the round profile frame when the size is 0.
// Main thread only.

#include "Core/EventManager.h"
#include "engine/Node.h"

#include <functional>
#include <string>

class FriendData;

namespace engine {
class Sprite;
}

class PictureIconSprite : public engine::Node
{
  public:
    using Completion = std::function<void(bool)>;
    /// Display size setPicture gives (pixels).
    static constexpr int DEFAULT_SIZE = 128;

    /// An empty icon; null when init fails.
    static PictureIconSprite* create();

    /// Shows the friend's picture: at once when it is cached (the completion runs with true before this
    /// returns), otherwise once its download ends (the completion gets the outcome). Runs the completion
    /// once.
    void setPicture(const FriendData* friendData, const Completion& completion);
    /// Forwarded to the shown picture.
    void setAnchorPoint(const engine::Vec2& anchor) override;
    void setDisplaySize(int size) { _displaySize = size; }
    [[nodiscard]] int getDisplaySize() const { return _displaySize; }
    [[nodiscard]] engine::Node* getShownNode() const { return _shown; }
    [[nodiscard]] const std::string& getTextureKey() const { return _textureKey; }

    /// A picture of the sprite-frame cache: kind 0 "ui_usericon_d%02d.png", 1 "ui_usericon_%04d.png", 3
    /// "ui_usericon_npc%03d.png"; an empty sprite for any other kind or a missing frame.
    static engine::Sprite* createProfilePictureSprite(int iconId, int kind);

  protected:
    PictureIconSprite() = default;

  private:
    void clearPicture();
    void showPicture();
    void finish(bool success);

    engine::Node* _shown = nullptr;
    std::string _textureKey;
    int _displaySize = 0;
    const FriendData* _friend = nullptr;
    Completion _completion;
    EventManager _eventManager;
    engine::EventListenerCustom* _listener = nullptr;
};
