// The gacha window: which pages it has and which one it opens on, the close with
// no gacha open, the draw buttons by points and sales, the start gacha's strip,
// the box page, the flick, the spotlight gravity and the banner downloads, driven
// through the engine against the local game server.

#include "support/GachaScreenTest.h"

#include "Core/Platform/CommonPlatform.h"
#include "Core/UserDefaultKey.h"
#include "Data/GachaInfo.h"
#include "Data/NoticeInfo.h"
#include "Data/PomuInfo.h"
#include "Dialog/Gacha/GachaListDialog.h"
#include "Master/GachaLineupMast.h"
#include "UI/CommonDialog.h"
#include "UI/LoadModalWnd.h"
#include "UI/Player/AnimationPartSprite.h"
#include "UI/Player/AnimationPlayer.h"
#include "UI/Player/NumberSpriteCell.h"
#include "Wnd/Gacha/GachaWnd.h"
#include "support/ImageFixtures.h"
#include "support/MainLoopWait.h"
#include "support/TestHttpServer.h"
#include "support/UiProject.h"

#include "engine/Device.h"
#include "engine/FileUtils.h"
#include "engine/PhysicsBody.h"
#include "engine/PhysicsWorld.h"
#include "engine/Scene.h"
#include "engine/UserDefault.h"
#include "engine/Value.h"
#include "engine/anim/ResourceManager.h"
#include "engine/testing/EngineTesting.h"

#include <gtest/gtest.h>

#include <fstream>
#include <string>
#include <vector>

namespace {

namespace et = engine::testing;
using pomutest::GachaScreenTest;

// The ruby gacha pays 50 (sale 30), the coin gacha 300; 100 gacha points make a point draw.
const char* const COMMODITIES = R"("MastCommodity":[
    {"commodityId":11,"priceType":20,"price":100},
    {"commodityId":41,"priceType":0,"price":25},{"commodityId":42,"priceType":0,"price":45},
    {"commodityId":1001,"priceType":0,"price":50,"discountPrice":30},
    {"commodityId":1002,"priceType":10,"price":300,"discountPrice":200},
    {"commodityId":1003,"priceType":0,"price":70,"discountPrice":60}])";

// One MastGacha row as JSON. The normal and the first draw share the commodity given, while the
// point draw is fixed to commodity 11, whose price is 100 points.
std::string gachaRow(int id, int type, int commodity = 1001)
{
    const std::string c = std::to_string(commodity);
    return "{\"gachaId\":" + std::to_string(id) + ",\"gachaType\":" + std::to_string(type) +
           ",\"normalCommodityId\":" + c + ",\"firstCommodityId\":" + c + ",\"gachapoCommodityId\":11}";
}

/// The master tables of gachas (id, kind) beside the commodities.
std::string masterOf(const std::vector<std::pair<int, int>>& gachas, const std::string& more = "")
{
    std::string rows;
    // The commodity follows the kind: coin gachas (2) take 1002 at 300, box gachas (11) take 1003
    // at 70, and the other kinds take 1001 at 50. `more` holds further tables without a leading
    // comma, which is added here when there are any.
    for (const auto& [id, type] : gachas)
        rows += (rows.empty() ? "" : ",") + gachaRow(id, type, type == 2 ? 1002 : type == 11 ? 1003 : 1001);
    return std::string(COMMODITIES) + ",\"MastGacha\":[" + rows + "]" + (more.empty() ? "" : "," + more);
}

// Base of the window tests. Unlike the roll tests' fixture it does not complete the gacha
// tutorial, so a test that wants free paging, jump codes or sales calls completeGachaTutorial()
// itself before it opens the window. The helpers read the window through its pages, the dialog
// layer and the number cells inside nested players.
class GachaWndTest : public GachaScreenTest
{
  protected:
    /// Master rows and open line-ups for the gachas (id, kind), fetched from the server.
    void openGachas(const std::vector<std::pair<int, int>>& gachas, const std::string& moreMaster = "",
                    const std::vector<std::string>& banners = {})
    {
        // The master tables are set before the line-ups are fetched, and a window is opened after
        // both. Each line-up has one row, for character 900 + id with badge 1; tests that need
        // other rows call setMaster and fetchLineup themselves.
        setMaster(masterOf(gachas, moreMaster));
        std::vector<std::string> lineups;
        for (const auto& [id, type] : gachas)
            lineups.push_back(lineup(id, type, "[" + row(900 + id, 1) + "]"));
        fetchLineup(lineups, banners);
    }

    // The kinds of the pages in page order, which lets a test compare the whole order with one
    // list.
    static std::vector<int> pageKinds(const GachaWnd* wnd)
    {
        std::vector<int> kinds;
        for (const auto& page : wnd->getGachaDataList())
            kinds.push_back(page->gachaType);
        return kinds;
    }

    // The message dialog now on the dialog layer, found by its node name, or null when there is
    // none. Tests use the null to show that a check stayed silent.
    CommonDialog* message() const
    {
        return dynamic_cast<CommonDialog*>(dialogLayer->getChildByName(CommonDialog::NODE_NAME));
    }

    // The number held by the number cell inside a nested part, or -1 when the part or its cell is
    // not there. Since no price is negative, a lost part cannot pass for a price, not even for the
    // free draw's 0.
    static int shownNumber(AnimationPlayer* player, const std::string& part)
    {
        AnimationPlayer* holder = nested(player, part);
        auto* cell =
            holder ? dynamic_cast<NumberSpriteCell*>(holder->getChildByName("NumberSprite")) : nullptr;
        return cell ? cell->getShownNumber() : -1;
    }
};

// --- The pages and the first page ---

TEST_F(GachaWndTest, PagesComeInTheirFixedOrderWithTheirAnimationsAndEveryOpenGachaIsReachable)
{
    completeGachaTutorial();
    // The gachas are given in an order unlike the expected one, so the page order must come from
    // the window: coin, ruby, start, spotlight, event, box.
    openGachas({{111, 11}, {41, 3}, {42, 3}, {43, 3}, {51, 5}, {52, 5}, {61, 6}, {11, 1}, {21, 2}});
    GachaWnd* wnd = openGachaWnd();
    ASSERT_NE(wnd, nullptr);
    EXPECT_EQ(pageKinds(wnd), (std::vector<int>{2, 1, 6, 5, 5, 3, 3, 3, 11}));
    const auto& pages = wnd->getGachaDataList();
    for (size_t i = 0; i < pages.size(); ++i)
        EXPECT_EQ(pages[i]->index, static_cast<int>(i));
    // Spotlight and event pages are lettered by their place among the open ones, ids descending.
    EXPECT_EQ(pages[3]->gachaId, 52);
    // Slots tell pages of different kinds apart: the first spotlight page has slot 6 and letter a,
    // while the third event page has slot 2 and letter c. With ids descending, gacha 52 is
    // spotlight a, 51 is b, and the events run 43, 42, 41.
    EXPECT_EQ(pages[3]->slot, 6);
    EXPECT_EQ(pages[3]->mainAnimeName, "anm_gacha_main_inside/main_spotlight_a");
    EXPECT_EQ(pages[4]->rightOutAnimeName, "anm_gacha_main_inside/flip_spotlight_b_right_out");
    EXPECT_EQ(pages[5]->gachaId, 43);
    EXPECT_EQ(pages[7]->slot, 2);
    EXPECT_EQ(pages[7]->infoButtonName, "button_chara_all_event_c");
    EXPECT_EQ(pages[8]->boxInfoButtonName, "button_chara_all_event_about");
    EXPECT_EQ(pages[0]->rightOutAnimeName, "") << "the first page never leaves to the right";
    for (const auto& page : pages)
        EXPECT_NE(wnd->getGachaPlayer(page->gachaId), nullptr) << page->gachaId;
}

