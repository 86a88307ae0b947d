#include "Dialog/Gacha/GachaInfoDialog.h"

#include "App/GameManager.h"
#include "App/PlayerData.h"
#include "Core/CommonUtil.h"
#include "Core/ResourcesManager.h"
#include "Data/GachaInfo.h"
#include "Data/PomuInfo.h"
#include "Dialog/Collection/PmlistGachaAfterDetailDialog.h"
#include "Dialog/Collection/PmlistGachaUnGainedDetailDialog.h"
#include "Dialog/Gacha/GachaPomuSortDialog.h"
#include "Master/GachaLineupMast.h"
#include "Master/GachaMast.h"
#include "Master/PomuMast.h"
#include "Master/PomuSkillGrowthMast.h"
#include "UI/ListLayer.h"
#include "UI/ListViewCell.h"
#include "UI/Player/AnimationPartSprite.h"
#include "UI/Player/AnimationPlayer.h"
#include "UI/ScrollBarView.h"
#include "UI/_ListDataSource.h"
#include "engine/Label.h"

namespace {

const engine::Color3B TEXT_COLOR(124, 97, 74);
const engine::Color3B RATE_COLOR(174, 114, 8);
constexpr float SORT_LABEL_SIZE = 18.0f;
constexpr float NAME_SIZE = 20.0f;
constexpr float NAME_MIN_SIZE = 10.0f;
constexpr float RATE_SIZE = 16.0f;

const PlayerPomuData* ownedRecord(int pomuId)
{
    const PlayerData* me = GameManager::getInstance()->getMyPlayerData();
    return me ? me->getPlayerPomuData(pomuId) : nullptr;
}

// True when my skill level of the character reaches the level of its growth row at maxSkillLv.
bool isSkillAtMax(const PomuMast& pomu, const PlayerPomuData& mine)
{
    PomuInfo* info = PomuInfo::getInstance();
    const PomuSkillGrowthMast* current =
        info->getPomuSkillGrowthMast(pomu.activeSkillGrowthId, mine.skillLevel);
    const PomuSkillGrowthMast* top = info->getPomuSkillGrowthMast(pomu.activeSkillGrowthId, pomu.maxSkillLv);
    // Compares the levels of the two growth rows; if either row is missing, the skill counts as
    // below the maximum.
    return current && top && current->level >= top->level;
}

// Draws one line-up entry into one half of a row: first the picture, then the choice between its
// normal and max form, then name, rate and badges. The owned flag dates from when the rows were
// built, while the skill level is read afresh at each drawing.
void drawCharacter(AnimationPlayer* row, const char* slotPart, const GachaLineupMast& entry, bool owned)
{
    AnimationPlayer* slot = row->playerOfPart(slotPart);
    if (!slot)
        return;
    slot->pauseInstanceAnime("button_pomulist_base_normal", 0);
    CommonUtil::changePomuCell(slot, entry.pomuId);
    const PomuMast* pomu = PomuInfo::getInstance()->GetPomuMast(entry.pomuId);
    const PlayerPomuData* mine = owned ? ownedRecord(entry.pomuId) : nullptr;
    // The max picture needs the master row, my record and both growth rows. In either case one of
    // ch_dummy and ch_dummy_max is hidden, so the two pictures don't lie over each other.
    if (pomu && mine && isSkillAtMax(*pomu, *mine)) {
        slot->changeCellMapTexture("ch_dummy_max",
                                   ResourcesManager::getInstance()->getPomuTexture(entry.pomuId, false));
        slot->setPartVisible("ch_dummy", false);
    } else {
        slot->setPartVisible("ch_dummy_max", false);
        slot->setPartVisible("ui_badge_max", false);
    }
    if (pomu) {
        if (AnimationPartSprite* part = slot->spriteOfPart("systemfont")) {
            const float size = CommonUtil::checkFontSize(slot, pomu->pomuName, NAME_SIZE,
                                                         "ui_dummy_systemfont", NAME_MIN_SIZE);
            if (engine::Label* name =
                    CommonUtil::MakeLabel(pomu->pomuName, engine::Vec2(0, 0.5f), size, TEXT_COLOR))
                part->addChild(name);
        }
    }
    if (AnimationPartSprite* part = slot->spriteOfPart("systemfont_par")) {
        // Anchored at its right edge, so rates of different length line up at the percent sign.
        if (engine::Label* rate =
                CommonUtil::MakeLabel(entry.rate + "%", engine::Vec2(1, 0.5f), RATE_SIZE, RATE_COLOR))
            part->addChild(rate);
    }
    // A badgeFlg of 1 shows the new badge, 2 and 3 both show the event badge, and any other value
    // shows neither. The last badge depends on ownership alone and can appear beside them.
    slot->setPartVisible("ui_badge_new_mini", entry.badgeFlg == 1);
    slot->setPartVisible("ui_badge_event_mini", entry.badgeFlg == 2 || entry.badgeFlg == 3);
    slot->setPartVisible("ui_badge_notget_mini", !owned);
}

const char* rowAnimation(int kind)
{
    switch (kind) {
    case GachaInfoDialog::ROW_ONE:
        return "set_pmlist_info/set_info_list_1";
    case GachaInfoDialog::ROW_TWO:
        return "set_pmlist_info/set_info_list_2";
    case GachaInfoDialog::ROW_FOOTER:
        return "set_pmlist_info/set_info_2";
    case GachaInfoDialog::ROW_BEGINNER_HEADER:
        return "set_pmlist_info/set_info_1_beginner";
    case GachaInfoDialog::ROW_SPOTLIGHT_HEADER:
        return "set_pmlist_info/set_info_1_spotlight";
    case GachaInfoDialog::ROW_START_HEADER:
        return "set_pmlist_info/set_info_1_beginner_2";
    default:
        return "";
    }
}

// The rows of the line-up: characters in pairs, headers and the footer.
class GachaInfoDataSource : public _ListDataSource
{
  public:
    using Rows = std::vector<std::unique_ptr<GachaInfoDialog::Row>>;
    // Keeps a reference, not a copy, so the vector must outlive the source; makeListLayer passes
    // the dialog's own _rows.
    explicit GachaInfoDataSource(const Rows& rows) : _rows(rows) {}

