/*
 * Builds the scrolling list of packs on sale and takes a tap on a row through confirmation to
 * purchase. updateListData filters and orders the pack products into a shared list of purchase
 * ids; the data source then turns a row index into an id, picks the row's animation and size by
 * pack type, and fills in contents, price, limit, countdown and event pictures. Countdowns live in
 * a shared map keyed by purchase id and are updated by a time event. Both containers outlast a
 * single dialog, so init claims them for the newest shop, and cleanup touches them only while the
 * dialog still owns them. Taps and scrolling by sale or type also go through the id list, so it
 * has to be filled first.
 */
#include "Dialog/Shop/PackPurchaseListDialog.h"

#include "App/GameManager.h"
#include "Core/CommonUtil.h"
#include "Core/EventManager.h"
#include "Core/EventName.h"
#include "Core/LocalizedManager.h"
#include "Core/ResourcesManager.h"
#include "Core/TutorialManager.h"
#include "Data/EventData.h"
#include "Data/EventInfo.h"
#include "Dialog/Shop/PackPurchaseCheckDialog.h"
#include "Dialog/Shop/PackPurchaseTimer.h"
#include "Dialog/Shop/RealGoodsBeforeBuyingDialog.h"
#include "Dialog/Shop/RealGoodsPackInfoDialog.h"
#include "Dialog/Shop/RubyShopDialog.h"
#include "Dialog/Stage/WebStoreInductionDialog.h"
#include "Master/PackPurchaseProductCommodityMast.h"
#include "Master/PackPurchaseProductMast.h"
#include "Master/PurchaseProductMast.h"
#include "UI/ListLayer.h"
#include "UI/ListViewCell.h"
#include "UI/Player/AnimationPlayer.h"
#include "UI/Player/NumberSpriteCell.h"
#include "UI/Player/SSFontData.h"
#include "UI/ScrollBarView.h"
#include "UI/_ListDataSource.h"

#include "engine/Sprite.h"
#include "engine/SpriteFrameCache.h"

#include <algorithm>
#include <cstdio>

