// The commodity holder: rows by kind, the commodity that pays a gacha draw, and whether my
// balances cover a price.

#include "DataTestBase.h"

#include "App/PlayerData.h"
#include "Data/CommodityInfo.h"
#include "Master/CommodityMast.h"

#include <memory>
#include <vector>

namespace {

using datatest::DataTestBase;

// Rows chosen for the edges: 302 stands before 301 to test the ordering, kind 31 must not mix with
// kind 3, and gacha 6 names commodity 404, which has no row. Ten times 1073741824 is 10737418240,
// which would wrap to a negative number in 32 bits and then look affordable.
const char* const COMMODITY_MASTER = R"({"masterData":{
    "MastCommodity":[
        {"commodityId":302,"type":3,"name":"Bomb"},
        {"commodityId":301,"type":3,"name":"Hammer"},
        {"commodityId":3101,"type":31,"name":"Bomb set"},
        {"commodityId":401,"type":4,"name":"Shuffle"},
        {"commodityId":10,"type":1,"priceType":0,"price":250,"discountPrice":200},
        {"commodityId":11,"type":1,"priceType":1,"price":100,"discountPrice":100},
        {"commodityId":20,"type":2,"priceType":10,"price":300,"discountPrice":150},
        {"commodityId":21,"type":2,"priceType":20,"price":3,"discountPrice":1},
        {"commodityId":22,"type":2,"priceType":7,"price":0},
        {"commodityId":23,"type":2,"priceType":0,"price":1073741824}],
    "MastGacha":[{"gachaId":5,"gachaType":1,"normalCommodityId":10,"firstCommodityId":11,"gachapoCommodityId":20},
                 {"gachaId":6,"gachaType":1,"normalCommodityId":404}]
}})";

// Each test starts with the table above as the master and an empty-handed player owned by the game
// manager. The tests change draw counts and balances through the player pointer and read the
// outcome from the commodity holder.
class CommodityInfoTest : public DataTestBase
{
  protected:
    void SetUp() override
    {
        // Must come first: it deletes the game manager, so a master or player set earlier would be
        // lost.
        DataTestBase::SetUp();
        parse(masterDocument, COMMODITY_MASTER);
        ASSERT_TRUE(GameManager::getInstance()->setMaster(masterDocument));
        commodities = CommodityInfo::getInstance();
        auto me = std::make_unique<PlayerData>();
        // Kept before ownership moves to the manager. It is valid only until the manager's player
        // data is replaced.
        player = me.get();
        GameManager::getInstance()->setMyPlayerData(std::move(me));
    }

    rapidjson::Document masterDocument;
    CommodityInfo* commodities = nullptr;
    PlayerData* player = nullptr;
};

TEST_F(CommodityInfoTest, RowsOfAKindComeInIdOrderWithTheirPositions)
{
    std::vector<int> ids;
    // The ids are collected in the order returned, without sorting, so the comparison also checks
    // the order.
    for (const CommodityMast* row : commodities->getCommodityMastVec(3))
        ids.push_back(row->commodityId);
    EXPECT_EQ(ids, (std::vector<int>{301, 302}));
    EXPECT_EQ(commodities->getCommodityMastByIndex(3, 1)->name, "Bomb");
    EXPECT_EQ(commodities->getCommodityMastByIndex(3, 2), nullptr);
    EXPECT_EQ(commodities->getCommodityMastByIndex(31, 0)->commodityId, 3101);
    // Positions count within the row's own kind: 302 is second of kind 3, while 401 is alone in
    // kind 4.
    EXPECT_EQ(commodities->getCommodityIndexInType(commodities->GetCommodityMast(302)), 1);
    EXPECT_EQ(commodities->getCommodityIndexInType(commodities->GetCommodityMast(401)), 0);
    EXPECT_TRUE(commodities->getCommodityMastVec(99).empty());
}

TEST_F(CommodityInfoTest, AGachaDrawnOnceMovesFromItsFirstToItsNormalCommodity)
{
    // With no draw recorded, gacha 5 gives its first commodity 11, and after one draw its normal
    // commodity 10. The flag true gives commodity 20 in both states.
    EXPECT_EQ(commodities->getGachaCommodityMast(5, false)->commodityId, 11);
    EXPECT_EQ(commodities->getGachaCommodityMast(5, true)->commodityId, 20);
    player->setPlayerGachaCount(5, 1);
    EXPECT_EQ(commodities->getGachaCommodityMast(5, false)->commodityId, 10);
    EXPECT_EQ(commodities->getGachaCommodityMast(5, true)->commodityId, 20);
    player->setPlayerGachaCount(6, 3);
    EXPECT_EQ(commodities->getGachaCommodityMast(6, false), nullptr) << "its commodity has no row";
    EXPECT_EQ(commodities->getGachaCommodityMast(7, false), nullptr) << "no gacha row";
}

TEST_F(CommodityInfoTest, BalancesCoverPricesByPriceType)
{
    // Balances sit at the edge of a price: 299 coins miss 300 by one, while 100 paid rubies and
    // three tickets match their prices exactly.
    player->setRuby(1999);
    player->setPaidRuby(100);
    player->setCoin(299);
    player->setItemNum(503, 3);
    // One purchase with the answers expected for a plain buy and for a gacha draw.
    struct Case
    {
        int commodityId;
        bool discount;
        bool tenDraws;
        bool commodity;
        bool gacha;
    };
    const Case cases[] = {
        {10, false, false, true, true},   // 250 rubies of 1,999
        {10, true, true, false, false},   // ten at 200: 2,000 needed
        {11, false, false, false, true},  // paid rubies pay a gacha only
        {11, false, true, false, false},  // 1,000 paid rubies needed
        {20, false, false, false, false}, // 300 coins of 299
        {20, true, false, true, true},    // the discount price 150
        {21, false, false, false, true},  // three tickets of commodity 503
        {21, true, true, false, false},   // ten tickets
        {22, false, false, false, false}, // unknown price type, even when free
        {23, false, true, false, false},  // ten draws of a huge price do not wrap around
        {999, false, false, false, false},
    };
    for (const Case& c : cases) {
        // A plain buy has no ten-draw form, so the commodity column is not checked for those rows.
        if (!c.tenDraws) {
            EXPECT_EQ(commodities->checkBuyCommodity(c.commodityId, c.discount), c.commodity)
                << c.commodityId;
        }
        EXPECT_EQ(commodities->checkBuyGacha(c.commodityId, c.discount, c.tenDraws), c.gacha)
            << c.commodityId << " discount " << c.discount << " ten " << c.tenDraws;
    }
    // Ten draws at 200 cost 2,000; a balance equal to the price is enough, where 1,999 was not.
    player->setRuby(2000);
    EXPECT_TRUE(commodities->checkBuyGacha(10, true, true));

    // From here the player pointer must not be used.
    GameManager::getInstance()->setMyPlayerData(nullptr);
    EXPECT_FALSE(commodities->checkBuyCommodity(10, false)) << "no player data yet";
    EXPECT_FALSE(commodities->checkBuyGacha(10, false, false));
}

} // namespace
