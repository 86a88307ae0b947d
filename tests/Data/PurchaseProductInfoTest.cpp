#include "Data/PurchaseProductInfo.h"

#include "DataTestBase.h"
#include "Data/EventInfo.h"

namespace {

class PurchaseProductInfoTest : public datatest::DataTestBase {};

TEST_F(PurchaseProductInfoTest, PackTypeComesFromTheFirstNameInTheSaleIds)
{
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