namespace {

constexpr int EVENT_TYPE_REAL_GOODS = 23;
// The row's slot parts are numbered 1 to 15; contents beyond that get no picture.
constexpr int CONTENT_SLOTS = 15;
// Contents with this id are drawn in a slot's "set_otoku_pomu_" part instead of its goods part.
constexpr int COMMODITY_POMU = 801;
constexpr int NUMBER_TYPE = 4;
constexpr int TIME_CELL_STYLE = 5;
constexpr int TIME_CELL_DIGITS = 6;
// 76 of 255, so the base of an unused slot shows at about 30 percent.
constexpr uint8_t EMPTY_SLOT_OPACITY = 76;
const engine::Color3B WHITE{255, 255, 255};
const engine::Color3B TEXT_COLOUR{124, 97, 74};

/// The rows' purchase ids in display order and their timers: one pack shop is open at a time.
std::vector<int>& listedIds()
{
    // Handed out by reference: whoever holds the list sees the next reload's contents, and
    // iterators into it do not survive one.
    static std::vector<int> ids;
    return ids;
}

// The map owns the timers, so erasing an entry destroys its timer. Keying by purchase id keeps a
// pack to one timer at most.
std::map<int, std::unique_ptr<PackPurchaseTimer>>& timers()
{
    static std::map<int, std::unique_ptr<PackPurchaseTimer>> running;
    return running;
}

/// The shop the state above belongs to. A shop reopened with 10 is built before the closed one leaves, so
/// the closed one must leave the fresh one's rows and timers alone.
const PackPurchaseListDialog*& stateOwner()
{
    static const PackPurchaseListDialog* owner = nullptr;
    return owner;
}

// Two ids count as coins, and showContents adds them into one total; rubies work the same way.
bool isCoin(int commodityId) { return commodityId == 501 || commodityId == 511; }
bool isRuby(int commodityId) { return commodityId == 502 || commodityId == 512; }

// May give null. orderKey, updateListData and playerSetting test for that, while showContents
// dereferences the result at once and relies on playerSetting's test.
const PurchaseProductInfo::PackPurchaseProductCommodityList* contentsOf(int purchaseId)
{
    return PurchaseProductInfo::getInstance()->GetPackPurchaseProductCommodityMast(purchaseId);
}

/// The order key of a pack: its one commodity row's order, 0 for a pack of several (or none).
int orderKey(int purchaseId, bool& single)
{
    const auto* rows = contentsOf(purchaseId);
    // The flag tells a single pack whose order is 0 from a pack of several, which also gets key 0;
    // updateListData needs that difference when it looks for the insertion place.
    single = rows && rows->size() == 1;
    return single ? rows->front()->order : 0;
}

// A limit below 1 means unlimited. With limit 3 and 3 bought the pack is used up; with limit 0 and
// 10 bought it is not.
bool isLimitUsedUp(const PackSaleData& sale)
{
    return sale.getLimitCount() >= 1 && sale.getBuyCount() >= sale.getLimitCount();
}

// Tests for the part's sprite before asking for its player and accepts a null player, so callers
// can probe for parts that only some row animations have.
AnimationPlayer* partPlayer(AnimationPlayer* player, const std::string& part)
{
    return player && player->spriteOfPart(part) ? player->playerOfPart(part) : nullptr;
}

/// Puts a sprite frame (when the cache has it) into a part emptied of its own picture.
void putFrame(AnimationPlayer* row, const std::string& part, const std::string& frameName)
{
    if (!row->spriteOfPart(part))
        return;
    // The part is emptied before the frame is known to exist, so a frame missing from the cache
    // leaves the part blank.
    AnimationPartSprite* holder = row->getNullPartSprite(part);
    engine::SpriteFrame* frame = engine::SpriteFrameCache::getInstance()->getSpriteFrameByName(frameName);
    if (holder && frame)
        holder->addChild(engine::Sprite::createWithSpriteFrame(frame));
}

// Keeps no rows of its own: count, size, animation and contents are read from the shared id list
// by index at the time of the call. A change to that list therefore has to be followed by
// reloadData, or the table and the ids disagree.
class PackPurchaseDataSource : public _ListDataSource
{
  public:
    ssize_t numberOfCellsInTableView(engine::ui::TableView* /*table*/) override
    {
        return static_cast<ssize_t>(listedIds().size());
    }
    engine::Size tableCellSizeForIndex(engine::ui::TableView* /*table*/, ssize_t idx) override
    {
        // Size and animation name come from the same look, so a row's height fits the animation
        // placed in it.
        const PackPurchaseListDialog::RowLook look = lookOf(idx);
        return engine::Size(look.width, look.height);
    }
    std::string getDataKey() override { return "ui_menu_otoku"; }
    std::string getAnmName(ssize_t idx) override { return lookOf(idx).animation; }
    // tableCellTouched compares the touched button's name with these strings, so a rename has to
    // be made in both places.
    void getBtnVec(std::vector<std::string>& parts) override
    {
        parts = {"button_change_money", "button_realgoods"};
    }
    void playerSetting(AnimationPlayer* row, ssize_t idx) override;

