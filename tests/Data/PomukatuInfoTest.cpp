// The character-activity line-up as its replies bring it.

#include "DataTestBase.h"

#include "Data/PomukatuInfo.h"

namespace {

using datatest::DataTestBase;

class PomukatuInfoTest : public DataTestBase
{
};

TEST_F(PomukatuInfoTest, EachReplyReplacesTheLineUpInReplyOrder)
{
    PomukatuInfo* info = PomukatuInfo::getInstance();
    // An entry from before the reply: a size of 3 and not 4 below shows that the reply replaces
    // the line-up.
    info->addPomukatuLineUpData(1, 1, 1, 1, 1, 1);
    rapidjson::Document reply;
    loadFixture(reply, "replies/pomu_activity_info.json");
    ASSERT_TRUE(info->setPomukatuLineUpListFromJson(reply));
    const auto& lineUp = info->getPomukatuLineUpList();
    ASSERT_EQ(lineUp.size(), 3u);
    EXPECT_EQ(lineUp[0]->getCommodityId(), 801);
    EXPECT_EQ(lineUp[0]->getParamId(), 4);
    EXPECT_EQ(lineUp[0]->getTicketCost(), 10);
    EXPECT_EQ(lineUp[1]->getOwnCount(), 3);
    EXPECT_EQ(lineUp[1]->getDispOrder(), 1);
    EXPECT_EQ(lineUp[2]->getAvailableCount(), 0) << "missing keys read 0";

    rapidjson::Document bad;
    parse(bad, R"({"pomuActivityLineUp":{"commodityId":801}})");
    // An object where the list belongs is refused before the old line-up is cleared, so the three
    // entries survive.
    EXPECT_FALSE(info->setPomukatuLineUpListFromJson(bad));
    EXPECT_EQ(info->getPomukatuLineUpList().size(), 3u);
}

TEST_F(PomukatuInfoTest, AMasterDownloadLeavesTheLineUp)
{
    PomukatuInfo* info = PomukatuInfo::getInstance();
    info->addPomukatuLineUpData(801, 4, 1, 10, 0, 1);
    // Loading the master rebuilds the table data, so the entry has to be in place before this call
    // for the check to mean anything.
    loadMaster();
    EXPECT_EQ(info->getPomukatuLineUpList().size(), 1u) << "the line-up is server state, not master data";
}

} // namespace
