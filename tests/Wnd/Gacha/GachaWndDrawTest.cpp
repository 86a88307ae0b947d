// The gacha draw through the engine against the local game server: a draw
// button, the confirm dialog and its prices, the request and what it carries,
// the roll, the result dialogs, draw again and back to idle; the reply codes,
// the ten-draw and its presentation, the box draw and its bonus.

#include "support/GachaScreenTest.h"
#include "support/MainLoopWait.h"

#include "App/PlayerPomuData.h"
#include "Core/EventManager.h"
#include "Core/EventName.h"
#include "Core/LocalizedManager.h"
#include "Data/GachaInfo.h"
#include "Data/GachaSerialData.h"
#include "Dialog/Gacha/BoxGachaConfirmDialog.h"
#include "Dialog/Gacha/BoxGachaGetRewardDialog.h"
#include "Dialog/Gacha/GachaConfirmDialog.h"
#include "Dialog/Gacha/GachaResultNewDialog.h"
#include "Dialog/Gacha/GachaSerialResultDialog.h"
#include "Dialog/Shop/RubyShopDialog.h"
#include "Http/HttpInfo.h"
#include "UI/CommonDialog.h"
#include "UI/Player/AnimationPartSprite.h"
#include "UI/Player/AnimationPlayer.h"
#include "UI/Player/NumberSpriteCell.h"
#include "Wnd/Gacha/GachaWnd.h"

#include "engine/FileUtils.h"
#include "engine/testing/EngineTesting.h"

#include <rapidjson/document.h>

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

namespace {

namespace et = engine::testing;

// Draws go to the local server, so waits are bounded by time, not by a count of frames a busy machine
// may run before the reply lands.
bool untilServed(const std::function<bool()>& predicate, const char* what)
{
    // The result is handed back so that callers can wrap the wait in ASSERT_TRUE. The text goes to
    // stderr on a timeout, because the test output alone would show just the source of the
    // predicate.
    if (pomutest::stepUntil(predicate))
        return true;
    std::fprintf(stderr, "never happened: %s\n", what);
    return false;
}
using pomutest::GachaScreenTest;

// The ruby gacha pays 50 (sale 30), the coin gacha 300, the box 70 (sale 60); 100 points make a point draw.
const char* const COMMODITIES = R"("MastCommodity":[
    {"commodityId":11,"priceType":20,"price":100},
    {"commodityId":1001,"priceType":0,"price":50,"discountPrice":30},
    {"commodityId":1002,"priceType":10,"price":300,"discountPrice":200},
    {"commodityId":1003,"priceType":0,"price":70,"discountPrice":60},
    {"commodityId":1004,"priceType":0,"price":0,"discountPrice":0}])";

// One row of the gacha table. The first draw uses the same commodity as later ones, so a test's
// price does not depend on how often the player has drawn. The point draw is paid with row 11,
// which costs 100.
std::string gachaRow(int id, int type, int commodity)
{
    const std::string c = std::to_string(commodity);
    return "{\"gachaId\":" + std::to_string(id) + ",\"gachaType\":" + std::to_string(type) +
           ",\"normalCommodityId\":" + c + ",\"firstCommodityId\":" + c + ",\"gachapoCommodityId\":11}";
}

// The fixture gives a player past the gacha tutorial with enough rubies and coins for each of the
// normal draws. Tests about missing funds lower the rubies afterwards, and the tutorial's price
// test takes the finished tutorial back.
class GachaWndDrawTest : public GachaScreenTest
{
  protected:
    void SetUp() override
    {
        GachaScreenTest::SetUp();
        completeGachaTutorial();
        me().setRuby(1000, 0, 1000);
        me().setCoin(1000);
    }

    /// The ruby gacha 11, the event gacha 31 (paid with the free row 1004) and the box gacha 61 with two
    /// slots.
    void openGachas()
    {
        // The master data comes before the line-ups that refer to it. The box's line-up carries no
        // rows of its own: its two slots, 801 and 802, come from the box table here.
        setMaster(
            std::string(COMMODITIES) + ",\"MastGacha\":[" + gachaRow(11, 1, 1001) + "," +
            gachaRow(31, 3, 1004) + "," + gachaRow(61, 11, 1003) + "]" +
            R"(,"MastBoxGachaLineup":[{"gachaId":61,"order":1,"pomuId":801},{"gachaId":61,"order":2,"pomuId":802}])");
        fetchLineup({lineup(11, 1, "[" + row(901, 1) + "]"), lineup(31, 3, "[" + row(931, 2) + "]"),
                     lineup(61, 11, "[]")});
    }

