/*
 * Opens four event dialogs against small generated layout projects and checks what they show and
 * the codes they close with: the continue campaign's help page, the collaboration page, the clover
 * gifts and the rainbow-flag challenge. A shared base fixture clears the event lists and static
 * settings; derived fixtures add layouts, master rows and events. Tests load the event state first
 * and open the dialog afterwards, then read its labels, visibility and numbers, and close it with
 * a tap. One further test builds the collaboration partner's web address without opening a dialog.
 */
#include "Dialog/EventDialogFixture.h"

#include "Core/CommonUtil.h"
#include "Core/EventManager.h"
#include "Core/LocalizedManager.h"
#include "Core/EventName.h"
#include "Core/Platform/PlatformSettings.h"
#include "Data/EventInfo.h"
#include "Dialog/Banner/EventDetailDialog.h"
#include "Dialog/Event/ContinueCPTutorialDialog.h"
#include "Dialog/Event/EventCollabDialog.h"
#include "Dialog/Event/EventGiftGetNpcCloverDialog.h"
#include "Dialog/Event/EventRainbowFlagDialog.h"
#include "UI/CommonDialog.h"
#include "UI/Player/NumberSpriteCell.h"
#include "support/ImageFixtures.h"
#include "support/UiProject.h"

#include "engine/FileUtils.h"
#include "engine/SpriteFrameCache.h"
#include "engine/anim/ResourceManager.h"
#include "engine/ui/ScrollView.h"

#include <filesystem>

