#pragma once
// One news banner the map shows when it opens: its page and its link; OK closes with 0. It is marked not to
// show again for 100 days when it closes, unless its type-0 check box was cleared.

#include "Dialog/Banner/BannerBaseDialog.h"

#include <string>
#include <vector>

class BannerDialog : public BannerBaseDialog
{
  public:
    /// The banner of a number, its link, page URL ("popUpUrl"), banner text and type; null when init fails.
    static BannerDialog* createWithLink(int bannerNo, const std::string& linkUrl, const std::string& popUpUrl,
                                        const std::string& bannerText, int bannerType);
    /// The base's; a type other than 0 hides the check box and stays marked, type 0 shows it checked.
    bool initWithLink(int id, const std::string& url, const std::string& link, const std::string& text,
                      int type) override;
    [[nodiscard]] std::string getLayoutName() override { return "dlg_eventnews_dlg_eventnews_1"; }

  protected:
    BannerDialog() { _notDisplay = true; }
    std::string getMotionName() override { return "dlg_eventnews_1"; }
    void getButtonSettings(std::vector<ButtonResult>& settings) override;
};
