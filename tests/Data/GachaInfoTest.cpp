// The gacha holder: line-ups from the reply, open gachas and their display slots, the ten-minute
// line-up cache, multi-draw results, and box and spotlight progress.

#include "DataTestBase.h"

#include "Data/EGachaType.h"
#include "Data/GachaInfo.h"
#include "Master/GachaLineupMast.h"
#include "Master/SpotlightGachaLineupMast.h"

#include <vector>

namespace {

using datatest::DataTestBase;

// Tests the gacha holder against this small master table, which gives each gacha id its kind and
// lists the rows of box 111 and spotlight 51. Reply fixtures or direct add calls fill the holder,
// and the tests read back order, display slots and progress. Whether a gacha is open depends on
// nowMs, so tests place begin and end around the clock or move it. SetUp installs the master
// before any reply is read, because the line-up reader needs it to find a gacha's kind.
const char* const GACHA_MASTER = R"({"masterData":{
    "MastGacha":[{"gachaId":12,"gachaType":3},{"gachaId":11,"gachaType":1},{"gachaId":30,"gachaType":3},
                 {"gachaId":51,"gachaType":5},{"gachaId":41,"gachaType":4},{"gachaId":7,"gachaType":3},
                 {"gachaId":111,"gachaType":11},{"gachaId":77,"gachaType":8},{"gachaId":21,"gachaType":2},
                 {"gachaId":61,"gachaType":6},{"gachaId":52,"gachaType":5}],
    "MastBoxGachaLineup":[{"gachaId":111,"order":2,"pomuId":2},{"gachaId":111,"order":1,"pomuId":1},
                          {"gachaId":111,"order":3,"pomuId":3}],
    "MastSpotlightGachaLineup":[{"gachaId":51,"number":1,"pomuId":4},{"gachaId":51,"number":2,"pomuId":5,"limitedFlg":1}]
}})";

// Open from 1,699,000,000,000 to 1,701,000,000,000; the test clock stands at 1,700,000,000,000.
constexpr int64_t OPEN_BEGIN = 1'699'000'000'000;
// The window reaches 1,000,000,000 ms to either side of the clock, so the small steps the tests
// take never leave it by accident.
constexpr int64_t OPEN_END = 1'701'000'000'000;

class GachaInfoTest : public DataTestBase
{
  protected:
    void SetUp() override
    {
        DataTestBase::SetUp();
        parse(masterDocument, GACHA_MASTER);
        ASSERT_TRUE(GameManager::getInstance()->setMaster(masterDocument));
        gacha = GachaInfo::getInstance();
    }

    // Fails the test if the reader refuses the fixture, since the later expectations would
    // otherwise run against an empty holder.
    void loadLineups()
    {
        loadFixture(reply, "replies/gacha_lineup.json");
        ASSERT_TRUE(gacha->setGachaLineupListFromJson(reply));
    }

    // Keeps the order in which the holder stores the line-ups, which is itself what some tests
    // compare.
    std::vector<int> lineupIds() const
    {
        std::vector<int> ids;
        for (const auto& lineup : gacha->getGachaLineupDataList())
            ids.push_back(lineup->getGachaId());
        return ids;
    }

    rapidjson::Document masterDocument;
    rapidjson::Document reply;
    GachaInfo* gacha = nullptr;
};

