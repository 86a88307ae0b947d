#pragma once
// The board-game map window against the local game server: the map fixture's
// scene and player, a board-game event "ev5" drawn by the resource "sgr" (its
// board file written with the 24 square parts apart from one another, so each
// square has a place of its own), the board's squares and maps, its lap
// rewards and the event records from a server reply; the board state comes
// from "/eventSugoroku/getSugorokuInfo" as the map scene fetches it.

#include "Core/CommonUtilParts.h"
#include "Data/SugorokuInfo.h"
#include "Wnd/BoardGame/SugorokuIndoorMapWnd.h"
#include "Wnd/Map/MapWndFixture.h"
#include "support/SugorokuProject.h"

#include <gtest/gtest.h>

#include <cxxabi.h>

#include <cstdlib>
#include <memory>
#include <typeinfo>

#include <string>
#include <vector>

namespace boardtest {

using maptest::NOW;
namespace et = engine::testing;

constexpr int64_t DAY = 86'400'000;
constexpr int64_t HOUR = 3'600'000;
constexpr int LAP_SUB = 3;
constexpr int DICE_PRICE = 10;
constexpr const char* INFO = "/eventSugoroku/getSugorokuInfo";

/// The square rows of a board map: block 1 the start, 25 the goal, the others point squares unless the
/// extra rows (JSON objects with "blockId", "blockType" and more) say otherwise.
inline std::string boardRows(int boardMapId, const std::vector<std::string>& special = {})
{
    std::string rows;
    for (int block = 1; block <= 25; ++block) {
        std::string row;
        for (const std::string& entry : special)
            if (entry.find("\"blockId\":" + std::to_string(block) + ",") != std::string::npos)
                row = entry;
        if (row.empty())
            row = R"({"blockId":)" + std::to_string(block) + R"(,"blockType":)" +
                  (block == 1    ? "1"
                   : block == 25 ? "2"
                                 : "5") +
                  "}";
        row.insert(1, R"("boardMapId":)" + std::to_string(boardMapId) + ",");
        rows += (rows.empty() ? "" : ",") + row;
    }
    return rows;
}

class BoardGameTest : public maptest::MapWndTest
{
  protected:
    void SetUp() override
    {
        MapWndTest::SetUp();
        addTables(tables());
        writeBoardFile();
        writeMenuFile(true);
        manager->getGameData()->setLastEventId("ev5");
        loadEvents(NOW + 7 * DAY);
    }

    void TearDown() override
    {
        SugorokuInfo::getInstance()->setStopStageMode(false);
        MapWndTest::TearDown();
    }

