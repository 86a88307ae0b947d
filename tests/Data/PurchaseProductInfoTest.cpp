/*
 * Checks how shop products, their packs and the running pack sales are found and judged. The
 * products and pack contents come from master tables written here as JSON, while sales arrive
 * through replies or are added by hand and are held apart from the master. A master must therefore
 * be set first, and a sale must exist before a lookup can find it. Some answers also depend on
 * other singletons: campaigns in EventInfo decide about real-goods packs, and a coin sale in
 * GameInfo switches the coin rates. Sale periods are measured against nowMs, which tests move or
 * offset to reach the edges.
 */
#include "Data/PurchaseProductInfo.h"

#include "DataTestBase.h"
#include "Data/EventInfo.h"
#include "Data/GameInfo.h"
#include "Master/CoinRateMast.h"
#include "Master/PackPurchaseProductCommodityMast.h"
#include "Master/PackPurchaseProductMast.h"
#include "Master/PackPurchaseProductTermMast.h"
#include "Master/PurchaseProductMast.h"

#include <string>
#include <vector>

namespace {

class PurchaseProductInfoTest : public datatest::DataTestBase {};

TEST_F(PurchaseProductInfoTest, PackTypeComesFromTheFirstNameInTheSaleIds)
{
    // The rows differ in one respect each: two names in one id, the kind of campaign, a second
    // pack row, an id without a known name, no pack row, and a row of another platform. All
    // products are valid, since one that is not found would give PACK_NONE as well and hide a
    // mistake.
    rapidjson::Document document;
    parse(document, R"({"masterData":{
        "MastPurchaseProduct":[
            {"purchaseId":1,"osType":2,"valid":1}, {"purchaseId":2,"osType":2,"valid":1},
            {"purchaseId":3,"osType":2,"valid":1}, {"purchaseId":4,"osType":2,"valid":1},
            {"purchaseId":5,"osType":2,"valid":1}, {"purchaseId":6,"osType":2,"valid":1},
            {"purchaseId":7,"osType":2,"valid":1}],
        "MastPackPurchaseProduct":[
            {"packSaleId":"EventPack_NormalPack0001","purchaseId":1,"osType":2},
            {"packSaleId":"EventPack_goods","purchaseId":2,"eventId":"goods","osType":2},
            {"packSaleId":"EventPack_plain","purchaseId":3,"eventId":"plain","osType":2},
            {"packSaleId":"Unnamed","purchaseId":4,"osType":2},
            {"packSaleId":"GardeningPackC_x","purchaseId":4,"osType":2},
            {"packSaleId":"Unnamed","purchaseId":5,"osType":2},
            {"packSaleId":"CoinPack","purchaseId":7,"osType":1}]}})");
    ASSERT_TRUE(GameManager::getInstance()->setMaster(document));
    // A real-goods campaign (kind 23) makes its event pack type 4, whatever its dates.
    EventInfo::getInstance()->addEventData("goods", 1, 23, 0, 0, 0, 0, 0, 0, false, {}, {}, 0, 0);
    // The same id prefix with a campaign of another kind stays an ordinary event pack, so the kind
    // makes the difference and not the mere presence of an event.
    EventInfo::getInstance()->addEventData("plain", 1, 2, 0, 0, 0, 0, 0, 0, false, {}, {}, 0, 0);

    PurchaseProductInfo* info = PurchaseProductInfo::getInstance();
    struct Case {
        int purchaseId;
        EProductPackType type;
    };
    const Case cases[] = {
        {1, PACK_NORMAL_1},         // both names: the lower type wins
        {2, PACK_REAL_GOODS_EVENT}, //
        {3, PACK_EVENT},            //
        {4, PACK_GARDENING_C},      // a later pack row of the product names it
        {5, PACK_NONE},             // no name matched
        {6, PACK_NONE},             // no pack row
        {7, PACK_NONE},             // its pack row is another platform's
    };
    for (const Case& c : cases)
        EXPECT_EQ(info->getPackType(info->GetPurchaseProductMast(c.purchaseId)), c.type) << c.purchaseId;
    EXPECT_EQ(info->getPackType(nullptr), PACK_NONE);
}

} // namespace

