// The gift box: the strict and lenient list readers, the result each gift would get, the gift order,
// the receive-all pick, receiving and refusals; the rolling results and the account suspension.

#include "DataTestBase.h"

#include "App/PlayerData.h"
#include "App/BaseScene.h"
#include "Data/GardeningInfo.h"
#include "Data/NoticeInfo.h"
#include "Data/PlayerInfo.h"
#include "UI/CommonDialog.h"

#include "engine/Director.h"
#include "engine/Scene.h"
#include "engine/anim/ResourceManager.h"

#include <memory>
#include <vector>

namespace {

using datatest::DataTestBase;
namespace et = engine::testing;

// Fixture for the gift box, the rolling results and the penalty state. Each test starts with a new
// PlayerData whose stocks it sets itself, and measures gift limits, unlimited stock and
// suspensions against the base's nowMs.
class PlayerInfoTest : public DataTestBase
{
  protected:
    void SetUp() override
    {
        DataTestBase::SetUp();
        info = PlayerInfo::getInstance();
        auto me = std::make_unique<PlayerData>();
        // The raw pointer has to be taken before the move empties the unique_ptr. The tests use it
        // to set stocks and must not delete it.
        player = me.get();
        GameManager::getInstance()->setMyPlayerData(std::move(me));
    }

    void TearDown() override
    {
        // The suspension test turns lenient mode on. Turning it off here works even when an ASSERT
        // ended that test early, so the mode does not reach the next test.
        ss::setLenientMode(false);
        DataTestBase::TearDown();
    }

    void loadGifts()
    {
        loadFixture(gifts, "replies/gift_box_list.json");
        // A failed ASSERT leaves just this helper, not the test that called it; the test would run
        // on with whatever the box then holds.
        ASSERT_TRUE(info->setGiftListFromJson(gifts, true));
    }

    /// Puts one gift into the box.
    void addGift(uint64_t seq, int type, int commodityId, int number, int64_t limitDate, int paramId = 0)
    {
        // The varied values are the ones the tests judge by; the rest are fixed fillers. paramId
        // matters for material gifts, where it says which material's stock counts.
        info->addGiftData(seq, type, "p", paramId, 0, 0, "P", 1, 0, 0, commodityId, number, 0, limitDate, "");
    }

    // Reads the box in display order. Calling getGiftList also builds the sorted list that the
    // receive-all pick works from.
    std::vector<uint64_t> sortedSeqs()
    {
        std::vector<uint64_t> seqs;
        for (const GiftboxData* gift : info->getGiftList())
            seqs.push_back(gift->getGiftboxSeq());
        return seqs;
    }

