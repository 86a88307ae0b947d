#pragma once
// The craft event's keepsake: the name and picture of the item my craft team
// built, with my name and profile picture. It is also written as the 750 x 750
// picture "PomuShare.png" (no alpha) in the writable directory, which the
// player can save to the gallery, post to the photo network or share; a post
// that reports success counts for the name-card mission. Closes with 1.

#include "Dialog/Map/ShareImage.h"
#include "UI/NoTutorialBaseDialog.h"

#include <functional>
#include <string>
#include <vector>

class CraftPhotoDialog : public NoTutorialBaseDialog
{
  public:
    /// The picture's file in the writable directory.
    static constexpr const char* IMAGE_FILE = ShareImage::SHARE_FILE;

    /// Null when init fails.
    static CraftPhotoDialog* create();
    bool init() override;

    /// The photo's layout: the nested player "dlg_craft_photo".
    [[nodiscard]] AnimationPlayer* getLayout() const;
    /// Draws the photo alone into the picture file; the dialog takes no taps until it is written.
    void makeImage();
    /// Copies the picture into the gallery; once the saved notice has closed, runs the follow-up.
    void saveImage(const std::function<void()>& then);

  protected:
    CraftPhotoDialog() = default;
    std::string getSsbpPath() override { return "ui/ui_menu_craft_wnd.ssbp"; }
    std::string getDataKey() override { return "ui_menu_craft_wnd"; }
    std::string getSsaeName() override { return "anm_dlg_craft_photo"; }
    std::string getMotionName() override { return "dlg_craft_photo"; }
    void getButtonSettings(std::vector<ButtonResult>& settings) override;

  private:
    /// The item's name and picture and my name and picture on a photo layout.
    static void setPhoto(AnimationPlayer* player);
};