namespace {

// The shop that the tests below share. Products 1 and 3 have the same store id and tier but
// different campaign types; 4, 5 and 10 must be left out; product 1 lists commodity 502 twice.
// Changing a row shifts counts and sums in several tests.
const char* const SHOP_MASTER = R"({"masterData":{
    "MastPurchaseProduct":[
        {"purchaseId":1,"productId":"jp.pomu.ruby300","osType":2,"valid":1,"tier":3,"shopType":1,"campaignType":0},
        {"purchaseId":2,"productId":"jp.pomu.set_event","osType":2,"valid":1,"tier":5,"shopType":101,"campaignType":0},
        {"purchaseId":3,"productId":"jp.pomu.ruby300","osType":2,"valid":1,"tier":3,"shopType":1,"campaignType":1},
        {"purchaseId":4,"productId":"ios.ruby","osType":1,"valid":1},
        {"purchaseId":5,"productId":"off","osType":2,"valid":0},
        {"purchaseId":10,"productId":"noValidKey","osType":2},
        {"purchaseId":6,"productId":"jp.pomu.coinset","osType":2,"valid":1,"shopType":101},
        {"purchaseId":7,"productId":"jp.pomu.stage","osType":2,"valid":1,"shopType":101},
        {"purchaseId":8,"productId":"jp.pomu.score","osType":2,"valid":1,"shopType":101},
        {"purchaseId":9,"productId":"jp.pomu.powder","osType":2,"valid":1,"shopType":101},
        {"purchaseId":11,"productId":"jp.pomu.garden","osType":2,"valid":1,"shopType":11},
        {"purchaseId":2015,"productId":"jp.pomu.board","osType":2,"valid":1,"shopType":2}],
    "MastPurchaseProductCommodity":[
        {"purchaseId":1,"commodityId":502,"amount":250},{"purchaseId":1,"commodityId":512,"amount":50},
        {"purchaseId":1,"commodityId":502,"amount":5}],
    "MastPackPurchaseProduct":[
        {"packSaleId":"EventPack_goods","purchaseId":2,"eventId":"goods","osType":2},
        {"packSaleId":"CoinPack_spring","purchaseId":6,"osType":2},
        {"packSaleId":"StagePack_soldout","purchaseId":7,"osType":2},
        {"packSaleId":"ScorePack_later","purchaseId":8,"osType":2},
        {"packSaleId":"PowderPack_a","purchaseId":9,"osType":2},
        {"packSaleId":"GardeningPackA_x","purchaseId":11,"osType":2},
        {"packSaleId":"SugorokuPack_x","purchaseId":2015,"osType":2}],
    "MastPackPurchaseProductCommodity":[
        {"purchaseId":2,"order":1,"commodityId":1501,"amount":1},
        {"purchaseId":11,"order":1,"commodityId":1101,"paramId":21,"amount":3},
        {"purchaseId":11,"order":2,"commodityId":1101,"paramId":33,"amount":3},
        {"purchaseId":11,"order":3,"commodityId":1101,"paramId":11,"amount":3},
        {"purchaseId":11,"order":4,"commodityId":1101,"paramId":14,"amount":3},
        {"purchaseId":11,"order":5,"commodityId":301,"paramId":12,"amount":3}],
    "MastPackPurchaseProductTerm":[{"packSaleId":"CoinPack_spring","limitCount":3,"packName":"Spring"}],
    "MastCoinRate":[{"coinRateId":3,"ruby":10,"coin":1200,"campaignType":1},{"coinRateId":1,"ruby":10,"coin":1000},
                    {"coinRateId":2,"ruby":50,"coin":5500}]
}})";

// Fixture that sets the shared shop master before each test. The sales list is left to the tests,
// which fill it as they need.
class PurchaseProductsTest : public datatest::DataTestBase {
protected:
    void SetUp() override
    {
        DataTestBase::SetUp();
        parse(masterDocument, SHOP_MASTER);
        // A fatal failure in SetUp keeps the test body from running, so no test works on a missing
        // master.
        ASSERT_TRUE(GameManager::getInstance()->setMaster(masterDocument));
        products = PurchaseProductInfo::getInstance();
    }

    // Sale ids in list order, for checking that updates keep their place and new sales go to the
    // end.
    std::vector<std::string> saleIds() const
    {
        std::vector<std::string> ids;
        for (const auto& sale : products->getPackSaleDataList())
            ids.push_back(sale->getPackSaleId());
        return ids;
    }

    rapidjson::Document masterDocument;
    PurchaseProductInfo* products = nullptr;
};