namespace dialogtest {
namespace {

using pomutest::UiAnime;
using pomutest::UiPack;
using pomutest::UiPart;

/// A sprite sheet of one frame of the size, with its picture.
void writeSheet(const std::string& base, const std::string& frame, int width, int height)
{
    // An ASSERT that fails here leaves only this helper, not the test that called it; the failure
    // is still recorded.
    std::filesystem::create_directories(std::filesystem::path(base).parent_path());
    ASSERT_TRUE(pomutest::writeSolidPng(base + ".png", width, height, {9, 9, 9, 255}));
    using engine::Value;
    using engine::ValueMap;
    // The single frame starts at 0,0 and has the picture's full size, so the frame's size is the
    // picture's size.
    const ValueMap sheet{{"frames", Value(ValueMap{{frame, Value(ValueMap{{"x", Value(0)},
                                                                          {"y", Value(0)},
                                                                          {"w", Value(width)},
                                                                          {"h", Value(height)}})}})}};
    ASSERT_TRUE(engine::FileUtils::getInstance()->writeValueMapToFile(sheet, base + ".plist"));
}

// The used flag of the collaboration page is static, and the event data and platform settings are
// singletons, so they would carry over from one test to the next. The event lists are cleared
// before each test; the flag and the settings are also put back afterwards.
class EventPageDialogsTest : public EventDialogTest
{
  protected:
    void SetUp() override
    {
        EventDialogTest::SetUp();
        EventCollabDialog::setFriendButtonUsed(false);
        EventInfo* events = EventInfo::getInstance();
        events->clearGiftCloverNpcExtInfo();
        events->clearEventRainbowFlagDataList();
        events->clearEventRainbowFlagChallengeDataList();
        PlatformSettings::getInstance().reset();
    }
    void TearDown() override
    {
        EventCollabDialog::setFriendButtonUsed(false);
        PlatformSettings::getInstance().reset();
        EventDialogTest::TearDown();
    }
    // An empty string means that the page shows no date; the tests rely on this to tell dated
    // pages from undated ones.
    static std::string dateOn(AnimationPlayer* page) { return label(page, "ui_systemfont_date"); }
};

// --- the continue campaign's help page ---

/// The help page's file with the page's parts.
void writeContinueProject(std::vector<UiPart> page)
{
    // The outer pack stays fixed and holds the close button and an instance of
    // `continue_page/main`. Only the inner page varies, so a test can leave parts out and still
    // close the dialog.
    pomutest::writeUiProject("ui/ui_menu_trade.ssbp",
                             {UiPack("anm_dlg_continue_cp_tuto",
                                     {UiPart("button_common_close", "button", 300, 600),
                                      UiPart("layout_continue_cp_tuto", "instance", 0, 0, 0, 0, "continue_page/main")},
                                     {UiAnime("continue_cp_tuto")}),
                              UiPack("continue_page", std::move(page), {UiAnime("main")})});
}

TEST_F(EventPageDialogsTest, TheContinueCampaignPageShowsItsPictureFromTheTopWithTheCampaignsEndDateAndFreesItsSheet)
{
    writeContinueProject({UiPart("scroll_area", "null", -300, 400), UiPart("ui_dummy_area", "null", 0, 0, 600, 800),
                          UiPart("ui_dummy_systemfont", "null", 0, 500, 300, 40), UiPart("ui_systemfont_date")});
    // 400 x 300 is both narrower and shorter than the 600 x 800 area, so the width and the top
    // alignment can be checked with one picture.
    writeSheet(ContinueCPTutorialDialog::SHEET_NAME, ContinueCPTutorialDialog::PICTURE_FRAME, 400, 300);
    struct Case
    {
        const char* what;
        int64_t end;
        bool dated;
    };
    // The date outlives the campaign for a while: one hour after the end it is still shown, 25
    // hours after it is gone.
    for (const Case& c : {Case{"running", NOW + DAY_MS, true}, Case{"ended within the day", NOW - HOUR_MS, true},
                          Case{"ended 25 h ago", NOW - 25 * HOUR_MS, false}}) {
        SCOPED_TRACE(c.what);
        // The start lies 48 hours back, so it precedes the end in all three cases, even the one
        // that ended 25 hours ago.
        loadEvents({{"cp", EventData::EVENT_TYPE_CONTINUE_CAMPAIGN, 1, NOW - 2 * DAY_MS, c.end, 0, 0, 0, {}, ""}});
        ContinueCPTutorialDialog* page = open(ContinueCPTutorialDialog::create());
        ASSERT_NE(page, nullptr);
        EXPECT_EQ(!dateOn(nested(page->getMainPlayer(), "layout_continue_cp_tuto")).empty(), c.dated);
        engine::ui::ScrollView* view = page->getScrollView();
        ASSERT_NE(view, nullptr);
        // The width is the smaller of area and picture, 400 out of 600 and 400, while the height
        // remains that of the area, 800.
        EXPECT_EQ(view->getViewSize().width, 400.0f) << "as narrow as the picture";
        EXPECT_EQ(view->getViewSize().height, 800.0f);
        engine::Node* container = view->getContainer();
        // Positions count upwards from the bottom, so the content's top edge is its y plus its
        // height. For content 300 high, that puts y at 500.
        EXPECT_EQ(container->getPositionY() + container->getContentSize().height, 800.0f)
            << "a picture shorter than the area shows from its top";
        EXPECT_NE(engine::SpriteFrameCache::getInstance()->getSpriteFrameByName(ContinueCPTutorialDialog::PICTURE_FRAME),
                  nullptr);
        tap(page->getMainPlayer(), "button_common_close");
        ASSERT_TRUE(waitClosed(page));
        // The sheet has to be gone before the next case runs. Otherwise the check that opening a
        // page loads the frame would pass on the frame left by the previous case.
        et::stepFrames(2);
        EXPECT_EQ(engine::SpriteFrameCache::getInstance()->getSpriteFrameByName(ContinueCPTutorialDialog::PICTURE_FRAME),
                  nullptr);
    }
}

TEST_F(EventPageDialogsTest, AContinueCampaignPageWithoutItsAreaOpensWithoutPicture)
{
    // `ui_dummy_area`, which carries the 600 x 800 size in the other test, is missing. No scroll
    // view is made then, yet the dialog opens and closes with the usual OK code.
    writeContinueProject({UiPart("scroll_area", "null")});
    std::vector<int> codes;
    ContinueCPTutorialDialog* page = open(ContinueCPTutorialDialog::create(), &codes);
    ASSERT_NE(page, nullptr);
    EXPECT_EQ(page->getScrollView(), nullptr);
    tap(page->getMainPlayer(), "button_common_close");
    ASSERT_TRUE(waitClosed(page));
    EXPECT_EQ(codes, std::vector<int>{E_RESULT_OK});
}

// --- the collaboration page ---

/// The page with an 800 x 600 scroll area (wider than the content's 750 canvas) and the content's buttons
/// near its top.
void writeCollabProject()
{
    // Both views, cleared and tutorial, are animations of one pack with the same parts. A button
    // that is off in one view and on in another is therefore switched by the dialog, not by the
    // layout.
    pomutest::writeUiProject(
        "ui/ui_collabomission.ssbp",
        {UiPack("anm_dlg_collabmission",
                {UiPart("button_common_close2_1", "button", 300, 600),
                 UiPart("dlg_collabomission_2", "instance", 0, 0, 0, 0, "collab_page/main")},
                {UiAnime("dlg_collabomission")}),
         UiPack("collab_page",
                {UiPart("anc_collabo_tuto", "null", -375, 300), UiPart("scroll_area", "null", 0, 0, 800, 600),
                 UiPart("ui_dummy_systemfont", "null", 0, 500, 300, 40), UiPart("ui_systemfont_date")},
                {UiAnime("main")}),
         UiPack("set_collabomission_tuto3",
                {UiPart("button_collabo_mission_friend_1", "button", -200, 500),
                 UiPart("button_collabo_mission_from_2", "button", 0, 500),
                 UiPart("button_dummy_name_dummy_id_1", "button", 200, 500), UiPart("systemfont_id", "null", 0, 400)},
                {UiAnime("set_collabo_mission_clear"), UiAnime("set_collabo_mission_tuto")})});
}

// Sets up one running collaboration event with one uncleared mission and a known friend code.
// Tests call clearMission before openPage when they need the cleared state.
class CollabPageTest : public EventPageDialogsTest
{
  protected:
    void SetUp() override
    {
        EventPageDialogsTest::SetUp();
        writeCollabProject();
        // The mission id must be the same as in clearMission's reply, and `count` is the target
        // that the reply's `currentCount` has to reach.
        loadMaster("{" +
                   table("MastEventAllAreaMission",
                         {R"({"eventAllAreaMissionId":596140104,"eventAllAreaMissionGroup":1,"missionText":"",
                              "missionType":1,"missionGroupId":1,"notice":0,"targetId":0,"targetScore":0,"count":1,
                              "rewardCommodityId":101,"rewardParamId":0,"rewardAmount":1,"addInfo":""})"}) +
                   "}");
        loadEvents({{"collab", EventData::EVENT_TYPE_ALL_AREA_MISSION_9, 1, NOW - DAY_MS, NOW + DAY_MS, 0, 0, 0, {}, ""}});
        me()->setFriendCode("AB12CD");
    }
    static void clearMission()
    {
        // A current count of 1 meets the mission's count of 1. The reward is still marked as not
        // received, so clearing depends on the progress and not on collecting the reward.
        rapidjson::Document reply;
        reply.Parse(R"({"eventAllAreaMissionProgress":[{"eventAllAreaMissionId":596140104,"currentCount":1,
                        "isReceivedReward":0,"isJustAchieved":0}]})");
        ASSERT_TRUE(EventInfo::getInstance()->addEventAllAreaMissionProgressFromJson(reply));
        ASSERT_TRUE(EventInfo::getInstance()->isCollabMissionClear());
    }
    EventCollabDialog* openPage(std::vector<int>* codes = nullptr)
    {
        return open(EventCollabDialog::createWithEventId("collab"), codes);
    }
    static std::string shown(EventCollabDialog* page)
    {
        // Names have the form pack/animation, and only the part after the slash is returned.
        // Without a slash, find gives npos, npos + 1 wraps to 0 and the whole name comes back.
        const std::string anime = page->getContentPlayer()->getPlayAnimeName();
        return anime.substr(anime.find('/') + 1);
    }
    static bool enabled(EventCollabDialog* page, const char* button)
    {
        // A button that does not exist counts as not enabled, which avoids a null access but looks
        // the same as a disabled one.
        AnimationPartSprite* sprite = page->getContentPlayer()->getButton(button);
        return sprite && sprite->isEnabledButton();
    }
};