    /// The master tables of the event: board maps 1 and 2 (the second opening three days in), the squares
    /// of both, three lap rewards (3, 5 and 10 laps) and the die's price.
    [[nodiscard]] virtual std::string tables() const
    {
        return R"({"MastEvent":[{"eventId":"ev5","eventName":"Dice Fair","extraId":"sgr"}],
          "MastEventSugorokuBoardMap":[{"eventId":"ev5","boardMapId":1},
                                       {"eventId":"ev5","boardMapId":2,"openDelayDay":3}],
          "MastEventSugorokuBoardBlock":[)" +
               boardRows(
                   1, {R"({"blockId":7,"blockType":9})", R"({"blockId":12,"blockType":7,"text":"hello"})"}) +
               "," + boardRows(2) + R"(],
          "MastEventReward":[
            {"eventId":"ev5","eventSubId":3,"rewardBoxId":1,"index":1,"needPoint":3,"commodityId":512,"amount":30},
            {"eventId":"ev5","eventSubId":3,"rewardBoxId":1,"index":2,"needPoint":5,"commodityId":801,"paramId":9,"amount":1},
            {"eventId":"ev5","eventSubId":3,"rewardBoxId":1,"index":3,"needPoint":10,"commodityId":512,"amount":50}],
          "MastCommodity":[{"commodityId":7000,"type":70,"priceType":0,"price":10}]})";
    }

    /// "ma/ma_sgr.ssbp": the board with its square parts 1 to 24 on a grid, the chest and the video places,
    /// and the square cells.
    void writeBoardFile()
    {
        using pomutest::UiAnime;
        using pomutest::UiPack;
        using pomutest::UiPart;
        std::vector<UiPart> parts;
        for (int n = 1; n <= 24; ++n)
            parts.emplace_back(commonutil::partName("ma_sugoroku_space_clover_%d", n), "normal",
                               -300.0f + 150.0f * static_cast<float>((n - 1) % 5),
                               1200.0f - 200.0f * static_cast<float>((n - 1) / 5));
        for (const char* place : {"treasure", "video_notice"})
            parts.emplace_back(place, "null");
        for (const char* plain : {"treasurechest", "dummy_video_notice"})
            parts.emplace_back(plain);
        // Taller than the view, as a board is: it scrolls by 510 pixels.
        UiAnime board("map_all");
        board.canvasHeight = 2134;
        pomutest::writeUiProject(dir.file("ma/ma_sgr.ssbp"), {UiPack("layout_map_all_sgr", parts, {board})},
                                 {{"ma_sgr", squareCells()}});
    }

    void writeMenuFile(bool withDicePlace)
    {
        pomutest::writeSugorokuProject(dir.file("ui/ui_menu_sugoroku.ssbp"), withDicePlace);
    }

    static std::vector<std::string> squareCells()
    {
        std::vector<std::string> cells = {
            "ma_sugoroku_space_random",         "ma_sugoroku_space_start",      "ma_sugoroku_space_clover",
            "ma_sugoroku_space_clover_endless", "ma_sugoroku_space_point",      "ma_sugoroku_space_bonus",
            "ma_sugoroku_space_letter",         "ma_sugoroku_space_stop",       "ma_sugoroku_space_ruby",
            "ma_sugoroku_space_ga-item_c_2",    "ma_sugoroku_space_ga-item_f_1"};
        for (int n = 1; n <= 6; ++n) {
            cells.push_back("ma_sugoroku_space_plus" + std::to_string(n));
            cells.push_back("ma_sugoroku_space_minus" + std::to_string(n));
        }
        return cells;
    }

    /// The event's records from the server: the board game (sub 1) ending at the time given and its laps (sub
    /// 3) with the lap rewards received.
    void loadEvents(int64_t end, const std::string& received = "")
    {
        const auto record = [end](int sub, int type, const std::string& extra) {
            return R"({"eventId":"ev5","eventSubId":)" + std::to_string(sub) + R"(,"type":)" +
                   std::to_string(type) + R"(,"startDate":)" + std::to_string(NOW - HOUR) + R"(,"endDate":)" +
                   std::to_string(end) +
                   R"(,"reOpenFlag":0,"eventButtonFlag":1,"point":0,"maxPoint":0,"dispOrder":10)" + extra +
                   "}";
        };
        replyPlayerEventInfo(R"({"eventList":[)" + record(1, 25, "") + "," +
                             record(LAP_SUB, 27, R"(,"alreadyGetRewardList":[)" + received + "]") + "]}");
    }

    /// A board-game info reply: the board state with my dice (unless the further members hold the items), and
    /// further members (each with a leading comma).
    static std::string info(int blockId, int dice = 5, const std::string& extra = "", int boardMapId = 1,
                            int lap = 0)
    {
        return R"({"sugorokuExcecuteFlag":1,"boardMapId":)" + std::to_string(boardMapId) + R"(,"blockId":)" +
               std::to_string(blockId) + R"(,"sugorokuLap":)" + std::to_string(lap) +
               (extra.find("sugorokuItemList") != std::string::npos
                    ? ""
                    : R"(,"sugorokuItemList":[{"commodityId":7000,"amount":)" + std::to_string(dice) + "}]") +
               extra + "}";
    }

    /// The board state the map scene fetches before it makes the window.
    void fetchBoard(const std::string& reply)
    {
        server.on(INFO, pomuserver::Reply(reply));
        bool done = false;
        HttpInfo::getInstance()->reqGetSugorokuInfo([&done](HttpData*) { done = true; }, 1, 0);
        ASSERT_TRUE(stepUntil([&done] { return done; }));
    }

    SugorokuIndoorMapWnd* openBoard(const std::string& reply)
    {
        fetchBoard(reply);
        return openWnd(SugorokuIndoorMapWnd::createWithCode(static_cast<ECreateCode>(7)));
    }

    /// What a turn showed, in order: "walk N" for each position my piece stepped onto, the class of each
    /// dialog opened (answered with OK, the stage dialog with close), until the turn is over.
    std::vector<std::string> playTurn(SugorokuIndoorMapWnd* map)
    {
        std::vector<std::string> shown;
        EXPECT_TRUE(stepUntil([map] { return map->isBusy(); })) << "the roll's reply starts the turn";
        size_t walked = 0;
        const auto noteWalk = [&] {
            for (; walked < map->getWalkedSquares().size(); ++walked)
                shown.push_back("walk " + std::to_string(map->getWalkedSquares()[walked]));
        };
        const bool ok = stepUntil([&] {
            if (BaseWnd* dialog = openDialog(map)) {
                if (dialog->isTapable() && !dialog->isClosing()) {
                    noteWalk();
                    shown.push_back(className(*dialog));
                    dialog->close(shown.back() == "SugorokuStageInfoDialog" ? E_RESULT_CANCEL : E_RESULT_OK);
                }
                return false;
            }
            return !map->isBusy() && map->isTapable();
        });
        noteWalk();
        EXPECT_TRUE(ok) << ::testing::PrintToString(shown);
        return shown;
    }

    /// The dialog open on the window or under its header, or null.
    static BaseWnd* openDialog(SugorokuIndoorMapWnd* map)
    {
        for (engine::Node* parent :
             {static_cast<engine::Node*>(map), static_cast<engine::Node*>(map->getMapPlayer())})
            for (engine::Node* child : parent->getChildren())
                if (auto* dialog = dynamic_cast<BaseDialog*>(child); dialog && !dialog->isClosing())
                    return dialog;
        return nullptr;
    }

    static std::string className(const engine::Node& node)
    {
        int status = 0;
        const char* mangled = typeid(node).name();
        std::unique_ptr<char, void (*)(void*)> plain(abi::__cxa_demangle(mangled, nullptr, nullptr, &status),
                                                     std::free);
        return status == 0 && plain ? plain.get() : mangled;
    }

    /// Taps the dice button of the main dice part.
    void tapDice(SugorokuIndoorMapWnd* map)
    {
        tap(map->getMapPlayer()->playerOfPart("anm_sugoroku_main_dice"), "button_sugoroku_dice");
    }
};

} // namespace boardtest