TEST_F(GachaInfoTest, LineupReplyKeepsKnownKindsInPageOrderAndSortsTheirRows)
{
    loadLineups();
    // Kinds 4, 6, 1, 2, 11, 3, 5, each in reply order; no master row (999) or an unlisted kind (77) is left
    // out.
    EXPECT_EQ(lineupIds(), (std::vector<int>{41, 61, 11, 21, 111, 12, 30, 7, 51, 52}));

    const GachaLineupData* event = gacha->getGachaLineupData(12);
    ASSERT_NE(event, nullptr);
    EXPECT_EQ(event->getGachaType(), GACHA_TYPE_EVENT);
    EXPECT_EQ(event->getBeginDate(), OPEN_BEGIN);
    std::vector<int> pomuIds;
    for (const auto& row : event->getLineupList()) {
        // The rows carry the id of the gacha they were listed under, so a row can be traced back
        // without its parent.
        EXPECT_EQ(row->gachaId, 12);
        EXPECT_EQ(row->weight, 0);
        pomuIds.push_back(row->pomuId);
    }
    // Badged rows first, then by character; a row without "pomuId" reads -1.
    EXPECT_EQ(pomuIds, (std::vector<int>{-1, 1, 2, 3}));
    // Looks up a single row by gacha id and character id. Null comes back both when the gacha
    // lacks that character and when the gacha itself is unknown.
    const GachaLineupMast* first = gacha->getGachaLineupMast(12, 1);
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first->rate, "0.5");
    EXPECT_EQ(first->outOfLineupDate, 1'702'000'000'000);
    EXPECT_EQ(gacha->getGachaLineupMast(12, 2)->order, 0);
    EXPECT_EQ(gacha->getGachaLineupMast(12, 99), nullptr);
    EXPECT_EQ(gacha->getGachaLineupMast(404, 1), nullptr);

    // Only a positive expiration is kept.
    EXPECT_EQ(gacha->getGachaLineupData(41)->getExpirationDate(), 1'700'500'000'000);
    // A missing or non-positive expiration reads as 0, so 0 has to be understood as no expiration
    // date.
    EXPECT_EQ(gacha->getGachaLineupData(11)->getExpirationDate(), 0);
    EXPECT_EQ(gacha->getGachaLineupData(999), nullptr);
}

TEST_F(GachaInfoTest, OpenEventAndSpotlightGachasGetTheirDisplaySlots)
{
    loadLineups();
    // Open event gachas 12, 30 and 7 count by id descending: 30, 12, 7.
    EXPECT_EQ(gacha->getEventGachaType(30), 1);
    EXPECT_EQ(gacha->getEventGachaType(12), 2);
    EXPECT_EQ(gacha->getEventGachaType(7), 3);
    EXPECT_EQ(gacha->getEventGachaType(11), 0);
    // This lookup counts from 0 while the slots above count from 1: index 0 and slot 1 both mean
    // gacha 30. Past the last open gacha it gives -1.
    EXPECT_EQ(gacha->getEventGachaId(0), 30);
    EXPECT_EQ(gacha->getEventGachaId(2), 7);
    EXPECT_EQ(gacha->getEventGachaId(3), -1);
    EXPECT_EQ(gacha->getActiveGachaID(GACHA_TYPE_EVENT), 30);
    // 5 is the lowest of four open ids and comes fourth, behind 30, 12 and 7. There are three
    // event slots, and a gacha beyond them reports slot 1.
    gacha->addGachaLineup(5, GACHA_TYPE_EVENT, OPEN_BEGIN, OPEN_END, 0, {});
    EXPECT_EQ(gacha->getEventGachaType(5), 1);

    // Spotlight 51 is open, 52 begins later.
    EXPECT_EQ(gacha->getSpotlightGachaType(51), 6);
    EXPECT_EQ(gacha->getSpotlightGachaType(52), 5);
    EXPECT_EQ(gacha->getSpotlightGachaId(6), 51);
    EXPECT_EQ(gacha->getSpotlightGachaId(7), -1);
    gacha->addGachaLineup(60, GACHA_TYPE_SPOTLIGHT, OPEN_BEGIN, OPEN_END, 0, {});
    gacha->addGachaLineup(55, GACHA_TYPE_SPOTLIGHT, OPEN_BEGIN, OPEN_END, 0, {});
    // Now 60, 55 and 51 are open, again by id descending. The slot query names 6 and 7 for the
    // first two and answers 5 for the third, while the lookup by slot number still finds 51 at 8.
    EXPECT_EQ(gacha->getSpotlightGachaType(60), 6);
    EXPECT_EQ(gacha->getSpotlightGachaType(55), 7);
    EXPECT_EQ(gacha->getSpotlightGachaType(51), 5);
    EXPECT_EQ(gacha->getSpotlightGachaId(8), 51);
    // 5 lies below the first slot and the others lie past the three open gachas, so none of them
    // names a gacha.
    for (const int slot : {5, 9, 14, 15})
        EXPECT_EQ(gacha->getSpotlightGachaId(slot), -1) << slot;

    EXPECT_TRUE(gacha->isOpenBeginnerGacha());
    EXPECT_EQ(gacha->getActiveGachaID(GACHA_TYPE_BOX), 111);
}

