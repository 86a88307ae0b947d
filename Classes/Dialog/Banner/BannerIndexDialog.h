#pragma once
// The news index: the list of the banners on the notice board; closes with 1. Its list is the banner
// feature's own.

#include "Dialog/Banner/BannerBaseDialog.h"

#include <string>
#include <vector>

class BannerIndexDialog : public BannerBaseDialog
{
  public:
    /// A new index; null when init fails.
    static BannerIndexDialog* create();

  protected:
    BannerIndexDialog() = default;
    std::string getMotionName() override { return "dlg_eventnews_index"; }
    void getButtonSettings(std::vector<ButtonResult>& settings) override;
};