  private:
    static int idAt(ssize_t idx)
    {
        // An index outside the list yields 0 instead of reading past the end; lookOf then falls
        // back to a row without animation if no product has that id.
        return idx >= 0 && static_cast<size_t>(idx) < listedIds().size() ? listedIds()[static_cast<size_t>(idx)] : 0;
    }
    static PackPurchaseListDialog::RowLook lookOf(ssize_t idx)
    {
        const PurchaseProductInfo* products = PurchaseProductInfo::getInstance();
        const PurchaseProductMast* product = products->GetPurchaseProductMast(idAt(idx));
        if (!product)
            return {"", 580, 304};
        return PackPurchaseListDialog::getRowLook(products->getPackType(product));
    }
    static void showContents(AnimationPlayer* row, int purchaseId, int& red, int& blue, int& yellow);
    static void showTimer(AnimationPlayer* row, int purchaseId);
    static void showEventPictures(AnimationPlayer* row, int purchaseId, EProductPackType type, int red, int blue,
                                 int yellow);
};

// Walks the pack's contents once: coins and rubies are summed, anything else takes the next free
// slot. For 1000 of coin 501, 500 of coin 511 and one other item, the coin number reads 1500, slot
// 1 holds the item and slots 2 to 15 are shown as empty. The colour counts are added to the
// caller's variables, which must start at 0. The contents must exist, which playerSetting checks
// beforehand.
void PackPurchaseDataSource::showContents(AnimationPlayer* row, int purchaseId, int& red, int& blue, int& yellow)
{
    const PurchaseProductInfo* products = PurchaseProductInfo::getInstance();
    int coins = 0;
    int rubies = 0;
    int slot = 0;
    for (const auto& content : *contentsOf(purchaseId)) {
        if (isCoin(content->commodityId)) {
            coins += content->amount;
            continue;
        }
        if (isRuby(content->commodityId)) {
            rubies += content->amount;
            continue;
        }
        bool first = false;
        bool second = false;
        bool third = false;
        // Counted before the slot test, so a material that no longer gets a slot still counts
        // towards its colours. One content may raise more than one colour.
        if (products->getGardeningMaterialColor(content.get(), first, second, third) != 0) {
            red += first ? 1 : 0;
            blue += second ? 1 : 0;
            yellow += third ? 1 : 0;
        }
        // Goes on instead of leaving the loop, because coins and rubies further down the contents
        // still belong in the totals.
        if (slot >= CONTENT_SLOTS)
            continue;
        ++slot;
        const bool pomu = content->commodityId == COMMODITY_POMU;
        const std::string goods = "set_otoku_goods_" + std::to_string(slot);
        const std::string character = "set_otoku_pomu_" + std::to_string(slot);
        // A slot has a goods part and a character part; the one this content does not use is
        // hidden.
        row->setPartVisible(pomu ? goods : character, false);
        if (AnimationPlayer* gift = partPlayer(row, pomu ? character : goods)) {
            CommonUtil::changeGiftIcon(gift, content->commodityId, content->amount, content->paramId);
            gift->animeResume();
        }
    }
    // Starts after the last used slot: with 3 filled it treats 4 to 15, with 15 filled it does not
    // run.
    for (int empty = slot + 1; empty <= CONTENT_SLOTS; ++empty) {
        if (AnimationPartSprite* base = row->spriteOfPart("ui_otoku_giftbase_" + std::to_string(empty)))
            base->setPartOpacity(EMPTY_SLOT_OPACITY);
        row->setPartVisible("set_otoku_goods_" + std::to_string(empty), false);
        row->setPartVisible("set_otoku_pomu_" + std::to_string(empty), false);
    }
    if (coins != 0)
        CommonUtil::SetNumberCellRight(partPlayer(row, "num_6digit"), coins, NUMBER_TYPE);
    if (rubies != 0)
        CommonUtil::SetNumberCellRight(partPlayer(row, "num_set_right_num_3digit_1"), rubies, NUMBER_TYPE);
}

// Sets up a countdown for a row whose animation has a date base; other rows get no timer. The
// digits and the days text are attached separately, each only if the row has the part for it.
void PackPurchaseDataSource::showTimer(AnimationPlayer* row, int purchaseId)
{
    if (!row->spriteOfPart("ui_otoku_datebase"))
        return;
    auto timer = std::make_unique<PackPurchaseTimer>();
    timer->setPurchaseId(purchaseId);
    if (AnimationPlayer* cellPlayer = partPlayer(row, "num_time_num_time_mission_1")) {
        if (NumberSpriteCell* cell = CommonUtil::SetNumberSpriteCell(cellPlayer, TIME_CELL_STYLE, 0)) {
            cell->setMinDigits(TIME_CELL_DIGITS);
            cell->setVisible(false);
            timer->setTimer(cell);
        }
    }
    if (AnimationPlayer* daysPlayer = partPlayer(row, "num_time_num_time_event_1")) {
        auto* days = new SSFontData();
        days->initPivotX(daysPlayer, "ui_dummy_systemfont");
        days->partName = "ui_systemfont_data";
        days->fontSize = LocalizedManager::getInstance()->getCurrentLanguage() == LanguageType::ENGLISH ? 18 : 21;
        days->fontColor = WHITE;
        days->setTTFText("");
        timer->setDays(days);
    }
    // A row shown again keeps the timer it has.
    auto placed = timers().emplace(purchaseId, std::move(timer));
    // emplace returns the entry whether it was just inserted or already there, so this updates the
    // timer that stays in the map. Doing it now gives the row its time without waiting for the
    // next time event.
    placed.first->second->update();
}

// Dresses the row from the pack's event if it has one. Otherwise only the gardening C type has
// something to adjust, using the colour counts gathered by showContents.
void PackPurchaseDataSource::showEventPictures(AnimationPlayer* row, int purchaseId, EProductPackType type, int red,
                                               int blue, int yellow)
{
    const PurchaseProductInfo* products = PurchaseProductInfo::getInstance();
    const PackSaleData* sale = products->getPackSaleData(purchaseId);
    const PackPurchaseProductMast* pack =
        sale ? products->getPackPurchaseProductMast(sale->getPackSaleId(), purchaseId) : nullptr;
    // An empty id covers three cases alike: no sale, no pack row for that sale, and a pack without
    // an event.
    const std::string eventId = pack ? pack->eventId : std::string();
    if (!eventId.empty()) {
        ResourcesManager* resources = ResourcesManager::getInstance();
        // Runs before putFrame, which only looks in the frame cache and loads nothing itself.
        resources->loadMissionEventWndTexture(eventId);
        if (type == PACK_REAL_GOODS_EVENT) {
            if (engine::Texture2D* prize = resources->getRealGoodsTexture(eventId)) {
                // The prize picture is set twice because the button part has a player of its own,
                // apart from the row's.
                row->changeCellMapTexture("ui_dummy_button_goods", prize);
                if (AnimationPlayer* button = partPlayer(row, "button_realgoods"))
                    button->changeCellMapTexture("ui_dummy_button_goods", prize);
            }
        }
        // Frame names are built from the event id: for "ev1" the text part asks for
        // "ui_ev1_otoku_packtxt.png". Sugoroku packs keep the pictures of their own animation.
        if (type != PACK_SUGOROKU) {
            putFrame(row, "ui_otoku_packtxt", "ui_" + eventId + "_otoku_packtxt.png");
            putFrame(row, "ui_otoku_img_pack", "ui_" + eventId + "_otoku_img_pack.png");
        }
        return;
    }
    if (type != PACK_GARDENING_C)
        return;
    // Counts only decide visibility: red 2, blue 0, yellow 1 shows the red and yellow parts and
    // hides the blue ones.
    const std::pair<const char*, int> colours[] = {{"red", red}, {"blue", blue}, {"yellow", yellow}};
    for (const auto& [colour, count] : colours) {
        row->setPartVisible(std::string("ui_otoku_gardening-c_") + colour, count > 0);
        row->setPartVisible(std::string("ui_otoku_img_pack_gardening_c_") + colour, count > 0);
    }
}

// Fills one row in. showContents has to run before showEventPictures, since it produces the colour
// counts that one reads.
void PackPurchaseDataSource::playerSetting(AnimationPlayer* row, ssize_t idx)
{
    const int purchaseId = idAt(idx);
    const PurchaseProductInfo* products = PurchaseProductInfo::getInstance();
    const auto* contents = contentsOf(purchaseId);
    // The sale is looked up again here because it can end or reach its limit after updateListData
    // built the list. Such a row is left unfilled and gets no timer.
    const PackSaleData* sale = products->getPackSaleDataForValidPeriod(purchaseId);
    if (!row || !contents || contents->empty() || !sale || isLimitUsedUp(*sale))
        return;
    int red = 0;
    int blue = 0;
    int yellow = 0;
    showContents(row, purchaseId, red, blue, yellow);

    const PurchaseProductMast* product = products->GetPurchaseProductMast(purchaseId);
    const EProductPackType type = products->getPackType(product);
    if (product) {
        row->setPartVisible("button_num_money_change_1", false);
        row->setPartVisible("button_change_money", true);
        RubyShopDialog::writePriceText(partPlayer(row, "button_change_money"), product->productId,
                                       PackPurchaseListDialog::PRICE_FONT_SIZE);
        // The value line shows the product's original price; gardening A rows do without it, as do
        // rows lacking the text part.
        if (type != PACK_GARDENING_A && row->spriteOfPart("ui_systemfont_value")) {
            SSFontData value;
            value.initPivotX(row, "ui_dummy_systemfont");
            value.fontSize = 18;
            value.fontColor = TEXT_COLOUR;
            value.setTTFText(row, "ui_systemfont_value",
                             CommonUtil::formatText(getLocalizedString("LS_TEXT_FORMAT_PACK_VALUE"),
                                                    {CommonUtil::separate(product->originalYen)}));
        }
    }
    if (AnimationPlayer* badge = partPlayer(row, "badge_limit_badge_limit_1")) {
        // An unlimited sale has no limit to tell.
        if (sale->getLimitCount() < 1) {
            row->setPartVisible("badge_limit_badge_limit_1", false);
        } else {
            // With limit 3 and 1 bought, 2 are left. The minimum keeps the figure from exceeding
            // the limit should the bought count be negative, and it cannot reach 0 because a
            // used-up sale has returned above.
            const int left = std::min(sale->getLimitCount() - sale->getBuyCount(), sale->getLimitCount());
            // The wording depends on the limit, not on what is left: limit 1 has a fixed text,
            // while limit 3 with one left uses the numbered text with 1.
            const std::string text =
                sale->getLimitCount() == 1
                    ? std::string(getLocalizedString("LS_TEXT_FORMAT_PACK_LIMIT_1"))
                    : CommonUtil::formatText(getLocalizedString("LS_TEXT_FORMAT_PACK_LIMIT_N"), {left});
            badge->setSystemText("ui_systemfont_limit", text, 22, WHITE);
        }
    }
    showTimer(row, purchaseId);
    showEventPictures(row, purchaseId, type, red, blue, yellow);
}

} // namespace