TEST_F(PurchaseProductsTest, OnlyValidRowsOfThisPlatformAreProducts)
{
    EXPECT_NE(products->GetPurchaseProductMast(1), nullptr);
    EXPECT_EQ(products->GetPurchaseProductMast(4), nullptr) << "another platform";
    EXPECT_EQ(products->GetPurchaseProductMast(5), nullptr) << "valid 0";
    EXPECT_EQ(products->GetPurchaseProductMast(10), nullptr) << "valid absent";
    // Twelve rows less the three refused ones. Products 1 and 3 both count, so a store id shared
    // by two products is listed twice.
    EXPECT_EQ(products->getStoreProductIdAllList().size(), 9u);
    EXPECT_EQ(products->getStoreProductIdAllList().front(), "jp.pomu.ruby300");
}

TEST_F(PurchaseProductsTest, ProductsAreFoundByTypeTierAndStoreId)
{
    // Product 3 has the same shop type but campaign type 1, so asking for campaign 0 leaves
    // product 1 alone.
    const auto rubies = products->getPurchaseProductMastByType(1, 0);
    ASSERT_EQ(rubies.size(), 1u);
    EXPECT_EQ(rubies[0]->purchaseId, 1);
    // Tier 3 fits two products and the campaign type decides between them. A tier without a
    // product gives -1, not 0.
    EXPECT_EQ(products->getPurchaseIdFromTier(3, 1), 3);
    EXPECT_EQ(products->getPurchaseIdFromTier(3, 0), 1);
    EXPECT_EQ(products->getPurchaseIdFromTier(42, 0), -1);
    EXPECT_EQ(products->getPurchaseProductMastFromProductId("jp.pomu.ruby300")->purchaseId, 1) << "the lowest id";
    // The store id must match as a whole; the beginning of an existing one finds nothing.
    EXPECT_EQ(products->getPurchaseProductMastFromProductId("jp.pomu.ruby30"), nullptr);

    // Rows of the same commodity add up: 250 + 5 = 255. The total also takes in commodity 512: 250
    // + 50 + 5 = 305.
    EXPECT_EQ(products->getPurchaseProductAmount(1, 502), 255);
    EXPECT_EQ(products->getPurchaseProductAmount(1, 999), 0);
    EXPECT_EQ(products->getPurchaseProductTotalAmount(1), 305);
    // Product 2 has contents in the pack table alone, and those do not count towards this total.
    EXPECT_EQ(products->getPurchaseProductTotalAmount(2), 0);

    struct Case {
        int purchaseId;
        const char* name;
    };
    // The ordinary product's name is the tail of its store id. For packs the kind decides: an
    // event pack and a coin pack have fixed names, while stage, gardening and board packs get an
    // empty one although their store ids have a tail.
    const Case names[] = {{1, "ruby300"}, {2, "pack_set_event"}, {6, "pack_set"}, {7, ""}, {11, ""}, {2015, ""}};
    for (const Case& c : names)
        EXPECT_EQ(products->getItemName(products->GetPurchaseProductMast(c.purchaseId)), c.name) << c.purchaseId;
    EXPECT_EQ(products->getItemName(nullptr), "");
}

TEST_F(PurchaseProductsTest, PackContentsGiveMedalsAndMaterialColours)
{
    EXPECT_EQ(products->getPackPurchaseProductMedal(2), 1);
    EXPECT_EQ(products->getPackPurchaseProductMedal(11), 0);
    EXPECT_EQ(products->getPackPurchaseProductMast("EventPack_goods", 2)->eventId, "goods");
    // Sale id and purchase id must belong to the same row; each of them exists here, but not
    // together.
    EXPECT_EQ(products->getPackPurchaseProductMast("EventPack_goods", 6), nullptr);

    // The counts start at -1 so that an output left unwritten would show.
    int first = -1, second = -1, third = -1;
    EXPECT_EQ(products->getGardeningMaterialColorCountFromPurchaseId(11, first, second, third), 1);
    EXPECT_EQ(std::vector<int>({first, second, third}), (std::vector<int>{2, 0, 1}))
        << "params 21 and 11 are the first colour, 33 the third; 14 and a non-material count for none";
    // A product without contents returns 0 and still sets all three counts to 0, clearing the 2,
    // 0, 1 from the call before.
    EXPECT_EQ(products->getGardeningMaterialColorCountFromPurchaseId(6, first, second, third), 0);
    EXPECT_EQ(first + second + third, 0);

    // The flags start as true so that the check also shows them being cleared.
    bool a = true, b = true, c = true;
    const auto* contents = products->GetPackPurchaseProductCommodityMast(11);
    ASSERT_NE(contents, nullptr);
    // Index 1 is the second content row, param 33, which sets the third colour alone.
    EXPECT_EQ(products->getGardeningMaterialColor((*contents)[1].get(), a, b, c), 1);
    EXPECT_EQ(std::vector<bool>({a, b, c}), (std::vector<bool>{false, false, true}));
    // Index 4 is the row that is not a material. It still returns 1, with no flag set: the return
    // value says that a row was given, and the flags say whether it has a colour.
    EXPECT_EQ(products->getGardeningMaterialColor((*contents)[4].get(), a, b, c), 1);
    EXPECT_EQ(std::vector<bool>({a, b, c}), (std::vector<bool>{false, false, false}));
    EXPECT_EQ(products->getGardeningMaterialColor(nullptr, a, b, c), 0);
}

