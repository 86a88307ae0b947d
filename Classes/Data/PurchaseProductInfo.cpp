/*
 * Answers shop questions from two stores: master tables loaded from master data, and a list of
 * pack sales that server replies update. Purchase ids link products, pack rows, contents and
 * sales, while pack sale ids link sales to their terms, so several lookups hop through both.
 * Single-row lookups return raw pointers into storage this object owns, with null for no match.
 * Pack type and coin rate choices also depend on the events and sales that EventInfo and GameInfo
 * report, so their results can change while the tables stay the same.
 */
#include "Data/PurchaseProductInfo.h"

#include "App/GameManager.h"
#include "Core/CommonUtil.h"
#include "Core/JsonUtil.h"
#include "Data/EventData.h"
#include "Data/EventInfo.h"
#include "Data/GameInfo.h"
#include "Data/ReplyArray.h"
#include "Master/CoinRateMast.h"
#include "Master/EventRealGiftCpPurchaseRewardMast.h"
#include "Master/PackPurchaseProductCommodityMast.h"
#include "Master/PackPurchaseProductMast.h"
#include "Master/PackPurchaseProductTermMast.h"
#include "Master/PurchaseProductCommodityMast.h"
#include "Master/PurchaseProductMast.h"

#include <algorithm>

namespace {

constexpr int MEDAL_COMMODITY_ID = 1501;
constexpr int GARDENING_MATERIAL_COMMODITY_ID = 1101;
// The sale target of a coin sale.
constexpr int COIN_SALE_TARGET = 2;

int64_t now()
{
    return GameManager::getInstance()->getRealCurrentTimeInMillisec();
}

// The colour group of a gardening material parameter: 1, 2, 3, or 0 for none.
int gardeningColorGroup(int paramId)
{
    // The group is the last digit of the listed ids, 22 giving 2, but only these nine ids count:
    // 42 and 14 both give 0.
    switch (paramId) {
    case 11:
    case 21:
    case 31:
        return 1;
    case 12:
    case 22:
    case 32:
        return 2;
    case 13:
    case 23:
    case 33:
        return 3;
    default:
        return 0;
    }
}

// The tail includes the word itself: "a.ruby.ruby120" with the word "ruby" gives "ruby120".
// Without the word the result is empty, which getItemName relies on.
std::string tailFromLast(const std::string& text, const std::string& word)
{
    const size_t at = text.rfind(word);
    return at == std::string::npos ? std::string() : text.substr(at);
}

} // namespace

PurchaseProductInfo* PurchaseProductInfo::getInstance()
{
    return GameManager::getInstance()->getPurchaseProductInfo();
}

PurchaseProductInfo::PurchaseProductInfo() = default;
// Defined here and not in the header, which only forward-declares the row classes: deleting the
// rows the tables own needs their full types, included above.
PurchaseProductInfo::~PurchaseProductInfo() = default;

// Leaves _packSales alone, as it is filled from replies and not from master data;
// clearPcakSaleDataList empties it. Row pointers handed out earlier dangle after this call.
void PurchaseProductInfo::clearAllMaster()
{
    _coinRateRows.clear();
    _purchaseProductRows.clear();
    _purchaseProductCommodityRows.clear();
    _packPurchaseProductRows.clear();
    _packPurchaseProductCommodityRows.clear();
    _packPurchaseProductTermRows.clear();
    _eventRealGiftCpPurchaseRewardRows.clear();
}

// Each row arrives as a raw pointer and the table takes it over. As the first row of a key stays,
// a reload shows changed values only if clearAllMaster ran before it.
void PurchaseProductInfo::AddCoinRateMastFromJson(const rapidjson::Value& masterData)
{
    CoinRateMast::make(masterData, [this](CoinRateMast* row) { _coinRateRows.add(row->coinRateId, row); });
}

void PurchaseProductInfo::AddPurchaseProductMastFromJson(const rapidjson::Value& masterData)
{
    PurchaseProductMast::makeCustom(
        masterData, [this](PurchaseProductMast* row) { _purchaseProductRows.add(row->purchaseId, row); });
}

// A product can give several commodities, so rows are grouped under the purchase id. Loading the
// same data twice without clearAllMaster would list each row twice and double the sums of
// getPurchaseProductAmount.
void PurchaseProductInfo::AddPurchaseProductCommodityMastFromJson(const rapidjson::Value& masterData)
{
    PurchaseProductCommodityMast::make(masterData, [this](PurchaseProductCommodityMast* row) {
        _purchaseProductCommodityRows.add(row->purchaseId, row);
    });
}

