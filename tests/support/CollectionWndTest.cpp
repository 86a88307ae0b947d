/*
 * Builds and drives the collection window for tests over a small generated animation project whose
 * touchable parts stand at known places. SetUp clears shared singletons, writes the project,
 * installs a new player and builds the scene. A test then sets master data, owned characters and
 * slots, calls openWnd, and sends touches with drag or tap. The points bookCellAt returns come
 * from the same constants that place the parts, so layout and touches move together. Time stands
 * still until advance moves it, and TearDown removes the nodes before it drops the data they play.
 */
#include "support/CollectionWndTest.h"
#include "support/MainLoopWait.h"
#include "support/PartTouch.h"

#include "App/GameManager.h"
#include "App/PlayerPomuData.h"
#include "Core/Platform/CommonPlatform.h"
#include "Core/TutorialManager.h"
#include "Data/GardeningInfo.h"
#include "UI/BaseDialog.h"
#include "UI/Player/AnimationPartSprite.h"
#include "UI/Player/AnimationPlayer.h"
#include "UI/UIManager.h"
#include "Wnd/Collection/BgListBook.h"
#include "Wnd/Collection/PomuListWnd.h"
#include "support/UiProject.h"

#include "engine/Director.h"
#include "engine/Layer.h"
#include "engine/Scene.h"
#include "engine/UserDefault.h"
#include "engine/anim/CustomSprite.h"
#include "engine/anim/ResourceManager.h"
#include "engine/testing/EngineTesting.h"

#include <gtest/gtest.h>
#include <rapidjson/document.h>

#include <algorithm>

