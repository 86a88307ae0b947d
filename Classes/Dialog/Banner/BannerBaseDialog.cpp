#include "Dialog/Banner/BannerBaseDialog.h"

#include "App/GameManager.h"
#include "App/PlayerData.h"
#include "Core/CommonUtil.h"
#include "Core/LoadUserKeyError.h"
#include "Core/Platform/CommonPlatform.h"
#include "Core/UserDefaultKey.h"
#include "Data/BannerData.h"
#include "Data/GameInfo.h"
#include "Data/NoticeInfo.h"
#include "Dialog/Banner/AdminMessagePopupDialog.h"
#include "Dialog/Banner/BannerPopupDialog.h"
#include "Dialog/Reward/GreeAdsDialog.h"
#include "UI/_ListDataSource.h"
#include "UI/ListLayer.h"
#include "UI/LoadModalWnd.h"
#include "UI/Player/AnimationPlayer.h"
#include "UI/Player/SSFontData.h"
#include "UI/ScrollBarView.h"

#include "engine/Application.h"
#include "engine/FileUtils.h"
#include "engine/Sprite.h"
#include "engine/UserDefault.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/WebView.h"

#include <algorithm>
#include <cctype>
#include <cstdlib>

namespace {

constexpr const char* MAINTENANCE_NEWS = "ui_maintenance_news";
constexpr const char* ADMIN_ROW_PICTURE = "ui/texture/bn_user_newsｙ_news_s.png";
const engine::Color3B WHITE{255, 255, 255};
const engine::Color3B MAINTENANCE_PINK{255, 81, 142};

std::vector<BannerData>& indexRows()
{
    static std::vector<BannerData> rows;
    return rows;
}

/// The file extension of a URL's last path element, lower case with its dot; empty without one.
std::string extensionOf(const std::string& url)
{
    const size_t slash = url.rfind('/');
    const size_t dot = url.rfind('.');
    if (dot == std::string::npos || (slash != std::string::npos && dot < slash))
        return "";
    std::string extension = url.substr(dot);
    std::transform(extension.begin(), extension.end(), extension.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return extension;
}

/// The host of a URL: the text between the first "://" and the next "/"; empty without "://".
std::string hostOf(const std::string& url)
{
    const size_t scheme = url.find("://");
    if (scheme == std::string::npos)
        return "";
    const size_t start = scheme + 3;
    const size_t end = url.find('/', start);
    return url.substr(start, end == std::string::npos ? std::string::npos : end - start);
}

void replaceFirst(std::string& text, const std::string& tag, const std::string& value)
{
    const size_t at = text.find(tag);
    if (at != std::string::npos)
        text.replace(at, tag.size(), value);
}

bool beginsWith(const std::string& text, const char* prefix)
{
    return text.rfind(prefix, 0) == 0;
}

/// The account's key for a link. It is the account's credential, so only an HTTPS link to a host of ours
/// (the game server's or a web host of the settings) gets it; any other link, or a key that cannot be read,
/// gets an empty text.
std::string userKeyFor(const std::string& url)
{
    const std::string serverHost = hostOf(GameInfo::getServerUrl());
    if (!CommonUtil::isOwnWebHostUrl(url) && !CommonUtil::isUrlOnHost(url, "https://" + serverHost))
        return "";
    try {
        return GameManager::loadUserKey();
    } catch (const LoadUserKeyError&) {
        return "";
    }
}

/// The news index rows: 600 x 150 banner pictures, administrator messages with the common picture.
class BannerListDataSource : public _ListDataSource
{
  public:
    static constexpr float CELL_WIDTH = 600.0f;
    static constexpr float CELL_HEIGHT = 150.0f;

    engine::Size cellSizeForTable(engine::ui::TableView* /*table*/) override
    {
        return engine::Size(CELL_WIDTH, CELL_HEIGHT);
    }
    ssize_t numberOfCellsInTableView(engine::ui::TableView* /*table*/) override
    {
        return static_cast<ssize_t>(indexRows().size());
    }
    std::string getDataKey() override { return "ui_menu_main"; }
    std::string getAnmName() override { return "set_banner/set_banner"; }
    void playerSetting(AnimationPlayer* row, ssize_t idx) override
    {
        const std::vector<BannerData>& rows = indexRows();
        if (!row || idx < 0 || static_cast<size_t>(idx) >= rows.size())
            return;
        const BannerData& banner = rows[static_cast<size_t>(idx)];
        const bool admin = banner.getBannerNo() < 0;
        const std::string picture = admin ? std::string(ADMIN_ROW_PICTURE) : banner.getBannerPath();
        engine::Sprite* sprite = picture.empty() ? nullptr : engine::Sprite::create(picture);
        if (sprite) {
            sprite->setAnchorPoint(engine::Vec2(0, 0));
            if (AnimationPartSprite* holder = row->getNullPartSprite("ui_news_s"))
                holder->addChild(sprite);
        } else if (!admin && !picture.empty() && engine::FileUtils::getInstance()->isFileExist(picture)) {
            // A damaged picture is fetched again next time.
            engine::FileUtils::getInstance()->removeFile(picture);
        }
        if (banner.getBannerUrl().find(MAINTENANCE_NEWS) == std::string::npos && !banner.getBannerText().empty()) {
            SSFontData font;
            font.initPivotX(row, "ui_dummy_systemfont_1");
            font.fontSize = 20;
            font.fontColor = WHITE;
            font.setTTFText(row, "ui_systemfont_date", banner.getBannerText());
        }
    }
};

} // namespace

// --- marks, tags and links ---

std::string BannerBaseDialog::createKey(const std::string& url, int id)
{
    return CommonUtil::createKey(url) + std::to_string(id);
}

bool BannerBaseDialog::isNotDisplay(const std::string& url, int id)
{
    const std::string mark = engine::UserDefault::getInstance()->getStringForKey(createKey(url, id).c_str(), "0");
    return GameManager::getInstance()->getRealCurrentTimeInMillisec() / 1000 < std::strtoll(mark.c_str(), nullptr, 10);
}

void BannerBaseDialog::setNotDisplay100DaysLeft()
{
    engine::UserDefault::getInstance()->setStringForKey(createKey(_url, _id).c_str(),
                                                        UserDefaultKey::getDaysLeftStringInSec(NOT_DISPLAY_DAYS));
}

void BannerBaseDialog::replaceUrlTag(std::string& url)
{
    GameManager* manager = GameManager::getInstance();
    replaceFirst(url, "{PLAYERID}", manager->getMyPlayerId());
    replaceFirst(url, "{USERKEY}", userKeyFor(url));
    const PlayerData* me = manager->getMyPlayerData();
    replaceFirst(url, "{FRIENDCODE}", me ? me->getFriendCode() : std::string());
    replaceFirst(url, "{ADID}", CommonPlatform::getAdvertisingIdentifier());
}

void BannerBaseDialog::openURL(const std::string& url)
{
    if (beginsWith(url, "http:") || beginsWith(url, "https:") || beginsWith(url, "file:")) {
        engine::Application::getInstance()->openURL(url);
        return;
    }
    if (url == "GREE_ADS") {
        if (GreeAdsDialog* page = GreeAdsDialog::createWithUrl(CommonUtil::getGreeAdsUrl(false)))
            BaseDialog::openDialog(page, nullptr, 0);
        return;
    }
    const size_t web = url.find("?http");
    const std::string scheme = web == std::string::npos ? url : url.substr(0, web);
    const std::string fallback = web == std::string::npos ? std::string() : url.substr(web + 1);
    if (!CommonPlatform::openScheme(scheme) && !fallback.empty())
        engine::Application::getInstance()->openURL(fallback);
}

// --- building ---

BannerBaseDialog::~BannerBaseDialog()
{
    if (_indexList)
        indexRows().clear();
}

const std::vector<BannerData>& BannerBaseDialog::getIndexRows()
{
    return indexRows();
}

bool BannerBaseDialog::init()
{
    return initWithUrl("", 0);
}

bool BannerBaseDialog::initWithUrl(const std::string& url, int id)
{
    if (!NoTutorialBaseDialog::init())
        return false;
    _url = url;
    _id = id;
    _serverHost = hostOf(GameInfo::getServerUrl());
    return true;
}

bool BannerBaseDialog::initWithLink(int id, const std::string& url, const std::string& link, const std::string& text,
                                    int type)
{
    _linkUrl = link;
    _bannerText = text;
    _bannerType = type;
    return initWithUrl(url, id);
}

AnimationPlayer* BannerBaseDialog::getLayoutPlayer()
{
    const std::string layout = getLayoutName();
    if (!_mainPlayer || layout.empty() || !_mainPlayer->spriteOfPart(layout))
        return nullptr;
    return _mainPlayer->playerOfPart(layout);
}

void BannerBaseDialog::onEnter()
{
    NoTutorialBaseDialog::onEnter();
    if (_pageBuilt)
        return;
    _pageBuilt = true;
    if (_url.empty()) {
        initIndexView();
        return;
    }
    const std::string extension = extensionOf(_url);
    if (extension == ".html")
        initWebView();
    else if (extension == ".png")
        initPngView();
}

void BannerBaseDialog::onExit()
{
    endLinkBlock();
    NoTutorialBaseDialog::onExit();
}

void BannerBaseDialog::initWebView()
{
    AnimationPlayer* layout = getLayoutPlayer();
    ss::PartState area;
    if (!layout || !layout->getPartState(area, "scroll_area"))
        return;
    _webView = engine::ui::WebView::create();
    _webView->setContentSize(engine::Size(area.width, area.height));
    _webView->setAnchorPoint(engine::Vec2(0, 1));
    _webView->setPosition(engine::Vec2(0, 0));
    layout->addChildNode("anc_list_item", _webView, 0);
    const std::string host = _serverHost;
    // Our own pages stay in the view; every other address goes to the system browser.
    _webView->setOnShouldStartLoading([host](engine::ui::WebView*, const std::string& url) {
        if (url.find("file://") != std::string::npos || url.find(host) != std::string::npos)
            return true;
        engine::Application::getInstance()->openURL(url);
        return false;
    });
    _webView->loadURL(_url);
}

void BannerBaseDialog::initPngView()
{
    // The picture was downloaded under its name inside the temporary directory.
    const std::string file = CommonUtil::urlToPath(_url);
    engine::FileUtils* files = engine::FileUtils::getInstance();
    if (file.empty() || !files->isFileExist(file))
        return;
    engine::Sprite* sprite = engine::Sprite::create(file);
    if (!sprite)
        files->removeFile(file);
    initScrollView(sprite);
    if (_bannerText.empty())
        return;
    AnimationPlayer* layout = getLayoutPlayer();
    if (!layout)
        return;
    if (_url.find(MAINTENANCE_NEWS) == std::string::npos) {
        SSFontData font;
        font.initPivotX(layout, "ui_dummy_systemfont_1");
        font.fontSize = 28;
        font.fontColor = WHITE;
        font.setTTFText(layout, "ui_systemfont_date", _bannerText);
        return;
    }
    engine::Label* label = CommonUtil::MakeLabel(_bannerText, engine::Vec2(0.5f, 0.5f), 30, MAINTENANCE_PINK);
    if (label)
        layout->addChildNode("ui_systemfont_maintenance_news", label, 0);
}

void BannerBaseDialog::initScrollView(engine::Node* content)
{
    AnimationPlayer* layout = getLayoutPlayer();
    ss::PartState area;
    if (layout && layout->getPartState(area, "scroll_area")) {
        const engine::Size contentSize = content ? content->getContentSize() : engine::Size(600, 700);
        const engine::Size viewSize(std::min(area.width, contentSize.width), area.height);
        engine::Node* container = content ? content : engine::Node::create();
        if (!content)
            container->setContentSize(contentSize);
        container->setAnchorPoint(engine::Vec2(0, 0));
        container->setCascadeOpacityEnabled(true);
        _scrollView = engine::ui::ScrollView::create(viewSize, container);
        _scrollView->setDirection(engine::ui::ScrollView::Direction::VERTICAL);
        _scrollView->setBounceable(false);
        _scrollView->setDelegate(this);
        _scrollView->setSwallowTouches(false);
        _scrollView->setPosition(engine::Vec2(0, -viewSize.height));
        // The top of the page shows first.
        container->setPosition(engine::Vec2(0, -(contentSize.height - viewSize.height)));
        layout->addChildNode("anc_list_item", _scrollView, 0);
        if (contentSize.height > area.height)
            _pageScrollBar = ScrollBarView::createWithView(_scrollView, ScrollBarView::BAR_VERTICAL_TRACK);
    }
    if (!_linkUrl.empty() && layout) {
        const std::weak_ptr<bool> alive = getAliveHandle();
        makeButton(layout, "button_dummy_news_news_l_1", [this, alive](AnimationPartSprite*) {
            if (!alive.expired())
                onLinkTapped();
        });
    }
}

void BannerBaseDialog::initPageView()
{
    if (_pagePlayer || _url.empty())
        return;
    _pagePlayer = AnimationPlayer::create(_pageDataKey.empty() ? getDataKey() : _pageDataKey);
    if (!_pagePlayer)
        return;
    _pagePlayer->ss::Player::play(_url, 1);
    _pagePlayer->setCascadeOpacityEnabled(true);
    _pagePlayer->setContentSize(_pagePlayer->getCanvasSize());
    initScrollView(_pagePlayer);
    // Without a scrolling area the page still shows in the dialog.
    if (!_pagePlayer->getParent())
        addChild(_pagePlayer);
}

void BannerBaseDialog::initIndexView()
{
    if (!engine::FileUtils::getInstance()->isDirectoryExist(CommonPlatform::getTmpDirectoryPath()))
        return;
    AnimationPlayer* layout = getLayoutPlayer();
    if (!layout)
        return;
    std::vector<BannerData>& rows = indexRows();
    rows.clear();
    for (const BannerData* banner : NoticeInfo::getInstance()->getIndexBannerDataList())
        if (banner)
            rows.push_back(*banner);
    _indexList = createListLayer(this, new BannerListDataSource(), engine::ui::ScrollView::Direction::VERTICAL, layout);
    if (_indexList)
        _indexList->setBounceable(false);
}

// --- touches and closing ---

void BannerBaseDialog::scrollViewDidScroll(engine::ui::ScrollView* view)
{
    if (view)
        _dragged = view->isDragging();
    if (_pageScrollBar)
        _pageScrollBar->refresh();
}

void BannerBaseDialog::onLinkTapped()
{
    // The touch ended a drag of the page.
    if (_dragged) {
        _dragged = false;
        return;
    }
    if (!isTapable())
        return;
    setTapable(false);
    LoadModalWnd::open();
    _linkOverlayOpen = true;
    const std::weak_ptr<bool> alive = getAliveHandle();
    CommonUtil::Delay(
        this,
        [this, alive] {
            if (alive.expired())
                return;
            endLinkBlock();
            setTapable(true);
        },
        LINK_BLOCK_SECONDS);
    std::string link = _linkUrl;
    replaceUrlTag(link);
    openURL(link);
}

void BannerBaseDialog::endLinkBlock()
{
    // The overlay is counted: closing it twice would close another wait's.
    if (!_linkOverlayOpen)
        return;
    _linkOverlayOpen = false;
    LoadModalWnd::close();
}

void BannerBaseDialog::tableCellTouched(engine::ui::TableView* /*table*/, engine::ui::TableViewCell* cell)
{
    const std::vector<BannerData>& rows = indexRows();
    if (!cell || cell->getIdx() < 0 || static_cast<size_t>(cell->getIdx()) >= rows.size())
        return;
    const BannerData banner = rows[static_cast<size_t>(cell->getIdx())];
    if (banner.getBannerNo() < 0) {
        openDialogToFrontIfTapable(AdminMessagePopupDialog::createWithGroupSeq(-banner.getBannerNo()), nullptr);
        return;
    }
    openDialogToFrontIfTapable(BannerPopupDialog::createWithLink(banner.getBannerNo(), banner.getLinkUrl(),
                                                                 banner.getPopUpUrl(), banner.getBannerText(),
                                                                 banner.getBannerType()),
                               nullptr);
}

void BannerBaseDialog::closed()
{
    if (_notDisplay)
        setNotDisplay100DaysLeft();
    NoTutorialBaseDialog::closed();
}
