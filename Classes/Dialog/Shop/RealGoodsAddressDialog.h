#pragma once
// The prize entry a real-goods pack leaves in the gift box: its deadline and the button that opens the
// campaign's address-entry page in the in-app web view (once per dialog). The close button closes it with
// 0 when the page was opened, else with 1.

#include "UI/BaseDialog.h"

#include <cstdint>
#include <string>

class GiftboxData;

class RealGoodsAddressDialog : public BaseDialog
{
  public:
    static constexpr const char* LAYOUT = "dlg_otoku_address_dlg_otoku_ad_1";

    /// The form of a prize entry (read now; the entry stays the holder's); null when init fails.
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
    int _commodityId = 0;
    int64_t _limitDate = 0;
    bool _addressOpened = false;
};