TEST_F(CollabPageTest, BeforeTheMissionIsClearedTheWebButtonIsOffAndTheCodeCanBeCopied)
{
    useTexts({{"LS_TEXT_COPY_FRIEND_ID", "Copied"}, {"LS_TEXT_FRIEND_ID", "Friend code"}});
    std::vector<int> codes;
    EventCollabDialog* page = openPage(&codes);
    ASSERT_NE(page, nullptr);
    ASSERT_NE(page->getContentPlayer(), nullptr);
    EXPECT_EQ(shown(page), "set_collabo_mission_tuto");
    EXPECT_FALSE(enabled(page, EventCollabDialog::FRIEND_BUTTON));
    EXPECT_TRUE(enabled(page, EventCollabDialog::APP_BUTTON));
    EXPECT_EQ(label(page->getContentPlayer(), "systemfont_id"), "AB12CD");
    EXPECT_FALSE(dateOn(nested(page->getMainPlayer(), EventCollabDialog::PAGE_PART)).empty());
    engine::ui::ScrollView* view = page->getScrollView();
    ASSERT_NE(view, nullptr);
    // The view takes the smaller width, 750 of 800 and 750, and keeps the area's height of 600.
    // The check below again places the content's top edge at the top of the view.
    EXPECT_EQ(view->getViewSize().width, 750.0f) << "the content's canvas is narrower than the area";
    EXPECT_EQ(view->getViewSize().height, 600.0f);
    EXPECT_EQ(view->getContainer()->getPositionY() + view->getContainer()->getContentSize().height, 600.0f);

    tap(page->getContentPlayer(), EventCollabDialog::COPY_BUTTON);
    EXPECT_TRUE(pomutest::stepUntil([this] { return messageShown() == "Copied"; }, "the copy notice"));
    // The notice is a dialog of its own on the same layer. It is answered and given 20 frames to
    // go away before the page's close button is tapped.
    pomutest::answerDialog(pomutest::openDialogIn<CommonDialog>(dialogLayer), E_RESULT_OK);
    et::stepFrames(20);
    tap(page->getMainPlayer(), "button_common_close2_1");
    ASSERT_TRUE(waitClosed(page));
    // Closing this page reports CANCEL, whereas the continue campaign's page reports OK for its
    // close button.
    EXPECT_EQ(codes, std::vector<int>{E_RESULT_CANCEL});
}