    rapidjson::Document gifts;
    PlayerInfo* info = nullptr;
    PlayerData* player = nullptr;
};

TEST_F(PlayerInfoTest, TheStrictListReaderNeedsEveryKeyButTheOptionalOnes)
{
    // Sequence 99 is looked up again after loading: finding it gone shows that the reader replaces
    // the box instead of adding to it.
    addGift(99, 1, 301, 1, nowMs + 1);
    loadGifts();
    EXPECT_EQ(info->getGiftboxDataMap().size(), 12u);
    EXPECT_EQ(info->getGiftboxData(99), nullptr) << "the box was emptied first";
    const GiftboxData* gift = info->getGiftboxData(1);
    ASSERT_NE(gift, nullptr);
    EXPECT_EQ(gift->getGiftboxMessage(), "Thanks!");
    EXPECT_EQ(gift->getPictureIdFlg(), 1);
    EXPECT_EQ(gift->getDisplayName(), "Sender 1");
    EXPECT_TRUE(gift->getReceivable());
    EXPECT_EQ(info->getGiftboxData(7)->getParamId(), 4);
    EXPECT_EQ(info->getGiftboxData(12)->getParamId(), 0);

    rapidjson::Document lenient;
    // The sequence is 2^64 - 1, the largest a uint64_t holds. Reading it as a signed number or a
    // double would change it, and the lookup below would miss.
    parse(lenient, R"({"giftList":[{"giftboxSeq":18446744073709551615,"commodityId":101}]})");
    EXPECT_FALSE(info->setGiftListFromJson(lenient, true)) << "the strict reader needs every key";
    ASSERT_TRUE(info->setGiftListFromJson(lenient, false));
    // One gift instead of 12 shows that the lenient reader replaces the box too. Keys the row
    // lacks read as an empty text or 0.
    ASSERT_EQ(info->getGiftboxDataMap().size(), 1u);
    const GiftboxData* only = info->getGiftboxData(18446744073709551615ull);
    ASSERT_NE(only, nullptr);
    EXPECT_EQ(only->getCommodityId(), 101);
    EXPECT_EQ(only->getSendPlayerId(), "");
    EXPECT_EQ(only->getLimitDate(), 0);
}

TEST_F(PlayerInfoTest, EachGiftGetsTheResultTheServerWouldGive)
{
    // The stocks sit just under their limits of 5 clovers, 99 items and 9,999 materials, so
    // numbers 1 and 2 in the cases fall on either side of each limit.
    player->setClover(4);
    player->setItemNum(301, 98);
    GardeningInfo::getInstance()->updateGardeningMaterialData(31, 9998);
    struct Case
    {
        const char* what;
        int type;
        int commodityId;
        int number;
        int64_t limit;
        // Expected result: 22 means the gift can be received, 24 that it has expired, 26 that it
        // does not fit. An unknown sequence answers 26 as well.
        int code;
    };
    // One millisecond ahead is the shortest limit still open; the first case shows that a limit
    // equal to now has already expired.
    const int64_t later = nowMs + 1;
    // Two cases pin the order of checks: a type 13 gift fits whatever the stock (4 + 9 clovers),
    // yet it answers 24 once its limit has passed. The cases with 2147483647 would wrap to a
    // negative sum in 32-bit arithmetic and wrongly seem to fit.
    const Case cases[] = {
        {"ends now", 1, 502, 1, nowMs, 24},
        {"ended", 13, 101, 9, nowMs - 1, 24},
        {"a friend's gift always fits", 13, 101, 9, later, 22},
        {"4 + 1 clovers", 1, 101, 1, later, 22},
        {"4 + 2 clovers", 1, 101, 2, later, 26},
        {"4 + the most clovers a count holds", 1, 101, 2147483647, later, 26},
        {"98 + the most items a count holds", 1, 301, 2147483647, later, 26},
        {"98 + 1 items", 1, 301, 1, later, 22},
        {"98 + 2 items reach 100", 1, 301, 2, later, 26},
        {"an item I do not hold", 1, 403, 99, later, 22},
        {"9,998 + 1 materials", 1, 1101, 1, later, 22},
        {"9,998 + 2 materials", 1, 1101, 2, later, 26},
        {"a timed clover item", 1, 110, 1, later, 22},
        {"a timed dinner ticket", 1, 6011, 1, later, 22},
        {"anything else", 1, 5000, 100000, later, 22},
    };
    uint64_t seq = 1;
    for (const Case& c : cases) {
        // Each case gets its own sequence, so earlier gifts stay in the box without affecting the
        // result. Param 31 goes to all of them but names the stocked material for commodity 1101.
        addGift(seq, c.type, c.commodityId, c.number, c.limit, 31);
        EXPECT_EQ(info->checkGetGiftResultCode(seq), c.code) << c.what;
        // An expired gift passes this check as well, so true does not mean that the gift will be
        // credited.
        EXPECT_EQ(info->checkGetGift(seq), c.code == 22 || c.code == 24) << c.what;
        ++seq;
    }
    player->setClover(5);
    addGift(100, 1, 101, 1, later);
    EXPECT_EQ(info->checkGetGiftResultCode(100), 26) << "5 clovers and one more";
    EXPECT_EQ(info->checkGetGiftResultCode(404), 26) << "no such gift";
    EXPECT_FALSE(info->checkGetGift(404));
}

TEST_F(PlayerInfoTest, TimedItemsAnswerMaintenanceBeforeUnlimitedStock)
{
    addGift(1, 1, 110, 1, nowMs + 1000);
    addGift(2, 1, 109, 1, nowMs + 1000);
    addGift(3, 1, 6010, 1, nowMs + 1000);
    // The unlimited time ends one millisecond from now, so it still runs when the gifts are
    // checked. Clovers and dinner tickets have separate end times: the first leaves gift 3
    // receivable.
    player->setUnlimitedCloverEndTime(nowMs + 1);
    EXPECT_EQ(info->checkGetGiftResultCode(1), 26) << "clovers are unlimited";
    EXPECT_EQ(info->checkGetGiftResultCode(3), 22) << "dinner tickets are not";
    player->setUnlimitedDinnerTicketEndTime(nowMs + 1);
    EXPECT_EQ(info->checkGetGiftResultCode(3), 26);

    // A maintenance in 20 minutes cuts a 30-minute item short, not a 15-minute one.
    NoticeInfo::getInstance()->setMaintenanceNoticeTime(nowMs + 20 * 60000);
    // Gift 1 changes from 26 to 32 although clovers are still unlimited, so maintenance is checked
    // first. Gift 2 runs out 5 minutes before the maintenance and falls through to the stock
    // check, which answers 26.
    EXPECT_EQ(info->checkGetGiftResultCode(1), 32);
    EXPECT_EQ(info->checkGetGiftResultCode(2), 26);
    EXPECT_EQ(info->checkGetGiftResultCode(3), 32);
}

TEST_F(PlayerInfoTest, TheGiftListFollowsTheOrderRulesThenTheLimitDate)
{
    loadGifts();
    EXPECT_EQ(sortedSeqs(), (std::vector<uint64_t>{10, 2, 3, 4, 5, 6, 7, 8, 9, 11, 12, 1}));
    // Gifts no rule tells apart keep ascending sequence.
    info->clearGiftboxData();
    addGift(30, 1, 502, 1, nowMs + 5);
    addGift(20, 1, 502, 1, nowMs + 5);
    // This gift has the latest limit but a different type, and still comes first: the order rules
    // outrank the limit date. 20 and 30 share type and limit, so their sequence decides, not the
    // order they were added in.
    addGift(25, 10, 502, 1, nowMs + 9);
    EXPECT_EQ(sortedSeqs(), (std::vector<uint64_t>{25, 20, 30}));
}

TEST_F(PlayerInfoTest, ReceiveAllTakesOrdinaryGiftsThatFitOrHaveExpired)
{
    // 99 is the most of this item a player can hold, so one more no longer fits.
    player->setItemNum(301, 99);
    loadGifts();
    EXPECT_TRUE(info->getReqGetGiftAllSeqList().empty()) << "the sorted list is not built yet";
    // Called for its side effect, since the pick is empty until the sorted list exists. The pick
    // keeps that list's order, which is why gift 10 leads.
    info->getGiftList();
    // Kinds 11, 13, 20 and 52, area keys and characters are received one by one; gift 1 would overfill.
    EXPECT_EQ(info->getReqGetGiftAllSeqList(), (std::vector<uint64_t>{10, 2, 3, 11, 12}));
    EXPECT_TRUE(info->checkGetGiftAll());

    info->reqGetGiftAll(nullptr);
    EXPECT_EQ(lastQueued("/giftbox/getGift")->requestJson, R"({"giftSeqList":[10,2,3,11,12],"paramId":0})");
}

TEST_F(PlayerInfoTest, ASingleGiftReportsTheRefusalOfTheLowestSequenceHeld)
{
    addGift(5, 1, 502, 1, nowMs + 100);
    info->setPowerupPomuId(42);
    std::vector<int> codes;
    // The callback holds codes by reference, so each request has to be answered before the test
    // returns.
    info->reqGetGift([&codes](int code) { codes.push_back(code); }, 5);
    // The character id set above travels as paramId; the receive-all request sends 0 there.
    EXPECT_EQ(lastQueued("/giftbox/getGift")->requestJson, R"({"giftSeqList":[5],"paramId":42})");
    ASSERT_TRUE(answer("/giftbox/getGift"));
    // The refusals are recorded before the second request and still count when its reply arrives,
    // so sending a request does not clear them. Sequence 7 is below 9, so the callback gets 26 and
    // not 40, although gift 5 was asked for.
    info->addReceiveFailGiftData(9, 40, 0);
    info->addReceiveFailGiftData(7, 26, 1234);
    info->reqGetGift([&codes](int code) { codes.push_back(code); }, 5);
    ASSERT_TRUE(answer("/giftbox/getGift"));
    EXPECT_EQ(codes, (std::vector<int>{22, 26}));
    EXPECT_EQ(info->getReceiveFailGiftData(7)->getIntervalDate(), 1234);
}

TEST_F(PlayerInfoTest, ReceivedAndExpiredRefusedGiftsLeaveTheBoxWhenTheListRefreshes)
{
    loadGifts();
    info->getGiftList();
    info->addReceivedGiftData(1);
    // A sequence that is not in the box is not recorded, so the received list holds one gift.
    info->addReceivedGiftData(404);
    ASSERT_EQ(info->getReceivedGiftList().size(), 1u);
    info->addReceiveFailGiftData(2, 24, 0);
    info->addReceiveFailGiftData(3, 40, 0);
    info->addReceiveFailGiftData(404, 24, 0);
    // Clearing these two lists is what takes the gifts out of the box: gift 1 as received, gift 2
    // as refused with 24. That leaves 12 - 2 = 10, in the map and in the sorted list built
    // earlier.
    info->clearReceivedGiftList();
    info->clearReceiveFailGiftList();
    EXPECT_EQ(info->getGiftboxData(1), nullptr);
    EXPECT_EQ(info->getGiftboxData(2), nullptr) << "refused as expired";
    EXPECT_NE(info->getGiftboxData(3), nullptr) << "refused for another reason";
    EXPECT_EQ(info->getReceiveFailGiftData(3), nullptr);
    EXPECT_EQ(info->getGiftboxDataMap().size(), 10u);
    EXPECT_EQ(info->getGiftList().size(), 10u);
    EXPECT_FALSE(info->deleteGift(1));

    info->reqGetGiftboxList(nullptr);
    EXPECT_EQ(info->getGiftboxDataMap().size(), 10u) << "the reply replaces the box, the request leaves it";
    EXPECT_EQ(queuedCount("/giftbox/getGiftBoxList"), 1u);
    info->reqGetWebChargeGift(nullptr);
    EXPECT_EQ(queuedCount("/giftbox/getWebChargeGift"), 1u);
}

TEST_F(PlayerInfoTest, RollingResultsAndPenaltiesComeFromTheirLists)
{
    // The lane reads 0 before a reply has come and -1 once the results are cleared, so this check
    // has to run first.
    EXPECT_EQ(info->getRollingSkillLane(), 0);
    rapidjson::Document reply;
    loadFixture(reply, "replies/penalty_and_rolling.json");
    info->setRollingResultFromJson(reply);
    const auto results = info->getRollingResult();
    ASSERT_EQ(results.size(), 2u);
    EXPECT_EQ(results[0].paramId, 0);
    EXPECT_EQ(results[1].paramId, 31);
    EXPECT_EQ(info->getRollingSkillLane(), 2);
    info->clearRollingResult();
    EXPECT_EQ(info->getRollingSkillLane(), -1);

    info->setPenaltyListFromJson(reply);
    EXPECT_EQ(info->getPenaltyStatus(), 2) << "a row of type 4 leaves what the earlier rows set";
    EXPECT_EQ(info->getPenaltyEndDate(), 1'700'864'000'000);
    rapidjson::Document none;
    parse(none, R"({"result":0})");
    info->setPenaltyListFromJson(none);
    EXPECT_EQ(info->getPenaltyStatus(), 2) << "no list, no change";
    // An empty list is an answer and resets the status to 0, unlike the reply above that has no
    // list at all.
    parse(none, R"({"penaltyList":[]})");
    info->setPenaltyListFromJson(none);
    EXPECT_EQ(info->getPenaltyStatus(), 0);
}

TEST_F(PlayerInfoTest, ASuspendedAccountOpensOneDialogThatLeadsToTheTitle)
{
    ss::setLenientMode(true);
    engine::Director::getInstance()->runWithScene(engine::Scene::create());
    et::stepFrames(1);
    EXPECT_EQ(info->checkLoginStatus(), 1);

    struct Case
    {
        int64_t end;
        const char* message;
    };
    // An end 400 days away and an end of 0 both get the message without a date; 10 days away names
    // the date. The LL suffix is needed because 400 days in milliseconds, 34,560,000,000, overflow
    // a 32-bit int.
    const Case cases[] = {
        {nowMs + 400LL * 86'400'000, "LS_MSG_ACCOUNT_SUSPENSION"},
        {0, "LS_MSG_ACCOUNT_SUSPENSION"},
        {nowMs + 10LL * 86'400'000, "LS_MSG_FORMAT_ACCOUNT_SUSPENSION_UNTIL"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.message);
        info->setPenaltyStatus(PlayerInfo::PENALTY_SUSPENDED, c.end);
        // The token must not be empty at the start: the wait below takes its becoming empty as the
        // sign that the title was called.
        GameManager::getInstance()->setToken("token");
        EXPECT_EQ(info->checkLoginStatus(), 0);
        auto* dialog = dynamic_cast<CommonDialog*>(
            BaseDialog::getDialogLayer()->getChildByName(PlayerInfo::NOT_LOGIN_DIALOG_NAME));
        ASSERT_NE(dialog, nullptr);
        EXPECT_EQ(dialog->getTitle(), "LS_TEXT_STOP_USING");
        EXPECT_EQ(dialog->getMessage(), c.message);
        EXPECT_EQ(info->checkLoginStatus(), 0) << "open already";
        EXPECT_EQ(BaseDialog::getDialogLayer()->getChildrenCount(), 1u) << "and nothing more opens";
        constexpr int CLOSED_SCENE_TAG = 0x5e1f;
        // Marks the scene that is about to be replaced. From the second case on, the running scene
        // is already a title scene, so its name alone would end the wait before the new one is
        // there.
        engine::Director::getInstance()->getRunningScene()->setTag(CLOSED_SCENE_TAG);
        dialog->close(E_RESULT_OK);
        ASSERT_TRUE(et::runUntil([] { return GameManager::getInstance()->getToken().empty(); }, 120,
                                 "the title was called"));
        // The title replaces the scene; the next case opens its dialog there.
        ASSERT_TRUE(et::runUntil(
            [] {
                BaseScene* layer = BaseScene::getRunningBaseScene();
                return engine::Director::getInstance()->getRunningScene()->getTag() != CLOSED_SCENE_TAG && layer &&
                       std::string(layer->getSceneName()) == "TitleScene";
            },
            240, "the title scene runs"));
        EXPECT_EQ(BaseDialog::getDialogLayer()->getChildByName(PlayerInfo::NOT_LOGIN_DIALOG_NAME), nullptr);
    }
}

TEST_F(PlayerInfoTest, MalformedListsLeaveTheBoxAndStatusAsTheyWere)
{
    loadGifts();
    info->setPenaltyStatus(2, 5);
    info->addRollingResult(1, 2, 3, 4);
    // The texts break the lists in turn: wrong container types, a good row followed by a bad one,
    // a sequence given as text, and roots that are not objects. The good first row shows that the
    // rows must be checked before the old state is touched. Even the lenient reader refuses a gift
    // without a sequence.
    for (const char* json : {R"({"giftList":{"giftboxSeq":1},"penaltyList":"x","RollingResultList":7})",
                             R"({"giftList":[{"giftboxSeq":1},{"type":1}],"penaltyList":[{"penaltyType":"2"}],
                                 "RollingResultList":[{"pomuId":1},3]})",
                             R"({"giftList":[{"giftboxSeq":"3"}]})", R"([])", R"(null)"}) {
        rapidjson::Document bad;
        parse(bad, json);
        EXPECT_FALSE(info->setGiftListFromJson(bad, true));
        EXPECT_FALSE(info->setGiftListFromJson(bad, false));
        info->setPenaltyListFromJson(bad);
        info->setRollingResultFromJson(bad);
    }
    EXPECT_EQ(info->getGiftboxDataMap().size(), 12u);
    EXPECT_EQ(info->getPenaltyEndDate(), 5);
    EXPECT_EQ(info->getRollingResult().size(), 1u);
}

} // namespace
