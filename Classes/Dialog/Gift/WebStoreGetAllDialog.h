#pragma once
// The answer to a web-store charge gift request: what was received, or that nothing was. Both close
// with 0. (The gift list's own claim-all dialog, whose rows they share, is the gift box's.)

#include "UI/BaseDialog.h"

#include <functional>
#include <string>
#include <vector>

class WebStoreGetAllDialog : public BaseDialog
{
  public:
    /// A new dialog; null when init fails.
    static WebStoreGetAllDialog* create();
    /// Asks the server for the web-store gifts and tells what came (or that nothing did) in front of the
    /// opener; the completion runs when that notice closes, or at once when none can be made. Nothing
    /// happens when the opener is gone by the time the reply lands.
    static void receiveWebChargeGift(BaseWnd* opener, const std::function<void()>& completion);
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
