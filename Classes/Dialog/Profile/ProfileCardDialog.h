#pragma once
// My profile card: my picture, name, title medal, friend code, room and
// standing characters, and while an event offers a card design, that design.
// It shows on screen and is drawn at the same time off screen into
// "ProfileCard.png" in the writable directory (750 x 420, no alpha), which the
// share and save buttons use. A share is reported to the beginner mission of
// sharing the name card before the share sheet opens.

#include "Dialog/Map/ShareImage.h"
#include "UI/NoTutorialBaseDialog.h"

#include <functional>
#include <string>
#include <vector>

class EventData;

namespace engine {
class Texture2D;
}

class ProfileCardDialog : public NoTutorialBaseDialog
{
  public:
    /// The card picture's file name in the writable directory, and its size (pixels).
    static constexpr const char* IMAGE_FILE = ShareImage::PROFILE_CARD_FILE;
    static constexpr int IMAGE_WIDTH = 750;
    static constexpr int IMAGE_HEIGHT = 420;
    static constexpr float NAME_FONT_SIZE = 17.0f;
    static constexpr float FRIEND_CODE_FONT_SIZE = 22.0f;

    /// Null when the build fails.
    static ProfileCardDialog* create();
    bool init() override;
    /// Tappable, and a running tutorial's step plays on the card.
    void opened() override;

    /// Whether an event offers its card design now.
    [[nodiscard]] static bool isOpenEventBg();
    /// The first event (in the holder's order) of kind 1, not reopened, running strictly now, whose window
    /// sheet holds its card frame; its sheet stays loaded. Null when none.
    [[nodiscard]] static const EventData* getOpenEventData();
    /// Remembers the id of the event whose design the card takes (empty for none).
    void checkOpenEventBg();

    /// Draws the card into the player: my picture, the name, the title medal, my room and characters, the
    /// friend code and the event design (nothing for a null player). The picture, room and characters are
    /// always my own.
    void setProfileCard(AnimationPlayer* player, const std::string& name, int pictureId, int titleId,
                        const std::vector<int>& pomuIds, const std::string& friendCode);
    /// Draws the card off screen and writes the picture file.
    void makeImage();
    /// Copies the picture file into the gallery; `done` runs when the saved notice has closed.
    void saveImage(const std::function<void()>& done);
    /// The room and the characters of my background on the player.
    void setRoomBg(AnimationPlayer* player);
    void setMyPomu(AnimationPlayer* player);

    /// The event whose design the card shows (empty for the plain card).
    [[nodiscard]] const std::string& getOpenEventId() const { return _openEventId; }
    /// The card's layout player, or null.
    [[nodiscard]] AnimationPlayer* getLayout();
    /// The picture file's full path.
    [[nodiscard]] static std::string getImagePath();

  protected:
    ProfileCardDialog() = default;
    std::string getSsbpPath() override { return "ui/ui_menu_frienddata.ssbp"; }
    std::string getDataKey() override { return "ui_menu_frienddata"; }
    std::string getSsaeName() override { return "anm_profile_card"; }
    std::string getMotionName() override;
    void getButtonSettings(std::vector<ButtonResult>& settings) override;

  private:
    void makeShareButtons();
    void listenToShareResults();
    /// The share's outcome: reported when it succeeded, told when it failed; the card takes taps again.
    void onShareResult(bool succeeded);

    std::string _openEventId;
    /// Room picture 0, when my background's own was missing (the texture cache's).
    engine::Texture2D* _fallbackRoomTexture = nullptr;
};