TEST_F(CollabPageTest, TheFirstOpeningAfterTheClearShowsTheClearedViewUntilItsFriendButtonIsUsed)
{
    // The progress has to be in place before the page opens, as the view is checked right after
    // opening.
    clearMission();
    EventCollabDialog* page = openPage();
    ASSERT_NE(page, nullptr);
    EXPECT_EQ(shown(page), "set_collabo_mission_clear");
    EXPECT_TRUE(enabled(page, EventCollabDialog::FRIEND_BUTTON));
    // Reopened without using it: still the cleared view.
    tap(page->getMainPlayer(), "button_common_close2_1");
    ASSERT_TRUE(waitClosed(page));
    // Closing alone does not set the used flag, so the new dialog picks the cleared view again.
    page = openPage();
    ASSERT_NE(page, nullptr);
    EXPECT_EQ(shown(page), "set_collabo_mission_clear");
    tap(page->getContentPlayer(), EventCollabDialog::FRIEND_BUTTON);
    // The flag is static and so outlives this dialog; the next opening reads it. The tap does not
    // close the page, which still needs its close button.
    EXPECT_TRUE(EventCollabDialog::isFriendButtonUsed());
    tap(page->getMainPlayer(), "button_common_close2_1");
    ASSERT_TRUE(waitClosed(page));

    page = openPage();
    ASSERT_NE(page, nullptr);
    // Two conditions are at work: the cleared view needs a cleared mission and an unused button,
    // while the button itself needs only the cleared mission. After use the page is back to the
    // tutorial view with the button still on.
    EXPECT_EQ(shown(page), "set_collabo_mission_tuto");
    EXPECT_TRUE(enabled(page, EventCollabDialog::FRIEND_BUTTON)) << "the web button on once the mission is cleared";
}