// --- the list ---

PackPurchaseListDialog::RowLook PackPurchaseListDialog::getRowLook(EProductPackType type)
{
    // Indexed by the enum's value, so the entries must stand in the order of EProductPackType. The
    // assertion below checks only their number, not their order; a new type needs its entry at the
    // matching position.
    static const RowLook LOOKS[] = {
        {"set_otoku_normal/otoku_s", 580, 230},
        {"set_otoku_normal/otoku_m", 580, 304},
        {"set_otoku_normal/otoku_l", 580, 304},
        {"set_otoku_limited/otoku_beginner", 580, 304},
        {"set_otoku_realgoods/otoku_realgoods", 580, 510},
        {"set_otoku_event/otoku_event", 580, 304},
        {"set_otoku_limited/otoku_coin", 580, 304},
        {"set_otoku_limited/otoku_stage", 580, 304},
        {"set_otoku_limited/otoku_score", 580, 304},
        {"set_otoku_limited/otoku_powder", 580, 304},
        {"set_otoku_sugoroku/otoku_sugoroku", 580, 304},
        {"set_otoku_gardening/gardening_a", 580, 304},
        {"set_otoku_gardening/gardening_b", 580, 286},
        {"set_otoku_gardening/gardening_c", 580, 286},
        {"set_otoku_gardening/gardening_d", 580, 304},
        {"", 580, 304},
    };
    static_assert(sizeof(LOOKS) / sizeof(LOOKS[0]) == PACK_NONE + 1, "one look per pack type");
    // A value outside the enum's range is treated as PACK_NONE, the last entry, which has no
    // animation but still a size.
    const int index = type >= PACK_NORMAL_1 && type <= PACK_NONE ? type : PACK_NONE;
    return LOOKS[index];
}