// Grouped, because one purchase id can have several pack rows with different pack sale ids;
// getPackPurchaseProductMast picks among them.
void PurchaseProductInfo::AddPackPurchaseProductMastFromJson(const rapidjson::Value& masterData)
{
    PackPurchaseProductMast::makeCustom(masterData, [this](PackPurchaseProductMast* row) {
        _packPurchaseProductRows.add(row->purchaseId, row);
    });
}

void PurchaseProductInfo::AddPackPurchaseProductCommodityMastFromJson(const rapidjson::Value& masterData)
{
    PackPurchaseProductCommodityMast::make(masterData, [this](PackPurchaseProductCommodityMast* row) {
        _packPurchaseProductCommodityRows.add(row->purchaseId, row);
    });
}

// Keyed by pack sale id, so a search by purchase id must first find a pack sale, as
// getPackPurchaseProductTermMastFromPurchaseId does.
void PurchaseProductInfo::AddPackPurchaseProductTermMastFromJson(const rapidjson::Value& masterData)
{
    PackPurchaseProductTermMast::make(masterData, [this](PackPurchaseProductTermMast* row) {
        _packPurchaseProductTermRows.add(row->packSaleId, row);
    });
}

void PurchaseProductInfo::AddEventRealGiftCpPurchaseRewardMastFromJson(const rapidjson::Value& masterData)
{
    EventRealGiftCpPurchaseRewardMast::make(masterData, [this](EventRealGiftCpPurchaseRewardMast* row) {
        _eventRealGiftCpPurchaseRewardRows.add(row->packSaleId, row);
    });
}

const CoinRateMast* PurchaseProductInfo::GetCoinRateMast(int coinRateId) const
{
    return _coinRateRows.find(coinRateId);
}

const PurchaseProductMast* PurchaseProductInfo::GetPurchaseProductMast(int purchaseId) const
{
    return _purchaseProductRows.find(purchaseId);
}

const PurchaseProductInfo::PurchaseProductCommodityList*
PurchaseProductInfo::GetPurchaseProductCommodityMast(int purchaseId) const
{
    return _purchaseProductCommodityRows.find(purchaseId);
}

const PurchaseProductInfo::PackPurchaseProductList*
PurchaseProductInfo::GetPackPurchaseProductMast(int purchaseId) const
{
    return _packPurchaseProductRows.find(purchaseId);
}

const PurchaseProductInfo::PackPurchaseProductCommodityList*
PurchaseProductInfo::GetPackPurchaseProductCommodityMast(int purchaseId) const
{
    return _packPurchaseProductCommodityRows.find(purchaseId);
}

const PackPurchaseProductTermMast*
PurchaseProductInfo::GetPackPurchaseProductTermMast(const std::string& packSaleId) const
{
    return _packPurchaseProductTermRows.find(packSaleId);
}

const EventRealGiftCpPurchaseRewardMast*
PurchaseProductInfo::GetEventRealGiftCpPurchaseRewardMast(const std::string& packSaleId) const
{
    return _eventRealGiftCpPurchaseRewardRows.find(packSaleId);
}

// The first hit decides, and row order outweighs type order: if the first pack row holds
// "StagePack" and the second "NormalPack0001", the result is PACK_STAGE. A name may stand anywhere
// in the sale id, but its case must match.
EProductPackType PurchaseProductInfo::getPackType(const PurchaseProductMast* product) const
{
    // Tried in ascending type: a sale id holding two names takes the lower type.
    static const std::pair<const char*, EProductPackType> NAMES[] = {
        {"NormalPack0001", PACK_NORMAL_1},
        {"NormalPack0002", PACK_NORMAL_2},
        {"NormalPack0003", PACK_NORMAL_3},
        {"BeginnerPack", PACK_BEGINNER},
        {"EventPack", PACK_EVENT},
        {"CoinPack", PACK_COIN},
        {"StagePack", PACK_STAGE},
        {"ScorePack", PACK_SCORE},
        {"PowderPack", PACK_POWDER},
        {"SugorokuPack", PACK_SUGOROKU},
        {"GardeningPackA", PACK_GARDENING_A},
        {"GardeningPackB", PACK_GARDENING_B},
        {"GardeningPackC", PACK_GARDENING_C},
        {"GardeningPackD", PACK_GARDENING_D},
    };
    constexpr int REAL_GOODS_CAMPAIGN_EVENT = 23;
    const PackPurchaseProductList* packs =
        product ? GetPackPurchaseProductMast(product->purchaseId) : nullptr;
    if (!packs)
        return PACK_NONE;
    for (const auto& pack : *packs) {
        for (const auto& [name, type] : NAMES) {
            if (pack->packSaleId.find(name) == std::string::npos)
                continue;
            // PACK_REAL_GOODS_EVENT has no name in the table and arises only here, when EventInfo
            // finds the pack's event under the campaign kind. Otherwise the pack stays a plain
            // PACK_EVENT.
            if (type == PACK_EVENT &&
                EventInfo::getInstance()->getEventData(pack->eventId, REAL_GOODS_CAMPAIGN_EVENT))
                return PACK_REAL_GOODS_EVENT;
            return type;
        }
    }
    return PACK_NONE;
}