TEST_F(CollabPageTest, ThePartnerPageIsOnTheGameSiteWithMyFriendCodeAndNeedsASiteHost)
{
    // The fixture has just reset the platform settings, so no host is set at this point.
    EXPECT_EQ(CommonUtil::getCollabPartnerUrl(), "") << "no site host";
    PlatformSettings::getInstance().gameSiteHost = "https://site.test";
    // A space and an ampersand would break the query string. They must come out as %20 and %26,
    // which turns `A B&1` into `A%20B%261`.
    me()->setFriendCode("A B&1");
    EXPECT_EQ(CommonUtil::getCollabPartnerUrl(), "https://site.test/pomufarm/pomupomu_login.php?uid=A%20B%261");
    PlatformSettings::getInstance().gameSiteHost = "http://site.test";
    EXPECT_EQ(CommonUtil::getCollabPartnerUrl(), "") << "only an https host";
}

// --- the clover gifts of event characters ---

class NpcCloverTest : public EventPageDialogsTest
{
  protected:
    void SetUp() override
    {
        EventPageDialogsTest::SetUp();
        pomutest::writeUiProject(
            "ui/ui_menu_giftlist.ssbp",
            {UiPack("anm_dlg_giftget_npc_clover",
                    {UiPart("button_common_close2_1", "button", 300, 600),
                     UiPart("dlg_giftget_npc_clover_", "instance", 0, 0, 0, 0, "npc_page/main")},
                    {UiAnime("dlg_giftget_npc_clover")}),
             UiPack("npc_page",
                    {UiPart("ch_dummy_r"), UiPart("set_usericon_usericon_2", "instance", 0, 0, 0, 0, "usericon/main"),
                     UiPart("systemfont_1", "null", 0, 100), UiPart("systemfont_2", "null", 0, 50),
                     UiPart("num_set_right_num_2digit_1", "instance", 0, 0, 0, 0, "digits/main"),
                     UiPart("ui_systemfont_date")},
                    {UiAnime("main")}),
             UiPack("usericon", {UiPart("user_icon")}, {UiAnime("main")}),
             UiPack("digits", {UiPart("ui_num_w_1"), UiPart("ui_num_b_1")}, {UiAnime("main")})});
        // Only characters 1 and 2 have a row. The test also sends a gift from character 9, which
        // has no name to look up.
        loadMaster("{" +
                   table("MastEventNpc", {R"({"eventId":"npc","npcId":1,"npcName":"Mimi","targetEventId":"",
                                              "eventType":28})",
                                          R"({"eventId":"npc","npcId":2,"npcName":"Popo","targetEventId":"",
                                              "eventType":28})"}) +
                   "}");
        useTexts({{"LS_MSG_FORMAT_GIFT_NPC_PRESENT_0", "%s brought you"},
                  {"LS_MSG_FORMAT_GIFT_NPC_PRESENT_1", "a clover!"}});
    }
};

