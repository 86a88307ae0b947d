/*
 * Picks the gacha banners worth showing, sorts them, lists them one picture to a row and hands the
 * tapped gacha's id to a callback. The dialog fills its banner vector before the base init runs,
 * and the data source reads that same vector by reference, so a row index means the same banner
 * when a row is drawn and when it is tapped. The banners themselves are borrowed from NoticeInfo
 * and are not deleted here.
 */
#include "Dialog/Gacha/GachaListDialog.h"

#include "Core/CommonUtil.h"
#include "Data/GachaBannerData.h"
#include "Data/GachaInfo.h"
#include "Data/NoticeInfo.h"
#include "Dialog/Gacha/GachaBannerFile.h"
#include "UI/ListLayer.h"
#include "UI/ListViewCell.h"
#include "UI/Player/AnimationPartSprite.h"
#include "UI/Player/AnimationPlayer.h"
#include "UI/ScrollBarView.h"
#include "UI/_ListDataSource.h"
#include "engine/FileUtils.h"
#include "engine/Sprite.h"

#include <algorithm>
#include <array>

namespace {

// Gacha types in the order the list shows them; any other type comes after these.
constexpr std::array<int, 7> TYPE_PRIORITY = {6, 4, 5, 3, 1, 11, 2};

// The rank is the position in TYPE_PRIORITY: type 6 gives 0 and type 2 gives 6. A type that is not
// in the table makes find return end(), so it gets 7 and sorts last.
int priorityOf(int gachaType)
{
    const auto it = std::find(TYPE_PRIORITY.begin(), TYPE_PRIORITY.end(), gachaType);
    return static_cast<int>(it - TYPE_PRIORITY.begin());
}

// The rows of the list: one banner each.
class GachaInfoDataSource : public _ListDataSource
{
  public:
    // Keeps a reference, not a copy: the dialog's vector must outlive this source, and its order
    // must not change while rows are shown.
    explicit GachaInfoDataSource(const std::vector<GachaBannerData*>& banners) : _banners(banners) {}

    ssize_t numberOfCellsInTableView(engine::ui::TableView*) override
    {
        return static_cast<ssize_t>(_banners.size());
    }
    engine::Size cellSizeForTable(engine::ui::TableView*) override
    {
        return engine::Size(GachaListDialog::ROW_WIDTH, GachaListDialog::ROW_HEIGHT);
    }
    engine::ui::TableViewCell* tableCellAtIndex(engine::ui::TableView* table, ssize_t idx) override
    {
        engine::ui::TableViewCell* cell = _ListDataSource::tableCellAtIndex(table, idx);
        if (cell)
            cell->setCascadeOpacityEnabled(true);
        return cell;
    }
    std::string getDataKey() override { return "ui_menu_main"; }
    std::string getAnmName() override { return "set_banner/set_banner"; }
    void playerSetting(AnimationPlayer* player, ssize_t idx) override
    {
        if (idx < 0 || static_cast<size_t>(idx) >= _banners.size())
            return;
        player->setCascadeOpacityEnabled(true);
        const GachaBannerData& banner = *_banners[static_cast<size_t>(idx)];
        showPicture(player, banner);
        int64_t endDate = 0;
        // Types 3, 5 and 11 carry the end date on the banner, while type 4 takes it from its
        // line-up. Other types, and a type 4 banner without a line-up, return early and get no end
        // date text.
        switch (banner.getGachaType()) {
        case 3:
        case 5:
        case 11:
            endDate = banner.getEndDate();
            break;
        case 4: {
            const GachaLineupData* lineup = GachaInfo::getInstance()->getGachaLineupData(banner.getGachaId());
            if (!lineup)
                return;
            endDate = lineup->getExpirationDate();
            break;
        }
        default:
            return;
        }
        CommonUtil::setEndDateToGachaBanner(player, endDate, "ui_dummy_systemfont_1");
    }