TEST_F(PurchaseProductsTest, ARepeatedPackSaleListUpdatesItsSalesAndAddsNone)
{
    rapidjson::Document reply;
    loadFixture(reply, "replies/pack_sale_list.json");
    products->addPackSaleDataListFromJson(reply);
    products->addPackSaleDataListFromJson(reply);
    EXPECT_EQ(products->getPackSaleDataList().size(), 7u) << "two replies in a row do not pile up";

    rapidjson::Document update;
    // One sale that exists and one that is new, so a single reply tests both the update and the
    // insertion.
    parse(update, R"({"packSaleList":[{"packSaleId":"CoinPack_spring","purchaseId":6,"startDate":1,
        "endDate":1701000000000,"buyCount":2,"limitCount":4},{"packSaleId":"NewPack","purchaseId":12}]})");
    products->addPackSaleDataListFromJson(update);
    // The updated sale keeps its second place and the new one goes to the end, while sales the
    // reply does not mention stay.
    EXPECT_EQ(saleIds(), (std::vector<std::string>{"EventPack_goods", "CoinPack_spring", "PowderPack_a",
                                                   "StagePack_soldout", "GardeningPackA_x", "ScorePack_later",
                                                   "SugorokuPack_x", "NewPack"}));
    const PackSaleData* coin = products->getPackSaleData("CoinPack_spring");
    EXPECT_EQ(coin->getBuyCount(), 2);
    EXPECT_EQ(coin->getLimitCount(), 4);
    EXPECT_EQ(coin->getStartDate(), 1);
    // Both lookups return the same object, so a change to the sale is seen through either.
    EXPECT_EQ(products->getPackSaleData(6), coin);
    EXPECT_EQ(products->getPackSaleData(12)->getBuyCount(), 0) << "absent buyCount reads 0";
    // The term is reached from the product through its pack row. Product 7 has a pack row but no
    // term, which gives null.
    EXPECT_EQ(products->getPackPurchaseProductTermMastFromPurchaseId(6)->packName, "Spring");
    EXPECT_EQ(products->getPackPurchaseProductTermMastFromPurchaseId(7), nullptr);

    // A reply without the list leaves the sales.
    rapidjson::Document none;
    // An object in place of the list counts as no list, so the 7 + 1 sales stay until they are
    // cleared below.
    parse(none, R"({"packSaleList":{"packSaleId":"x"}})");
    products->addPackSaleDataListFromJson(none);
    EXPECT_EQ(products->getPackSaleDataList().size(), 8u);
    products->clearPcakSaleDataList();
    EXPECT_TRUE(products->getPackSaleDataList().empty());
}

TEST_F(PurchaseProductsTest, ASaleIsValidFromItsStartToItsEndInclusive)
{
    // The sale starts exactly now. Now and now + 10 are inside the period, now + 11 is outside,
    // and the lookups by sale id and by purchase id must agree.
    products->addPackSaleData("a", 6, nowMs, nowMs + 10, 0, 1);
    EXPECT_NE(products->getPackSaleDataForValidPeriod("a"), nullptr);
    EXPECT_NE(products->getPackSaleDataForValidPeriod(6), nullptr);
    nowMs += 10;
    EXPECT_NE(products->getPackSaleDataForValidPeriod("a"), nullptr);
    nowMs += 1;
    EXPECT_EQ(products->getPackSaleDataForValidPeriod("a"), nullptr);
    EXPECT_EQ(products->getPackSaleDataForValidPeriod(6), nullptr);
}

