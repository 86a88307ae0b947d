#pragma once
// Tells that the free period of an item (or the companion boost) has ended; closes with 0.

#include "UI/BaseDialog.h"

#include <string>
#include <vector>

class ItemFreeEndDialog : public BaseDialog
{
  public:
    /// The notice of an ended commodity (0: none named); null when init fails.
    static ItemFreeEndDialog* createWithCommodityId(int commodityId);
    bool initWithCommodityId(int commodityId);

    [[nodiscard]] int getCommodityId() const { return _commodityId; }

  protected:
    ItemFreeEndDialog() = default;
    std::string getSsbpPath() override { return "ui/ui_menu_stage_01_normal.ssbp"; }
    std::string getDataKey() override { return "ui_menu_stage_01_normal"; }
    std::string getSsaeName() override { return "anm_dlg_item_free_end"; }
    std::string getMotionName() override { return "dlg_end"; }
    void getButtonSettings(std::vector<ButtonResult>& settings) override;

  private:
    int _commodityId = 0;
};
