#pragma once

#include "Core/RapidJsonConfig.h"
#include "Data/GroupedMastMap.h"
#include "Data/UniqueMastMap.h"

#include <string>

class CoinRateMast;
class EventRealGiftCpPurchaseRewardMast;
class PackPurchaseProductMast;
class PackPurchaseProductCommodityMast;
class PackPurchaseProductTermMast;
class PurchaseProductMast;
class PurchaseProductCommodityMast;

/// What kind of pack a product is, read from the names in its pack sale ids.
enum EProductPackType : int {
    PACK_NORMAL_1 = 0,
    PACK_NORMAL_2 = 1,
    PACK_NORMAL_3 = 2,
    PACK_BEGINNER = 3,
    PACK_REAL_GOODS_EVENT = 4, ///< an event pack whose event is a real-goods campaign
    PACK_EVENT = 5,
    PACK_COIN = 6,
    PACK_STAGE = 7,
    PACK_SCORE = 8,
    PACK_POWDER = 9,
    PACK_SUGOROKU = 10,
    PACK_GARDENING_A = 11,
    PACK_GARDENING_B = 12,
    PACK_GARDENING_C = 13,
    PACK_GARDENING_D = 14,
    PACK_NONE = 15, ///< no pack row, or no name matched
};

/// Store products, packs, pack sales and coin rates: their master tables.
class PurchaseProductInfo
{
  public:
    using PurchaseProductCommodityList = GroupedMastMap<int, PurchaseProductCommodityMast>::List;
    using PackPurchaseProductList = GroupedMastMap<int, PackPurchaseProductMast>::List;
    using PackPurchaseProductCommodityList = GroupedMastMap<int, PackPurchaseProductCommodityMast>::List;

    /// The holder the game manager owns.
    static PurchaseProductInfo* getInstance();
    PurchaseProductInfo();
    virtual ~PurchaseProductInfo();

    /// Deletes every master row and empties the tables.
    void clearAllMaster();
    /// Adds the rows of "MastCoinRate"; the first row of a key stays.
    void AddCoinRateMastFromJson(const rapidjson::Value& masterData);
    /// Adds the rows of "MastPurchaseProduct"; the first row of a key stays.
    void AddPurchaseProductMastFromJson(const rapidjson::Value& masterData);
    /// Adds the rows of "MastPurchaseProductCommodity" to their key's list, in arrival order.
    void AddPurchaseProductCommodityMastFromJson(const rapidjson::Value& masterData);
    /// Adds the rows of "MastPackPurchaseProduct" to their key's list, in arrival order.
    void AddPackPurchaseProductMastFromJson(const rapidjson::Value& masterData);
    /// Adds the rows of "MastPackPurchaseProductCommodity" to their key's list, in arrival order.
    void AddPackPurchaseProductCommodityMastFromJson(const rapidjson::Value& masterData);
    /// Adds the rows of "MastPackPurchaseProductTerm"; the first row of a key stays.
    void AddPackPurchaseProductTermMastFromJson(const rapidjson::Value& masterData);
    /// Adds the rows of "MastEventRealGiftCpPurchaseReward"; the first row of a key stays.
    void AddEventRealGiftCpPurchaseRewardMastFromJson(const rapidjson::Value& masterData);

    /// Rows and row lists by key, or null (owned by the holder until it clears).
    [[nodiscard]] const CoinRateMast* GetCoinRateMast(int coinRateId) const;
    [[nodiscard]] const PurchaseProductMast* GetPurchaseProductMast(int purchaseId) const;
    [[nodiscard]] const PurchaseProductCommodityList* GetPurchaseProductCommodityMast(int purchaseId) const;
    [[nodiscard]] const PackPurchaseProductList* GetPackPurchaseProductMast(int purchaseId) const;
    [[nodiscard]] const PackPurchaseProductCommodityList*
    GetPackPurchaseProductCommodityMast(int purchaseId) const;
    [[nodiscard]] const PackPurchaseProductTermMast*
    GetPackPurchaseProductTermMast(const std::string& packSaleId) const;
    [[nodiscard]] const EventRealGiftCpPurchaseRewardMast*
    GetEventRealGiftCpPurchaseRewardMast(const std::string& packSaleId) const;

    /// The pack type of a product (PACK_NONE for null or a product that is no pack).
    [[nodiscard]] EProductPackType getPackType(const PurchaseProductMast* product) const;

  private:
    UniqueMastMap<int, CoinRateMast> _coinRateRows;
    UniqueMastMap<int, PurchaseProductMast> _purchaseProductRows;
    GroupedMastMap<int, PurchaseProductCommodityMast> _purchaseProductCommodityRows;
    GroupedMastMap<int, PackPurchaseProductMast> _packPurchaseProductRows;
    GroupedMastMap<int, PackPurchaseProductCommodityMast> _packPurchaseProductCommodityRows;
    UniqueMastMap<std::string, PackPurchaseProductTermMast> _packPurchaseProductTermRows;
    UniqueMastMap<std::string, EventRealGiftCpPurchaseRewardMast> _eventRealGiftCpPurchaseRewardRows;
};
