// The dinner map: areas 100000 + n streamed by the same scroll table as the main world, the end pieces
// alone on a first visit, the dinner's own unlock request whose reply sets the highest dinner area, and the
// friends on the dinner stages.

#include "Wnd/Map/MapWndDinner.h"

#include "Core/EventManager.h"
#include "Core/EventName.h"
#include "Core/LocalizedManager.h"
#include "Data/DinnerInfo.h"
#include "Dialog/Map/DinnerCompUnlockDialog.h"
#include "Dialog/Map/DinnerFlagUnlockDialog.h"
#include "Dialog/Map/DinnerGetUnlockDialog.h"
#include "Dialog/Map/DinnerMapUnlockDialog.h"
#include "Dialog/Map/MinimapDialog.h"
#include "Dialog/Map/RubyUnlockDialog.h"
#include "Dialog/Reward/RewardBagListDialog.h"
#include "Dialog/Stage/StageInfoDialog.h"
#include "UI/ListViewCell.h"
#include "UI/LoadModalWnd.h"
#include "UI/Player/AnimationResourceManager.h"
#include "Wnd/Map/MapBagButton.h"
#include "Wnd/Map/MapWndFixture.h"

#include <gtest/gtest.h>

namespace {

using maptest::MapWndTest;
namespace et = engine::testing;

// An area's id is this base plus its number. The JSON texts below spell out 100001 and 100002,
// which must stay equal to BASE + 1 and BASE + 2.
constexpr int BASE = MapWndDinner::DINNER_AREA_BASE;
// The number of dinner areas. It sets the master rows, the area files written to disk, the
// expected content height and the end of the scroll table, so these stay in step when it changes.
constexpr int N = 10;

// Fixture with two worlds in one master: three main maps and N dinner areas, of which the first is
// unlocked. Tests change DinnerInfo and the player before they open the window, then drive it by
// taps, answers and engine frames.
class MapWndDinnerTest : public MapWndTest
{
  protected:
    // A fatal failure in here keeps the test body from running, so the tests can rely on a parsed
    // and accepted master.
    void SetUp() override
    {
        MapWndTest::SetUp();
        // The main world's three maps and ten dinner areas, each with its area file.
        std::string master = maptest::masterJson(3);
        // The loop puts a comma before each row. The insert below drops the first comma with
        // substr(1) and adds one at the end, which joins the rows to the existing row of map 1.
        std::string maps;
        for (int n = 1; n <= N; ++n)
            maps += R"(,{"mapId":)" + std::to_string(BASE + n) + R"(,"mapType":3})";
        // The rows go in right before the row of map 1, found by its exact text. If masterJson
        // wrote that row differently, find would return npos and insert would throw
        // std::out_of_range.
        master.insert(master.find(R"({"mapId":1,"mapType":0})"), maps.substr(1) + ",");
        // Two dinner stages in the first area, one in the second.
        const std::string data = R"("masterData":{)";
        // The dinner tables become the first members of masterData, directly behind its opening
        // brace, hence the comma that ends the inserted text.
        master.insert(
            master.find(data) + data.size(),
            R"("MastDinnerStage":[{"stageId":1001,"mapId":100001},{"stageId":1002,"mapId":100001,"stageNumber":2},
                          {"stageId":1003,"mapId":100002}],
                        "MastDinnerAreaMission":[{"areaMissionId":1,"areaMapId":100002,"missionType":1,"count":1}],)");
        // The local string hides the fixture's document of the same name, so the document has to
        // be reached through this.
        this->master.Parse(master.c_str());
        ASSERT_FALSE(this->master.HasParseError());
        ASSERT_TRUE(manager->setMaster(this->master));
        // 40 paid and 60 free rubies make the 100. The tests that pay for an unlock expect 40 to
        // be left, which is a price of 60.
        setPlayer(R"("ruby":100,"paidRuby":40,"freeRuby":60)");
        // With area 1 as the highest unlocked one, area 2 is the next to unlock. It carries the
        // cloud and the sign that the tests below look for.
        DinnerInfo::getInstance()->setUnlockedMapId(BASE + 1);
        // These two names have no dinner area number of their own: they serve the pieces that
        // getLoadedAreas reports as 999 and 0, beyond the last and the first area.
        std::vector<std::string> names = {"ma_999", "ma_di000"};
        for (int n = 1; n <= N; ++n)
            names.push_back(commonutil::partName("ma_di%03d", n));
        // A project here is one pack without parts and with a single animation. That is enough to
        // load an area and to check its data key, but a test that needs a part inside an area
        // can't find it in these files.
        for (const std::string& name : names)
            pomutest::writeUiProject(dir.file("ma/" + name + ".ssbp"),
                                     {pomutest::UiPack("other", {}, {pomutest::UiAnime("other")})});
    }

    // Opens the window with create code 6. Stage records, materials, friends and the last stage
    // are set before this call, and callers check the result for null before they use it.
    MapWndDinner* openDinner()
    {
        return openWnd(MapWndDinner::createWithCode(static_cast<ECreateCode>(6)));
    }

