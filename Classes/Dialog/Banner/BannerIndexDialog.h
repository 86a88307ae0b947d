#pragma once
// The news index: the notice board's banners and administrator messages, one picture a row; a row opens
// its page in front. Closes with 1.

#include "Dialog/Banner/BannerBaseDialog.h"

#include <string>
#include <vector>

class BannerIndexDialog : public BannerBaseDialog
{
  public:
    /// A new index; null when init fails.
    static BannerIndexDialog* create();
    [[nodiscard]] std::string getLayoutName() override { return "dlg_eventnews_dlg_eventnews_li_1"; }

  protected:
    BannerIndexDialog() = default;
    std::string getMotionName() override { return "dlg_eventnews_list"; }
    void getButtonSettings(std::vector<ButtonResult>& settings) override;
};
