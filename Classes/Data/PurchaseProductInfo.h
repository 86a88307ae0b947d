#pragma once

#include "Core/RapidJsonConfig.h"
#include "Data/GroupedMastMap.h"
#include "Data/PackSaleData.h"
#include "Data/UniqueMastMap.h"

#include <memory>
#include <string>
#include <vector>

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

/// Store products and what they give, packs with their contents and terms, the pack sales the server
/// announces with their purchase counts, real-goods campaign rewards and ruby-to-coin rates.
class PurchaseProductInfo
{
  public:
    using PurchaseProductCommodityList = GroupedMastMap<int, PurchaseProductCommodityMast>::List;
    using PackPurchaseProductList = GroupedMastMap<int, PackPurchaseProductMast>::List;
    using PackPurchaseProductCommodityList = GroupedMastMap<int, PackPurchaseProductCommodityMast>::List;
    using PackSaleDataList = std::vector<std::unique_ptr<PackSaleData>>;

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

    // --- Products ---

    /// A new list of the products of a shop type and campaign type, ascending purchase id.
    [[nodiscard]] std::vector<const PurchaseProductMast*>
    getPurchaseProductMastByType(int shopType, int campaignType) const;
    /// The sum of the product's amounts of one commodity; 0 when it has none.
    [[nodiscard]] int getPurchaseProductAmount(int purchaseId, int commodityId) const;
    /// The sum of all the product's amounts; 0 when it has none.
    [[nodiscard]] int getPurchaseProductTotalAmount(int purchaseId) const;
    /// The purchase id of the first product (ascending id) with that tier and campaign type; -1 when none.
    [[nodiscard]] int getPurchaseIdFromTier(int tier, int campaignType) const;
    /// The first product (ascending id) whose store product id is exactly the text, or null.
    [[nodiscard]] const PurchaseProductMast*
    getPurchaseProductMastFromProductId(const std::string& productId) const;
    /// Every product's store product id, ascending purchase id.
    [[nodiscard]] std::vector<std::string> getStoreProductIdAllList() const;
    /// The product's item name: the tail of its product id from the last "ruby" (shop types 1, 2, 11),
    /// or "pack_" and the tail from the last "set" (shop type 101); empty otherwise or without the word.
    [[nodiscard]] std::string getItemName(const PurchaseProductMast* product) const;

    // --- Packs ---

    /// The pack row of a purchase id with that pack sale id, or null.
    [[nodiscard]] const PackPurchaseProductMast* getPackPurchaseProductMast(const std::string& packSaleId,
                                                                            int purchaseId) const;
    /// 1 when the pack holds a medal (commodity 1501), else 0.
    [[nodiscard]] int getPackPurchaseProductMedal(int purchaseId) const;
    /// The pack type of a product (PACK_NONE for null or a product that is no pack).
    [[nodiscard]] EProductPackType getPackType(const PurchaseProductMast* product) const;
    /// Clears the flags; for a gardening material row (1101) sets the flag of its colour group (param
    /// 11/21/31, 12/22/32, 13/23/33). 0 for no row, else 1.
    int getGardeningMaterialColor(const PackPurchaseProductCommodityMast* row, bool& first, bool& second,
                                  bool& third) const;
    /// Counts the pack's gardening material rows by colour group; 0 (counts 0) when it has no contents.
    int getGardeningMaterialColorCountFromPurchaseId(int purchaseId, int& first, int& second,
                                                     int& third) const;
    /// The term row of the first pack sale of the purchase id, or null.
    [[nodiscard]] const PackPurchaseProductTermMast*
    getPackPurchaseProductTermMastFromPurchaseId(int purchaseId) const;

    // --- Pack sales ---

    /// Updates the first pack sale with that id, or appends one; dates in Unix ms.
    void addPackSaleData(const std::string& packSaleId, int purchaseId, int64_t startDate, int64_t endDate,
                         int buyCount, int limitCount);
    /// Reader of any reply: each "packSaleList" row updates or adds its pack sale, so a reply that
    /// repeats known sales adds none.
    void addPackSaleDataListFromJson(const rapidjson::Value& reply);
    [[nodiscard]] const PackSaleDataList& getPackSaleDataList() const { return _packSales; }
    /// The first pack sale of a purchase id, or null.
    [[nodiscard]] const PackSaleData* getPackSaleData(int purchaseId) const;
    /// The first pack sale with that id, or null.
    [[nodiscard]] const PackSaleData* getPackSaleData(const std::string& packSaleId) const;
    /// As getPackSaleData, while now is within the sale (both ends included).
    [[nodiscard]] const PackSaleData* getPackSaleDataForValidPeriod(const std::string& packSaleId) const;
    [[nodiscard]] const PackSaleData* getPackSaleDataForValidPeriod(int purchaseId) const;
    /// The pack sale of a real-goods campaign event (kind 23): that of the purchase id its first extra
    /// information names; null without the event or its extra information.
    [[nodiscard]] const PackSaleData* getRealGoodsPackSaleData(const std::string& eventId) const;
    /// True when some pack sale of an event, coin, stage, score or board-game pack is open (start < now
    /// < end) and not sold out.
    [[nodiscard]] bool isPcakSaleEvent() const;
    void clearPcakSaleDataList();

    // --- Coin rates ---

    /// A new list of the coin rates of a campaign type, ascending id.
    [[nodiscard]] std::vector<const CoinRateMast*> getCoinRateMastByType(int campaignType) const;
    /// The rate at an index of the list of the open coin sale's campaign type (0 without a sale); null
    /// outside the list.
    [[nodiscard]] const CoinRateMast* getCoinRateMastByIndex(int index) const;

  private:
    UniqueMastMap<int, CoinRateMast> _coinRateRows;
    UniqueMastMap<int, PurchaseProductMast> _purchaseProductRows;
    GroupedMastMap<int, PurchaseProductCommodityMast> _purchaseProductCommodityRows;
    GroupedMastMap<int, PackPurchaseProductMast> _packPurchaseProductRows;
    GroupedMastMap<int, PackPurchaseProductCommodityMast> _packPurchaseProductCommodityRows;
    UniqueMastMap<std::string, PackPurchaseProductTermMast> _packPurchaseProductTermRows;
    UniqueMastMap<std::string, EventRealGiftCpPurchaseRewardMast> _eventRealGiftCpPurchaseRewardRows;
    PackSaleDataList _packSales;
};
