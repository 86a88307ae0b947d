#pragma once
// The prize entry of a bought real-goods pack, opened by the gift box: its deadline and a button to the
// campaign's address page in the in-app web view. Closes with 0 when the page was opened, else with 1.

#include "UI/BaseDialog.h"

#include <string>
#include <vector>

class GiftboxData;

class RealGoodsAddressDialog : public BaseDialog
{
  public:
    static constexpr const char* LAYOUT = "dlg_otoku_address_dlg_otoku_ad_1";
    static constexpr const char* PAGE_PATH = "/login_present.php";

    /// The form of a gift-box entry (kept, not owned: the gift box outlives the dialog); null when init fails.
    static RealGoodsAddressDialog* createWithGiftboxData(const GiftboxData* gift);
    bool initWithGiftboxData(const GiftboxData* gift);
    /// The address page of the running campaign (kind 23) for my player and the gift's commodity; empty
    /// without a campaign or without the campaign host of the server type.
    [[nodiscard]] std::string getPageUrl() const;
    /// Opens the address page in the in-app web view; false when there is none to open.
    bool openUrl();

    [[nodiscard]] bool isAddressOpened() const { return _addressOpened; }

  protected:
    RealGoodsAddressDialog() = default;
    std::string getSsbpPath() override { return "ui/ui_menu_otoku.ssbp"; }
    std::string getDataKey() override { return "ui_menu_otoku"; }
    std::string getSsaeName() override { return "anm_dlg_otoku_address"; }
    std::string getMotionName() override { return "dlg_otoku_address"; }

  private:
    const GiftboxData* _gift = nullptr;
    bool _addressOpened = false;
};
