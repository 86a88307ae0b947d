/*
 * Keeps the current address, the load history and a loading flag, and passes page events to
 * callbacks. App loads and accepted navigations both go through startLoading, so they are recorded
 * alike.
 */
#include "engine/ui/WebView.h"

#include "engine/RefPtr.h"

#include <algorithm>

namespace engine::ui {

WebView* WebView::create()
{
    auto* view = new WebView();
    view->autorelease();
    return view;
}

void WebView::startLoading(const std::string& url)
{
    _url = url;
    _loads.push_back(url);
    _loading = true;
}

void WebView::loadURL(const std::string& url)
{
    if (url.empty())
        return;
    startLoading(url);
}

void WebView::setOpacityWebView(float opacity)
{
    // 1.5 becomes 1; negative values and NaN become 0.
    _opacity = opacity >= 0.0f ? std::min(opacity, 1.0f) : 0.0f;
}

bool WebView::simulateNavigation(const std::string& url)
{
    if (url.empty())
        return false;
    // A callback may close the dialog holding the view.
    RefPtr<WebView> self(this);
    if (_shouldStart) {
        // The copy keeps the function alive if the callback replaces it.
        ShouldStartLoading check = _shouldStart;
        // A refusal returns before startLoading, so this call records nothing.
        if (!check(this, url))
            return false;
    }
    startLoading(url);
    return true;
}

void WebView::simulateFinish(const std::string& url)
{
    RefPtr<WebView> self(this);
    // Cleared before the callback, so a load started there leaves the flag set.
    _loading = false;
    if (_didFinish) {
        LoadingCallback callback = _didFinish;
        callback(this, url);
    }
}

void WebView::simulateFail(const std::string& url)
{
    RefPtr<WebView> self(this);
    _loading = false;
    if (_didFail) {
        LoadingCallback callback = _didFail;
        callback(this, url);
    }
}

} // namespace engine::ui