TEST_F(GachaWndTest, OnlyTheFirstTenOpenEventGachasGetPages)
{
    completeGachaTutorial();
    std::vector<std::pair<int, int>> gachas;
    // Eleven event gachas, 300 to 310. Ordered by descending id, 310 comes first and 301 is the
    // tenth, with the zero-based ordinal 9; 300 is the one that gets no page.
    for (int id = 300; id < 311; ++id)
        gachas.emplace_back(id, 3);
    openGachas(gachas);
    GachaWnd* wnd = openGachaWnd();
    ASSERT_EQ(wnd->getGachaDataList().size(), 10u);
    EXPECT_EQ(wnd->getGachaDataList().front()->gachaId, 310);
    EXPECT_EQ(wnd->getGachaDataList().back()->gachaId, 301);
    EXPECT_EQ(wnd->getGachaDataList().back()->eventOrdinal, 9);
}

TEST_F(GachaWndTest, TheFirstPageFollowsTheTutorialTheJumpCodeAndTheSpotlightAndEventIds)
{
    // One way to open the window, with the kind of page it must open on.
    struct Case
    {
        const char* name;
        bool tutorialDone;
        int jumpCode;
        std::vector<std::pair<int, int>> gachas;
        int expectedKind;
    };
    // The rows are in order of precedence. An unfinished tutorial opens the coin page even with a
    // jump code set; then code 1202 means ruby and 1201 coin; then the higher id of spotlight and
    // event wins, so event 41 beats spotlight 40 and the reverse; with neither open it is the ruby
    // page.
    const Case cases[] = {
        {"tutorial not done", false, 1202, {{21, 2}, {11, 1}, {41, 3}}, 2},
        {"jump 1202", true, 1202, {{21, 2}, {11, 1}, {41, 3}}, 1},
        {"jump 1201", true, 1201, {{21, 2}, {11, 1}, {41, 3}}, 2},
        {"spotlight 40, event 41", true, 0, {{21, 2}, {11, 1}, {40, 5}, {41, 3}}, 3},
        {"spotlight 41, event 40", true, 0, {{21, 2}, {11, 1}, {41, 5}, {40, 3}}, 5},
        {"spotlight only", true, 0, {{21, 2}, {11, 1}, {40, 5}}, 5},
        {"neither", true, 0, {{21, 2}, {11, 1}}, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // GoogleTest runs SetUp once per test, so the fixture is torn down and set up by hand to
        // give each case a fresh start. The order keeps the pairs balanced: GoogleTest's own SetUp
        // comes before the first TearDown here, and its own TearDown ends the last SetUp.
        TearDown();
        SetUp();
        if (c.tutorialDone)
            completeGachaTutorial();
        GameManager::getInstance()->setBeginnerMissionType(c.jumpCode);
        openGachas(c.gachas);
        GachaWnd* wnd = openGachaWnd();
        ASSERT_NE(wnd, nullptr);
        EXPECT_EQ(wnd->getGachaType(), c.expectedKind);
    }
}

TEST_F(GachaWndTest, TheJumpCodeIsTakenOnceAndANewStartGachaOpensFirstOnce)
{
    completeGachaTutorial();
    openGachas({{21, 2}, {11, 1}, {61, 6}, {41, 3}});
    // The code is set once, before the first of three visits, so what the later visits open on
    // shows what the earlier ones used up.
    GameManager::getInstance()->setBeginnerMissionType(1202);
    std::vector<int> kinds;
    for (int visit = 0; visit < 3; ++visit) {
        GachaWnd* wnd = openGachaWnd();
        ASSERT_NE(wnd, nullptr);
        kinds.push_back(wnd->getGachaType());
        // Removing the window and stepping a frame ends the visit, so that the next window chooses
        // its page from the saved state alone.
        wnd->removeFromParent();
        et::stepFrames(1);
    }
    // The jump wins over the new start gacha; the start gacha shows on the next visit, then the event.
    EXPECT_EQ(kinds, (std::vector<int>{1, 6, 3}));
    EXPECT_EQ(GameManager::getInstance()->getBeginnerMissionType(), 0);
    // The start gacha's begin date is kept in the user defaults, and so outlives the window. The
    // third visit finds it there and goes on to the event page.
    EXPECT_EQ(UserDefaultKey::getStartGachaBeginDate(), OPEN_BEGIN);
}

TEST_F(GachaWndTest, AnEventBoostCharacterOpensTheGachaThatHasIt)
{
    completeGachaTutorial();
    setMaster(masterOf({{21, 2}, {11, 1}, {41, 3}, {42, 3}}));
    // Character 5 is in two line-ups, gachas 11 and 41, so the test can tell the first match from
    // the last. The rows are written out here because openGachas would give each gacha a single
    // character of its own.
    fetchLineup({lineup(21, 2, "[" + row(7) + "]"), lineup(11, 1, "[" + row(5) + "]"),
                 lineup(42, 3, "[" + row(8) + "]"), lineup(41, 3, "[" + row(5) + "," + row(6) + "]")});
    PomuInfo::getInstance()->setEventBoostMode(true);
    PomuInfo::getInstance()->setEventBoostPomuId(5);
    GachaWnd* wnd = openGachaWnd();
    // The last line-up row of the character wins: gacha 41 comes after 11 in the list.
    EXPECT_EQ(wnd->getGachaId(), 41);
    wnd->removeFromParent();
    et::stepFrames(1);
    EXPECT_FALSE(PomuInfo::getInstance()->getEventBoostMode()) << "the boost ends with the window";
}

TEST_F(GachaWndTest, WithNoGachaOpenTheWindowSaysSoAndClosesWithZero)
{
    completeGachaTutorial();
    setMaster(masterOf({{11, 1}}));
    // The master row for gacha 11 is there, but the line-up's term ended one second before NOW, so
    // the window finds no page to build.
    fetchLineup({lineup(11, 1, "[]", OPEN_BEGIN - 10, NOW - 1)});
    std::vector<int> codes;
    GachaWnd* wnd = GachaWnd::create();
    ASSERT_NE(wnd, nullptr);
    // Keeps the window alive when it closes and leaves its parent, so that the raw pointer stays
    // valid to the end of the test.
    engine::RefPtr<GachaWnd> held(wnd);
    sceneLayer->addChild(wnd);
    wnd->open([&codes](EResultCode code) { codes.push_back(code); });
    EXPECT_TRUE(wnd->getGachaDataList().empty());
    et::stepFrames(10);
    CommonDialog* dialog = message();
    ASSERT_NE(dialog, nullptr);
    EXPECT_EQ(dialog->getTitle(), "LS_TEXT_NOT_GACHA_TERM");
    EXPECT_EQ(wnd->getCurrentGachaPlayer(), nullptr);
    // With no page the window answers with -1 and a null player instead of pointing at a page.
    // Code that runs while the message is up has to allow for both.
    EXPECT_EQ(wnd->getGachaId(), -1);
    // Closing the message is what closes the window. The codes are collected in a list so that a
    // second run of the callback would show as a second entry.
    dialog->close(E_RESULT_OK);
    EXPECT_TRUE(et::runUntil([&codes] { return !codes.empty(); }, 60, "the window closed"));
    EXPECT_EQ(codes, std::vector<int>{0});
}

// --- Draw buttons, prices and sales ---

TEST_F(GachaWndTest, ARubyPageShowsTheSaleButtonsWhilePointsAreShortAndThePointButtonOnceTheyAreEnough)
{
    completeGachaTutorial();
    openGachas({{11, 1}});
    // Sale kind 8 is the ruby gacha's sale. The draws cost 30 instead of 50 while it runs.
    openSale(1, 8);
    // One point short of the 100 that commodity 11 asks, so the point button, in either form, and
    // the point counter must stay hidden.
    me().setGachaPoint(99);
    GachaWnd* wnd = openGachaWnd();
    AnimationPlayer* page = wnd->getCurrentGachaPlayer();
    ASSERT_NE(page, nullptr);
    EXPECT_TRUE(wnd->getIsRubySale());
    EXPECT_TRUE(visible(page, "button_gacha_pomugami_1-sale"));
    EXPECT_TRUE(visible(page, "button_gacha_pomugami_10-sale"));
    EXPECT_FALSE(visible(page, "button_gacha_pomugami_1"));
    EXPECT_FALSE(visible(page, "button_gacha_pomugami_10"));
    EXPECT_FALSE(visible(page, "button_gacha_gachapo_act_1"));
    EXPECT_FALSE(visible(page, "button_gacha_gachapo_not_1"));
    EXPECT_FALSE(visible(page, "layout_gachapoint"));
    // The prices as they are charged: 50 for one (30 on sale), ten times that for ten.
    EXPECT_EQ(shownNumber(nested(page, "button_gacha_pomugami_1-sale"), "num_set_right_num_2digit_1"), 50);
    EXPECT_EQ(shownNumber(nested(page, "button_gacha_pomugami_1-sale"), "num_shop_sale_2digit_1"), 30);
    // The button without the sale is hidden at this moment but has its price set as well, so the
    // prices do not depend on which of the two is showing.
    EXPECT_EQ(shownNumber(nested(page, "button_gacha_pomugami_1"), "num_set_right_num_2digit_1"), 50);
    EXPECT_EQ(shownNumber(nested(page, "button_gacha_pomugami_10"), "num_set_right_num_3digit_1"), 500);
    EXPECT_EQ(shownNumber(nested(page, "button_gacha_pomugami_10-sale"), "num_shop_sale_3digit_1"), 300);

    // The page stays as it is and only its buttons are worked out anew, from the points the player
    // has now. At exactly 100 the point draw takes the place of the single draw, on sale or not,
    // while the ten-draw keeps its sale button.
    me().setGachaPoint(100);
    wnd->updateGachaSaleShowing(page, GACHA_TYPE_RUBY, 11);
    EXPECT_TRUE(visible(page, "button_gacha_gachapo_act_1"));
    EXPECT_FALSE(visible(page, "button_gacha_pomugami_1-sale"));
    EXPECT_FALSE(visible(page, "button_gacha_pomugami_1"));
    EXPECT_TRUE(visible(page, "button_gacha_pomugami_10-sale")) << "the ten-draw button stays";
    EXPECT_TRUE(visible(page, "layout_gachapoint"));
}

TEST_F(GachaWndTest, GachaPointsAboveNineHundredNinetyNineShowAsNineHundredNinetyNine)
{
    completeGachaTutorial();
    openGachas({{11, 1}});
    me().setGachaPoint(1234);
    GachaWnd* wnd = openGachaWnd();
    AnimationPlayer* counter = nested(wnd->getCurrentGachaPlayer(), "layout_gachapoint");
    // The player's 1234 points are cut to 999 for display. The second number is the price of the
    // point draw, 100, which is not cut although its part is named for two digits.
    EXPECT_EQ(shownNumber(counter, "num_set_right_num_3digit_1"), 999);
    EXPECT_EQ(shownNumber(counter, "num_set_right_num_2digit_1"), 100);
}

TEST_F(GachaWndTest, AnEventPageFollowsTheSaleOfItsOwnGacha)
{
    completeGachaTutorial();
    openGachas({{41, 3}, {42, 3}});
    // Sale kind 11 names the event gacha it is for, here 41, while the kind 8 sale is for the ruby
    // gacha. Having both open shows that page 42 takes over neither its neighbour's sale nor the
    // ruby one.
    openSale(1, 11, 41);
    openSale(2, 8);
    GachaWnd* wnd = openGachaWnd();
    AnimationPlayer* onSale = wnd->getGachaPlayer(41);
    AnimationPlayer* notOnSale = wnd->getGachaPlayer(42);
    EXPECT_TRUE(visible(onSale, "button_gacha_pomugami_10-sale"));
    EXPECT_FALSE(visible(onSale, "button_gacha_pomugami_10"));
    EXPECT_FALSE(visible(notOnSale, "button_gacha_pomugami_10-sale")) << "the ruby gacha sale is not its own";
    EXPECT_TRUE(visible(notOnSale, "button_gacha_pomugami_10"));
}

TEST_F(GachaWndTest, ASpotlightPageOffersTheFirstDrawPriceUntilItIsDrawn)
{
    completeGachaTutorial();
    openGachas({{51, 5}});
    GachaWnd* wnd = openGachaWnd();
    AnimationPlayer* page = wnd->getCurrentGachaPlayer();
    EXPECT_TRUE(visible(page, "button_gacha_paid_first"));
    EXPECT_FALSE(visible(page, "button_gacha_paid"));
    AnimationPlayer* first = nested(page, "button_gacha_paid_first");
    // The two prices come from commodities 42 and 41 (45 and 25), not from commodity 1001 in the
    // gacha's own row, which would give 50 and 30.
    EXPECT_EQ(shownNumber(first, "num_set_right_num_2digit_1"), 45);
    EXPECT_EQ(shownNumber(first, "num_shop_sale_2digit_1"), 25);

    // One recorded draw of gacha 51 is enough to end the first-draw offer. The buttons change when
    // updateGachaSaleShowing is called again, not when the count is set.
    me().setPlayerGachaCount(51, 1);
    wnd->updateGachaSaleShowing(page, GACHA_TYPE_SPOTLIGHT, 51);
    EXPECT_FALSE(visible(page, "button_gacha_paid_first"));
    EXPECT_TRUE(visible(page, "button_gacha_paid"));
}

TEST_F(GachaWndTest, TheTutorialCoinDrawIsFreeAndShowsNoSale)
{
    // The tutorial is left undone on purpose: that is what makes the draw free. Sale kind 7 is
    // open for the coin gacha as well, yet the page shows the plain button with 0 rather than 300
    // or the sale's 200.
    openGachas({{21, 2}});
    openSale(1, 7);
    GachaWnd* wnd = openGachaWnd();
    AnimationPlayer* page = wnd->getCurrentGachaPlayer();
    EXPECT_TRUE(visible(page, "button_gacha_tapioca_1"));
    EXPECT_FALSE(visible(page, "button_gacha_tapioca_1-sale"));
    EXPECT_EQ(shownNumber(nested(page, "button_gacha_tapioca_1"), "num_set_right_num_4digit_1"), 0);
}

TEST_F(GachaWndTest, ABoxPageShowsItsSlotsAndOnceSoldOutNoDrawButtonButTheBonus)
{
    completeGachaTutorial();
    openGachas({{111, 11}}, R"("MastBoxGachaLineup":[{"gachaId":111,"order":1,"pomuId":7},
                                                    {"gachaId":111,"order":2,"pomuId":8}],
                               "MastBoxGachaBonusRewardMast":[])");
    GachaWnd* wnd = openGachaWnd();
    AnimationPlayer* page = wnd->getCurrentGachaPlayer();
    EXPECT_EQ(GachaInfo::getInstance()->getBoxGachaId(), 111);
    EXPECT_TRUE(visible(page, "button_gacha_pomugami_1"));
    EXPECT_TRUE(visible(page, "set_box_box_act_1"));
    AnimationPlayer* board = nested(page, "set_box_list");
    ASSERT_NE(board, nullptr);
    // Slots are numbered by the row's order, not by its character: the row with order 2 fills
    // set_box_pomu_2 with a child named pomu_2.
    AnimationPartSprite* slot = board->spriteOfPart("set_box_pomu_2");
    ASSERT_NE(slot, nullptr);
    EXPECT_NE(slot->getChildByName("pomu_2"), nullptr);

    // Marks both of the box's characters as drawn, which sells it out. The arguments are the
    // gacha, the character, its order in the box and the drawn mark.
    GachaInfo::getInstance()->updateBoxGachaData(111, 7, 1, 1);
    GachaInfo::getInstance()->updateBoxGachaData(111, 8, 2, 1);
    // Two calls bring the page up to date: updateBoxGacha for the box and its slots,
    // updateGachaSaleShowing for the draw buttons. After both, the sold-out parts and the bonus
    // show, and no draw button does.
    wnd->updateBoxGacha(nullptr);
    wnd->updateGachaSaleShowing(page, GACHA_TYPE_BOX, 111);
    EXPECT_FALSE(visible(page, "button_gacha_pomugami_1"));
    EXPECT_FALSE(visible(page, "button_gacha_pomugami_1-sale"));
    for (const char* part :
         {"ui_box_soldout_base", "ui_txt_box_soldout", "ui_bx_001_get_bonus", "set_box_box_wait_1"})
        EXPECT_TRUE(visible(page, part)) << part;
    EXPECT_FALSE(visible(page, "set_box_box_act_1"));
    EXPECT_EQ(GachaWnd::getBoxAnimeLabel(GachaWnd::BOX_ANIME_GOT), "set_box_pomu/box_pomu_got");
}

