#pragma once
// The picture and title choice of my own profile: it starts from my current
// picture.

#include "Dialog/Profile/ProfileIconDialog.h"

class ProfileIconNormalDialog : public ProfileIconDialog
{
  public:
    /// A new dialog; null when init fails.
    static ProfileIconNormalDialog* create();

    /// My own friend record's picture; my player data's without that record.
    int getPictureId() override;
    int getPictureIdFlg() override;
    AnimationPlayer* getLayout() override;

  protected:
    ProfileIconNormalDialog() = default;
    std::string getSsaeName() override { return "anm_dlg_prof_icon_new"; }
    std::string getMotionName() override { return "dlg_prof_icon_normal"; }
    std::string getPictureListAnchorPart() override { return "anc_list_item_1"; }
    std::string getPictureListSizePart() override { return "scroll_area_1"; }
};