    ssize_t numberOfCellsInTableView(engine::ui::TableView*) override
    {
        return static_cast<ssize_t>(_rows.size());
    }
    engine::Size tableCellSizeForIndex(engine::ui::TableView*, ssize_t idx) override
    {
        const GachaInfoDialog::Row* row = rowAt(idx);
        return engine::Size(GachaInfoDialog::ROW_WIDTH, GachaInfoDialog::rowHeight(row ? row->kind : 0));
    }
    std::string getDataKey() override { return "ui_pmlist"; }
    std::string getAnmName(ssize_t idx) override
    {
        const GachaInfoDialog::Row* row = rowAt(idx);
        return row ? rowAnimation(row->kind) : "";
    }
    // Turns on the sub-index, by which tableCellTouched tells the left character (0) from the
    // right one (1).
    bool isUseSubIndex() override { return true; }
    int subIndexAtTouchPos(const engine::Vec2& point) override { return GachaInfoDialog::slotAt(point); }
    void playerSetting(AnimationPlayer* player, ssize_t idx) override
    {
        const GachaInfoDialog::Row* row = rowAt(idx);
        if (!row || (row->kind != GachaInfoDialog::ROW_ONE && row->kind != GachaInfoDialog::ROW_TWO))
            return;
        if (row->left)
            drawCharacter(player, "set_pmlist_pomu_set_pomu_1", *row->left, row->leftOwned);
        if (row->right)
            drawCharacter(player, "set_pmlist_pomu_set_pomu_2", *row->right, row->rightOwned);
    }

  private:
    const GachaInfoDialog::Row* rowAt(ssize_t idx) const
    {
        return idx >= 0 && static_cast<size_t>(idx) < _rows.size() ? _rows[static_cast<size_t>(idx)].get()
                                                                   : nullptr;
    }
    const Rows& _rows;
};

// Rows own copies of their entries, so a later change of the gacha data can't leave them with
// dangling pointers.
std::unique_ptr<GachaLineupMast> copyOf(const GachaLineupMast& row)
{
    auto copy = std::make_unique<GachaLineupMast>();
    copy->set(row.gachaId, row.pomuId, row.outOfLineupDate, row.weight, row.badgeFlg, row.rate, row.order);
    return copy;
}

// Only gacha types 1 to 3 have a sort button; for the others the null makes initSortButton and
// drawSortLabel do nothing.
const char* sortHolderPart(int gachaType)
{
    switch (gachaType) {
    case 1:
        return "set_pmlist_info_set_info_1_sor_2";
    case 2:
        return "set_pmlist_info_set_info_1_sor_3";
    case 3:
        return "set_pmlist_info_set_info_1_sor_1";
    default:
        return nullptr;
    }
}

} // namespace

GachaInfoDialog* GachaInfoDialog::createWithGachaData(int gachaType, int gachaId, int featuredPomuId)
{
    auto* dialog = new GachaInfoDialog();
    if (!dialog->initWithGachaData(gachaType, gachaId, featuredPomuId)) {
        delete dialog;
        return nullptr;
    }
    dialog->autorelease();
    return dialog;
}

// Defined here, where GachaLineupMast is a complete type, as the unique_ptrs in the rows need in
// order to delete it.
GachaInfoDialog::~GachaInfoDialog() = default;