    /// Opens the window and turns to the page of the gacha (the event page comes first).
    GachaWnd* openAt(int gachaId, std::vector<int>* codes = nullptr)
    {
        // The codes vector, if given, collects the results the window closes with, so it has to
        // outlive the window. Turning the page is skipped when the gacha is already in front.
        GachaWnd* wnd = openGachaWnd(codes);
        if (wnd && wnd->getGachaId() != gachaId) {
            wnd->changeGachaByGachaList(gachaId);
            settlePage(wnd);
        }
        // A function that returns a value cannot use the ASSERT macros, so a missing window is
        // recorded as page -1 and handed back as null.
        EXPECT_EQ(wnd ? wnd->getGachaId() : -1, gachaId);
        return wnd;
    }
    // Returns the first match depth first, the root included, and null for a null root. Closing
    // dialogs still count, which is why tests wait for a null result to know that a dialog has
    // really gone.
    template <typename T> static T* find(engine::Node* root)
    {
        if (!root)
            return nullptr;
        if (auto* hit = dynamic_cast<T*>(root))
            return hit;
        for (engine::Node* child : root->getChildren())
            if (T* hit = find<T>(child))
                return hit;
        return nullptr;
    }
    /// Runs frames until a dialog of the type has opened (tappable, or only there when another opens on it).
    template <typename T> T* waitFor(engine::Node* root, bool tappable = true)
    {
        // The tree is searched anew on each poll, so a dialog that is replaced meanwhile is not
        // kept as a stale pointer. After a timeout the result may be null, so callers check it
        // before use.
        T* found = nullptr;
        EXPECT_TRUE(untilServed([&] { return (found = find<T>(root)) && (!tappable || found->isTapable()); }, "opened"));
        return found;
    }
    CommonDialog* waitForMessage()
    {
        // Covers messages put on the dialog layer under the shared node name. Messages opened
        // inside the window, such as the one about returned rubies, are looked for with find on
        // the window instead.
        CommonDialog* found = nullptr;
        EXPECT_TRUE(untilServed([&] {
                found = dynamic_cast<CommonDialog*>(dialogLayer->getChildByName(CommonDialog::NODE_NAME));
                return found && found->isTapable();
            }, "a message"));
        return found;
    }
    /// The body of the last request to the path.
    rapidjson::Document lastBody(const std::string& path) const
    {
        // Each matching request is parsed over the one before, so the last one remains. If the
        // path was never requested the document stays null and has no members to read; tests wait
        // for the request count first.
        rapidjson::Document body;
        for (const auto& request : server.requests())
            if (request.path == path)
                body.Parse(request.body.c_str());
        return body;
    }
    static int shownNumber(AnimationPlayer* player, const std::string& part)
    {
        // The number is a child of the player nested in the part. A missing part or cell gives -1,
        // which cannot be mistaken for a price, not even for the free draw's 0.
        AnimationPlayer* holder = nested(player, part);
        auto* cell =
            holder ? dynamic_cast<NumberSpriteCell*>(holder->getChildByName("NumberSprite")) : nullptr;
        return cell ? cell->getShownNumber() : -1;
    }
    static std::string drawnPomu(int pomuId, int skillLevel)
    {
        return "{\"pomuId\":" + std::to_string(pomuId) +
               ",\"level\":1,\"skillLevel\":" + std::to_string(skillLevel) + "}";
    }
};

// --- A single draw from its button to draw again ---

