/*
 * Runs the gift list dialog against a scripted server, from fetching the box to the notice that
 * ends a receive. A tap on a row first passes the client's own checks, which may open a refusal
 * without any request; otherwise /giftbox/getGift is asked and its reply decides the notice. While
 * a notice stands the list takes no taps, and a received gift leaves the box, whereas a refused
 * one stays. Box, friends and player are singletons and the server keeps counting requests within
 * a test, so loops compare counts with a value taken just before the tap.
 */
#include "Dialog/DialogMaster.h"
#include "Dialog/GiftDialogFixture.h"

#include "Core/EventManager.h"
#include "Core/EventName.h"
#include "Core/Platform/PlatformSettings.h"
#include "Data/EventInfo.h"
#include "Data/FriendInfo.h"
#include "Data/GardeningInfo.h"
#include "Data/NoticeInfo.h"
#include "Data/PlayerInfo.h"
#include "Dialog/Collection/PmlistLevelUpDialog.h"
#include "Dialog/Collection/ScoreUpConfirmDialog.h"
#include "Dialog/Collection/ScoreUpListDialog.h"
#include "Dialog/Friend/MaintenanceBeforeDialog.h"
#include "Dialog/Gift/AfterReleasingPomuBookDialog.h"
#include "Dialog/Gift/GiftFailBridgeWaitLimitDialog.h"
#include "Dialog/Gift/GiftGetAllDialog.h"
#include "Dialog/Gift/GiftGetDialog.h"
#include "Dialog/Gift/GiftGetPresentDialog.h"
#include "Dialog/Gift/GiftListDialog.h"
#include "Dialog/Gift/GiftNoticeDialogs.h"
#include "Dialog/Map/PresentBaseDialog.h"
#include "Dialog/Shop/RealGoodsAddressDialog.h"
#include "Core/TutorialManager.h"
#include "UI/CommonDialog.h"
#include "UI/ListLayer.h"
#include "support/MainLoopWait.h"
#include "support/PartTouch.h"

#include "engine/RefPtr.h"

#include <functional>
#include <typeinfo>

namespace dialogtest {
namespace {

constexpr int64_t HOUR = 3600000;
constexpr int64_t DAY = 24 * HOUR;
// A limit date this far ahead is shown as having no limit.
constexpr int64_t LIMITLESS = 4102412400000;

/// One gift row of a gift box reply.
/// One gift row of a gift box reply; `more` adds members (the sender "f1" and map 4 unless replaced there).
std::string giftJson(uint64_t seq, int type, int commodity, int number, int64_t limit, const std::string& more = "")
{
    // Each default starts with its own comma, so the collected text can follow the type member
    // directly, and `more` has to start with a comma for the same reason.
    std::string defaults;
    for (const char* member : {R"("sendPlayerId":"f1")", R"("paramId":0)", R"("pomuId":0)", R"("mapId":4)"}) {
        // The key is the member's text up to the colon, quotes included. With `more` set to
        // ,"paramId":11 the default paramId is left out and the other three stay, so no member
        // appears twice in the object.
        const std::string key = std::string(member).substr(0, std::string(member).find(':'));
        if (more.find(key) == std::string::npos)
            defaults += std::string(",") + member;
    }
    return R"({"giftboxSeq":)" + std::to_string(seq) + R"(,"type":)" + std::to_string(type) + defaults +
           R"(,"displayName":"Fumi","pictureId":0,"titleId":0,)"
           R"("commodityId":)" +
           std::to_string(commodity) + R"(,"number":)" + std::to_string(number) + R"(,"receiveDate":0,"limitDate":)" +
           std::to_string(limit) + more + "}";
}

std::string listReply(const std::vector<std::string>& gifts)
{
    // The comma is put before every gift but the first; no gifts at all give an empty array, which
    // is a valid reply for an empty box.
    std::string rows;
    for (const std::string& gift : gifts)
        rows += (rows.empty() ? "" : ",") + gift;
    return R"({"giftList":[)" + rows + "]}";
}

class GiftListDialogTest : public GiftDialogTest
{
  protected:
    static PlayerInfo* box() { return PlayerInfo::getInstance(); }

