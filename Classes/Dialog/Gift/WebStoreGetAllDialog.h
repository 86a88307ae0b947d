#pragma once
// The answer to a web-store charge gift request: what was received, or that nothing was. Both close
// with 0. (The gift list's own claim-all dialog, whose rows they share, is the gift box's.)

#include "UI/BaseDialog.h"

#include <string>
#include <vector>

class WebStoreGetAllDialog : public BaseDialog
{
  public:
    /// A new dialog; null when init fails.
    static WebStoreGetAllDialog* create();
    bool init() override;

  protected:
    WebStoreGetAllDialog() = default;
    std::string getSsbpPath() override { return "ui/ui_menu_giftlist.ssbp"; }
    std::string getDataKey() override { return "ui_menu_giftlist"; }
    std::string getSsaeName() override { return "anm_dlg_giftget_list"; }
    std::string getMotionName() override { return "dlg_giftget_list"; }
    void getButtonSettings(std::vector<ButtonResult>& settings) override;
    /// Which of the texts of the layout part show.
    virtual void setVisibleText();
    [[nodiscard]] AnimationPlayer* getLayout() const;
};

class WebStoreNothingDialog : public WebStoreGetAllDialog
{
  public:
    /// A new dialog; null when init fails.
    static WebStoreNothingDialog* create();

  protected:
    WebStoreNothingDialog() = default;
    void setVisibleText() override;
};