// --- The start gacha ---

TEST_F(GachaWndTest, TheStartGachaStripGrowsFromTheMiddleAndOpensOnTheFirstOrder)
{
    completeGachaTutorial();
    // The strip's rows carry gacha id 4, not the open gacha's 61, and the page still uses them.
    openGachas({{61, 6}}, R"("MastStartGachaLineup":[
        {"gachaId":4,"pomuId":101,"order":1},{"gachaId":4,"pomuId":102,"order":2},
        {"gachaId":4,"pomuId":103,"order":3},{"gachaId":4,"pomuId":104,"order":4},
        {"gachaId":4,"pomuId":105,"order":5}])");
    GachaWnd* wnd = openGachaWnd();
    const GachaWnd::stGachaData* page = wnd->getCurrentGachaData();
    ASSERT_NE(page, nullptr);
    // Characters are placed by order, alternately left and right of the first: 101 in the middle,
    // 102 left, 103 right, 104 left, 105 right. That gives 104, 102, 101, 103, 105, with the first
    // order at index 2.
    EXPECT_EQ(page->pickupPomuIds, (std::vector<int>{104, 102, 101, 103, 105}));
    EXPECT_EQ(page->selectedIndex, 2);
    EXPECT_EQ(page->selectedPomuId, 101);
    ASSERT_NE(wnd->getPageNumberCell(), nullptr);
    // The page number counts from 1, so index 2 shows as 3.
    EXPECT_EQ(wnd->getPageNumberCell()->getShownNumber(), 3);
    AnimationPlayer* slider =
        nested(nested(wnd->getCurrentGachaPlayer(), "layout_pmlist_h_scroll"), "slider_page");
    ASSERT_NE(slider, nullptr);
    // The slider runs from 0 to 600 over the list. Index 2 of 5 lies at 2 / 4 of the way, which is
    // 300.
    EXPECT_FLOAT_EQ(slider->getSliderValue(), 300.0f);

    // The strip shows the characters around the choice; the places past the ends stay empty.
    AnimationPlayer* strip =
        nested(nested(wnd->getCurrentGachaPlayer(), "layout_pmlist_h_scroll"), "set_pmlist_h_scroll");
    EXPECT_FALSE(visible(strip, "umi_no_active_2"));
    EXPECT_TRUE(visible(strip, "umi_no_active_1"));
    EXPECT_TRUE(visible(strip, "pomu_active"));
    EXPECT_TRUE(visible(strip, "umi_no_active_4"));
    EXPECT_FALSE(visible(strip, "umi_no_active_5"));
}

