/*
 * Checks how a web view reports loads and lets a callback decide on navigations. The three
 * callbacks append URLs to separate lists, which are compared at the end with the view's own
 * record of loaded URLs. The simulate calls stand in for the browser's side.
 */
#include "engine/ui/WebView.h"

#include "engine/testing/EngineTesting.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using engine::ui::WebView;

namespace {

class WebViewTest : public ::testing::Test {
protected:
    void SetUp() override { engine::testing::resetEngine(); }
    void TearDown() override { engine::testing::resetEngine(); }
};

} // namespace

TEST_F(WebViewTest, ShouldStartDecidesNavigationsAndLoadsAreRecorded)
{
    WebView* view = WebView::create();
    std::vector<std::string> asked;
    std::vector<std::string> finished;
    std::vector<std::string> failed;
    view->setOnShouldStartLoading([&](WebView* sender, const std::string& url) {
        EXPECT_EQ(sender, view);
        asked.push_back(url);
        // Returning false refuses the navigation, so a URL containing "close" is turned down and
        // others go through.
        return url.find("close") == std::string::npos;
    });
    view->setOnDidFinishLoading([&](WebView*, const std::string& url) { finished.push_back(url); });
    view->setOnDidFailLoading([&](WebView*, const std::string& url) { failed.push_back(url); });
    view->setOpacityWebView(0.0f);

    view->loadURL("https://127.0.0.1/ads");
    EXPECT_TRUE(view->isLoading());
    // A direct load starts without asking the callback; only the simulated navigations below reach
    // it.
    EXPECT_TRUE(asked.empty());
    view->simulateFinish("https://127.0.0.1/ads");
    EXPECT_FALSE(view->isLoading());

    EXPECT_FALSE(view->simulateNavigation("app://webview_close"));
    EXPECT_TRUE(view->simulateNavigation("https://127.0.0.1/next"));
    view->simulateFail("https://127.0.0.1/next");

    EXPECT_EQ(asked, (std::vector<std::string>{"app://webview_close", "https://127.0.0.1/next"}));
    // The refused app URL appears among those asked but not here, while the allowed navigation is
    // recorded after the direct load.
    EXPECT_EQ(view->getLoadedURLs(), (std::vector<std::string>{"https://127.0.0.1/ads", "https://127.0.0.1/next"}));
    EXPECT_EQ(view->getURL(), "https://127.0.0.1/next");
    EXPECT_EQ(finished, (std::vector<std::string>{"https://127.0.0.1/ads"}));
    EXPECT_EQ(failed, (std::vector<std::string>{"https://127.0.0.1/next"}));
    EXPECT_FLOAT_EQ(view->getOpacityWebView(), 0.0f);
}