TEST_F(GachaWndDrawTest, ASingleRubyDrawConfirmsTheSalePriceSendsOnceRollsShowsTheNewPieceAndDrawsAgain)
{
    openGachas();
    // The sale starts before the window opens, so the screen is built with it and offers the sale
    // button. Starting it afterwards leads to the shop change message instead.
    openSale(1, 8);
    GachaWnd* wnd = openAt(11);
    // A non-zero time is the precondition for the check after the request, where the purchase must
    // have reset it to 0.
    ASSERT_NE(GachaInfo::getInstance()->getGachaLineupFetchTime(), 0);
    server.on("/commodity/buyGacha",
              pomuserver::Reply("{\"pomuId\":901,\"playerPomu\":[" + drawnPomu(901, 1) +
                                "],\"ruby\":0,\"freeRuby\":970,\"addGachaPoint\":0}"));

    tap(wnd->getCurrentGachaPlayer(), "button_gacha_pomugami_1-sale");
    auto* confirm = waitFor<GachaConfirmDialog>(wnd);
    ASSERT_NE(confirm, nullptr);
    EXPECT_EQ(confirm->getMotionName(), "dlg_gacha_ruby");
    // The prices sit two players deep: the dialog's layout, then the set for a sale. That set
    // shows both the normal 50 and the reduced 30, while the set without a sale has to be hidden.
    AnimationPlayer* layout = nested(confirm->getMainPlayer(), "dlg_gacha_dlg_gacha_ruby_1");
    AnimationPlayer* prices = nested(layout, "num_set_ruby_num_set_2_sale_1");
    EXPECT_EQ(shownNumber(prices, "num_set_right_num_2digit_1"), 50);
    EXPECT_EQ(shownNumber(prices, "num_shop_sale_2digit_1"), 30) << "the sale price with the discount";
    EXPECT_FALSE(visible(layout, "num_set_ruby_num_set_2"));

    tap(layout, "button_common_ok_1");
    // This waits for the request only and not for its result, so the window is caught while the
    // draw is under way. It must refuse taps then, or a second draw could be sent.
    ASSERT_TRUE(untilServed([&] { return server.requestCount("/commodity/buyGacha") == 1; }, "sent"));
    EXPECT_FALSE(wnd->isTapable());
    EXPECT_EQ(GachaInfo::getInstance()->getGachaLineupFetchTime(), 0)
        << "the next line-up comes from the server";
    const rapidjson::Document body = lastBody("/commodity/buyGacha");
    EXPECT_EQ(body["gachaId"].GetInt(), 11);
    EXPECT_EQ(body["commodityId"].GetInt(), 1001);
    // No draw came before in this row, so the count sent is 0. The flag in the next check tells
    // the server that the sale price was shown and agreed to.
    EXPECT_EQ(body["consecutiveCount"].GetInt(), 0);
    EXPECT_EQ(body["discountFlg"].GetInt(), 1);

    auto* result = waitFor<GachaResultNewDialog>(wnd);
    ASSERT_NE(result, nullptr);
    EXPECT_EQ(wnd->getRollLabel(), "anm_gacha_open/gacha_open_pomu");
    // The roll is played as three parts without a gap: 0 to 208, 209 to 269, and from 270 on. Each
    // begins one frame after the last one's end; the third's end is left open here.
    ASSERT_EQ(wnd->getRollRanges().size(), 3u);
    EXPECT_EQ(wnd->getRollRanges()[0], std::make_pair(0, 208));
    EXPECT_EQ(wnd->getRollRanges()[1], std::make_pair(209, 269));
    EXPECT_EQ(wnd->getRollRanges()[2].first, 270);
    // The sale price was taken: 1000 - 30 = 970, as the reply says.
    EXPECT_EQ(me().getFreeRuby(), 970);
    EXPECT_EQ(me().getPlayerGachaCount(11), 1);
    EXPECT_FALSE(visible(result->getMainPlayer(), "button_common_ok_1")) << "a single draw: again or close";
    EXPECT_FALSE(visible(result->getMainPlayer(), "layout_gachapoint")) << "no points were earned";

    tap(result->getMainPlayer(), "button_pmlist_gacha_again_1");
    GachaConfirmDialog* again = nullptr;
    // Drawing again counts the finished draw as one in a row and goes back to the confirm dialog,
    // so another purchase needs another OK. The count alone could be set before the dialog is
    // there, hence both are waited for.
    ASSERT_TRUE(untilServed([&] {
            return me().getGachaConsecutiveCount() == 1 && (again = find<GachaConfirmDialog>(wnd)) &&
                   again->isTapable();
        }, "the confirm dialog again, one draw in a row"));
    tap(nested(again->getMainPlayer(), "dlg_gacha_dlg_gacha_ruby_1"), "button_common_cancel_1");
    ASSERT_TRUE(
        untilServed([&] { return wnd->isTapable() && !find<GachaConfirmDialog>(wnd); }, "idle"));
    // Cancelling breaks the row of draws. A count left at 1 would be carried into the next,
    // unrelated draw.
    EXPECT_EQ(me().getGachaConsecutiveCount(), 0);
    EXPECT_EQ(server.requestCount("/commodity/buyGacha"), 1u) << "a cancel sends nothing";
}

TEST_F(GachaWndDrawTest, ADrawThatCannotBePaidOpensTheRubyShopAndSendsNothing)
{
    openGachas();
    // Ten rubies do not cover the price of 50. For this gacha the funds are tested before the
    // confirm dialog, which must therefore not appear; the beginner and spotlight draws further
    // down test them after it.
    me().setRuby(10, 0, 10);
    GachaWnd* wnd = openAt(11);
    tap(wnd->getCurrentGachaPlayer(), "button_gacha_pomugami_1");
    ASSERT_TRUE(untilServed([&] { return wnd->getShopDialog() != nullptr; }, "the ruby shop"));
    EXPECT_NE(dynamic_cast<RubyShopDialog*>(wnd->getShopDialog()), nullptr);
    EXPECT_EQ(find<GachaConfirmDialog>(wnd), nullptr);
    EXPECT_EQ(server.requestCount("/commodity/buyGacha"), 0u);
}

TEST_F(GachaWndDrawTest, ASaleThatBeganWhileTheScreenWasOpenShowsTheShopChangeInsteadOfTheDraw)
{
    openGachas();
    std::vector<int> codes;
    GachaWnd* wnd = openAt(11, &codes);
    // The window was built without the sale and its button still shows the old price. The tap has
    // to notice the difference before anything is confirmed at a price that no longer holds.
    openSale(1, 8);
    tap(wnd->getCurrentGachaPlayer(), "button_gacha_pomugami_1");
    CommonDialog* message = waitForMessage();
    ASSERT_NE(message, nullptr);
    // No texts are loaded in these tests, so a message shows its key and the key can be compared
    // directly.
    EXPECT_EQ(message->getMessage(), "LS_MSG_SHOP_UPDATE");
    EXPECT_EQ(find<GachaConfirmDialog>(wnd), nullptr);
    message->close(E_RESULT_OK);
    ASSERT_TRUE(untilServed([&] { return !codes.empty(); }, "closed"));
    // The window closes itself with the reopen code, so that the screen is built again with the
    // current sale.
    EXPECT_EQ(codes, (std::vector<int>{E_RESULT_REOPEN}));
}

