#pragma once
// The fixed gift notices the reward lists ask and refuse with: the question before a claim-all and the
// refusal when nothing of it can be received. Each closes with 0 on OK (1 on cancel where it has one).

#include "UI/BaseDialog.h"

#include <string>
#include <vector>

/// Asks before a claim-all: OK 0, cancel 1.
class GiftAskGetAllDialog : public BaseDialog
{
  public:
    /// Null when init fails.
    static GiftAskGetAllDialog* create();

  protected:
    GiftAskGetAllDialog() = default;
    std::string getSsbpPath() override { return "ui/ui_menu_giftlist.ssbp"; }
    std::string getDataKey() override { return "ui_menu_giftlist"; }
    std::string getSsaeName() override { return "anm_dlg_giftlist_sub"; }
    std::string getMotionName() override { return "dlg_giftlist_all_ask"; }
    void getButtonSettings(std::vector<ButtonResult>& settings) override;
};

/// Nothing of a claim-all could be received.
class GiftFailGetAllDialog : public BaseDialog
{
  public:
    /// Null when init fails.
    static GiftFailGetAllDialog* create();

  protected:
    GiftFailGetAllDialog() = default;
    std::string getSsbpPath() override { return "ui/ui_menu_giftlist.ssbp"; }
    std::string getDataKey() override { return "ui_menu_giftlist"; }
    std::string getSsaeName() override { return "anm_dlg_giftlist_sub"; }
    std::string getMotionName() override { return "dlg_giftlist_fail_all"; }
    void getButtonSettings(std::vector<ButtonResult>& settings) override;
};