TEST_F(GachaInfoTest, AGachaIsOpenStrictlyBetweenItsBeginAndEnd)
{
    struct Case
    {
        int64_t begin;
        int64_t end;
        bool active;
    };
    // Both ends are exclusive. The cases cover the open middle, each boundary hit exactly, and a
    // window wholly ahead of or behind the clock.
    const Case cases[] = {
        {nowMs - 1, nowMs + 1, true},  {nowMs, nowMs + 1, false}, // begins now
        {nowMs - 1, nowMs, false},                                // ends now
        {nowMs + 1, nowMs + 2, false}, {nowMs - 2, nowMs - 1, false},
    };
    for (const Case& c : cases) {
        // Each case starts from an empty list, because the id 11 is used again and an older window
        // must not answer for the new one.
        gacha->clearGachaLineupList();
        gacha->addGachaLineup(11, GACHA_TYPE_RUBY, c.begin, c.end, 0, {});
        EXPECT_EQ(gacha->isGachaActive(11), c.active) << c.begin - nowMs << ".." << c.end - nowMs;
        EXPECT_EQ(gacha->isGachaValid(11), c.active);
        EXPECT_EQ(gacha->getActiveGachaID(GACHA_TYPE_RUBY), c.active ? 11 : -1);
    }
    gacha->clearGachaLineupList();
    // Id 0 counts as valid even with no line-ups held, unlike other ids, which need an open gacha.
    EXPECT_TRUE(gacha->isGachaValid(0));
    EXPECT_FALSE(gacha->isOpenBeginnerGacha());
}

TEST_F(GachaInfoTest, TheOpenGachaOfAKindIsTheOneBegunLastTheFirstOnTies)
{
    gacha->addGachaLineup(1, GACHA_TYPE_COIN, OPEN_BEGIN, OPEN_END, 0, {});
    gacha->addGachaLineup(2, GACHA_TYPE_COIN, OPEN_BEGIN, OPEN_END, 0, {});
    // 1 and 2 begin at the same moment, and the one added first is kept. A later gacha has to
    // begin strictly later to take its place, as 3 does by one millisecond.
    EXPECT_EQ(gacha->getActiveGachaID(GACHA_TYPE_COIN), 1);
    gacha->addGachaLineup(3, GACHA_TYPE_COIN, OPEN_BEGIN + 1, OPEN_END, 0, {});
    EXPECT_EQ(gacha->getActiveGachaID(GACHA_TYPE_COIN), 3);
    // Id 0 is never a chosen gacha.
    gacha->addGachaLineup(0, GACHA_TYPE_COIN, OPEN_BEGIN + 2, OPEN_END, 0, {});
    EXPECT_EQ(gacha->getActiveGachaID(GACHA_TYPE_COIN), 3);
}

TEST_F(GachaInfoTest, TheLineupIsAskedAtMostOnceInTenMinutes)
{
    int calls = 0;
    const auto count = [&calls] { ++calls; };
    const std::string path = "/commodity/getGachaLineup";

    // The completion has to wait for the reply here, as nothing has been fetched yet.
    gacha->reqGetGachaLineup(count);
    ASSERT_EQ(queuedCount(path), 1u);
    EXPECT_EQ(calls, 0);
    ASSERT_TRUE(answer(path));
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(gacha->getGachaLineupFetchTime(), nowMs);

    // An age of exactly the limit still counts as fresh. The completion then runs inside the call,
    // and no second request is queued.
    nowMs += GachaInfo::LINEUP_CACHE_MS;
    gacha->reqGetGachaLineup(count);
    EXPECT_EQ(calls, 2) << "reused within its age";
    EXPECT_EQ(queuedCount(path), 1u);

    nowMs += 1;
    gacha->reqGetGachaLineup(count);
    EXPECT_EQ(queuedCount(path), 2u) << "asked again after its age";
    // The second request is still unanswered, so its completion has not run. Callers must be ready
    // for both an immediate and a later call.
    EXPECT_EQ(calls, 2);
}