// --- Reply codes ---

TEST_F(GachaWndDrawTest, NothingLeftToDrawSaysSoAndHandsTheWindowBackWithoutARoll)
{
    openGachas();
    GachaWnd* wnd = openAt(11);
    // Two different codes must lead to the same message. The request is made directly, without
    // button and confirm dialog, since only the handling of the reply matters here.
    for (int code : {11103, 11001}) {
        server.on("/commodity/buyGacha", pomuserver::Reply("{}", code));
        wnd->reqBuyGacha(11, 1001, false);
        CommonDialog* message = waitForMessage();
        ASSERT_NE(message, nullptr) << code;
        EXPECT_EQ(message->getMessage(), "LS_MSG_COMPLETE_GACHA");
        EXPECT_EQ(message->getTitle(), "LS_TEXT_MAINTENANCE");
        // The window is released while the message is still open and not on its OK, because no
        // roll follows that would release it later.
        EXPECT_TRUE(wnd->isTapable());
        EXPECT_TRUE(wnd->getRollRanges().empty());
        message->close(E_RESULT_OK);
        // The next pass looks for a message by the same node name, so the old one must be gone or
        // it would be taken for the new one.
        ASSERT_TRUE(
            untilServed([&] { return !dialogLayer->getChildByName(CommonDialog::NODE_NAME); }, "gone"));
    }
    // The box has its own code for an empty box.
    server.on("/commodity/buyBoxGacha", pomuserver::Reply("{}", 11101));
    wnd->reqBuyBoxGacha(61, 1003, false);
    CommonDialog* message = waitForMessage();
    ASSERT_NE(message, nullptr);
    EXPECT_EQ(message->getMessage(), "LS_MSG_COMPLETE_GACHA");
    EXPECT_TRUE(wnd->isTapable());
}

TEST_F(GachaWndDrawTest, AnEndedGachaSaysSoAndReopensTheScreen)
{
    openGachas();
    std::vector<int> codes;
    GachaWnd* wnd = openAt(11, &codes);
    server.on("/commodity/buySerialGacha", pomuserver::Reply("{}", 11002));
    // The term message is tested through the ten-draw request. Unlike a gacha with nothing left,
    // an ended one cannot stay on the screen, so the OK closes the window for a reopen.
    wnd->reqBuySerialGacha(11, 1001, false, 0);
    CommonDialog* message = waitForMessage();
    ASSERT_NE(message, nullptr);
    EXPECT_EQ(message->getMessage(), "LS_MSG_NOT_GACHA_TERM");
    EXPECT_EQ(message->getTitle(), "LS_TEXT_NOT_GACHA_TERM");
    message->close(E_RESULT_OK);
    ASSERT_TRUE(untilServed([&] { return !codes.empty(); }, "closed"));
    EXPECT_EQ(codes, (std::vector<int>{E_RESULT_REOPEN}));
}

TEST_F(GachaWndDrawTest, AnUnlistedCodeTakesTheErrorPathAndPlaysNoRoll)
{
    openGachas();
    GachaWnd* wnd = openAt(11);
    // The body names a drawn piece although the code reports a failure. The code must decide: a
    // client that read the body first would start a roll for a draw that did not happen.
    server.on("/commodity/buyGacha", pomuserver::Reply("{\"pomuId\":901}", 10500));
    wnd->reqBuyGacha(11, 1001, false);
    CommonDialog* message = waitForMessage();
    ASSERT_NE(message, nullptr);
    EXPECT_EQ(message->getTitle(), "LS_TEXT_SERVER_ERROR");
    // A roll would start some frames after the reply, so a few are run before its absence is
    // checked.
    et::stepFrames(10);
    EXPECT_TRUE(wnd->getRollRanges().empty());
    EXPECT_EQ(find<GachaResultNewDialog>(wnd), nullptr);
}

// --- Ten draws ---

TEST_F(GachaWndDrawTest, ATenDrawSkippedOpensTheTenResultsAtOnceAndTellsTheReturnedRubiesOnce)
{
    openGachas();
    GachaWnd* wnd = openAt(11);
    // Two results are enough to stand for ten: the third place on the result page then has to stay
    // hidden. The 100 returned rubies are told in a message of their own.
    server.on(
        "/commodity/buySerialGacha",
        pomuserver::Reply(R"({"gachaResultList":[{"resultIndex":0,"pomuId":901,"level":1,"skillLevel":1},
                                                       {"resultIndex":1,"pomuId":902,"level":1,"skillLevel":1}],
                                  "returnRuby":100})"));
    wnd->reqBuySerialGacha(11, 1001, false, 0);
    AnimationPlayer* roll = nullptr;
    // The roll is found by its node name as soon as it plays, because the skip button has to be
    // tapped before it runs out.
    ASSERT_TRUE(untilServed([&] { return (roll = dynamic_cast<AnimationPlayer*>(wnd->getChildByName("GachaRoll"))); }, "the ten-draw roll"));
    EXPECT_EQ(wnd->getRollLabel(), "anm_gacha_open_10/gacha_open_pomu_10");
    tap(roll, "button_skip_all_skip_all_1");
    // The dialog is not required to be tappable, since the message about the returned rubies opens
    // on top of it and may take over before that.
    auto* results = waitFor<GachaSerialResultDialog>(wnd, false);
    ASSERT_NE(results, nullptr);
    EXPECT_EQ(find<GachaResultNewDialog>(wnd), nullptr) << "no one-by-one presentation";
    EXPECT_FALSE(visible(results->getMainPlayer(), "ch_gacha_10_3"));
    CommonDialog* message = nullptr;
    ASSERT_TRUE(
        untilServed([&] { return (message = find<CommonDialog>(wnd)); }, "the returned rubies"));
    EXPECT_EQ(message->getTitle(), "LS_TEXT_MAINTENANCE");
    // The amount is cleared when the message opens. Otherwise a later draw would tell the same 100
    // again.
    EXPECT_EQ(me().getReturnRuby(), 0) << "told once";
}

