/*
 * Writes the UI projects that the mission dialogs load and gives their tests helpers for list rows
 * and server requests. Each project is built from packs whose instance parts name another pack as
 * "pack/anime", so a referenced pack and animation must be present in the same project under
 * exactly that name. SetUp writes all three projects before a test can open a dialog. The row
 * helpers build on each other: tapRow scrolls with showRow, which then fetches the player through
 * row.
 */
#include "Dialog/MissionDialogFixture.h"

#include "UI/ListViewCell.h"
#include "support/ImageFixtures.h"
#include "support/UiProject.h"

#include "engine/ui/TableView.h"

#include <rapidjson/document.h>

namespace dialogtest {
namespace {

using pomutest::UiAnime;
using pomutest::UiCellMap;
using pomutest::UiPack;
using pomutest::UiPart;

std::vector<UiAnime> animes(const std::vector<std::string>& names) { return pomutest::uiAnimes(names); }

/// A panel holding a list below "anc_list_item", 580 x 480, and the given parts.
std::vector<UiPart> panel(PartPlacer& place, const std::vector<std::string>& parts)
{
    std::vector<UiPart> out = place.parts(parts);
    // The list hangs from this anchor: -290 is half of the 580 width to the left of the centre, so
    // the list is centred. scroll_area carries the size.
    out.emplace_back("anc_list_item", "null", -290, 300);
    out.emplace_back("scroll_area", "null", 0, 0, 580, 480);
    return out;
}

/// A row: its buttons side by side in its upper half, then its parts ("i:name=pack/anime" instances).
std::vector<UiPart> row(const std::vector<std::string>& buttons, const std::vector<std::string>& parts)
{
    std::vector<UiPart> out;
    // Buttons get distinct places, x = 100, 250, 400 and so on, so that a tap on one does not land
    // on its neighbour.
    float x = 100;
    for (const std::string& button : buttons) {
        out.emplace_back(button, "button", x, 70);
        x += 150;
    }
    for (const std::string& part : parts) {
        // rfind with position 0 is a plain "starts with" test, as it can match at the very start
        // and nowhere else.
        if (part.rfind("i:", 0) == 0) {
            // For "i:ui_gift_1=reward_slot/main" the name is "ui_gift_1", from behind the prefix
            // up to the sign, and the rest is the reference. An "i:" entry must therefore contain
            // "=".
            const size_t eq = part.find('=');
            out.emplace_back(part.substr(2, eq - 2), "instance", 0, 0, 0, 0, part.substr(eq + 1));
        } else if (part.rfind("n:", 0) == 0) {
            // An "n:" entry is an invisible box of 400 x 30, for parts of which the code needs the
            // place and size but no picture.
            out.emplace_back(part.substr(2), "null", 0, 0, 400, 30);
        } else {
            out.emplace_back(part);
        }
    }
    return out;
}

/// A gift cell: its icon and amount.
std::vector<UiPart> giftParts()
{
    // Both number names are present because layouts refer to the amount under either one.
    return {UiPart("ui_gifticon_dummy"), UiPart("num_gift"), UiPart("num_gift_1")};
}

/// The icon cells the mission files' gifts show.
UiCellMap giftIcons()
{
    // A gift's icon is looked up by cell name, so a test that pays out another kind of reward
    // needs its cell added here.
    return UiCellMap{"ui_gifticon",
                     {"ui_gifticon_clover", "ui_gifticon_coin", "ui_gifticon_ruby", "ui_gifticon_item_a-1",
                      "ui_gifticon_gachapo", "ui_gifticon_eventpoint"}};
}

// The row's parts in the notation that row() reads; the two gift instances both use the "gift"
// pack.
const std::vector<std::string> MISSION_ROW_PARTS = {
    "ui_badge_clear",        "clear_eff",         "ui_dialog_subbase_black",     "ui_mission_img_none",
    "ui_mission_img_done",   "ui_mission_img_failed", "ui_systemfont_1",          "ui_systemfont_2",
    "ui_systemfont_3",       "n:ui_dummy_systemfont_1", "i:layout_set_gift_set_gift_3=gift/main",
    "i:layout_set_gift_set_gift_pomu_1=gift/main"};

void writeMissionProject()
{
    // One placer serves the whole project and is handed by reference to panel(), so all packs take
    // their places from the same object.
    PartPlacer place;
    // Paired instances such as the two map panels refer to one and the same pack, so a part added
    // to "area_panel" appears in both. The "digits" pack has no parts, since it just gives the
    // number instances something to refer to.
    std::vector<UiPack> packs = {
        UiPack("anm_dlg_mission_map",
               place.parts({"b:button_common_forward_1", "b:button_common_return_1", "b:button_common_close2_1",
                            "i:dlg_mission_map_dlg_map_1=area_panel/main", "i:dlg_mission_map_dlg_map_2=area_panel/main"}),
               animes({"dlg_mission_map", "dlg_mission_map_next", "dlg_mission_map_return"})),
        UiPack("area_panel", panel(place, {"b:button_all_get_all", "ui_mission_head_dummy", "num_area", "num"}),
               animes({"main"})),
        UiPack("set_mission", row({"button_all_get_1", "button_mission_arrow_open_1", "button_mission_arrow_close_1"},
                                  MISSION_ROW_PARTS),
               animes({"set_mission", "set_mission_attention", "set_mission_storage_closed",
                       "set_mission_storage_inside", "set_mission_storage_opend"})),
        UiPack("set_mission_complete", {}, animes({"set_mission_complete"})),
        UiPack("gift", giftParts(), animes({"main"})),
        UiPack("anm_dlg_mission_daily",
               place.parts({"b:button_common_ok", "b:button_common_close2", "i:dlg_mission_normal=daily_panel/main",
                            "i:dlg_mission_clear=daily_panel/main"}),
               animes({"dlg_mission_daily_clear", "dlg_mission_daily_first", "dlg_mission_daily_normal"})),
        UiPack("daily_panel",
               {UiPart("layout_set_gift_set_gift_2", "instance", 0, 0, 0, 0, "gift/main"), UiPart("ui_systemfont_1"),
                UiPart("ui_systemfont_2"), UiPart("ui_systemfont_3"), UiPart("ui_dummy_systemfont_1", "null", 0, 0, 600, 40),
                UiPart("num_time_num_time_daily_1", "instance", 0, 0, 0, 0, "digits/main"),
                UiPart("ui_banner_shop_dummy")},
               animes({"main"})),
        UiPack("digits", {}, animes({"main"})),
        UiPack("anm_dlg_mission_event",
               place.parts({"b:button_common_close2_1", "b:button_sugoroku_goal_reward",
                            "i:dlg_mission_event_dlg_mission__1=event_panel/main",
                            "i:dlg_mission_event_dlg_mission__2=event_panel/main"}),
               animes({"dlg_mission_event", "dlg_mission_kimagure"})),
        UiPack("event_panel",
               panel(place, {"b:button_all_get_all", "b:button_all_event_tuto_1", "dlg_base", "ui_ev001_dlg_base",
                             "ui_systemfont_date", "ui_dummy_systemfont_1"}),
               animes({"main"})),
    };
    pomutest::writeUiProject("ui/ui_menu_mission.ssbp", packs, {UiCellMap{"ui_mission", {"ui_mission_head"}}, giftIcons()});
}

// Gifts lie one level deeper here than in the other mission rows: the row holds three reward
// slots, and each slot holds the gift instances along with its own clear badge. A test has to go
// through the slot to reach an icon.
void writeBeginnerProject()
{
    PartPlacer place;
    std::vector<std::string> rowParts = {"ui_dialog_subbase_black",   "ui_systemfont_1",
                                         "ui_systemfont_2",           "ui_pomuchallenge_img_none",
                                         "ui_pomuchallenge_img_done", "i:ui_gift_1=reward_slot/main",
                                         "i:ui_gift_2=reward_slot/main", "i:ui_gift_3=reward_slot/main"};
    pomutest::writeUiProject(
        "ui/ui_menu_pomuchallenge.ssbp",
        {UiPack("anm_dlg_pomu_challenge",
                place.parts({"b:button_common_close2_1", "i:dlg_pomu_challenge_dlg_pomucha_1=challenge_panel/main"}),
                animes({"dlg_pomu_challenge"})),
         UiPack("challenge_panel", panel(place, {"b:button_all_get_all"}), animes({"main"})),
         UiPack("set_pomu_challenge", row({"button_pomu_challenge_tuto_1", "button_all_get_1"}, rowParts),
                animes({"set_pomu_challenge"})),
         UiPack("reward_slot",
                {UiPart("ui_badge_clear"), UiPart("layout_set_gift_set_gift_3", "instance", 0, 0, 0, 0, "gift/main"),
                 UiPart("layout_set_gift_set_gift_pomu_1", "instance", 0, 0, 0, 0, "gift/main")},
                animes({"main"})),
         UiPack("gift", giftParts(), animes({"main"}))},
        {giftIcons()});
}

void writeCompanionProject()
{
    PartPlacer place;
    // The parts of "companion_panel", which serves the normal, stage clear and complete looks
    // alike. What a look leaves out must therefore be hidden or left empty by the dialog, as the
    // panel itself offers everything.
    std::vector<std::string> layoutParts = {
        "i:num_time_treasure_num_time_mis_1=digits/main", "i:num_set_l_num_prepare_stage_1=digits/main",
        "ui_systemfont_count",
        "ui_dlg_otomo_mission_gauge",        "i:set_gift_otomo_boost_icon=boost/main", "ui_gifticon_dummy"};
    // Besides the list dialog this project carries the reward effect and an event help page. The
    // "boost" pack is shared by the panel, the rows and the effect, so its four duration icons are
    // defined once.
    std::vector<UiPack> packs = {
        UiPack("anm_dlg_otomo_mission",
               place.parts({"b:button_common_close", "i:dlg_otomo_mission=companion_panel/main",
                            "i:dlg_otomo_mission_stage_clear=companion_panel/main",
                            "i:dlg_otomo_mission_complete=companion_panel/main"}),
               animes({"dlg_mission_list", "dlg_mission_list_stage_clear", "dlg_mission_list_complete"})),
        UiPack("companion_panel", panel(place, layoutParts), animes({"main"})),
        UiPack("boost",
               {UiPart("ui_gifticon_otomo_boost_5m"), UiPart("ui_gifticon_otomo_boost_15m"),
                UiPart("ui_gifticon_otomo_boost_30m"), UiPart("ui_gifticon_otomo_boost_1h")},
               animes({"main"})),
        UiPack("set_otomo_mission",
               row({}, {"i:num_set_center_num_move_1=digits/main", "i:set_gift_otomo_boost_icon_l=boost/main",
                        "ui_gifticon_dummy"}),
               animes({"set_mission_normal", "set_mission_act", "set_mission_end", "set_mission_complete"})),
        UiPack("digits", {}, animes({"main"})),
        // An event's help page, which the all-area mission list of a kind-9 event opens.
        UiPack("anm_dlg_eventnews", place.parts({"b:button_common_close"}), animes({"dlg_eventnews_tuto"})),
        UiPack("anm_map_otomo_mission_eff",
               {UiPart("set_gift_otomo_boost_icon_l", "instance", 0, 0, 0, 0, "boost/main"),
                UiPart("otomo_rewards_position")},
               animes({"reward_get"})),
    };
    pomutest::writeUiProject("ui/ui_menu_main.ssbp", packs,
                             {UiCellMap{"ui_otomo_mission", {"ui_dlg_otomo_mission_gauge", "ui_dlg_otomo_mission_gauge_mask"}},
                              giftIcons()});
}

} // namespace

void MissionDialogTest::SetUp()
{
    // The base comes first, as the projects and texts below are added to the environment it
    // prepares.
    GiftDialogTest::SetUp();
    writeMissionProject();
    writeBeginnerProject();
    writeCompanionProject();
    pomutest::addScrollBarFrames();
    // The format behind the progress labels: 2 of 5 is shown as "2/5". Tests compare with that
    // literal text.
    useTexts({{"LS_TEXT_FORMAT_ACHIEVEMENT", "%d/%d"}});
}

// Does not scroll. For a row that may be out of view use showRow, which brings it in first.
AnimationPlayer* MissionDialogTest::row(UiListBaseDialog* dialog, int idx)
{
    return dialog ? dialog->getDataSourcePlayer(idx) : nullptr;
}

// Asks the data source, so rows out of view are counted too. A missing dialog, list or source
// gives 0, the same as an empty list.
int MissionDialogTest::rowCount(UiListBaseDialog* dialog)
{
    engine::ui::TableView* list = dialog ? dialog->getList() : nullptr;
    return list && list->getDataSource() ? static_cast<int>(list->getDataSource()->numberOfCellsInTableView(list)) : 0;
}

// Scrolls the list so that the row's top meets the top of the view, then gives back its player, or
// null when there is no list.
AnimationPlayer* MissionDialogTest::showRow(UiListBaseDialog* dialog, int idx)
{
    engine::ui::TableView* list = dialog ? dialog->getList() : nullptr;
    if (!list || !list->getContainer())
        return nullptr;
    // The container's origin is at its bottom while row 0 is at the top, so the index is counted
    // down from the full height. With 10 rows of 100, row 3 has its top at 1000 - 300 = 700.
    const float rowTop = list->getContainer()->getContentSize().height -
                         static_cast<float>(idx) * list->getDataSource()->cellSizeForTable(list).height;
    // In a view 480 high, that row needs an offset of 480 - 700 = -220.
    list->setContentOffset(engine::Vec2(0, list->getViewSize().height - rowTop));
    // A frame has to pass for the list to settle at the new offset before the row is asked for.
    et::stepFrames(1);
    return row(dialog, idx);
}

void MissionDialogTest::tapRow(UiListBaseDialog* dialog, int idx, const std::string& button)
{
    AnimationPlayer* player = showRow(dialog, idx);
    // A fatal assertion leaves this helper only; the calling test runs on, with the failure
    // recorded.
    ASSERT_NE(player, nullptr) << "row " << idx;
    tap(player, button);
}

// The count is compared with all requests the server has seen on the path, not just those since
// the call, so a second request needs count 2. Seeing the request is not enough, as its reply may
// still be under way; hence the wait for idle. False means that one of the two waits failed.
bool MissionDialogTest::waitForReply(const std::string& path, size_t count)
{
    return stepUntil([this, &path, count] { return server.requestCount(path) >= count; }) && stepUntilIdle();
}

// Collects the integers of an array member in the last body sent to the path, in the order sent. A
// body that is no object, a missing member and a member that is no array all give an empty list,
// so an empty result alone does not prove that an empty array was sent.
std::vector<int> MissionDialogTest::sentIds(const std::string& path, const char* member) const
{
    std::vector<int> ids;
    const rapidjson::Document body = lastBody(path);
    // The order of the checks matters: rapidjson asserts when HasMember is called on something
    // other than an object or when [] names a missing member.
    if (body.IsObject() && body.HasMember(member) && body[member].IsArray())
        for (const auto& id : body[member].GetArray())
            if (id.IsInt())
                ids.push_back(id.GetInt());
    return ids;
}

} // namespace dialogtest