  private:
    static void showPicture(AnimationPlayer* player, const GachaBannerData& banner)
    {
        // A banner without a path, or whose picture is not on disk yet, keeps its row without a
        // picture; playerSetting still goes on to the end date.
        const std::string path = GachaBannerFile::localPath(banner);
        if (path.empty() || !engine::FileUtils::getInstance()->isFileExist(path))
            return;
        engine::Sprite* picture = engine::Sprite::create(path);
        if (!picture) {
            // A broken download would fail every time: fetch it again next time.
            GachaBannerFile::removeFile(path);
            return;
        }
        AnimationPartSprite* part = player->spriteOfPart("ui_news_s");
        if (!part)
            return;
        // Anchored at its lower left corner, so the picture's corner sits on the origin of the
        // part.
        picture->setAnchorPoint(engine::Vec2(0, 0));
        part->addChild(picture);
    }

    const std::vector<GachaBannerData*>& _banners;
};

} // namespace

GachaListDialog* GachaListDialog::createWithCallback(const Callback& callback)
{
    auto* dialog = new GachaListDialog();
    // A failed init is deleted directly, because the dialog joins the autorelease pool only after
    // it succeeds.
    if (!dialog->initWithCallback(callback)) {
        delete dialog;
        return nullptr;
    }
    dialog->autorelease();
    return dialog;
}

GachaListDialog::~GachaListDialog() = default;

std::vector<GachaBannerData*> GachaListDialog::makeBannerList()
{
    GachaInfo* gacha = GachaInfo::getInstance();
    std::vector<GachaBannerData*> banners;
    for (GachaBannerData* banner : NoticeInfo::getInstance()->getGachaBannerDataList()) {
        const int type = banner->getGachaType();
        if (type == 4 && !gacha->isOpenBeginnerGacha())
            continue;
        if (type == 5 && gacha->getNotEarnedCountOfSpotlightGacha(banner->getGachaId()) < 1)
            continue;
        banners.push_back(banner);
    }
    // Rank decides first, then the greater id. Type 4 id 10, type 6 id 3 and type 4 id 12 come out
    // as 6/3, 4/12, 4/10. Types outside the table share rank 7, so they mix with each other by id
    // alone.
    std::sort(banners.begin(), banners.end(), [](const GachaBannerData* a, const GachaBannerData* b) {
        const int pa = priorityOf(a->getGachaType());
        const int pb = priorityOf(b->getGachaType());
        if (pa != pb)
            return pa < pb;
        return a->getGachaId() > b->getGachaId();
    });
    return banners;
}

bool GachaListDialog::initWithCallback(const Callback& callback)
{
    _callback = callback;
    // Must come before the base init, so that the list finds its rows ready.
    _banners = makeBannerList();
    if (!UiListBaseDialog::init())
        return false;
    if (_list)
        _scrollBar = ScrollBarView::createWithView(_list, ScrollBarView::BAR_VERTICAL_TRACK);
    return true;
}

void GachaListDialog::getButtonSettings(std::vector<ButtonResult>& settings)
{
    // Closes with the same result as a tap on a banner, so a caller can tell a pick only by the
    // callback having run.
    settings.push_back({nullptr, "button_common_close", E_RESULT_OK});
}

engine::ui::TableView* GachaListDialog::makeListLayer()
{
    AnimationPlayer* holder = _mainPlayer ? _mainPlayer->playerOfPart(getMotionName()) : nullptr;
    return createListLayer(this, new GachaInfoDataSource(_banners),
                           engine::ui::ScrollView::Direction::VERTICAL, holder);
}

void GachaListDialog::tableCellTouched(engine::ui::TableView* /*table*/, engine::ui::TableViewCell* cell)
{
    if (!cell || !isTapable())
        return;
    const ssize_t idx = cell->getIdx();
    if (idx < 0 || static_cast<size_t>(idx) >= _banners.size())
        return;
    const int gachaId = _banners[static_cast<size_t>(idx)]->getGachaId();
    // The list is a snapshot taken at init, so a gacha may have ended while the dialog was open.
    // Such a tap does nothing and the dialog stays up.
    if (!GachaInfo::getInstance()->isGachaActive(gachaId))
        return;
    if (_callback)
        _callback(gachaId);
    close(E_RESULT_OK);
}