// --- Products ---

std::vector<const PurchaseProductMast*>
PurchaseProductInfo::getPurchaseProductMastByType(int shopType, int campaignType) const
{
    // The vector belongs to the caller, but its pointers still refer to rows of the table and end
    // with clearAllMaster.
    std::vector<const PurchaseProductMast*> rows;
    for (const auto& entry : _purchaseProductRows) {
        if (entry.second->shopType == shopType && entry.second->campaignType == campaignType)
            rows.push_back(entry.second.get());
    }
    return rows;
}

int PurchaseProductInfo::getPurchaseProductAmount(int purchaseId, int commodityId) const
{
    const PurchaseProductCommodityList* rows = GetPurchaseProductCommodityMast(purchaseId);
    int amount = 0;
    if (rows) {
        for (const auto& row : *rows) {
            // Adds up instead of stopping at the first match, since a commodity may have several
            // rows: commodity 5 with 100 and 20, next to commodity 7 with 3, gives 120 for
            // commodity 5.
            if (row->commodityId == commodityId)
                amount += row->amount;
        }
    }
    return amount;
}

int PurchaseProductInfo::getPurchaseProductTotalAmount(int purchaseId) const
{
    const PurchaseProductCommodityList* rows = GetPurchaseProductCommodityMast(purchaseId);
    int amount = 0;
    if (rows) {
        // Adds across different commodities: rows of 100, 20 and 3 give 123, whatever they stand
        // for.
        for (const auto& row : *rows)
            amount += row->amount;
    }
    return amount;
}

int PurchaseProductInfo::getPurchaseIdFromTier(int tier, int campaignType) const
{
    for (const auto& entry : _purchaseProductRows) {
        if (entry.second->tier == tier && entry.second->campaignType == campaignType)
            return entry.second->purchaseId;
    }
    // Callers must test for -1 before using the result as a purchase id.
    return -1;
}

const PurchaseProductMast*
PurchaseProductInfo::getPurchaseProductMastFromProductId(const std::string& productId) const
{
    // The table is keyed by purchase id, so a search by store product id has to walk it.
    for (const auto& entry : _purchaseProductRows) {
        if (entry.second->productId == productId)
            return entry.second.get();
    }
    return nullptr;
}

std::vector<std::string> PurchaseProductInfo::getStoreProductIdAllList() const
{
    std::vector<std::string> ids;
    // Neither shop type nor campaign type is filtered, and an id shared by two products appears
    // twice.
    for (const auto& entry : _purchaseProductRows)
        ids.push_back(entry.second->productId);
    return ids;
}

std::string PurchaseProductInfo::getItemName(const PurchaseProductMast* product) const
{
    if (!product)
        return {};
    switch (product->shopType) {
    case 1:
    case 2:
    case 11:
        return tailFromLast(product->productId, "ruby");
    case 101: {
        const std::string tail = tailFromLast(product->productId, "set");
        // The prefix goes only onto a found tail: "x.set3" gives "pack_set3", while an id without
        // "set" stays empty instead of becoming a bare "pack_".
        return tail.empty() ? tail : "pack_" + tail;
    }
    default:
        return {};
    }
}

// --- Packs ---

const PackPurchaseProductMast* PurchaseProductInfo::getPackPurchaseProductMast(const std::string& packSaleId,
                                                                               int purchaseId) const
{
    const PackPurchaseProductList* packs = GetPackPurchaseProductMast(purchaseId);
    if (!packs)
        return nullptr;
    for (const auto& pack : *packs) {
        if (pack->packSaleId == packSaleId)
            return pack.get();
    }
    return nullptr;
}

int PurchaseProductInfo::getPackPurchaseProductMedal(int purchaseId) const
{
    const PackPurchaseProductCommodityList* rows = GetPackPurchaseProductCommodityMast(purchaseId);
    if (!rows)
        return 0;
    for (const auto& row : *rows) {
        // One matching row is enough; its amount is not read, so the result is a flag and not a
        // medal count.
        if (row->commodityId == MEDAL_COMMODITY_ID)
            return 1;
    }
    return 0;
}

