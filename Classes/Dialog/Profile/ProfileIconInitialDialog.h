#pragma once
// A new player's first picture, chosen during the opening tutorial right after
// the name: it starts from a random picture of the ten every player has.

#include "Dialog/Profile/ProfileIconDialog.h"

class ProfileIconInitialDialog : public ProfileIconDialog
{
  public:
    /// A new dialog; null when init fails.
    static ProfileIconInitialDialog* create();
    bool init() override;
    /// The dialog belongs to the tutorial step that opened it; opening it resumes no step.
    void opened() override { setTapable(true); }

    /// The random default picture drawn when the dialog was made.
    int getPictureId() override { return _startPictureId; }
    int getPictureIdFlg() override { return 0; }
    AnimationPlayer* getLayout() override;

  protected:
    ProfileIconInitialDialog() = default;
    std::string getSsaeName() override { return "anm_dlg_prof_icon"; }
    std::string getMotionName() override { return "dlg_prof_icon_1"; }

  private:
    int _startPictureId = 1;
};