TEST_F(GachaWndDrawTest, SkipAllInTheOneByOnePresentationOpensTheTenResults)
{
    openGachas();
    GachaWnd* wnd = openAt(11);
    GachaInfo* gacha = GachaInfo::getInstance();
    // The list and the two owned pieces are filled in by hand, with no request and no roll, so the
    // presentation starts directly from the stored results. The list is emptied first because it
    // lives in a singleton.
    gacha->clearGachaSerialDataList();
    gacha->addGachaSerialData(0, 0, 1, 901, 1, false);
    gacha->addGachaSerialData(1, 1, 1, 902, 1, false);
    for (int pomuId : {901, 902}) {
        PlayerPomuData record;
        record.pomuId = pomuId;
        me().setPlayerPomuData(record);
    }
    wnd->openSerialGachaResultDialog(11);
    auto* first = waitFor<GachaResultNewDialog>(wnd);
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first->getPomuId(), 901);
    EXPECT_TRUE(first->isSerial());
    // The skip is tapped on the first of two pieces. With one piece only, the ten results would
    // come next anyway and the test would prove nothing.
    tap(first->getMainPlayer(), "button_skip_all_skip_all_1");
    auto* results = waitFor<GachaSerialResultDialog>(wnd);
    ASSERT_NE(results, nullptr);
    EXPECT_EQ(find<GachaResultNewDialog>(wnd), nullptr) << "the second character is not presented";
}

TEST_F(GachaWndDrawTest, AnEmptyTenDrawEndsWithATappableWindow)
{
    openGachas();
    GachaWnd* wnd = openAt(11);
    // With no results there is no piece to present, so the result page must open by itself.
    // Closing it has to release the window as after a full draw.
    GachaInfo::getInstance()->clearGachaSerialDataList();
    wnd->openSerialGachaResultDialog(11);
    auto* results = waitFor<GachaSerialResultDialog>(wnd);
    ASSERT_NE(results, nullptr);
    tap(results->getMainPlayer(), "button_common_close2_1");
    ASSERT_TRUE(
        untilServed([&] { return wnd->isTapable() && !find<GachaSerialResultDialog>(wnd); }, "idle"));
}

TEST_F(GachaWndDrawTest, ReturnedRubiesShowTheUnitAndCountAndAFreeRowTheTotalAsOneUnit)
{
    std::filesystem::create_directories(dir.file("localized"));
    auto writeTexts = [this](const std::string& content) {
        // The stream is a temporary and closes at the end of this statement, so the text is on
        // disk before it is read. The cached file entries are dropped next, and setting the
        // language again loads the new content.
        std::ofstream(dir.file("localized/Localized_en")) << content;
        engine::FileUtils::getInstance()->purgeCachedEntries();
        ASSERT_TRUE(LocalizedManager::getInstance()->setCurrentLanguage(LanguageType::ENGLISH));
    };
    writeTexts("LS_MSG_NOT_GACHA_RETURN_RUBY = \"%d x %d = %d\";\n");
    // The count is the total divided by the unit: 100 / 50 = 2. With a unit of zero or less there
    // is nothing to divide by, so the total becomes the unit and the count is 1, as in 100 x 1 and
    // 40 x 1.
    EXPECT_EQ(GachaSerialResultDialog::returnRubyMessage(50, 100), "50 x 2 = 100");
    EXPECT_EQ(GachaSerialResultDialog::returnRubyMessage(0, 100), "100 x 1 = 100") << "no division by zero";
    EXPECT_EQ(GachaSerialResultDialog::returnRubyMessage(-5, 40), "40 x 1 = 40");
    // Other tests read the keys themselves.
    writeTexts("\n");
}

// --- The box ---

