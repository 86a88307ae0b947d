#pragma once
// The festival dialogs against the local game server: the festival of tests/support/FestReplies.h at the
// device clock, its records sent as the player's event info, its rankings and claims answered by the
// server, and the festival file of tests/support/FestProject.h.

#include "Dialog/DialogTestBase.h"

#include "App/GameData.h"
#include "Data/EventInfo.h"
#include "Http/HttpInfo.h"
#include "support/FestProject.h"
#include "support/DialogAnswer.h"
#include "support/FestReplies.h"

#include <filesystem>
#include <string>
#include <vector>

namespace dialogtest {

class FestDialogTest : public DialogTestBase
{
  protected:
    void SetUp() override
    {
        DialogTestBase::SetUp();
        pomutest::writeFestProject(std::filesystem::absolute("ui/ui_menu_fes.ssbp").string());
        loadTables();
        GameManager::getInstance()->getGameData()->setLastEventId(festtest::EVENT_ID);
        sendEvents(500, 120);
    }

    /// The festival's master tables (the missions' reward rows replaced when given).
    void loadTables(const std::string& missionRewards = "")
    {
        loadMaster(std::string(R"({"MastPomu":[{"pomuId":3,"baseScore":100}])") +
                   festtest::festTables(NOW, missionRewards) + "}");
    }

    /// The festival's records reach the holder in a server reply (ends as festtest::festEvents takes them).
    void sendEvents(int points12, int points13, const std::string& received12 = "[]",
                    const std::string& received13 = "[]", int64_t end = 0, int64_t end13 = 0)
    {
        server.on("/player/getPlayerEventInfo",
                  pomuserver::Reply(R"({"eventList":[)" +
                                    festtest::festEvents(NOW, points12, points13, received12, received13, end, end13) +
                                    "]}"));
        bool done = false;
        http()->reqGetPlayerEventInfo([&done](HttpData*) { done = true; });
        ASSERT_TRUE(stepUntil([&done] { return done; }));
    }

    /// The festival ranking reply the server gives from now on.
    void answerRanking(const std::string& reply) { server.on("/eventFes/fesRanking", pomuserver::Reply(reply)); }

    /// The ranking reply reaches the holder.
    void sendRanking(const std::string& reply)
    {
        answerRanking(reply);
        bool done = false;
        http()->reqFestRanking([&done](HttpData*) { done = true; }, festtest::EVENT_ID);
        ASSERT_TRUE(stepUntil([&done] { return done; }));
    }

    static EventInfo* events() { return EventInfo::getInstance(); }
};

} // namespace dialogtest
