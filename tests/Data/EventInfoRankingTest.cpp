// The item-use and drum-party team rankings: rank order with my entry first on ties, the aggregation time
// after the end, the notice flags, and the ranking replies.

#include "DataTestBase.h"
#include "EventReplies.h"

#include "Data/EventInfo.h"

#include <string>
#include <vector>

namespace {

using datatest::DataTestBase;
using datatest::DAY_MS;
using datatest::eventElement;
using datatest::eventList;

// Feeds JSON replies to the shared EventInfo and checks what its item-use and drum-party rankings
// then hold. SetUp makes "c" the player's own id, which both the sort and the lookups of the
// player's own row depend on. The ranking tests load through rankingReply and read the lists back
// as plain ids through idsOf. The settling test loads event records instead and moves nowMs around
// their common end.
class EventInfoRankingTest : public DataTestBase
{
  protected:
    void SetUp() override
    {
        DataTestBase::SetUp();
        events = EventInfo::getInstance();
        GameManager::getInstance()->setMyPlayerId("c");
    }

    // The assertion here ends only this helper; after a refused list the calling test still runs
    // on, with the records it had before.
    void records(const std::string& json)
    {
        rapidjson::Document document;
        parse(document, json);
        ASSERT_TRUE(events->setEventListFromJson(document));
    }

    // Hands back the reader's own verdict instead of asserting it, so a test can also expect a
    // refusal. Bad JSON text is reported with EXPECT, because gtest's ASSERT macros need a
    // function returning void.
    bool rankingReply(bool drumParty, const std::string& json)
    {
        rapidjson::Document document;
        document.Parse(json.c_str());
        EXPECT_FALSE(document.HasParseError()) << json;
        return drumParty ? events->setDrumPartyRankingFromJson(document)
                         : events->setUseItemCntRankingFromJson(document);
    }