int PurchaseProductInfo::getGardeningMaterialColor(const PackPurchaseProductCommodityMast* row, bool& first,
                                                   bool& second, bool& third) const
{
    // Cleared before the null check, so the caller gets defined flags even when the result is 0.
    first = second = third = false;
    if (!row)
        return 0;
    // The result tells only that a row was given. Another commodity, or a parameter outside the
    // three groups, still returns 1 with all flags false; at most one flag is ever set.
    if (row->commodityId == GARDENING_MATERIAL_COMMODITY_ID) {
        switch (gardeningColorGroup(row->paramId)) {
        case 1:
            first = true;
            break;
        case 2:
            second = true;
            break;
        case 3:
            third = true;
            break;
        default:
            break;
        }
    }
    return 1;
}

int PurchaseProductInfo::getGardeningMaterialColorCountFromPurchaseId(int purchaseId, int& first, int& second,
                                                                      int& third) const
{
    first = second = third = 0;
    const PackPurchaseProductCommodityList* rows = GetPackPurchaseProductCommodityMast(purchaseId);
    if (!rows)
        return 0;
    // Counts rows, not their amounts: material parameters 11, 21 and 12 give first 2, second 1 and
    // third 0.
    for (const auto& row : *rows) {
        if (row->commodityId != GARDENING_MATERIAL_COMMODITY_ID)
            continue;
        switch (gardeningColorGroup(row->paramId)) {
        case 1:
            ++first;
            break;
        case 2:
            ++second;
            break;
        case 3:
            ++third;
            break;
        default:
            break;
        }
    }
    // 1 means the pack has contents, even if none is a gardening material and all three counts are
    // 0.
    return 1;
}

const PackPurchaseProductTermMast*
PurchaseProductInfo::getPackPurchaseProductTermMastFromPurchaseId(int purchaseId) const
{
    // Goes from purchase id to sale to term. The earliest added sale decides, even if it has
    // ended, and without an announced sale the result is null although a term row may exist.
    const PackSaleData* sale = getPackSaleData(purchaseId);
    return sale ? GetPackPurchaseProductTermMast(sale->getPackSaleId()) : nullptr;
}

// --- Pack sales ---

void PurchaseProductInfo::addPackSaleData(const std::string& packSaleId, int purchaseId, int64_t startDate,
                                          int64_t endDate, int buyCount, int limitCount)
{
    // Keeps one entry per sale id. A known sale is updated in its place, so the "first sale"
    // lookups keep their order and pointers already handed out see the new values. New entries do
    // not move old ones, as the vector holds pointers.
    auto it = std::find_if(_packSales.begin(), _packSales.end(),
                           [&](const auto& sale) { return sale->getPackSaleId() == packSaleId; });
    if (it == _packSales.end()) {
        _packSales.push_back(std::make_unique<PackSaleData>());
        // push_back may reallocate the vector and invalidate the iterator, so it is taken anew.
        it = std::prev(_packSales.end());
    }
    PackSaleData& sale = **it;
    sale.setPackSaleId(packSaleId);
    sale.setPurchaseId(purchaseId);
    sale.setStartDate(startDate);
    sale.setEndDate(endDate);
    // Replaces the earlier count and does not add to it, so the caller must pass the total.
    sale.setBuyCount(buyCount);
    sale.setLimitCount(limitCount);
}

void PurchaseProductInfo::addPackSaleDataListFromJson(const rapidjson::Value& reply)
{
    using Kind = ReplyArray::EKind;
    const rapidjson::Value* list = ReplyArray::rows(reply, "packSaleList",
                                                    {{"packSaleId", Kind::TEXT, false},
                                                     {"purchaseId", Kind::INT, false},
                                                     {"startDate", Kind::INT, false},
                                                     {"endDate", Kind::INT, false},
                                                     {"buyCount", Kind::INT, false},
                                                     {"limitCount", Kind::INT, false}});
    if (!list)
        return;
    // Sales missing from the reply stay in the list, so it can hold ended ones, and callers that
    // need a running sale must check the period.
    for (const rapidjson::Value& row : list->GetArray()) {
        // The dates use ExtractDate and 64-bit parameters because present-day Unix milliseconds,
        // above 1.7 trillion, do not fit a 32-bit int.
        addPackSaleData(JsonUtil::ExtractString(row, "packSaleId", ""),
                        JsonUtil::ExtractInt(row, "purchaseId", 0),
                        JsonUtil::ExtractDate(row, "startDate", 0), JsonUtil::ExtractDate(row, "endDate", 0),
                        JsonUtil::ExtractInt(row, "buyCount", 0), JsonUtil::ExtractInt(row, "limitCount", 0));
    }
}