const std::vector<int>& PackPurchaseListDialog::getListedPurchaseIds()
{
    return listedIds();
}

const std::map<int, std::unique_ptr<PackPurchaseTimer>>& PackPurchaseListDialog::getTimers()
{
    return timers();
}

// Ranks beginner packs first, then packs with a sale, then limited before unlimited ones, and last
// the later end date first. A limited pack thus comes before an unlimited one even if it ends
// sooner. Equal packs compare false both ways, so the stable sort in init leaves them in the order
// they were fetched.
bool PackPurchaseListDialog::isSortedBefore(const PurchaseProductMast* a, const PurchaseProductMast* b)
{
    const PurchaseProductInfo* products = PurchaseProductInfo::getInstance();
    const bool beginnerA = products->getPackType(a) == PACK_BEGINNER;
    const bool beginnerB = products->getPackType(b) == PACK_BEGINNER;
    if (beginnerA != beginnerB)
        return beginnerA;
    const PackSaleData* saleA = a ? products->getPackSaleData(a->purchaseId) : nullptr;
    const PackSaleData* saleB = b ? products->getPackSaleData(b->purchaseId) : nullptr;
    // Rows without a sale rank on their own, after the sold ones, so the order stays a strict one.
    if (!saleA || !saleB)
        return saleA && !saleB;
    const bool limitedA = saleA->getLimitCount() >= 1;
    const bool limitedB = saleB->getLimitCount() >= 1;
    if (limitedA != limitedB)
        return limitedA;
    return saleA->getEndDate() > saleB->getEndDate();
}

// Follows the chain from sale to pack to the real-goods event and its entry for this purchase id,
// and is true only if that entry's value is 1. A missing link at any step gives false. It is asked
// when the list is built and again before buying.
bool PackPurchaseListDialog::isRealGoodsPackSold(int purchaseId)
{
    const PurchaseProductInfo* products = PurchaseProductInfo::getInstance();
    const PackSaleData* sale = products->getPackSaleData(purchaseId);
    const PackPurchaseProductMast* pack =
        sale ? products->getPackPurchaseProductMast(sale->getPackSaleId(), purchaseId) : nullptr;
    const EventData* campaign = pack ? EventInfo::getInstance()->getEventData(pack->eventId, EVENT_TYPE_REAL_GOODS)
                                     : nullptr;
    const EventData::ExtInfo* listed = campaign ? campaign->getExtInfo(purchaseId) : nullptr;
    return listed && listed->getValue() == 1;
}

PackPurchaseListDialog* PackPurchaseListDialog::create()
{
    auto* dialog = new PackPurchaseListDialog();
    // On failure the delete runs the destructor, which also clears the shared rows and timers,
    // because init has claimed them by then. The two creators below follow the same pattern.
    if (!dialog->init()) {
        delete dialog;
        return nullptr;
    }
    dialog->autorelease();
    return dialog;
}

