#include "Data/PurchaseProductInfo.h"

#include "App/GameManager.h"
#include "Data/EventInfo.h"
#include "Master/CoinRateMast.h"
#include "Master/EventRealGiftCpPurchaseRewardMast.h"
#include "Master/PackPurchaseProductCommodityMast.h"
#include "Master/PackPurchaseProductMast.h"
#include "Master/PackPurchaseProductTermMast.h"
#include "Master/PurchaseProductCommodityMast.h"
#include "Master/PurchaseProductMast.h"

PurchaseProductInfo* PurchaseProductInfo::getInstance()
{
    return GameManager::getInstance()->getPurchaseProductInfo();
}

PurchaseProductInfo::PurchaseProductInfo() = default;
PurchaseProductInfo::~PurchaseProductInfo() = default;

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

void PurchaseProductInfo::AddCoinRateMastFromJson(const rapidjson::Value& masterData)
{
    CoinRateMast::make(masterData, [this](CoinRateMast* row) { _coinRateRows.add(row->coinRateId, row); });
}

void PurchaseProductInfo::AddPurchaseProductMastFromJson(const rapidjson::Value& masterData)
{
    PurchaseProductMast::makeCustom(
        masterData, [this](PurchaseProductMast* row) { _purchaseProductRows.add(row->purchaseId, row); });
}

void PurchaseProductInfo::AddPurchaseProductCommodityMastFromJson(const rapidjson::Value& masterData)
{
    PurchaseProductCommodityMast::make(masterData, [this](PurchaseProductCommodityMast* row) {
        _purchaseProductCommodityRows.add(row->purchaseId, row);
    });
}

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

EProductPackType PurchaseProductInfo::getPackType(const PurchaseProductMast* product) const
{
    // Tried in ascending type: a sale id holding two names takes the lower type.
    static const std::pair<const char*, EProductPackType> NAMES[] = {
        {"NormalPack0001", PACK_NORMAL_1}, {"NormalPack0002", PACK_NORMAL_2}, {"NormalPack0003", PACK_NORMAL_3},
        {"BeginnerPack", PACK_BEGINNER},   {"EventPack", PACK_EVENT},          {"CoinPack", PACK_COIN},
        {"StagePack", PACK_STAGE},         {"ScorePack", PACK_SCORE},          {"PowderPack", PACK_POWDER},
        {"SugorokuPack", PACK_SUGOROKU},   {"GardeningPackA", PACK_GARDENING_A}, {"GardeningPackB", PACK_GARDENING_B},
        {"GardeningPackC", PACK_GARDENING_C}, {"GardeningPackD", PACK_GARDENING_D},
    };
    constexpr int REAL_GOODS_CAMPAIGN_EVENT = 23;
    const PackPurchaseProductList* packs = product ? GetPackPurchaseProductMast(product->purchaseId) : nullptr;
    if (!packs)
        return PACK_NONE;
    for (const auto& pack : *packs) {
        for (const auto& [name, type] : NAMES) {
            if (pack->packSaleId.find(name) == std::string::npos)
                continue;
            if (type == PACK_EVENT &&
                EventInfo::getInstance()->getEventData(pack->eventId, REAL_GOODS_CAMPAIGN_EVENT))
                return PACK_REAL_GOODS_EVENT;
            return type;
        }
    }
    return PACK_NONE;
}