TEST_F(GachaInfoTest, ARefusedLineupFetchKeepsTheOldLineupsAndIsAskedAgain)
{
    loadLineups();
    const auto before = lineupIds();
    int calls = 0;
    gacha->reqGetGachaLineup([&calls] { ++calls; });
    // The client runs no reader for a refused reply; its completion still ends the caller's wait.
    ASSERT_TRUE(answer("/commodity/getGachaLineup", 10001));
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(lineupIds(), before);
    // The fetch time stays 0, which makes the cached line-ups look far too old, so the next call
    // asks the server again instead of waiting ten minutes.
    EXPECT_EQ(gacha->getGachaLineupFetchTime(), 0);
    gacha->reqGetGachaLineup([&calls] { ++calls; });
    EXPECT_EQ(queuedCount("/commodity/getGachaLineup"), 2u);
    EXPECT_EQ(calls, 1);
}

TEST_F(GachaInfoTest, MultiDrawResultsAndTheBoxBonusComeFromTheirReplies)
{
    // An older result that must be gone afterwards: the reader replaces the list, and two entries
    // remain, not three.
    gacha->addGachaSerialData(9, 9, 9, 9, 9, false);
    loadFixture(reply, "replies/gacha_serial_result.json");
    ASSERT_TRUE(gacha->setGachaSerialDataListFromJson(reply));
    const auto& results = gacha->getGachaSerialDataList();
    ASSERT_EQ(results.size(), 2u);
    EXPECT_EQ(results[0]->getMyPomuIndex(), 4);
    EXPECT_EQ(results[0]->getSkillLevel(), 2);
    EXPECT_TRUE(results[0]->getBoostTargetFlag());
    EXPECT_EQ(results[1]->getPomuId(), 1);
    EXPECT_FALSE(results[1]->getBoostTargetFlag());

    // The holder has room for a single bonus, so several rows in the reply overwrite one another
    // in turn.
    gacha->setBoxGachaBonusRewardFromJson(reply);
    EXPECT_EQ(gacha->getBoxGachaRewardCommodityId(), 801) << "the last row stays";
    EXPECT_EQ(gacha->getBoxGachaRewardParamId(), 4);
    EXPECT_EQ(gacha->getBoxGachaRewardAmount(), 1);
    gacha->clearBoxGachaBonusReward();
    EXPECT_EQ(gacha->getBoxGachaRewardCommodityId(), 0);
}