bool GachaInfoDialog::initWithGachaData(int gachaType, int gachaId, int featuredPomuId)
{
    _gachaType = gachaType;
    _gachaId = gachaId;
    _featuredPomuId = featuredPomuId;
    // The fields above must be set before the base init, because getLayoutName works out the
    // layout, and so the list's place, from them.
    _sortId = GachaPomuSortDialog::SORT_ORDER;
    if (!UiListBaseDialog::init())
        return false;
    initSortButton();
    if (_list)
        _scrollBar = ScrollBarView::createWithView(_list, ScrollBarView::BAR_VERTICAL_TRACK);
    // The reply may come after the dialog is gone. The weak handle expires with it, so the
    // callback touches this only while the dialog lives.
    std::weak_ptr<bool> alive = getAliveHandle();
    GachaInfo::getInstance()->reqGetGachaLineup([this, alive] {
        if (!alive.expired())
            updateList(_gachaType);
    });
    return true;
}

std::string GachaInfoDialog::getLayoutName()
{
    GachaInfo* gacha = GachaInfo::getInstance();
    switch (_gachaType) {
    case 1:
        return "dlg_pmlist_info_pomu";
    case 2:
        return "dlg_pmlist_info_tapi";
    case 3: {
        const int slot = gacha->getEventGachaType(_gachaId);
        // Slot 3 gives 'a' + 3 - 1 = 'c'; a slot outside 1 to 3 gives a blank.
        const char letter = slot >= 1 && slot <= 3 ? static_cast<char>('a' + slot - 1) : ' ';
        return std::string("dlg_pmlist_info_event_") + letter;
    }
    case 4:
    case 6:
        return "dlg_pmlist_info_beginner";
    case 5: {
        const int slot = gacha->getSpotlightGachaType(_gachaId);
        const char letter = slot == GachaInfo::SPOTLIGHT_GACHA_FIRST    ? 'a'
                            : slot == GachaInfo::SPOTLIGHT_GACHA_SECOND ? 'b'
                                                                        : ' ';
        return std::string("dlg_pmlist_info_spotlight_") + letter;
    }
    default:
        return "dlg_pmlist_info_pomu";
    }
}

void GachaInfoDialog::getButtonSettings(std::vector<ButtonResult>& settings)
{
    settings.push_back({nullptr, "button_common_close2_1", E_RESULT_CANCEL});
}

void GachaInfoDialog::initSortButton()
{
    const char* holderPart = sortHolderPart(_gachaType);
    AnimationPlayer* layout = _mainPlayer ? _mainPlayer->playerOfPart(getLayoutName()) : nullptr;
    AnimationPlayer* holder = holderPart && layout ? layout->playerOfPart(holderPart) : nullptr;
    if (!holder)
        return;
    makeButton(holder, "button_sort_l", [this](AnimationPartSprite*) {
        if (!isTapable())
            return;
        GachaPomuSortDialog* dialog = GachaPomuSortDialog::createWithSortId(_sortId);
        // The callback captures this reference, which keeps the sort dialog alive until its sort
        // id has been read.
        engine::RefPtr<GachaPomuSortDialog> held(dialog);
        openDialogToFront(dialog, [this, held](EResultCode code) {
            if (code != E_RESULT_OK)
                return;
            // Reached only on OK, so closing the sort dialog in another way keeps the order. The
            // label needs its own call because updateList doesn't touch it.
            _sortId = held->getSortId();
            drawSortLabel();
            updateList(_gachaType);
        });
    });
    drawSortLabel();
}

void GachaInfoDialog::drawSortLabel()
{
    const char* holderPart = sortHolderPart(_gachaType);
    AnimationPlayer* layout = _mainPlayer ? _mainPlayer->playerOfPart(getLayoutName()) : nullptr;
    AnimationPlayer* holder = holderPart && layout ? layout->playerOfPart(holderPart) : nullptr;
    AnimationPlayer* button = holder ? holder->playerOfPart("button_sort_l") : nullptr;
    if (button)
        button->setSystemText("ui_systemfont_sort", GachaPomuSortDialog::getSortText(_sortId),
                              SORT_LABEL_SIZE, TEXT_COLOR);
}