TEST_F(GachaWndDrawTest, ABoxDrawMarksItsSlotAndTheBonusFollowsTheLastSlot)
{
    openGachas();
    GachaInfo* gacha = GachaInfo::getInstance();
    GachaWnd* wnd = openAt(61);
    ASSERT_EQ(gacha->getBoxGachaId(), 61);
    // Slot 1 is marked as drawn, so the reply's slot 2 empties the box and earns the bonus.
    gacha->updateBoxGachaData(61, 801, 1, 1);
    server.on(
        "/commodity/buyBoxGacha",
        pomuserver::Reply(R"({"order":2,"pomuId":802,"playerPomu":[{"pomuId":802,"level":1,"skillLevel":1}],
                                  "bonusRewardList":[{"commodityId":1,"paramId":0,"amount":5}]})"));
    tap(wnd->getCurrentGachaPlayer(), "button_gacha_pomugami_1");
    auto* confirm = waitFor<BoxGachaConfirmDialog>(wnd);
    ASSERT_NE(confirm, nullptr);
    tap(nested(confirm->getMainPlayer(), "dlg_gacha_dlg_gacha_box_1"), "button_common_ok_1");
    auto* result = waitFor<GachaResultNewDialog>(wnd);
    ASSERT_NE(result, nullptr);
    // The draw is stored by the time the result shows: slot 2 has status 1 and the box has nothing
    // left to play. The bonus waits until the result is closed.
    EXPECT_EQ(gacha->getBoxGachaData(61, 2)->getStatus(), 1);
    EXPECT_FALSE(gacha->isPlayBoxGacha());
    EXPECT_EQ(wnd->getRollLabel(), "anm_gacha_open_box/gacha_open_box");
    tap(result->getMainPlayer(), "button_common_close2_1");
    auto* bonus = waitFor<BoxGachaGetRewardDialog>(wnd);
    ASSERT_NE(bonus, nullptr);
    tap(nested(bonus->getMainPlayer(), "dlg_gacha_box_bonus"), "button_common_ok_1");
    ASSERT_TRUE(
        untilServed([&] { return wnd->isTapable() && !find<BoxGachaGetRewardDialog>(wnd); }, "idle"));
    // The stored bonus is reset to 0 after it has been shown, so a further draw or a reopened
    // window does not hand it out again.
    EXPECT_EQ(gacha->getBoxGachaRewardCommodityId(), 0) << "the bonus is handed out once";
}

