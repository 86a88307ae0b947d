#pragma once
// The board-game dialogs on the dialog node against the local game server: the board-game file with its
// layouts, a board-game event "ev5" whose records come from a server reply, and the board state from
// "/eventSugoroku/getSugorokuInfo".

#include "../DialogTestBase.h"

#include "App/GameData.h"
#include "Data/EventInfo.h"
#include "Data/SugorokuInfo.h"
#include "Http/HttpInfo.h"
#include "support/PartTouch.h"
#include "support/SugorokuProject.h"

#include <gtest/gtest.h>

#include <string>

namespace boarddialogtest {

using dialogtest::DialogTestBase;
namespace et = engine::testing;

constexpr int64_t DAY = 86'400'000;
constexpr int64_t HOUR = 3'600'000;

class BoardGameDialogTest : public DialogTestBase
{
  protected:
    void SetUp() override
    {
        DialogTestBase::SetUp();
        pomutest::writeSugorokuProject("ui/ui_menu_sugoroku.ssbp");
        GameManager::getInstance()->getGameData()->setLastEventId("ev5");
    }

    void TearDown() override
    {
        SugorokuInfo::getInstance()->setStopStageMode(false);
        DialogTestBase::TearDown();
    }

    /// The event's records from the server: the board game (type 25) from an hour ago to the end given, and
    /// its laps (type 27, sub 3) with the received rewards' entries.
    void loadEvents(int64_t end, const std::string& received = "", int64_t start = NOW - HOUR)
    {
        const auto record = [end, start](int sub, int type, const std::string& extra) {
            return R"({"eventId":"ev5","eventSubId":)" + std::to_string(sub) + R"(,"type":)" +
                   std::to_string(type) + R"(,"startDate":)" + std::to_string(start) + R"(,"endDate":)" +
                   std::to_string(end) +
                   R"(,"reOpenFlag":0,"eventButtonFlag":1,"point":0,"maxPoint":0,"dispOrder":10)" + extra +
                   "}";
        };
        server.on("/player/getPlayerEventInfo",
                  pomuserver::Reply(R"({"eventList":[)" + record(1, 25, "") + "," +
                                    record(3, 27, R"(,"alreadyGetRewardList":[)" + received + "]") + "]}"));
        bool done = false;
        HttpInfo::getInstance()->reqGetPlayerEventInfo([&done](HttpData*) { done = true; });
        ASSERT_TRUE(stepUntil([&done] { return done; }));
    }

    /// The board state from the server: my laps and items (a JSON array).
    void loadBoard(int laps, const std::string& items = "[]", const std::string& extra = "")
    {
        server.on("/eventSugoroku/getSugorokuInfo",
                  pomuserver::Reply(R"({"sugorokuExcecuteFlag":1,"boardMapId":1,"blockId":1,"sugorokuLap":)" +
                                    std::to_string(laps) + R"(,"sugorokuItemList":)" + items + extra + "}"));
        bool done = false;
        HttpInfo::getInstance()->reqGetSugorokuInfo([&done](HttpData*) { done = true; }, 1, 0);
        ASSERT_TRUE(stepUntil([&done] { return done; }));
    }

    /// A free spot of the screen for the n-th moved tap (placeholder buttons all stand at their player's
    /// origin).
    static engine::Vec2 spot(int n)
    {
        return engine::Vec2(100.0f + 110.0f * static_cast<float>(n % 5),
                            300.0f + 110.0f * static_cast<float>(n / 5));
    }
    void tapMoved(AnimationPlayer* player, const std::string& part)
    {
        pomutest::tapPartMovedTo(player, part, spot(_taps++));
    }

  private:
    int _taps = 0;
};

} // namespace boarddialogtest