    // Number 0 is the piece below the first area and keeps its plain id, while idOf(3) gives
    // 100003. The piece above the last area is written as 999 in the tests, because this sum would
    // turn it into 100999.
    static int idOf(int number) { return number == 0 ? 0 : BASE + number; }

    /// Both stages of the first area cleared, with `open` star challenges left on the second, and `materials`
    /// unlock materials for the second area.
    static void clearFirstArea(int open, int materials)
    {
        // The dinner data sits in one shared instance, so a test that calls this several times
        // would add to the records of its previous case. Clearing the three containers and setting
        // the unlocked area back to the first gives each call the same start.
        DinnerInfo* dinner = DinnerInfo::getInstance();
        dinner->clearPlayerStageDataList();
        dinner->clearStageStarChallengeMissionProgressMap();
        dinner->clearMapUnlockMaterialMap();
        dinner->setUnlockedMapId(BASE + 1);
        // Both stages get a score of 500 and three stars, so what differs between the callers is
        // the number of open challenges and of materials.
        dinner->addPlayerStageData(1001, 500, 3, 0);
        dinner->addPlayerStageData(1002, 500, 3, 0);
        // A progress record stands for a challenge still to do. With open = 1 the area has 5 of
        // its 6 challenges done, and with open = 0 nothing is added and the area counts as
        // complete.
        for (int id = 1; id <= open; ++id)
            dinner->addStageStarChallengeMissionProgress(1002, id);
        // Zero materials leaves area 2 without a record instead of adding one with a count of
        // zero.
        if (materials > 0)
            dinner->addMapUnlockMaterial(BASE + 2, materials);
        // This comes last so that it runs on the new stage records and not on the cleared ones.
        dinner->updateStageId();
    }
};

// Nothing is scrolled and no frame is stepped here, so the areas must be in place as soon as the
// window is open.
TEST_F(MapWndDinnerTest, AFirstVisitOpensAtTheBottomWithItsFirstAreas)
{
    MapWndDinner* map = openDinner();
    ASSERT_NE(map, nullptr);
    EXPECT_EQ(manager->getGameData()->getLastMapType(), MapInfo::DINNER);
    // No stage played yet: the end pieces are built first, and the offset put at the map's bottom streams in
    // the areas there, so no gap shows.
    EXPECT_EQ(map->getScrollView()->getContentOffset().y, 0.0f);
    EXPECT_EQ(map->getLoadedAreas(), (std::vector<int>{0, BASE + 1, BASE + 2}));
    // Ten areas of 1334 plus 800 more give a height of 14140.
    EXPECT_EQ(map->getScrollView()->getContentSize().height, N * 1334.0f + 800.0f);
}

// Tests the position just below and exactly at every threshold, so that an area streamed one unit
// too early or too late shows up.
TEST_F(MapWndDinnerTest, AreasStreamOnBothSidesOfEachStepOfTheScrollTable)
{
    MapWndDinner* map = openDinner();
    ASSERT_NE(map, nullptr);
    // The content offset runs the opposite way to the map position, hence the minus sign. The move
    // isn't animated, and one frame is stepped before the loaded areas are read.
    const auto scrollTo = [map](float y) {
        map->getScrollView()->setContentOffset(engine::Vec2(0, -y), false);
        et::stepFrames(1);
    };
    for (int i = 0; i <= N - 2; ++i) {
        // The thresholds lie at 400, 1734, 3068 and so on up to 8 * 1334 + 400 = 11072. At 399 the
        // pieces 0, 1 and 2 are loaded, and at 400 they are 1, 2 and 3.
        const float step = static_cast<float>(i) * 1334.0f + 400.0f;
        scrollTo(step - 1);
        EXPECT_EQ(map->getLoadedAreas(), (std::vector<int>{idOf(i), idOf(i + 1), idOf(i + 2)})) << step - 1;
        scrollTo(step);
        // The last step, i = 8, has no third area above it: areas 9 and 10 are followed by the end
        // piece 999.
        const std::vector<int> above =
            i + 1 <= N - 2 ? std::vector<int>{idOf(i + 1), idOf(i + 2), idOf(i + 3)}
                           : std::vector<int>{idOf(N - 1), idOf(N), 999};
        EXPECT_EQ(map->getLoadedAreas(), above) << step;
    }
    AnimationResourceManager* resources = AnimationResourceManager::getInstance();
    // The loop ends with areas 9, 10 and 999 loaded, so area 1 was dropped long before and its
    // data must have been released with it.
    EXPECT_FALSE(resources->isDataKeyExists("ma_di001")) << "a dinner area's data goes with it";
    EXPECT_TRUE(resources->isDataKeyExists("ma_di000")) << "the end pieces' data stays";
    // Going back to the bottom makes the window load areas 1 and 2 a second time, after their data
    // was released.
    scrollTo(0);
    EXPECT_EQ(map->getLoadedAreas(), (std::vector<int>{0, BASE + 1, BASE + 2}));
    EXPECT_EQ(map->getMissionArea(), BASE + 1);
    ASSERT_NE(map->getAreaPlayers(BASE + 2), nullptr);
    EXPECT_NE(map->getAreaPlayers(BASE + 2)->cloudPlayer, nullptr) << "the locked area is under its cloud";
    EXPECT_EQ(map->getAreaPlayers(BASE + 1)->cloudPlayer, nullptr);
}