TEST_F(GachaWndTest, StartGachaRowsWithoutAnOrderComeAfterTheOrderedOnes)
{
    std::vector<int> list;
    // The row with order 0 stands first and has the lowest character id, so neither the row order
    // nor the id can put it last by chance.
    setMaster(
        R"("MastStartGachaLineup":[{"gachaId":4,"pomuId":200,"order":0},{"gachaId":4,"pomuId":209,"order":9},
                                        {"gachaId":4,"pomuId":201,"order":1}])");
    completeGachaTutorial();
    fetchLineup({});
    // Sorted 201, 209, 200: 201 in the middle, 209 to its left, 200 to its right.
    struct Probe : GachaWnd
    {
        static int make(std::vector<int>& out) { return makeStartGachaPickupList(out); }
    };
    // The return value is the index of the first-order character, here 201 in the middle of three,
    // and not the length of the list.
    EXPECT_EQ(Probe::make(list), 1);
    EXPECT_EQ(list, (std::vector<int>{209, 201, 200}));
}

TEST_F(GachaWndTest, TheSliderPicksTheNearestCharacterAndAListOfOneMovesNothing)
{
    // The slider's share of its way is scaled by the count less one and taken to the nearest
    // index: 0.6 of 5 characters is 0.6 * 4 = 2.4, so index 2, and 1.0 is the last index, 4. With
    // one character or none there is nothing to scale by, and the answer is 0.
    EXPECT_EQ(GachaWnd::sliderIndex(0.0f, 5), 0);
    EXPECT_EQ(GachaWnd::sliderIndex(0.6f, 5), 2);
    EXPECT_EQ(GachaWnd::sliderIndex(1.0f, 5), 4);
    EXPECT_EQ(GachaWnd::sliderIndex(1.0f, 1), 0);
    EXPECT_EQ(GachaWnd::sliderIndex(0.5f, 0), 0);

    completeGachaTutorial();
    openGachas({{61, 6}}, R"("MastStartGachaLineup":[{"gachaId":4,"pomuId":101,"order":1}])");
    GachaWnd* wnd = openGachaWnd();
    AnimationPlayer* slider =
        nested(nested(wnd->getCurrentGachaPlayer(), "layout_pmlist_h_scroll"), "slider_page");
    ASSERT_NE(slider, nullptr);
    // With one character the slider stands at its start, not in the middle, as there is no span to
    // place it on.
    EXPECT_FLOAT_EQ(slider->getSliderValue(), 0.0f);
    AnimationPartSprite* knob = slider->getButton("button_pmlist_page_page_1");
    ASSERT_NE(knob, nullptr);
    const engine::Vec2 at = centerOf(knob);
    et::touchBegin(at);
    // The finger goes 400 points to the right, more than a full step of the three-character list
    // in the next test, so a choice that could move would have moved.
    et::touchMove(at + engine::Vec2(400, 0));
    et::touchEnd(at + engine::Vec2(400, 0));
    const GachaWnd::stGachaData* page = wnd->getCurrentGachaData();
    EXPECT_EQ(page->selectedIndex, 0);
    EXPECT_EQ(page->selectedPomuId, 101);
    EXPECT_EQ(wnd->getPageNumberCell()->getShownNumber(), 1);
}