    /// What the map's gift button does: the box fetched, then the list opened over it.
    GiftListDialog* openBox(const std::vector<std::string>& gifts)
    {
        // The reply is registered before the request, and the dialog is created only once the
        // callback has run, because the list shows what the box holds by then.
        server.on("/giftbox/getGiftBoxList", pomuserver::Reply(listReply(gifts)));
        bool fetched = false;
        box()->reqGetGiftboxList([&](HttpData*) { fetched = true; });
        // A non-fatal check, since the fatal ones of googletest can only be used in functions that
        // return void.
        EXPECT_TRUE(pomutest::stepUntil([&] { return fetched; }, "the box"));
        return open(GiftListDialog::create());
    }
    // The index is the position on screen and not the gift's sequence; order() tells which gift
    // stands where.
    static AnimationPlayer* row(GiftListDialog* list, ssize_t index) { return list->getDataSourcePlayer(index); }
    /// The sequences of the rows in their order.
    static std::vector<uint64_t> order()
    {
        // Read from the box and not from the drawn rows, so tests that are about the drawing look
        // at the row players as well.
        std::vector<uint64_t> out;
        for (const GiftboxData* gift : box()->getLastGiftList())
            out.push_back(gift->getGiftboxSeq());
        return out;
    }
    /// The dialog in front of the gift box, when it is of the class.
    template <typename T> static T* shown(GiftListDialog* list) { return find<T>(list); }
    /// The sequences the last receive request asked for.
    std::vector<uint64_t> lastAsked() const
    {
        // Stays empty when the body has no giftSeqList or when that is not an array, so a badly
        // formed request fails the comparison instead of stopping the run.
        std::vector<uint64_t> out;
        const rapidjson::Document body = lastBody("/giftbox/getGift");
        if (body.HasMember("giftSeqList") && body["giftSeqList"].IsArray())
            for (const auto& seq : body["giftSeqList"].GetArray())
                out.push_back(seq.GetUint64());
        return out;
    }
    /// Taps the claim-all button and answers its question with OK.
    void claimAll(GiftListDialog* list)
    {
        // A fatal failure in here only leaves this helper, so callers wrap the call in
        // ASSERT_NO_FATAL_FAILURE to stop as well. The question is settled before the tap because
        // it has only just opened.
        tap(list->getPanel(), "button_all_get_all");
        GiftAskGetAllDialog* ask = nullptr;
        ASSERT_TRUE(waitFor([&] { return (ask = shown<GiftAskGetAllDialog>(list)) != nullptr; }, "the question"));
        settle(ask);
        tap(nested(ask->getMainPlayer(), "dlg_giftlist_all_ask"), "button_common_ok_1");
    }
    static bool waitFor(const std::function<bool()>& what, const char* name)
    {
        return pomutest::stepUntil(what, name);
    }
};

// Kind goes before time: gift 5 has six days left and still stands above gift 9, which has 400 ms.
// Within the last group the limits decide, which gives 9, 6, 2, 1.
TEST_F(GiftListDialogTest, TheBoxListsItsGiftsInItsOrderWithTheirThreeLinesAndTimeLeft)
{
    useTexts({{"LS_TEXT_FORMAT_REMAINING_DAY", "%d days"},
              {"LS_TEXT_FORMAT_REMAINING_HOUR", "%d h"},
              {"LS_TEXT_FORMAT_REMAINING_MIN", "%d min"},
              {"LS_TEXT_FORMAT_REMAINING_SEC", "%d s"},
              {"LS_MSG_FORMAT_GIFT_FRIEND_PRESENT_0", "From %s"},
              {"LS_MSG_FORMAT_GIFT_REQUEST", "%s asks"},
              {"LS_MSG_FORMAT_GIFT_SEND_MATERIAL", "a key of map %d"}});
    GiftListDialog* list = openBox({
        giftJson(1, 1, 511, 300, NOW + 2 * DAY + HOUR),
        giftJson(2, 12, 101, 1, NOW + 3 * HOUR + 5000),
        giftJson(3, 13, 701, 1, NOW + 5 * DAY),
        giftJson(4, 10, 301, 2, LIMITLESS, R"(,"giftboxMessage":"Thanks for playing")"),
        giftJson(5, 4, 801, 1, NOW + 6 * DAY),
        giftJson(6, 99, 503, 7, NOW + 30500),
        giftJson(7, 11, 110, 1, NOW + 5 * 60000 + 10),
        giftJson(8, 52, 502, 5, NOW + 7 * DAY),
        giftJson(9, 0, 503, 1, NOW + 400),
    });
    ASSERT_NE(list, nullptr);
    // Kind 10, apologies, campaigns, characters, requests; then the earliest limit first.
    EXPECT_EQ(order(), (std::vector<uint64_t>{4, 7, 8, 5, 3, 9, 6, 2, 1}));
    EXPECT_FALSE(visible(list->getPanel(), "ui_txt_giftbox_empty"));
    struct Line
    {
        uint64_t seq;
        const char* first;
        const char* second;
        const char* third;
        const char* left;
    };
    // Time left is cut to its largest whole unit: two days and an hour read "2 days", 30500 ms
    // read "30 s" and 400 ms read "0 s". The unlimited gift shows its bare key because no text was
    // registered for it. Types 0 and 99 are unknown to the list and fall back to a text with the
    // type number.
    const Line lines[] = {
        {4, "Thanks for playing", "", "2", "LS_TEXT_LIMITLESS"},
        {7, "LS_TEXT_GIFT_APOLOGY", "", "LS_TEXT_GIFT_CLOVER_30MIN", "5 min"},
        {8, "LS_TEXT_GIFT_CAMPAIGN", "", "5", "7 days"},
        {5, "LS_TEXT_GIFT_GACHA", "", "1", "6 days"},
        {3, "Fumi asks", "a key of map 4", "", "5 days"},
        {9, "未対応タイプ(0)", "", "1", "0 s"},
        {6, "未対応タイプ(99)", "", "7", "30 s"},
        {2, "From Fumi", "LS_MSG_FORMAT_GIFT_FRIEND_PRESENT_1", "1", "3 h"},
        {1, "LS_TEXT_GIFT_LOGIN_BONUS", "", "300", "2 days"},
    };
    // Advances with each line, so the lines above have to stand in the order checked before.
    ssize_t index = 0;
    for (const Line& line : lines) {
        SCOPED_TRACE("gift " + std::to_string(line.seq));
        AnimationPlayer* shownRow = row(list, index++);
        ASSERT_NE(shownRow, nullptr);
        EXPECT_EQ(editText(shownRow, "systemfont_1"), line.first);
        EXPECT_EQ(label(shownRow, "systemfont_2"), line.second);
        EXPECT_EQ(label(shownRow, "systemfont_3"), line.third);
        EXPECT_EQ(label(shownRow, "systemfont_4"), line.left);
        // A request is answered and not taken, so its row swaps the receive button for the send
        // button; the two must never show together.
        const bool request = line.seq == 3;
        EXPECT_EQ(visible(shownRow, "button_all_get_1"), !request);
        EXPECT_EQ(visible(shownRow, "button_all_send_1"), request);
    }
    // The indexes follow the sorted order: 0 is gift 4, 1 is gift 7, 3 is gift 5 and 4 is gift 3.
    EXPECT_EQ(icon(row(list, 1), "ui_gifticon"), "ui_gifticon_clover") << "a timed clover in its plain form";
    EXPECT_TRUE(hangsSprite(row(list, 3), "ui_gifticon")) << "the character";
    EXPECT_EQ(icon(row(list, 4), "ui_gifticon"), "") << "a request shows no icon";
    EXPECT_EQ(cellName(nested(row(list, 0), "set_usericon_usericon_2"), "ui_usericon_dummy"), "ui_usericon_pomugami");
}

// The claim-all button goes straight to the refusal, without the question that a filled box brings
// up first.
TEST_F(GiftListDialogTest, AnEmptyBoxShowsItsEmptyPicturesAndClaimAllTellsSoWithoutARequest)
{
    GiftListDialog* list = openBox({});
    ASSERT_NE(list, nullptr);
    EXPECT_TRUE(visible(list->getPanel(), "ui_txt_giftbox_empty"));
    EXPECT_TRUE(visible(list->getPanel(), "ui_img_fail"));
    tap(list->getPanel(), "button_all_get_all");
    ASSERT_TRUE(waitFor([&] { return shown<GiftFailGetAllDialog>(list) != nullptr; }, "nothing to take"));
    EXPECT_EQ(server.requestCount("/giftbox/getGift"), 0u);
}

// Has the signature of the notice checks in the case tables, so a case can name its expected class
// as isA<Class>. It also accepts classes derived from T, and gives false for null.
template <typename T> bool isA(engine::Node* node)
{
    return dynamic_cast<T*>(node) != nullptr;
}

// The holdings are set just below their limits: 4 + 2 clovers pass 5, 98 + 2 items pass 99 and
// 9999 + 1 material passes 9999. Gift 6 would take the item count past the range of a 32-bit int,
// so the check must not let the sum wrap to a small or negative number.
TEST_F(GiftListDialogTest, RefusalsTheClientFindsOpenTheirNoticeWithoutARequest)
{
    me()->setClover(4);
    me()->setItemNum(301, 98);
    me()->setUnlimitedCloverEndTime(NOW + HOUR);
    GardeningInfo::getInstance()->addGardeningMaterialData(11, 9999);
    GiftListDialog* list = openBox({
        giftJson(1, 1, 101, 2, NOW + DAY),
        giftJson(2, 1, 301, 2, NOW + 2 * DAY),
        giftJson(3, 1, 1101, 1, NOW + 3 * DAY, R"(,"paramId":11)"),
        giftJson(4, 1, 511, 100, NOW - 1000),
        giftJson(5, 1, 111, 1, NOW + 4 * DAY),
        giftJson(6, 1, 301, 2147483647, NOW + 5 * DAY),
    });
    ASSERT_NE(list, nullptr);
    struct Case
    {
        uint64_t seq;
        std::function<bool(engine::Node*)> notice;
        const char* what;
    };
    const Case cases[] = {
        {1, isA<GiftFailGetCloverDialog>, "clovers past 5"},
        {2, isA<GiftFailGetItemDialog>, "an item past 99"},
        {3, isA<GiftFailGetItemDialog>, "a material past 9999"},
        {5, isA<GiftFailGetCloverEndlessDialog>, "unlimited clovers while they run"},
        {6, isA<GiftFailGetItemDialog>, "an item count at the top of the range"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The rows are sorted by limit, so the gift's position is looked up by sequence instead of
        // being taken from the order in which the gifts were written.
        const auto& gifts = box()->getLastGiftList();
        const auto at = std::find_if(gifts.begin(), gifts.end(), [&](const GiftboxData* g) { return g->getGiftboxSeq() == c.seq; });
        ASSERT_NE(at, gifts.end());
        tap(row(list, at - gifts.begin()), "button_all_get_1");
        BaseDialog* notice = nullptr;
        ASSERT_TRUE(waitFor([&] { return (notice = find<BaseDialog>(list)) != nullptr; }, "notice"));
        EXPECT_TRUE(c.notice(notice));
        // The list is locked for as long as the notice stands and must open up again after it;
        // otherwise the next case could not tap its row.
        EXPECT_FALSE(list->isTapable());
        notice->close(E_RESULT_OK);
        ASSERT_TRUE(waitClosed(notice));
        EXPECT_TRUE(list->isTapable());
    }
    // An expired gift: the message, then the box fetched again.
    const size_t fetches = server.requestCount("/giftbox/getGiftBoxList");
    // Gift 4 ran out a second ago, so its limit is the earliest and it stands in row 0.
    ASSERT_EQ(box()->getLastGiftList().front()->getGiftboxSeq(), 4u);
    tap(row(list, 0), "button_all_get_1");
    ASSERT_TRUE(waitFor([&] { return !messageShown().empty(); }, "expired"));
    EXPECT_EQ(messageShown(), "LS_MSG_GIFT_EXPIRED");
    EXPECT_TRUE(closeErrorDialog());
    ASSERT_TRUE(waitFor([&] { return list->isTapable(); }, "fetched again"));
    // One more fetch and still no receive: the expiry is found by the client, which then only
    // renews the box.
    EXPECT_EQ(server.requestCount("/giftbox/getGiftBoxList"), fetches + 1);
    EXPECT_EQ(server.requestCount("/giftbox/getGift"), 0u);
}

// The reply's 310 is the balance after the gift. Adding the gift's 300 on top of it would give
// 610.
TEST_F(GiftListDialogTest, AReceivedGiftShowsOnceAndTheHeaderTakesTheServersTotal)
{
    me()->setCoin(10);
    server.on("/giftbox/getGift", pomuserver::Reply(R"({"coin":310})"));
    GiftListDialog* list = openBox({giftJson(1, 1, 511, 300, NOW + DAY), giftJson(2, 1, 502, 5, NOW + 2 * DAY)});
    ASSERT_NE(list, nullptr);
    // Set up before the tap, because the coin event comes with the notice's opening and the box
    // event has to be counted too.
    et::CustomEventCapture events(giftEventNames());
    tap(row(list, 0), "button_all_get_1");
    GiftGetDialog* notice = nullptr;
    ASSERT_TRUE(waitFor([&] { return (notice = shown<GiftGetDialog>(list)) != nullptr; }, "the notice"));
    EXPECT_EQ(lastAsked(), std::vector<uint64_t>{1});
    EXPECT_EQ(lastField("/giftbox/getGift", "paramId"), 0);
    EXPECT_EQ(me()->getCoin(), 310) << "the server's total, not a sum of its own";
    EXPECT_EQ(events.count(EventName::EVENT_PLAY_GET_COIN), 1);
    settle(notice);
    tap(nested(notice->getMainPlayer(), "dlg_giftlist_get_coin"), "button_common_ok_1");
    ASSERT_TRUE(waitClosed(notice));
    EXPECT_EQ(events.count(EventName::EVENT_UPDATE_GIFT_BOX), 1);
    // The box drops the gift from its list as well as from the lookup by sequence, so it can be
    // neither drawn nor asked for again.
    EXPECT_EQ(order(), std::vector<uint64_t>{2}) << "received once, shown no more";
    EXPECT_EQ(box()->getGiftboxData(1), nullptr);
    EXPECT_TRUE(list->isTapable());
}

// Three receives run in one open list: a score-up that is granted, one that is refused and a plain
// coin gift. The chosen character is held in the box as the power-up id while a flow runs. It must
// return to 0 at the end of either outcome, or a later receive would be sent with it.
TEST_F(GiftListDialogTest, AScoreUpGiftIsSentWithTheChosenCharacterAndItsLevelUpShowsBeforeTheBoxDropsIt)
{
    loadMaster(DIALOG_MASTER);
    own(1, 3);
    // The first receive is taken, the second refused.
    server.on("/giftbox/getGift", pomuserver::Reply("{}"));
    GiftListDialog* list = openBox({giftJson(1, 1, 631, 1, NOW + DAY), giftJson(2, 1, 632, 1, NOW + 2 * DAY),
                                    giftJson(3, 1, 511, 300, NOW + 3 * DAY)});
    ASSERT_NE(list, nullptr);
    et::CustomEventCapture events({EventName::EVENT_PLUS_BTN_ENABLE, EventName::EVENT_UPDATE_GIFT_BOX});
    // Walks from the row through the picker to the confirmation. The number of requests is taken
    // before the tap, so that the picker's opening can be shown to have asked for nothing yet.
    const auto choose = [&](ssize_t giftRow) {
        const size_t asked = server.requestCount("/giftbox/getGift");
        tap(row(list, giftRow), "button_all_get_1");
        ScoreUpListDialog* picker = nullptr;
        ASSERT_TRUE(waitFor([&] { return (picker = shown<ScoreUpListDialog>(list)) != nullptr; }, "the picker"));
        EXPECT_EQ(server.requestCount("/giftbox/getGift"), asked) << "nothing asked before the choice";
        settle(picker);
        // Only one character is owned here, so row 0 of the picker is character 1, which the
        // request must then name.
        tap(picker->getDataSourcePlayer(ssize_t{0}), "button_powerup_use_1");
        ScoreUpConfirmDialog* confirm = find<ScoreUpConfirmDialog>(picker);
        ASSERT_NE(confirm, nullptr);
        settle(confirm);
        tap(confirm->getLayoutPlayer(), "button_common_ok_1");
    };
    // The lambda returns void, so its fatal checks only end the lambda; this wrapper ends the test
    // as well.
    ASSERT_NO_FATAL_FAILURE(choose(0));
    PmlistLevelUpDialog* levelUp = nullptr;
    ASSERT_TRUE(waitFor([&] { return (levelUp = shown<PmlistLevelUpDialog>(list)) != nullptr; }, "the level-up"));
    EXPECT_EQ(lastAsked(), std::vector<uint64_t>{1});
    EXPECT_EQ(lastField("/giftbox/getGift", "paramId"), 1) << "the chosen character";
    // Still set while the level-up stands, since the flow ends with the closing of that dialog and
    // not with the reply.
    EXPECT_EQ(box()->getPowerupPomuId(), 1);
    EXPECT_FALSE(list->isTapable());
    levelUp->close(E_RESULT_OK);
    ASSERT_TRUE(waitClosed(levelUp));
    // The closing is followed up within the next frames, so two are stepped before the final state
    // is read.
    et::stepFrames(2);
    EXPECT_EQ(box()->getPowerupPomuId(), 0);
    EXPECT_EQ(events.count(EventName::EVENT_UPDATE_GIFT_BOX), 1);
    EXPECT_EQ(events.count(EventName::EVENT_PLUS_BTN_ENABLE), 1);
    EXPECT_EQ(order(), (std::vector<uint64_t>{2, 3})) << "received once, shown no more";
    EXPECT_TRUE(list->isTapable());

    // Row 0 is gift 2 by now, because gift 1 has left the list. Code 26 opens the item notice for
    // commodity 503 in the routing test below, but a score-up refused with it shows none.
    server.on("/giftbox/getGift", pomuserver::Reply(R"({"giftErrorList":[{"giftboxSeq":2,"errorCode":26}]})"));
    ASSERT_NO_FATAL_FAILURE(choose(0));
    // The count is checked first, so the loop waits for idleness only once the request is out; an
    // idle state before that would say nothing about the reply.
    ASSERT_TRUE(waitFor([&] { return server.requestCount("/giftbox/getGift") == 2 && stepUntilIdle(); }, "refused"));
    et::stepFrames(2);
    EXPECT_EQ(find<BaseDialog>(list), nullptr) << "no notice for a refused score-up";
    EXPECT_EQ(events.count(EventName::EVENT_PLUS_BTN_ENABLE), 2);
    // The button event is raised after both outcomes, the box event only when a gift was really
    // taken.
    EXPECT_EQ(events.count(EventName::EVENT_UPDATE_GIFT_BOX), 1);
    EXPECT_NE(box()->getGiftboxData(2), nullptr);
    EXPECT_EQ(box()->getPowerupPomuId(), 0) << "the flow has ended";
    EXPECT_TRUE(list->isTapable());

    // Neither the refusal nor the character is carried over to the next gift's receive.
    server.on("/giftbox/getGift", pomuserver::Reply(R"({"coin":300})"));
    // Gift 2 was refused and still holds row 0, so the coins of gift 3 are in row 1.
    tap(row(list, 1), "button_all_get_1");
    ASSERT_TRUE(waitFor([&] { return server.requestCount("/giftbox/getGift") == 3 && stepUntilIdle(); }, "the coins"));
    et::stepFrames(2);
    EXPECT_EQ(lastAsked(), std::vector<uint64_t>{3});
    EXPECT_EQ(lastField("/giftbox/getGift", "paramId"), 0);
    BaseDialog* notice = find<BaseDialog>(list);
    ASSERT_NE(notice, nullptr);
    EXPECT_NE(dynamic_cast<GiftGetDialog*>(notice), nullptr) << typeid(*notice).name();
}

// Neither the error code nor the commodity settles the notice alone. Code 26 gives the ticket
// notice for 6000 and the item notice for 503, and code 40 opens a notice for 6011 but none for
// 701 or 503.
TEST_F(GiftListDialogTest, TheServersRefusalsOpenTheNoticesOfTheirRouting)
{
    // The two maps differ only in mapUnlockVideoAllowFlag, which is what picks the beginner's form
    // of the wait notice for a key to map 3. The key cases name their map through paramId.
    loadMaster(R"({"MastMap":[{"mapId":3,"mapType":0,"maxGameFriendCount":10,"mapUnlockVideoAllowFlag":1},
                              {"mapId":6,"mapType":0,"maxGameFriendCount":10,"mapUnlockVideoAllowFlag":0}]})");
    struct Case
    {
        const char* what;
        int commodity;
        int param;
        int code;
        /// The notice that opens; null: none, the list tappable again.
        std::function<bool(engine::Node*)> notice;
    };
    const Case cases[] = {
        {"waits for the book", 503, 0, 27, isA<AfterReleasingPomuBookDialog>},
        {"a maintenance comes", 111, 0, 32, isA<MaintenanceBeforeDialog>},
        {"a ticket not to take", 6000, 0, 35, isA<GiftNotReceiveTicketDialog>},
        {"unlimited clovers run", 511, 0, 36, isA<GiftFailGetCloverEndlessDialog>},
        {"a dinner ticket", 6000, 0, 26, isA<GiftFailGetTicketDialog>},
        {"an unlimited dinner ticket", 6011, 0, 40, isA<GiftFailGetCloverEndlessDialog>},
        {"a key to a video map", 701, 3, 29, isA<BeginnerGiftFailBridgeWaitLimitDialog>},
        {"a key to another map", 701, 6, 31, isA<GiftFailBridgeWaitLimitDialog>},
        {"a key refused otherwise", 701, 6, 40, nullptr},
        {"too much of something", 503, 0, 26, isA<GiftFailGetItemDialog>},
        {"refused otherwise", 503, 0, 40, nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        server.on("/giftbox/getGift", pomuserver::Reply(R"({"giftErrorList":[{"giftboxSeq":1,"errorCode":)" +
                                                        std::to_string(c.code) + R"(,"intervalDate":0}]})"));
        GiftListDialog* list =
            openBox({giftJson(1, 1, c.commodity, 1, NOW + DAY, R"(,"paramId":)" + std::to_string(c.param))});
        ASSERT_NE(list, nullptr);
        // The server's count goes on from case to case, so each case measures from here.
        const size_t asked = server.requestCount("/giftbox/getGift");
        tap(row(list, 0), "button_all_get_1");
        ASSERT_TRUE(waitFor([&] { return server.requestCount("/giftbox/getGift") == asked + 1 && stepUntilIdle(); },
                            "the refusal"));
        et::stepFrames(2);
        BaseDialog* notice = find<BaseDialog>(list);
        // Without a notice nothing is there to be closed, so the list has to unlock itself.
        if (!c.notice) {
            EXPECT_EQ(notice, nullptr);
            EXPECT_TRUE(list->isTapable());
        } else {
            ASSERT_NE(notice, nullptr);
            EXPECT_TRUE(c.notice(notice)) << typeid(*notice).name();
            notice->close(E_RESULT_OK);
            ASSERT_TRUE(waitClosed(notice));
            EXPECT_TRUE(list->isTapable());
        }
        // Checked for the cases with and without a notice: a refusal must not lose the gift.
        EXPECT_NE(box()->getGiftboxData(1), nullptr) << "a refused gift stays";
        list->close(E_RESULT_OK);
        ASSERT_TRUE(waitClosed(list));
    }
}

// The reply names gift 1 only, and the client carries the refusal over to the other keys. With map
// 5 as the unlocked one, the key of area 3 can no longer be used and is disabled, while that of
// area 9 lies beyond and stays receivable.
TEST_F(GiftListDialogTest, AnAreaKeyRefusedForItsAreaDisablesEveryKeyTheSameCheckRefuses)
{
    me()->setUnlockedMapId(5);
    server.on("/giftbox/getGift", pomuserver::Reply(R"({"giftErrorList":[{"giftboxSeq":1,"errorCode":25}]})"));
    GiftListDialog* list = openBox({giftJson(1, 1, 701, 1, NOW + DAY, R"(,"mapId":2)"),
                                    giftJson(2, 1, 701, 1, NOW + 2 * DAY, R"(,"mapId":3)"),
                                    giftJson(3, 1, 701, 1, NOW + 3 * DAY, R"(,"mapId":9)")});
    ASSERT_NE(list, nullptr);
    tap(row(list, 0), "button_all_get_1");
    ASSERT_TRUE(waitFor([&] { return shown<GiftFailBridgeUnlockedDialog>(list) != nullptr; }, "the notice"));
    EXPECT_FALSE(box()->getGiftboxData(2)->getReceivable());
    EXPECT_TRUE(box()->getGiftboxData(3)->getReceivable()) << "its area is still locked";
}

// The send button starts two requests in a row: the request gift is received, then
// /friend/replyGift answers the friend. A refused receive must not stop the answer, as the second
// case shows with code 26.
TEST_F(GiftListDialogTest, AFriendsRequestIsReceivedThenAnsweredWhateverTheReceiveSaid)
{
    struct Case
    {
        const char* what;
        int commodity;
        const char* receive;
        // The kind of answer follows the commodity that was asked for: 3 for clovers, 6 for a key.
        int sendType;
        std::function<bool(engine::Node*)> done;
    };
    const Case cases[] = {
        {"clovers asked, received", 101, "{}", 3, isA<CloverReplyDoneDialog>},
        {"a key asked, refused", 701, R"({"giftErrorList":[{"giftboxSeq":1,"errorCode":26}]})", 6,
         isA<MapUnlockReplyDoneDialog>},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        server.on("/giftbox/getGift", pomuserver::Reply(c.receive));
        GiftListDialog* list = openBox({giftJson(1, 13, c.commodity, 1, NOW + DAY)});
        ASSERT_NE(list, nullptr);
        // Taken anew in each case, so exactly one answer per tap is asked for.
        const size_t answers = server.requestCount("/friend/replyGift");
        tap(row(list, 0), "button_all_send_1");
        BaseDialog* done = nullptr;
        ASSERT_TRUE(waitFor([&] { return (done = find<BaseDialog>(list)) != nullptr; }, "answered"));
        EXPECT_TRUE(c.done(done));
        EXPECT_EQ(lastAsked(), std::vector<uint64_t>{1});
        ASSERT_EQ(server.requestCount("/friend/replyGift"), answers + 1);
        EXPECT_EQ(lastField("/friend/replyGift", "sendType"), c.sendType);
        EXPECT_EQ(lastField("/friend/replyGift", "giftboxSeq"), 1);
        done->close(E_RESULT_OK);
        ASSERT_TRUE(waitClosed(done));
        list->close(E_RESULT_OK);
        ASSERT_TRUE(waitClosed(list));
    }
}

// Whether the friend already got a clover today decides the notice: GiftGetPresentDialog offers to
// send one back, GiftGetDialog only shows the gift.
TEST_F(GiftListDialogTest, AFriendsCloverIsAnsweredWithOneUnlessTheFriendGotOneToday)
{
    server.on("/giftbox/getGift", pomuserver::Reply("{}"));
    // The pass without a present has to come first, because sending the clover back records one
    // for f1 in the FriendInfo singleton and that record outlasts the pass.
    for (const bool presentedToday : {false, true}) {
        SCOPED_TRACE(presentedToday ? "presented today" : "not yet presented");
        if (presentedToday)
            FriendInfo::getInstance()->addPlayerToPlayerSend("f1", 4, 0);
        GiftListDialog* list = openBox({giftJson(1, 12, 101, 1, NOW + DAY)});
        ASSERT_NE(list, nullptr);
        const size_t presents = server.requestCount("/friend/presentClover");
        tap(row(list, 0), "button_all_get_1");
        BaseDialog* notice = nullptr;
        // The search is for the common base class, so the notice is found whichever of the two
        // opens and its type is judged afterwards.
        ASSERT_TRUE(waitFor([&] { return (notice = find<BaseDialog>(list)) != nullptr; }, "the notice"));
        settle(notice);
        if (presentedToday) {
            EXPECT_TRUE(isA<GiftGetDialog>(notice));
            notice->close(E_RESULT_OK);
            ASSERT_TRUE(waitClosed(notice));
            // Closing with OK must not be taken for the wish to send a clover; only the other
            // notice may lead to that request.
            EXPECT_EQ(server.requestCount("/friend/presentClover"), presents);
        } else {
            ASSERT_TRUE(isA<GiftGetPresentDialog>(notice));
            tap(nested(notice->getMainPlayer(), "dlg_giftlist_getsend"), "button_all_send_1");
            ASSERT_TRUE(waitFor([&] { return shown<CloverReplyDoneDialog>(list) != nullptr; }, "sent back"));
            EXPECT_EQ(server.requestCount("/friend/presentClover"), presents + 1);
            EXPECT_FALSE(FriendInfo::getInstance()->checkPresentClover("f1")) << "recorded for today";
        }
        list->close(E_RESULT_OK);
        ASSERT_TRUE(waitClosed(list));
    }
}

// The receive succeeds and only the return clover fails. The gift is therefore gone from the box,
// yet no present may be recorded for the friend, so that one can still be sent today.
TEST_F(GiftListDialogTest, AReturnCloverRefusedForAChangedFriendListTellsSoAndOpensNoDoneNotice)
{
    server.on("/giftbox/getGift", pomuserver::Reply("{}"));
    server.on("/friend/presentClover", pomuserver::Reply("{}", FriendInfo::RESULT_CODE_FRIEND_LIST_UPDATED));
    GiftListDialog* list = openBox({giftJson(1, 12, 101, 1, NOW + DAY)});
    ASSERT_NE(list, nullptr);
    tap(row(list, 0), "button_all_get_1");
    GiftGetPresentDialog* present = nullptr;
    ASSERT_TRUE(waitFor([&] { return (present = shown<GiftGetPresentDialog>(list)) != nullptr; }, "received"));
    settle(present);
    // Counted before the send, so that the reload of friends caused by the refusal can be told
    // from earlier ones.
    const size_t reloads = server.requestCount("/friend/friendList");
    tap(nested(present->getMainPlayer(), "dlg_giftlist_getsend"), "button_all_send_1");
    ASSERT_TRUE(waitFor([&] { return !messageShown().empty(); }, "the friend-list message"));
    EXPECT_EQ(messageShown(), "LS_MSG_UPDATED_FRIEND_LIST");
    EXPECT_EQ(shown<CloverReplyDoneDialog>(list), nullptr);
    EXPECT_TRUE(FriendInfo::getInstance()->checkPresentClover("f1")) << "no present recorded";
    EXPECT_TRUE(closeErrorDialog());
    // The reload follows the closing of the message. The done notice is looked for again
    // afterwards, since a late one would also be wrong.
    ASSERT_TRUE(waitFor([&] { return server.requestCount("/friend/friendList") == reloads + 1 && stepUntilIdle(); },
                        "the friends reloaded"));
    et::stepFrames(2);
    EXPECT_EQ(shown<CloverReplyDoneDialog>(list), nullptr);
    EXPECT_TRUE(visible(list->getPanel(), "ui_txt_giftbox_empty")) << "the received gift left the list";
    EXPECT_TRUE(list->isTapable());
}

// Gifts 1 to 4 are asked for and 5 to 12 are left out. Type excludes 5 to 8: gift 5 holds the same
// coins as gift 4 but has type 11. Commodity excludes 9 to 12, which have the ordinary type 1.
TEST_F(GiftListDialogTest, ReceiveAllLeavesOutTheGiftsReceivedAloneAnswersEachSenderOnceAndFetchesTheBoxAgain)
{
    // The claim-all receives what it asked for; three presents of one friend among them.
    server.on("/giftbox/getGift", pomuserver::Reply(R"({"coin":1000})"));
    GiftListDialog* list = openBox({
        giftJson(1, 12, 101, 1, NOW + DAY),
        giftJson(2, 12, 101, 1, NOW + DAY + 1),
        giftJson(3, 12, 101, 1, NOW + DAY + 2),
        giftJson(4, 1, 511, 300, NOW + DAY + 3),
        giftJson(5, 11, 511, 300, NOW + DAY),
        giftJson(6, 13, 101, 1, NOW + DAY),
        giftJson(7, 20, 502, 1, NOW + DAY),
        giftJson(8, 52, 502, 1, NOW + DAY),
        giftJson(9, 1, 110, 1, NOW + DAY),
        giftJson(10, 1, 801, 1, NOW + DAY),
        giftJson(11, 1, 701, 1, NOW + DAY),
        giftJson(12, 1, 631, 1, NOW + DAY),
    });
    ASSERT_NE(list, nullptr);
    const size_t fetches = server.requestCount("/giftbox/getGiftBoxList");
    ASSERT_NO_FATAL_FAILURE(claimAll(list));
    GiftGetAllDialog* summary = nullptr;
    ASSERT_TRUE(waitFor([&] { return (summary = shown<GiftGetAllDialog>(list)) != nullptr; }, "the summary"));
    std::vector<uint64_t> asked = lastAsked();
    // Sorted because only the set of gifts matters here, not the order in which the request names
    // them.
    std::sort(asked.begin(), asked.end());
    EXPECT_EQ(asked, (std::vector<uint64_t>{1, 2, 3, 4}));
    EXPECT_EQ(lastField("/giftbox/getGift", "paramId"), 0);
    ASSERT_TRUE(waitFor([&] { return stepUntilIdle(); }, "the presents"));
    // Gifts 1, 2 and 3 all come from f1, so the answers have to be counted by sender and not by
    // gift.
    EXPECT_EQ(server.requestCount("/friend/presentClover"), 1u) << "one return clover for the friend";
    // One row for the three clovers, merged to an amount of 3, and one for the coins.
    ASSERT_EQ(summary->getRows().size(), 2u);
    EXPECT_EQ(summary->getRows()[0].getAmount(), 3);
    EXPECT_EQ(me()->getCoin(), 1000);
    settle(summary);
    tap(summary->getMainPlayer(), "button_common_close2_1");
    ASSERT_TRUE(waitClosed(summary));
    // The new fetch brings back the gifts that the claim-all left out, and it must not start
    // before the summary has been closed.
    ASSERT_TRUE(waitFor([&] { return server.requestCount("/giftbox/getGiftBoxList") == fetches + 1 && stepUntilIdle(); },
                        "fetched again"));
    et::stepFrames(2);
    EXPECT_TRUE(list->isTapable());
}

// A single tap on an expired gift is turned down by the client, but the claim-all sends expired
// gifts too and leaves the decision to the server. With both refused there is nothing to sum up,
// so the same notice opens as for an empty box, this time after a request.
TEST_F(GiftListDialogTest, AClaimAllThatGrantsNothingSaysSoAndFetchesTheBoxAgain)
{
    // Expired gifts count for the claim-all; the server refuses both.
    server.on("/giftbox/getGift", pomuserver::Reply(R"({"giftErrorList":[{"giftboxSeq":1,"errorCode":24},
                                                                          {"giftboxSeq":2,"errorCode":24}]})"));
    GiftListDialog* list = openBox({giftJson(1, 1, 511, 300, NOW - 1000), giftJson(2, 1, 502, 3, NOW - 500)});
    ASSERT_NE(list, nullptr);
    const size_t fetches = server.requestCount("/giftbox/getGiftBoxList");
    ASSERT_NO_FATAL_FAILURE(claimAll(list));
    GiftFailGetAllDialog* nothing = nullptr;
    ASSERT_TRUE(waitFor([&] { return (nothing = shown<GiftFailGetAllDialog>(list)) != nullptr; }, "nothing came"));
    settle(nothing);
    tap(nested(nothing->getMainPlayer(), "dlg_giftlist_fail_all"), "button_common_ok_1");
    // The box is fetched even though nothing was gained, so that gifts the server no longer grants
    // can leave the list.
    ASSERT_TRUE(waitFor([&] { return server.requestCount("/giftbox/getGiftBoxList") == fetches + 1; }, "fetched again"));
}

// The prize is claimed through its address form and never through /giftbox/getGift. The form comes
// up by itself when the list opens and again from the prize's row.
TEST_F(GiftListDialogTest, ARealGoodsPrizeOpensItsAddressFormOnOpeningAndOnItsRowWithoutARequest)
{
    // The running prize campaign whose address page the form opens.
    PlatformSettings::getInstance().realGoodsHost = "https://present.test";
    EventInfo::getInstance()->addEventData("goods", 1, 23, NOW - DAY, NOW + 30 * DAY, 0, 0, 0, 0, false, {}, {}, 0, 0);
    GiftListDialog* list = openBox({giftJson(1, 21, 5000, 1, NOW + DAY), giftJson(2, 1, 511, 100, NOW + DAY)});
    ASSERT_NE(list, nullptr);
    RealGoodsAddressDialog* form = nullptr;
    ASSERT_TRUE(waitFor([&] { return (form = shown<RealGoodsAddressDialog>(list)) != nullptr; }, "the form"));
    settle(form);
    // Taken while the first form is open, so both closings are measured against the same number:
    // unchanged after the first, one more after the second.
    const size_t fetches = server.requestCount("/giftbox/getGiftBoxList");
    // Closed without the address page: nothing is fetched.
    tap(form->getMainPlayer(), "button_common_close2_1");
    ASSERT_TRUE(waitClosed(form));
    et::stepFrames(2);
    EXPECT_EQ(server.requestCount("/giftbox/getGiftBoxList"), fetches);
    ASSERT_TRUE(waitFor([&] { return list->isTapable(); }, "tappable"));
    // The prize's own row opens the form again; the address page taken, the box is fetched again.
    tap(row(list, 0), "button_all_get_1");
    ASSERT_TRUE(waitFor([&] { return (form = shown<RealGoodsAddressDialog>(list)) != nullptr; }, "the form again"));
    settle(form);
    tap(nested(form->getMainPlayer(), "dlg_otoku_address_dlg_otoku_ad_1"), "button_address_address");
    tap(nested(form->getMainPlayer(), "dlg_otoku_address_dlg_otoku_ad_1"), "button_address_address");
    // The form remembers that the address page was opened, and its closing uses this to decide
    // whether the box is fetched again. A second tap on the button must not undo it.
    EXPECT_TRUE(form->isAddressOpened());
    tap(form->getMainPlayer(), "button_common_close2_1");
    ASSERT_TRUE(waitClosed(form));
    ASSERT_TRUE(waitFor([&] { return server.requestCount("/giftbox/getGiftBoxList") == fetches + 1; }, "fetched again"));
    EXPECT_EQ(server.requestCount("/giftbox/getGift"), 0u) << "a prize is never received from the list";
}

// The tutorial has to be in the master data before it is started, and running before the list is
// opened, since the list's behaviour depends on it.
TEST_F(GiftListDialogTest, DuringTheGiftBoxTutorialOnlyKindTenGiftsCanBeReceived)
{
    loadMaster(R"({"MastTutorial":[{"tutorialId":10301,"type":0,"trigger":2,"stage":0,"nextId":0}]})");
    server.on("/giftbox/getGift", pomuserver::Reply("{}"));
    TutorialManager::getInstance()->startTutorial(GiftListDialog::TUTORIAL_GIFT_BOX);
    ASSERT_TRUE(TutorialManager::getInstance()->isPlaying(GiftListDialog::TUTORIAL_GIFT_BOX));
    GiftListDialog* list = openBox({giftJson(1, 10, 511, 100, NOW + DAY), giftJson(2, 1, 511, 100, NOW + 2 * DAY)});
    ASSERT_NE(list, nullptr);
    // Starts with a value other than the expected one, so that MIDDLE can only have been written
    // by the call through its reference parameter.
    BaseWnd::EFocusAnime focus = BaseWnd::FOCUS_ANIME_LARGE;
    EXPECT_EQ(list->getTutorialFocusPart(GiftListDialog::TUTORIAL_FOCUS_RECEIVE, focus),
              row(list, 0)->spriteOfPart("button_all_get_1"));
    EXPECT_EQ(focus, BaseWnd::FOCUS_ANIME_MIDDLE);
    EXPECT_EQ(list->getTutorialFocusPart(GiftListDialog::TUTORIAL_FOCUS_CLOSE, focus),
              list->getMainPlayer()->spriteOfPart("button_common_close2_1"));
    // Row 1 holds a gift of type 1. The tap must neither send a request nor lock the list, or the
    // player could not go on to the gift the tutorial points at.
    tap(row(list, 1), "button_all_get_1");
    et::stepFrames(5);
    EXPECT_EQ(server.requestCount("/giftbox/getGift"), 0u);
    EXPECT_TRUE(list->isTapable()) << "the tap does nothing";
    tap(row(list, 0), "button_all_get_1");
    ASSERT_TRUE(waitFor([&] { return shown<GiftGetDialog>(list) != nullptr; }, "the special gift"));
    EXPECT_EQ(lastAsked(), std::vector<uint64_t>{1});
}

// Replies other than the box fetch may carry a giftList too, and the open dialog has to follow
// them. The box goes from two gifts to none and then to one that was not there before.
TEST_F(GiftListDialogTest, AnotherReplyThatCarriesTheBoxRedrawsTheOpenList)
{
    server.on("/giftbox/getGift", pomuserver::Reply("{}"));
    GiftListDialog* list = openBox({giftJson(1, 1, 511, 300, NOW + DAY), giftJson(2, 1, 511, 400, NOW + 2 * DAY)});
    ASSERT_NE(list, nullptr);
    auto* shownRows = dynamic_cast<ListLayer*>(list->getList());
    ASSERT_NE(shownRows, nullptr);
    // The map's badge check answers while the box is open, with the box as the server holds it now.
    const auto badgeReplyCarries = [&](const std::vector<std::string>& gifts) {
        // The box travels inside the reply to the badge check. Stepping until idle makes sure that
        // it has been handled before the rows are counted.
        server.on("/player/checkBadge", pomuserver::Reply(listReply(gifts)));
        NoticeInfo::getInstance()->reqCheckBadge();
        return stepUntilIdle();
    };
    ASSERT_TRUE(badgeReplyCarries({}));
    // Asks the data source itself, so a list that merely hides its old rows would not pass.
    EXPECT_EQ(shownRows->getDataSource()->numberOfCellsInTableView(shownRows), 0);
    EXPECT_TRUE(visible(list->getPanel(), "ui_txt_giftbox_empty"));

    ASSERT_TRUE(badgeReplyCarries({giftJson(3, 1, 511, 700, NOW + DAY)}));
    EXPECT_EQ(shownRows->getDataSource()->numberOfCellsInTableView(shownRows), 1);
    EXPECT_FALSE(visible(list->getPanel(), "ui_txt_giftbox_empty"));
    EXPECT_EQ(label(row(list, 0), "systemfont_3"), "700");
    // The row must be bound to the new gift 3 and not just show its amount, which the sequence in
    // the request proves.
    tap(row(list, 0), "button_all_get_1");
    ASSERT_TRUE(waitFor([&] { return shown<GiftGetDialog>(list) != nullptr; }, "the new row received"));
    EXPECT_EQ(lastAsked(), std::vector<uint64_t>{3});
}

TEST_F(GiftListDialogTest, AReceiveButtonHeldWhileAReplyRedrawsTheBoxActsAtTheLiftOnTheGiftPressed)
{
    // A finger rests on the first row's receive button while the map's badge check answers with the box and the
    // rows are made anew under it. The lift receives the gift pressed; a row that shows another gift by then
    // takes nothing.
    server.on("/giftbox/getGift", pomuserver::Reply("{}"));
    const std::string first = giftJson(1, 1, 511, 300, NOW + DAY);
    const std::string second = giftJson(2, 1, 511, 400, NOW + 2 * DAY);
    struct Case {
        const char* name;
        std::vector<std::string> redrawn;
        // The sequences the lift is to ask for; an empty list means that no request may go out.
        std::vector<uint64_t> asked;
    };
    const Case cases[] = {
        {"the same box", {first, second}, {1}},
        {"the gift pressed gone", {second}, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        GiftListDialog* list = openBox({first, second});
        ASSERT_NE(list, nullptr);
        // Holds the old row beyond the redraw. Without this reference its memory could be reused
        // for the new row, and comparing the two pointers would say nothing.
        const engine::RefPtr<AnimationPlayer> pressed(row(list, 0));
        ASSERT_NE(pressed, nullptr);
        const size_t asks = server.requestCount("/giftbox/getGift");
        // Worked out before the redraw and used for press and lift alike, so the finger does not
        // move.
        const engine::Vec2 at = pomutest::buttonHitPoint(pressed->spriteOfPart("button_all_get_1"));
        et::touchBegin(at);
        et::stepFrames(3);
        server.on("/player/checkBadge", pomuserver::Reply(listReply(c.redrawn)));
        NoticeInfo::getInstance()->reqCheckBadge();
        ASSERT_TRUE(stepUntilIdle());
        // Makes sure that the row really was replaced while pressed; otherwise the lift would
        // merely hit the same button again.
        ASSERT_NE(row(list, 0), pressed.get()) << "the row was made anew";
        et::stepFrames(3);
        et::touchEnd(at);
        if (c.asked.empty()) {
            // Nothing can be waited for when nothing is to happen, so a number of frames is
            // stepped to give a wrong receive time to show.
            et::stepFrames(30);
            EXPECT_EQ(server.requestCount("/giftbox/getGift"), asks);
            EXPECT_EQ(shown<GiftGetDialog>(list), nullptr);
        } else {
            ASSERT_TRUE(waitFor([&] { return shown<GiftGetDialog>(list) != nullptr; }, "the gift received at the lift"));
            EXPECT_EQ(server.requestCount("/giftbox/getGift"), asks + 1);
            EXPECT_EQ(lastAsked(), c.asked);
        }
        list->close(E_RESULT_OK);
        ASSERT_TRUE(waitClosed(list));
    }
}

// The data source must go on serving the old three gifts until the new box has arrived. Coming
// back to the foreground in between must not leave rows without their gift.
TEST_F(GiftListDialogTest, AForegroundReturnWhileTheBoxIsFetchedKeepsTheRowsWhole)
{
    GiftListDialog* list = openBox({giftJson(1, 1, 511, 300, NOW - 1000), giftJson(2, 1, 502, 3, NOW + DAY),
                                    giftJson(3, 1, 101, 1, NOW + 2 * DAY)});
    ASSERT_NE(list, nullptr);
    // Replaces the reply for the next fetch: only gift 2 will be left, so a change from 3 rows to
    // 1 marks the arrival of the new box.
    server.on("/giftbox/getGiftBoxList", pomuserver::Reply(listReply({giftJson(2, 1, 502, 3, NOW + DAY)})));
    // The expired gift's message leads to a new fetch of the box, held by the server.
    tap(row(list, 0), "button_all_get_1");
    ASSERT_TRUE(waitFor([&] { return !messageShown().empty(); }, "expired"));
    // The replies are held before the message is closed, because the closing sends the fetch and
    // its answer could otherwise arrive before the foreground event.
    server.holdReplies();
    const size_t fetches = server.requestCount("/giftbox/getGiftBoxList");
    EXPECT_TRUE(closeErrorDialog());
    ASSERT_TRUE(waitFor([&] { return server.requestCount("/giftbox/getGiftBoxList") == fetches + 1; }, "in flight"));
    EventManager::dispatch(EventName::EVENT_ENTER_FOREGROUND);
    et::stepFrames(2);
    auto* shownRows = dynamic_cast<ListLayer*>(list->getList());
    ASSERT_NE(shownRows, nullptr);
    EXPECT_EQ(shownRows->getDataSource()->numberOfCellsInTableView(shownRows), 3);
    // The last of the old rows is gift 3 with an amount of 1; reading it shows that its data is
    // still in place while the fetch is under way.
    EXPECT_EQ(label(row(list, 2), "systemfont_3"), "1");
    server.releaseReplies();
    ASSERT_TRUE(waitFor([&] { return list->isTapable(); }, "the new box"));
    EXPECT_EQ(order(), std::vector<uint64_t>{2});
    EXPECT_EQ(shownRows->getDataSource()->numberOfCellsInTableView(shownRows), 1);
}

} // namespace
} // namespace dialogtest
