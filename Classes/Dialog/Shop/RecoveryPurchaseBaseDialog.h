#pragma once
// The three notices of the restore-purchases pass (nothing restored, a
// purchase restored, the restore failed): their shared animation file. The
// two that leave the shop as it was link to the support site's inquiry page.

#include "UI/BaseDialog.h"

#include <string>

class RecoveryPurchaseBaseDialog : public BaseDialog
{
  public:
    /// The support site's inquiry page, below the help host's address.
    static constexpr const char* INQUIRY_PATH = "/inquiry/index.php";

  protected:
    RecoveryPurchaseBaseDialog() = default;
    std::string getSsbpPath() override { return "ui/ui_menu_trade.ssbp"; }
    std::string getDataKey() override { return "ui_menu_trade"; }
    std::string getSsaeName() override { return "anm_dlg_purchase"; }
    /// The notice's own part of the motion.
    [[nodiscard]] virtual std::string getLayoutName() = 0;
    /// The nested player of the layout part, or null.
    [[nodiscard]] AnimationPlayer* getLayoutPlayer();
    /// Makes the layout's help button open the inquiry page.
    void makeInquiryButton();
};
