#include "host/DemoRunFest.h"

#include "App/BaseScene.h"
#include "App/GameData.h"
#include "App/GameManager.h"
#include "Data/EventInfo.h"
#include "Dialog/Fest/FestRankUpDialog.h"
#include "Dialog/Stage/ResultDialog.h"
#include "Dialog/Stage/StageInfoDialog.h"
#include "Master/EventFesDetailMast.h"
#include "UI/BaseDialog.h"
#include "UI/CommonDialog.h"
#include "UI/Player/AnimationPartSprite.h"
#include "UI/Player/AnimationPlayer.h"
#include "Wnd/Fest/MapWndFest.h"
#include "Wnd/Map/EventButtonInfo.h"
#include "Wnd/Map/MapWndNormal.h"
#include "Wnd/Puzzle/MainWnd.h"
#include "host/DemoRun.h"
#include "server/GameServer.h"

#include "engine/Director.h"
#include "engine/RefPtr.h"

#include <thread>

namespace pomuhost {

namespace {

constexpr const char* FEST_ID = "demo_fes";

BaseWnd* runningWnd(const char* sceneName)
{
    BaseScene* scene = BaseScene::getRunningBaseScene();
    return scene && std::string(scene->getSceneName()) == sceneName ? scene->getWnd() : nullptr;
}

bool ready(BaseWnd* wnd)
{
    auto* map = dynamic_cast<MapBaseWnd*>(wnd);
    return map && map->isOpened() && map->isTapable();
}

template <typename T> T* openIn(engine::Node* root)
{
    for (engine::Node* child : root ? root->getChildren() : std::vector<engine::Node*>()) {
        if (auto* found = dynamic_cast<T*>(child); found && !found->isClosing())
            return found;
        if (T* inner = openIn<T>(child))
            return inner;
    }
    return nullptr;
}

// Runs a button part's tap as a finger on it would.
bool press(AnimationPlayer* player, const std::string& part)
{
    AnimationPartSprite* sprite = player ? player->spriteOfPart(part) : nullptr;
    if (!sprite || !sprite->onTap)
        return false;
    sprite->activateButton();
    return true;
}

std::string rankingEntries(const std::string& playerId, int myRank)
{
    std::string entries;
    for (int rank = 1; rank <= 40; ++rank)
        entries += std::string(entries.empty() ? "" : ",") + R"({"playerId":")" +
                   (rank == myRank ? playerId : "demo_fan_" + std::to_string(rank)) + R"(","rank":)" +
                   std::to_string(rank) + R"(,"score":)" + std::to_string(50000 - rank * 100) + R"(,"status":1})";
    return entries;
}