namespace pomutest {

namespace et = engine::testing;

// Static, so the captureless clock function that SetUp installs can read it. SetUp puts it back to
// NOW before each test.
int64_t CollectionWndTest::now = CollectionWndTest::NOW;

// The room view: slots 200 apart at y 955 (the formation player sits at the window's origin).
const engine::Vec2 CollectionWndTest::SLOT_AT[3] = {{175, 955}, {375, 955}, {575, 955}};
// Shares its x with the middle slot but lies 195 above the slot row, so a touch here meets no slot
// centre.
const engine::Vec2 CollectionWndTest::ROOM_AT{375, 1150};

namespace {

// The book hangs below "inside" (375, 500): its halves 180 either side and 150 down, cells 120 apart; the room
// line is at 470.
constexpr float INSIDE_X = 375;
// bookCellAt adds these to the cell offsets, so moving the "inside" part moves the computed touch
// points with it.
constexpr float INSIDE_Y = 500;
// Negative means down. The book's middle is at 500 - 150 = 350 and its cell rows at 410 and 290,
// both under the room line at 470.
constexpr float BOOK_DOWN = -150;
// Order is top left, top right, bottom left, bottom right. halfParts indexes it by list position
// and bookCellAt by cell % 4, so the order decides which cell a test touches.
const engine::Vec2 CELL_OFFSETS[4] = {{-60, 60}, {60, 60}, {-60, -60}, {60, -60}};

// Shared by the parts that are buttons as nested players: the page knob, the small cell buttons,
// the flick areas and the sort button.
UiAnime buttonLooks()
{
    UiAnime anime("main", 4);
    anime.labels = {{"normal", 0}, {"tap", 1}, {"disable", 2}, {"active", 3}};
    return anime;
}

// Makes a pack with a single animation. Other parts refer to it as "pack/animation", so a pack
// left at the default name is reached as "cell/main", for example.
UiPack layout(const std::string& name, std::vector<UiPart> parts, const std::string& anime = "main")
{
    return UiPack(name, std::move(parts), {UiAnime(anime)});
}

// The number goes into the part's name, while its place in the list picks the offset. With {1, 2,
// 5, 6} the third part is named with 5 but stands at the bottom left offset. Pass at most four
// numbers, as there are four offsets.
std::vector<UiPart> halfParts(const std::string& cellFormat, const std::vector<int>& numbers, const std::string& cell)
{
    std::vector<UiPart> parts;
    for (size_t i = 0; i < numbers.size(); ++i)
        parts.emplace_back(cellFormat + std::to_string(numbers[i]), "instance", CELL_OFFSETS[i].x, CELL_OFFSETS[i].y,
                           0, 0, cell);
    return parts;
}

// Common to the character book, the background book and their flip versions, so the halves of all
// four stand at the same places and bookCellAt holds for each.
std::vector<UiPart> bookParts(const std::string& left, const std::string& right, const std::string& half,
                              const std::string& flick = "flick_area/main")
{
    // The tap buttons are 340 out from the middle, 100 beyond the outermost cell centres at 180 +
    // 60 = 240, so pressing one does not aim at a cell.
    return {UiPart("button_pmlist_book_area_flick_1", "instance", 0, 0, 0, 0, flick),
            UiPart(left, "instance", -180, BOOK_DOWN, 0, 0, half),
            UiPart(right, "instance", 180, BOOK_DOWN, 0, 0, half),
            UiPart("button_pmlist_book_area_tap_1", "button", -340, -150),
            UiPart("button_pmlist_book_area_tap_2", "button", 340, -150),
            UiPart("anm_menu_arrow_menu_arrow_l", "null"),
            UiPart("anm_menu_arrow_menu_arrow_r", "null"),
            UiPart("ui_num_w_now_1"),
            UiPart("ui_num_w_max_1")};
}

// Both files have relative paths, so SetUp must have made the SoundLog first. Only ch_all is
// registered here; the window's own project is just written.
void writeProject()
{
    std::vector<UiPart> main = {
        {"inside", "null", INSIDE_X, INSIDE_Y},
        {"otomoset_ro_1", "instance", 0, 0, 0, 0, "formation/main"},
        {"otomoset_ro_2", "instance", 0, 0, 0, 0, "formation/main"},
        {"slider_page", "instance", 80, 60, 0, 0, "slider/main"},
        {"menu_header_menu_header_1", "null"},
        {"badge_icon_new", "null"},
        {"badge_icon_coin_half_2", "null"},
        {"badge_icon_event", "null"},
        {"page_button_backup", "null"},
        {"button_footer_main_gacha", "null"},
        {"button_sort", "instance", 650, 480, 0, 0, "sort_button/main"}};
    const char* buttons[] = {"button_pmlist_close", "button_pmlist_autoset",  "button_strage",
                             "button_pmlist_save",  "button_pmlist_load",     "button_pmlist_return",
                             "button_pmlist_card",  "button_pmlist_camera",   "button_compendium_pmlist",
                             "button_room_pmlist"};
    // Counts the buttons to lay them out six a row, 120 apart from x 60, with rows 60 apart going
    // down from y 1290. The eighth name has k = 7, so it lands at (180, 1230). Inserting a name
    // shifts the ones after it.
    int k = 0;
    for (const char* name : buttons) {
        main.emplace_back(name, "button", 60.0f + float(k % 6) * 120.0f, 1290.0f - float(k / 6) * 60.0f);
        ++k;
    }
    std::vector<UiPart> formation;
    // Part names count from 1 and SLOT_AT from 0, hence i - 1. The status panel of a slot shares
    // its x but sits at y 860, 95 below the character.
    for (int i = 1; i <= 3; ++i) {
        const std::string n = std::to_string(i);
        formation.emplace_back("scale_" + n, "instance", CollectionWndTest::SLOT_AT[i - 1].x,
                               CollectionWndTest::SLOT_AT[i - 1].y, 0, 0, "slot/main");
        formation.emplace_back("set_status_" + n, "instance", CollectionWndTest::SLOT_AT[i - 1].x, 860, 0, 0,
                               "status/main");
        formation.emplace_back("eff_pomuset_" + n, "null");
        formation.emplace_back("ui_otomolock_img_" + n, "null");
        formation.emplace_back("eff_pomuunlock_" + n, "null");
    }
    formation.emplace_back("ui_dummy_ro", "normal");
    std::vector<UiPart> cell = {{"ch_dummy"},
                                {"ui_badge_attendant", "null"},
                                {"ui_badge_new_2", "null"},
                                {"ui_pmlist_scorebase_1", "null"},
                                {"ui_txt_score", "null"},
                                {"badge_score_double", "null"},
                                {"num_pomu_score", "null"},
                                {"num_pomu_score_double", "null"},
                                {"num_pomu_score_double_4digit", "null"},
                                {"ui_pmlist_pomubase_eventboost", "null"},
                                // Small buttons in the cell's corners, clear of the character.
                                {"button_score_up", "instance", 52, -52, 0, 0, "small_button/main"},
                                {"button_garden_s", "instance", -52, -52, 0, 0, "small_button/main"},
                                {"button_garden_s_check", "instance", -52, -52, 0, 0, "small_button/main"}};
    std::vector<UiPart> status = {{"systemfont", "null"},
                                  {"ui_dummy_systemfont", "null", 0, 0, 150, 30},
                                  {"num_pomu_score", "null"},
                                  {"num_pomu_score_double", "null"},
                                  {"badge_score_double", "null"},
                                  {"button_score_up", "button", 60, -20},
                                  {"button_garden_s", "button", -60, -20},
                                  {"button_garden_s_check", "button", -60, -20}};
    std::vector<UiPart> knob = {{"_hit_area", "null", -40, -40, 80, 80},
                                {"num_set_right_num_page_1", "null"},
                                {"num_set_right_num_page_2", "null"}};
    // Turning forward and back are two animations of one pack over the same parts. If they get
    // longer, check the 40 frames that drag waits after the touch ends.
    UiAnime flip("book_flip_turn", 10);
    UiAnime back("book_flip_return", 10);
    std::vector<UiPart> flipParts = bookParts("set_pmlist_book_l_1", "set_pmlist_book_r_1", "half/main");
    // The second pair of halves lies exactly on the first, so a flip pack holds two spreads of
    // cells at once.
    flipParts.emplace_back("set_pmlist_book_l_2", "instance", -180, BOOK_DOWN, 0, 0, "half/main");
    flipParts.emplace_back("set_pmlist_book_r_2", "instance", 180, BOOK_DOWN, 0, 0, "half/main");
    std::vector<UiPart> bgFlipParts =
        bookParts("set_pmlist_book_bg_l_1", "set_pmlist_book_bg_r_1", "bghalf/main", "bg_flick_area/main");
    bgFlipParts.emplace_back("set_pmlist_book_bg_l_2", "instance", -180, BOOK_DOWN, 0, 0, "bghalf/main");
    bgFlipParts.emplace_back("set_pmlist_book_bg_r_2", "instance", 180, BOOK_DOWN, 0, 0, "bghalf/main");
    // Packs name each other by string: book holds half, half holds cell. Renaming one means
    // changing the parts that refer to it, and lenient mode can keep a missed reference from
    // showing up as an error.
    std::vector<UiPack> packs = {
        layout("anm_pmlist_main_2", main, "pmlist_main"),
        UiPack("anm_pmlist_main_inside", {{"set_pmlist_book_all", "null"}, {"set_pmlist_book_bg", "null"}},
               {UiAnime("main_ch"), UiAnime("main_bg")}),
        layout("set_pmlist_book_ch",
               bookParts("set_pmlist_book_half_book_l", "set_pmlist_book_half_book_r", "half/main"), "book_ch"),
        layout("set_pmlist_book_bg",
               bookParts("set_pmlist_book_half_bg_l", "set_pmlist_book_half_bg_r", "bghalf/main", "bg_flick_area/main"),
               "book_bg"),
        UiPack("anm_book_flip_2", flipParts, {flip, back}),
        UiPack("anm_book_flip_bg", bgFlipParts, {flip, back}),
        layout("half", halfParts("set_pomu_set_pomu_", {1, 2, 5, 6}, "cell/main")),
        layout("bghalf", halfParts("set_pmlist_bg_", {1, 2, 3, 4}, "bgcell/main")),
        layout("cell", cell),
        layout("bgcell", {{"ui_dummy_ro"}, {"ui_badge_attendant-bg", "null"}, {"ui_badge_new_2", "null"}}),
        layout("formation", formation),
        layout("slot", {}),
        layout("status", status),
        layout("slider", {{"button_pmlist_page_page_1", "instance", 0, 0, 0, 0, "knob/main"}}),
        UiPack("knob", knob, {buttonLooks()}),
        UiPack("small_button", {{"_hit_area", "null", 0, 0, 20, 20}}, {buttonLooks()}),
        // The character book's flick strip lies below the cells (its characters take their own touches); the
        // background book's covers its cells, which have no touches of their own.
        UiPack("flick_area", {{"_hit_area", "null", 0, -270, 720, 40}}, {buttonLooks()}),
        UiPack("bg_flick_area", {{"_hit_area", "null", 0, -150, 720, 300}}, {buttonLooks()}),
        UiPack("sort_button", {{"_hit_area", "null", -50, -30, 100, 60}, {"ui_systemfont_sort"}}, {buttonLooks()}),
        // The save-data dialog: its three slot buttons side by side across the middle of the screen.
        UiPack("anm_dlg_save_list_2",
               {{"dlg_save_list_save", "instance", 0, 0, 0, 0, "save_slots/main"},
                {"dlg_save_list_load", "instance", 0, 0, 0, 0, "save_slots/main"},
                {"button_common_close2_1", "button", 650, 400}},
               {UiAnime("save"), UiAnime("load")}),
        layout("save_slots", {{"button_save_list_1", "button", 175, 700},
                              {"button_save_list_2", "button", 375, 700},
                              {"button_save_list_3", "button", 575, 700}})};
    writeUiProject("ui/ui_pmlist.ssbp", packs);
    // Character images take touches on a 100 x 60 button centred on the character.
    writeUiProject("ch_all.ssbp", {UiPack("layout_button_dummy", {UiPart("button_ch_dummy:ch_dummy_1", "button")},
                                          {UiAnime("ch_dummy")})});
    // The resource manager names data after its file, without the extension. A different name here
    // would mean the character images cannot be found under the expected one.
    EXPECT_EQ(ss::ResourceManager::getInstance()->addData("ch_all.ssbp"), "ch_all");
}

} // namespace

void CollectionWndTest::SetUp()
{
    // Runs first because scene, used further down, is inherited from the base.
    GameServerTest::SetUp();
    ss::setLenientMode(true);
    // Data from an earlier test may carry the same names as the files written below, so it goes
    // before writeProject registers anything.
    ss::ResourceManager::getInstance()->removeAllData();
    TutorialManager::getInstance()->skipTutorial(false);
    CommonPlatform::resetForTest();
    // These values are kept outside the window and outlive it. Without the resets a test could
    // work with gaps or hit areas measured in the one before.
    UIManager::getInstance()->resetCachedGaps();
    BgListBook::resetHitRects();
    engine::UserDefault::destroyInstance();
    now = NOW;
    // The function reads now at each call, so advance takes effect without installing the clock
    // again.
    GameManager::setDeviceClock([] { return now; });
    // The sounds' directory is the working directory from here on: the project is written there.
    sounds = std::make_unique<SoundLog>();
    writeProject();
    // Replaces the whole player, so ownership, chosen companions and slot count start afresh. A
    // reference taken from me() before this point must not be used afterwards.
    GameManager::getInstance()->setMyPlayerData(std::make_unique<PlayerData>());
    me().setPlayerId("me");
    // The manager holds the id separately from the player data, and the two have to agree.
    GameManager::getInstance()->setMyPlayerId("me");
    // Backgrounds live in this singleton and not in the player data, so the new player does not
    // clear them.
    GardeningInfo::getInstance()->clearPomuBackgroundDataMap();

    sceneLayer = engine::Layer::create();
    scene->addChild(sceneLayer);
    dialogLayer = engine::Node::create();
    dialogLayer->setName(BaseDialog::DIALOG_LAYER_NAME);
    dialogLayer->setPosition(375, 667);
    // The window is added at 0, so dialogs at 200 are drawn over it.
    sceneLayer->addChild(dialogLayer, 200);
    // Comes last, when the player, the clock and the scene nodes are all in place.
    bootstrap();
}

// The order matters: nodes leave first, one frame runs, and only then do the sounds, the server
// and the animation data go.
void CollectionWndTest::TearDown()
{
    TutorialManager::getInstance()->skipTutorial(false);
    if (sceneLayer)
        sceneLayer->removeFromParentAndCleanup(true);
    // Gives work left over from removing the window a frame to end while the sound log and the
    // base's set-up still exist.
    et::stepFrames(1);
    sounds.reset();
    BgListBook::resetHitRects();
    GameServerTest::TearDown();
    ss::ResourceManager::getInstance()->removeAllData();
    ss::setLenientMode(false);
    GameManager::setDeviceClock(nullptr);
    CommonPlatform::resetForTest();
    engine::UserDefault::destroyInstance();
}

// Builds the reply as text and loads it the way a server reply is loaded. moreRows holds further
// JSON rows joined by commas, with no comma at either end, and follows at least one generated row.
void CollectionWndTest::setMaster(int count, const std::string& moreRows)
{
    std::string rows;
    for (int id = 1; id <= count; ++id) {
        // The group number is 10 - id % 3, so ids 1, 2, 3 get groups 9, 8, 10 and id 4 gets 9
        // again. Sorting by group therefore gives another order than sorting by id.
        rows += (rows.empty() ? "" : ",") + std::string("{\"pomuId\":") + std::to_string(id) +
                ",\"pomuName\":\"P" + std::to_string(id) + "\",\"pomuGrade\":1,\"dispOrder\":" + std::to_string(id) +
                ",\"baseScore\":100,\"growthScore\":10,\"maxLv\":20,\"maxSkillLv\":10,\"pomuGroupId\":" +
                std::to_string(10 - id % 3) + ",\"formationId\":1}";
    }
    if (!moreRows.empty())
        rows += "," + moreRows;
    rapidjson::Document reply;
    // The single cost row covers grade 1 at level 1 for 100 coins; the generated characters are
    // all grade 1.
    const std::string text = "{\"masterVersion\":\"1\",\"masterData\":{\"MastPomu\":[" + rows +
                             "],\"MastPomuLevelupCost\":[{\"pomuGrade\":1,\"level\":1,\"levelupCoin\":100}]}}";
    reply.Parse(text.c_str());
    // A failed assertion leaves only this helper, and the calling test goes on unless it checks
    // for a fatal failure itself.
    ASSERT_FALSE(reply.HasParseError()) << text;
    ASSERT_TRUE(GameManager::getInstance()->setMaster(reply));
}

// Valid after SetUp has installed the player. It refers to the manager's own object, so changes
// through it are seen by the window.
PlayerData& CollectionWndTest::me() { return *GameManager::getInstance()->getMyPlayerData(); }

void CollectionWndTest::own(int pomuId, int level)
{
    PlayerPomuData record;
    record.pomuId = pomuId;
    record.level = level;
    record.skillLevel = 1;
    me().setPlayerPomuData(record);
}

void CollectionWndTest::choose(const std::vector<int>& ids) { me().setMyPomuData(ids); }

// Only raises the count: a new player is taken to have one slot, and 1 does nothing. Asking for 3
// runs both steps in order, and a later call with 1 does not take slots away.
void CollectionWndTest::setSlots(int count)
{
    // Map 3 gives two slots, map 5 three.
    if (count >= 2)
        me().expandMyPomuCount(3);
    if (count >= 3)
        me().expandMyPomuCount(5);
}

void CollectionWndTest::ownBackground(int id, int64_t getDate, bool inUse)
{
    // The date and the flag swap places here. Both types convert to each other silently, so a
    // mixed-up order would still compile.
    GardeningInfo::getInstance()->addPomuBackgroundData(id, inUse, getDate);
}

// codes may be null. When given, the window's callback keeps the pointer, so the vector has to
// live until the window has closed.
PomuListWnd* CollectionWndTest::openWnd(std::vector<int>* codes)
{
    PomuListWnd* wnd = PomuListWnd::create();
    // A fatal assertion cannot be used in a function that returns a value, so the check is
    // followed by an explicit return of null.
    EXPECT_NE(wnd, nullptr);
    if (!wnd)
        return nullptr;
    sceneLayer->addChild(wnd, 0);
    wnd->open([codes](EResultCode code) {
        if (codes)
            codes->push_back(code);
    });
    // Gives up after 120 frames. That marks the test as failed but still returns the window.
    EXPECT_TRUE(et::runUntil([wnd] { return wnd->isTapable(); }, 120, "opened"));
    et::stepFrames(2);
    return wnd;
}

// Moves only the clock and runs no frames, so code that checks the time each frame notices the
// jump at the next step.
void CollectionWndTest::advance(int64_t ms) { now += ms; }

void CollectionWndTest::drag(const engine::Vec2& a, const engine::Vec2& b, int64_t holdMs, int steps)
{
    et::touchBegin(a);
    // The hold passes in one jump before the first move, so that move already sees a finger that
    // has been down for holdMs. The clock is not advanced between the moves.
    advance(holdMs);
    for (int i = 1; i <= steps; ++i) {
        const float f = float(i) / float(steps);
        // With 4 steps from x 175 to 575 the moves go to 275, 375, 475 and 575. The last one is at
        // b, so the touch ends where it last moved.
        et::touchMove(a + (b - a) * f);
        et::stepFrames(1);
    }
    et::touchEnd(b);
    // The set's animations play out before the next touch.
    et::stepFrames(40);
}

engine::Vec2 CollectionWndTest::bookCellAt(int cell)
{
    // Cells 0 to 3 are on the left half and 4 to 7 on the right. Cell 5 has offset (60, 60), so it
    // is at 375 + 180 + 60 = 615 and 500 - 150 + 60 = 410.
    const float halfX = cell < 4 ? -180.0f : 180.0f;
    const engine::Vec2 offset = CELL_OFFSETS[cell % 4];
    return {INSIDE_X + halfX + offset.x, INSIDE_Y + BOOK_DOWN + offset.y};
}

// Background halves use the same offsets and the same place as character halves, so one
// calculation serves both books.
engine::Vec2 CollectionWndTest::bgCellAt(int cell) { return bookCellAt(cell); }

void CollectionWndTest::tap(AnimationPlayer* player, const std::string& part) { pomutest::tapPart(player, part); }

AnimationPlayer* CollectionWndTest::nested(AnimationPlayer* player, const std::string& part)
{
    return pomutest::nestedPlayer(player, part);
}

bool CollectionWndTest::visible(AnimationPlayer* player, const std::string& part) { return pomutest::partVisible(player, part); }

bool CollectionWndTest::waitClosed(PomuListWnd* wnd)
{
    // Keeps the window alive after the scene releases it; otherwise the condition would ask a
    // destroyed object for its parent.
    engine::RefPtr<PomuListWnd> held(wnd);
    // Closing waits for the local server's reply, on its own thread: bounded by time, not by frames.
    return pomutest::stepUntil([wnd] { return wnd->getParent() == nullptr; });
}

// Asks the window's own manager and not the player data, so a test can compare what is shown with
// what has been stored.
std::vector<int> CollectionWndTest::slots(PomuListWnd* wnd) { return wnd->getMyPomuManager().getMyPomuIdList(); }

int CollectionWndTest::soundCount(int se)
{
    // Held in a local so that begin and end belong to the same vector.
    const std::vector<int> heard = sounds->effects();
    return static_cast<int>(std::count(heard.begin(), heard.end(), se));
}

} // namespace pomutest