PackPurchaseListDialog* PackPurchaseListDialog::createWithPackSaleId(const std::string& packSaleId)
{
    auto* dialog = new PackPurchaseListDialog();
    if (!dialog->initWithPackSaleId(packSaleId)) {
        delete dialog;
        return nullptr;
    }
    dialog->autorelease();
    return dialog;
}

PackPurchaseListDialog* PackPurchaseListDialog::createWithProductPackType(EProductPackType type)
{
    auto* dialog = new PackPurchaseListDialog();
    if (!dialog->initWithProductPackType(type)) {
        delete dialog;
        return nullptr;
    }
    dialog->autorelease();
    return dialog;
}

PackPurchaseListDialog::~PackPurchaseListDialog()
{
    // If shop B's init ran before shop A is destroyed, the owner is B: A returns here, and B keeps
    // its prize texture as well as its rows and timers.
    if (stateOwner() != this)
        return;
    stateOwner() = nullptr;
    ResourcesManager::getInstance()->unloadRealGoodsTexture();
    timers().clear();
    listedIds().clear();
}

void PackPurchaseListDialog::getButtonSettings(std::vector<ButtonResult>& settings)
{
    settings.push_back({nullptr, "button_common_close2_1", E_RESULT_CANCEL});
}

bool PackPurchaseListDialog::init()
{
    // Claimed before the base init, so that from here on an older shop leaves the shared state
    // alone and a failed init is still cleaned up by the destructor.
    stateOwner() = this;
    if (!UiListBaseDialog::init())
        return false;
    // makeListLayer gives null when its layout part is missing, hence the tests of _list here and
    // below.
    if (_list)
        _list->setBounceable(false);
    // Fetched and sorted once. updateListData filters these rows anew on each call, so a reload
    // after a purchase starts from the same order.
    _packRows = PurchaseProductInfo::getInstance()->getPurchaseProductMastByType(SHOP_TYPE_PACK, 0);
    std::stable_sort(_packRows.begin(), _packRows.end(), isSortedBefore);

    const std::weak_ptr<bool> alive = getAliveHandle();
    // Makes a tap handler for one notice page. The handler keeps the path as a bare pointer, so
    // the string must outlive the button. The alive handle is tested before any member is used,
    // because the captured this does not keep the dialog alive.
    const auto help = [this, alive](const char* path) {
        return [this, alive, path](AnimationPartSprite*) {
            if (alive.expired() || TutorialManager::getInstance()->isPlaying(TUTORIAL_PACK))
                return;
            openWithPreventRepeatTap([path] { RubyShopDialog::openNoticePage(path); });
        };
    };
    makeButton(_mainPlayer, "button_all_shop_attention_1", help(RubyShopDialog::TRANSACTIONS_PATH), true, false);
    makeButton(_mainPlayer, "button_all_shop_attention_2", help(RubyShopDialog::FUND_PATH), true, false);
    makeButton(
        _mainPlayer, "button_shop_purchase",
        [this, alive](AnimationPartSprite*) {
            if (!alive.expired() && !TutorialManager::getInstance()->isPlaying(TUTORIAL_PACK))
                recoveryPurchase();
        },
        true, false);

    // Fills the ids that the two initWith variants search as soon as init returns.
    updateListData();
    if (_list)
        _scrollBar = ScrollBarView::createWithView(_list, ScrollBarView::BAR_VERTICAL_TRACK);
    // During the tutorial the list takes no touches; tableCellTouched and the button handlers
    // refuse taps then as well.
    if (_list && TutorialManager::getInstance()->isPlaying(TUTORIAL_PACK))
        _list->setTouchEnabled(false);
    // The listener captures no dialog and works on the shared map alone; with no timers running it
    // does nothing.
    getEventManager().addListener(
        EventName::EVENT_UPDATE_TIME5_SEC,
        [](engine::EventCustom*) {
            for (auto& [id, timer] : timers())
                timer->update();
        },
        false);
    return true;
}

// Opens the shop at the row of the given sale. An unknown sale, or one whose pack was filtered out
// of the list, still gives a working dialog that simply is not scrolled.
bool PackPurchaseListDialog::initWithPackSaleId(const std::string& packSaleId)
{
    if (!init())
        return false;
    const PackSaleData* sale = PurchaseProductInfo::getInstance()->getPackSaleData(packSaleId);
    const std::vector<int>& ids = listedIds();
    const auto found = sale ? std::find(ids.begin(), ids.end(), sale->getPurchaseId()) : ids.end();
    if (found != ids.end())
        scrollToIndex(static_cast<size_t>(found - ids.begin()));
    return true;
}