TEST_F(NpcCloverTest, EachDialogTakesTheNextGiftAndNamesItsCharacterInTheLinesOfTheLanguage)
{
    // `eventStageId` carries the character's number here. The order 2, 9, 1 is deliberately
    // unsorted, so the results show that gifts are taken in the order received and not by number.
    loadEvents({{"npc", EventData::EVENT_TYPE_GIFT_CLOVER_NPC, 0, NOW - DAY_MS, NOW + DAY_MS, 0, 0, 0, {},
                 R"(,"extInfoList":[{"eventStageId":2,"value":1},{"eventStageId":9,"value":1},
                    {"eventStageId":1,"value":1}])"}});
    struct Shown
    {
        int npc;
        std::string first;
        std::string second;
    };
    std::vector<Shown> seen;
    // The loop ends only because each dialog takes one gift off the pending list; three gifts give
    // three rounds.
    while (EventInfo::getInstance()->hasGiftCloverNpcExtInfo()) {
        EventGiftGetNpcCloverDialog* dialog = open(EventGiftGetNpcCloverDialog::create());
        ASSERT_NE(dialog, nullptr);
        AnimationPlayer* page = nested(dialog->getMainPlayer(), EventGiftGetNpcCloverDialog::PAGE_PART);
        // The texts are copied as strings while the dialog is open, so they can be compared after
        // all the dialogs have closed.
        seen.push_back({dialog->getInfo().getNecId(), label(page, "systemfont_1"), label(page, "systemfont_2")});
        EXPECT_FALSE(visible(page, "ch_dummy_r"));
        EXPECT_EQ(number(page, "num_set_right_num_2digit_1"), 1);
        EXPECT_FALSE(dateOn(page).empty());
        std::vector<int> codes;
        tap(dialog->getMainPlayer(), "button_common_close2_1");
        ASSERT_TRUE(waitClosed(dialog));
    }
    ASSERT_EQ(seen.size(), 3u);
    // English: the line naming the character comes second; a character without its row has five spaces.
    EXPECT_EQ(seen[0].npc, 2);
    EXPECT_EQ(seen[0].first, "a clover!");
    EXPECT_EQ(seen[0].second, "Popo brought you");
    EXPECT_EQ(seen[1].npc, 9);
    // Six spaces in a row: five stand in for the missing name and the sixth is the one that
    // follows %s in the format.
    EXPECT_EQ(seen[1].second, "      brought you");
    EXPECT_EQ(seen[2].npc, 1);
    EXPECT_EQ(seen[2].second, "Mimi brought you");

    // Another language keeps the lines in their order; nothing pending gives a nameless dialog without date.
    LocalizedManager::getInstance()->setCurrentLanguage(engine::LanguageType::JAPANESE);
    // The language must be changed before the dialog is created, and the loop above has already
    // used up the gifts. With Japanese set, the line with the name comes first, again with five
    // spaces for the name.
    EventGiftGetNpcCloverDialog* empty = open(EventGiftGetNpcCloverDialog::create());
    ASSERT_NE(empty, nullptr);
    EXPECT_EQ(empty->getFirstLine(), "      brought you");
    EXPECT_EQ(empty->getSecondLine(), "a clover!");
    EXPECT_TRUE(dateOn(nested(empty->getMainPlayer(), EventGiftGetNpcCloverDialog::PAGE_PART)).empty());
    // The language belongs to a shared singleton, so it is put back to English for whatever runs
    // next.
    LocalizedManager::getInstance()->setCurrentLanguage(engine::LanguageType::ENGLISH);
}

// --- the rainbow-flag challenge ---

class RainbowFlagTest : public EventPageDialogsTest
{
  protected:
    void SetUp() override
    {
        EventPageDialogsTest::SetUp();
        PartPlacer place;
        std::vector<UiPart> page = place.parts({"b:button_rainbow_go", "b:button_rainbow_clear", "b:button_all_event_tuto_1",
                                                "ui_button_rainbowstage_none", "ui_rainbow_time_base",
                                                "ui_rainbow_time_txt_1", "ui_rainbow_time_txt_2", "ui_systemfont_date",
                                                "n:ui_dummy_systemfont_1"});
        page.emplace_back("num_time_num_time_daily_1", "instance", 0, 0, 0, 0, "digits/main");
        pomutest::writeUiProject(
            "ui/ui_menu_main.ssbp",
            {UiPack("anm_dlg_flag_rainbow",
                    {UiPart("button_common_close", "button", 300, 600),
                     UiPart("dlg_flag_rainbow", "instance", 0, 0, 0, 0, "rainbow_page/main")},
                    {UiAnime("dlg_flag_rainbow")}),
             UiPack("rainbow_page", page, {UiAnime("main")}), UiPack("digits", {}, {UiAnime("main")}),
             UiPack("set_rainbow_tuto", {}, {UiAnime("set_rainbow_tuto")})});
        // The stage buttons: each look a nested player holding every digit part.
        std::vector<UiPart> digits;
        // Makes one set of parts for each number length: 1 + 2 + 3 + 4 gives ten parts, from
        // `num_1digit_1` to `num_4digit_4`. All of them exist in the layout, so the dialog has to
        // hide the sets that do not match the stage's length.
        for (int count = 1; count <= 4; ++count)
            for (int i = 1; i <= count; ++i)
                digits.emplace_back("num_" + std::to_string(count) + "digit_" + std::to_string(i));
        UiAnime look("main");
        look.labels.emplace_back("normal", 2);
        std::vector<std::string> cells;
        // The cell for digit n is named by the digit itself, so a cell name read back from a part
        // tells which digit it shows.
        for (int digit = 0; digit <= 9; ++digit)
            cells.push_back("ma_button_num_on_" + std::to_string(digit));
        pomutest::writeUiProject(
            "ma_common.ssbp",
            {UiPack("button_stage_2",
                    {UiPart("button_stage_r_4_rainbow", "instance", 0, 0, 0, 0, "stage_look/main"),
                     UiPart("button_stage_r_4_high", "instance", 0, 0, 0, 0, "stage_look/main")},
                    {UiAnime("button_stage_r_4_rainbow"), UiAnime("button_stage_r_4_high")}),
             UiPack("stage_look", digits, {look})},
            {{"ma_num_map", cells}});
        // The stage button's animations are played from this project, so it is registered with the
        // resource manager up front; the returned key is the file name without its extension.
        ASSERT_EQ(ss::ResourceManager::getInstance()->addData("ma_common.ssbp"), "ma_common");
    }
    static AnimationPlayer* pageOf(EventRainbowFlagDialog* dialog)
    {
        return nested(dialog->getMainPlayer(), EventRainbowFlagDialog::PAGE_PART);
    }
    /// The digit parts the stage button shows as "part=cell".
    static std::vector<std::string> digitsShown(EventRainbowFlagDialog* dialog, const char* look)
    {
        // Goes through the parts in the order in which SetUp made them and skips hidden ones. The
        // result can thus be compared with an expected list as a whole, and an extra visible digit
        // fails the check as well.
        std::vector<std::string> out;
        AnimationPlayer* button = nested(dialog->getStageButton(), look);
        for (int count = 1; count <= 4; ++count)
            for (int i = 1; i <= count; ++i) {
                const std::string part = "num_" + std::to_string(count) + "digit_" + std::to_string(i);
                if (visible(button, part))
                    out.push_back(part + "=" + cellName(button, part));
            }
        return out;
    }
};

TEST_F(RainbowFlagTest, TheChallengeStageShowsItsNumberItsFlagAndTheButtonThatClosesWith506)
{
    struct Case
    {
        int stage;
        bool cleared;
        const char* look;
        const char* button;
        const char* hidden;
        std::vector<std::string> digits;
    };
    // Digit parts count from the right: stage 120 uses the three-digit set with part 1 = 0, part 2
    // = 2 and part 3 = 1. Stage 0 still shows a single 0 and does not end up with no digits. The
    // cleared flag picks the rainbow look and the clear button.
    const Case cases[] = {
        {7, false, "button_stage_r_4_high", "button_rainbow_go", "button_rainbow_clear", {"num_1digit_1=ma_button_num_on_7"}},
        {120, true, "button_stage_r_4_rainbow", "button_rainbow_clear", "button_rainbow_go",
         {"num_3digit_1=ma_button_num_on_0", "num_3digit_2=ma_button_num_on_2", "num_3digit_3=ma_button_num_on_1"}},
        {0, false, "button_stage_r_4_high", "button_rainbow_go", "button_rainbow_clear", {"num_1digit_1=ma_button_num_on_0"}},
    };
    EventInfo* events = EventInfo::getInstance();
    // One event serves all the cases; its end is 2 hours, 3 minutes and 4 seconds away.
    events->addEventRainbowFlagData(1, NOW - DAY_MS, NOW + 2 * HOUR_MS + 3 * 60'000 + 4'000, 3);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.stage);
        // Without this, the stage of the previous case would still be in the list when the next
        // dialog opens.
        events->clearEventRainbowFlagChallengeDataList();
        events->addEventRainbowFlagChallengeData(c.stage, c.cleared);
        std::vector<int> codes;
        EventRainbowFlagDialog* dialog = open(EventRainbowFlagDialog::create(), &codes);
        ASSERT_NE(dialog, nullptr);
        AnimationPlayer* page = pageOf(dialog);
        ASSERT_NE(dialog->getStageButton(), nullptr);
        EXPECT_EQ(dialog->getStageButton()->getPlayAnimeName(), std::string("button_stage_2/") + c.look);
        // The stage button is attached to whichever of the two buttons is in use, so it is hidden
        // or shown along with it.
        EXPECT_EQ(dialog->getStageButton()->getParent(), nested(page, c.button));
        EXPECT_EQ(digitsShown(dialog, c.look), c.digits);
        EXPECT_FALSE(visible(page, c.hidden));
        EXPECT_FALSE(visible(page, "ui_button_rainbowstage_none"));
        EXPECT_FALSE(dateOn(page).empty());
        ASSERT_NE(dialog->getTimeCell(), nullptr);
        // The time is packed as hhmmss in decimal: 2 * 10000 + 3 * 100 + 4 = 20304.
        EXPECT_EQ(dialog->getTimeCell()->getTargetNumber(), 20304);
        EXPECT_FALSE(visible(page, "ui_rainbow_time_txt_1")) << "no next event";
        EXPECT_TRUE(visible(page, "ui_rainbow_time_txt_2"));
        tap(page, c.button);
        ASSERT_TRUE(waitClosed(dialog));
        // 506 is the code for going on to the stage, and both buttons give it; the plain close
        // button gives E_RESULT_OK instead.
        EXPECT_EQ(codes, std::vector<int>{506});
    }
}