// Calls the dialog's close handler directly with its result codes, so the request and its effects
// are tested without any dialog on screen.
TEST_F(MapWndDinnerTest, TheDinnerUnlockTakesTheHighestAreaFromTheReplyAndChargesTheRubies)
{
    server.on("/dinner/dinnerMapUnlock", pomuserver::Reply(R"({"lastUnlockedDinnerMapId":100002})"));
    MapWndDinner* map = openDinner();
    ASSERT_NE(map, nullptr);
    map->onCloseMapUnlockDialog(504, BASE + 2);
    // Two frames give a request the chance to go out, otherwise a count of zero would prove
    // little.
    et::stepFrames(2);
    EXPECT_EQ(server.requestCount("/dinner/dinnerMapUnlock"), 0u) << "504 sends nothing on the dinner map";

    map->onCloseMapUnlockDialog(502, BASE + 2);
    // The wait ends when the reply has been handled. The reply names area 2 as the highest, so
    // area 3 has to stay locked.
    ASSERT_TRUE(stepUntil([] { return DinnerInfo::getInstance()->isUnlockedMap(BASE + 2); }));
    EXPECT_FALSE(DinnerInfo::getInstance()->isUnlockedMap(BASE + 3));
    EXPECT_EQ(intsSent("/dinner/dinnerMapUnlock", "mapId"), std::vector<int>{BASE + 2});
    // The type sent is the dialog's code less 500, so 502 becomes 2.
    EXPECT_EQ(intsSent("/dinner/dinnerMapUnlock", "unlockType"), std::vector<int>{2});
    EXPECT_EQ(me->getRuby(), 40);
    EXPECT_EQ(me->getUnlockedMapId(), 1) << "the main world stays as it was";
    // Taps are blocked while the unlock runs its course. The window must give them back and stay
    // open, which the empty list of close codes shows.
    ASSERT_TRUE(stepUntil([map] { return map->isTapable(); }));
    EXPECT_TRUE(closeCodes.empty());
}

