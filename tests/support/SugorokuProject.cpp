/*
 * Builds UI project files from UiPack descriptions and registers them with the ResourceManager
 * singleton. Both writers take the same path: write the file, drop an entry already registered
 * under the key, add the new one, then walk the loaded packs to set each animation's placeholder
 * flag. The flags go on the loaded data, so they have to be set again after each registration. A
 * failed registration ends the writer through ASSERT_EQ before a flag is set, yet the calling test
 * runs on unless it checks for the fatal failure.
 */
#include "support/SugorokuProject.h"

#include "support/UiProject.h"

#include "engine/anim/ProjectData.h"
#include "engine/anim/ResourceManager.h"

#include <gtest/gtest.h>

#include <filesystem>

namespace pomutest {

namespace {

// addData must return exactly this key for the path given to writeSugorokuProject, or the
// assertion there fails.
constexpr const char* DATA_KEY = "ui_menu_sugoroku";

// A nested player at the origin. `anime` is "pack/animation" and has to name a pack of the same
// file; the default is the empty "lenient" pack, which both writers add.
UiPart nested(const std::string& name, const std::string& anime = "lenient/lenient")
{
    return UiPart(name, "instance", 0, 0, 0, 0, anime);
}

// A list panel: the list hangs below "anc_list_item_1" and fills 580 x 480; its other parts are made on
// lookup.
UiPack listPanel(const std::string& name)
{
    // Anchor and area come twice, with and without the "_1" suffix, so a lookup by either name
    // finds the same geometry. The x of -290 is minus half the area's width of 580.
    return UiPack(name,
                  {UiPart("anc_list_item_1", "null", -290, 300),
                   UiPart("scroll_area_1", "null", 0, 0, 580, 480),
                   UiPart("anc_list_item", "null", -290, 300), UiPart("scroll_area", "null", 0, 0, 580, 480)},
                  {UiAnime("main")});
}

} // namespace

void writeSugorokuProject(const std::string& path, bool withDicePlace)
{
    // "dice_null" is left out entirely when not asked for; the placeholder flag set at the end
    // then decides whether a lookup of it may still succeed.
    std::vector<UiPart> map = {UiPart("map_null", "null"), nested("button_return")};
    if (withDicePlace)
        map.emplace_back("dice_null", "null");
    // These keep the default "lenient/lenient", so parts looked up inside them need not be listed
    // here.
    for (const char* part :
         {"anm_sugoroku_main_dice", "menu_sugoroku_dice_count", "button_sugoroku_dice_sp_1",
          "anm_eventbutton_2_act", "menu_footer_sugoroku", "menu_header_menu_header_1"})
        map.push_back(nested(part));
    // Six numbered parts and six numbered animations in one pack: number 3 gives the part ending
    // in "_rewad_3" and the animation "dlg_point_bonus_get_3". Each part plays the list panel, so
    // each has a list area of its own.
    std::vector<UiPart> goal;
    for (int look = 1; look <= 6; ++look)
        goal.push_back(
            nested("dlg_sugoroku_point_reward_get_bonus_rewad_" + std::to_string(look), "list_panel/main"));
    std::vector<UiAnime> goalLooks;
    for (int look = 1; look <= 6; ++look)
        goalLooks.emplace_back("dlg_point_bonus_get_" + std::to_string(look));
    // The small dialogs: each layout a nested player whose parts are made on lookup.
    // The squares' explanation is narrower than its list area and taller.
    UiAnime squaresInfo("set_sugoroku_info");
    // 400 against the list area's 580 and 2000 against its 480, so the content overflows the area
    // in height only.
    squaresInfo.canvasWidth = 400;
    squaresInfo.canvasHeight = 2000;
    // A help page with three character places and the medal place (no fourth character place).
    std::vector<UiPart> helpPage = {UiPart("ui_systemfont_title", "null"), nested("set_sugoroku_tuto_medal")};
    for (int n = 1; n <= 3; ++n)
        helpPage.push_back(nested("set_sugoroku_tuto_ch_" + std::to_string(n)));
    // One dialog pack per row. All parts of a row go into one pack beside all of its animations;
    // nothing ties a part to the animation at the same index.
    struct Layouts
    {
        const char* pack;
        std::vector<std::string> parts;
        std::vector<std::string> motions;
    };
    const Layouts layouts[] = {
        {"anm_dlg_sugoroku_dice_shop", {"dlg_sugoroku_dice_shop"}, {"dlg_sugoroku_dice_shop"}},
        {"anm_dlg_sugoroku_dice",
         {"dlg_dice_ask", "dlg_dice_bought"},
         {"dlg_sugoroku_dice_ask", "dlg_sugoroku_dice_bought"}},
        {"anm_dlg_sugoroku_notice",
         {"dlg_sugoroku_dice_notice", "dlg_sugoroku_dice_sp_notice", "dlg_sugoroku_item_notice_1"},
         {"dlg_sugoroku_dice_normal", "dlg_sugoroku_dice_sp", "dlg_sugoroku_item_use"}},
        {"anm_dlg_sugoroku_clear_reward", {"dlg_sugoroku_clear_reward"}, {"clear_reward"}},
        {"anm_dlg_sugoroku_skip", {"dlg_sugoroku_skip"}, {"sugoroku_skip"}},
        {"anm_dlg_sugoroku_dice_max", {"dlg_sugoroku_dice_max"}, {"dice_max"}},
        {"anm_dlg_sugoroku_dice_movie", {"dlg_sugoroku_dice_movie"}, {"dlg_sugoroku_dice_movie"}},
        {"anm_dlg_sugoroku_open_secondmap",
         {"dlg_sugoroku_open_secondmap_op_1"},
         {"dlg_sugoroku_open_secondmap"}},
    };
    std::vector<UiPack> packs;
    // Each part name becomes a nested "lenient" player and each motion name an animation without
    // settings of its own.
    for (const Layouts& layout : layouts) {
        std::vector<UiPart> parts;
        for (const std::string& part : layout.parts)
            parts.push_back(nested(part));
        std::vector<UiAnime> motions;
        for (const std::string& motion : layout.motions)
            motions.emplace_back(motion);
        packs.emplace_back(layout.pack, parts, motions);
    }
    // The packs that need more than a row of names: list panels inside, plain parts, a canvas size
    // or several looks. "list_panel" and "lenient" are the targets that nested() refers to and
    // must stay in this list.
    const std::vector<UiPack> lists = {
        UiPack("map_sugoroku", map, {UiAnime("map_sugoroku_1_board")}),
        UiPack("anm_dlg_sugoroku_itemlist", {nested("dlg_sugoroku_itemlist", "list_panel/main")},
               {UiAnime("dlg_sugoroku_itemlist")}),
        UiPack("anm_dlg_sugoroku_reward_get",
               {nested("dlg_sugoroku_point_get_item", "list_panel/main"),
                nested("dlg_sugoroku_point_get", "list_panel/main")},
               {UiAnime("dlg_item_get"), UiAnime("dlg_point_get")}),
        UiPack("anm_dlg_sugoroku_reward", goal, goalLooks),
        UiPack("anm_dlg_sugoroku_point_reward", {nested("dlg_sugoroku_point_reward", "list_panel/main")},
               {UiAnime("dlg_sugoroku_point_reward")}),
        UiPack("anm_dlg_sugoroku_info", {nested("dlg_sugoroku_info_dlg_sugoroku_1", "list_panel/main")},
               {UiAnime("dlg_sugoroku_info")}),
        UiPack("set_user_sugorokurank", {nested("set_rank")},
               {UiAnime("set_user_sugorokurank"), UiAnime("set_user_sugorokurank_own")}),
        listPanel("list_panel"),
        UiPack("set_sugoroku_squares_info", {}, {squaresInfo}),
        UiPack(
            "set_sugoroku_tuto", helpPage,
            {UiAnime("set_sugoroku_tuto_1"), UiAnime("set_sugoroku_tuto_4"), UiAnime("set_sugoroku_tuto_5")}),
        UiPack("lenient", {}, {UiAnime("lenient")}),
    };
    packs.insert(packs.end(), lists.begin(), lists.end());
    writeUiProject(path, packs);
    ss::ResourceManager* resources = ss::ResourceManager::getInstance();
    // The singleton outlives a single test, so an earlier test in the same process may have left
    // its project under this key.
    if (resources->getEntry(DATA_KEY))
        resources->removeData(DATA_KEY);
    ASSERT_EQ(resources->addData(path), DATA_KEY) << resources->getLastError();
    // The map follows withDicePlace, "set_sugoroku_tuto" is never a placeholder, and the other
    // packs always are. So a fourth character place on the help page stays missing, while an
    // unlisted part in a dialog is made on lookup.
    for (ss::AnimePack& pack : resources->getEntry(DATA_KEY)->project->packs)
        for (ss::AnimationData& animation : pack.animations)
            animation.placeholder =
                pack.name == "map_sugoroku" ? withDicePlace : pack.name != "set_sugoroku_tuto";
}

void writeListDialogProject(const std::string& path, const std::string& pack, const std::string& motion,
                            const std::string& layout)
{
    // The dialog's single part plays "list_panel/main", so the panel has to be in the same file.
    writeUiProject(path, {UiPack(pack, {nested(layout, "list_panel/main")}, {UiAnime(motion)}),
                          listPanel("list_panel"), UiPack("lenient", {}, {UiAnime("lenient")})});
    ss::ResourceManager* resources = ss::ResourceManager::getInstance();
    // The key is the file name without directory and extension: "ui/ui_menu_friendranking.ssbp"
    // gives "ui_menu_friendranking".
    const std::string key = std::filesystem::path(path).stem().string();
    if (resources->getEntry(key))
        resources->removeData(key);
    ASSERT_EQ(resources->addData(path), key) << resources->getLastError();
    // Here the flag goes on every animation without exception, the dialog's own and the list
    // panel's included.
    for (ss::AnimePack& each : resources->getEntry(key)->project->packs)
        for (ss::AnimationData& animation : each.animations)
            animation.placeholder = true;
}

} // namespace pomutest
