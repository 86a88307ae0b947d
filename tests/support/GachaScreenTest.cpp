/*
 * Builds the world a gacha window test runs in. A small animation project is assembled from packs
 * that nest one another by "pack/animation" names, written to the test's folder and loaded as
 * "ui_pmlist". SetUp resets the shared managers, fixes the clock and starts a scene with a dialog
 * node; TearDown undoes the global settings. A test then loads master tables, builds line-up and
 * banner JSON with the text helpers, has it fetched from the scripted server and opens the window.
 * The remaining helpers walk nested players, read part visibility, touch buttons through the
 * engine and run frames until an opening or a page change has ended.
 */
#include "support/GachaScreenTest.h"

#include "App/GameManager.h"
#include "Core/Platform/CommonPlatform.h"
#include "Core/RapidJsonConfig.h"
#include "Core/TutorialManager.h"
#include "Data/GachaInfo.h"
#include "Data/GameInfo.h"
#include "UI/BaseDialog.h"
#include "UI/Player/AnimationPartSprite.h"
#include "UI/Player/AnimationPlayer.h"
#include "UI/UIManager.h"
#include "Wnd/Gacha/GachaWnd.h"
#include "support/MainLoopWait.h"
#include "support/UiProject.h"

#include "engine/Device.h"
#include "engine/Director.h"
#include "engine/FileUtils.h"
#include "engine/Layer.h"
#include "engine/Scene.h"
#include "engine/UserDefault.h"
#include "engine/anim/ResourceManager.h"
#include "engine/testing/EngineTesting.h"

#include <rapidjson/document.h>

#include <cstdio>
#include <sstream>