// Neither period nor purchase count is checked, so an ended or sold-out sale is returned too.
const PackSaleData* PurchaseProductInfo::getPackSaleData(int purchaseId) const
{
    for (const auto& sale : _packSales) {
        if (sale->getPurchaseId() == purchaseId)
            return sale.get();
    }
    return nullptr;
}

const PackSaleData* PurchaseProductInfo::getPackSaleData(const std::string& packSaleId) const
{
    for (const auto& sale : _packSales) {
        if (sale->getPackSaleId() == packSaleId)
            return sale.get();
    }
    return nullptr;
}

const PackSaleData* PurchaseProductInfo::getPackSaleDataForValidPeriod(const std::string& packSaleId) const
{
    for (const auto& sale : _packSales) {
        if (sale->getPackSaleId() == packSaleId &&
            CommonUtil::isValidPeriod(sale->getStartDate(), sale->getEndDate()))
            return sale.get();
    }
    return nullptr;
}

const PackSaleData* PurchaseProductInfo::getPackSaleDataForValidPeriod(int purchaseId) const
{
    // The period is tested inside the loop, so an ended sale does not hide a later running one. If
    // purchase id 7 has sale A, ended, and then sale B, running, this returns B while
    // getPackSaleData returns A.
    for (const auto& sale : _packSales) {
        if (sale->getPurchaseId() == purchaseId &&
            CommonUtil::isValidPeriod(sale->getStartDate(), sale->getEndDate()))
            return sale.get();
    }
    return nullptr;
}

const PackSaleData* PurchaseProductInfo::getRealGoodsPackSaleData(const std::string& eventId) const
{
    const EventData* event = EventInfo::getInstance()->getEventData(eventId, EventData::EVENT_TYPE_REAL_GOODS);
    // The empty check must come before front(), which is undefined on an empty list.
    if (!event || event->getExtInfoList().empty())
        return nullptr;
    // The entry is (kind, purchase id).
    return getPackSaleData(event->getExtInfoList().front().getValue());
}

bool PurchaseProductInfo::isPcakSaleEvent() const
{
    // Read once, so that all sales are judged at the same moment.
    const int64_t current = now();
    for (const auto& sale : _packSales) {
        // A sale whose product is not in the master table passes null here, gets PACK_NONE and is
        // skipped. The result therefore needs both the master tables and the pack sales loaded.
        switch (getPackType(GetPurchaseProductMast(sale->getPurchaseId()))) {
        case PACK_REAL_GOODS_EVENT:
        case PACK_EVENT:
        case PACK_COIN:
        case PACK_STAGE:
        case PACK_SCORE:
        case PACK_SUGOROKU:
            // Leaves only the switch and goes on to the checks below, while continue in the
            // default branch moves to the next sale. Normal, beginner, powder and gardening packs
            // thus never count.
            break;
        default:
            continue;
        }
        // With a limit of 3, a buy count of 2 passes and 3 does not; a limit of 0 never passes.
        // Both dates are exclusive, so a sale does not count in the very millisecond it starts.
        if (sale->getLimitCount() > 0 && sale->getBuyCount() < sale->getLimitCount() &&
            sale->getStartDate() < current && current < sale->getEndDate())
            return true;
    }
    return false;
}

// Ends the life of the sale objects, so pointers from the getPackSaleData lookups must not be kept
// across this call.
void PurchaseProductInfo::clearPcakSaleDataList()
{
    _packSales.clear();
}

// --- Coin rates ---

std::vector<const CoinRateMast*> PurchaseProductInfo::getCoinRateMastByType(int campaignType) const
{
    std::vector<const CoinRateMast*> rows;
    for (const auto& entry : _coinRateRows) {
        // Compares exactly: campaign type 0 selects the rates marked 0, not all rates.
        if (entry.second->campaignType == campaignType)
            rows.push_back(entry.second.get());
    }
    return rows;
}

const CoinRateMast* PurchaseProductInfo::getCoinRateMastByIndex(int index) const
{
    const SaleEventData* sale = GameInfo::getInstance()->getOpenSaleEventData(COIN_SALE_TARGET);
    // The index is a position in the filtered list, not a coin rate id. If rates 1, 2 and 3 have
    // campaign types 0, 5 and 0, index 1 without a sale gives rate 3; during a sale of type 5,
    // index 0 gives rate 2 and index 1 null. An index kept across the start or end of a sale may
    // thus name another rate.
    const auto rows = getCoinRateMastByType(sale ? sale->getCampaignType() : 0);
    if (index < 0 || static_cast<size_t>(index) >= rows.size())
        return nullptr;
    return rows[static_cast<size_t>(index)];
}
