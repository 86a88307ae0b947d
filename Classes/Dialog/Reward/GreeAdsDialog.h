#pragma once
// The reward-ads (or offerwall) page in a web view. The page's own links
// steer it: an outside address goes to the system browser, the close link
// closes the dialog with 0; its close button answers 1.

#include "UI/NoTutorialBaseDialog.h"
#include "engine/ui/TableView.h"

#include <string>
#include <vector>

namespace engine::ui {
class WebView;
}
class ScrollBarView;

class GreeAdsDialog : public NoTutorialBaseDialog, public engine::ui::TableViewDelegate
{
  public:
    /// The reward service's own link form: what follows it is opened over HTTPS.
    static constexpr const char* REWARD_SCHEME = "greereward://";
    /// The app's link forms: an outside page (URL-encoded after it), and closing the page.
    static constexpr const char* OPEN_BROWSER_LINK = "pomupomu-skyfall://open/browser?url=";
    static constexpr const char* CLOSE_LINK = "pomupomu-skyfall://webview_close";

    /// A new dialog of the page; null when init fails.
    static GreeAdsDialog* createWithUrl(const std::string& url);
    bool initWithUrl(const std::string& url);
    /// The dialog without a page: only its frame and close button.
    bool init() override;
    [[nodiscard]] const std::string& getUrl() const { return _url; }
    /// The page surface, null until the dialog entered the scene with a page.
    [[nodiscard]] engine::ui::WebView* getWebView() const { return _webView; }

    /// "+" becomes a blank and "%" with two hexadecimal digits that byte; a "%" without two digits is dropped.
    [[nodiscard]] static std::string urlDecode(const std::string& text);

    /// The page dims to half while the dialog closes.
    void close(EResultCode code) override;
    void onEnter() override;
    [[nodiscard]] bool ignoreTutorialCheckOnAndroidBackKey() override { return true; }

    void scrollViewDidScroll(engine::ui::ScrollView* view) override;
    void tableCellTouched(engine::ui::TableView* /*table*/, engine::ui::TableViewCell* /*cell*/) override {}

  protected:
    GreeAdsDialog() = default;
    std::string getSsbpPath() override { return "ui/ui_menu_main.ssbp"; }
    std::string getDataKey() override { return "ui_menu_main"; }
    std::string getSsaeName() override { return "anm_dlg_gree_ads"; }
    std::string getMotionName() override { return "dlg_gree_ads"; }
    void getButtonSettings(std::vector<ButtonResult>& settings) override;

  private:
    void initWebView();
    /// Whether the page may load the address; the app's and the service's links act instead.
    bool shouldStartLoading(const std::string& url);

    engine::ui::WebView* _webView = nullptr;
    ScrollBarView* _scrollBar = nullptr;
    std::string _url;
};