namespace pomutest {

namespace {

// Pager dots 110 points apart around the middle dot 8.
std::vector<UiPart> pagerDots(int count)
{
    // The offset from dot 8 holds for either strip length: dot 1 lies at (1 - 8) * 110 = -770 and
    // dot 8 at 0, so 15 dots end at 770 and are symmetrical, while 14 dots end at 660 and are not.
    // The off and on parts of one dot share a place, so a touch point alone does not tell which of
    // them is meant.
    std::vector<UiPart> dots;
    for (int j = 1; j <= count; ++j) {
        const float x = static_cast<float>((j - 8) * 110);
        dots.emplace_back("button_page_news_pager_off_" + std::to_string(j), "button", x, 0);
        dots.emplace_back("button_page_news_pager_on_" + std::to_string(j), "button", x, 0);
    }
    return dots;
}

// Since the animation is named "button", packs built with it are referred to as "<pack>/button",
// as in "sort_button/button". A new button pack has to be referenced the same way.
UiAnime buttonAnime()
{
    UiAnime anime("button", 4);
    anime.labels = {{"normal", 0}, {"tap", 1}, {"disable", 2}, {"active", 3}};
    return anime;
}

// A button of its own pack: a hit area of the size centred on the part, and a text part.
UiPack sizedButton(const std::string& pack, float width, float height)
{
    // The text part is there beside the hit area so that a caption lookup inside the button finds
    // a real part. The size matters to centerOf(), which reads it back from "_hit_area" to find
    // the touch point.
    return UiPack(pack,
                  {UiPart("_hit_area", "null", 0, 0, width, height), UiPart("ui_systemfont_sort", "normal")},
                  {buttonAnime()});
}

// A pack of one animation with button labels.
UiPack buttonPack(const std::string& pack, std::vector<UiPart> parts)
{
    // Unlike sizedButton(), this adds no hit area of its own: the caller puts "_hit_area" among
    // the parts, or centerOf() falls back to the button's origin.
    return UiPack(pack, std::move(parts), {buttonAnime()});
}

// Makes one digit part for each number from first to last, both included; with first above last
// the result is empty. The format must hold exactly one int placeholder:
// "num_set_right_num_%ddigit_1" with 1 to 4 gives "num_set_right_num_1digit_1" up to
// "num_set_right_num_4digit_1".
std::vector<UiPart> numberParts(const char* format, int first, int last)
{
    std::vector<UiPart> parts;
    for (int i = first; i <= last; ++i) {
        // Names longer than 63 characters would be cut off here and no longer match a lookup.
        char name[64];
        std::snprintf(name, sizeof name, format, i);
        // Each digit nests the shared "digits/num" animation, so a project that uses these parts
        // must also contain the "digits" pack, which pagePacks() supplies.
        parts.emplace_back(name, "instance", 0, 0, 0, 0, "digits/num");
    }
    return parts;
}

// The page packs the tests look into: the ruby, coin, spotlight and event pages share one pack, the start
// gacha has its own. Page buttons lie below the flick area; the pages themselves sit at "inside".
std::vector<UiPack> pagePacks()
{
    // The 100 x 60 hit area is smaller than the spacing of the price buttons on the page, 120
    // across and 70 down, so a tap in the middle of one does not reach its neighbour. Keep that
    // margin when moving or enlarging them.
    std::vector<UiPart> priceParts = {{"_hit_area", "null", 0, 0, 100, 60}};
    for (const char* format : {"num_set_right_num_%ddigit_1", "num_shop_sale_%ddigit_1"})
        for (UiPart& part : numberParts(format, 1, 4))
            priceParts.push_back(part);
    // Positions are relative to "inside", which the main layout puts at (375, 300). The first
    // price row at y -150 therefore lies at 150, and the highest button, at y 150, lies at 450,
    // still under the flick area's lower edge at 800 - 300 = 500.
    std::vector<UiPart> page = {
        {"button_gacha_pomugami_1-sale", "instance", -250, -150, 0, 0, "price_button/button"},
        {"button_gacha_pomugami_1", "instance", -130, -150, 0, 0, "price_button/button"},
        {"button_gacha_pomugami_10-sale", "instance", -10, -150, 0, 0, "price_button/button"},
        {"button_gacha_pomugami_10", "instance", 110, -150, 0, 0, "price_button/button"},
        {"button_gacha_tapioca_1-sale", "instance", -250, -220, 0, 0, "price_button/button"},
        {"button_gacha_tapioca_1", "instance", -130, -220, 0, 0, "price_button/button"},
        {"button_gacha_paid_first", "instance", -10, -220, 0, 0, "price_button/button"},
        {"button_gacha_paid", "instance", 110, -220, 0, 0, "price_button/button"},
        {"button_gacha_gachapo_act_1", "button", 230, -150},
        {"button_gacha_gachapo_not_1", "button", 230, -220},
        {"button_pmlist_close_s", "button", 300, 150},
        {"button_pmlist_pomu_detail_1", "button", -300, 150},
        {"layout_gachapoint", "instance", 0, 0, 0, 0, "gachapoint/counter"},
        {"layout_gachapoint_1", "instance", 0, 0, 0, 0, "gachapoint/counter"},
        {"anm_gacha_pickup_wait_1", "null"},
        {"anm_gacha_pickup_wait_event", "null"},
        {"set_pmlist_pomu_event", "null"},
        {"set_gacha_gacha_7", "instance", 0, 0, 0, 0, "spot_glass/glass"},
        {"set_gacha_gacha_8", "instance", 0, 0, 0, 0, "spot_glass/glass"},
        {"dlg_pmlist_skill_movie", "instance", 0, 0, 0, 0, "skill_movie/panel"},
        {"badge_icon_new", "null"}};
    // The badges differ in how they join the multiplier, "-double" but "_triple", so the names are
    // listed in full instead of being put together.
    for (const char* badge :
         {"anm_badge_pointget_1", "anm_badge_pointget_1-double", "anm_badge_pointget_1_triple",
          "anm_badge_pointget_10", "anm_badge_pointget_10-double", "anm_badge_pointget_10_triple"})
        page.emplace_back(badge, "null");
    std::vector<UiPart> start = {
        {"button_gacha_beginner_1", "instance", -250, -200, 0, 0, "price_button/button"},
        {"button_pmlist_close_s", "button", 300, 150},
        {"button_pmlist_pomu_detail_1", "button", 300, -200},
        {"anm_gacha_pickup_wait_beginner_1", "instance", 0, 150, 0, 0, "start_pickup/wait"},
        {"layout_pmlist_h_scroll", "instance", 0, 0, 0, 0, "start_strip/strip"},
        {"anm_pmlist_choice_pmlist_choice_3", "null"},
        {"anm_pmlist_choice_pmlist_choic_1", "null"},
        {"badge_icon_new", "null"}};
    // Both page packs get these parts, because the start gacha's pack is separate and shares
    // nothing with the other pages. A part that is added to only one list is absent from the other
    // page.
    for (const char* info :
         {"button_chara_all_event_tapioka", "button_chara_all_event_pomugami", "button_chara_all_event_a",
          "button_chara_all_event_about", "button_chara_all_event_b", "button_chara_all_event_c"}) {
        page.emplace_back(info, "null");
        start.emplace_back(info, "null");
    }
    for (int i = 3; i <= 12; ++i) {
        page.emplace_back("badge_icon_event_" + std::to_string(i), "null");
        start.emplace_back("badge_icon_event_" + std::to_string(i), "null");
    }
    // The seven page animations go into one pack with a single part list, so a part name can be
    // looked up in the same way whichever of these pages is showing.
    std::vector<UiAnime> pageAnimes;
    for (const char* anime : {"main_pomugami", "main_tapioca", "main_spotlight_a", "main_spotlight_b",
                              "main_event_a", "main_event_b", "main_event_c"})
        pageAnimes.emplace_back(anime);
    std::vector<UiPart> row;
    for (const char* part : {"umi_no_active_2", "umi_no_active_1", "umi_no_active", "pomu_active",
                             "umi_no_active_3", "umi_no_active_4", "umi_no_active_5"}) {
        row.emplace_back(part, "null");
        // The longer name is made by replacing the last "active", so a number behind it stays at
        // the end: "umi_no_active_2" gives "umi_no_active_skill_max_2" and "pomu_active" gives
        // "pomu_active_skill_max". A name without "active" would make replace() throw, as rfind()
        // would then return npos.
        row.emplace_back(std::string(part).replace(std::string(part).rfind("active"), 6, "active_skill_max"),
                         "null");
    }
    std::vector<UiPart> knob = {{"_hit_area", "null", 0, 0, 80, 80}};
    for (UiPart& part : numberParts("num_set_right_num_page_%d", 1, 2))
        knob.push_back(part);
    // The nested references used above resolve within this list, for example "start_strip/strip"
    // leads to "start_slider/track" and "start_row/row", and the track on to "start_knob/button".
    // Renaming a pack or its animation means changing the parts that point to it too.
    return {
        windowPack("digits", "num", {}),
        buttonPack("price_button", priceParts),
        windowPack("gachapoint", "counter", numberParts("num_set_right_num_%ddigit_1", 2, 3)),
        windowPack("spot_glass", "glass", {{"ui_gacha_img_1_under", "null"}}),
        windowPack("skill_movie", "panel",
                   {{"anc_movie", "null"}, {"ui_skill_movie_base", "null"}, {"ui_txt_skill_movie", "null"}}),
        UiPack("anm_gacha_main_inside", page, pageAnimes),
        windowPack("anm_gacha_main_inside_beginner", "main_beginner_2", start),
        windowPack("start_pickup", "wait",
                   {{"button_page_pomu_left", "button", -250, 0},
                    {"button_page_pomu_right", "button", 250, 0},
                    {"anm_pmlist_ch_wait_gacha_1", "null"},
                    {"gacha_name_gacha_name_1", "null"},
                    {"badge_max_score", "null"}}),
        windowPack("start_strip", "strip",
                   {{"slider_page", "instance", -300, -100, 0, 0, "start_slider/track"},
                    {"set_pmlist_h_scroll", "instance", 0, 0, 0, 0, "start_row/row"}}),
        windowPack("start_slider", "track",
                   {{"button_pmlist_page_page_1", "instance", 0, 0, 0, 0, "start_knob/button"}}),
        buttonPack("start_knob", knob),
        windowPack("start_row", "row", row)};
}

// Puts the window, its news strip, the list and info dialogs, the sorting dialog, the draw's
// dialogs and the pages into one project file. It must run before the file is loaded, since the
// resource manager reads what is written here.
void writeCollectionProject(const std::string& path)
{
    // The flick area is 750 x 600 around (375, 800), so it covers y 500 to 1100. The news layout
    // at y 1150 and the list button at y 1280 lie above it and the page buttons below it, which
    // keeps a tap on any of them from landing on the flick area.
    std::vector<UiPart> main = {
        {"inside", "null", 375, 300},
        {"button_pmlist_gacha_list_1", "button", 680, 1280},
        {"button_pmlist_gacha_area_flick_1", "instance", 375, 800, 0, 0, "flick_area/button"},
        {"ui_txt_pomu_attention", "null"},
        {"ui_banner_shop_dummy", "null"},
        {"ui_bg_gacha", "normal"},
        {"ui_bg_cloud_1", "null"},
        {"ui_bg_cloud_2", "null"},
        {"ui_bg_cloud_3", "null"},
        {"menu_header_menu_header_1", "null"},
        {"layout_news", "instance", 375, 1150, 0, 0, "news_layout/layout"}};
    UiAnime inside("inside");
    inside.labels = {{"opne", 0}, {"opened", 4}};
    // Every info name is used twice, as an animation of the pack and as a part that nests the one
    // shared "info_layout/layout". A dialog can thus play the animation for its page and find the
    // part of the same name inside it.
    std::vector<UiAnime> infoLayouts;
    std::vector<UiPart> infoParts = {{"button_common_close2_1", "button", 680, 100}};
    for (const char* name : {"dlg_pmlist_info_pomu", "dlg_pmlist_info_tapi", "dlg_pmlist_info_event_a",
                             "dlg_pmlist_info_event_b", "dlg_pmlist_info_event_c", "dlg_pmlist_info_beginner",
                             "dlg_pmlist_info_spotlight_a", "dlg_pmlist_info_spotlight_b"}) {
        infoLayouts.emplace_back(name);
        infoParts.emplace_back(name, "instance", 0, 0, 0, 0, "info_layout/layout");
    }
    std::vector<UiPack> packs = {
        UiPack("anm_gacha_main", main, {UiAnime("main_gacha")}),
        UiPack("flick_area", {UiPart("_hit_area", "null", 0, 0, 750, 600)}, {buttonAnime()}),
        windowPack("news_layout", "layout",
                   {{"button_page_news_left", "button", -250, 0},
                    {"button_page_news_right", "button", 250, 0},
                    {"anm_news_main_inside", "instance", 0, 0, 0, 0, "anm_news_main_inside/inside"},
                    {"anm_news_scroll", "null"},
                    {"layout_news_pager_even_14", "instance", 0, 60, 0, 0, "pager_even/dots"},
                    {"layout_news_pager_odd_15", "instance", 0, 60, 0, 0, "pager_odd/dots"}}),
        UiPack("anm_news_main_inside",
               {UiPart("news_s_not_selected_l", "null", -250, 0), UiPart("layout_news_s", "null"),
                UiPart("news_s_not_selected_r", "null", 250, 0)},
               {inside}),
        windowPack("pager_even", "dots", pagerDots(14)), windowPack("pager_odd", "dots", pagerDots(15)),
        windowPack("anm_dlg_gachalist", "dlg_gachalist",
                   {{"button_common_close", "button", 680, 100},
                    {"dlg_gachalist", "instance", 0, 0, 0, 0, "gachalist_layout/layout"}}),
        windowPack("gachalist_layout", "layout",
                   {{"anc_list_item", "null", 75, 1100}, {"scroll_area", "null", 0, 0, 600, 900}}),
        UiPack("anm_dlg_pmlist_info", infoParts, infoLayouts),
        windowPack("info_layout", "layout",
                   {{"anc_list_item", "null", 85, 1100},
                    {"scroll_area", "null", 0, 0, 580, 1000},
                    {"set_pmlist_info_set_info_1_sor_1", "instance", 600, 1200, 0, 0, "sort_holder/holder"},
                    {"set_pmlist_info_set_info_1_sor_2", "instance", 600, 1200, 0, 0, "sort_holder/holder"},
                    {"set_pmlist_info_set_info_1_sor_3", "instance", 600, 1200, 0, 0, "sort_holder/holder"}}),
        windowPack("sort_holder", "holder",
                   {{"button_sort_l", "instance", 0, 0, 0, 0, "sort_button/button"}}),
        windowPack("anm_dlg_sort_2", "dlg_sort_ch_2",
                   {{"button_sort_l", "instance", 375, 200, 0, 0, "sort_button/button"},
                    {"dlg_sort_ch_2", "instance", 0, 0, 0, 0, "sort_list/list"}}),
        windowPack("sort_list", "list",
                   {{"button_sort_list_1", "instance", 375, 900, 0, 0, "sort_button/button"},
                    {"button_sort_list_2", "instance", 375, 750, 0, 0, "sort_button/button"},
                    {"button_sort_list_3", "instance", 375, 600, 0, 0, "sort_button/button"}}),
        sizedButton("sort_button", 300, 80),
        // The draw's dialogs: the one-character results, the ruby and box confirm layouts and the box bonus.
        UiPack("anm_gacha_after",
               {{"button_common_ok_1", "button", 100, 200},
                {"button_pmlist_gacha_again_1", "button", 250, 200},
                {"button_common_close2_1", "button", 400, 200},
                {"button_common_close2_2", "button", 550, 200},
                {"button_skip_all_skip_all_1", "button", 650, 1200},
                {"layout_gachapoint", "null"},
                {"eff_txt_gachapo-get", "null"}},
               {UiAnime("gacha_new_pomu"), UiAnime("gacha_new_tapi"), UiAnime("gacha_after_rollingup_pomu"),
                UiAnime("gacha_after_rollingup_tapi")}),
        UiPack("anm_dlg_gacha",
               {{"dlg_gacha_dlg_gacha_ruby_1", "instance", 0, 0, 0, 0, "confirm_layout/layout"},
                {"dlg_gacha_dlg_gacha_box_1", "instance", 0, 0, 0, 0, "confirm_layout/layout"}},
               {UiAnime("dlg_gacha_ruby"), UiAnime("dlg_gacha_box")}),
        windowPack("confirm_layout", "layout",
                   {{"num_set_ruby_num_set_2_sale_1", "instance", 0, 200, 0, 0, "price_button/button"},
                    {"num_set_ruby_num_set_2", "instance", 0, 200, 0, 0, "price_button/button"},
                    {"button_common_ok_1", "button", 200, 400},
                    {"button_common_cancel_1", "button", 500, 400}}),
        windowPack("anm_dlg_gacha_box_bonus", "dlg_gacha_box_bonus",
                   {{"dlg_gacha_box_bonus", "instance", 0, 0, 0, 0, "bonus_layout/layout"}}),
        windowPack("bonus_layout", "layout",
                   {{"button_common_ok_1", "button", 375, 400},
                    {"layout_set_gift_box", "null"},
                    {"layout_set_gift_box_pomu", "null"}})};
    // The page packs are moved out of the temporary list, which lives until the loop ends. They
    // also bring the "digits" and "price_button" packs; the confirm layout above refers to the
    // latter.
    for (UiPack& pack : pagePacks())
        packs.push_back(std::move(pack));
    writeUiProject(path, packs);
}

} // namespace

// Order matters here: the base class comes first because the server and the temporary folder are
// used from then on, old animation data is dropped before the new file is added, and the scene is
// started last, when clock, player data and project are ready.
void GachaScreenTest::SetUp()
{
    GameServerTest::SetUp();
    ss::setLenientMode(true);
    // The resource manager is shared by the tests of a process, so data left from an earlier one
    // is dropped. The project below is then loaded from this test's own folder.
    ss::ResourceManager::getInstance()->removeAllData();
    TutorialManager::getInstance()->skipTutorial(false);
    CommonPlatform::resetForTest();
    UIManager::getInstance()->resetCachedGaps();
    engine::UserDefault::destroyInstance();
    engine::Device::resetAccelerometer();
    // With the clock held at NOW, the default opening times always enclose the present by a day on
    // each side, whatever day the tests run.
    GameManager::setDeviceClock([] { return NOW; });
    // A new player object for each test keeps draw counts from carrying over. me() dereferences it
    // without a check, so it has to exist before any helper uses it.
    GameManager::getInstance()->setMyPlayerData(std::make_unique<PlayerData>());

    writeCollectionProject(dir.file("ui/ui_pmlist.ssbp"));
    engine::FileUtils::getInstance()->addSearchPath(dir.path(), true);
    // The gacha scene has the collection file loaded before any of its screens opens.
    ASSERT_EQ(ss::ResourceManager::getInstance()->addData(dir.file("ui/ui_pmlist.ssbp")), "ui_pmlist");

    // The scene, layer and dialog node are kept as plain pointers for the tests' use; the fixture
    // itself never deletes them.
    physicsScene = engine::Scene::createWithPhysics();
    sceneLayer = engine::Layer::create();
    physicsScene->addChild(sceneLayer);
    dialogLayer = engine::Node::create();
    dialogLayer->setName(BaseDialog::DIALOG_LAYER_NAME);
    dialogLayer->setPosition(375, 667);
    sceneLayer->addChild(dialogLayer, 200);
    engine::Director::getInstance()->runWithScene(physicsScene);
    // One frame is run before the test body, so that windows are added to a scene the director has
    // already started to run.
    engine::testing::stepFrames(1);
}

// The base class is torn down while the animation data, lenient mode and the test clock are still
// in place, so whatever it ends still sees the surroundings it ran in. Only then are these global
// settings put back, as they would otherwise reach the next test.
void GachaScreenTest::TearDown()
{
    TutorialManager::getInstance()->skipTutorial(false);
    engine::Device::resetAccelerometer();
    GameServerTest::TearDown();
    ss::ResourceManager::getInstance()->removeAllData();
    ss::setLenientMode(false);
    GameManager::setDeviceClock(nullptr);
    CommonPlatform::resetForTest();
    engine::UserDefault::destroyInstance();
}

// The text holds bare members without outer braces or a leading comma: "MastGacha":[] becomes
// {"masterData":{"MastGacha":[]}}. A failed ASSERT leaves only this function, so the calling test
// goes on unless it checks for a fatal failure itself.
void GachaScreenTest::setMaster(const std::string& tables)
{
    rapidjson::Document master;
    master.Parse(("{\"masterData\":{" + tables + "}}").c_str());
    ASSERT_FALSE(master.HasParseError()) << tables;
    ASSERT_TRUE(GameManager::getInstance()->setMaster(master));
}

// The rows go in as they are and must already be a JSON array, so single results of row() need
// brackets and commas around them, as in "[" + row(3) + "]". The end time fills both "endDate" and
// "expirationDate"; a test that needs them to differ has to write its own text.
std::string GachaScreenTest::lineup(int gachaId, int gachaType, const std::string& rows, int64_t begin,
                                    int64_t end)
{
    std::ostringstream out;
    out << "{\"gachaId\":" << gachaId << ",\"gachaType\":" << gachaType << ",\"beginDate\":" << begin
        << ",\"endDate\":" << end << ",\"expirationDate\":" << end << ",\"lineup\":" << rows << "}";
    return out.str();
}

// The rate is sent as a quoted string, not a number: row(3) gives
// {"pomuId":3,"badgeFlg":0,"rate":"1.0","outOfLineupDate":0,"order":0}.
std::string GachaScreenTest::row(int pomuId, int badgeFlg, const std::string& rate, int order)
{
    std::ostringstream out;
    out << "{\"pomuId\":" << pomuId << ",\"badgeFlg\":" << badgeFlg << ",\"rate\":\"" << rate
        << "\",\"outOfLineupDate\":0,\"order\":" << order << "}";
    return out.str();
}

// Only the end can be chosen, as the start is fixed at OPEN_BEGIN; an end of NOW - 1 makes a
// banner that has already run out. The address is inserted without escaping, so it must not
// contain quotes or backslashes.
std::string GachaScreenTest::banner(int number, int gachaId, int gachaType, const std::string& url,
                                    int64_t end)
{
    std::ostringstream out;
    out << "{\"gachaBannerNo\":" << number << ",\"gachaId\":" << gachaId << ",\"gachaType\":" << gachaType
        << ",\"langId\":1,\"bannerUrl\":\"" << url << "\",\"startDate\":" << OPEN_BEGIN
        << ",\"endDate\":" << end << "}";
    return out.str();
}

// The reply is scripted before the request is sent, because the request is answered from it.
// Waiting for the callback and then for the idle state means a test continues with the line-up
// handled and no work from the fetch still pending.
void GachaScreenTest::fetchLineup(const std::vector<std::string>& lineups,
                                  const std::vector<std::string>& banners)
{
    // The comma goes in front of every element but the first, so no elements give "[]" and two
    // give "[a,b]".
    auto join = [](const std::vector<std::string>& items) {
        std::string text = "[";
        for (size_t i = 0; i < items.size(); ++i)
            text += (i ? "," : "") + items[i];
        return text + "]";
    };
    server.on("/commodity/getGachaLineup", pomuserver::Reply("{\"lineupList\":" + join(lineups) +
                                                             ",\"gachaBannerList\":" + join(banners) + "}"));
    bool done = false;
    GachaInfo::getInstance()->reqGetGachaLineup([&done] { done = true; });
    ASSERT_TRUE(stepUntil([&done] { return done; }));
    ASSERT_TRUE(stepUntilIdle());
}

// The reference points into the object GameManager holds, so take it anew after setMyPlayerData()
// has replaced that object.
PlayerData& GachaScreenTest::me()
{
    return *GameManager::getInstance()->getMyPlayerData();
}

// This alters only the player data that SetUp creates for the test, so each test that needs the
// tutorial finished has to call it again.
void GachaScreenTest::completeGachaTutorial()
{
    me().setPlayerGachaCount(0, 1);
}

// Mind the order of the arguments: paramId comes before the banner address here but is the last
// one of addSaleEventData().
void GachaScreenTest::openSale(int seq, int saleTarget, int paramId, const std::string& bannerUrl)
{
    GameInfo::getInstance()->addSaleEventData(seq, OPEN_BEGIN, OPEN_END, saleTarget, 0, 0, bannerUrl,
                                              paramId);
}

// The result codes are appended in the order the window reports them. The callback keeps the bare
// pointer, so the vector must live as long as the window can still report; with null the codes are
// dropped. The checks are EXPECT because ASSERT cannot be used in a function that returns a value,
// so the window is returned even when it did not become tappable in time.
GachaWnd* GachaScreenTest::openGachaWnd(std::vector<int>* codes)
{
    GachaWnd* wnd = GachaWnd::create();
    EXPECT_NE(wnd, nullptr);
    if (!wnd)
        return nullptr;
    sceneLayer->addChild(wnd, 0);
    wnd->open([codes](EResultCode code) {
        if (codes)
            codes->push_back(code);
    });
    EXPECT_TRUE(engine::testing::runUntil([wnd] { return wnd->isTapable(); }, 60, "the gacha window opened"));
    return wnd;
}

// A null player gives null, so calls can be chained without checks in between:
// nested(nested(player, "layout_news"), "layout_news_pager_odd_15"). The sprite is looked up
// first, and the nested player is asked for only when there is one.
AnimationPlayer* GachaScreenTest::nested(AnimationPlayer* player, const std::string& part)
{
    return player && player->spriteOfPart(part) ? player->playerOfPart(part) : nullptr;
}

// The state is read only after getPartState() has reported success. A false result does not tell a
// hidden part from a misspelt name, so a test expecting false should also see the same name
// visible at some point.
bool GachaScreenTest::visible(AnimationPlayer* player, const std::string& part)
{
    ss::PartState state;
    return player && player->getPartState(state, part) && state.visible;
}

// The button must not be null. Without a nested player or a "_hit_area" part its own origin is
// used.
engine::Vec2 GachaScreenTest::centerOf(AnimationPartSprite* button)
{
    AnimationPlayer* inner = button->getPlayer();
    ss::PartState area;
    if (!inner || !inner->getPartState(area, "_hit_area"))
        return button->convertToWorldSpace(engine::Vec2(0, 0));
    ss::CustomSprite* hit = inner->getPartSprite("_hit_area");
    // A round area is taken at its anchor point, where the circle has its centre. A rectangle is
    // measured from its corner, so half its size is added: an area of 300 x 80 gives the local
    // point (150, 40).
    if (area.boundingRadius > 0)
        return hit->convertToWorldSpaceAR(engine::Vec2(0, 0));
    return hit->convertToWorldSpace(engine::Vec2(area.width / 2, area.height / 2));
}

// The touch is sent to a point of the screen and not to the button itself, so the engine's own hit
// testing decides who receives it. Beginning and ending at the same point makes it a tap and not a
// flick. Window changes that take time need a settle helper or more frames afterwards.
void GachaScreenTest::tap(AnimationPlayer* player, const std::string& part)
{
    ASSERT_NE(player, nullptr) << part;
    AnimationPartSprite* button = player->getButton(part);
    ASSERT_NE(button, nullptr) << part;
    const engine::Vec2 at = centerOf(button);
    engine::testing::touchBegin(at);
    engine::testing::touchEnd(at);
}

// The dialog must not be null, as it is asked on every check. A timeout is recorded as a failure
// but does not stop the test.
void GachaScreenTest::settleDialog(BaseWnd* dialog)
{
    EXPECT_TRUE(engine::testing::runUntil([dialog] { return dialog->isTapable(); }, 60, "the dialog opened"));
}

// The condition already holds while no change is under way, so call this after the tap or flick
// that has started one; called earlier it returns without waiting for anything.
void GachaScreenTest::settlePage(GachaWnd* wnd)
{
    EXPECT_TRUE(engine::testing::runUntil([wnd] { return !wnd->isChangingPage(); }, 120, "the page changed"));
}

} // namespace pomutest
