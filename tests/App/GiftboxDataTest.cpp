/*
 * Fills a gift and a banner from JSON reply rows and checks the values taken over.
 */
#include "App/GiftboxData.h"

#include "App/BannerData.h"
#include "AppTestBase.h"

namespace {

class GiftboxDataTest : public apptest::AppTestBase
{
};

TEST_F(GiftboxDataTest, AGiftAndABannerAreReadFromTheirReplyRows)
{
    // The sequence number is 2 to the power of 64 minus 1, the largest unsigned 64-bit value, so
    // reading it through a signed integer or a double would change it.
    auto gift = parse(R"({"giftboxSeq": 18446744073709551615, "type": 13, "sendPlayerId": "f-1", "paramId": 3,
        "mapId": 4, "displayName": "Mimi", "commodityId": 701, "number": 2, "limitDate": 1700000000000,
        "giftboxMessage": "hi"})");
    GiftboxData data;
    data.set(*gift);
    EXPECT_EQ(data.giftboxSeq, 18446744073709551615ULL);
    EXPECT_EQ(data.type, 13);
    EXPECT_EQ(data.sendPlayerId, "f-1");
    EXPECT_EQ(data.number, 2);
    EXPECT_EQ(data.limitDate, 1700000000000);
    EXPECT_TRUE(data.getReceivable());
    EXPECT_FALSE(data.isUnlockedAreaKey()) << "without my player data no map is unlocked";
    EXPECT_FALSE(data.isOverflowAreaKey()) << "no key held: 2 fit";

    auto banner = parse(R"({"infoBannerNo": 5, "langId": "2", "bannerUrl": "https://b.invalid/x.png",
        "indexStartDate": 10, "indexEndDate": 20, "popUpStartDate": 30, "popUpEndDate": 40, "bannerType": 2})");
    BannerData news;
    news.set(*banner);
    EXPECT_EQ(news.infoBannerNo, 5);
    EXPECT_EQ(news.langId, "2");
    EXPECT_EQ(news.popUpEndDate, 40);
    EXPECT_EQ(news.bannerType, 2);
    // The row gives a bannerUrl ending in x.png, yet set derives no file name from it.
    EXPECT_TRUE(news.bannerFileName.empty());
}

} // namespace