std::string festPlayers(const std::string& playerId)
{
    return R"("fesPlayerList":[{"playerId":")" + playerId +
           R"(","userName":"demo","pictureId":1,"titleId":0,"totalLoginDays":1,"stageId":1,"stageFlagCount":0,)"
           R"("stageGreatFlagCount":0,"stageRainbowFlagCount":0}])";
}

} // namespace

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
    engine::Director* director = engine::Director::getInstance();
    enum class Step { ON_NORMAL_MAP, TO_FEST_MAP, IN_STAGE_DIALOG, TO_PUZZLE, IN_PUZZLE, RESULT_ROAD, TO_NORMAL_MAP };
    Step step = Step::ON_NORMAL_MAP;
    engine::RefPtr<BaseWnd> left;
    int stageId = 0;
    int taps = 0;
    bool resultClosed = false;
    std::string scene = BaseScene::getRunningBaseScene() ? BaseScene::getRunningBaseScene()->getSceneName() : "";
    while (std::chrono::steady_clock::now() < deadline && !director->isEndRequested()) {
        director->mainLoop();
        std::this_thread::yield();
        const std::string now = BaseScene::getRunningBaseScene() ? BaseScene::getRunningBaseScene()->getSceneName() : "";
        if (now != scene) {
            scene = now;
            say("scene " + scene);
        }
        engine::Node* layer = BaseDialog::getDialogLayer();
        if (auto* message = layer ? layer->getChildByName<CommonDialog*>(CommonDialog::NODE_NAME) : nullptr;
            message && !message->isClosing()) {
            say("pomu_host: the game showed a message: " + message->getTitle() + ": " + message->getMessage());
            return false;
        }
        BaseWnd* map = runningWnd("MapScene");
        if (step == Step::TO_PUZZLE || step == Step::IN_PUZZLE) {
            if (auto* puzzle = dynamic_cast<MainWnd*>(runningWnd("MainScene"))) {
                if (step == Step::TO_PUZZLE)
                    say("pomu_host: the puzzle of festival stage " + std::to_string(stageId) + " began");
                step = Step::IN_PUZZLE;
                if (autoPlayStep(puzzle, say))
                    ++taps;
                continue;
            }
            if (step == Step::IN_PUZZLE && map) {
                say("pomu_host: the festival stage's puzzle ended after " + std::to_string(taps) + " taps");
                step = Step::RESULT_ROAD;
            }
        }
        // The rank-up plays on the dialog layer once the result has shown; it is closed when it can be.
        if (auto* rankUp = openIn<FestRankUpDialog>(layer); rankUp && step == Step::RESULT_ROAD) {
            if (rankUp->isTapable()) {
                say("festival rank-up from " + std::to_string(rankUp->getPreviousRank()) + " to " +
                    std::to_string(rankUp->getNewRank()) + "; close");
                rankUp->close(E_RESULT_OK);
            }
            continue;
        }
        if (BaseDialog* shown = openIn<BaseDialog>(map)) {
            if (!shown->isTapable())
                continue;
            if (step == Step::IN_STAGE_DIALOG && dynamic_cast<StageInfoDialog*>(shown)) {
                say("play festival stage " + std::to_string(stageId));
                if (!press(shown->getMainPlayer(), "button_all_play_1")) {
                    say("pomu_host: the festival stage's play button takes no tap");
                    return false;
                }
                step = Step::TO_PUZZLE;
                continue;
            }
            if (auto* result = dynamic_cast<ResultDialog*>(shown); result && step == Step::RESULT_ROAD) {
                const GameData* play = GameManager::getInstance()->getGameData();
                say("festival stage " + std::to_string(stageId) + " result: " +
                    (result->isCleared() ? "cleared" : "failed") + ", score " + std::to_string(play->getScore()) +
                    "; close");
                result->close(ResultDialog::RESULT_CLOSE);
                resultClosed = true;
                continue;
            }
            say("map notice " + std::string(typeid(*shown).name()) + ": closed");
            shown->close(E_RESULT_CANCEL);
            continue;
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
            if (!press(fest->getPlayer(), fest->getButtonName())) {
                say("pomu_host: the festival's side button takes no tap");
                return false;
            }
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
                std::to_string(fest->getFestStatus()) + ", term " + std::to_string(fest->getTermId()) + ", layout " +
                fest->getMenuName());
            stageId = term ? term->stageId : 0;
            say("open festival stage " + std::to_string(stageId));
            if (!press(fest->getMapPlayer(), "button_fes_stage")) {
                say("pomu_host: the festival's stage button takes no tap");
                return false;
            }
            left = fest;
            step = Step::IN_STAGE_DIALOG;
            break;
        }
        case Step::RESULT_ROAD: {
            auto* fest = dynamic_cast<MapWndFest*>(map);
            if (!resultClosed || !fest || !ready(fest))
                break;
            say("pomu_host: the festival map is tappable after the result road");
            say("open normal map");
            if (!press(fest->getMapPlayer(), "button_normalmap")) {
                say("pomu_host: the festival map's normal-map button takes no tap");
                return false;
            }
            left = fest;
            step = Step::TO_NORMAL_MAP;
            break;
        }
        case Step::TO_NORMAL_MAP:
            if (dynamic_cast<MapWndNormal*>(map) && map != left.get() && ready(map)) {
                say("pomu_host: back on the normal map from the festival map");
                return true;
            }
            break;
        case Step::IN_STAGE_DIALOG:
        case Step::TO_PUZZLE:
        case Step::IN_PUZZLE:
            break;
        }
    }
    say("pomu_host: the walk to the festival map, its stage and back stopped in " + scene);
    return false;
}

} // namespace pomuhost
