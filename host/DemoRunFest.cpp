/*
 * Scripts canned festival replies on the server and drives one round trip from the normal map
 * through a festival stage and back. The replies are built from shared JSON helpers, so the
 * ranking before the stage and the one after it differ just in the player's place. The walk is a
 * small state machine that `runMapLeg` calls with the current map; a call does at most one action
 * and returns, and a step whose window isn't ready yet is tried again on a later call. `StageRun`
 * carries the puzzle and result state between those calls. The replies have to be scripted before
 * the walk reaches the requests they answer.
 */
#include "host/DemoRunFest.h"
#include "host/DemoRunLegs.h"

#include "Data/EventInfo.h"
#include "Dialog/Fest/FestRankUpDialog.h"
#include "Master/EventFesDetailMast.h"
#include "UI/BaseDialog.h"
#include "UI/Player/AnimationPlayer.h"
#include "Wnd/Fest/MapWndFest.h"
#include "Wnd/Map/EventButtonInfo.h"
#include "Wnd/Map/MapWndNormal.h"
#include "host/DemoRun.h"
#include "server/GameServer.h"

#include "engine/RefPtr.h"


namespace pomuhost {

using namespace maplegs;

namespace {

// Must equal the event id carried by the festival's side button, or the walk never leaves its
// first step.
constexpr const char* FEST_ID = "demo_fes";

// Builds the rows without the enclosing brackets, which the caller supplies. The player takes the
// row at `myRank` in place of a fan, so the list keeps 40 rows and no rank appears twice, provided
// `myRank` lies within 1 to 40.
std::string rankingEntries(const std::string& playerId, int myRank)
{
    std::string entries;
    // Scores fall by 100 per rank: rank 1 gets 49900, rank 2 gets 49800 and rank 40 gets 46000.
    for (int rank = 1; rank <= 40; ++rank)
        entries += std::string(entries.empty() ? "" : ",") + R"({"playerId":")" +
                   (rank == myRank ? playerId : "demo_fan_" + std::to_string(rank)) + R"(","rank":)" +
                   std::to_string(rank) + R"(,"score":)" + std::to_string(50000 - rank * 100) + R"(,"status":1})";
    return entries;
}

// Gives a bare `fesPlayerList` member without outer braces, to be spliced into a larger object. It
// describes the player alone; the fans in the ranking have no entry here.
std::string festPlayers(const std::string& playerId)
{
    return R"("fesPlayerList":[{"playerId":")" + playerId +
           R"(","userName":"demo","pictureId":1,"titleId":0,"totalLoginDays":1,"stageId":1,"stageFlagCount":0,)"
           R"("stageGreatFlagCount":0,"stageRainbowFlagCount":0}])";
}

} // namespace

// The ranking reply puts the player at rank 40 and the result reply at rank 2. `preRank` and
// `nowRank` repeat those numbers, so they must change together with the arguments of
// `rankingEntries`.
void scriptFestServer(pomuserver::GameServer& server, const std::string& playerId)
{
    server.on("/eventFes/fesRanking",
              pomuserver::Reply(R"({"fesDataList":[{"fesTermId":1,"fixFlag":0,"myRank":40,"fesRankingList":[)" +
                                rankingEntries(playerId, 40) + "]}]," + festPlayers(playerId) + "}"));
    server.on("/eventFes/fesStagePlay", pomuserver::Reply(R"({"stagePlaySeq":1,"lottedList":[1,2]})"));
    server.on("/eventFes/fesStagePlayResult",
              pomuserver::Reply(R"({"preRank":40,"nowRank":2,"fesTermId":1,"fesRankingList":[)" +
                                rankingEntries(playerId, 2) + "]," + festPlayers(playerId) + "}"));
}

