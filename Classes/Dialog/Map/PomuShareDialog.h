#pragma once
// The player's room with the chosen background character and the companions as a picture: saved to the
// writable directory and offered to share or save.

#include "Dialog/Map/ShareImage.h"
#include "UI/NoTutorialBaseDialog.h"

#include <functional>
#include <string>
#include <vector>

namespace engine {
class Texture2D;
}

class PomuShareDialog : public NoTutorialBaseDialog
{
  public:
    /// The picture's file name in the writable directory.
    static constexpr const char* IMAGE_FILE = ShareImage::SHARE_FILE;

    /// A new dialog; null when init fails.
    static PomuShareDialog* create();
    bool init() override;
    /// The player the room is drawn into: the nested "anm_pomu_share_img" of the main player.
    [[nodiscard]] virtual AnimationPlayer* getLayout();
    /// The background and the companions into the player's nested "layout_pomu_share".
    void setRoom(AnimationPlayer* player);
    /// The set background's room picture (room 0's when it has none) in place of "ui_dummy_ro".
    void setRoomBg(AnimationPlayer* player);
    /// The chosen companions, at most three, in the formation's "scale_%d" parts.
    void setMyPomu(AnimationPlayer* player);
    /// Draws the 750 x 750 room picture and writes it to the picture file.
    void makeImage();
    /// Copies the picture file into the gallery; completion runs after the saved notice closed.
    void saveImage(const std::function<void()>& completion);
    void unloadRoomBgTexture() {}

    [[nodiscard]] engine::Texture2D* getFallbackRoomTexture() const { return _fallbackRoomTexture; }

  protected:
    PomuShareDialog() = default;
    std::string getSsbpPath() override { return "ui/ui_pomu_share.ssbp"; }
    std::string getDataKey() override { return "ui_pomu_share"; }
    std::string getSsaeName() override { return "anm_pomu_share"; }
    std::string getMotionName() override { return "anm_pomu_share"; }
    void getButtonSettings(std::vector<ButtonResult>& settings) override;

  private:
    /// Room 0's texture when the background's own room picture is missing.
    engine::Texture2D* _fallbackRoomTexture = nullptr;
};
