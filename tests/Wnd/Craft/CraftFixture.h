#pragma once
// The craft screens against the local game server: the map fixture's scene,
// the craft event "craft1" (ending a day from now unless a test says) with its
// two point counters (types 19 and 20) as the server's event info sends it,
// master data of five deliverable levels (level L needs L x 10 crafts, named
// "Deliverable L"; one craft needs 3, 2 and 3 of materials 1, 2 and 3 at every
// level), and "ui/ui_menu_craft.ssbp", "ui/ui_menu_craft_wnd.ssbp" and
// "ui/ui_menu_option.ssbp" in lenient mode: every part is made on first lookup,
// the parts whose nested players the screens reach into are instances, list
// panels have real sizes (580 x 480), row buttons have places of their own,
// the item and deliverable cell maps are real and the craft's press plays 60
// frames.

#include "Core/LocalizedManager.h"
#include "Data/CraftInfo.h"
#include "Data/TutorialInfo.h"
#include "Http/HttpInfo.h"
#include "UI/ListLayer.h"
#include "UI/UiListBaseDialog.h"
#include "Wnd/Craft/CraftWnd.h"
#include "Wnd/Map/MapWndFixture.h"
#include "support/PartTouch.h"

#include "engine/testing/EngineTesting.h"

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

namespace crafttest {

using maptest::NOW;
namespace et = engine::testing;

constexpr const char* CRAFT_EVENT = "craft1";
constexpr int64_t DAY_MS = 86'400'000;
/// The player id the map fixture gives me.
constexpr const char* ME = "P-1";

/// One member of "craftTeamPlayerList".
inline std::string memberRow(const std::string& playerId, const std::string& name, int friendStatus = 1,
                             int64_t nextHelpRecoveryTime = 0, int64_t lastHelpReceiveTime = 0, int deleted = 0)
{
    return R"({"playerId":")" + playerId + R"(","userName":")" + name + R"(","pictureId":1,"titleId":0,"friendStatus":)" +
           std::to_string(friendStatus) + R"(,"nextHelpRecoveryTime":)" + std::to_string(nextHelpRecoveryTime) +
           R"(,"lastHelpReceiveTime":)" + std::to_string(lastHelpReceiveTime) +
           R"(,"myPomuIdList":[3],"deleteAccountFlag":)" + std::to_string(deleted) + "}";
}

/// "playerCraftItemList" of the three materials.
inline std::string itemsJson(int first, int second, int third)
{
    return R"("playerCraftItemList":[{"craftItemId":1,"amount":)" + std::to_string(first) +
           R"(},{"craftItemId":2,"amount":)" + std::to_string(second) + R"(},{"craftItemId":3,"amount":)" +
           std::to_string(third) + "}]";
}

class CraftTest : public maptest::MapWndTest
{
  protected:
    void SetUp() override
    {
        MapWndTest::SetUp();
        std::string conditions;
        std::string deliverables;
        for (int level = 1; level <= CraftInfo::MAX_CRAFT_LEVEL; ++level) {
            for (int item = 1; item <= 3; ++item)
                conditions += (conditions.empty() ? "" : ",") + std::string(R"({"eventId":"craft1","deliverablesLv":)") +
                              std::to_string(level) + R"(,"craftItemId":)" + std::to_string(item) +
                              R"(,"gimmickId":)" + std::to_string(3000 + item) + R"(,"amount":)" +
                              std::to_string(NEEDS[item - 1]) + "}";
            deliverables += (deliverables.empty() ? "" : ",") + std::string(R"({"eventId":"craft1","deliverablesLv":)") +
                            std::to_string(level) + R"(,"deliverablesName":"Deliverable )" + std::to_string(level) +
                            R"(","craftCount":)" + std::to_string(level * 10) + "}";
        }
        setMasterWith(R"("MastEventCraftCondition":[)" + conditions + R"(],"MastEventCraftDeliverables":[)" +
                      deliverables + "]," + extraTables());
        writeCraftProjects();
        writeTexts(R"(LS_TEXT_FORMAT_REMAINING_DAY = "%d days left";)" "\n"
                   R"(LS_TEXT_FORMAT_CRAFT_POINT_REWARD = "%d more points";)");
        // The craft map's first tutorial is a test of its own.
        TutorialInfo::getInstance()->addPlayerTutorialLog(701);
        manager->setMyPlayerId(ME);
    }

    void TearDown() override
    {
        writeTexts("");
        MapWndTest::TearDown();
    }

    /// Master tables a test file adds (JSON members of "masterData", each followed by nothing).
    [[nodiscard]] virtual std::string extraTables() const { return R"("MastEventReward":[])"; }

    /// The craft event and its two point counters (points of type 19 and 20) as the server's event info sends
    /// them, ending `endsIn` ms from now; `received` members go into the counters' records.
    void startCraft(int64_t endsIn = DAY_MS, int points19 = 0, int points20 = 0, const std::string& received19 = "",
                    const std::string& received20 = "")
    {
        const int64_t end = NOW + endsIn;
        const auto counter = [end](int subId, int type, int points, const std::string& received) {
            std::string json = maptest::eventJson(CRAFT_EVENT, type, end, 0, NOW - DAY_MS, received, 0, points);
            json.replace(json.find(R"("eventSubId":1)"), 14, R"("eventSubId":)" + std::to_string(subId));
            return json;
        };
        ASSERT_NO_FATAL_FAILURE(replyPlayerEventInfo(
            R"({"eventList":[)" + maptest::eventJson(CRAFT_EVENT, 18, end, 0, NOW - DAY_MS) + "," +
            counter(19, 19, points19, received19) + "," + counter(20, 20, points20, received20) + "]}"));
    }

    /// The server's answer to every craft info request (the members of a JSON object).
    void scriptCraftInfo(const std::string& members)
    {
        server.on("/eventCraft/getCraftInfo", pomuserver::Reply("{" + members + "}"));
    }

    /// A craft info reply of my team 7 at a level with a team count and my materials (no previous level: the
    /// holder keeps the one it has, 0 in a new test).
    [[nodiscard]] static std::string teamInfo(int level, int teamCount, int first, int second, int third,
                                              const std::string& more = "")
    {
        return R"("dispStatus":0,"teamId":7,"deliverablesLevel":)" + std::to_string(level) +
               R"(,"teamCraftCount":)" + std::to_string(teamCount) + "," + itemsJson(first, second, third) +
               (more.empty() ? "" : "," + more);
    }

    /// Makes the craft map with the create code and waits until it has opened on the server's craft info.
    CraftWnd* openCraft(int code = 5)
    {
        CraftWnd* map = openWnd(CraftWnd::createWithCode(static_cast<ECreateCode>(code)));
        if (map && !stepUntil([map] { return map->isTapable(); }))
            return nullptr;
        return map;
    }

    /// Removes the open map and lets the queue go quiet.
    void closeMap()
    {
        if (wnd)
            wnd->removeFromParent();
        wnd = nullptr;
        ASSERT_TRUE(stepUntilIdle());
    }

    /// Waits until a dialog of the class has opened in front of the node and takes taps.
    template <typename T> T* waitFront(engine::Node* parent)
    {
        T* found = nullptr;
        EXPECT_TRUE(stepUntil([&] { return (found = front<T>(parent)) != nullptr && found->isTapable(); }))
            << typeid(T).name();
        return found;
    }

    static int number(AnimationPlayer* player, const std::string& part) { return pomutest::partNumber(player, part); }
    static std::string label(AnimationPlayer* player, const std::string& part)
    {
        return pomutest::partLabel(player, part);
    }
    static std::string cellName(AnimationPlayer* player, const std::string& part)
    {
        return pomutest::partCellName(player, part);
    }
    static AnimationPlayer* nested(AnimationPlayer* player, const std::string& part)
    {
        return pomutest::nestedPlayer(player, part);
    }
    /// Whether the part's button is enabled (false for a missing part).
    static bool enabled(AnimationPlayer* player, const std::string& part)
    {
        AnimationPartSprite* sprite = player ? player->spriteOfPart(part) : nullptr;
        return sprite && sprite->isEnabledButton();
    }
    /// The row player of a shown row of a dialog's list, or null.
    static AnimationPlayer* row(engine::ui::TableView* list, ssize_t idx)
    {
        return list ? UiListBaseDialog::getDataSourcePlayer(list->cellAtIndex(idx)) : nullptr;
    }
    /// Lets the list lay its rows out and taps a row's button where it stands.
    static void tapRow(engine::ui::TableView* list, ssize_t idx, const std::string& button)
    {
        et::stepFrames(1);
        AnimationPlayer* player = row(list, idx);
        ASSERT_NE(player, nullptr) << "row " << idx;
        pomutest::tapPart(player, button);
        et::stepFrames(1);
    }
    /// A member of a request body sent to a path, by its order (the last by default); -1 without one.
    [[nodiscard]] int intSent(const std::string& path, const char* key, int nth = -1) const
    {
        const std::vector<int> sent = intsSent(path, key);
        if (sent.empty())
            return -1;
        return nth < 0 ? sent.back() : sent.at(static_cast<size_t>(nth));
    }

    /// What one craft needs of materials 1, 2 and 3.
    static constexpr int NEEDS[3] = {3, 2, 3};

  private:
    void writeCraftProjects()
    {
        using pomutest::UiAnime;
        using pomutest::UiCellMap;
        using pomutest::UiPack;
        using pomutest::UiPart;
        const auto lenient = [](const std::string& name) {
            return UiPart(name, "instance", 0, 0, 0, 0, "lenient/lenient");
        };
        const auto listPanel = [](std::vector<UiPart> more) {
            more.emplace_back("anc_list_item", "null", -290, 240);
            more.emplace_back("scroll_area", "null", 0, 0, 580, 480);
            return UiPack("craft_list", more, {UiAnime("list")});
        };
        const auto panel = [](const std::string& part, const std::string& pack = "craft_list/list") {
            return UiPart(part, "instance", 0, 0, 0, 0, pack);
        };
        const auto animes = [](std::initializer_list<const char*> names, int frames = 10) {
            std::vector<UiAnime> out;
            for (const char* name : names)
                out.emplace_back(name, frames);
            return out;
        };
        std::vector<std::string> crCells = {"ui_craft_cr0"};
        for (int level = 1; level <= 5; ++level) {
            crCells.push_back("ui_craft_cr" + std::to_string(level));
            crCells.push_back("ui_craft_cr" + std::to_string(level) + "_glow");
        }
        std::vector<std::string> itCells;
        for (int item = 1; item <= 3; ++item) {
            itCells.push_back("ui_item" + std::to_string(item));
            itCells.push_back("ui_selectitem_" + std::to_string(item));
        }
        const std::vector<UiCellMap> cells = {{"ui_dummy_craft_cr", crCells}, {"ui_dummy_craft_it", itCells}};

        // The map: nested players the window reaches into, and the craft's animations.
        std::vector<UiPart> map;
        for (const char* part : {"menu_header_menu_header_1", "menu_footer_craft", "button_craft_craft", "button_craft_gimmick_left",
                                 "button_craft_gimmick_center", "button_craft_gimmick_right", "anm_craft_item_1",
                                 "anm_craft_item_2", "anm_craft_item_3"})
            map.push_back(lenient(part));
        map.push_back(panel("anm_button_craft_mission_act", "mission_act/main"));
        std::vector<UiPart> notice;
        std::vector<UiPart> photoNotice;
        for (int n = 1; n <= 3; ++n) {
            notice.push_back(lenient("set_craft_notice_play_" + std::to_string(n)));
            photoNotice.push_back(lenient("set_craft_notice_photo_" + std::to_string(n)));
        }
        UiAnime press("press_craft-button_ef", 60);
        const std::vector<UiPack> craft = {
            UiPack("map_craft", map, animes({"map_craft_1_before", "map_craft_2_play", "map_craft_3_end"})),
            UiPack("mission_act", {lenient("button_craft_mission"), UiPart("effect_1"),
                                   UiPart("eff_flare_rot_2_eff_flare_rot_2")},
                   animes({"main"})),
            UiPack("anm_craft_press_botton_ef", {lenient("button_craft_act_craft_act_1")}, {press}),
            UiPack("anm_craft_press_botton_deliverables", {}, animes({"press_craft-deliverables_ef"})),
            UiPack("anm_craft_notice_play", notice, animes({"notice_play_1", "notice_play_2", "notice_play_3"})),
            UiPack("anm_craft_notice_photo", photoNotice,
                   animes({"notice_photo_1", "notice_photo_2", "notice_photo_3"})),
            UiPack("anm_dlg_craft", {lenient("dlg_craft_dlg_craft_entry_1")}, animes({"dlg_craft_entry"})),
            UiPack("anm_dlg_craft_rankup", {panel("dlg_craft_reward_rankup")}, animes({"dlg_craft_rankup"})),
            UiPack("anm_dlg_craft_rankup_complete", {panel("dlg_craft_reward_rankup")},
                   animes({"dlg_craft_rankup_complete"})),
            listPanel({}),
            UiPack("lenient", {}, animes({"lenient"})),
        };
        write("ui/ui_menu_craft.ssbp", "ui_menu_craft", craft, cells);

        const auto rowButton = [](const std::string& name, float x) { return UiPart(name, "button", x, 60); };
        std::vector<UiPart> tabs;
        float x = -200;
        for (const char* tab : {"button_craft_tab_a", "button_craft_tab_b", "button_craft_tab_c"}) {
            tabs.emplace_back(tab, "instance", x, 560, 0, 0, "tab_button/main");
            x += 200;
        }
        std::vector<UiPart> ranking = tabs;
        for (int n = 1; n <= 3; ++n)
            ranking.push_back(panel("dlg_craft_tab_ranking_" + std::to_string(n)));
        std::vector<UiPart> rewards = tabs;
        for (const char* page : {"dlg_craft_tab_rankreward_a", "dlg_craft_tab_rankreward_b",
                                 "dlg_craft_tab_rankreward_c"})
            rewards.push_back(lenient(page));
        std::vector<UiPart> rank;
        for (const char* part : {"ui_badge_rank_fes_1", "ui_badge_rank_fes_2", "ui_badge_rank_fes_3",
                                 "ui_badge_rank_fes_10", "num_rank"})
            rank.emplace_back(part);
        rank.push_back(lenient("num_rank_fes"));
        UiAnime tabLooks("main", 4);
        tabLooks.labels = {{"normal", 0}, {"tap", 1}, {"disable", 2}, {"active", 3}};
        const std::vector<UiPack> wnd = {
            UiPack("anm_dlg_craft_cheer", {panel("dlg_craft_cheer_dlg_craft_chee_1")}, animes({"dlg_craft_cheer"})),
            UiPack("set_user_craft_cheer",
                   {rowButton("button_dummy_prof_icon", 60), rowButton("button_friend_application", 300),
                    rowButton("button_craft_cheer", 500), lenient("set_usericon_usericon_1"),
                    lenient("set_usericon_usericon_2")},
                   animes({"set_craft_cheer_mnb"})),
            UiPack("anm_dlg_craft_trade", {panel("dlg_craft_wnd_dlg_craft_trade_1")}, animes({"dlg_craft_trade"})),
            UiPack("set_craft_trade", {rowButton("button_craft_trade", 500)}, animes({"set_craft_tradelist"})),
            UiPack("anm_dlg_craft_member", {panel("dlg_craft_member_dlg_craft_mem_1")}, animes({"dlg_craft_memberlist"})),
            UiPack("set_user_craft_member",
                   {rowButton("button_dummy_prof_icon", 60), rowButton("button_friend_application", 500),
                    lenient("set_usericon_usericon_1"), lenient("set_usericon_usericon_2")},
                   animes({"set_1_search"})),
            UiPack("anm_dlg_craft_menu_mission", {panel("dlg_craft_menu_mission_dlg_cra_1", "mission_lists/main")},
                   animes({"dlg_craft_menu_mission"})),
            UiPack("mission_lists",
                   {{"anc_list_item_1", "null", -290, 500}, {"scroll_area_1", "null", 0, 0, 580, 400},
                    {"anc_list_item_2", "null", -290, 0}, {"scroll_area_2", "null", 0, 0, 580, 400}},
                   animes({"main"})),
            UiPack("set_craft_mission",
                   {rowButton("button_all_get_1", 500), lenient("layout_set_gift_set_gift_3"),
                    lenient("layout_set_gift_set_gift_pomu_1")},
                   animes({"set_craft_mission", "set_craft_mission_complete"})),
            UiPack("anm_dlg_craft_cnt_ranking",
                   {panel("dlg_craft_cnt_ranking", "ranking_panel/main"),
                    panel("dlg_craft_cnt_reward", "reward_panel/main")},
                   animes({"dlg_craft_cnt_ranking", "dlg_craft_cnt_reward"})),
            UiPack("ranking_panel", ranking, animes({"main"})),
            UiPack("reward_panel", rewards, animes({"main"})),
            UiPack("tab_button", {UiPart("_hit_area", "normal", -50, -30, 100, 60),
                                  UiPart("eff_flare_rot_craft_eff_flare_rot_craft_1")},
                   {tabLooks}),
            UiPack("set_user_craft-rank",
                   {rowButton("button_dummy_prof_icon", 60), panel("set_rank", "rank/main")},
                   animes({"set_user_cnt-rank", "set_user_cnt-rank_own_scroll"})),
            UiPack("rank", rank, animes({"main"})),
            UiPack("anm_dlg_craft_photo", {panel("dlg_craft_photo", "dlg_craft_photo/dlg_craft_photo")},
                   animes({"dlg_craft_photo"})),
            UiPack("dlg_craft_photo", {lenient("set_usericon")}, animes({"dlg_craft_photo"})),
            UiPack("anm_dlg_craft_wnd_s",
                   {lenient("dlg_craft_wnd_ask_s_dlg_trade__2"), lenient("dlg_craft_wnd_ask_s_dlg_trade__3")},
                   animes({"dlg_craft_trade_ask", "dlg_craft_trade_done"})),
            UiPack("anm_dlg_craft_video_cheer", {lenient("dlg_craft_video_cheer"), lenient("dlg_craft_video_cheer1")},
                   animes({"dlg_craft_video_cheer", "dlg_craft_video_cheer1"})),
            UiPack("set_get_item", {UiPart("ui_gifticon_coin", "null")}, animes({"set_get_item"})),
            listPanel({}),
            UiPack("lenient", {}, animes({"lenient"})),
        };
        write("ui/ui_menu_craft_wnd.ssbp", "ui_menu_craft_wnd", wnd, cells);
    }

    void write(const std::string& file, const std::string& key, const std::vector<pomutest::UiPack>& packs,
               const std::vector<pomutest::UiCellMap>& cells)
    {
        const std::string path = dir.file(file);
        pomutest::writeUiProject(path, packs, cells);
        ss::ResourceManager* resources = ss::ResourceManager::getInstance();
        ASSERT_EQ(resources->addData(path), key) << resources->getLastError();
        for (ss::AnimePack& pack : resources->getEntry(key)->project->packs)
            for (ss::AnimationData& animation : pack.animations)
                animation.placeholder = true;
    }
};

} // namespace crafttest
