#pragma once
// The dojo screens against the local game server: the map fixture's scene,
// master data of ten dojo ranks (rank L needs L + 1 plays; ranks 1 to 5 reward
// L x 100 coins), the dojo event "dojo7" of round 7 as the server's event info
// sends it, and "ui/ui_menu_dojo.ssbp" in lenient mode: every part is made on
// first lookup (the map's footer, background and reward players make theirs
// too), the belt, certificate and stamp cell maps are real, the rank-up
// plays 45 frames (its opening ends at 40) and the list dialogs hang their
// lists in panels of 580 x 480.

#include "Core/LocalizedManager.h"
#include "Data/DojoInfo.h"
#include "Data/TutorialInfo.h"
#include "Http/HttpInfo.h"
#include "Wnd/Dojo/DojoWnd.h"
#include "Wnd/Map/MapWndFixture.h"
#include "support/PartTouch.h"

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

namespace dojotest {

using maptest::NOW;
namespace et = engine::testing;

constexpr const char* DOJO_EVENT = "dojo7";
constexpr int64_t DAY_MS = 86'400'000;
/// Plays rank L needs.
constexpr int playsOf(int rank) { return rank + 1; }

/// One player of a dojo ranking reply.
inline std::string rankingRow(const std::string& playerId, int rank, int dojoLevel, int deleted = 0)
{
    return R"({"playerId":")" + playerId + R"(","userName":"name )" + playerId +
           R"(","pictureId":1,"titleId":0,"totalLoginDays":1,"stageId":1,"stageFlagCount":0,)"
           R"("stageGreatFlagCount":0,"stageRainbowFlagCount":0,"myPomuIdList":[3],"deleteAccountFlag":)" +
           std::to_string(deleted) + R"(,"rank":)" + std::to_string(rank) + R"(,"dojoLevel":)" +
           std::to_string(dojoLevel) + "}";
}

/// One record of "dojoLevelRecordList".
inline std::string recordRow(const std::string& eventId, int dojoLevel, int recordDate)
{
    return R"({"eventId":")" + eventId + R"(","dojoLevel":)" + std::to_string(dojoLevel) +
           R"(,"userName":"me","pictureId":2,"titleId":0,"recordDate":)" + std::to_string(recordDate) + "}";
}

class DojoTest : public maptest::MapWndTest
{
  protected:
    void SetUp() override
    {
        MapWndTest::SetUp();
        std::string levels;
        std::string rewards;
        for (int rank = 1; rank <= 10; ++rank) {
            levels += (levels.empty() ? "" : ",") + std::string(R"({"dojoLevel":)") + std::to_string(rank) +
                      R"(,"dojoLevelName":"","clearCount":)" + std::to_string(playsOf(rank)) + "}";
            if (rank <= REWARD_ROWS)
                rewards += (rewards.empty() ? "" : ",") + std::string(R"({"dojoLevel":)") + std::to_string(rank) +
                           R"(,"commodityId":511,"paramId":0,"amount":)" + std::to_string(rank * 100) + "}";
        }
        setMasterWith(R"("MastEventDojoLevel":[)" + levels + R"(],"MastEventDojoLevelReward":[)" + rewards +
                      R"(],"MastEvent":[{"eventId":"dojo7","eventName":"dojo","startDate":0,"endDate":0,)"
                      R"("extraId":"7","eventButtonFlag":0,"dispOrder":0}])");
        writeDojoProject();
        writeTexts(R"(LS_TEXT_FORMAT_DOJO_SEASON = "season %s";)");
        // The dojo's tutorial is a test of its own.
        if (dojoTutorialCompleted)
            TutorialInfo::getInstance()->addPlayerTutorialLog(601);
    }

    void TearDown() override
    {
        DojoInfo::getInstance()->clearDojoSeasonFinishResult();
        // The texts go with the test.
        writeTexts("");
        MapWndTest::TearDown();
    }

    /// The dojo event as the server's event info sends it (ending `endsIn` ms from now), and my cleared stages
    /// up to the last of the last normal map when `reached`.
    void startDojo(bool reached = true, int64_t endsIn = DAY_MS)
    {
        if (reached)
            setPlayer("", R"([{"stageId":17,"score":500,"star":1}])");
        ASSERT_NO_FATAL_FAILURE(
            replyPlayerEventInfo(R"({"eventList":[)" + maptest::eventJson(DOJO_EVENT, 16, NOW + endsIn) + "]}"));
    }

