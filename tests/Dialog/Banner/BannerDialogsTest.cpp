// The banner dialogs through the engine: pages built from a downloaded picture, a web page or the news
// index, links opened with their tags filled, the web view's own pages, and the 100-day marks.

#include "../DialogTestBase.h"

#include "Core/CommonUtil.h"
#include "Core/Platform/CommonPlatform.h"
#include "Core/Platform/PlatformSettings.h"
#include "Data/BannerData.h"
#include "Data/NoticeInfo.h"
#include "Dialog/Banner/AdminMessageDialog.h"
#include "Dialog/Banner/AdminMessagePopupDialog.h"
#include "Dialog/Banner/BannerDialog.h"
#include "Dialog/Banner/BannerEventDialog.h"
#include "Dialog/Banner/BannerIndexDialog.h"
#include "Dialog/Banner/BannerPopupDialog.h"
#include "Dialog/Reward/GreeAdsDialog.h"
#include "UI/ListLayer.h"
#include "UI/LoadModalWnd.h"
#include "support/DialogAnswer.h"
#include "support/ImageFixtures.h"

#include "engine/Application.h"
#include "engine/FileUtils.h"
#include "engine/SpriteFrameCache.h"
#include "engine/UserDefault.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/WebView.h"

#include <filesystem>

namespace dialogtest {
namespace {

using pomutest::UiAnime;
using pomutest::UiPack;
using pomutest::UiPart;

// Counted in milliseconds, 86,400,000 in all. The 64-bit type matters because the mark test
// multiplies it by 99, which gives 8,553,600,000, more than a 32-bit integer holds.
constexpr int64_t DAY_MS = 24LL * 3600 * 1000;

// The recorded browser addresses, the notices and the platform settings these tests use sit behind
// getInstance() and outlive a single test. SetUp and TearDown therefore clear what a test could
// leave behind, and a test that changes another such object has to undo it itself.
class BannerDialogsTest : public DialogTestBase
{
  protected:
    void SetUp() override
    {
        DialogTestBase::SetUp();
        PartPlacer place;
        // The page: a 560 x 600 scroll area under "anc_list_item", the link button above it.
        const std::vector<UiPart> page = {UiPart("scroll_area", "null", 0, 0, 560, 600),
                                          UiPart("anc_list_item", "null", -280, 300),
                                          UiPart("button_dummy_news_news_l_1", "button", 0, 450)};
        // The one "page" pack is placed under several instance parts, four in the event news pack
        // and one in the user news pack. Its link button and scroll area therefore belong to a
        // nested player, and a test has to reach them through layoutOf with the name of the layout
        // the dialog shows.
        pomutest::writeLenientUiProject(
            dir.file("ui/ui_menu_main.ssbp"),
            {UiPack("anm_dlg_eventnews",
                    place.parts({"b:button_common_ok_1", "b:button_common_close", "b:button_common_check_1",
                                 "b:button_common_check_empty_1", "i:dlg_eventnews_dlg_eventnews_1=page/main",
                                 "i:dlg_eventnews_dlg_eventnews_2=page/main",
                                 "i:dlg_eventnews_dlg_eventnews_li_1=page/main",
                                 "i:dlg_eventnews_dlg_eventnews_tu_1=page/main"}),
                    {UiAnime("dlg_eventnews_1"), UiAnime("dlg_eventnews_2"), UiAnime("dlg_eventnews_list"),
                     UiAnime("dlg_eventnews_tuto")}),
             UiPack("anm_dlg_usernews",
                    place.parts({"b:button_common_ok_1", "b:button_common_check_1", "b:button_common_check_empty_1",
                                 "i:dlg_usernews_dlg_usernews=page/main"}),
                    {UiAnime("dlg_usernews")}),
             UiPack("page", page, {UiAnime("main", 10)}),
             UiPack("set_banner", {UiPart("ui_news_s", "null")}, {UiAnime("set_banner")}),
             UiPack("set_usernews", {UiPart("ui_systemfont_date")}, {UiAnime("set_usernews_txt")})});
        // The record belongs to the shared application object, so a test would otherwise start
        // with addresses opened earlier in the process.
        engine::Application::getInstance()->clearOpenedURLs();
        // Missing parent directories are made too, and a directory that is there already is no
        // error, so this can run before each test.
        std::filesystem::create_directories(CommonPlatform::getTmpDirectoryPath());
    }
    void TearDown() override
    {
        // Undoes the host names that the account key test sets, so that later tests see the
        // settings without them.
        PlatformSettings::getInstance().reset();
        NoticeInfo::getInstance()->clearBannerData();
        NoticeInfo::getInstance()->clearAdminMessageData();
        engine::Application::getInstance()->clearOpenedURLs();
        DialogTestBase::TearDown();
    }

