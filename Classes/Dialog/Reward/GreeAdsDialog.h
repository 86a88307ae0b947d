#pragma once
// The reward-ads or offerwall page in a web view. Closes with 0.

#include "UI/BaseDialog.h"

#include <string>
#include <vector>

class GreeAdsDialog : public BaseDialog
{
  public:
    /// A new dialog; null when init fails.
    static GreeAdsDialog* createWithUrl(const std::string& url);
    bool initWithUrl(const std::string& url);
    [[nodiscard]] const std::string& getUrl() const { return _url; }

  protected:
    GreeAdsDialog() = default;
    std::string getSsbpPath() override { return "ui/ui_menu_main.ssbp"; }
    std::string getDataKey() override { return "ui_menu_main"; }
    std::string getSsaeName() override { return "anm_dlg_webview"; }
    std::string getMotionName() override { return "dlg_webview"; }
    void getButtonSettings(std::vector<ButtonResult>& settings) override;

  private:
    std::string _url{};
};
