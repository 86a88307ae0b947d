#include "App/PlayerToPlayerSendData.h"

#include <gtest/gtest.h>

namespace {

TEST(PlayerToPlayerSendDataTest, SendsAreFoundByKindAndMapAndTheDaysCloverSendsClearOnce)
{
    PlayerToPlayerSendData sends;
    EXPECT_FALSE(sends.isRequestedClover());
    sends.set("f-1", PlayerToPlayerSendData::REQUEST_CLOVER, 0);
    sends.set("f-1", PlayerToPlayerSendData::REQUEST_CLOVER, 0);
    sends.set("f-1", PlayerToPlayerSendData::PRESENT_CLOVER, 0);
    sends.set("f-1", PlayerToPlayerSendData::REQUEST_MAP_UNLOCK, 4);
    sends.set("f-1", PlayerToPlayerSendData::REPLY_GIFT_MAP_UNLOCK, 5);
    EXPECT_EQ(sends.getPlayerId(), "f-1");
    EXPECT_TRUE(sends.isRequestedClover());
    EXPECT_TRUE(sends.isPresentedClover());
    EXPECT_TRUE(sends.isRequestedMapUnlock(4));
    EXPECT_FALSE(sends.isRequestedMapUnlock(5));
    EXPECT_TRUE(sends.hasReplyGiftMapUnlock(5));
    EXPECT_FALSE(sends.hasReplyGiftMapUnlock(4));

    // One request and one present go per clear: a second request of the same day stays.
    sends.clearCloverSendData();
    EXPECT_TRUE(sends.isRequestedClover());
    EXPECT_FALSE(sends.isPresentedClover());
    sends.clearCloverSendData();
    EXPECT_FALSE(sends.isRequestedClover());
    EXPECT_TRUE(sends.isRequestedMapUnlock(4)) << "map sends are no clover sends";
    EXPECT_EQ(sends.getEntries().size(), 2u);
}

} // namespace