// Asks for the button's animation name and part states directly and compares both with a table.
// The counts passed in are the stars shown so far and the stars to show now.
TEST_F(MapWndDinnerTest, DinnerButtonsShowTheirChallengeStarsUpToThree)
{
    MapWndDinner* map = openDinner();
    ASSERT_NE(map, nullptr);
    struct Case
    {
        int action;
        int shown;
        int stars;
        std::string animation;
        std::map<std::string, int> states;
    };
    // Five stars are drawn with the button for three. Action 3 plays the change from the shown
    // count to the new one, so 1 and 2 give "1_2" with the parts 2, 1 and 0 switched on. Action 7
    // yields an empty name and no states.
    const Case cases[] = {
        {0, 5, 5, "button_stage_dinner/button_stage_3", {{"button_stage_dinner_3", 1}}},
        {1, 0, 2, "button_stage_dinner/button_stage_2", {{"button_stage_dinner_2", 1}}},
        {2, 0, 0, "ma_stage_open/ma_stage_open", {{"button_stage_2_normal", 1}, {"button_stage_2_disable", 0}}},
        {3, 1, 2, "ma_stage_change_dinner/1_2",
         {{"set_button_stage_dinner_2", 1}, {"set_button_stage_dinner_1", 1}, {"set_button_stage_dinner_0", 1}}},
        {3, 0, 1, "ma_stage_change_dinner/0_1", {{"set_button_stage_dinner_1", 1}, {"set_button_stage_dinner_0", 1}}},
        {7, 0, 0, "", {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.action);
        // The method fills this map by reference. A fresh one per case keeps the states of an
        // earlier case out of the comparison.
        std::map<std::string, int> states;
        EXPECT_EQ(map->getStageButtonAnimeName(c.action, 1, states, c.shown, c.stars, true), c.animation);
        EXPECT_EQ(states, c.states);
    }
}

// The callback has to run within the call itself, with no frame stepped. The chain behind it would
// stop if the window kept the callback back when it has nothing to show.
TEST_F(MapWndDinnerTest, WithoutCompleteStarsThePlayedAreaShowsNoUnlockNotice)
{
    MapWndDinner* map = openDinner();
    ASSERT_NE(map, nullptr);
    int done = 0;
    map->dispGetUnlock([&] { ++done; });
    EXPECT_EQ(done, 1);
    EXPECT_EQ(map->getOpenDialogCount(), 0);
}

TEST_F(MapWndDinnerTest, TheSignOpensTheDinnerUnlockDialogWithItsMaterialsAndItsStarsWay)
{
    // One challenge left and one material: neither way to the complete dialog is met, so the sign
    // opens the ordinary unlock dialog.
    clearFirstArea(1, 1);
    // No request is expected in this test. The reply is set up all the same, so that a request
    // sent by mistake would unlock area 2 and fail the last check.
    server.on("/dinner/dinnerMapUnlock", pomuserver::Reply(R"({"lastUnlockedDinnerMapId":100002})"));
    MapWndDinner* map = openDinner();
    ASSERT_NE(map, nullptr);
    // A fatal assertion inside a helper returns from the helper alone. This wrapper ends the test
    // as well, before it waits for a dialog that can't come.
    ASSERT_NO_FATAL_FAILURE(tapUnlockSign(map));
    DinnerMapUnlockDialog* dialog = nullptr;
    ASSERT_TRUE(stepUntil([&] { return (dialog = front<DinnerMapUnlockDialog>(map->getMapPlayer())) != nullptr; }));
    // The test still asks for the dialog's parent after it has closed, so it holds a reference
    // that keeps the object alive beyond its removal from the tree.
    engine::RefPtr<DinnerMapUnlockDialog> keep(dialog);
    EXPECT_EQ(dialog->getMapId(), BASE + 2);
    ASSERT_TRUE(stepUntil([dialog] { return dialog->isTapable(); }));
    AnimationPlayer* layout = dialog->getMainPlayer()->playerOfPart("dlg_maplock_dinner");
    ASSERT_NE(layout, nullptr);
    // One material: one slot shown, with the video icon.
    EXPECT_TRUE(visible(layout, "effect_1"));
    EXPECT_TRUE(visible(layout, "maplock_key_key_on_1_1"));
    EXPECT_FALSE(visible(layout, "effect_2"));
    EXPECT_FALSE(visible(layout, "maplock_key_key_on_1_2"));
    AnimationPlayer* slot = commonutil::nestedPlayer(layout, "maplock_key_key_on_1_1");
    ASSERT_NE(slot, nullptr);
    EXPECT_TRUE(visible(slot, "ui_icon_video_1"));
    EXPECT_TRUE(visible(slot, "ui_medal_dummy"));
    EXPECT_FALSE(visible(slot, "set_usericon_usericon_2"));
    // Five of six challenges done on the area below, which offers three per stage.
    EXPECT_EQ(DinnerMapUnlockDialog::getDinnerFlagValue(BASE + 1), 506);

    tap(layout, "button_all_unlock_stage_dinner");
    DinnerFlagUnlockDialog* stars = nullptr;
    ASSERT_TRUE(stepUntil([&] { return (stars = front<DinnerFlagUnlockDialog>(dialog)) != nullptr; }));
    EXPECT_EQ(stars->getMapId(), BASE + 2);
    answer(stars, E_RESULT_OK);
    ASSERT_TRUE(stepUntil([dialog] { return dialog->getParent() == nullptr; })) << "earning stars closes it";
    // Lets everything pending finish first, so that the zero count below also covers a request
    // that would go out late.
    ASSERT_TRUE(stepUntilIdle());
    EXPECT_EQ(server.requestCount("/dinner/dinnerMapUnlock"), 0u) << "earning stars unlocks nothing";
    EXPECT_FALSE(DinnerInfo::getInstance()->isUnlockedMap(BASE + 2));
}

// Opens the dialog through dispUnlockDialog instead of the sign and follows the ruby button to the
// server. The main world's unlock address must stay unused, since both kinds of map have a request
// of their own.
TEST_F(MapWndDinnerTest, TheDinnerDialogsRubyWayUnlocksByTheDinnerRequest)
{
    clearFirstArea(1, 0);
    server.on("/dinner/dinnerMapUnlock", pomuserver::Reply(R"({"lastUnlockedDinnerMapId":100002})"));
    MapWndDinner* map = openDinner();
    ASSERT_NE(map, nullptr);
    map->dispUnlockDialog(BASE + 2);
    DinnerMapUnlockDialog* dialog = nullptr;
    ASSERT_TRUE(stepUntil([&] { return (dialog = front<DinnerMapUnlockDialog>(map->getMapPlayer())) != nullptr; }));
    ASSERT_TRUE(stepUntil([dialog] { return dialog->isTapable(); }));
    AnimationPlayer* layout = dialog->getMainPlayer()->playerOfPart("dlg_maplock_dinner");
    EXPECT_FALSE(visible(layout, "effect_1")) << "no materials yet";
    tap(layout, "button_num_ruby_change_2");
    RubyUnlockDialog* ruby = nullptr;
    ASSERT_TRUE(stepUntil([&] { return (ruby = front<RubyUnlockDialog>(dialog)) != nullptr; }));
    answer(ruby, E_RESULT_OK);
    ASSERT_TRUE(stepUntil([] { return DinnerInfo::getInstance()->isUnlockedMap(BASE + 2); }));
    EXPECT_EQ(intsSent("/dinner/dinnerMapUnlock", "mapId"), std::vector<int>{BASE + 2});
    EXPECT_EQ(intsSent("/dinner/dinnerMapUnlock", "unlockType"), std::vector<int>{2});
    EXPECT_EQ(server.requestCount("/mapUnlock/mapUnlock"), 0u);
    EXPECT_EQ(me->getRuby(), 40);
}

// Runs the sign, the dialog it opens and the bridge button for three mixes of stars and materials.
// A case must leave nothing behind, as all three share one fixture and one server.
TEST_F(MapWndDinnerTest, CompleteStarsOrThreeMaterialsOpenTheDinnerCompleteDialogWhoseBridgeChoosesTheWay)
{
    struct Case
    {
        const char* what;
        int open;
        int materials;
        bool complete;
        int code;
    };
    // With no challenge open the stars decide and the code is 501, even though a material is there
    // too. Two open challenges leave 4 of 6, so the three materials decide and the code is 503.
    // The last case misses both by one, and its code isn't used.
    const Case cases[] = {
        {"stars complete, one material", 0, 1, true, 501},
        {"three materials", 2, 3, true, 503},
        {"neither", 1, 2, false, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        clearFirstArea(c.open, c.materials);
        MapWndDinner* map = openDinner();
        ASSERT_NE(map, nullptr);
        ASSERT_NO_FATAL_FAILURE(tapUnlockSign(map));
        ASSERT_TRUE(stepUntil([map] { return map->getOpenDialogCount() > 0; }));
        auto* complete = front<DinnerCompUnlockDialog>(map->getMapPlayer());
        EXPECT_EQ(complete != nullptr, c.complete);
        // The two dialogs exclude each other, so the ordinary one must be there exactly when the
        // complete one is not.
        EXPECT_EQ(front<DinnerMapUnlockDialog>(map->getMapPlayer()) != nullptr, !c.complete);
        if (complete) {
            EXPECT_EQ(complete->getMapId(), BASE + 2);
            ASSERT_TRUE(stepUntil([complete] { return complete->isTapable(); }));
            AnimationPlayer* layout = complete->getMainPlayer()->playerOfPart("dlg_maplock_2");
            for (int slot = 1; slot <= 3; ++slot) {
                SCOPED_TRACE(slot);
                // Slots 1 to 3 use the parts that end in 8 to 10, hence the added 7.
                AnimationPlayer* holder = layout->playerOfPart("set_user_8_set_user_" + std::to_string(slot + 7));
                ASSERT_NE(holder, nullptr);
                // A material's slot shows the video icon in place of the guide character.
                EXPECT_EQ(visible(holder, "set_usericon_usericon_2"), slot > c.materials);
                if (slot <= c.materials) {
                    EXPECT_TRUE(visible(holder, "ui_icon_video"));
                }
                AnimationPartSprite* thank = layout->getButton("button_all_clover_thank_" + std::to_string(slot));
                ASSERT_NE(thank, nullptr);
                EXPECT_FALSE(thank->isEnabledButton()) << "a material has nobody to thank";
            }
            server.on("/dinner/dinnerMapUnlock", pomuserver::Reply(R"({"lastUnlockedDinnerMapId":100002})"));
            tap(layout, "button_all_bridge_1");
            ASSERT_TRUE(stepUntil([&] { return server.requestCount("/dinner/dinnerMapUnlock") == 1; }));
            // The code less 500 is the type sent: 1 for complete stars and 3 for three materials.
            EXPECT_EQ(intsSent("/dinner/dinnerMapUnlock", "unlockType"), std::vector<int>{c.code - 500});
            EXPECT_EQ(server.requestCount("/mapUnlock/mapUnlock"), 0u);
        }
        // The window is taken out by hand so that the next case can open its own, and the
        // fixture's pointer is cleared along with it.
        map->removeFromParent();
        wnd = nullptr;
        // Replies still under way must land before the records are cleared, or they would count
        // for the next case, which waits for exactly one request.
        ASSERT_TRUE(stepUntilIdle());
        server.clearRecords();
    }
}

// Starts one material short and lets the grant's reply bring the third, so the change from the
// ordinary to the complete dialog happens while the first one is open.
TEST_F(MapWndDinnerTest, TheVideoMaterialThatCompletesThreeOpensTheDinnerCompleteDialogAndPassesOnItsCode)
{
    clearFirstArea(1, 2);
    const char* const bonus = "/tapjoy/dinnerMapUnlockKeyMovieBonus";
    // The grant's reply brings the third material.
    server.on(bonus, pomuserver::Reply(R"({"dinnerMapUnlockMaterialCountList":[{"mapId":100002,"count":3}]})"));
    server.on("/dinner/dinnerMapUnlock", pomuserver::Reply(R"({"lastUnlockedDinnerMapId":100002})"));
    MapWndDinner* map = openDinner();
    ASSERT_NE(map, nullptr);
    map->dispUnlockDialog(BASE + 2);
    DinnerMapUnlockDialog* dialog = nullptr;
    ASSERT_TRUE(stepUntil([&] { return (dialog = front<DinnerMapUnlockDialog>(map->getMapPlayer())) != nullptr; }));
    engine::RefPtr<DinnerMapUnlockDialog> keep(dialog);
    ASSERT_TRUE(stepUntil([dialog] { return dialog->isTapable(); }));
    // No video plays in this test. It opens the loading window itself and then calls the handler
    // that would follow a video.
    LoadModalWnd::open();
    // The false flag reports a video that failed. The error message appears and the bonus request
    // still goes out, with movieStatus 0.
    dialog->afterPlayVideo(false, BASE + 2);
    et::advanceTime(0.6);
    ASSERT_NE(message(), nullptr);
    EXPECT_EQ(message()->getMessage(), getLocalizedString("LS_MSG_VIDEO_AD_ERROR"));
    answer(message(), E_RESULT_OK);
    ASSERT_TRUE(stepUntilIdle());
    EXPECT_EQ(intsSent(bonus, "movieStatus"), std::vector<int>{0});
    EXPECT_EQ(intsSent(bonus, "mapId"), std::vector<int>{BASE + 2});
    EXPECT_EQ(server.requestCount("/tapjoy/mapUnlockKeyMovieBonus"), 0u);
    DinnerCompUnlockDialog* complete = nullptr;
    // This complete dialog is looked for on the dialog layer, whereas the one opened by the sign
    // is found on the map's player.
    ASSERT_TRUE(stepUntil([&] { return (complete = front<DinnerCompUnlockDialog>(dialogLayer)) != nullptr; }));
    ASSERT_TRUE(stepUntil([complete] { return complete->isTapable(); }));
    tap(complete->getMainPlayer()->playerOfPart("dlg_maplock_2"), "button_all_bridge_1");
    ASSERT_TRUE(stepUntil([] { return DinnerInfo::getInstance()->isUnlockedMap(BASE + 2); }));
    // The bridge button's code has to travel through the first dialog to the map, which sends 503
    // - 500 = 3.
    EXPECT_EQ(intsSent("/dinner/dinnerMapUnlock", "unlockType"), std::vector<int>{3}) << "the dialog passed on 503";
}

// Places the same bag on both stages of area 1 and checks how the two are layered, how they blink
// and what a tap on the second one opens.
TEST_F(MapWndDinnerTest, DinnerBagsBlinkStandByTheirStageOrderAndOpenTheirStageToo)
{
    // The bags started one second ago and run for three more days, so they can't expire during the
    // test.
    const int64_t limit = maptest::NOW + 3LL * 24 * 60 * 60 * 1000;
    DinnerInfo* dinner = DinnerInfo::getInstance();
    dinner->addMapPouchData(4, 2, maptest::NOW - 1000, limit, limit);
    RewardData coins;
    coins.set(511, 0, 30);
    for (int stageId : {1001, 1002})
        dinner->addMapPouchStageData(4, stageId, limit, false, {coins});
    manager->getGameData()->setLastStageId(MapInfo::DINNER, 1001);
    MapWndDinner* map = openDinner();
    ASSERT_NE(map, nullptr);
    EXPECT_EQ(map->getAreaPlayers(BASE + 1)->airshipPlayer, nullptr) << "the airship is the world's";
    for (int index : {0, 1}) {
        MapBagButton* bag = map->getMapBag(1001 + index);
        ASSERT_NE(bag, nullptr) << index;
        EXPECT_EQ(bag->getPlayer()->getParent(), map->getMapNode());
        // Stage 1001 gets order 120 and stage 1002 gets 119, so the higher number is drawn on top
        // where two bags overlap.
        EXPECT_EQ(bag->getPlayer()->getLocalZOrder(), 120 - index) << "a lower stage's bag lies in front";
        EXPECT_EQ(bag->getPlayer()->getPlayAnimeName(), "ma_rewardbag_be/wait_stage_be");
        EXPECT_TRUE(bag->getBlinkFlg());
    }
    AnimationPlayer* player = map->getMapBag(1002)->getPlayer();
    // Each second the bag's opacity takes its next step: 255, 254, 1, and round again.
    const std::map<int, int> next = {{255, 254}, {254, 1}, {1, 255}};
    // The blink may be at any of its three steps when the test gets here, so the loop starts from
    // the current opacity.
    int alpha = player->getOpacity();
    // Four changes are one more than the cycle has steps, so the way back to 255 is covered from
    // any start.
    for (int second = 0; second < 4; ++second) {
        ASSERT_EQ(next.count(alpha), 1u) << alpha;
        ASSERT_TRUE(stepUntil([&] { return player->getOpacity() != alpha; }));
        EXPECT_EQ(player->getOpacity(), next.at(alpha));
        alpha = player->getOpacity();
    }

    tap(player, "button_hit_area");
    RewardBagListDialog* list = nullptr;
    ASSERT_TRUE(stepUntil([&] { return (list = front<RewardBagListDialog>(map)) != nullptr; }));
    EXPECT_EQ(list->getKind(), 2);
    // The value is the stage's number within its area, 2, and not its id 1002. The stage's own
    // dialog below is asked for the id.
    EXPECT_EQ(list->getStageValue(), 2) << "the bag's own stage";
    StageInfoDialog* stage = nullptr;
    ASSERT_TRUE(stepUntil([&] { return (stage = front<StageInfoDialog>(map->getMapPlayer())) != nullptr; }));
    EXPECT_EQ(stage->getStageId(), 1002);
}

TEST_F(MapWndDinnerTest, TheDinnerMinimapListsTheDinnerAreasLeadsToTheWorldAndScrollsToAnArea)
{
    setPlayer(R"("unlockedMapId":2)");
    DinnerInfo::getInstance()->setUnlockedMapId(BASE + 4);
    MapWndDinner* map = openDinner();
    ASSERT_NE(map, nullptr);
    ASSERT_NE(map->getMinimapButton(), nullptr);
    EXPECT_TRUE(map->getMinimapButton()->isVisible());
    tap(map->getMinimapButton(), "button_minimap_minimap_1");
    MinimapDialog* minimap = nullptr;
    ASSERT_TRUE(stepUntil([&] { return (minimap = front<MinimapDialog>(map)) != nullptr; }));
    EXPECT_EQ(minimap->getMapType(), MapInfo::DINNER);
    EXPECT_FALSE(map->getMinimapButton()->isVisible());
    // The target must be set before the dialog is answered, because the answer with 507 starts the
    // scroll that uses it.
    MapInfo::getInstance()->setTargetScrollMapId(BASE + 4);
    answer(minimap, static_cast<EResultCode>(507));
    EXPECT_TRUE(map->getMinimapButton()->isVisible());
    ASSERT_TRUE(stepUntil([map] { return map->isTapable(); }));
    // Read after the scroll has ended, when taps are back. The list holds several areas at a time,
    // so the check is that area 4 is among them.
    const std::vector<int>& areas = map->getLoadedAreas();
    EXPECT_NE(std::find(areas.begin(), areas.end(), BASE + 4), areas.end()) << "scrolled to the fourth area";

    tap(map->getMinimapButton(), "button_minimap_minimap_1");
    ASSERT_TRUE(stepUntil([&] { return (minimap = front<MinimapDialog>(map)) != nullptr; }));
    // Code 401 isn't handled within the window: it closes it and is handed on to the owner
    // unchanged.
    answer(minimap, static_cast<EResultCode>(401));
    ASSERT_TRUE(stepUntil([this] { return !closeCodes.empty(); }));
    EXPECT_EQ(closeCodes, std::vector<EResultCode>{static_cast<EResultCode>(401)}) << "back to the world map";
}

TEST_F(MapWndDinnerTest, TheDinnerMinimapRowsShowTheirAreasChallengeStarsAndMissions)
{
    // Area 1: both stages with their three stars, no missions; area 2: no star yet, its mission open.
    setPlayer(R"("unlockedMapId":2)");
    clearFirstArea(0, 0);
    MapWndDinner* map = openDinner();
    ASSERT_NE(map, nullptr);
    tap(map->getMinimapButton(), "button_minimap_minimap_1");
    MinimapDialog* minimap = nullptr;
    ASSERT_TRUE(
        stepUntil([&] { return (minimap = front<MinimapDialog>(map)) != nullptr && minimap->isTapable(); }));
    const std::vector<int>& rows = MinimapDialog::getRows();
    // The list has two rows per area, which makes 20 for ten areas.
    ASSERT_EQ(rows.size(), 2u * N);
    EXPECT_EQ(rows.front(), BASE + N) << "the newest area on top, no dojo row";
    // A table view holds cells just for the rows in view. The helper moves the list in steps of 10
    // from its lowest offset to 0 until the wanted row has a cell, and returns null if it gets
    // none.
    const auto rowPlayer = [&](int area) -> AnimationPlayer* {
        const ssize_t idx = std::find(rows.begin(), rows.end(), area) - rows.begin();
        engine::ui::TableView* list = minimap->getList();
        // A list shorter than its view has nothing to scroll. The maximum with 0 keeps the loop's
        // start from becoming positive, which would skip the loop's single needed pass.
        const float overflow = std::max(0.0f, list->getContentSize().height - list->getViewSize().height);
        for (float y = -overflow; y <= 0.0f && !list->cellAtIndex(idx); y += 10.0f)
            list->setContentOffset(engine::Vec2(0, y), false);
        engine::ui::TableViewCell* cell = list->cellAtIndex(idx);
        return cell ? cell->getChildByName<AnimationPlayer*>(ListViewCell::PLAYER_NAME) : nullptr;
    };
    AnimationPlayer* first = rowPlayer(BASE + 1);
    ASSERT_NE(first, nullptr);
    EXPECT_TRUE(visible(first, "ui_minimap_dinner_base_comp")) << "six stars of two stages";
    EXPECT_TRUE(visible(first, "ui_badge_fin"));
    AnimationPlayer* second = rowPlayer(BASE + 2);
    ASSERT_NE(second, nullptr);
    EXPECT_FALSE(visible(second, "ui_minimap_dinner_base_comp"));
    EXPECT_FALSE(visible(second, "ui_badge_fin")) << "its mission is open";
}

// The counterpart to the test without complete stars: here the last played stage belongs to an
// area whose six challenges are done, so a notice comes between the call and its callback.
TEST_F(MapWndDinnerTest, APlayThatCompletedItsAreasStarsTellsTheNextAreaCanBeUnlocked)
{
    clearFirstArea(0, 0);
    manager->getGameData()->setLastStageId(MapInfo::DINNER, 1002);
    MapWndDinner* map = openDinner();
    ASSERT_NE(map, nullptr);
    int done = 0;
    map->dispGetUnlock([&] { ++done; });
    DinnerGetUnlockDialog* notice = nullptr;
    ASSERT_TRUE(
        stepUntil([&] { return (notice = front<DinnerGetUnlockDialog>(map->getMapPlayer())) != nullptr; }));
    EXPECT_EQ(done, 0) << "the chain waits for the notice";
    answer(notice, E_RESULT_OK);
    // The callback runs inside the answer, with no frame in between.
    EXPECT_EQ(done, 1);
    // The notice doesn't give taps back. Whatever runs after the callback has to do that.
    EXPECT_FALSE(map->isTapable()) << "the chain goes on untappable";
}

TEST_F(MapWndDinnerTest, BaseStepsPlaceAreasByTheirIdsAndTheCraftEventLeavesWith406)
{
    MapWndDinner* map = openDinner();
    ASSERT_NE(map, nullptr);
    // 3 * 1334 - 934 gives 3068, the same for the plain number and for the full area id.
    EXPECT_EQ(map->getMapPosition(3), 3 * 1334.0f - 934.0f);
    EXPECT_EQ(map->getMapPosition(BASE + 3), 3 * 1334.0f - 934.0f) << "an area id stands for its number";
    // The event is sent from outside the window, which answers by closing with 406 some frames
    // later.
    EventManager::dispatch(EventName::EVENT_MOVE_CRAFT_MAP);
    ASSERT_TRUE(stepUntil([this] { return !closeCodes.empty(); }));
    EXPECT_EQ(closeCodes, std::vector<EResultCode>{static_cast<EResultCode>(406)});
}

TEST_F(MapWndDinnerTest, FriendsStandOnTheirDinnerStagesOrOnTheBridgeOfTheNextDinnerArea)
{
    // The icon file has to be on disk before the window opens and builds the friends' icons from
    // it.
    maptest::writeFriendIconProject(dir.file("ui/ui_map_user.ssbp"));
    // The 1 marks a friend who is done with the stage. D2 is done with the last stage of area 1
    // and so waits at the sign of area 2, which the cases below look up with stage -1. N1 stands
    // on a stage of the main world.
    maptest::addFriend("D1", 1002);
    maptest::addFriend("D2", 1002, 1);
    maptest::addFriend("D3", 1003, 1);
    maptest::addFriend("N1", 3);
    MapWndDinner* map = openDinner();
    ASSERT_NE(map, nullptr);
    const engine::Node* sign = map->getAreaPlayers(BASE + 2)->signPlayer;
    ASSERT_NE(sign, nullptr);
    // Icons, stage buttons and the sign hang under different parents, so their positions can be
    // compared in world space but not directly.
    const auto world = [](const engine::Node* node) {
        return node->getParent()->convertToWorldSpace(node->getPosition());
    };
    struct Case
    {
        int area;
        int stageId;
        std::string friendId;
    };
    // A stage of the main world has no dinner area; the last dinner stage has no next one to wait for.
    const Case cases[] = {{BASE + 1, 1002, "D1"}, {BASE + 2, -1, "D2"}, {BASE + 2, 1003, "D3"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.friendId);
        MapBaseWnd::mapIconInfo* icon = map->getFriendsIcon(c.area, c.stageId);
        ASSERT_NE(icon, nullptr);
        ASSERT_EQ(icon->friends.size(), 1u);
        EXPECT_EQ(icon->friends[0].getPlayerId(), c.friendId);
        ASSERT_NE(icon->player, nullptr);
        EXPECT_EQ(icon->player->getParent(), map->getMapNode());
        // A friend who waits at the bridge stands 80 to the left of the sign and 122 below it. The
        // check that follows compares the height alone.
        const engine::Vec2 at = c.stageId == -1 ? world(sign) - engine::Vec2(80.0f, 122.0f)
                                                : world(map->getStageButton(c.stageId));
        EXPECT_NEAR(world(icon->player).y, at.y, 0.01f);
    }
    EXPECT_FALSE(map->containFriendsIcon(0, 3));
    EXPECT_FALSE(map->containFriendsIcon(1, 3));
}

} // namespace
