#pragma once
// A web page surface. Nothing is fetched here: the view records the addresses
// it is asked to load, and the host or a test plays the page's role with
// simulateNavigation (a link the page follows, which the should-start check
// may refuse), simulateFinish and simulateFail.

#include "engine/Node.h"

#include <functional>
#include <string>
#include <vector>

namespace engine::ui {

class WebView : public Node {
public:
    /// Asked before the page moves to an address; false keeps it from loading.
    using ShouldStartLoading = std::function<bool(WebView* sender, const std::string& url)>;
    using LoadingCallback = std::function<void(WebView* sender, const std::string& url)>;

    static WebView* create();

    /// Loads an address as the app asks (not passed through the should-start check).
    void loadURL(const std::string& url);
    /// The address loading or shown now; empty before the first load.
    [[nodiscard]] const std::string& getURL() const { return _url; }
    /// Every address loaded, in order (app loads and accepted navigations).
    [[nodiscard]] const std::vector<std::string>& getLoadedURLs() const { return _loads; }
    [[nodiscard]] bool isLoading() const { return _loading; }

    void setOnShouldStartLoading(ShouldStartLoading callback) { _shouldStart = std::move(callback); }
    void setOnDidFinishLoading(LoadingCallback callback) { _didFinish = std::move(callback); }
    void setOnDidFailLoading(LoadingCallback callback) { _didFail = std::move(callback); }

    /// Opacity of the page surface, 0..1 (separate from the node's opacity).
    void setOpacityWebView(float opacity);
    [[nodiscard]] float getOpacityWebView() const { return _opacity; }

    /// The page follows a link: the should-start check decides; true when it loads.
    bool simulateNavigation(const std::string& url);
    /// The page at the address finished loading.
    void simulateFinish(const std::string& url);
    /// Loading the address failed.
    void simulateFail(const std::string& url);

protected:
    WebView() = default;

private:
    void startLoading(const std::string& url);

    std::string _url;
    std::vector<std::string> _loads;
    bool _loading = false;
    float _opacity = 1.0f;
    ShouldStartLoading _shouldStart;
    LoadingCallback _didFinish;
    LoadingCallback _didFail;
};

} // namespace engine::ui