    /// The dojo info reply (a JSON object) reaches the holder from the server.
    void replyDojoInfo(const std::string& body)
    {
        server.on("/eventDojo/getDojoInfo", pomuserver::Reply(body));
        bool done = false;
        HttpInfo::getInstance()->reqGetDojoInfo([&done](HttpData*) { done = true; }, DOJO_EVENT);
        ASSERT_TRUE(stepUntil([&done] { return done; }));
    }

    DojoWnd* openDojo(int code = 4) { return openWnd(DojoWnd::createWithCode(static_cast<ECreateCode>(code))); }

    /// Opens a dialog in front of the window and waits until it takes taps.
    template <typename T> T* show(T* dialog)
    {
        if (!dialog || !wnd)
            return nullptr;
        wnd->openDialogToFront(dialog, nullptr);
        return stepUntil([dialog] { return dialog->isTapable(); }) ? dialog : nullptr;
    }

    /// The first open dialog of a class anywhere in the scene, or null.
    template <typename T> T* shown() const { return pomutest::openDialogIn<T>(scene); }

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

    static constexpr int REWARD_ROWS = 5;
    /// Whether the dojo's tutorial (601) is in my log from the start.
    bool dojoTutorialCompleted = true;

  private:
    void writeDojoProject()
    {
        using pomutest::UiAnime;
        using pomutest::UiPack;
        using pomutest::UiPart;
        const auto cells = [](const char* format, int count) {
            std::vector<std::string> out;
            for (int n = 1; n <= count; ++n)
                out.push_back(commonutil::partName(format, n));
            return out;
        };
        UiAnime rankup("dojo_rankup", 45);
        rankup.labels = {{"open", 0}, {"opened", 40}, {"close", 41}, {"closed", 44}};
        const std::vector<UiPart> listPanel = {{"anc_list_item", "null", -290, 240}, {"scroll_area", "null", 0, 0, 580, 480}};
        const auto listDialog = [](const std::string& pack, const std::string& part) {
            return UiPack(pack, {UiPart(part, "instance", 0, 0, 0, 0, "dojo_list/list")}, {UiAnime(part)});
        };
        // The map's nested players make their own parts on lookup, so header and footer parts can be buttons.
        std::vector<UiPart> map;
        for (const char* part : {"menu_header_menu_header_1", "menu_footer_dojo", "menu_footer_dojo_menu_footer_d_1", "map_dojo_bg",
                                 "num_set_dojo-reward"})
            map.emplace_back(part, "instance", 0, 0, 0, 0, "lenient/lenient");
        const std::vector<UiPack> packs = {
            UiPack("map_dojo", map,
                   {UiAnime("dojo"), UiAnime("dojo_before"), UiAnime("dojo_after"), UiAnime("dojo_reserve")}),
            UiPack("lenient", {}, {UiAnime("lenient")}),
            UiPack("anm_dojo_rankup", {}, {rankup}),
            UiPack("anm_dlg_dojo_ranking",
                   {UiPart("dlg_dojo_ranking", "instance", 0, 0, 0, 0, "dojo_list/list"),
                    UiPart("dlg_dojo_ranking_past", "instance", 0, 0, 0, 0, "dojo_list/list")},
                   {UiAnime("dlg_dojo_ranking"), UiAnime("dlg_dojo_ranking_past")}),
            listDialog("anm_dlg_dojo_rank-reward", "dlg_dojo_rank-reward"),
            listDialog("anm_dlg_dojo_recordlist", "dlg_dojo_recordlist"),
            listDialog("anm_dlg_dojo_reward", "dlg_dojo_reward"),
            UiPack("dojo_list", listPanel, {UiAnime("list")}),
            // Ranking rows: the profile button inside the row, so a tap on it lands in the list.
            UiPack("set_user_dojo-rank", {UiPart("button_dummy_prof_icon", "button", 60, 60)},
                   {UiAnime("set_user_dojo-rank"), UiAnime("set_user_dojo-rank_own")}),
        };
        const std::string path = dir.file("ui/ui_menu_dojo.ssbp");
        pomutest::writeUiProject(path, packs,
                                 {{"ui_dojo_belt", cells("ui_dojo_belt_%02d", 9)},
                                  {"ui_dojo_certificate", cells("certificate_%02d", 10)},
                                  {"ui_dojo_certificate_stamp", cells("dojo_certificate_stamp_%02d", 10)}});
        ss::ResourceManager* resources = ss::ResourceManager::getInstance();
        ASSERT_EQ(resources->addData(path), "ui_menu_dojo") << resources->getLastError();
        for (ss::AnimePack& pack : resources->getEntry("ui_menu_dojo")->project->packs)
            for (ss::AnimationData& animation : pack.animations)
                animation.placeholder = true;
    }
};

} // namespace dojotest
