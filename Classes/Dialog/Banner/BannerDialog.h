#pragma once
// One news banner shown as a pop-up: its picture page and its link; closes with 1. The web page, the link
// and the do-not-show box are the banner feature's own.

#include "Dialog/Banner/BannerBaseDialog.h"

#include <string>
#include <vector>

class BannerDialog : public BannerBaseDialog
{
  public:
    /// The pop-up of a banner from its number, link, pop-up page URL, local picture path and type; null when
    /// init fails.
    static BannerDialog* createWithLink(int bannerNo, const std::string& linkUrl, const std::string& popUpUrl,
                                        const std::string& picturePath, int bannerType);

    [[nodiscard]] const std::string& getLinkUrl() const { return _linkUrl; }
    [[nodiscard]] const std::string& getPicturePath() const { return _picturePath; }
    [[nodiscard]] int getBannerType() const { return _bannerType; }

  protected:
    BannerDialog() = default;
    std::string getMotionName() override { return "dlg_eventnews"; }
    void getButtonSettings(std::vector<ButtonResult>& settings) override;

  private:
    std::string _linkUrl;
    std::string _picturePath;
    int _bannerType = 0;
};
