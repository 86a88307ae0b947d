#pragma once
// The friend window's invite page: sharing the invitation picture to the
// short-message network earns the share bonus once per period, and the page
// shows whether it is due ("1/1") or taken ("0/1", the share buttons off).
// One share runs at a time; every outcome lets the next one start, and no
// loading overlay of a share stays once its handling has ended.

#include "Dialog/Map/ShareImage.h"
#include "UI/TabSubLayer.h"

#include <functional>
#include <memory>
#include <string>

class FriendTabInvite : public TabSubLayer
{
  public:
    /// The invitation picture in the app package, and its copy in the writable directory.
    static constexpr const char* SOURCE_IMAGE = "ui/texture/ui_invite_img.png";
    static constexpr const char* IMAGE_FILE = ShareImage::SHARE_FILE;
    static constexpr float COUNT_FONT_SIZE = 18.0f;

    /// A page on the page part's player (the dialog's); null when init fails.
    static FriendTabInvite* createWithPlayer(AnimationPlayer* player);
    ~FriendTabInvite() override;
    bool initWithPlayer(AnimationPlayer* player) override;

    /// Writes "1/1" while the share bonus is due, else "0/1" (its 0 in the warning colour) and disables the
    /// share buttons.
    void refreshShareCount();
    /// Starts a share of the picture to the short-message network, unless one runs.
    void share();
    /// Copies the picture into the gallery; `done` runs when the saved notice has closed.
    void saveImage(const std::function<void()>& done);

    [[nodiscard]] bool isReady() const { return _ready; }
    [[nodiscard]] bool getLastShareResult() const { return _shareSucceeded; }
    [[nodiscard]] const std::string& getImagePath() const { return _imagePath; }

  protected:
    FriendTabInvite() = default;

  private:
    /// A share result of the social network: with `checkDue` the bonus is asked only while it is due.
    void onShareResult(bool succeeded, bool checkDue);
    void askShareBonus();
    /// Ends a share's handling: ready again and its overlay closed.
    void finishShare();
    void openOverlay();

    std::string _imagePath;
    bool _ready = true;
    bool _shareSucceeded = false;
    bool _overlayOpen = false;
    std::shared_ptr<bool> _alive = std::make_shared<bool>(true);
};