TEST_F(GachaWndTest, DraggingTheStartSliderChoosesTheCharacterUnderTheKnob)
{
    completeGachaTutorial();
    openGachas({{61, 6}}, R"("MastStartGachaLineup":[
        {"gachaId":4,"pomuId":101,"order":1},{"gachaId":4,"pomuId":102,"order":2},
        {"gachaId":4,"pomuId":103,"order":3}])");
    GachaWnd* wnd = openGachaWnd();
    AnimationPlayer* slider =
        nested(nested(wnd->getCurrentGachaPlayer(), "layout_pmlist_h_scroll"), "slider_page");
    AnimationPartSprite* knob = slider->getButton("button_pmlist_page_page_1");
    ASSERT_NE(knob, nullptr);
    const engine::Vec2 at = centerOf(knob);
    // The list is 102, 101, 103 with the knob in the middle (300); dragging 300 to the right ends on 103.
    et::touchBegin(at);
    // With three characters a step is 600 / (3 - 1) = 300 points, so this drag takes the knob from
    // index 1 to the end of the slider and index 2.
    et::touchMove(at + engine::Vec2(300, 0));
    et::touchEnd(at + engine::Vec2(300, 0));
    const GachaWnd::stGachaData* page = wnd->getCurrentGachaData();
    EXPECT_EQ(page->selectedPomuId, 103);
    EXPECT_EQ(wnd->getPageNumberCell()->getShownNumber(), 3);
}

TEST_F(GachaWndTest, AStartGachaIsCompleteWithAtMostOnePieceLackingItsSkills)
{
    completeGachaTutorial();
    openGachas({{61, 6}}, R"("MastStartGachaLineup":[{"gachaId":4,"pomuId":101,"order":1},
                                                     {"gachaId":4,"pomuId":102,"order":2}],
                             "MastPomu":[{"pomuId":101},{"pomuId":102}])");
    GachaWnd* wnd = openGachaWnd();
    ASSERT_EQ(wnd->getGachaType(), GACHA_TYPE_START);
    EXPECT_FALSE(wnd->checkCompleteStartGacha()) << "two pieces still to get";
    // An incomplete gacha is reported by the return value alone, without a message.
    EXPECT_EQ(message(), nullptr);

    // Owning one piece whose skills have no level left leaves one lacking: already complete.
    PlayerPomuData owned;
    owned.pomuId = 101;
    me().setPlayerPomuData(owned);
    // The check does more than answer: once complete it also marks the gacha as complete, opens
    // the message and turns the movie off. Closing that message turns the movie back on, which is
    // waited for below.
    EXPECT_TRUE(wnd->checkCompleteStartGacha());
    EXPECT_TRUE(wnd->isStartGachaComplete());
    EXPECT_FALSE(wnd->isMovieOn());
    CommonDialog* dialog = message();
    ASSERT_NE(dialog, nullptr);
    EXPECT_EQ(dialog->getMessage(), "LS_MSG_COMPLETE_GACHA");
    dialog->close(E_RESULT_OK);
    EXPECT_TRUE(et::runUntil([wnd] { return wnd->isMovieOn(); }, 60, "the movie came back"));
    EXPECT_TRUE(wnd->checkCompleteStartGacha()) << "stays complete";
}

// --- Paging, pager dots and flicks ---

TEST_F(GachaWndTest, PagerDotsAreCentredInTheLayoutOfThePageCountsParity)
{
    struct Case
    {
        std::vector<std::pair<int, int>> gachas;
        const char* layout;
        std::vector<int> dots;
    };
    // The dots used lie around the layout's middle. With 3 pages in the layout of 15 the first is
    // (15 - 3) / 2 + 1 = 7, with 1 page it is 8, and with 2 pages in the layout of 14 it is (14 -
    // 2) / 2 + 1 = 7.
    const Case cases[] = {{{{11, 1}, {21, 2}}, "layout_news_pager_even_14", {7, 8}},
                          {{{11, 1}, {21, 2}, {41, 3}}, "layout_news_pager_odd_15", {7, 8, 9}},
                          {{{11, 1}}, "layout_news_pager_odd_15", {8}}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.layout);
        TearDown();
        SetUp();
        completeGachaTutorial();
        openGachas(c.gachas);
        GachaWnd* wnd = openGachaWnd();
        AnimationPlayer* news = nested(wnd->getMainPlayer(), "layout_news");
        AnimationPlayer* dots = nested(news, c.layout);
        ASSERT_NE(dots, nullptr);
        std::vector<int> shown;
        // Counts a dot in either state, as a page's dot is the on or the off button depending on
        // whether it is the current one. Going up to 15 covers both layouts.
        for (int j = 1; j <= 15; ++j)
            if (visible(dots, "button_page_news_pager_on_" + std::to_string(j)) ||
                visible(dots, "button_page_news_pager_off_" + std::to_string(j)))
                shown.push_back(j);
        EXPECT_EQ(shown, c.dots);
        // The current page's dot is the on dot.
        EXPECT_TRUE(
            visible(dots, "button_page_news_pager_on_" + std::to_string(c.dots[wnd->getCurrentIndex()])));
        // With one page neither arrow shows.
        EXPECT_EQ(visible(news, "button_page_news_left"), wnd->getCurrentIndex() > 0);
    }
}

TEST_F(GachaWndTest, TappingAnOffDotChangesToItsPage)
{
    completeGachaTutorial();
    openGachas({{21, 2}, {11, 1}, {41, 3}});
    // Jump code 1201 makes the window open on the coin page, index 0. Without it the event gacha's
    // page would open first, and that is the page the test wants to change to.
    GameManager::getInstance()->setBeginnerMissionType(1201);
    GachaWnd* wnd = openGachaWnd();
    ASSERT_EQ(wnd->getCurrentIndex(), 0);
    AnimationPlayer* dots = nested(nested(wnd->getMainPlayer(), "layout_news"), "layout_news_pager_odd_15");
    // The three pages use dots 7, 8 and 9, so dot 9 stands for index 2, the event page.
    tap(dots, "button_page_news_pager_off_9");
    settlePage(wnd);
    EXPECT_EQ(wnd->getCurrentIndex(), 2);
    EXPECT_EQ(wnd->getGachaId(), 41);
    EXPECT_TRUE(wnd->getCurrentGachaPlayer()->isVisible());
    // Players of the other pages are kept and hidden, not removed, so the page left behind can
    // still be asked for.
    EXPECT_FALSE(wnd->getGachaPlayer(21)->isVisible());
    EXPECT_TRUE(visible(dots, "button_page_news_pager_on_9"));
    EXPECT_FALSE(visible(dots, "button_page_news_pager_on_7"));
}

