/*
 * Writes an animation project for the festival dialogs and map, with buttons, lists and tabs at
 * usable places, and registers it with the resource manager. writeFestProject first makes sure the
 * number project is there, then builds shared part lists, assembles the packs from them, writes
 * and loads the file, and finally marks which packs may make parts on demand. That last step works
 * on the loaded data, so it has to follow the load. The file name matters too, because the data is
 * looked up by it.
 */
#include "support/FestProject.h"

#include "support/NumberProject.h"
#include "support/UiProject.h"

#include "engine/anim/ProjectData.h"
#include "engine/anim/ResourceManager.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <set>
#include <vector>

namespace pomutest {

namespace {

// Every button of the file at a place of its own, seven a row.
class Placer
{
  public:
    // Columns are 110 apart from x -330 to 330 and rows 80 apart going down from y 600. The eighth
    // button has slot 7, so it starts the second row at (-330, 520).
    UiPart button(const std::string& name)
    {
        const int slot = _next++;
        return UiPart(name, "button", -330.0f + float(slot % 7) * 110.0f, 600.0f - float(slot / 7) * 80.0f);
    }

  private:
    // One count runs through the whole project and does not restart for each pack. Adding a button
    // moves those made after it, so tests do better to look a button up than to rely on its
    // coordinates.
    int _next = 0;
};

// anime is written as "pack/animation" and must match a pack in the list below.
UiPart instance(const std::string& name, const std::string& anime, float x = 0, float y = 0)
{
    return UiPart(name, "instance", x, y, 0, 0, anime);
}

// Works on its own copy, so the part passed in is unchanged. The map uses it for the two drink
// bonus parts, which start out of sight.
UiPart hidden(UiPart part)
{
    part.visible = false;
    return part;
}

// Adds the two parts a scrolling list needs: the anchor for its items and the area that scrolls.
// The parts are taken by value, so each panel gets a list of its own.
std::vector<UiPart> listPanel(std::vector<UiPart> parts, float height = 480)
{
    // The anchor's x is half the area's width of 580 to the left, so rows begin at the left edge.
    // Change the two together.
    parts.emplace_back("anc_list_item", "null", -290, 300);
    parts.emplace_back("scroll_area", "null", 0, 0, 580, height);
    return parts;
}

UiPack layout(const std::string& name, std::vector<UiPart> parts)
{
    return UiPack(name, std::move(parts), {UiAnime("main")});
}

// Used for the rank pack, which the ranking rows, the reward page and the map all nest, so a badge
// added here appears in each.
std::vector<UiPart> rankParts()
{
    std::vector<UiPart> parts;
    for (const char* badge : {"ui_badge_rank_fes_1", "ui_badge_rank_fes_2", "ui_badge_rank_fes_3",
                              "ui_badge_rank_fes_10", "ui_badge_rank_fes_25", "ui_badge_rank_fes_50",
                              "ui_badge_rank_fes_99", "num_rank"})
        parts.emplace_back(badge);
    // Unlike the badges this is a nested player, because the rank is made up of separate digit
    // parts.
    parts.push_back(instance("num_rank_fes", "rank_digits/main"));
    return parts;
}

} // namespace

// The file must be named ui_menu_fes, whatever its directory. A failed assertion ends only this
// function, so the caller carries on without the project.
void writeFestProject(const std::string& path)
{
    // The number project goes into the same directory as the festival file.
    const std::string numbers = (std::filesystem::path(path).parent_path() / "ui_num_all.ssbp").string();
    writeNumberProject(numbers);
    ss::ResourceManager* resources = ss::ResourceManager::getInstance();
    // Another test project may have registered the numbers already. The file is written in either
    // case, but adding it a second time is skipped.
    if (!resources->getEntry("ui_num_all")) {
        ASSERT_EQ(resources->addData(numbers), "ui_num_all") << resources->getLastError();
    }

    Placer place;
    UiAnime tabLooks("main", 4);
    // The tab buttons are nested players that change their look by label, so the four names have
    // to be there, one frame each.
    tabLooks.labels = {{"normal", 0}, {"tap", 1}, {"disable", 2}, {"active", 3}};
    // Puts three tabs at x -200, 0 and 200 on the line y 560. Their hit areas are 100 wide, so
    // neighbours do not touch. The ranking and reward pages both use it, which keeps a tab at the
    // same place on each.
    const auto tabs = [](std::vector<UiPart> parts) {
        float x = -200;
        for (const char* tab : {"button_fes_tab_fes_tab_a", "button_fes_tab_fes_tab_b", "button_fes_tab_fes_tab_c"}) {
            parts.push_back(instance(tab, "tab_button/main", x, 560));
            x += 200;
        }
        return parts;
    };
    // Not taken from the placer, because a row is repeated down a list and its button is placed
    // relative to the row. Two kinds of row share it.
    const UiPart rowButton("button_dummy_prof_icon", "button", 250, 50);
    std::vector<UiPart> rowParts = {rowButton, instance("set_rank", "rank/main"), UiPart("num_set_right_num_9digit_1"),
                                    UiPart("systemfont_name"), UiPart("systemfont_titlename")};
    // The digits come in two sets by name prefix, and the minus signs are added by hand for both.
    std::vector<UiPart> digits = countDigitParts({"ui_num_w_", "ui_num_b_"});
    digits.emplace_back("ui_num_28_b_minus");
    digits.emplace_back("ui_num_28_w_minus");
    std::vector<UiPart> missionRow = {UiPart("button_all_get_1", "button", 250, 40),
                                      UiPart("ui_badge_clear"),
                                      UiPart("clear_eff"),
                                      UiPart("ui_dialog_subbase_black"),
                                      UiPart("ui_mission_img_none"),
                                      UiPart("ui_mission_img_done"),
                                      UiPart("ui_mission_img_failed"),
                                      instance("layout_set_gift_set_gift_3", "gift_cell/main"),
                                      instance("layout_set_gift_set_gift_pomu_1", "gift_cell/main"),
                                      UiPart("ui_systemfont_1"),
                                      UiPart("num_set_right_num_6digit_1")};
    // Holds two lists, so it names its anchors and areas with numbers and does not use listPanel.
    // The anchors are 320 apart, at 300 and -20, while each area is 240 high. Being built before
    // the packs, its two buttons take the placer's first places, (-330, 600) and (-220, 600).
    std::vector<UiPart> missionPage = {UiPart("anc_list_item_1", "null", -290, 300),
                                       UiPart("scroll_area_1", "null", 0, 0, 580, 240),
                                       UiPart("anc_list_item_2", "null", -290, -20),
                                       UiPart("scroll_area_2", "null", 0, 0, 580, 240),
                                       UiPart("num_set_right_num_7digit_1"),
                                       UiPart("num_set_right_num_7digit_2"),
                                       place.button("button_all_get_all_1"),
                                       place.button("button_all_event_tuto_2"),
                                       UiPart("ui_systemfont_date"),
                                       UiPart("ui_dummy_systemfont_1", "null", 0, 0, 200, 40)};
    // The map: header, footer, mission button, point panel and rank badge are nested players; every
    // other part is made when it is first looked up.
    const std::vector<UiPart> mapParts = {instance("menu_header_menu_header_1", "lenient/lenient"),
                                          instance("menu_footer_fes", "lenient/lenient"),
                                          instance("anm_button_fes_mission_act", "mission_act/act"),
                                          instance("layout_header_fespoint", "lenient/lenient"),
                                          instance("set_rank", "rank/main"),
                                          instance("num_time_fes", "lenient/lenient"),
                                          hidden(instance("set_pomu_fes_drink_bonus_boost_1", "lenient/lenient")),
                                          hidden(instance("set_pomu_fes_drink_bonus_boost_2", "lenient/lenient"))};

    // Several parts may nest one pack: the three ranking tabs all use ranking_tab and the three
    // reward pages all use fesreward_page, so a change there reaches each of them. Packs without
    // parts are there for their animation names.
    const std::vector<UiPack> packs = {
        UiPack("anm_dlg_fes_menu",
               {place.button("button_common_close2_1"), place.button("button_fes_cnt_rank"),
                instance("dlg_fes_ranking", "ranking_page/main"), instance("dlg_fes_rankreward", "rankreward_page/main")},
               {UiAnime("dlg_fes_ranking"), UiAnime("dlg_fes_rankreward")}),
        layout("ranking_page",
               tabs({instance("dlg_fes_tab_ranking_a", "ranking_tab/main"),
                     instance("dlg_fes_tab_ranking_b", "ranking_tab/main"),
                     instance("dlg_fes_tab_ranking_c", "ranking_tab/main"), instance("set_fes_reward_now", "reward_now/main"),
                     place.button("button_fes_rankreward"), place.button("button_all_event_tuto_2")})),
        layout("ranking_tab", listPanel({UiPart("ui_txt_friend_nobody")})),
        layout("rankreward_page",
               tabs({instance("dlg_fes_tab_rankreward_a", "empty/main"), instance("dlg_fes_tab_rankreward_b", "empty/main"),
                     instance("dlg_fes_tab_rankreward_c", "empty/main"), instance("set_fes_reward_now", "reward_now/main")})),
        UiPack("tab_button", {UiPart("_hit_area", "normal", -50, -30, 100, 60)}, {tabLooks}),
        layout("reward_now", {UiPart("systemfont_txt")}),
        layout("empty", {}),
        UiPack("dlg_fes_tab_ranking", {}, {UiAnime("tab_ranking_none"), UiAnime("tab_ranking_aggregate")}),
        UiPack("set_user_fesrank", rowParts,
               {UiAnime("set_user_fesrank"), UiAnime("set_user_fesrank_own_scroll"), UiAnime("set_user_fesrank_blank")}),
        layout("rank", rankParts()),
        layout("rank_digits", digits),
        UiPack("anm_dlg_fes_cnt_ranking",
               {place.button("button_common_close2_1"), instance("dlg_fes_cnt_ranking", "cnt_ranking_page/main"),
                instance("dlg_fes_cnt_reward", "empty/main")},
               {UiAnime("dlg_fes_cnt_ranking"), UiAnime("dlg_fes_cnt_reward")}),
        layout("cnt_ranking_page",
               listPanel({instance("set_fes_cnt_reward_now", "reward_now/main"), place.button("button_all_event_tuto_2"),
                          place.button("button_fes_rankreward")})),
        UiPack("set_user_cnt-rank",
               {rowButton, instance("set_rank", "rank/main"), UiPart("num_set_right_num_6digit_1"),
                UiPart("systemfont_name")},
               {UiAnime("set_user_cnt-rank"), UiAnime("set_user_cnt-rank_own_scroll")}),
        UiPack("anm_dlg_fes_menu_mission",
               {place.button("button_common_close2_1"), place.button("button_fes_cnt_rank"),
                instance("dlg_fes_menu_mission", "mission_page/main")},
               {UiAnime("dlg_fes_menu_mission")}),
        layout("mission_page", missionPage),
        UiPack("set_fes_mission", missionRow, {UiAnime("set_fes_mission")}),
        UiPack("set_fes_mission_complete", {}, {UiAnime("set_fes_mission_complete")}),
        layout("gift_cell", {UiPart("ui_gifticon_dummy"), UiPart("num_gift"), UiPart("num_gift_1")}),
        UiPack("anm_dlg_fes_rankresult",
               {place.button("button_common_close2_1"), instance("dlg_fes_rankresult", "rankresult_page/main")},
               {UiAnime("dlg_fes_rankresult")}),
        layout("rankresult_page", listPanel({UiPart("set_user_own_top")})),
        UiPack("anm_dlg_fesreward",
               {place.button("button_common_close2_1"), instance("dlg_fesreward_get", "fesreward_page/main"),
                instance("dlg_fesreward-lucky_get", "fesreward_page/main"),
                instance("dlg_fesreward-cnt_get", "fesreward_page/main")},
               {UiAnime("dlg_fesreward_get"), UiAnime("dlg_fesreward-lucky_get"), UiAnime("dlg_fesreward-cnt_get")}),
        layout("fesreward_page", listPanel({instance("set_rank", "rank/main")})),
        UiPack("set_get_item",
               {UiPart("ui_gifticon_coin", "null"), UiPart("ch_0000_r", "null"), UiPart("num_set_right_num_6digit_1")},
               {UiAnime("set_get_item"), UiAnime("set_get_pomu")}),
        UiPack("anm_fes_rankup",
               {place.button("button_common_close2_1"), instance("dlg_fes_rankup_fes_rankup_1", "rankup_list/main"),
                instance("set_user_fesrank_set_user_fesr_1", "set_user_fesrank/set_user_fesrank")},
               {UiAnime("dlg_fes_rankup")}),
        layout("rankup_list", listPanel({}, 600)),
        UiPack("map_fes", mapParts,
               {UiAnime("map_fes_1_before"), UiAnime("map_fes_2_play"), UiAnime("map_fes_3_aggregate"),
                UiAnime("map_fes_3_aggregate_c"), UiAnime("map_fes_4_end")}),
        UiPack("mission_act", {instance("button_fes_mission", "mission_button/main")}, {UiAnime("act")}),
        UiPack("mission_button",
               {UiPart("_hit_area", "normal", -50, -30, 100, 60), instance("num_time_num_time_mission_1", "lenient/lenient"),
                UiPart("num_time_num_time_event_1"), UiPart("ui_dummy_systemfont", "null", 0, 0, 200, 40),
                UiPart("ui_txt_event_end")},
               {UiAnime("main")}),
        UiPack("lenient", {}, {UiAnime("lenient")}),
    };
    writeUiProject(path, packs, {numberCellMap()});
    // Comparing the returned name catches both a file that does not load and one with the wrong
    // name.
    ASSERT_EQ(resources->addData(path), "ui_menu_fes") << resources->getLastError();
    // The map's layouts and the nested players of its panels make their parts on first lookup.
    const std::set<std::string> lenientPacks = {"map_fes", "mission_act", "lenient"};
    // Goes by reference, so the flag lands in the loaded project itself. Packs outside the set get
    // false, so a part missing from a dialog stays missing and is not made up on lookup.
    for (ss::AnimePack& pack : resources->getEntry("ui_menu_fes")->project->packs)
        for (ss::AnimationData& animation : pack.animations)
            animation.placeholder = lenientPacks.count(pack.name) > 0;
}

} // namespace pomutest