TEST_F(PurchaseProductsTest, APackSaleEventNeedsAnOpenUnsoldSaleOfAnAnnouncedKind)
{
    struct Case {
        const char* id;
        int purchaseId;
        int64_t start;
        int64_t end;
        int buy;
        int limit;
        bool event;
    };
    // The first case is the one that passes; the next four change a single value of it. Here a
    // sale that starts or ends exactly now does not count, unlike in the lookup for the valid
    // period. A limit of 0 gives no event, so it does not mean unlimited here.
    const Case cases[] = {
        {"CoinPack_spring", 6, nowMs - 1, nowMs + 1, 0, 1, true},
        {"CoinPack_spring", 6, nowMs, nowMs + 1, 0, 1, false},   // start is exclusive here
        {"CoinPack_spring", 6, nowMs - 1, nowMs, 0, 1, false},   // and so is the end
        {"CoinPack_spring", 6, nowMs - 1, nowMs + 1, 1, 1, false}, // sold out
        {"CoinPack_spring", 6, nowMs - 1, nowMs + 1, 0, 0, false}, // no limit
        {"PowderPack_a", 9, nowMs - 1, nowMs + 1, 0, 1, false},   // powder packs are not announced
        {"SugorokuPack_x", 2015, nowMs - 1, nowMs + 1, 0, 1, true},
        {"Orphan", 404, nowMs - 1, nowMs + 1, 0, 1, false},       // no product row
    };
    for (const Case& c : cases) {
        // Without clearing, the open sale of the first case would answer for the later ones.
        products->clearPcakSaleDataList();
        products->addPackSaleData(c.id, c.purchaseId, c.start, c.end, c.buy, c.limit);
        EXPECT_EQ(products->isPcakSaleEvent(), c.event) << c.id << " " << c.start - nowMs << ".." << c.end - nowMs
                                                        << " " << c.buy << "/" << c.limit;
    }
}

TEST_F(PurchaseProductsTest, ARealGoodsCampaignNamesItsPackByItsFirstExtraInformation)
{
    products->addPackSaleData("EventPack_goods", 2, nowMs - 1, nowMs + 1, 0, 1);
    products->addPackSaleData("CoinPack_spring", 6, nowMs - 1, nowMs + 1, 0, 1);
    EventInfo* events = EventInfo::getInstance();
    // The first extra entry, {1, 6}, names purchase id 6 and thereby the coin pack. The master
    // ties the event "goods" to product 2, whose sale is open too, so the result shows that the
    // extra information decides and not the pack row.
    events->addEventData("goods", 1, 23, 0, 0, 0, 0, 0, 0, false, {}, {{1, 6}, {1, 2}}, 0, 0);
    events->addEventData("bare", 1, 23, 0, 0, 0, 0, 0, 0, false, {}, {}, 0, 0);
    // Has extra information pointing to an open sale but is not of kind 23, so the kind alone
    // rules it out.
    events->addEventData("other", 1, 5, 0, 0, 0, 0, 0, 0, false, {}, {{1, 2}}, 0, 0);
    ASSERT_NE(products->getRealGoodsPackSaleData("goods"), nullptr);
    EXPECT_EQ(products->getRealGoodsPackSaleData("goods")->getPackSaleId(), "CoinPack_spring");
    EXPECT_EQ(products->getRealGoodsPackSaleData("bare"), nullptr) << "no extra information";
    EXPECT_EQ(products->getRealGoodsPackSaleData("other"), nullptr) << "no real-goods campaign";
    EXPECT_EQ(products->getRealGoodsPackSaleData("none"), nullptr);
}

TEST_F(PurchaseProductsTest, CoinRatesFollowTheOpenCoinSale)
{
    // Without a sale the two rates that have no campaign type count, with ids 1 and 2 in that
    // order. The campaign rate stands first in the master but is left out.
    EXPECT_EQ(products->getCoinRateMastByType(0).size(), 2u);
    EXPECT_EQ(products->getCoinRateMastByIndex(1)->coinRateId, 2);
    EXPECT_EQ(products->getCoinRateMastByIndex(2), nullptr);
    GameInfo::getInstance()->addSaleEventData(1, nowMs - 1, nowMs + 1000, 2, 1, 1, "", 0);
    // The open sale replaces the ordinary rates instead of joining them: index 0 is now the
    // campaign rate 3, and index 1, valid a moment ago, gives null. An index must not be kept
    // across a change of sale.
    EXPECT_EQ(products->getCoinRateMastByIndex(0)->coinRateId, 3);
    EXPECT_EQ(products->getCoinRateMastByIndex(1), nullptr);
}

} // namespace
