#pragma once
// A news banner opened from the news index (or an event map's sign): its page and its link; closes with 1
// and leaves no do-not-show mark.

#include "Dialog/Banner/BannerBaseDialog.h"

#include <string>
#include <vector>

class BannerPopupDialog : public BannerBaseDialog
{
  public:
    /// The banner of a number, its link, page URL ("popUpUrl"), banner text and type; null when init fails.
    static BannerPopupDialog* createWithLink(int bannerNo, const std::string& linkUrl, const std::string& pictureUrl,
                                             const std::string& bannerText, int bannerType);
    [[nodiscard]] std::string getLayoutName() override { return "dlg_eventnews_dlg_eventnews_2"; }

    [[nodiscard]] int getBannerNo() const { return getId(); }
    [[nodiscard]] const std::string& getPictureUrl() const { return getUrl(); }

  protected:
    BannerPopupDialog() = default;
    std::string getMotionName() override { return "dlg_eventnews_2"; }
    void getButtonSettings(std::vector<ButtonResult>& settings) override;
};
