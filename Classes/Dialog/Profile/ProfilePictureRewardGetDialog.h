#pragma once
// The notice of a profile picture received. The picture it shows is the
// reward dialogs' own; here it is the dialog that remembers the picture and
// closes with 0.

#include "UI/BaseDialog.h"

#include <string>
#include <vector>

class ProfilePictureRewardGetDialog : public BaseDialog
{
  public:
    /// The notice of a picture and amount ((0, 0): a picture already owned came again); null when init fails.
    static ProfilePictureRewardGetDialog* createWithPictureId(int pictureId, int amount);
    bool initWithPictureId(int pictureId, int amount);

    [[nodiscard]] int getPictureId() const { return _pictureId; }
    [[nodiscard]] int getAmount() const { return _amount; }

  protected:
    ProfilePictureRewardGetDialog() = default;
    std::string getSsbpPath() override { return "ui/ui_menu_frienddata.ssbp"; }
    std::string getDataKey() override { return "ui_menu_frienddata"; }
    std::string getSsaeName() override { return "anm_dlg_profile_picture_get"; }
    std::string getMotionName() override { return "dlg_profile_picture_get"; }
    void getButtonSettings(std::vector<ButtonResult>& settings) override;

  private:
    int _pictureId = 0;
    int _amount = 0;
};
