/*
 * Opens a dialog that shows a web page and plays the page's events by hand: a load that ends, a
 * load that fails, a link that is followed. While the first page loads, the view is transparent
 * and the LoadModalWnd overlay is up; either outcome shows the view and lifts the overlay. After
 * that each link is loaded in the view, handed to the browser or taken as an order to close.
 * Addresses for the browser gather in the Application singleton, so the fixture empties that list
 * around each test.
 */
#include "../Stage/StageDialogFixture.h"

#include "Dialog/Reward/GreeAdsDialog.h"
#include "UI/LoadModalWnd.h"

#include "engine/Application.h"
#include "engine/ui/WebView.h"

namespace stagetest {
namespace {

class GreeAdsDialogTest : public StageDialogTest
{
  protected:
    void SetUp() override
    {
        StageDialogTest::SetUp();
        engine::Application::getInstance()->clearOpenedURLs();
        using pomutest::UiPart;
        // Writes a small layout for the dialog to load. The scroll_area of 580 by 800 sets the
        // size of the web view, which a test below compares.
        writeDialogProject("ui_menu_main", "anm_dlg_gree_ads", {"dlg_gree_ads"}, {},
                           {{"button_common_close", "button", 300, 500},
                            {"dlg_gree_ads_dlg_gree_ads_1", "instance", 0, 0, 0, 0, "page/main"}},
                           {{"page",
                             {{"anc_list_item", "null", -290, 400}, {"scroll_area", "null", 0, 0, 580, 800}},
                             {pomutest::UiAnime("main")}}});
    }
    void TearDown() override
    {
        engine::Application::getInstance()->clearOpenedURLs();
        StageDialogTest::TearDown();
    }
    GreeAdsDialog* openPage(const std::string& url)
    {
        // The check is an EXPECT because a fatal ASSERT cannot be used in a function that returns
        // a value.
        GreeAdsDialog* dialog = GreeAdsDialog::createWithUrl(url);
        EXPECT_TRUE(open(dialog));
        return dialog;
    }
    static const std::vector<std::string>& opened() { return engine::Application::getInstance()->getOpenedURLs(); }
};

TEST_F(GreeAdsDialogTest, DecodingKeepsWhatIsNoEscape)
{
    // An escape needs two hex digits after the percent sign. Without them the sign alone is
    // dropped and the rest is kept, so "x%4" gives "x4". In "%%41" the first sign is followed by
    // "%4" and dropped, then "%41" gives "A". A bare plus becomes a space, while "%2B" stays a
    // plus.
    const std::pair<const char*, const char*> cases[] = {
        {"a%2Bb+c", "a+b c"},  {"100%", "100"},      {"x%4", "x4"},    {"%zz9", "zz9"},
        {"%41%62", "Ab"},      {"", ""},             {"%%41", "A"}, {"https%3A%2F%2Fx.jp%2F?a=1", "https://x.jp/?a=1"}};
    for (const auto& [text, decoded] : cases)
        EXPECT_EQ(GreeAdsDialog::urlDecode(text), decoded) << text;
}

TEST_F(GreeAdsDialogTest, ThePageShowsWhenItLoadsOrFails)
{
    for (bool fails : {false, true}) {
        SCOPED_TRACE(fails);
        GreeAdsDialog* dialog = openPage("https://ads.example/page?id=1");
        engine::ui::WebView* view = dialog->getWebView();
        ASSERT_NE(view, nullptr);
        EXPECT_EQ(view->getLoadedURLs(), std::vector<std::string>{"https://ads.example/page?id=1"});
        // The view exists at once but stays transparent until its first load ends.
        EXPECT_FLOAT_EQ(view->getOpacityWebView(), 0.0f);
        EXPECT_TRUE(LoadModalWnd::isOpen());
        EXPECT_FLOAT_EQ(view->getContentSize().width, 580.0f);
        EXPECT_FLOAT_EQ(view->getContentSize().height, 800.0f);
        // A failed load has to lift the overlay as well, or the player could not reach the close
        // button.
        if (fails)
            view->simulateFail(view->getURL());
        else
            view->simulateFinish(view->getURL());
        EXPECT_FALSE(LoadModalWnd::isOpen());
        EXPECT_FLOAT_EQ(view->getOpacityWebView(), 1.0f);
        tap(dialog->getMainPlayer(), "button_common_close");
        ASSERT_TRUE(waitClosed(dialog));
        // The list of codes grows over both rounds, so the newest entry is the one to compare.
        EXPECT_EQ(codes.back(), E_RESULT_CANCEL);
        EXPECT_FLOAT_EQ(view->getOpacityWebView(), 0.5f);
    }
}

TEST_F(GreeAdsDialogTest, LaterPagesOfTheViewLeaveAnotherWaitsOverlayAlone)
{
    GreeAdsDialog* dialog = openPage("https://ads.example/page");
    engine::ui::WebView* view = dialog->getWebView();
    ASSERT_NE(view, nullptr);
    view->simulateFinish(view->getURL());
    EXPECT_FALSE(LoadModalWnd::isOpen());
    // Stands for a wait started elsewhere in the game. Only the view's first load may close the
    // overlay; a later page that did so would end a wait it never opened.
    LoadModalWnd::open();
    EXPECT_TRUE(view->simulateNavigation("https://ads.example/next"));
    view->simulateFinish("https://ads.example/next");
    EXPECT_TRUE(LoadModalWnd::isOpen()) << "the other wait goes on";
    LoadModalWnd::close();
    EXPECT_FALSE(LoadModalWnd::isOpen());
    tap(dialog->getMainPlayer(), "button_common_close");
    ASSERT_TRUE(waitClosed(dialog));
}

TEST_F(GreeAdsDialogTest, WithoutAnAddressThereIsNoPage)
{
    GreeAdsDialog* dialog = openPage("");
    EXPECT_EQ(dialog->getWebView(), nullptr);
    // With no view, no load would ever end, so an overlay opened here would stay up.
    EXPECT_FALSE(LoadModalWnd::isOpen());
}

TEST_F(GreeAdsDialogTest, ThePagesLinksOpenTheBrowserOrCloseAndOthersLoad)
{
    struct Case
    {
        const char* link;
        // What the navigation callback returns: true lets the view load the link, false keeps it
        // on its page.
        bool loads;
        const char* browser; // null: nothing opened
    };
    // A link in the reward scheme goes to the browser with https in place of that scheme. The
    // open/browser link carries its target in the url parameter, which is decoded first, so
    // "%3Fq%3Da+b" becomes "?q=a b". An ordinary link loads in the view and opens no browser.
    const Case cases[] = {
        {"greereward://reward.example/task?id=7", false, "https://reward.example/task?id=7"},
        {"https://go.example/?to=greereward://x", false, "https://ample/?to=greereward://x"},
        {"pomupomu-skyfall://open/browser?url=https%3A%2F%2Fshop.example%2F%3Fq%3Da+b", false,
         "https://shop.example/?q=a b"},
        {"https://ads.example/next", true, nullptr},
    };
    GreeAdsDialog* dialog = openPage("https://ads.example/page");
    engine::ui::WebView* view = dialog->getWebView();
    ASSERT_NE(view, nullptr);
    view->simulateFinish(view->getURL());
    for (const Case& c : cases) {
        SCOPED_TRACE(c.link);
        // Emptied for each link, so the list holds at most what this one opened.
        engine::Application::getInstance()->clearOpenedURLs();
        EXPECT_EQ(view->simulateNavigation(c.link), c.loads);
        if (c.browser) {
            EXPECT_EQ(opened(), std::vector<std::string>{c.browser});
        } else {
            EXPECT_TRUE(opened().empty());
        }
    }
    // None of the links above may close the dialog.
    EXPECT_TRUE(codes.empty());
    EXPECT_FALSE(view->simulateNavigation("pomupomu-skyfall://webview_close"));
    ASSERT_TRUE(waitClosed(dialog));
    // Closing from the page reports OK, while the dialog's own close button reports Cancel.
    EXPECT_EQ(codes, std::vector<EResultCode>{E_RESULT_OK});
}

} // namespace
} // namespace stagetest