TEST_F(RainbowFlagTest, TheTimeLeftFollowsTheFiveSecondTickAndANextEventChangesItsText)
{
    EventInfo* events = EventInfo::getInstance();
    events->addEventRainbowFlagData(1, NOW - DAY_MS, NOW + 60'000, 3);
    // A second event that starts a day from now is what makes the dialog show
    // `ui_rainbow_time_txt_1` in place of `ui_rainbow_time_txt_2`.
    events->addEventRainbowFlagData(2, NOW + DAY_MS, NOW + 3 * DAY_MS, 3);
    events->addEventRainbowFlagChallengeData(33, false);
    EventRainbowFlagDialog* dialog = open(EventRainbowFlagDialog::create());
    ASSERT_NE(dialog, nullptr);
    // 60 seconds become 1 minute and 0 seconds, written as 100 and not as 60.
    EXPECT_EQ(dialog->getTimeCell()->getTargetNumber(), 100);
    EXPECT_TRUE(visible(pageOf(dialog), "ui_rainbow_time_txt_1"));
    EXPECT_FALSE(visible(pageOf(dialog), "ui_rainbow_time_txt_2"));
    // Moving the clock is followed by the tick event, on which the dialog works out the time
    // again. With 50 of the 60 seconds gone, 10 remain.
    GameManager::setDeviceClock([] { return NOW + 50'000; });
    EventManager::dispatch(EventName::EVENT_UPDATE_TIME5_SEC);
    EXPECT_EQ(dialog->getTimeCell()->getTargetNumber(), 10);
    // This is 10 seconds past the end, where a plain subtraction would give -10.
    GameManager::setDeviceClock([] { return NOW + 70'000; });
    EventManager::dispatch(EventName::EVENT_UPDATE_TIME5_SEC);
    EXPECT_EQ(dialog->getTimeCell()->getTargetNumber(), 0) << "never below 0";
}

TEST_F(RainbowFlagTest, WithoutAChallengeStageTheButtonsAndTheTimeAreHiddenAndTheHelpStillOpens)
{
    // The base fixture has emptied both lists and nothing is added, so there is neither a stage
    // nor an event to show.
    std::vector<int> codes;
    EventRainbowFlagDialog* dialog = open(EventRainbowFlagDialog::create(), &codes);
    ASSERT_NE(dialog, nullptr);
    AnimationPlayer* page = pageOf(dialog);
    for (const char* part : {"button_rainbow_go", "button_rainbow_clear", "num_time_num_time_daily_1",
                             "ui_rainbow_time_base", "ui_rainbow_time_txt_1", "ui_rainbow_time_txt_2"})
        EXPECT_FALSE(visible(page, part)) << part;
    EXPECT_EQ(dialog->getStageButton(), nullptr);
    EXPECT_TRUE(dateOn(page).empty()) << "no running event";
    tap(page, "button_all_event_tuto_1");
    EventDetailDialog* help = waitFor<EventDetailDialog>(dialog, "the help pages");
    ASSERT_NE(help, nullptr);
    pomutest::answerDialog(help, E_RESULT_OK);
    // After the help closes, the dialog may take some frames to accept taps again, so the test
    // waits for that before it taps the close button.
    ASSERT_TRUE(pomutest::stepUntil([dialog] { return dialog->isTapable(); }, "back on the dialog"));
    tap(dialog->getMainPlayer(), "button_common_close");
    ASSERT_TRUE(waitClosed(dialog));
    EXPECT_EQ(codes, std::vector<int>{E_RESULT_OK});
}

} // namespace
} // namespace dialogtest
