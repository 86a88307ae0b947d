#pragma once
// Tells that the brag was sent; OK closes with 0.

#include "Dialog/Map/OvertakeBaseDialog.h"

class ShareFriendDoneDialog : public OvertakeBaseDialog
{
  public:
    /// A new dialog; null when init fails.
    static ShareFriendDoneDialog* create();

  protected:
    ShareFriendDoneDialog() = default;
    std::string getSsaeName() override { return "anm_dlg_share"; }
    std::string getMotionName() override { return "share_friend_done"; }
    void getButtonSettings(std::vector<ButtonResult>& settings) override;
};