TEST_F(GachaWndTest, AFlickTurnsOnePageAndNothingElseWhileThePageChanges)
{
    completeGachaTutorial();
    openGachas({{21, 2}, {11, 1}, {41, 3}});
    GameManager::getInstance()->setBeginnerMissionType(1201);
    GachaWnd* wnd = openGachaWnd();
    ASSERT_EQ(wnd->getCurrentIndex(), 0);
    // Made after the window has opened, so the count covers the page change alone and not what the
    // opening sent.
    et::CustomEventCapture pickups({"event_UpdatePickup"});
    // The finger moves left: the next page comes.
    et::touchBegin(engine::Vec2(500, 800));
    // The finger has gone 110 points, and the page turns during the movement without waiting for
    // the touch to end. The further movement below belongs to the same flick and must not turn a
    // second page.
    et::touchMove(engine::Vec2(390, 800));
    EXPECT_EQ(wnd->getCurrentIndex(), 1);
    EXPECT_TRUE(wnd->isChangingPage());
    et::touchMove(engine::Vec2(200, 800));
    et::touchEnd(engine::Vec2(200, 800));
    wnd->changeRightGacha(-1);
    EXPECT_EQ(wnd->getCurrentIndex(), 1) << "a change tapped while another runs does nothing";
    settlePage(wnd);
    // One page change announces the new page's pickups once. The extra movement and the refused
    // changeRightGacha call have sent nothing more.
    EXPECT_EQ(pickups.count("event_UpdatePickup"), 1);
    // Back to the right: the previous page.
    et::touchBegin(engine::Vec2(300, 800));
    et::touchMove(engine::Vec2(450, 800));
    et::touchEnd(engine::Vec2(450, 800));
    settlePage(wnd);
    EXPECT_EQ(wnd->getCurrentIndex(), 0);
    // A short movement does nothing.
    et::touchBegin(engine::Vec2(500, 800));
    // 80 points are too short for a page, while the 110 above were enough, so the limit lies
    // between the two.
    et::touchMove(engine::Vec2(420, 800));
    et::touchEnd(engine::Vec2(420, 800));
    EXPECT_FALSE(wnd->isChangingPage());
    EXPECT_EQ(wnd->getCurrentIndex(), 0);
}

TEST_F(GachaWndTest, BeforeTheGachaTutorialFlicksTurnNoPageAndNoArrowShows)
{
    openGachas({{21, 2}, {11, 1}});
    GachaWnd* wnd = openGachaWnd();
    ASSERT_EQ(wnd->getGachaType(), GACHA_TYPE_COIN);
    AnimationPlayer* news = nested(wnd->getMainPlayer(), "layout_news");
    EXPECT_FALSE(visible(news, "button_page_news_left"));
    EXPECT_FALSE(visible(news, "button_page_news_right"));
    et::touchBegin(engine::Vec2(500, 800));
    // 200 points would turn a page after the tutorial; here it is the unfinished tutorial that
    // holds the coin page.
    et::touchMove(engine::Vec2(300, 800));
    et::touchEnd(engine::Vec2(300, 800));
    EXPECT_FALSE(wnd->isChangingPage());
    EXPECT_EQ(wnd->getCurrentIndex(), 0);
}

TEST_F(GachaWndTest, OnTheStartPageAShortFlickOnTheStripBandPagesTheCharactersAndElsewhereDoesNothing)
{
    completeGachaTutorial();
    openGachas({{61, 6}, {41, 3}}, R"("MastStartGachaLineup":[
        {"gachaId":4,"pomuId":101,"order":1},{"gachaId":4,"pomuId":102,"order":2},
        {"gachaId":4,"pomuId":103,"order":3}])");
    GachaWnd* wnd = openGachaWnd();
    ASSERT_EQ(wnd->getGachaType(), GACHA_TYPE_START);
    const GachaWnd::stGachaData* page = wnd->getCurrentGachaData();
    // The finger starts on the flick area above the strip and moves onto the strip's band.
    const float band = wnd->getPickupStripPos().y + 100;
    ASSERT_LT(band, 500.0f) << "the band lies below the flick area of the test project";
    // 80 points left, ending on the band: the next character (103 after 101).
    et::touchBegin(engine::Vec2(500, 600));
    // 80 points are too few to turn a page but enough to move the strip by one. The list is 102,
    // 101, 103 with 101 chosen, so moving left brings 103 while the page index stays 0.
    et::touchMove(engine::Vec2(420, band));
    et::touchEnd(engine::Vec2(420, band));
    EXPECT_EQ(page->selectedPomuId, 103);
    EXPECT_EQ(wnd->getCurrentIndex(), 0);
    // The same movement above the band turns nothing.
    et::touchBegin(engine::Vec2(500, 900));
    // Same length, but it ends at height 900, away from the band. Neither the chosen character nor
    // the page changes, so the strip's shorter limit holds on the band alone.
    et::touchMove(engine::Vec2(420, 900));
    et::touchEnd(engine::Vec2(420, 900));
    EXPECT_EQ(page->selectedPomuId, 103);
    EXPECT_EQ(wnd->getCurrentIndex(), 0);
    EXPECT_FALSE(wnd->isChangingPage());
}

TEST_F(GachaWndTest, TheGachaListChangesToTheTappedGachasPage)
{
    completeGachaTutorial();
    // No picture to fetch: the list lists the banner all the same.
    openGachas({{21, 2}, {11, 1}, {41, 3}}, "", {banner(1, 41, 3, "https://cdn.test/bn_41")});
    // Starts on the coin page. Otherwise the window could open on event gacha 41 at once, and the
    // tap on its banner would prove nothing.
    GameManager::getInstance()->setBeginnerMissionType(1201);
    GachaWnd* wnd = openGachaWnd();
    tap(wnd->getMainPlayer(), "button_pmlist_gacha_list_1");
    et::stepFrames(10);
    ASSERT_EQ(wnd->getOpenDialogCount(), 1);
    GachaListDialog* list = nullptr;
    for (engine::Node* child : wnd->getChildren())
        if (auto* dialog = dynamic_cast<GachaListDialog*>(child))
            list = dialog;
    ASSERT_NE(list, nullptr);
    settleDialog(list);
    ASSERT_EQ(list->getBannerList().size(), 1u);
    engine::ui::TableViewCell* first = list->getList()->cellAtIndex(0);
    ASSERT_NE(first, nullptr);
    // The point is given in the cell's own coordinates and turned into world coordinates, since
    // touches are sent to the screen and not to the cell.
    const engine::Vec2 at = first->convertToWorldSpace(engine::Vec2(300, 75));
    et::touchBegin(at);
    et::touchEnd(at);
    // The tap sets off two things, the closing of the list and the change of page. Both must be
    // over before the gacha id is read.
    EXPECT_TRUE(et::runUntil([wnd] { return wnd->getOpenDialogCount() == 0 && !wnd->isChangingPage(); }, 120,
                             "the list closed and the page changed"));
    EXPECT_EQ(wnd->getGachaId(), 41);
}

// --- The beginner ruby sale note ---

/// A gacha window whose beginner ruby sale note is a plain message dialog.
class NoteGachaWnd : public GachaWnd
{
  public:
    static NoteGachaWnd* create()
    {
        // Two-step creation: a window whose init fails is deleted here and null is returned. One
        // that succeeds is handed to the autorelease pool, so the caller must add it to a parent
        // and not delete it.
        auto* wnd = new NoteGachaWnd();
        if (!wnd->initWithCode(E_CREATE_DEFAULT)) {
            delete wnd;
            return nullptr;
        }
        wnd->autorelease();
        return wnd;
    }
    // How many times this window has asked for the note. Each visit makes a new window, so the
    // count starts at 0 again.
    int notes = 0;