bool walkFestMap(const std::function<void(const std::string& line)>& print,
                 std::chrono::steady_clock::time_point deadline)
{
    const auto say = [&print](const std::string& line) {
        if (print)
            print(line);
    };
    // Steps advance strictly in this order, and each moves on only after its button press has
    // succeeded.
    enum class Step { ON_NORMAL_MAP, TO_FEST_MAP, PLAYING, TO_NORMAL_MAP };
    Step step = Step::ON_NORMAL_MAP;
    // The map whose button was pressed last. It can still be the current map for a while after the
    // press, so the steps that wait for a different window compare against it.
    engine::RefPtr<BaseWnd> left;
    StageRun stage("festival", say);
    return runMapLeg(
        print, deadline, "the festival map, its stage",
        [&](MapBaseWnd* map) {
            // Runs ahead of the step logic: while the puzzle is being handled, no map button may
            // be pressed.
            if (stage.playPuzzle(map))
                return LegStep::GO_ON;
            // The rank-up plays on the dialog layer once the result has shown; it is closed when it can be.
            if (auto* rankUp = stage.onResultRoad() ? openIn<FestRankUpDialog>(BaseDialog::getDialogLayer()) : nullptr) {
                // The dialog is closed once, when it takes taps and isn't already closing. Either
                // way the call ends here, so the steps below wait until the dialog is gone.
                if (rankUp->isTapable() && !rankUp->isClosing()) {
                    say("festival rank-up from " + std::to_string(rankUp->getPreviousRank()) + " to " +
                        std::to_string(rankUp->getNewRank()) + "; close");
                    rankUp->close(E_RESULT_OK);
                }
                return LegStep::GO_ON;
            }
            switch (step) {
            case Step::ON_NORMAL_MAP: {
                auto* normal = dynamic_cast<MapWndNormal*>(map);
                if (!normal || !ready(normal))
                    break;
                EventButtonInfo* fest = nullptr;
                for (EventButtonInfo* button : normal->getEventButtons())
                    if (button->getType() == EventButtonInfo::FEST && button->getEventId() == FEST_ID)
                        fest = button;
                if (!fest)
                    break; // the column refreshes once a second
                say("open festival map " + fest->getEventId());
                if (!pressOrSay(fest->getPlayer(), fest->getButtonName(), "the festival's side button", say))
                    return LegStep::FAILED;
                left = normal;
                step = Step::TO_FEST_MAP;
                break;
            }
            case Step::TO_FEST_MAP: {
                auto* fest = dynamic_cast<MapWndFest*>(map);
                if (!fest || fest == left.get() || !ready(fest))
                    break;
                const EventFesDetailMast* term = EventInfo::getInstance()->getCurrentFestDetailMast(fest->getEventId());
                say("festival map window: event " + fest->getEventId() + ", status " +
                    std::to_string(fest->getFestStatus()) + ", term " + std::to_string(fest->getTermId()) +
                    ", layout " + fest->getMenuName());
                // Without a current term the stage id falls back to 0, which is then both printed
                // and handed to `stage.begin`.
                const int stageId = term ? term->stageId : 0;
                say("open festival stage " + std::to_string(stageId));
                if (!pressOrSay(fest->getMapPlayer(), "button_fes_stage", "the festival's stage button", say))
                    return LegStep::FAILED;
                // Started only after the press worked, so the stage run never tracks a stage that
                // wasn't opened.
                stage.begin(stageId);
                left = fest;
                step = Step::PLAYING;
                break;
            }
            case Step::PLAYING: {
                auto* fest = dynamic_cast<MapWndFest*>(map);
                // The window isn't compared with `left` here, so the same festival map or a new
                // one will do; the closed result is what shows that the stage is over.
                if (!stage.isResultClosed() || !fest || !ready(fest))
                    break;
                say("pomu_host: the festival map is tappable after the result road");
                say("open normal map");
                if (!pressOrSay(fest->getMapPlayer(), "button_normalmap",
                                "the festival map's normal-map button", say))
                    return LegStep::FAILED;
                left = fest;
                step = Step::TO_NORMAL_MAP;
                break;
            }
            case Step::TO_NORMAL_MAP:
                if (dynamic_cast<MapWndNormal*>(map) && map != left.get() && ready(map)) {
                    say("pomu_host: back on the normal map from the festival map");
                    return LegStep::DONE;
                }
                break;
            }
            return LegStep::GO_ON;
        },
        [&stage](MapBaseWnd* map, BaseDialog* shown) { return stage.answer(map, shown); });
}

} // namespace pomuhost
