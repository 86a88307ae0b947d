#pragma once
// The friends dialog; its tabs and lists are the friend feature's own.

#include "UI/BaseDialog.h"

#include <string>
#include <vector>

class FriendDialog : public BaseDialog
{
  public:
    /// A new dialog; null when init fails.
    static FriendDialog* create();

  protected:
    FriendDialog() = default;
    std::string getSsbpPath() override { return "ui/ui_menu_frienddata.ssbp"; }
    std::string getDataKey() override { return "ui_menu_frienddata"; }
    std::string getSsaeName() override { return "anm_dlg_friend_tab"; }
    std::string getMotionName() override { return "dlg_friend_tab"; }
    void getButtonSettings(std::vector<ButtonResult>& settings) override;
};
