/*
 * Shows a scrolling list of recommendation banners, each opening its link when tapped.
 * initIndexView() takes the valid banners from the notices, downloads their pictures behind a
 * loading window and only then creates the list. The dialog and the row data source share one
 * static banner list, and a row index is a position in it. Downloading and drawing both derive the
 * file path from the URL with localPathOf(), so a row finds the picture that was fetched for it.
 */
#include "Dialog/Stage/RecommendDialog.h"

#include "App/GameManager.h"
#include "Core/CommonUtil.h"
#include "Core/Platform/CommonPlatform.h"
#include "Data/BannerData.h"
#include "Data/NoticeInfo.h"
#include "UI/ListLayer.h"
#include "UI/LoadModalWnd.h"
#include "UI/Player/AnimationPlayer.h"

#include "engine/FileUtils.h"
#include "engine/Sprite.h"

namespace {
constexpr float BANNER_Y = 10.0f;
} // namespace

// One list serves every instance, which is how the separate data source reaches it. It holds plain
// pointers and frees none of them.
std::vector<BannerData*>& RecommendDialog::getBannerList()
{
    static std::vector<BannerData*> banners;
    return banners;
}

std::string RecommendDialog::localPathOf(const std::string& url)
{
    // Named from the URL inside the one download directory, never taken from the reply.
    return url.empty() ? std::string() : CommonUtil::urlToPath(url);
}

// Maps each URL to its local path, once per URL. Two banners sharing one banner picture, where
// only the second has a pop-up picture, give two entries.
std::map<std::string, std::string> RecommendDialog::makeDownloadMap(const std::vector<BannerData*>& banners)
{
    std::map<std::string, std::string> downloads;
    for (const BannerData* banner : banners) {
        if (!banner)
            continue;
        for (const std::string& url : {banner->getBannerUrl(), banner->getPopUpUrl()}) {
            // A banner without a picture has nothing to fetch.
            const std::string path = localPathOf(url);
            if (!path.empty())
                downloads.emplace(url, path);
        }
    }
    return downloads;
}

RecommendDialog* RecommendDialog::create()
{
    auto* dialog = new RecommendDialog();
    if (!dialog->init()) {
        delete dialog;
        return nullptr;
    }
    dialog->autorelease();
    return dialog;
}

bool RecommendDialog::init()
{
    // Drops the pointers left by an earlier dialog, so no row can refer to them before the new
    // list is loaded.
    getBannerList().clear();
    // An empty page URL: the index is built when the dialog enters the scene.
    return BannerBaseDialog::initWithUrl("", 0);
}

void RecommendDialog::getButtonSettings(std::vector<ButtonResult>& settings)
{
    settings.push_back({nullptr, "button_common_close2_1", E_RESULT_CANCEL});
}

void RecommendDialog::initIndexView()
{
    NoticeInfo* notices = GameManager::getInstance()->getNoticeInfo();
    // Filled before the download map is built from it; the rows and the tap handler later read
    // this same list.
    getBannerList() = notices->getValidRecommendBannerList();
    LoadModalWnd::open();
    std::weak_ptr<bool> alive = getAliveHandle();
    CommonUtil::downloadFile(makeDownloadMap(getBannerList()), [this, alive](bool) {
        // Closed before the alive check, or the loading window would stay up when the dialog has
        // gone in the meantime. The download result is ignored: the list is built anyway, and a
        // row whose file is missing has no picture.
        LoadModalWnd::close();
        if (alive.expired())
            return;
        AnimationPlayer* layout = _mainPlayer ? _mainPlayer->playerOfPart(getLayoutName()) : nullptr;
        _list = createListLayer(this, new BannerListDataSource(), engine::ui::ScrollView::Direction::VERTICAL, layout);
        if (_list)
            _list->setBounceable(false);
    }, true);
}

void RecommendDialog::tableCellTouched(engine::ui::TableView* /*table*/, engine::ui::TableViewCell* cell)
{
    if (!isTapable() || !cell)
        return;
    // Blocks further taps for TAP_BLOCK_SECONDS, so a quick double tap does not open the link
    // twice. The delayed unblock tests the handle in case the dialog has closed by then.
    setTapable(false);
    std::weak_ptr<bool> alive = getAliveHandle();
    CommonUtil::Delay(this, [this, alive] {
        if (!alive.expired())
            setTapable(true);
    }, TAP_BLOCK_SECONDS);
    const std::vector<BannerData*>& banners = getBannerList();
    const ssize_t idx = cell->getIdx();
    // With 3 banners the valid indexes are 0 to 2; anything else, or a null entry, is ignored.
    if (idx < 0 || static_cast<size_t>(idx) >= banners.size() || !banners[static_cast<size_t>(idx)])
        return;
    const std::string& link = banners[static_cast<size_t>(idx)]->getLinkUrl();
    if (!link.empty())
        CommonPlatform::openUrl(link);
}

// --- rows ---

engine::Size BannerListDataSource::tableCellSizeForIndex(engine::ui::TableView* /*table*/, ssize_t /*idx*/)
{
    // Rows have one fixed size, so the index does not matter here or in cellSizeForTable().
    return engine::Size(CELL_WIDTH, CELL_HEIGHT);
}

engine::Size BannerListDataSource::cellSizeForTable(engine::ui::TableView* /*table*/)
{
    return engine::Size(CELL_WIDTH, CELL_HEIGHT);
}

ssize_t BannerListDataSource::numberOfCellsInTableView(engine::ui::TableView* /*table*/)
{
    return static_cast<ssize_t>(RecommendDialog::getBannerList().size());
}

// Returns a cell in every case. A bad index, a null banner or a row animation that cannot be
// created leaves it empty.
engine::ui::TableViewCell* BannerListDataSource::tableCellAtIndex(engine::ui::TableView* table, ssize_t idx)
{
    engine::ui::TableViewCell* cell = table ? table->dequeueCell() : nullptr;
    if (cell) {
        // A reused cell still carries the row it showed before, which would otherwise lie under
        // the new one.
        cell->removeAllChildren();
    } else {
        cell = engine::ui::TableViewCell::create();
        cell->setCascadeOpacityEnabled(true);
    }
    const std::vector<BannerData*>& banners = RecommendDialog::getBannerList();
    if (idx < 0 || static_cast<size_t>(idx) >= banners.size() || !banners[static_cast<size_t>(idx)])
        return cell;
    AnimationPlayer* row = AnimationPlayer::create("ui_recommend");
    if (!row)
        return cell;
    row->ss::Player::play("set_recommend/set_banner", 0);
    row->setPositionY(BANNER_Y);
    row->setCascadeOpacityEnabled(true);
    cell->addChild(row);
    const std::string path = RecommendDialog::localPathOf(banners[static_cast<size_t>(idx)]->getBannerUrl());
    engine::FileUtils* files = engine::FileUtils::getInstance();
    // Creation is tried only for a file that exists, so a null picture means either no file or one
    // that cannot be loaded; the branch below removes the latter.
    engine::Sprite* picture = !path.empty() && files->isFileExist(path) ? engine::Sprite::create(path) : nullptr;
    if (picture) {
        picture->setAnchorPoint(engine::Vec2(0, 0));
        row->addChild(picture);
    } else if (!path.empty() && files->isFileExist(path)) {
        // A picture that does not load is fetched again next time.
        files->removeFile(path);
    }
    return cell;
}