TEST_F(GachaWndDrawTest, ABoxReplyThatNamesNoUndrawnSlotOfItsCharacterIsMalformedAndStoresNothing)
{
    openGachas();
    GachaInfo* gacha = GachaInfo::getInstance();
    struct Case
    {
        const char* draw;
        const char* what;
    };
    // The one valid reply would be order 2 with character 802. The first two cases drop one half
    // of it, and the others name a slot outside the box, a pair that does not match, and a slot
    // whose status is already 1.
    const Case cases[] = {{R"("pomuId":802)", "no slot"},
                          {R"("order":2)", "no character"},
                          {R"("order":9,"pomuId":802)", "a slot the box has not"},
                          {R"("order":2,"pomuId":801)", "another character than the slot's"},
                          {R"("order":1,"pomuId":801)", "a slot already drawn"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        GachaWnd* wnd = openAt(61);
        ASSERT_NE(wnd, nullptr);
        // Slot 1 holds 801 and is drawn already; slot 2 holds 802.
        gacha->updateBoxGachaData(61, 801, 1, 1);
        // Everything else a draw carries: rubies, the drawn piece's row, the box's bonus.
        server.on("/commodity/buyBoxGacha",
                  pomuserver::Reply(std::string("{") + c.draw +
                                    R"(,"ruby":930,"freeRuby":0,"returnRuby":0,
                                    "playerPomu":[{"pomuId":802,"level":1,"skillLevel":1}],
                                    "bonusRewardList":[{"commodityId":1,"paramId":0,"amount":5}]})"));
        tap(wnd->getCurrentGachaPlayer(), "button_gacha_pomugami_1");
        auto* confirm = waitFor<BoxGachaConfirmDialog>(wnd);
        ASSERT_NE(confirm, nullptr);
        tap(nested(confirm->getMainPlayer(), "dlg_gacha_dlg_gacha_box_1"), "button_common_ok_1");
        CommonDialog* message = waitForMessage();
        ASSERT_NE(message, nullptr);
        EXPECT_EQ(message->getTitle(), "LS_TEXT_SERVER_ERROR");
        EXPECT_EQ(server.requestCount("/commodity/buyBoxGacha"), 1u);
        // The reply says 930, which is 1000 less the box's 70, and also brings a piece and a
        // bonus. None of it may be kept, so the slot has to be checked before the first value is
        // stored; a check afterwards would leave half a draw behind.
        EXPECT_EQ(me().getRuby(), 1000);
        EXPECT_EQ(me().getPlayerPomuData(802), nullptr);
        EXPECT_EQ(gacha->getBoxGachaRewardCommodityId(), 0);
        EXPECT_EQ(gacha->getBoxGachaData(61, 2)->getStatus(), 0);
        EXPECT_TRUE(gacha->isPlayBoxGacha());
        et::stepFrames(10);
        EXPECT_TRUE(wnd->getRollRanges().empty()) << "no roll";
        EXPECT_EQ(find<GachaResultNewDialog>(wnd), nullptr) << "no result";
        // The error's close leads to the title; the next case starts with a client and a screen afresh.
        message->removeFromParent();
        // The queue and the server's records are emptied along with the window. Without that, the
        // check for exactly one request would count those of the earlier cases too.
        HttpInfo::getInstance()->clearRequestQueue();
        server.clearRecords();
        wnd->removeFromParent();
    }
}

TEST_F(GachaWndDrawTest, ABoxSaleThatBeganSinceTheScreenOpenedMakesTheBoxConfirmShowTheShopChange)
{
    openGachas();
    GachaWnd* wnd = openAt(61);
    tap(wnd->getCurrentGachaPlayer(), "button_gacha_pomugami_1");
    auto* confirm = waitFor<BoxGachaConfirmDialog>(wnd);
    ASSERT_NE(confirm, nullptr);
    // The sale starts while the confirm dialog is open, later than in the single draw's test. The
    // box dialog has to compare again on OK, and no request may leave at the price it still shows.
    openSale(1, 10);
    tap(nested(confirm->getMainPlayer(), "dlg_gacha_dlg_gacha_box_1"), "button_common_ok_1");
    CommonDialog* message = waitForMessage();
    ASSERT_NE(message, nullptr);
    EXPECT_EQ(message->getMessage(), "LS_MSG_SHOP_UPDATE");
    EXPECT_EQ(server.requestCount("/commodity/buyBoxGacha"), 0u);
}

TEST_F(GachaWndDrawTest, ABoxCharacterAtItsMaximumTellsTheRubiesGivenInsteadAndEndsTheDraw)
{
    openGachas();
    GachaWnd* wnd = openAt(61);
    // A count above zero is set so that the reset at the end can be seen.
    me().setGachaConsecutiveCount(3);
    server.on("/commodity/buyBoxGacha", pomuserver::Reply(R"({"order":2,"pomuId":802,"returnRuby":50})"));
    // The reply carries no piece row, only the 50 rubies given in its place. The slot is still
    // used up, so it must be marked as drawn although no result dialog opens.
    wnd->reqBuyBoxGacha(61, 1003, false);
    CommonDialog* message = nullptr;
    ASSERT_TRUE(untilServed([&] { return (message = find<CommonDialog>(wnd)) && message->isTapable(); }, "the skill-level-max message"));
    EXPECT_EQ(message->getTitle(), "LS_TEXT_SKILL_LEVEL_MAX");
    EXPECT_EQ(find<GachaResultNewDialog>(wnd), nullptr);
    EXPECT_EQ(GachaInfo::getInstance()->getBoxGachaData(61, 2)->getStatus(), 1);
    message->close(E_RESULT_OK);
    // The draw ends as any other: tappable, nothing left over.
    ASSERT_TRUE(untilServed([&] { return wnd->isTapable() && !find<CommonDialog>(wnd); }, "idle"));
    EXPECT_EQ(me().getReturnRuby(), 0);
    EXPECT_EQ(me().getGachaConsecutiveCount(), 0);
}

TEST_F(GachaWndDrawTest, ASpotlightDrawThatCannotBePaidStillConfirmsAndItsOkOpensTheRubyShop)
{
    setMaster(std::string(COMMODITIES) + ",\"MastGacha\":[" + gachaRow(51, 5, 1001) + "]");
    fetchLineup({lineup(51, 5, "[" + row(951) + "]")});
    me().setRuby(10, 0, 10);
    GachaWnd* wnd = openAt(51);
    // The check is called directly, as the draw button would do. This gacha confirms first even
    // with 10 rubies, and the shop opens only after the OK.
    wnd->doResourceCheck(51, false, false, false);
    auto* confirm = waitFor<GachaConfirmDialog>(wnd);
    ASSERT_NE(confirm, nullptr);
    confirm->close(E_RESULT_OK);
    ASSERT_TRUE(untilServed([&] { return wnd->getShopDialog() != nullptr; }, "the ruby shop"));
    // Neither the common path nor the spotlight's own may have been requested, so a draw sent by
    // the wrong road would show up as well.
    EXPECT_EQ(server.requestCount("/commodity/buyGacha"), 0u);
    EXPECT_EQ(server.requestCount("/commodity/buySpotlightGacha"), 0u);
}

TEST_F(GachaWndDrawTest, AStartGachaDrawAlwaysEndsInTheTermOverMessageAFreshLineupAndAReopen)
{
    setMaster(std::string(COMMODITIES) + ",\"MastGacha\":[" + gachaRow(71, 6, 1001) + "]");
    fetchLineup({lineup(71, 6, "[" + row(971) + "]")});
    std::vector<int> codes;
    GachaWnd* wnd = openAt(71, &codes);
    server.on(
        "/commodity/buyStartGacha",
        pomuserver::Reply(
            R"({"selectedPomuId":971,"gachaResultList":[{"resultIndex":0,"pomuId":971,"level":1,"skillLevel":1}]})"));
    // The third argument is the character the player picked, and the reply names the same one.
    wnd->reqBuyStartGacha(71, 1001, 971);
    auto* results = waitFor<GachaSerialResultDialog>(wnd);
    ASSERT_NE(results, nullptr);
    EXPECT_EQ(results->getMotionName(), "gacha_after_2_bi");
    EXPECT_EQ(wnd->getRollLabel(), "anm_gacha_open/gacha_open_beginner");
    EXPECT_EQ(me().getPlayerGachaCount(71), 1);
    // The number of line-up requests is taken before the result closes, so the later plus one
    // counts only the fetch made by the closing.
    const size_t lineups = server.requestCount("/commodity/getGachaLineup");
    // Even a cancel leads to the term message, since this draw cannot be repeated. The message's
    // OK then closes the window for a reopen with the line-up just fetched.
    results->close(E_RESULT_CANCEL);
    CommonDialog* message = waitForMessage();
    ASSERT_NE(message, nullptr);
    EXPECT_EQ(message->getMessage(), "LS_MSG_NOT_GACHA_TERM");
    message->close(E_RESULT_OK);
    ASSERT_TRUE(untilServed([&] { return !codes.empty(); }, "closed"));
    EXPECT_EQ(codes, (std::vector<int>{E_RESULT_REOPEN}));
    EXPECT_EQ(server.requestCount("/commodity/getGachaLineup"), lineups + 1) << "a fresh line-up first";
}

TEST_F(GachaWndDrawTest, TheTutorialPointsAtTheCoinDrawAndThenAtTheCloseButton)
{
    setMaster(std::string(COMMODITIES) + ",\"MastGacha\":[" + gachaRow(21, 2, 1002) + "]");
    fetchLineup({lineup(21, 2, "[" + row(921) + "]")});
    GachaWnd* wnd = openAt(21);
    AnimationPlayer* coin = wnd->getGachaPlayer(21);
    // The size is an output of the call. It starts as large, which neither call returns, so the
    // checks for middle and small prove that it was written.
    BaseWnd::EFocusAnime anime = BaseWnd::FOCUS_ANIME_LARGE;
    EXPECT_EQ(wnd->getTutorialFocusPart(GachaWnd::TUTORIAL_COIN_DRAW, anime),
              coin->spriteOfPart("button_gacha_tapioca_1"));
    EXPECT_EQ(anime, BaseWnd::FOCUS_ANIME_MIDDLE);
    EXPECT_EQ(wnd->getTutorialFocusPart(GachaWnd::TUTORIAL_CLOSE, anime),
              coin->spriteOfPart("button_pmlist_close_s"));
    EXPECT_EQ(anime, BaseWnd::FOCUS_ANIME_SMALL);
    // An unknown step points at nothing, and the caller gets null.
    EXPECT_EQ(wnd->getTutorialFocusPart(4242, anime), nullptr);
}

TEST_F(GachaWndDrawTest, TheTutorialsFreeCoinDrawShowsTheCoinPriceOnceItsResultCloses)
{
    // SetUp has finished the gacha tutorial; setting this count back to 0 undoes that, so the coin
    // draw is offered free again.
    me().setPlayerGachaCount(0, 0);
    setMaster(std::string(COMMODITIES) + ",\"MastGacha\":[" + gachaRow(21, 2, 1002) + "]");
    fetchLineup({lineup(21, 2, "[" + row(921) + "]")});
    GachaWnd* wnd = openAt(21);
    AnimationPlayer* button = nested(wnd->getGachaPlayer(21), "button_gacha_tapioca_1");
    EXPECT_EQ(shownNumber(button, "num_set_right_num_4digit_1"), 0) << "the tutorial's draw is free";
    wnd->setUpButtonTutorial(GachaWnd::TUTORIAL_COIN_DRAW);
    // The event is sent without a real result dialog, since it alone tells the button that the
    // free draw is over. The price becomes 300 and not 200, as no sale is running.
    EventManager::dispatch(EventName::EVENT_CLOSE_DIALOG_GACHA_RESULT);
    EXPECT_EQ(shownNumber(button, "num_set_right_num_4digit_1"), 300);
}

TEST_F(GachaWndDrawTest, ABeginnerDrawIsConfirmedBeforeItsPaymentIsTested)
{
    setMaster(std::string(COMMODITIES) + ",\"MastGacha\":[" + gachaRow(11, 1, 1001) + "," +
              gachaRow(41, 4, 1001) + "]");
    fetchLineup({lineup(11, 1, "[" + row(911) + "]"), lineup(41, 4, "[" + row(941) + "]")});
    me().setRuby(10, 0, 10);
    GachaWnd* wnd = openAt(11);
    // The beginner gacha 41 is checked while the page of gacha 11 is in front. Both cost 50 and
    // the player has 10, yet the confirm dialog must open here, while the tap on gacha 11 in the
    // earlier test goes straight to the shop.
    wnd->doResourceCheck(41, true, false, false);
    auto* confirm = waitFor<GachaConfirmDialog>(wnd);
    ASSERT_NE(confirm, nullptr) << "shown although the rubies do not pay";
    EXPECT_EQ(wnd->getShopDialog(), nullptr);
    confirm->close(E_RESULT_OK);
    // Tested on OK: the shop, and no request.
    ASSERT_TRUE(untilServed([&] { return wnd->getShopDialog() != nullptr; }, "the ruby shop"));
    EXPECT_EQ(server.requestCount("/commodity/buySerialGacha"), 0u);
}

} // namespace
