/*
 * Writes three small UI projects to disk (collection, garden and craft) and raises the scene in
 * which dialog tests open their windows. Short text entries are turned into parts, parts and
 * animations are gathered into packs, and the packs refer to one another as "pack/animation".
 * SetUp resets process-wide state, moves to the sounds' directory, writes the projects, creates
 * the player and the layers, and then calls bootstrap; TearDown unwinds this with the dialogs
 * first. In between, a test loads a master, gives the player characters, and waits for, taps and
 * reads windows through thin helpers. The last request body sent to the test server can be read
 * back as JSON.
 */
#include "DialogTestBase.h"

#include "Core/Platform/CommonPlatform.h"
#include "Core/TutorialManager.h"
#include "Dialog/Collection/PmlistGachaAfterDetailDialog.h"
#include "UI/CommonDialog.h"
#include "UI/Player/NumberSpriteCell.h"
#include "UI/UIManager.h"
#include "support/PartTouch.h"
#include "support/MainLoopWait.h"

#include "engine/Director.h"
#include "engine/Label.h"
#include "engine/Scene.h"
#include "engine/anim/CustomSprite.h"
#include "engine/anim/ProjectData.h"
#include "engine/anim/ResourceManager.h"

namespace dialogtest {

using pomutest::UiAnime;
using pomutest::UiCellMap;
using pomutest::UiPack;
using pomutest::UiPart;

// Turns text entries into parts by a one-letter prefix: "b:" is a button with a place of its own,
// "i:name=pack/anime" an instance of another pack, "n:" a sized null part, and no prefix a plain
// part. Buttons draw on _next, which lasts across calls, so one placer must serve a whole project
// file for its buttons not to overlap.
std::vector<UiPart> PartPlacer::parts(const std::vector<std::string>& entries)
{
    std::vector<UiPart> out;
    for (const std::string& entry : entries) {
        // A prefix counts only if the second character is ':' and at least one more character
        // follows, so "b:" alone is a plain name. A letter other than b, i or n is still cut off:
        // "x:foo" becomes a plain part called "foo".
        const std::string kind = entry.size() > 2 && entry[1] == ':' ? entry.substr(0, 1) : "";
        const std::string rest = kind.empty() ? entry : entry.substr(2);
        if (kind == "b") {
            // Seven buttons a row, 110 x 80 apart, each with its own place in the whole file.
            const int slot = _next++;
            // The integer division picks the row and the remainder the column. Slot 9 is column 2
            // of row 1, so x = -330 + 220 = -110 and y = 600 - 80 = 520. Slot 6 ends a row at x =
            // 330, and slot 7 starts the next one at -330.
            out.emplace_back(rest, "button", -330.0f + float(slot % 7) * 110.0f,
                             600.0f - float(slot / 7) * 80.0f);
        } else if (kind == "i") {
            // An instance entry needs its '='. Without one, find gives npos, npos + 1 wraps to 0,
            // and the whole text becomes both the part's name and its target.
            const size_t eq = rest.find('=');
            out.emplace_back(rest.substr(0, eq), "instance", 0, 0, 0, 0, rest.substr(eq + 1));
        } else if (kind == "n") {
            // Null parts get a size of 300 x 40 at the origin. Where a different size matters, the
            // part is built directly with UiPart instead of through an entry.
            out.emplace_back(rest, "null", 0, 0, 300, 40);
        } else {
            out.emplace_back(rest);
        }
    }
    return out;
}

namespace {

/// A dialog animation with the plain labels and those of paging in and out from either side.
UiAnime pagingAnime(const std::string& name)
{
    // Thirty frames hold six stretches of five, each from a start label to its end label: "open"
    // at 0 ends with "opened" at 4, and the last label sits on frame 29. A longer stretch means
    // moving the labels after it and raising the frame count.
    UiAnime anime(name, 30);
    anime.labels = {{"open", 0},        {"opened", 4},          {"close", 5},        {"closed", 9},
                    {"return_in", 10},  {"return_in_end", 14},  {"return_out", 15},  {"return_out_end", 19},
                    {"forward_in", 20}, {"forward_in_end", 24}, {"forward_out", 25}, {"forward_out_end", 29}};
    return anime;
}

// Takes the vectors by value and moves them on, so temporaries from PartPlacer::parts are not
// copied here, while a named vector passed in stays usable by the caller.
UiPack pack(const std::string& name, std::vector<UiPart> parts, std::vector<UiAnime> animes)
{
    return UiPack(name, std::move(parts), std::move(animes));
}

// The single animation is called "main", which is why instance targets throughout end in "/main".
// Renaming it here would break those references.
UiPack layout(const std::string& name, std::vector<UiPart> parts, int frames = 30)
{
    return UiPack(name, std::move(parts), {UiAnime("main", frames)});
}

/// A list panel: the list hangs below "anc_list_item", 580 x 480.
std::vector<UiPart> listParts(std::vector<UiPart> more)
{
    // The anchor lies half the list's width, 290, to the left of the centre. The vector comes in
    // by value, so a caller's own list is not changed by the two additions.
    more.emplace_back("anc_list_item", "null", -290, 300);
    more.emplace_back("scroll_area", "null", 0, 0, 580, 480);
    return more;
}

// Puts the button at (500, 60) in the row's own coordinates, at the same point in whichever row
// pack uses it.
UiPart rowButton(const std::string& name)
{
    return UiPart(name, "button", 500, 60);
}

// Joins names and suffixes with the suffix as the outer loop: {"a", "b"} with {"_1", "_2"} gives
// a_1, b_1, a_2, b_2. A leading "n:" or "b:" survives because the suffix goes on the end. An "i:"
// entry would not work, since the suffix would land on its target and not on its name.
std::vector<std::string> suffixed(const std::vector<std::string>& names,
                                  const std::vector<std::string>& suffixes)
{
    std::vector<std::string> out;
    for (const std::string& suffix : suffixes)
        for (const std::string& name : names)
            out.push_back(name + suffix);
    return out;
}

// Lets fixed entries and generated ones be joined inside one parts() call. The left operand must
// be a real vector, as a bare braced list cannot stand beside an operator; hence the spelled-out
// std::vector<std::string>{...} at the uses.
std::vector<std::string> operator+(std::vector<std::string> a, const std::vector<std::string>& b)
{
    a.insert(a.end(), b.begin(), b.end());
    return a;
}

// Builds the packs of the collection dialogs and writes them as one project. Buttons share a
// single placer, and the braced lists are evaluated left to right, so the places are the same on
// every run. Adding a "b:" entry early on shifts the later buttons, which matters to a test that
// relies on a fixed position.
void writeCollectionProject()
{
    PartPlacer place;
    std::vector<std::string> gaugeTexts;
    // The loop includes 30, so with "ui_txt_guage_max" there are 32 names. They are not parts:
    // they go into the "ui_pmlist_txt" cell map at the end.
    for (int i = 0; i <= 30; ++i)
        gaugeTexts.push_back("ui_txt_guage_num_" + std::to_string(i));
    gaugeTexts.push_back("ui_txt_guage_max");
    // Written once and used with the suffixes "_1" and "_2", which gives ten parts for two skill
    // panels in the same layout.
    const std::vector<std::string> skillPanel = {"num_pomu_level_now", "num_pomu_level_max",
                                                 "ui_txt_guage_num_dummy", "n:ui_pmlist_guage",
                                                 "systemfont_title"};
    // Used by two packs: the confirm layout takes it with four suffixes, twenty parts in total,
    // and the list row with two. A name added here appears in both.
    const std::vector<std::string> powerPanel = {"num_pomu_level_now", "num_pomu_level_after",
                                                 "num_pomu_level_max", "ui_txt_guage_num_dummy",
                                                 "n:ui_pmlist_guage"};
    // One layout serves both the "score-up" and the "limit-break" instance of anm_dlg_levelup_new,
    // so it holds the numbers of the two results together.
    const std::vector<std::string> resultNumbers = {"num_pomu_level_1",
                                                    "num_pomu_level_max_1",
                                                    "num_pomu_score_old_4digit_1",
                                                    "num_pomu_score_org_1",
                                                    "num_pomu_score_plus_1",
                                                    "num_pomu_score_sum_1",
                                                    "num_pomu_level_limit-break",
                                                    "num_pomu_level_2",
                                                    "num_pomu_level_max_2",
                                                    "num_pomu_score_after_4digit",
                                                    "num_pomu_score_org_2",
                                                    "num_pomu_score_plus_new",
                                                    "num_pomu_score_plus_2",
                                                    "num_pomu_level_new",
                                                    "num_pomu_level_max_new",
                                                    "num_pomu_level_limit-break_new",
                                                    "num_pomu_score_after",
                                                    "num_pomu_score_sum_2_4digit",
                                                    "num_pomu_score_sum_2",
                                                    "num_pomu_level_after"};
    std::vector<std::string> originLines = {"i:gacha_name_gacha_name_1=name/main"};
    for (int i = 1; i <= 9; ++i)
        originLines.push_back("systemfont_" + std::to_string(i));

    // A dialog pack holds the close and paging buttons and one or more instance parts, and the
    // content sits in a layout pack that those parts name. Several instances may share one layout:
    // the three forms of dlg_pmlist_1 all show pmlist_layout, and the score-up and power-up lists
    // both reach list_panel through a part called dlg_powerup_list. A change to a shared layout
    // therefore changes several dialogs.
    std::vector<UiPack> packs = {
        pack("anm_dlg_pmlist_1",
             place.parts({"b:button_common_close2_1_1", "b:button_common_return", "b:button_common_forward",
                          "dlg_base_dlg_base_xl_1", "i:dlg_pmlist_1=pmlist_layout/main",
                          "i:dlg_pmlist_1_ungained=pmlist_layout/main",
                          "i:dlg_pmlist_1_gachaafter=pmlist_layout/main"}),
             {pagingAnime("dlg_pmlist_1"), pagingAnime("dlg_pmlist_1_ungained"),
              pagingAnime("dlg_pmlist_1_gachaafter")}),
        layout(
            "pmlist_layout",
            place.parts(std::vector<std::string>{"ch_anm_pmlist_wait_gacha_1",
                                                 "i:gacha_name_gacha_name_1=name/main",
                                                 "badge_event_boost_txt",
                                                 "b:button_common_info_1",
                                                 "b:button_garden_l",
                                                 "b:button_garden_l_check",
                                                 "num_pomu_level_now",
                                                 "num_pomu_level_max",
                                                 "num_pomu_level_limit-break",
                                                 "num_pomu_score_4digit",
                                                 "num_score",
                                                 "num_pomu_score_double_4digit",
                                                 "num_pomu_score_double",
                                                 "badge_score_double",
                                                 "num_pomu_score_150_4digit",
                                                 "num_pomu_score_150",
                                                 "badge_score_150",
                                                 "num_pomu_score_org_1",
                                                 "num_pomu_score_plus_1",
                                                 "ui_pmlist_score_parentheses_1",
                                                 "num_set_right_num_6digit_1",
                                                 "num_shop_sale",
                                                 "badge_icon_coin_half_3",
                                                 "b:button_pmlist_levelup_1",
                                                 "num_coin",
                                                 "b:button_pmlist_lv_lv1",
                                                 "b:button_pmlist_lv_max"} +
                        suffixed(skillPanel, {"_1", "_2"}) +
                        suffixed({"systemfont", "n:ui_dummy_systemfont"}, {"_1_1", "_1_2", "_2_1", "_2_2"})),
            30),
        layout("name",
               place.parts({"systemfont_name_1", "systemfont_name_2", "n:ui_dummy_systemfont_name1"})),
        pack("anm_dlg_pmlist_2",
             place.parts({"b:button_common_close2_1", "i:dlg_pmlist_2_dlg_pmlist_2_1=origin/main"}),
             {UiAnime("dlg_pmlist_2")}),
        layout("origin", place.parts(originLines + std::vector<std::string>{"n:ui_dummy_systemfont_1"})),
        pack("anm_dlg_pmlist_levelup", place.parts({"i:dlg_pmlist_levelup_dlg_pmli_1=levelup_confirm/main"}),
             {UiAnime("dlg_pmlist_levelup")}),
        layout("levelup_confirm",
               place.parts({"ch_anm_pmlist_wait_gacha_1", "i:gacha_name_gacha_name_1=name/main",
                            "b:button_common_cancel_1", "b:button_common_ok_1", "num_score",
                            "num_pomu_level_now", "num_pomu_score_after", "num_pomu_level_max",
                            "num_pomu_level_max_1", "num_pomu_level_after", "num_set_right_num_6digit_1",
                            "num_set_right_num_6digit_2", "num_shop_sale", "badge_icon_coin_half_3",
                            "ui_sale_correct_2", "num_pomu_level_new"}),
               10),
        pack("anm_dlg_levelup",
             place.parts({"b:button_common_close2_", "i:dlg_levelup_levelup_1=levelup_after/main"}),
             {UiAnime("dlg_levelup")}),
        layout("levelup_after",
               place.parts({"ch_anm_pmlist_wait_gacha_1", "i:gacha_name_gacha_name_1=name/main",
                            "num_score_old_1", "num_pomu_level_1", "num_pomu_score_after",
                            "num_pomu_level_after", "n:ch_dummy", "ch_dummy_r_glow"}),
               10),
        pack("anm_dlg_pmlist_bg",
             place.parts({"b:button_common_close2_1", "b:button_common_return", "b:button_common_forward",
                          "b:button_common_info", "i:dlg_pmlist_bg=bg_layout/main",
                          "i:dlg_pmlist_bg_default=bg_layout/main"}),
             {pagingAnime("dlg_pmlist_bg"), pagingAnime("dlg_pmlist_bg_default")}),
        layout("bg_layout", place.parts({"ch_dummy", "systemfont_bg-name", "n:ui_dummy_systemfont_bg-name",
                                         "ui_badge_attendant-bg"})),
        pack("anm_dlg_scoreup_list",
             place.parts({"b:button_common_close2_1", "i:dlg_powerup_list=list_panel/main"}),
             {UiAnime("dlg_scoreup_list")}),
        pack("anm_dlg_powerup_list",
             place.parts({"b:button_common_close2_1", "i:dlg_powerup_list=list_panel/main"}),
             {UiAnime("dlg_powerup_list")}),
        layout("list_panel",
               listParts(place.parts({"ui_scorepowerup_txt_base_1", "ui_scorepowerup_txt_base_2",
                                      "ui_scorepowerup_txt_base_3", "ui_txt_powerup_1", "ui_txt_powerup_2",
                                      "ui_txt_powerup_3", "ui_scoreup_txt_notarget"})),
               10),
        pack("anm_dlg_scoreup_item_confirm", place.parts({"i:dlg_scoreup_item_confirm=scoreup_confirm/main"}),
             {UiAnime("dlg_scoreup_item_confirm")}),
        layout("scoreup_confirm",
               place.parts({"ch_anm_pmlist_wait_gacha_1", "i:gacha_name_gacha_name_1=name/main",
                            "systemfont_1", "systemfont_2", "num_score", "num_score_4digits",
                            "num_pomu_score_after", "num_pomu_score_after_4digits", "num_pomu_level_now",
                            "num_pomu_level_after", "num_pomu_level_max", "num_pomu_level_max_1",
                            "num_pomu_level_new", "ui_txt_scoreup_1_2", "ui_txt_scoreup_2_2",
                            "ui_txt_scoreup_3_2", "b:button_common_cancel_1", "b:button_common_ok_1"}),
               10),
        pack("anm_dlg_powerup_confirm", place.parts({"i:dlg_powerup_confirm=powerup_confirm/main"}),
             {UiAnime("dlg_powerup_confirm")}),
        layout("powerup_confirm",
               place.parts(std::vector<std::string>{"ch_anm_pmlist_wait_gacha_1", "button_powerup_use_1",
                                                    "b:button_common_ok_1", "b:button_common_cancel_1"} +
                           suffixed(powerPanel, {"_1", "_2", "_3", "_4"})),
               10),
        pack("anm_dlg_levelup_new",
             place.parts({"b:button_common_close2_", "n:ch_dummy", "i:gacha_name_gacha_name_1=name/main",
                          "i:score-up=result_layout/main", "i:limit-break=result_layout/main"}),
             {UiAnime("dlg_score-up"), UiAnime("dlg_limit-break")}),
        layout("result_layout", place.parts(resultNumbers), 10),
        pack("anm_dlg_bg-get",
             place.parts({"b:button_common_close2_", "n:ch_dummy", "i:dlg_bg-get=bg_get/main"}),
             {UiAnime("bg-get")}),
        layout("bg_get",
               {UiPart("systemfont_bg-name"), UiPart("ui_dummy_systemfont_bg-name", "null", 0, 0, 120, 40)},
               10),
    };
    // The save slots and the sort dialogs: buttons with their own content, each at a place of its own.
    UiAnime buttonLooks("main", 4);
    // Four frames, one for each look, so going to a label shows exactly one state. The animation
    // is named "main" to let "save_slot/main" and "sort_button/main" resolve to it.
    buttonLooks.labels = {{"normal", 0}, {"tap", 1}, {"disable", 2}, {"active", 3}};
    // Offset by half its 100 x 60 size in both directions. The spacing of the slots and sort
    // buttons below has to stay above 100 to keep neighbouring areas apart.
    const UiPart hitArea("_hit_area", "normal", -50, -30, 100, 60);
    std::vector<UiPart> saveSlots;
    // x runs -120, 0, 120 for n = 1 to 3, which leaves 20 between hit areas that are 100 wide.
    for (int n = 1; n <= 3; ++n)
        saveSlots.emplace_back("button_save_list_" + std::to_string(n), "instance", -240.0f + 120.0f * n,
                               -300, 0, 0, "save_slot/main");
    // One pack stands behind the three save slots, so it carries the parts of an empty slot and of
    // a filled one at the same time.
    std::vector<UiPart> saveSlot = {hitArea, UiPart("ui_txt_save_nothing"), UiPart("reward_icon_room"),
                                    UiPart("ro_0000_b"), UiPart("ro_0000_f")};
    // Three nested save_pomu players for one slot, each with its own picture and score number.
    for (int k = 1; k <= 3; ++k)
        saveSlot.emplace_back("set_pomu_save_" + std::to_string(k), "instance", 0, 0, 0, 0, "save_pomu/main");
    std::vector<UiPart> sortList;
    // x runs -240, -120, 0, 120 in a row at y -200. These parts are built by hand because an "i:"
    // entry would put them all at the origin.
    for (int n = 1; n <= 4; ++n)
        sortList.emplace_back("button_sort_list_" + std::to_string(n), "instance", -360.0f + 120.0f * n, -200,
                              0, 0, "sort_button/main");
    // Shares x = 0 with the third sort button and is kept apart from it by y: -400 against -200.
    sortList.emplace_back("button_filter_list_1", "instance", 0, -400, 0, 0, "sort_button/main");
    // Saving and loading use the same save_slots layout through two part names, and the dialog has
    // one animation for each. The same placer is still in use, so this close button does not fall
    // on one placed earlier.
    packs.push_back(pack("anm_dlg_save_list_2",
                         place.parts({"b:button_common_close2_1", "i:dlg_save_list_save=save_slots/main",
                                      "i:dlg_save_list_load=save_slots/main"}),
                         {UiAnime("save"), UiAnime("load")}));
    packs.push_back(layout("save_slots", saveSlots, 10));
    // Built with UiPack and not layout(), because layout() would supply an unlabelled "main" and
    // the looks of the button would be lost.
    packs.push_back(UiPack("save_slot", saveSlot, {buttonLooks}));
    packs.push_back(layout("save_pomu", {UiPart("ch_dummy"), UiPart("num_pomu_score")}, 10));
    packs.push_back(pack(
        "anm_dlg_save_confirm",
        place.parts({"i:dlg_save_confirm_ask=save_confirm/main", "i:dlg_save_confirm_saved=save_confirm/main",
                     "i:dlg_save_confirm_loaded=save_confirm/main"}),
        {UiAnime("ask"), UiAnime("saved"), UiAnime("loaded")}));
    packs.push_back(
        layout("save_confirm", place.parts({"b:button_common_ok_1", "b:button_common_cancel_1"}), 10));
    // The character sort and the background sort both show sort_list, and the button that stands
    // above them at y 500 uses the same sort_button pack as the entries in the list.
    packs.push_back(pack("anm_dlg_sort_2",
                         {UiPart("button_sort", "instance", 0, 500, 0, 0, "sort_button/main"),
                          UiPart("dlg_sort_ch", "instance", 0, 0, 0, 0, "sort_list/main"),
                          UiPart("dlg_sort_bg", "instance", 0, 0, 0, 0, "sort_list/main")},
                         {UiAnime("dlg_sort_ch"), UiAnime("dlg_sort_bg")}));
    packs.push_back(layout("sort_list", sortList, 10));
    packs.push_back(UiPack(
        "sort_button", {hitArea, UiPart("ui_systemfont_sort"), UiPart("ui_sortlist_point")}, {buttonLooks}));
    // Rows: their buttons sit at the row's right end.
    std::vector<UiPart> scoreRow = {rowButton("button_powerup_use_1")};
    for (const char* part : {"ch_dummy", "systemfont_name_1", "num_pomu_level_now", "num_pomu_level_max",
                             "num_score_4digits", "num_score"})
        scoreRow.emplace_back(part);
    // Row packs name their animation after the pack and not "main", so a row is played under the
    // pack's own name.
    packs.push_back(UiPack("set_scoreup_pomu", scoreRow, {UiAnime("set_scoreup_pomu", 10)}));
    std::vector<UiPart> powerRow = {rowButton("button_powerup_use_1"), UiPart("ch_dummy"),
                                    UiPart("systemfont_name_1"),
                                    UiPart("ui_dummy_systemfont_name1", "null", 0, 0, 200, 40)};
    // These entries do not pass through the placer, so the "n:" mark is removed by hand. rfind
    // with position 0 matches only at the start: "n:ui_pmlist_guage_1" becomes a null part
    // "ui_pmlist_guage_1", here without the 300 x 40 size the placer would give.
    for (const std::string& part : suffixed(powerPanel, {"_1", "_2"}))
        powerRow.push_back(part.rfind("n:", 0) == 0 ? UiPart(part.substr(2), "null") : UiPart(part));
    packs.push_back(UiPack("set_powerup_pomu", powerRow, {UiAnime("set_powerup_pomu", 10)}));
    // The path is relative, so the file lands in whatever directory is current at the call. The
    // gauge's texts and its pictures are registered as two separate cell maps.
    pomutest::writeUiProject("ui/ui_pmlist.ssbp", packs,
                             {UiCellMap{"ui_pmlist_txt", gaugeTexts},
                              UiCellMap{"ui_pmlist", {"ui_pmlist_guage", "ui_pmlist_guage_mask"}}});
}

// Builds the garden, its confirm and storage dialogs and their rows. It has its own placer, so
// button places start again from slot 0, independent of the collection file.
void writeGardenProject()
{
    PartPlacer place;
    std::vector<UiAnime> looks;
    // Three states times four colour endings make twelve animations. The empty colour yields
    // "clear_", "act_" and "off_", names with nothing after the underscore.
    for (const char* look : {"clear_", "act_", "off_"})
        for (const char* colour : {"a", "b", "c", ""})
            looks.emplace_back(std::string(look) + colour, 10);
    std::vector<UiPart> bed = {UiPart("button_ga-tree", "button", 0, 0), UiPart("ui_ga_badge_ok")};
    // Both kinds get the same four rewards. The limit break is a plain part, while the other three
    // nest a further pack, so reading a score or gift picture means going one player deeper.
    for (const char* kind : {"set_ga_obtain_", "set_ga_reward_"}) {
        bed.emplace_back(std::string(kind) + "gift_item", "instance", 0, 0, 0, 0, "gift_mark/main");
        bed.emplace_back(std::string(kind) + "gift_room", "instance", 0, 0, 0, 0, "room_mark/main");
        bed.emplace_back(std::string(kind) + "limit-break");
        bed.emplace_back(std::string(kind) + "scoreup", "instance", 0, 0, 0, 0, "score_mark/main");
    }
    // Holds the pictures of all nine state and colour pairs, the four reward kinds and the message
    // texts side by side, so one layout can serve the three confirm_resource variants.
    std::vector<std::string> confirm = {"ui_ga_mission_act_a",
                                        "ui_ga_mission_act_b",
                                        "ui_ga_mission_act_c",
                                        "ui_ga_mission_off_a",
                                        "ui_ga_mission_off_b",
                                        "ui_ga_mission_off_c",
                                        "ui_ga_mission_clear_a",
                                        "ui_ga_mission_clear_b",
                                        "ui_ga_mission_clear_c",
                                        "i:set_ga_confirm_gift_item=gift_mark/main",
                                        "i:set_ga_confirm_gift_room=room_mark/main",
                                        "set_ga_confirm_limit-break",
                                        "i:set_ga_confirm_scoreup=score_mark/main",
                                        "b:button_common_ok_1",
                                        "b:button_common_cancel_1",
                                        "b:button_common_close2_2",
                                        "ui_garden_txt_confirm_ch",
                                        "ui_garden_txt_confirm_gift",
                                        "ui_garden_txt_shortage",
                                        "ui_garden_txt_unqualified",
                                        "ui_garden_txt_ungained"};
    // Four sets of required amount, stored amount and badge. A material group in DIALOG_MASTER
    // fills at most three, as group 3 does with materials 21, 22 and 23.
    for (int n = 1; n <= 4; ++n) {
        const std::string s = std::to_string(n);
        confirm.push_back("i:set_ga_item_required_" + s + "=material/main");
        confirm.push_back("i:set_ga_item_starage_" + s + "=material/main");
        confirm.push_back("ui_ga_badge_ok_s_" + s);
    }
    // Eleven slots, nine for a, b and c in three rows and two for f, all showing the same material
    // pack with its own picture and number parts.
    std::vector<std::string> stock;
    for (const char* slot :
         {"set_item_a_1", "set_item_b_1", "set_item_c_1", "set_item_a_2", "set_item_b_2", "set_item_c_2",
          "set_item_a_3", "set_item_b_3", "set_item_c_3", "set_item_f_1", "set_item_f_2"})
        stock.push_back(std::string("i:") + slot + "=material/main");
    std::vector<UiPart> row = {rowButton("buttongarden_l_check")};
    for (const char* part :
         {"ch_dummy", "ui_gifticon_ruby", "ui_ga_icon_limit-break", "ui_ga_icon_scoreup", "reward_icon_room",
          "ui_ga_icon_room_base", "ro_0000_b", "ro_0000_f", "systemfont_reward"})
        row.emplace_back(part);
    for (int n = 1; n <= 4; ++n)
        row.emplace_back("layout_set_ga_required_" + std::to_string(n), "instance", 0, 0, 0, 0,
                         "material/main");

    // Packs without parts, such as ga_road, ga_bg and eff_gardening, exist for their animation
    // names alone: they can be played but have nothing to look up. Gifts go two levels down, from
    // the bed or the confirm layout to gift_mark and from there to gift.
    std::vector<UiPack> packs = {
        pack("anm_garden_main_new",
             place.parts({"b:button_common_close2_1", "b:button_common_info", "b:button_common_return",
                          "b:button_common_forward", "ch_anm_garden_wait_1", "ch_0000_ungained", "ch_dummy",
                          "systemfont_reward", "n:ui_dummy_systemfont", "i:ga_tree_frame=tree_frame/main"}),
             {pagingAnime("garden_main")}),
        layout("tree_frame", {UiPart("anc_list_item", "null", -375, 418)}),
        UiPack("layout_set_ga_frower", bed, looks),
        UiPack("ga_road", {},
               {UiAnime("road_start"), UiAnime("road_on_y"), UiAnime("road_off_y"), UiAnime("road_on_x"),
                UiAnime("road_off_x")}),
        UiPack("ga_bg", {}, {UiAnime("bg")}),
        UiPack("eff_gardening", {}, {UiAnime("gardening_a"), UiAnime("gardening_b"), UiAnime("gardening_c")}),
        layout("gift_mark",
               {UiPart("layout_set_gift", "instance", 0, 0, 0, 0, "gift/main"),
                UiPart("layout_set_gift_set_gift_3", "instance", 0, 0, 0, 0, "gift/main")},
               10),
        layout("room_mark", {UiPart("ui_dummy_ro")}, 10),
        layout("score_mark", {UiPart("ui_ga_reward_score_10"), UiPart("ui_ga_reward_score_20")}, 10),
        layout("gift", {UiPart("ui_gifticon_dummy"), UiPart("num_gift"), UiPart("num_gift_1")}, 10),
        layout("material", {UiPart("ui_gifticon_dummy"), UiPart("num_3digit"), UiPart("num_4digit")}, 10),
        pack("anm_dlg_ga_confirm",
             {UiPart("confirm_resource_2", "instance", 0, 0, 0, 0, "confirm/main"),
              UiPart("confirm_resource_3", "instance", 0, 0, 0, 0, "confirm/main"),
              UiPart("confirm_resource_4", "instance", 0, 0, 0, 0, "confirm/main")},
             {UiAnime("confirm_resource_2"), UiAnime("confirm_resource_3"), UiAnime("confirm_resource_4")}),
        layout("confirm", place.parts(confirm), 10),
        pack("anm_garden_strage",
             place.parts({"b:button_common_close2_2", "b:button_common_info",
                          "i:garden_list=strage_list/main", "i:garden_strage=strage_panel/main"}),
             {UiAnime("garden_strage")}),
        layout("strage_list", listParts({UiPart("ui_garden_txt_list-empty")}), 10),
        layout("strage_panel", place.parts(stock), 10),
        UiPack("set_gardening_pomu", row, {UiAnime("set_gardening_pomu", 10)}),
    };
    // The score pictures are listed as cells as well as parts, for 10 and 20. Those are the two
    // score amounts in the trees of DIALOG_MASTER; a tree with another amount would need its
    // picture added in both places.
    pomutest::writeUiProject(
        "ui/ui_garden.ssbp", packs,
        {UiCellMap{"ui_garden", {"ui_ga_start", "ui_ga_reward_score_10", "ui_ga_reward_score_20"}}});
}

// Builds the craft result, member and reward dialogs. Close buttons come from the placer, while
// the tab buttons get explicit places because they are instances with labelled looks.
void writeCraftProject()
{
    PartPlacer place;
    UiAnime tabLooks("main", 4);
    tabLooks.labels = {{"normal", 0}, {"tap", 1}, {"disable", 2}, {"active", 3}};
    std::vector<UiPart> result =
        place.parts({"i:dlg_craft_tab_result_1=craft_tab/main", "i:dlg_craft_tab_result_2=craft_tab/main",
                     "i:dlg_craft_tab_result_3=craft_tab/main"});
    // The tabs stand at x -200, 0 and 200. With hit areas 100 wide, a tap in the middle of one tab
    // stays 150 away from the edge of the next.
    float x = -200;
    for (const char* tab : {"button_craft_tab_a", "button_craft_tab_b", "button_craft_tab_c"}) {
        result.emplace_back(tab, "instance", x, 560, 0, 0, "tab_button/main");
        x += 200;
    }
    // The rank pack is shared by the ranking row, the reward panel and the two user icon parts of
    // the member row, so a part removed here disappears from all of them.
    std::vector<UiPart> rank;
    for (const char* part :
         {"ui_badge_rank_fes_1", "ui_badge_rank_fes_2", "ui_badge_rank_fes_3", "ui_badge_rank_fes_10",
          "ui_badge_rank_fes_25", "ui_badge_rank_fes_50", "ui_badge_rank_fes_99", "num_rank", "num_rank_fes"})
        rank.emplace_back(part);
    // Animation names do not follow the pack names here: set_user_craft-rank plays
    // "set_user_cnt-rank" or its "_own_scroll" form, and set_user_craft_member plays
    // "set_1_search". Both names have to match when a row is looked up.
    std::vector<UiPack> packs = {
        pack("anm_dlg_craft_cnt_result",
             place.parts({"b:button_common_close2_1", "i:dlg_craft_cnt_result=craft_result/main"}),
             {UiAnime("dlg_craft_cnt_result")}),
        layout("craft_result", result, 10),
        UiPack("tab_button",
               {UiPart("_hit_area", "normal", -50, -30, 100, 60),
                UiPart("eff_flare_rot_craft_eff_flare_rot_craft_1")},
               {tabLooks}),
        layout("craft_tab", listParts({}), 10),
        UiPack("set_user_craft-rank",
               {UiPart("button_dummy_prof_icon", "button", 60, 60),
                UiPart("set_rank", "instance", 0, 0, 0, 0, "rank/main"), UiPart("num_set_right_num_6digit_1"),
                UiPart("systemfont_name")},
               {UiAnime("set_user_cnt-rank", 10), UiAnime("set_user_cnt-rank_own_scroll", 10)}),
        UiPack("dlg_craft_tab_ranking", {}, {UiAnime("tab_ranking_aggregate")}),
        pack("anm_dlg_craft_member",
             place.parts({"b:button_common_close2_1", "i:dlg_craft_member_dlg_craft_mem_1=craft_member/main"}),
             {UiAnime("dlg_craft_memberlist")}),
        layout("craft_member", listParts({}), 10),
        UiPack("set_user_craft_member",
               {UiPart("button_dummy_prof_icon", "button", 60, 60), UiPart("button_friend_application", "button", 520, 60),
                UiPart("set_usericon_usericon_1", "instance", 0, 0, 0, 0, "rank/main"),
                UiPart("set_usericon_usericon_2", "instance", 0, 0, 0, 0, "rank/main"), UiPart("systemfont_name"),
                UiPart("systemfont_titlename")},
               {UiAnime("set_1_search", 10)}),
        pack("anm_dlg_craftreward",
             place.parts({"b:button_common_close2_1", "i:dlg_craftreward_get=craftreward_panel/main"}),
             {UiAnime("dlg_craftreward_get")}),
        layout("craftreward_panel", listParts({UiPart("set_rank", "instance", 0, 0, 0, 0, "rank/main")}), 10),
        layout("rank", rank, 10),
        UiPack(
            "set_get_item",
            {UiPart("ui_gifticon_coin", "null"), UiPart("ch_0000_r"), UiPart("num_set_right_num_6digit_1")},
            {UiAnime("set_get_item", 10)}),
    };
    pomutest::writeUiProject("ui/ui_menu_craft_wnd.ssbp", packs);
}

} // namespace

// The order matters: the base fixture comes first, then the resets of singletons and statics that
// outlive a test, then the files, the player and the layers. bootstrap runs last, when everything
// before it is in place.
void DialogTestBase::SetUp()
{
    GameServerTest::SetUp();
    ss::setLenientMode(true);
    // Loaded projects are held by a process-wide manager. Emptying it here makes this test read
    // the files written below and not data left by an earlier one.
    ss::ResourceManager::getInstance()->removeAllData();
    TutorialManager::getInstance()->skipTutorial(false);
    CommonPlatform::resetForTest();
    UIManager::getInstance()->resetCachedGaps();
    PmlistGachaAfterDetailDialog::setStoredLevelMax(false);
    // Fixes the device time at NOW, so results that depend on time do not change with the
    // machine's clock. TearDown takes the override away again.
    GameManager::setDeviceClock([] { return NOW; });
    // The sounds' directory is the working directory from here on: the projects are written there.
    sounds = std::make_unique<pomutest::SoundLog>();
    writeCollectionProject();
    writeGardenProject();
    writeCraftProject();
    GameManager::getInstance()->setMyPlayerData(std::make_unique<PlayerData>());
    // me() reads the player data through the game manager, so this has to come after
    // setMyPlayerData. The same id is then given to the manager, which makes this player the local
    // one on both sides.
    me()->setPlayerId("me");
    GameManager::getInstance()->setMyPlayerId("me");

    sceneLayer = engine::Layer::create();
    scene->addChild(sceneLayer);
    dialogLayer = engine::Node::create();
    // The name is the key by which the layer can be found, so it must be the constant of
    // BaseDialog and not a text of the test's own.
    dialogLayer->setName(BaseDialog::DIALOG_LAYER_NAME);
    // Children are placed relative to this point: a child at (-330, 600) lies at (45, 1267) in the
    // scene layer.
    dialogLayer->setPosition(375, 667);
    sceneLayer->addChild(dialogLayer, 200);
    bootstrap();
}

// Puts the static flags back as SetUp does, so tests outside this fixture do not inherit them
// either. The check on sceneLayer covers a SetUp that ended before the layer was made.
void DialogTestBase::TearDown()
{
    PmlistGachaAfterDetailDialog::setStoredLevelMax(false);
    TutorialManager::getInstance()->skipTutorial(false);
    // Dialogs go before the sounds' directory, the game manager and the engine.
    if (sceneLayer)
        sceneLayer->removeFromParentAndCleanup(true);
    // Runs one frame after the removal, while the sounds and the game manager still exist for
    // whatever the closing dialogs leave to that frame.
    et::stepFrames(1);
    sounds.reset();
    GameServerTest::TearDown();
    ss::ResourceManager::getInstance()->removeAllData();
    ss::setLenientMode(false);
    GameManager::setDeviceClock(nullptr);
    CommonPlatform::resetForTest();
}

// Wraps the tables in the envelope of a master reply, so {"MastTitle":[]} becomes
// {"masterVersion":"1","masterData":{"MastTitle":[]}}. The argument must be a complete JSON
// object. A failed ASSERT leaves this function only; the calling test goes on unless it checks for
// the failure itself.
void DialogTestBase::loadMaster(const std::string& masterDataJson)
{
    rapidjson::Document reply;
    // Parse copies what it needs, so the joined text may be a temporary. DIALOG_MASTER is a raw
    // string: its \n stays as two characters until the JSON parser turns it into a line break.
    reply.Parse(("{\"masterVersion\":\"1\",\"masterData\":" + masterDataJson + "}").c_str());
    ASSERT_FALSE(reply.HasParseError()) << masterDataJson;
    ASSERT_TRUE(GameManager::getInstance()->setMaster(reply));
}

// The game manager owns the data. Ask again after setMyPlayerData instead of keeping the pointer,
// as the old object may be gone by then.
PlayerData* DialogTestBase::me()
{
    return GameManager::getInstance()->getMyPlayerData();
}

// Gives the player one character by storing a fresh record; fields not named here keep the
// defaults of PlayerPomuData. The id is not compared with the master here, so a test has to pick
// one its master contains.
void DialogTestBase::own(int pomuId, int level, int skillLevel, int bonusScore, int addLimitLevel,
                         int companionSlot)
{
    PlayerPomuData record;
    record.pomuId = pomuId;
    record.level = level;
    record.skillLevel = skillLevel;
    record.bonusScore = bonusScore;
    record.addLimitLevel = addLimitLevel;
    record.companionSlotIndex = companionSlot;
    me()->setPlayerPomuData(record);
}

// Waits until the window accepts taps, up to a limit of 120. Running out is reported through
// EXPECT, so the test is marked as failed but continues with the window as it is.
void DialogTestBase::settle(BaseWnd* wnd)
{
    EXPECT_TRUE(et::runUntil([wnd] { return wnd->isTapable(); }, 120, "opened"));
}

bool DialogTestBase::waitClosed(BaseWnd* wnd)
{
    // Leaving its parent may drop the last reference to the window, and the condition would then
    // read a destroyed object. This reference keeps it alive until the wait ends; after the return
    // the caller must not use the pointer unless it holds a reference too.
    engine::RefPtr<BaseWnd> held(wnd);
    return et::runUntil([wnd] { return wnd->getParent() == nullptr; }, 120, "closed");
}

void DialogTestBase::tap(AnimationPlayer* player, const std::string& part) { pomutest::tapPart(player, part); }

// Goes down one level, so a part deeper inside takes a chain of calls: first "dlg_pmlist_1" for
// the layout, then "gacha_name_gacha_name_1" in that player for the name.
AnimationPlayer* DialogTestBase::nested(AnimationPlayer* player, const std::string& part)
{
    return pomutest::nestedPlayer(player, part);
}

bool DialogTestBase::visible(AnimationPlayer* player, const std::string& part) { return pomutest::partVisible(player, part); }

int DialogTestBase::number(AnimationPlayer* player, const std::string& part) { return pomutest::partNumber(player, part); }

std::string DialogTestBase::label(AnimationPlayer* player, const std::string& part)
{
    return pomutest::partLabel(player, part);
}

std::string DialogTestBase::cellName(AnimationPlayer* player, const std::string& part)
{
    return pomutest::partCellName(player, part);
}

std::string DialogTestBase::messageShown() const
{
    // dynamic_cast passes a null pointer through, so a missing child and a child of another type
    // both end in "". An empty result therefore cannot be told apart from a dialog whose message
    // is empty.
    auto* message = dynamic_cast<CommonDialog*>(dialogLayer->getChildByName(CommonDialog::NODE_NAME));
    return message ? message->getMessage() : "";
}

rapidjson::Document DialogTestBase::lastBody(const std::string& path) const
{
    rapidjson::Document body;
    // Without a matching request the result is an empty object, so a test can ask for members
    // without first checking the type.
    body.SetObject();
    // Every match is parsed over the one before, which leaves the latest request's body. The path
    // must be equal in full. If that last body is empty or not valid JSON, the document ends up
    // null with a parse error, even when an earlier request had a good body.
    for (const pomuserver::ReceivedRequest& request : server.requests())
        if (request.path == path)
            body.Parse(request.body.c_str());
    return body;
}

} // namespace dialogtest