  protected:
    // Replaces the making of the note's dialog alone, and counts the calls. Whether the note is
    // due is still decided by the real window, which is what the test is about.
    BaseDialog* makeBeginnerRubySaleInfoDialog() override
    {
        ++notes;
        return CommonDialog::createWithMessage("note", "note", CommonDialog::TYPE_CLOSE);
    }
};

TEST_F(GachaWndTest, TheBeginnerRubySaleNoteShowsAtMostOncePerCalendarDay)
{
    completeGachaTutorial();
    openGachas({{11, 1}});
    // Sale kind 100 is the beginner ruby sale, the one that the note belongs to.
    openSale(1, 100);
    auto visit = [this] {
        NoteGachaWnd* wnd = NoteGachaWnd::create();
        sceneLayer->addChild(wnd);
        wnd->open(nullptr);
        et::stepFrames(10);
        // Both values are read before the window is removed, as the scene may hold the last
        // reference to it.
        const int notes = wnd->notes;
        const bool movieOff = !wnd->isMovieOn();
        wnd->removeFromParent();
        et::stepFrames(1);
        return std::make_pair(notes, movieOff);
    };
    EXPECT_EQ(visit(), std::make_pair(1, true)) << "the note shows, the movie waits for it";
    const int64_t shownUntil = UserDefaultKey::getNumberForKey(UserDefaultKey::BEGINNER_RUBY_SALE_INFO_DATE);
    // What is stored is not the time of showing but the moment from which the note may show again:
    // tomorrow, in seconds.
    EXPECT_EQ(std::to_string(shownUntil), UserDefaultKey::getTomorrowStringInSec());
    EXPECT_EQ(visit().first, 0) << "not again today";
    // The device clock counts milliseconds and the stored time seconds, hence the factor of 1000.
    // One second past the stored time is enough for the note to be due again.
    GameManager::setDeviceClock([shownUntil] { return (shownUntil + 1) * 1000; });
    EXPECT_EQ(visit().first, 1) << "again the next day";
}

// --- Pickup loop ---