// Rebuilds all rows from the gacha data and reloads the table. The line-up of this gacha gets a
// header for types 4, 5 and 6, then its sorted characters in pairs; a footer ends the list unless
// the type is 5 or 6. Five characters of a type 3 gacha give two full rows, one half row and the
// footer, four rows in all. When no line-up matches, the footer is the only row.
void GachaInfoDialog::updateList(int gachaType)
{
    _rows.clear();
    GachaInfo* gacha = GachaInfo::getInstance();
    bool headerKind = false;
    for (const auto& lineup : gacha->getGachaLineupDataList()) {
        const GachaMast* master = gacha->GetGachaMast(lineup->getGachaId());
        // A line-up is skipped when its master row is missing or of another type, even if the
        // gacha id matches.
        if (!master || master->gachaType != gachaType || lineup->getGachaId() != _gachaId)
            continue;
        if (gachaType == 5 || gachaType == 6)
            headerKind = true;
        if (gachaType == 6 || gachaType == 5 || gachaType == 4) {
            auto header = std::make_unique<Row>();
            header->kind = gachaType == 6   ? ROW_START_HEADER
                           : gachaType == 5 ? ROW_SPOTLIGHT_HEADER
                                            : ROW_BEGINNER_HEADER;
            _rows.push_back(std::move(header));
        }
        std::vector<const GachaLineupMast*> sorted;
        // Raw pointers are sorted, not the line-up itself, so the gacha data keeps its own order.
        for (const auto& row : lineup->getLineupList())
            sorted.push_back(row.get());
        GachaPomuSortDialog::sortLineup(sorted, _sortId);
        // Holds the row whose left half still waits for a partner. Moving it into _rows leaves it
        // null, so the next entry starts a new row.
        std::unique_ptr<Row> open;
        for (const GachaLineupMast* entry : sorted) {
            const bool owned = ownedRecord(entry->pomuId) != nullptr;
            if (!open) {
                open = std::make_unique<Row>();
                open->kind = ROW_ONE;
                open->left = copyOf(*entry);
                open->leftOwned = owned;
                continue;
            }
            open->kind = ROW_TWO;
            open->right = copyOf(*entry);
            open->rightOwned = owned;
            _rows.push_back(std::move(open));
        }
        // An odd number of characters leaves one row with only its left half filled.
        if (open)
            _rows.push_back(std::move(open));
    }
    if (!headerKind) {
        auto footer = std::make_unique<Row>();
        footer->kind = ROW_FOOTER;
        _rows.push_back(std::move(footer));
    }
    // The reload has to come after the last row is in, since the data source reads _rows directly;
    // the bar is refreshed last, to match the reloaded list.
    if (_list)
        _list->reloadData();
    if (_scrollBar)
        _scrollBar->refresh();
}

engine::ui::TableView* GachaInfoDialog::makeListLayer()
{
    AnimationPlayer* layout = _mainPlayer ? _mainPlayer->playerOfPart(getLayoutName()) : nullptr;
    // The source is bound to the _rows member itself, so updateList can change the rows without
    // making a new list.
    return createListLayer(this, new GachaInfoDataSource(_rows), engine::ui::ScrollView::Direction::VERTICAL,
                           layout);
}

// This switch and rowAnimation belong together: a new kind of row with its own size needs a case
// in both.
float GachaInfoDialog::rowHeight(int rowKind)
{
    switch (rowKind) {
    case ROW_FOOTER:
        return 520.0f;
    case ROW_BEGINNER_HEADER:
        return 730.0f;
    case ROW_SPOTLIGHT_HEADER:
        return 550.0f;
    case ROW_START_HEADER:
        return 761.0f;
    default:
        return CHARACTER_ROW_HEIGHT;
    }
}

// Turns a point in a row into 0 for the left slot, 1 for the right, or -1 outside both. A point
// exactly at SLOT_WIDTH counts as right, and one at twice that width is still inside.
int GachaInfoDialog::slotAt(const engine::Vec2& point)
{
    if (point.y < 0 || point.y > CHARACTER_ROW_HEIGHT || point.x < 0 || point.x > 2 * SLOT_WIDTH)
        return -1;
    return point.x < SLOT_WIDTH ? 0 : 1;
}

void GachaInfoDialog::tableCellTouched(engine::ui::TableView* /*table*/, engine::ui::TableViewCell* cell)
{
    auto* row = dynamic_cast<ListViewCell*>(cell);
    if (!row || !isTapable())
        return;
    const ssize_t idx = row->getIdx();
    if (idx < 0 || static_cast<size_t>(idx) >= _rows.size())
        return;
    const Row& entry = *_rows[static_cast<size_t>(idx)];
    // Headers, the footer and the empty half of a ROW_ONE have no entry here, so the pointer is
    // null and the tap does nothing.
    const GachaLineupMast* character = row->getSubIndex() == 0   ? entry.left.get()
                                       : row->getSubIndex() == 1 ? entry.right.get()
                                                                 : nullptr;
    if (character && character->pomuId > 0)
        openDetail(character->pomuId);
}

// Asks for ownership anew instead of using the row's flag, so a character gained since the list
// was built opens the detail of an owned one.
void GachaInfoDialog::openDetail(int pomuId)
{
    BaseDialog* dialog = nullptr;
    if (ownedRecord(pomuId))
        dialog = PmlistGachaAfterDetailDialog::createWithPomuId(pomuId);
    else
        dialog = PmlistGachaUnGainedDetailDialog::createWithPomuId(pomuId, 0);
    openDialogToFront(dialog, nullptr);
}
