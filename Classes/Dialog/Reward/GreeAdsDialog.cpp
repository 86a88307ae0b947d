/*
 * Shows a page in a web view inside an animated frame and acts on special links the page follows.
 * Init only stores the address; onEnter builds the view through initWebView, which keeps it
 * invisible under a loading overlay until the first page finishes or fails. Addresses about to
 * load pass through shouldStartLoading, which lets them load or answers them with the system
 * browser or a close.
 */
#include "Dialog/Reward/GreeAdsDialog.h"

#include "UI/LoadModalWnd.h"
#include "UI/Player/AnimationPartSprite.h"
#include "UI/Player/AnimationPlayer.h"
#include "UI/ScrollBarView.h"

#include "engine/Application.h"
#include "engine/anim/ProjectData.h"
#include "engine/ui/WebView.h"

#include <cstring>
#include <memory>

namespace {

constexpr const char* PAGE_PART = "dlg_gree_ads_dlg_gree_ads_1";

// Gives 0 to 15, or -1 for anything but a hexadecimal digit; urlDecode tells a broken escape by
// that negative value.
int hexValue(char c)
{
    if (c >= '0' && c <= '9')
        return c - '0';
    if (c >= 'a' && c <= 'f')
        return c - 'a' + 10;
    if (c >= 'A' && c <= 'F')
        return c - 'A' + 10;
    return -1;
}

} // namespace

GreeAdsDialog* GreeAdsDialog::createWithUrl(const std::string& url)
{
    auto* dialog = new GreeAdsDialog();
    if (!dialog->initWithUrl(url)) {
        delete dialog;
        return nullptr;
    }
    dialog->autorelease();
    return dialog;
}

bool GreeAdsDialog::initWithUrl(const std::string& url)
{
    _url = url;
    // Calls the base version by name: this class's own init() comes back here with an empty
    // address, so calling it would recurse without end.
    return BaseDialog::init();
}

bool GreeAdsDialog::init()
{
    return initWithUrl("");
}

void GreeAdsDialog::getButtonSettings(std::vector<ButtonResult>& settings)
{
    settings.push_back({nullptr, "button_common_close", E_RESULT_CANCEL});
}

std::string GreeAdsDialog::urlDecode(const std::string& text)
{
    std::string out;
    out.reserve(text.size());
    for (size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        if (c == '+') {
            out += ' ';
            continue;
        }
        if (c != '%') {
            out += c;
            continue;
        }
        // A "%" that starts no escape is dropped; the characters after it are read as usual.
        if (i + 2 >= text.size())
            continue;
        const int high = hexValue(text[i + 1]);
        const int low = hexValue(text[i + 2]);
        if (high < 0 || low < 0)
            continue;
        // "%2F" gives 2 * 16 + 15 = 47, the "/" byte. The two digits are skipped here and the loop
        // itself steps past the "%".
        out += static_cast<char>(high * 16 + low);
        i += 2;
    }
    return out;
}

void GreeAdsDialog::onEnter()
{
    NoTutorialBaseDialog::onEnter();
    // Entering the scene again must not build a second view, hence the test of _webView.
    if (!_url.empty() && !_webView)
        initWebView();
}

void GreeAdsDialog::initWebView()
{
    AnimationPlayer* page = _mainPlayer ? _mainPlayer->playerOfPart(PAGE_PART) : nullptr;
    ss::PartState area;
    // This and the other early returns come before LoadModalWnd::open, so a layout that lacks a
    // part leaves no overlay waiting.
    if (!page || !page->getPartState(area, "scroll_area"))
        return;
    AnimationPartSprite* holder = page->spriteOfPart("anc_list_item");
    if (!holder)
        return;
    engine::ui::WebView* view = engine::ui::WebView::create();
    if (!view)
        return;
    view->setContentSize(engine::Size(area.width, area.height));
    view->setAnchorPoint(engine::Vec2(0, 1));
    view->setPosition(0, 0);
    holder->addChild(view);
    _webView = view;
    const std::weak_ptr<bool> alive = getAliveHandle();
    view->setOnShouldStartLoading([this, alive](engine::ui::WebView*, const std::string& url) {
        // Once the dialog is gone its method must not be called, so the address is simply allowed.
        return alive.expired() || shouldStartLoading(url);
    });
    // A page that loads and one that fails both end the wait and show the surface. The wait is counted: the
    // view's later pages end nothing, so another wait's overlay stays.
    auto waiting = std::make_shared<bool>(true);
    const auto shown = [alive, waiting](engine::ui::WebView* sender, const std::string&) {
        if (*waiting) {
            *waiting = false;
            // Done without asking whether the dialog still lives; otherwise the overlay would stay
            // after a dialog that closed during loading.
            LoadModalWnd::close();
        }
        if (sender && !alive.expired())
            sender->setOpacityWebView(1.0f);
    };
    view->setOnDidFinishLoading(shown);
    view->setOnDidFailLoading(shown);
    // The handlers are set and the overlay is open before loadURL, so even an immediate finish or
    // failure finds a wait to end.
    LoadModalWnd::open();
    view->setOpacityWebView(0.0f);
    view->loadURL(_url);
}

bool GreeAdsDialog::shouldStartLoading(const std::string& url)
{
    // Matched anywhere in the address, as the page sends them; the prefix lengths are cut from its start.
    if (url.find(REWARD_SCHEME) != std::string::npos) {
        const size_t cut = std::strlen(REWARD_SCHEME);
        engine::Application::getInstance()->openURL("https://" + (url.size() > cut ? url.substr(cut) : ""));
        return false;
    }
    if (url.find(OPEN_BROWSER_LINK) != std::string::npos) {
        const size_t cut = std::strlen(OPEN_BROWSER_LINK);
        // The rest is decoded before it is opened, so "%3F" reaches the browser as "?". The
        // REWARD_SCHEME branch passes its rest on undecoded.
        engine::Application::getInstance()->openURL(urlDecode(url.size() > cut ? url.substr(cut) : ""));
        return false;
    }
    if (url.find(CLOSE_LINK) != std::string::npos) {
        close(E_RESULT_OK);
        return false;
    }
    return true;
}

void GreeAdsDialog::close(EResultCode code)
{
    if (_webView)
        _webView->setOpacityWebView(0.5f);
    NoTutorialBaseDialog::close(code);
}

void GreeAdsDialog::scrollViewDidScroll(engine::ui::ScrollView* /*view*/)
{
    if (_scrollBar)
        _scrollBar->refresh();
}