bool PackPurchaseListDialog::initWithProductPackType(EProductPackType type)
{
    if (!init())
        return false;
    const PurchaseProductInfo* products = PurchaseProductInfo::getInstance();
    const std::vector<int>& ids = listedIds();
    // Stops at the first match, so of several packs of the type the topmost is scrolled to;
    // without a match the position stays as it is.
    for (size_t i = 0; i < ids.size(); ++i) {
        const PurchaseProductMast* product = products->GetPurchaseProductMast(ids[i]);
        if (product && products->getPackType(product) == type) {
            scrollToIndex(i);
            break;
        }
    }
    return true;
}

void PackPurchaseListDialog::scrollToIndex(size_t index)
{
    auto* list = dynamic_cast<ListLayer*>(_list);
    if (!list)
        return;
    const ssize_t row = static_cast<ssize_t>(index);
    // Lines the row's top edge up with the top of the view. With a view 800 high and a row 304
    // high at offset 1500, the top edge lies at 1804 and the content moves to 800 - 1804 = -1004.
    const float y = list->getViewSize().height -
                    (list->getOffsetFromIndex(row).y + list->getCellSizeForIndex(row).height);
    list->setContentOffset(engine::Vec2(0, y), false);
}

// Rebuilds the ids from the sorted products and reloads the table. It runs in init and again after
// a completed purchase, when a pack whose limit is now used up drops out.
void PackPurchaseListDialog::updateListData()
{
    // The old rows' timers go first; rows drawn after the reload add theirs again through
    // showTimer.
    timers().clear();
    std::vector<int>& ids = listedIds();
    ids.clear();
    const PurchaseProductInfo* products = PurchaseProductInfo::getInstance();
    const int64_t now = GameManager::getInstance()->getRealCurrentTimeInMillisec();
    const bool japanese = LocalizedManager::getInstance()->getCurrentLanguage() == LanguageType::JAPANESE;
    for (const PurchaseProductMast* product : _packRows) {
        const int id = product->purchaseId;
        const PackSaleData* sale = products->getPackSaleData(id);
        // Both ends of the sale belong to it: a pack is still listed in the very millisecond of
        // its end date.
        if (!sale || isLimitUsedUp(*sale) || now < sale->getStartDate() || now > sale->getEndDate())
            continue;
        const auto* contents = contentsOf(id);
        if (!contents || contents->empty())
            continue;
        // Real-goods packs are listed only while the game runs in Japanese and their campaign
        // entry marks them as sold.
        if (products->getPackType(product) == PACK_REAL_GOODS_EVENT && (!japanese || !isRealGoodsPackSold(id)))
            continue;
        // Takes the products in sorted order and inserts each by its key. Say A is single with
        // order 5, B has several contents, C is single with order 3: A is listed, B with key 0
        // goes before A, C goes between them, giving B, C, A. The comparison is strict, so packs
        // with equal keys stay in sorted order.
        bool single = false;
        const int key = orderKey(id, single);
        // In front of the first listed single pack whose order lies above this pack's.
        const auto before = std::find_if(ids.begin(), ids.end(), [key](int listed) {
            bool listedSingle = false;
            const int order = orderKey(listed, listedSingle);
            return listedSingle && order > key;
        });
        // When no listed single pack has a higher order, the search ends at end() and the id is
        // appended.
        ids.insert(before, id);
    }
    if (_list)
        _list->reloadData();
}

engine::ui::TableView* PackPurchaseListDialog::makeListLayer()
{
    AnimationPlayer* layout = partPlayer(_mainPlayer, LAYOUT);
    if (!layout)
        return nullptr;
    return createListLayer(this, new PackPurchaseDataSource(), engine::ui::ScrollView::Direction::VERTICAL, layout);
}

void PackPurchaseListDialog::tableCellWillRecycle(engine::ui::TableView* /*table*/, engine::ui::TableViewCell* cell)
{
    const std::vector<int>& ids = listedIds();
    // The index is tested against the current ids, since a cell can carry one that a shorter list
    // no longer has.
    if (stateOwner() != this || !cell || cell->getIdx() < 0 || static_cast<size_t>(cell->getIdx()) >= ids.size())
        return;
    // With the entry gone, showTimer can insert a fresh timer when the pack is shown again;
    // otherwise emplace would keep the one set up for the recycled row.
    timers().erase(ids[static_cast<size_t>(cell->getIdx())]);
}

