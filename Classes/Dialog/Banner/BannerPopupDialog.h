#pragma once
// A news banner's pop-up: the banner it belongs to, where a tap on it leads,
// its picture and kind. How the picture is drawn and the link followed is the
// banner dialogs' own; here it is the dialog that keeps them and closes with 0.

#include "UI/NoTutorialBaseDialog.h"

#include <string>
#include <vector>

class BannerPopupDialog : public NoTutorialBaseDialog
{
  public:
    /// The pop-up of a banner: its number, link URL, picture URL and local picture file, and kind; null when
    /// init fails.
    static BannerPopupDialog* createWithLink(int bannerNo, const std::string& linkUrl, const std::string& pictureUrl,
                                             const std::string& picturePath, int bannerType);
    bool initWithLink(int bannerNo, const std::string& linkUrl, const std::string& pictureUrl,
                      const std::string& picturePath, int bannerType);

    [[nodiscard]] int getBannerNo() const { return _bannerNo; }
    [[nodiscard]] const std::string& getLinkUrl() const { return _linkUrl; }
    [[nodiscard]] const std::string& getPictureUrl() const { return _pictureUrl; }
    [[nodiscard]] const std::string& getPicturePath() const { return _picturePath; }
    [[nodiscard]] int getBannerType() const { return _bannerType; }

  protected:
    BannerPopupDialog() = default;
    std::string getSsbpPath() override { return "ui/ui_menu_main.ssbp"; }
    std::string getDataKey() override { return "ui_menu_main"; }
    std::string getSsaeName() override { return "anm_dlg_eventnews"; }
    std::string getMotionName() override { return "dlg_banner_popup"; }
    void getButtonSettings(std::vector<ButtonResult>& settings) override;

  private:
    int _bannerNo = 0;
    std::string _linkUrl;
    std::string _pictureUrl;
    std::string _picturePath;
    int _bannerType = 0;
};
