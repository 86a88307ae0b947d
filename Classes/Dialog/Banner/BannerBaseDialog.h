#pragma once
// The base of the news, banner, notice and help-page dialogs: it turns a page (a web page, a downloaded
// picture, a picture of the sprite sheets or a whole animation) into a scrolling view inside its layout,
// follows the page's link with the player's identifiers filled in, and remembers a "do not show" choice
// for 100 days. With an empty page URL it is the news index. Main thread only.

#include "UI/NoTutorialBaseDialog.h"

#include "engine/ui/TableView.h"

#include <string>
#include <vector>

class AnimationPlayer;
class BannerData;
class ListLayer;
class ScrollBarView;

namespace engine::ui {
class ScrollView;
class WebView;
} // namespace engine::ui

class BannerBaseDialog : public NoTutorialBaseDialog, public engine::ui::TableViewDelegate
{
  public:
    /// Days a "do not show" mark lasts (to 00:00 UTC+9 of that day).
    static constexpr int NOT_DISPLAY_DAYS = 100;
    /// Seconds a link tap blocks the dialog.
    static constexpr float LINK_BLOCK_SECONDS = 2.0f;

    /// True while the do-not-show mark of a page URL and id lies ahead of the server clock (Unix seconds).
    [[nodiscard]] static bool isNotDisplay(const std::string& url, int id);
    /// The stored-settings key of that mark: the hash of the URL followed by the id.
    [[nodiscard]] static std::string createKey(const std::string& url, int id);
    /// Fills the first "{PLAYERID}", "{USERKEY}" (only into an "https:" link to the game server's host or
    /// one of our web hosts, and only when the key can be read; emptied otherwise), "{FRIENDCODE}" and
    /// "{ADID}" of the URL; later repeats stay.
    static void replaceUrlTag(std::string& url);
    /// Opens a link: web and file addresses in the system browser, "GREE_ADS" as the reward-ads page, any
    /// other text as an app scheme whose "?http..." tail is the web fallback.
    static void openURL(const std::string& url);

    /// initWithUrl with an empty URL and id 0.
    bool init() override;
    /// Builds the dialog for a page URL and an id; the server host comes from the resource base URL.
    virtual bool initWithUrl(const std::string& url, int id);
    /// Keeps the link, the banner text and the banner type, then initWithUrl.
    virtual bool initWithLink(int id, const std::string& url, const std::string& link, const std::string& text,
                              int type);

    /// The layout part that holds the page; empty by default.
    [[nodiscard]] virtual std::string getLayoutName() { return ""; }
    /// Builds the news index: the notice board's banners as rows of a list in the layout.
    virtual void initIndexView();
    /// Remembers whether the view is being dragged, and refreshes the scroll bar.
    void scrollViewDidScroll(engine::ui::ScrollView* view) override;
    /// A news index row: an administrator message or a banner pop-up, in front.
    void tableCellTouched(engine::ui::TableView* table, engine::ui::TableViewCell* cell) override;

    /// The page builders: a web view, a downloaded picture, a scrolling content, an animation page.
    void initWebView();
    void initPngView();
    void initScrollView(engine::Node* content);
    void initPageView();
    /// Writes the mark of (page URL, id) until 00:00 UTC+9 of the 100th day from today.
    void setNotDisplay100DaysLeft();

    /// An empty page URL builds the news index, ".html" a web view, ".png" a picture page; once.
    void onEnter() override;
    void onExit() override;

    [[nodiscard]] const std::string& getUrl() const { return _url; }
    [[nodiscard]] int getId() const { return _id; }
    [[nodiscard]] const std::string& getLinkUrl() const { return _linkUrl; }
    [[nodiscard]] const std::string& getBannerText() const { return _bannerText; }
    [[nodiscard]] int getBannerType() const { return _bannerType; }
    [[nodiscard]] const std::string& getServerHost() const { return _serverHost; }
    [[nodiscard]] bool isNotDisplayFlag() const { return _notDisplay; }
    void setNotDisplayFlag(bool on) { _notDisplay = on; }
    /// The page's views, or null before they are built.
    [[nodiscard]] engine::ui::WebView* getWebView() const { return _webView; }
    [[nodiscard]] engine::ui::ScrollView* getScrollView() const { return _scrollView; }
    [[nodiscard]] ListLayer* getIndexList() const { return _indexList; }
    [[nodiscard]] ScrollBarView* getPageScrollBar() const { return _pageScrollBar; }
    /// The player of the animation page, or null before initPageView.
    [[nodiscard]] AnimationPlayer* getPagePlayer() const { return _pagePlayer; }
    /// The rows of the open news index (copies of the notice board's banners); one index at a time.
    [[nodiscard]] static const std::vector<BannerData>& getIndexRows();

  protected:
    BannerBaseDialog() = default;
    ~BannerBaseDialog() override;
    std::string getSsbpPath() override { return "ui/ui_menu_main.ssbp"; }
    std::string getDataKey() override { return "ui_menu_main"; }
    std::string getSsaeName() override { return "anm_dlg_eventnews"; }
    bool ignoreTutorialCheckOnAndroidBackKey() override { return true; }
    /// Writes the do-not-show mark when the flag is set.
    void closed() override;
    /// The nested player of the layout part, or null.
    [[nodiscard]] AnimationPlayer* getLayoutPlayer();
    /// The link button's tap: ignored after a drag; otherwise the dialog blocks for two seconds and opens it.
    void onLinkTapped();

    engine::ui::WebView* _webView = nullptr;
    engine::ui::ScrollView* _scrollView = nullptr;
    ListLayer* _indexList = nullptr;
    ScrollBarView* _pageScrollBar = nullptr;
    AnimationPlayer* _pagePlayer = nullptr;
    std::string _url;
    int _id = 0;
    std::string _linkUrl;
    std::string _bannerText;
    std::string _serverHost;
    std::string _pageDataKey;
    int _bannerType = 0;
    bool _notDisplay = false;
    bool _dragged = false;
    bool _pageBuilt = false;

  private:
    /// Closes the overlay of a link tap once.
    void endLinkBlock();
    bool _linkOverlayOpen = false;
};