    EventInfo* events = nullptr;
};

// A template because the two rankings hold different entry types; it needs only getPlayerId.
// Copying the ids out lets a whole order be compared in one assertion.
template <class Entry> std::vector<std::string> idsOf(const std::vector<std::unique_ptr<Entry>>& ranking)
{
    std::vector<std::string> ids;
    for (const auto& entry : ranking)
        ids.push_back(entry->getPlayerId());
    return ids;
}

TEST_F(EventInfoRankingTest, RankOrderPutsMyEntryFirstOnTies)
{
    // (rank 2, b), (rank 1, z), (rank 2, my id c), (rank 2, a), and a longer id sharing a's prefix.
    for (bool drum : {false, true}) {
        SCOPED_TRACE(drum ? "drum party" : "item use");
        const char* score = drum ? "point" : "useItemCnt";
        // The two replies differ only in the names of the list and of the score, so one row
        // builder serves both. The score is rank times 10: my row, at rank 2, must come back with
        // 20.
        auto row = [score](const char* id, int rank) {
            return R"({"playerId":")" + std::string(id) + R"(","rank":)" + std::to_string(rank) + ",\"" +
                   score + "\":" + std::to_string(rank * 10) + "}";
        };
        const std::string list = drum ? "drumPartyRankingList" : "useItemCntRankingList";
        ASSERT_TRUE(rankingReply(drum, "{\"" + list + "\":[" + row("b", 2) + "," + row("z", 1) + "," +
                                           row("c", 2) + "," + row("ab", 2) + "," + row("a", 2) + "]}"));
        // z leads with rank 1. The other four share rank 2: c comes first as my own id, though a,
        // ab and b sort before it, then a precedes ab because a prefix sorts before the longer
        // string.
        const std::vector<std::string> expected = {"z", "c", "a", "ab", "b"};
        if (drum) {
            EXPECT_EQ(idsOf(events->getDrumPartyRankingList()), expected);
            EXPECT_EQ(events->getMyDrumPartyRankingData()->getPoint(), 20);
        } else {
            EXPECT_EQ(idsOf(events->getUseItemCntRankingList()), expected);
            EXPECT_EQ(events->getMyUseItemCntRankingData()->getUseItemCnt(), 20);
        }
    }
    // Without my id the ties go by id alone; without my entry there is none to find.
    GameManager::getInstance()->setMyPlayerId("");
    // Sorts again the five rows kept from the item-use pass, now with an empty own id. c loses its
    // privilege and drops behind b.
    events->sortUseItemCntRankingList();
    EXPECT_EQ(idsOf(events->getUseItemCntRankingList()),
              (std::vector<std::string>{"z", "a", "ab", "b", "c"}));
    EXPECT_EQ(events->getMyUseItemCntRankingData(), nullptr);
    // An empty array is a valid reply and clears the five drum-party rows.
    ASSERT_TRUE(rankingReply(true, R"({"drumPartyRankingList":[]})"));
    EXPECT_TRUE(events->getDrumPartyRankingList().empty());
    EXPECT_EQ(events->getMyDrumPartyRankingData(), nullptr);
}

TEST_F(EventInfoRankingTest, EachReplyReplacesTheThreeCollections)
{
    // A complete player row. The refusal below of a row holding nothing but a playerId shows that
    // the id alone is not enough.
    const std::string player =
        R"({"playerId":"a","userName":"n","pictureId":1,"titleId":2,"totalLoginDays":3,)"
        R"("stageId":4,"stageFlagCount":5,"stageGreatFlagCount":6,"stageRainbowFlagCount":7})";
    ASSERT_TRUE(rankingReply(false, R"({"useItemCntRankingList":[{"playerId":"a","rank":1,"useItemCnt":3}],
        "useItemGetRewardList":[{"commodityId":1,"paramId":0,"amount":5}],"useItemTeamPlayerList":[)" +
                                        player + "]}"));
    EXPECT_EQ(events->getUseItemCntRankingRewardList().size(), 1u);
    ASSERT_NE(events->getItemCntRankingFriendData("a"), nullptr);
    EXPECT_EQ(events->getItemCntRankingFriendData("a")->getStageRainbowFlagCount(), 7);

    // A malformed reply changes nothing; one without an array leaves that collection empty.
    EXPECT_FALSE(
        rankingReply(false, R"({"useItemCntRankingList":[{"playerId":"b","rank":"1","useItemCnt":3}]})"));
    // Here the bad row sits in the player list, not in the ranking, and the reply is refused all
    // the same.
    EXPECT_FALSE(rankingReply(false, R"({"useItemTeamPlayerList":[{"playerId":"b"}]})"));
    EXPECT_EQ(idsOf(events->getUseItemCntRankingList()), std::vector<std::string>{"a"});
    ASSERT_TRUE(
        rankingReply(false, R"({"useItemCntRankingList":[{"playerId":"b","rank":1,"useItemCnt":3}]})"));
    EXPECT_EQ(idsOf(events->getUseItemCntRankingList()), std::vector<std::string>{"b"});
    // The accepted reply carried only the ranking, so the reward and the player of the first reply
    // are gone.
    EXPECT_TRUE(events->getUseItemCntRankingRewardList().empty());
    EXPECT_EQ(events->getItemCntRankingFriendData("a"), nullptr);
}

TEST_F(EventInfoRankingTest, TheRankingSettlesAfterTheEnd)
{
    // Kept apart from nowMs because the loop below moves the clock; each offset counts in
    // milliseconds from this end.
    const int64_t end = nowMs;
    records(eventList({eventElement("use", 1, 22, end - DAY_MS, end, R"(,"fesRankingRewardNoticeFlag":1)"),
                       eventElement("drum", 1, 34, end - DAY_MS, end, R"(,"aggregateTime":30)")}));
    struct Case
    {
        int64_t offset;
        bool itemUse;
        bool drumParty;
    };
    // Item use: no aggregation time, so the default 15 minutes; drum party: 30 minutes.
    const Case cases[] = {{0, false, false},      {1, true, true},          {899'999, true, true},
                          {900'000, false, true}, {1'799'999, false, true}, {1'800'000, false, false},
                          {-DAY_MS, false, false}};
    // The window is open strictly between the end and the end plus the aggregation time. 15
    // minutes are 900,000 ms, so item use is still open at 899,999 and closed at 900,000; 30
    // minutes close the drum party at 1,800,000. At the end itself, and a day before it, both are
    // closed.
    for (const Case& c : cases) {
        nowMs = end + c.offset;
        EXPECT_EQ(events->isUseItemCntRankingAggregateTime(), c.itemUse) << c.offset;
        EXPECT_EQ(events->isDrumPartyRankingAggregateTime(), c.drumParty) << c.offset;
    }

    // Only the "use" element carried the notice flag; the "drum" record, loaded without one, reads
    // as not set.
    EXPECT_TRUE(events->isUseItemCntRankingRewardNoticeFlag("use"));
    EXPECT_FALSE(events->isDrumPartyRankingRewardNoticeFlag("drum"));
    // Clearing gives 1 for an event with a record and 0 for the unknown id "none".
    EXPECT_EQ(events->clearUseItemCntRankingRewardNoticeFlag("use"), 1);
    EXPECT_FALSE(events->isUseItemCntRankingRewardNoticeFlag("use"));
    EXPECT_EQ(events->clearDrumPartyRankingRewardNoticeFlag("none"), 0);
}

} // namespace