TEST_F(GachaWndTest, ThePickupLoopTakesBadgedRowsThenTopGradesThenEveryRow)
{
    completeGachaTutorial();
    // Each of the three gachas can be decided by one rule alone: 11 has badges, 21 has none but
    // characters of grades 3 and 2, and 51 has one spotlight row marked as limited.
    setMaster(masterOf({{11, 1}, {21, 2}, {51, 5}},
                       R"("MastPomu":[{"pomuId":1,"pomuGrade":3},{"pomuId":2,"pomuGrade":2}],
                          "MastSpotlightGachaLineup":[{"gachaId":51,"number":1,"pomuId":4},
                                                      {"gachaId":51,"number":2,"pomuId":5,"limitedFlg":1}])"));
    fetchLineup({lineup(11, 1, "[" + row(3, 1) + "," + row(4, 3) + "," + row(5) + "," + row(6, 2) + "]"),
                 lineup(21, 2, "[" + row(1) + "," + row(2) + "]"), lineup(51, 5, "[" + row(4) + "]")});
    GachaWnd* wnd = openGachaWnd();
    auto loopIds = [wnd](int gachaId) {
        // The loop is rebuilt by the event that carries the gacha's id, before dispatch returns,
        // so the list can be read without stepping a frame.
        engine::Value value(gachaId);
        EventManager::dispatch("event_UpdatePickup", &value);
        std::vector<int> ids;
        for (const auto& entry : wnd->getPickupLoopList())
            ids.push_back(entry->pomuId);
        return ids;
    };
    // Badged rows come by descending badge: character 4 with 3, then 6 with 2, then 3 with 1.
    // Character 5 has no badge and is left out.
    EXPECT_EQ(loopIds(11), (std::vector<int>{4, 6, 3}));
    EXPECT_EQ(loopIds(21), (std::vector<int>{1})) << "no badge: the top grade";
    // Character 5 comes from the spotlight master rows. The fetched line-up of gacha 51 holds just
    // character 4, so the loop does not use it here.
    EXPECT_EQ(loopIds(51), (std::vector<int>{5})) << "spotlight: the limited characters";
    // An id without a gacha empties the list instead of leaving the previous gacha's characters in
    // it.
    EXPECT_TRUE(loopIds(999).empty());
}

// --- Spotlight figures and gravity ---

class GachaWndPhysicsTest : public GachaWndTest
{
  protected:
    void SetUp() override
    {
        GachaWndTest::SetUp();
        // Writes a small character project with the right and left figure animations. It has to be
        // registered under the name ch_all before a spotlight page is opened, because the page
        // builds its figures then.
        pomutest::writeUiProject(dir.file("ch/ch_all.ssbp"), {pomutest::windowPack("ch", "ch", {})},
                                 {{"ch_dummy", {"ch_0000_r", "ch_0000_l"}}});
        ASSERT_EQ(ss::ResourceManager::getInstance()->addData(dir.file("ch/ch_all.ssbp")), "ch_all");
        completeGachaTutorial();
    }

    // Opens spotlight gacha 51 with `entries` characters from 200 on, the first `earned` of them
    // won; the page gets a figure for each one left. The first character is marked as limited. The
    // same numbers go to the master rows and to the player's progress.
    void openSpotlight(int entries, int earned)
    {
        std::string lineupRows;
        std::string progress;
        for (int i = 0; i < entries; ++i) {
            lineupRows += std::string(i ? "," : "") + "{\"gachaId\":51,\"number\":" + std::to_string(i + 1) +
                          ",\"pomuId\":" + std::to_string(200 + i) + (i == 0 ? ",\"limitedFlg\":1" : "") +
                          "}";
            GachaInfo::getInstance()->addSpotlightGachaData(51, 200 + i, i + 1, i < earned ? 1 : 0);
        }
        openGachas({{51, 5}}, "\"MastSpotlightGachaLineup\":[" + lineupRows + "]");
    }

    // The node that holds the glass and the figures on the current page, or null when a step on
    // the way to it is not there. It has to be asked for again after a rebuild, as the old node is
    // replaced.
    static engine::Node* bodies(GachaWnd* wnd)
    {
        AnimationPlayer* holder = nested(wnd->getCurrentGachaPlayer(), "set_gacha_gacha_7");
        AnimationPartSprite* base = holder ? holder->spriteOfPart("ui_gacha_img_1_under") : nullptr;
        return base ? base->getChildByName("PhysicsBodyPomu") : nullptr;
    }
};

TEST_F(GachaWndPhysicsTest, FiguresStartSideBySideInThreesEachALittleHigherInTheGlass)
{
    openSpotlight(8, 1);
    GachaWnd* wnd = openGachaWnd();
    engine::Node* node = bodies(wnd);
    ASSERT_NE(node, nullptr);
    const auto& children = node->getChildren();
    ASSERT_EQ(children.size(), 8u) << "the glass and seven figures";
    ASSERT_NE(children[0]->getPhysicsBody(), nullptr);
    // The first child is the glass. Its body is static, so that it holds the figures without
    // falling itself.
    EXPECT_FALSE(children[0]->getPhysicsBody()->isDynamic());
    EXPECT_EQ(children[0]->getPosition(), engine::Vec2(150, 210));
    // Three columns 50 apart, repeated: the fourth and the seventh figure are back at 120.
    const float xs[] = {120, 170, 220, 120, 170, 220, 120};
    for (size_t k = 1; k < children.size(); ++k) {
        SCOPED_TRACE(k);
        // Read before the world moves them: the figures were placed this frame's layout.
        engine::PhysicsBody* body = children[k]->getPhysicsBody();
        ASSERT_NE(body, nullptr);
        EXPECT_TRUE(body->isDynamic());
        EXPECT_TRUE(body->isRotationEnabled());
        EXPECT_FLOAT_EQ(children[k]->getScale(), 0.7f);
    }
    // Rebuilt, the page has one figure node again, laid out anew.
    wnd->setSpotlightPhysicsBodyPomu(wnd->getCurrentGachaPlayer(), wnd->getCurrentGachaData());
    engine::Node* rebuilt = bodies(wnd);
    ASSERT_NE(rebuilt, nullptr);
    int named = 0;
    // Counts the nodes of that name under the same parent: a rebuild that left the old node in
    // place would give 2, with twice the bodies in the world.
    for (engine::Node* child : rebuilt->getParent()->getChildren())
        named += child->getName() == "PhysicsBodyPomu";
    EXPECT_EQ(named, 1);
    // Starts at 1 to pass over the glass. Each figure begins 5 points above the one before, so the
    // fourth, k = 4, stands at x 120 and y 300 + 5 * 3 = 315.
    for (size_t k = 1; k < rebuilt->getChildren().size(); ++k) {
        EXPECT_FLOAT_EQ(rebuilt->getChildren()[k]->getPositionX(), xs[k - 1]);
        EXPECT_FLOAT_EQ(rebuilt->getChildren()[k]->getPositionY(), 300.0f + 5.0f * static_cast<float>(k - 1));
    }
}

TEST_F(GachaWndPhysicsTest, WithEveryCharacterWonOnlyTheEmptyGlassIsBuilt)
{
    openSpotlight(3, 3);
    GachaWnd* wnd = openGachaWnd();
    engine::Node* node = bodies(wnd);
    ASSERT_NE(node, nullptr);
    // The glass is built even with no figure to put in it, so the node exists and has one child.
    EXPECT_EQ(node->getChildrenCount(), 1u);
}

TEST_F(GachaWndPhysicsTest, GravityRestsAfterHalfASecondFollowsTheTiltAndStopsOnExit)
{
    openSpotlight(2, 0);
    GachaWnd* wnd = openGachaWnd();
    engine::PhysicsWorld* world = physicsScene->getPhysicsWorld();
    ASSERT_NE(world, nullptr);
    // Gravity is updated twice a second, so 0.6 seconds make sure of one update. Without a tilt it
    // has the resting value, pointing down.
    et::advanceTime(0.6);
    EXPECT_EQ(world->getGravity(), engine::Vec2(1, -98));
    EXPECT_TRUE(engine::Device::isAccelerometerEnabled());

    // The tilt is multiplied by 200 on both axes: (1, 1) gives (200, 200), and (-0.25, 0.5) below
    // gives (-50, 100).
    engine::Device::setAccelerationSample({1.0, 1.0, 0.0, 0.0});
    et::advanceTime(0.6);
    EXPECT_EQ(world->getGravity(), engine::Vec2(200, 200));
    engine::Device::setAccelerationSample({-0.25, 0.5, 0.0, 0.0});
    et::advanceTime(0.6);
    EXPECT_EQ(world->getGravity(), engine::Vec2(-50, 100));

    // The accelerometer runs while the app is in front: it is switched off on the way to the
    // background and on again on return.
    EventManager::dispatch("event_EnterBackground");
    EXPECT_FALSE(engine::Device::isAccelerometerEnabled());
    EventManager::dispatch("event_EnterForeground");
    EXPECT_TRUE(engine::Device::isAccelerometerEnabled());

    // The physics world belongs to the scene and outlives the window, so the window has to put
    // gravity back to zero and switch off the accelerometer when it leaves. Both happen at once,
    // without a frame in between.
    wnd->removeFromParent();
    EXPECT_EQ(world->getGravity(), engine::Vec2(0, 0));
    EXPECT_FALSE(engine::Device::isAccelerometerEnabled());
}

// --- Banner pictures ---

TEST_F(GachaWndTest, BannerPicturesLandInTheDownloadDirectoryAndNoWhereElse)
{
    pomutest::TestHttpServer pictures;
    pomutest::TempDir scratch;
    // A real picture is written and read back as bytes, so that the server's reply for the first
    // banner can be decoded as an image.
    ASSERT_TRUE(pomutest::writeSolidPng(scratch.file("p.png"), 4, 2, engine::Color4B(9, 8, 7, 255)));
    std::ifstream in(scratch.file("p.png"), std::ios::binary);
    // The extra parentheses around the first iterator keep the line from being read as the
    // declaration of a function.
    const std::string png((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    pictures.on("/bn_11.png", pomutest::ScriptedReply(200, png, "image/png"));
    // This reply has status 200 but an HTML body, so the status alone would let it through; the
    // content has to be checked before the file is kept.
    pictures.on("/bn_21.png", pomutest::ScriptedReply(200, "<html>moved</html>", "text/html"));
    completeGachaTutorial();
    // A picture URL whose name would leave the download directory is never fetched.
    openGachas({{11, 1}, {21, 2}, {41, 3}}, "",
               {banner(1, 11, 1, pictures.url("/bn_11.png")), banner(2, 21, 2, pictures.url("/bn_21.png")),
                banner(3, 41, 3, pictures.url("/bn_x.png/.."))});
    GachaWnd* wnd = openGachaWnd();
    const std::string directory = CommonPlatform::getTmpDirectoryPath();
    // Waits for the second request first. The load modal might not be open yet at the start, and
    // its being closed would then say nothing about the downloads.
    EXPECT_TRUE(pomutest::stepUntil([&] { return pictures.requestCount("/bn_21.png") == 1; }));
    EXPECT_TRUE(pomutest::stepUntil([] { return !LoadModalWnd::isOpen(); })) << "the downloads never ended";
    engine::FileUtils* files = engine::FileUtils::getInstance();
    EXPECT_TRUE(files->isFileExist(directory + "bn_11.png"));
    EXPECT_FALSE(files->isFileExist(directory + "bn_21.png")) << "a download that is no picture is not kept";
    // The last part of this URL is \"..\", which as a file name would point at the parent
    // directory. The server must not see a request for it.
    EXPECT_EQ(pictures.requestCount("/bn_x.png/.."), 0u);
    // The strip around the event page (the last): the ruby banner on the left, nothing for the event
    // banner without a usable picture, nothing past the last page.
    ASSERT_EQ(wnd->getGachaId(), 41);
    // The pages are coin, ruby, event, so the event page has the ruby page on its left and nothing
    // on its right.
    AnimationPlayer* strip = nested(nested(wnd->getMainPlayer(), "layout_news"), "anm_news_main_inside");
    EXPECT_TRUE(visible(strip, "news_s_not_selected_l"));
    EXPECT_FALSE(visible(strip, "layout_news_s"));
    EXPECT_FALSE(visible(strip, "news_s_not_selected_r"));
}

} // namespace