    /// A picture page downloaded for the URL, taller than the scroll area.
    static std::string pictureUrl(const std::string& name)
    {
        // The path of the picture file is derived from this address, so a test must call the
        // helper before it opens the dialog that shows the page.
        const std::string url = "https://cdn.test/banner/" + name;
        // At 1200 the picture is twice as high as the 600 scroll area, which gives the page
        // something to scroll. EXPECT is used because the ASSERT macros return without a value and
        // don't compile in a function that returns a string.
        EXPECT_TRUE(pomutest::writeSolidPng(CommonUtil::urlToPath(url), 560, 1200, engine::Color4B(1, 2, 3, 255)));
        return url;
    }
    // The name is that of the instance part in the main player, such as
    // "dlg_eventnews_dlg_eventnews_2" for the pop-up banner, not the name of the pack placed
    // there.
    static AnimationPlayer* layoutOf(BaseDialog* dialog, const std::string& layout)
    {
        return nested(dialog->getMainPlayer(), layout);
    }
    // The list is returned by value, so a result kept by a test does not change when the record is
    // cleared later.
    static std::vector<std::string> opened() { return engine::Application::getInstance()->getOpenedURLs(); }
    /// The game server's own address, "https://127.0.0.1:<port>".
    std::string serverOrigin() const { return "https://127.0.0.1:" + std::to_string(server.port()); }
    /// Taps the link of a pop-up banner and returns what went to the browser; the dialog is closed after.
    std::vector<std::string> tapLink(const std::string& link, const std::string& page)
    {
        // Leaves just this tap's addresses in the result, so a caller can compare the whole list.
        engine::Application::getInstance()->clearOpenedURLs();
        auto* dialog = open(BannerPopupDialog::createWithLink(3, link, page, "", 0));
        // The callers expect one address, so a dialog that could not be opened shows up as a
        // failed comparison with an empty list instead of a null access.
        if (!dialog)
            return {};
        tap(layoutOf(dialog, "dlg_eventnews_dlg_eventnews_2"), "button_dummy_news_news_l_1");
        const std::vector<std::string> urls = opened();
        // The tap puts up a modal window for LINK_BLOCK_SECONDS. The extra 0.1 goes just past its
        // end, so that the dialog is answered with the block gone.
        et::advanceTime(BannerBaseDialog::LINK_BLOCK_SECONDS + 0.1);
        pomutest::answerDialog(dialog, E_RESULT_CANCEL);
        return urls;
    }
    /// Moves the clock (device time NOW) to NOW + offset.
    static void clockAt(int64_t offsetMs) { GameManager::getInstance()->setServerTimeOffset(offsetMs); }
};

// Each case opens a new pop-up on the same picture, taps its link button and compares what reached
// the browser, then checks that the block comes and goes.
TEST_F(BannerDialogsTest, ALinkOpensWithItsFirstTagsFilledAndAnAppSchemeFallsBackToItsWebAddress)
{
    GameManager::saveUserKey("KEY-1");
    me()->setFriendCode("FC123");
    struct Case
    {
        std::string link;
        // An empty text is turned into an empty list at the comparison, because the browser must
        // then receive no address, which differs from receiving an empty one.
        std::string opened; // empty: no browser address
    };
    // A tag is replaced at its first place only: "p" becomes "me" while the second {PLAYERID} in
    // "again" stays as written. The http case loses its key but still gets its player ID, so the
    // two tags follow different rules. For the app scheme, the address after the question mark is
    // opened with its tag filled, and without such an address nothing is opened.
    const Case cases[] = {
        {serverOrigin() + "/a?u={USERKEY}&p={PLAYERID}&again={PLAYERID}&f={FRIENDCODE}&ad={ADID}",
         serverOrigin() + "/a?u=KEY-1&p=me&again={PLAYERID}&f=FC123&ad="},
        {"http://site.test/a?u={USERKEY}&p={PLAYERID}", "http://site.test/a?u=&p=me"},
        {"file:///local/page.html?p={PLAYERID}", "file:///local/page.html?p=me"},
        {"pomuapp://open?https://fall.test/{PLAYERID}", "https://fall.test/me"},
        {"pomuapp://open", ""},
    };
    // One picture serves all the cases, since only the link differs between them.
    const std::string page = pictureUrl("bn_link.png");
    for (const Case& c : cases) {
        SCOPED_TRACE(c.link);
        engine::Application::getInstance()->clearOpenedURLs();
        auto* dialog = open(BannerPopupDialog::createWithLink(3, c.link, page, "", 0));
        ASSERT_NE(dialog, nullptr);
        tap(layoutOf(dialog, "dlg_eventnews_dlg_eventnews_2"), "button_dummy_news_news_l_1");
        EXPECT_EQ(opened(), c.opened.empty() ? std::vector<std::string>{} : std::vector<std::string>{c.opened});
        // This holds for the last case too: a link that opens no address still blocks the dialog.
        EXPECT_TRUE(LoadModalWnd::isOpen()) << "the tap blocks the dialog";
        et::advanceTime(BannerBaseDialog::LINK_BLOCK_SECONDS + 0.1);
        EXPECT_FALSE(LoadModalWnd::isOpen());
        pomutest::answerDialog(dialog, E_RESULT_CANCEL);
    }

    // The reward-ads word opens its page on the dialog layer.
    auto* dialog = open(BannerPopupDialog::createWithLink(3, "GREE_ADS", page, "", 0));
    // The word is no address, so the result is looked for as a dialog at the front of the dialog
    // layer and not in the browser's record.
    tap(layoutOf(dialog, "dlg_eventnews_dlg_eventnews_2"), "button_dummy_news_news_l_1");
    EXPECT_NE(pomutest::frontDialog<GreeAdsDialog>(dialogLayer), nullptr);
}

// Each case adds "?u={USERKEY}" to a link and reads from the opened address whether the key was
// filled in. The link opens in both outcomes, and a refused key leaves "u=" with nothing after it.
TEST_F(BannerDialogsTest, TheAccountKeyGoesOnlyToOurOwnHostsAndAnUnreadableKeyLeavesItsTagEmpty)
{
    GameManager::saveUserKey("KEY-1");
    PlatformSettings& settings = PlatformSettings::getInstance();
    // These three hosts are set for this test, and the cases show that they are not treated alike:
    // the first two receive the key and the ads host does not.
    settings.helpCenterHost = "https://help.test";
    settings.gameSiteHost = "https://site.pomu.test";
    settings.greeAdsHost = "https://ads.test";
    struct Case
    {
        std::string link;
        bool keyed;
    };
    const Case cases[] = {
        {serverOrigin() + "/campaign", true},
        {"https://help.test/faq", true},
        {"https://site.pomu.test", true},
        {"https://elsewhere.test/campaign", false},
        {"https://help.test.elsewhere.test/faq", false},
        {"https://help.test@elsewhere.test/faq", false},
        {"https://help.test:8443/faq", false},
        {"https://ads.test/offer", false},
        {"http://help.test/faq", false},
    };
    const std::string page = pictureUrl("bn_key.png");
    for (const Case& c : cases) {
        SCOPED_TRACE(c.link);
        EXPECT_EQ(tapLink(c.link + "?u={USERKEY}", page),
                  std::vector<std::string>{c.link + "?u=" + (c.keyed ? "KEY-1" : "")});
    }

    // A key file that fails its check leaves the tag empty; the link still opens and the game goes on.
    std::filesystem::remove(dir.file("userKeyVerify.dat"));
    // The game server's address received the key in the first case above, so the empty "u" here
    // comes from the removed file alone. The player ID is still filled.
    EXPECT_EQ(tapLink(serverOrigin() + "/campaign?u={USERKEY}&p={PLAYERID}", page),
              std::vector<std::string>{serverOrigin() + "/campaign?u=&p=me"});
}

// Two separate guards are tested: the one set by a drag of the page, and the two-second pause
// after a link has been opened.
TEST_F(BannerDialogsTest, ATapEndingADragAndASecondTapWithinTwoSecondsOpenNothing)
{
    const std::string page = pictureUrl("bn_drag.png");
    auto* dialog = open(BannerPopupDialog::createWithLink(4, "https://site.test/drag", page, "until 12/31", 0));
    AnimationPlayer* layout = layoutOf(dialog, "dlg_eventnews_dlg_eventnews_2");
    engine::ui::ScrollView* view = dialog->getScrollView();
    ASSERT_NE(view, nullptr);
    // The view takes the 560 x 600 size of the layout's "scroll_area" part, not that of the 1200
    // high picture.
    EXPECT_EQ(view->getViewSize().width, 560);
    EXPECT_EQ(view->getViewSize().height, 600);
    EXPECT_NE(label(layout, "ui_systemfont_date"), "") << "the banner text shows on the picture page";

    // A drag of the page: the tap that follows it opens nothing.
    const engine::Vec2 middle = view->convertToWorldSpace(engine::Vec2(280, 300));
    et::touchBegin(middle);
    // Both offsets count from the starting point, so the finger travels 60 in all and is lifted
    // where the last move ended.
    et::touchMove(middle + engine::Vec2(0, 20));
    et::touchMove(middle + engine::Vec2(0, 60));
    et::touchEnd(middle + engine::Vec2(0, 60));
    tap(layout, "button_dummy_news_news_l_1");
    EXPECT_TRUE(opened().empty());

    // The same tap now works, so a drag holds back one tap and needs no waiting time to pass.
    tap(layout, "button_dummy_news_news_l_1");
    EXPECT_EQ(opened(), std::vector<std::string>{"https://site.test/drag"});
    et::advanceTime(1.0);
    tap(layout, "button_dummy_news_news_l_1");
    EXPECT_EQ(opened().size(), 1u) << "ignored within two seconds";
    // The pause counts from the tap that opened the link. This tap comes 1.0 + 1.1 = 2.1 seconds
    // after it, and is accepted although the ignored tap was just 1.1 seconds ago, so an ignored
    // tap does not start the pause again.
    et::advanceTime(1.1);
    tap(layout, "button_dummy_news_news_l_1");
    EXPECT_EQ(opened().size(), 2u);
}

TEST_F(BannerDialogsTest, TheWebViewLoadsOurOwnPagesAndHandsEveryOtherAddressToTheBrowser)
{
    const std::string host = "127.0.0.1:" + std::to_string(server.port());
    // The page address names an .html page here, and the dialog answers with a web view where the
    // picture addresses gave a scroll view.
    auto* dialog = open(BannerPopupDialog::createWithLink(5, "", "https://" + host + "/news/n5.html", "", 0));
    EXPECT_EQ(dialog->getServerHost(), host);
    engine::ui::WebView* web = dialog->getWebView();
    ASSERT_NE(web, nullptr);
    EXPECT_EQ(web->getURL(), "https://" + host + "/news/n5.html");
    EXPECT_EQ(web->getContentSize().width, 560);
    struct Case
    {
        std::string url;
        bool inView;
    };
    const Case cases[] = {{"file:///android_asset/help.html", true},
                          {"https://" + host + "/news/other.html", true},
                          {"https://elsewhere.test/" + host, true},
                          {"https://elsewhere.test/page", false},
                          {"market://details?id=x", false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.url);
        engine::Application::getInstance()->clearOpenedURLs();
        // The result tells whether the view loads the address itself. When it does not, the
        // address must arrive in the browser unchanged.
        EXPECT_EQ(web->simulateNavigation(c.url), c.inView);
        EXPECT_EQ(opened(), c.inView ? std::vector<std::string>{} : std::vector<std::string>{c.url});
    }
}

// A mark belongs to a picture address and a banner number together. The test reads it before the
// dialog opens, while it shows, after it closes, and around the moment it runs out.
TEST_F(BannerDialogsTest, AClosedBannerIsMarkedForAHundredDaysUnlessItsCheckBoxWasCleared)
{
    struct Case
    {
        const char* name;
        int type;
        bool clearBox;
        bool marked;
    };
    const Case cases[] = {{"type 0, box left on", 0, false, true},
                          {"type 0, box cleared", 0, true, false},
                          {"type 1, no box", 1, false, true}};
    const std::string page = pictureUrl("bn_mark.png");
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The case before may have left the clock 99 days ahead, and the new mark must start from
        // NOW.
        clockAt(0);
        // The cases get the numbers 10, 11 and 12. They share one picture, so equal numbers would
        // let the mark of one case show up in the next.
        const int id = 10 + c.type * 2 + (c.clearBox ? 1 : 0);
        EXPECT_FALSE(BannerBaseDialog::isNotDisplay(page, id)) << "never marked";
        auto* dialog = open(BannerDialog::createWithLink(id, "", page, "", c.type));
        AnimationPlayer* main = dialog->getMainPlayer();
        EXPECT_EQ(visible(main, "button_common_check_1"), c.type == 0);
        if (c.clearBox)
            tap(main, "button_common_check_1");
        // The mark is written on closing, so clearing the box beforehand is enough to prevent it.
        EXPECT_FALSE(BannerBaseDialog::isNotDisplay(page, id)) << "no mark while it shows";
        tap(main, "button_common_ok_1");
        ASSERT_TRUE(waitClosed(dialog));
        EXPECT_EQ(BannerBaseDialog::isNotDisplay(page, id), c.marked);
        if (!c.marked)
            continue;
        // NOW is 07:13 UTC+9; the mark lasts to 00:00 UTC+9 of the hundredth day.
        const int64_t untilMidnight = (24 - 7) * 3600 * 1000LL - (13 * 60 + 20) * 1000LL;
        // NOW is 07:13:20 in UTC+9, so midnight is 61,200,000 - 800,000 = 60,400,000 ms away, or
        // 16:46:40. One second before the end the mark still holds.
        clockAt(99 * DAY_MS + untilMidnight - 1000);
        EXPECT_TRUE(BannerBaseDialog::isNotDisplay(page, id));
        // The end itself no longer counts as marked.
        clockAt(99 * DAY_MS + untilMidnight);
        EXPECT_FALSE(BannerBaseDialog::isNotDisplay(page, id)) << "again shown from day 100";
    }
}

// Both kinds of notice share one board. The test taps a row of each and checks what the index
// hands to the pop-up it opens.
TEST_F(BannerDialogsTest, TheIndexListsTheBoardAndOpensAMessageOrABannerFromItsRows)
{
    NoticeInfo* notices = NoticeInfo::getInstance();
    notices->addBannerData(7, 2, "https://cdn.test/bn_7_s.png", "to 12/31", "https://cdn.test/bn_7_l.png",
                           "https://site.test/7", 0, NOW + DAY_MS, 0, NOW + DAY_MS, 2);
    notices->addAdminMessageData(5, 2, "notice", "line one\n\nline three", 0, NOW + DAY_MS);
    // Called after both entries are added and before the index opens, because it builds the list
    // from what has been added.
    notices->makeBannerDataList();
    auto* index = open(BannerIndexDialog::create());
    ListLayer* list = index->getIndexList();
    ASSERT_NE(list, nullptr);
    ASSERT_EQ(BannerBaseDialog::getIndexRows().size(), 2u);
    // A message is kept under its negated group number, so message 5 becomes -5 and the sign tells
    // it from a banner in the same list.
    EXPECT_EQ(BannerBaseDialog::getIndexRows()[0].getBannerNo(), -5) << "the message stands first";

    // The touch point is taken from the cell's own place on the screen, so it follows the row
    // wherever the list puts it. A failed ASSERT leaves just this lambda, and the test then stops
    // at its own check for the opened dialog.
    const auto tapRow = [&](ssize_t row) {
        engine::ui::TableViewCell* cell = list->cellAtIndex(row);
        ASSERT_NE(cell, nullptr);
        const engine::Vec2 at = cell->convertToWorldSpace(engine::Vec2(300, 75));
        et::touchBegin(at);
        et::touchEnd(at);
    };
    tapRow(0);
    auto* message = pomutest::openDialogIn<AdminMessagePopupDialog>(index);
    ASSERT_NE(message, nullptr);
    settle(message);
    EXPECT_EQ(message->getGroupSeq(), 5);
    EXPECT_FALSE(visible(message->getMainPlayer(), "button_common_check_1")) << "no check box from the index";
    // The empty line between the two texts is kept as an entry of its own.
    EXPECT_EQ(AdminMessageDialog::getLines(), (std::vector<std::string>{"line one", "", "line three"}));
    tap(message->getMainPlayer(), "button_common_ok_1");
    ASSERT_TRUE(waitClosed(message));
    // The mark of a message uses "csmsg" and its group number in place of a picture address.
    // Closing it from the index sets no such mark.
    EXPECT_FALSE(BannerBaseDialog::isNotDisplay("csmsg5", -5));

    settle(index);
    tapRow(1);
    auto* popup = pomutest::openDialogIn<BannerPopupDialog>(index);
    ASSERT_NE(popup, nullptr);
    EXPECT_EQ(popup->getBannerNo(), 7);
    // The pop-up receives the large picture, "bn_7_l", and not the small "bn_7_s" that was added
    // with it.
    EXPECT_EQ(popup->getPictureUrl(), "https://cdn.test/bn_7_l.png");
    EXPECT_EQ(popup->getLinkUrl(), "https://site.test/7");
    EXPECT_EQ(popup->getBannerText(), "to 12/31");
    EXPECT_EQ(popup->getBannerType(), 2);
}

// The frame name is built as "ui_<key>_tuto.png". An empty key falls back to the event ID, which
// gives "ui_ev5_tuto.png" at width 500, while "fes" gives the 560 wide picture. For "none" there
// is no such frame, so the dialog has no page.
TEST_F(BannerDialogsTest, AnEventsHelpPictureIsItsPageUnderItsOwnKeyOrItsEventId)
{
    ASSERT_TRUE(pomutest::writeSpriteSheet("ui/ev_tuto", {{"ui_ev5_tuto.png", 500, 900}, {"ui_fes_tuto.png", 560, 400}}));
    // The dialog finds its picture in the frame cache, so the sheet must be loaded before the
    // first case opens.
    ASSERT_TRUE(engine::SpriteFrameCache::getInstance()->addSpriteFramesWithFile("ui/ev_tuto.plist"));
    struct Case
    {
        const char* key;
        float width; // 0: no page
    };
    const Case cases[] = {{"", 500}, {"fes", 560}, {"none", 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.key);
        std::vector<int> codes;
        auto* help = open(BannerEventDialog::createWithEventId("ev5", c.key), &codes);
        engine::ui::ScrollView* view = help->getScrollView();
        if (c.width == 0) {
            EXPECT_EQ(view, nullptr);
        } else {
            ASSERT_NE(view, nullptr);
            // The view is as wide as its picture, 500 or 560, and not stretched to the 560 of the
            // area.
            EXPECT_EQ(view->getViewSize().width, c.width) << "the picture narrower than the area";
        }
        tap(help->getMainPlayer(), "button_common_close");
        ASSERT_TRUE(waitClosed(help));
        // Closing gives the same code 1 with and without a page.
        EXPECT_EQ(codes, std::vector<int>{1});
    }
    // The frame cache is shared, so the test takes out the frames it added.
    engine::SpriteFrameCache::getInstance()->removeSpriteFramesFromFile("ui/ev_tuto.plist");
}

} // namespace
} // namespace dialogtest