TEST_F(GachaInfoTest, BoxProgressCountsTheSlotsNotDrawnOfTheCurrentBox)
{
    // -1 is not a possible count, so it shows whether the call wrote to its output arguments.
    // Callers have to initialise them, because without a current box they are left alone.
    int left = -1;
    int total = -1;
    gacha->getBoxGachaCount(left, total);
    EXPECT_EQ(left, -1) << "no current box: untouched";
    EXPECT_EQ(gacha->getBoxGachaId(), -1);

    loadFixture(reply, "replies/gacha_player_data.json");
    gacha->setGachaPlayerDataFromJson(reply);
    // The player data alone does not select a box. The counts refer to the box set here, which has
    // three slots with one not yet drawn.
    gacha->setBoxGachaId(111);
    gacha->getBoxGachaCount(left, total);
    EXPECT_EQ(left, 1);
    EXPECT_EQ(total, 3);
    EXPECT_TRUE(gacha->isPlayBoxGacha());

    // The arguments are gacha, character, order and status. Order 1 was the last slot left, and a
    // status other than 0 counts as drawn, so nothing remains to play.
    gacha->updateBoxGachaData(111, 1, 1, 5);
    EXPECT_FALSE(gacha->isPlayBoxGacha());
    // Order 1 holds character 1, not 2. An update has to match both, and the status therefore
    // stays 5.
    gacha->updateBoxGachaData(111, 2, 1, 0); // the wrong character: nothing changes
    EXPECT_EQ(gacha->getBoxGachaData(111, 1)->getStatus(), 5);

    // A full box again from the master rows, in master order; known orders are reset, not doubled.
    gacha->makePlayBoxGacha(111);
    gacha->getBoxGachaCount(left, total);
    EXPECT_EQ(left, 3);
    EXPECT_EQ(total, 3);
    // After the refill the characters follow the order column of the master, although its rows are
    // listed as 2, 1, 3. An order or a box that does not exist gives -1.
    EXPECT_EQ(gacha->getPomuIdFromOrder(111, 3), 3);
    EXPECT_EQ(gacha->getPomuIdFromOrder(111, 4), -1);
    EXPECT_EQ(gacha->getPomuIdFromOrder(5, 1), -1);

    gacha->setBoxGachaId(5);
    EXPECT_TRUE(gacha->getBoxGachaDataList(5).empty());
    // A box is selected but has no slots, so both counts are written as 0. This differs from
    // having no box selected, where they keep their old values.
    gacha->getBoxGachaCount(left, total);
    EXPECT_EQ(left, 0);
    EXPECT_EQ(total, 0);
    // Without master rows for the box there is nothing to fill it with, and the call leaves the
    // list empty.
    gacha->makePlayBoxGacha(5);
    EXPECT_TRUE(gacha->getBoxGachaDataList(5).empty());
}

TEST_F(GachaInfoTest, AnEntryOfAKnownOrderOrNumberIsUpdatedNotAdded)
{
    gacha->addBoxGachaData(1, 10, 1, 0);
    // Order 1 is already known in this box, so the entry takes the new character and status and
    // the list keeps its size.
    gacha->addBoxGachaData(1, 11, 1, 1);
    ASSERT_EQ(gacha->getBoxGachaDataList(1).size(), 1u);
    EXPECT_EQ(gacha->getBoxGachaData(1, 1)->getPomuId(), 11);
    EXPECT_EQ(gacha->getBoxGachaData(1, 2), nullptr);

    gacha->addSpotlightGachaData(2, 4, 1, 0);
    gacha->addSpotlightGachaData(2, 5, 2, 0);
    // Number 1 passes from character 4 to 6 and is marked as earned. A search for 4 then finds
    // nothing, and character 5 is the one still to be earned.
    gacha->addSpotlightGachaData(2, 6, 1, 1);
    ASSERT_EQ(gacha->getSpotlightGachaDataList(2).size(), 2u);
    EXPECT_EQ(gacha->getSpotlightGachaData(2, 6)->getNumber(), 1);
    EXPECT_EQ(gacha->getSpotlightGachaData(2, 4), nullptr);
    EXPECT_EQ(gacha->getNotEarnedCountOfSpotlightGacha(2), 1);
    EXPECT_EQ(gacha->getNotEarnedSpotlightGachaDataList(2).front()->getPomuId(), 5);
}

TEST_F(GachaInfoTest, SpotlightProgressComesFromThePlayerData)
{
    // Progress of a spotlight that the fixture does not contain, to show that reading player data
    // replaces what was held instead of adding to it.
    gacha->addSpotlightGachaData(99, 1, 1, 0);
    loadFixture(reply, "replies/gacha_player_data.json");
    gacha->setGachaPlayerDataFromJson(reply);
    EXPECT_EQ(gacha->getSpotlightGachaData(99, 1), nullptr) << "progress replaced";
    EXPECT_EQ(gacha->getNotEarnedCountOfSpotlightGacha(51), 2);

    // Marks character 4 under number 1 as earned, which lowers the open count from 2 to 1.
    gacha->updateSpotlightGachaData(51, 4, 1, 1);
    EXPECT_EQ(gacha->getNotEarnedCountOfSpotlightGacha(51), 1);
    // The limited flag belongs to the master row, not to the player's progress, so it is looked up
    // separately by gacha and character.
    EXPECT_EQ(gacha->getSpotlightGachaLineupMast(51, 5)->limitedFlg, 1);
    EXPECT_EQ(gacha->getSpotlightGachaLineupMast(51, 6), nullptr);
    EXPECT_EQ(gacha->getSpotlightGachaLineupMast(52, 4), nullptr);
}