void PackPurchaseListDialog::tableCellTouched(engine::ui::TableView* /*table*/, engine::ui::TableViewCell* cell)
{
    auto* row = dynamic_cast<ListViewCell*>(cell);
    if (!row || !isTapable() || TutorialManager::getInstance()->isPlaying(TUTORIAL_PACK))
        return;
    const std::string part = row->getTouchedButton();
    // Cleared once read, so a later touch of the same cell does not act on this button again.
    row->setTouchedButton("");
    const std::vector<int>& ids = listedIds();
    if (cell->getIdx() < 0 || static_cast<size_t>(cell->getIdx()) >= ids.size())
        return;
    const int purchaseId = ids[static_cast<size_t>(cell->getIdx())];
    if (part == "button_realgoods") {
        openDialogToFront(RealGoodsPackInfoDialog::create(), nullptr);
        return;
    }
    if (part != "button_change_money" && part != "button_num_money_change_1")
        return;
    const PurchaseProductInfo* products = PurchaseProductInfo::getInstance();
    const PurchaseProductMast* product = products->GetPurchaseProductMast(purchaseId);
    if (!product)
        return;
    // Real-goods packs pass through one more dialog and end by closing the shop; other packs go
    // straight to the confirmation and reload the list once bought.
    if (products->getPackType(product) == PACK_REAL_GOODS_EVENT) {
        openRealGoodsBeforeBuyingDialog(purchaseId);
        return;
    }
    confirmAndBuy(purchaseId, [this] { updateListData(); });
}

// Runs two waits in a row: the confirmation's answer, then the purchase result. The bought
// callback is called only for a completed purchase and only while this dialog is still alive, so
// callers may capture this in it.
void PackPurchaseListDialog::confirmAndBuy(int purchaseId, const std::function<void()>& bought)
{
    const std::weak_ptr<bool> alive = getAliveHandle();
    openDialogToFront(PackPurchaseCheckDialog::createWithPurchaseId(purchaseId),
                      [this, alive, purchaseId, bought](EResultCode code) {
                          if (alive.expired() || code != E_RESULT_OK)
                              return;
                          // The shop waits untappable until the purchase has an outcome.
                          setTapable(false);
                          beginPurchase(purchaseId, [alive, bought](PurchaseResult result) {
                              if (!alive.expired() && result == PURCHASE_RESULT_COMPLETED && bought)
                                  bought();
                          });
                      });
}

void PackPurchaseListDialog::openRealGoodsBeforeBuyingDialog(int purchaseId)
{
    const PackSaleData* sale = PurchaseProductInfo::getInstance()->getPackSaleData(purchaseId);
    // Period and campaign entry are checked again at the tap, as the list may have been built
    // while they still held. If either no longer does, nothing opens.
    if (!sale || !CommonUtil::isValidPeriod(sale->getStartDate(), sale->getEndDate()) ||
        !isRealGoodsPackSold(purchaseId))
        return;
    const std::weak_ptr<bool> alive = getAliveHandle();
    openDialogToFront(RealGoodsBeforeBuyingDialog::create(), [this, alive, purchaseId](EResultCode code) {
        if (alive.expired() || code != E_RESULT_OK)
            return;
        // The prize waits in the gift box with its address form.
        confirmAndBuy(purchaseId, [this] {
            // The shop closes itself instead of reloading, and the gift box is requested after
            // that.
            close(E_RESULT_OK);
            EventManager::dispatch(EventName::EVENT_OPEN_DIALOG_GIFT_BOX);
        });
    });
}

engine::Node* PackPurchaseListDialog::getTutorialFocusPart(int kind, EFocusAnime& focusAnime)
{
    // Only the close button can be focused. For other kinds the result is null and focusAnime
    // keeps the caller's value.
    if (kind != TUTORIAL_FOCUS_CLOSE || !_mainPlayer)
        return nullptr;
    focusAnime = FOCUS_ANIME_MIDDLE;
    return _mainPlayer->spriteOfPart("button_common_close2_1");
}

void PackPurchaseListDialog::onEnter()
{
    UiListBaseDialog::onEnter();
    if (CommonUtil::isOpenWebStoreInduction())
        openDialogToFront(WebStoreInductionDialog::create(), nullptr);
}

void PackPurchaseListDialog::onExit()
{
    UiListBaseDialog::onExit();
    // Timers are dropped on leaving, while the ids stay until the destructor. A shop that has lost
    // ownership skips this but still sends the badge event below.
    if (stateOwner() == this)
        timers().clear();
    EventManager::dispatch(EventName::EVENT_UPDATE_PACK_BADGE);
}
