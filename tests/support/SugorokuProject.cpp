#include "support/SugorokuProject.h"

#include "support/UiProject.h"

#include "engine/anim/ProjectData.h"
#include "engine/anim/ResourceManager.h"

#include <gtest/gtest.h>

namespace pomutest {

namespace {

constexpr const char* DATA_KEY = "ui_menu_sugoroku";

UiPart nested(const std::string& name, const std::string& anime = "lenient/lenient")
{
    return UiPart(name, "instance", 0, 0, 0, 0, anime);
}

// A list panel: the list hangs below "anc_list_item_1" and fills 580 x 480; its other parts are made on lookup.
UiPack listPanel(const std::string& name)
{
    return UiPack(name, {UiPart("anc_list_item_1", "null", -290, 300), UiPart("scroll_area_1", "null", 0, 0, 580, 480),
                         UiPart("anc_list_item", "null", -290, 300), UiPart("scroll_area", "null", 0, 0, 580, 480)},
                  {UiAnime("main")});
}

} // namespace

void writeSugorokuProject(const std::string& path, bool withDicePlace)
{
    std::vector<UiPart> map = {UiPart("map_null", "null"), nested("button_return")};
    if (withDicePlace)
        map.emplace_back("dice_null", "null");
    for (const char* part : {"anm_sugoroku_main_dice", "menu_sugoroku_dice_count", "button_sugoroku_dice_sp_1",
                             "anm_eventbutton_2_act", "menu_footer_sugoroku", "menu_header_menu_header_1"})
        map.push_back(nested(part));
    std::vector<UiPart> goal;
    for (int look = 1; look <= 6; ++look)
        goal.push_back(nested("dlg_sugoroku_point_reward_get_bonus_rewad_" + std::to_string(look), "list_panel/main"));
    std::vector<UiAnime> goalLooks;
    for (int look = 1; look <= 6; ++look)
        goalLooks.emplace_back("dlg_point_bonus_get_" + std::to_string(look));
    const std::vector<UiPack> packs = {
        UiPack("map_sugoroku", map, {UiAnime("map_sugoroku_1_board")}),
        UiPack("anm_dlg_sugoroku_itemlist", {nested("dlg_sugoroku_itemlist", "list_panel/main")},
               {UiAnime("dlg_sugoroku_itemlist")}),
        UiPack("anm_dlg_sugoroku_reward_get",
               {nested("dlg_sugoroku_point_get_item", "list_panel/main"), nested("dlg_sugoroku_point_get", "list_panel/main")},
               {UiAnime("dlg_item_get"), UiAnime("dlg_point_get")}),
        UiPack("anm_dlg_sugoroku_reward", goal, goalLooks),
        UiPack("anm_dlg_sugoroku_point_reward", {nested("dlg_sugoroku_point_reward", "list_panel/main")},
               {UiAnime("dlg_sugoroku_point_reward")}),
        listPanel("list_panel"),
        UiPack("lenient", {}, {UiAnime("lenient")}),
    };
    writeUiProject(path, packs);
    ss::ResourceManager* resources = ss::ResourceManager::getInstance();
    if (resources->getEntry(DATA_KEY))
        resources->removeData(DATA_KEY);
    ASSERT_EQ(resources->addData(path), DATA_KEY) << resources->getLastError();
    for (ss::AnimePack& pack : resources->getEntry(DATA_KEY)->project->packs)
        for (ss::AnimationData& animation : pack.animations)
            animation.placeholder = pack.name != "map_sugoroku" || withDicePlace;
}

} // namespace pomutest