TEST_F(GachaInfoTest, MalformedRepliesLeaveTheHolderAsItWas)
{
    loadLineups();
    loadFixture(reply, "replies/gacha_player_data.json");
    // Fills box and spotlight progress before the bad replies, because an empty holder could not
    // show that something was lost.
    gacha->setGachaPlayerDataFromJson(reply);
    gacha->addGachaSerialData(1, 2, 3, 4, 5, true);
    const auto before = lineupIds();

    const char* const BAD[] = {
        R"({"lineupList":{"gachaId":12},"gachaResultList":7,"boxGachaPlayerDataList":"x",
            "spotlightGachaPlayerDataList":null,"bonusRewardList":{}})",
        R"({})",
        R"([1,2,3])",
        R"("text")",
    };
    for (const char* json : BAD) {
        rapidjson::Document bad;
        parse(bad, json);
        // The line-up and draw readers report a refusal with false. The two below return nothing,
        // so only the state checked afterwards shows that they changed nothing.
        EXPECT_FALSE(gacha->setGachaLineupListFromJson(bad)) << json;
        EXPECT_FALSE(gacha->setGachaSerialDataListFromJson(bad));
        gacha->setGachaPlayerDataFromJson(bad);
        gacha->setBoxGachaBonusRewardFromJson(bad);
    }
    // A cut-off reply does not parse; what the parser leaves behind changes nothing either.
    rapidjson::Document truncated;
    truncated.Parse(R"({"lineupList":[{"gachaId":12,"lineup":[{"pomuId":)");
    ASSERT_TRUE(truncated.HasParseError());
    EXPECT_FALSE(gacha->setGachaLineupListFromJson(truncated));

    EXPECT_EQ(lineupIds(), before);
    EXPECT_EQ(gacha->getGachaSerialDataList().size(), 1u);
    EXPECT_EQ(gacha->getBoxGachaDataList(111).size(), 3u);
    EXPECT_EQ(gacha->getNotEarnedCountOfSpotlightGacha(51), 2);

    // One row, or one line-up row inside a row, of the wrong kind spoils the whole list.
    for (const char* json : {R"({"lineupList":[{"gachaId":12},5]})", R"({"lineupList":[{"gachaId":"12"}]})",
                             R"({"lineupList":[{"gachaId":12,"lineup":[{"pomuId":1},{"rate":2}]}]})",
                             R"({"lineupList":[{"gachaId":12,"lineup":{"pomuId":1}}]})",
                             R"({"gachaResultList":[{"pomuId":1},{"boostTargetFlag":true}]})",
                             R"({"boxGachaPlayerDataList":[{"gachaId":111,"lineupList":[{"order":"1"}]}]})",
                             R"({"bonusRewardList":[{"commodityId":1,"amount":1.5}]})"}) {
        rapidjson::Document wrongRows;
        parse(wrongRows, json);
        // Each document holds one list, so the other readers meet a missing key and must refuse or
        // ignore it too. A missing character id is allowed in a line-up row, so the row with
        // "rate" fails because its rate is a number where text is expected.
        EXPECT_FALSE(gacha->setGachaLineupListFromJson(wrongRows)) << json;
        EXPECT_FALSE(gacha->setGachaSerialDataListFromJson(wrongRows));
        gacha->setGachaPlayerDataFromJson(wrongRows);
        gacha->setBoxGachaBonusRewardFromJson(wrongRows);
    }
    EXPECT_EQ(lineupIds(), before);
    EXPECT_EQ(gacha->getGachaSerialDataList().size(), 1u);
    EXPECT_EQ(gacha->getBoxGachaDataList(111).size(), 3u);
    // The bonus row names commodity 1, but its amount 1.5 is not a whole number. The id must not
    // be stored ahead of that check, so it still reads 0.
    EXPECT_EQ(gacha->getBoxGachaRewardCommodityId(), 0);
}

} // namespace
