// Which guided tutorial a map window starts, and when the caller's continuation runs: at once, after the
// tutorial's end, after the option dialog closed, or never (the tutorial takes the screen over).
#include "Wnd/Map/MapBaseWnd.h"

#include "App/GameData.h"
#include "App/GameManager.h"
#include "App/PlayerData.h"
#include "Core/EventManager.h"
#include "Core/EventName.h"
#include "Core/TutorialManager.h"
#include "Data/ConfigInfo.h"
#include "Data/DinnerInfo.h"
#include "Data/EventData.h"
#include "Data/EventInfo.h"
#include "Data/EventStageInfo.h"
#include "Data/EventTutorialInfo.h"
#include "Data/GameInfo.h"
#include "Data/TutorialInfo.h"
#include "Dialog/Map/DownloadAddDialog.h"
#include "Master/EventTutorialMast.h"
#include "Master/StageMast.h"
#include "Master/TutorialMast.h"
#include "Wnd/Map/MapStepChain.h"

using mapsteps::run;

namespace {

// Compared with getCreateCode(): 103 skips the whole tutorial check, and 104 lets the gacha case
// turn into the resource download.
constexpr int CODE_FAILED = 103;
constexpr int CODE_LEFT_PUZZLE = 104;
constexpr int TUTORIAL_FIRST = 10101;
constexpr int TUTORIAL_GIFT_BOX = 10301;
constexpr int TUTORIAL_GIFT_BOX_DONE = 10303;
constexpr int TUTORIAL_GIFT_BOX_AGAIN = 10305;
constexpr int TUTORIAL_GACHA = 70301;
constexpr int TUTORIAL_GACHA_DRAWN = 70401;
constexpr int TUTORIAL_COMPANION = 80101;
constexpr int TUTORIAL_ROLLING = 90301;
constexpr int TUTORIAL_OPTION_A = 180101;
constexpr int TUTORIAL_OPTION_B = 190101;
constexpr int TUTORIAL_SCROLL = 200301;
constexpr int TUTORIAL_TITLE = 250301;
constexpr int TUTORIAL_ACCOUNT_LINK = 300301;
constexpr int TUTORIAL_MAP_UNLOCK_OPTION = 201101;
constexpr int TUTORIAL_DINNER_MAP = 801;
constexpr float SCROLL_TUTORIAL_FACTOR = 1.67f;
constexpr int FIRST_STAGE = 1;
// Event kinds that have a first-visit tutorial, with the close code that opens their map.
constexpr int EVENT_TYPE_EVENT_MAP = 1;
constexpr int EVENT_TYPE_SUGOROKU = 25;
constexpr EResultCode CLOSE_EVENT_MAP = static_cast<EResultCode>(402);
constexpr EResultCode CLOSE_SUGOROKU_MAP = static_cast<EResultCode>(409);
// Matched against a row's trigger in checkEventMapFirstTutorial and used as the lookup key in
// startEventFirstVisitTutorial, so both must keep sharing one value.
constexpr int FIRST_VISIT_TUTORIAL_KIND = 900;

} // namespace

// Takes one path in a fixed priority: the first tutorial, the one tied to the cleared stage, then
// the two map unlock ones. Each way out has to settle what becomes of next: run it, park it in a
// listener, or leave it uncalled, as the first, scroll and map unlock tutorials do.
void MapBaseWnd::checkAndPlayTutorial(const Continuation& next)
{
    if (getCreateCode() == CODE_FAILED) {
        run(next);
        return;
    }
    GameManager* manager = GameManager::getInstance();
    TutorialInfo* tutorials = TutorialInfo::getInstance();
    // Until 10101 is completed, a call that gets this far ends here whatever the stage progress,
    // and next is not called.
    if (!manager->isCompletedTutorial(TUTORIAL_FIRST)) {
        startTutorial(TUTORIAL_FIRST);
        return;
    }
    // The continuation waits for the tutorial's end, or for the option dialog's close.
    const auto afterEnd = [this](const Continuation& then) {
        // The lambda holds a copy of then, because the reference passed in may be gone when the
        // event fires. The listener is a one-time one, so the end of a later tutorial does not run
        // the same step again.
        getEventManager().addOneTimeListener(EventManager::EVENT_TUTORIAL_END, [then](engine::EventCustom*) { run(then); });
    };
    const auto afterOption = [this](const Continuation& then) {
        getEventManager().addOneTimeListener(EventName::EVENT_CLOSE_DIALOG_OPTION,
                                             [then](engine::EventCustom*) { run(then); });
    };
    // A chosen tutorial plays and the continuation waits for its end; without one the continuation runs.
    const auto playChosen = [this, &afterEnd, &next](const TutorialMast* chosen) {
        // The helper captures afterEnd and next by reference, so it must be called only before
        // checkAndPlayTutorial returns. A null row, as a lookup by id may give, lets the chain go
        // on as if no tutorial were due.
        if (!chosen) {
            run(next);
            return;
        }
        // The listener goes in first, so an end event sent while the tutorial is starting would
        // still be heard.
        afterEnd(next);
        startTutorial(chosen->tutorialId);
    };

    const MapInfo::EMapType kind = getMapType();
    PlayerData* player = manager->getMyPlayerData();
    // Stage progress is kept per kind of map, so the id comes from the event, dinner or player
    // record. It stays 0 on other maps when there is no player data.
    int stage = 0;
    if (kind == MapInfo::EVENT)
        stage = EventStageInfo::getInstance()->getClearedStageId();
    else if (kind == MapInfo::DINNER)
        stage = DinnerInfo::getInstance()->getClearedStageId();
    else if (player)
        stage = player->getClearedStageId();
    // A cleared stage id alone is not enough: the record of that stage must exist too. The last
    // arm is false without a player.
    const bool clearedData =
        kind == MapInfo::EVENT    ? EventStageInfo::getInstance()->getPlayerClearedStageData(stage) != nullptr
        : kind == MapInfo::DINNER ? DinnerInfo::getInstance()->getPlayerClearedStageData(stage) != nullptr
                                  : player && player->getPlayerClearedStageData(stage) != nullptr;
    const TutorialMast* row = manager->getStageClearTutorial(stage);

    // Each case inside returns, so a due stage tutorial keeps the map unlock checks below from
    // running in the same call.
    if (row && !manager->isCompletedTutorial(row->tutorialId) && clearedData) {
        const int id = row->tutorialId;
        switch (id) {
        case TUTORIAL_GIFT_BOX: {
            // The guard above has shown 10301 to be open. With 10303 completed as well, 10305
            // plays in its place; with 10303 open, 10301 itself plays.
            const TutorialMast* chosen =
                manager->isCompletedTutorial(TUTORIAL_GIFT_BOX_DONE) ? tutorials->GetTutorialMast(TUTORIAL_GIFT_BOX_AGAIN)
                                                                     : row;
            playChosen(chosen);
            return;
        }
        case TUTORIAL_GACHA: {
            // The download dialog takes the tutorial's place. Nothing is started, so the tutorial
            // stays due for a later check. The continuation runs at once, without waiting for the
            // dialog, and closing the dialog leads to the download whatever the result code.
            if (getCreateCode() == CODE_LEFT_PUZZLE && manager->needsResourceDownload()) {
                _resourceDownloadPending = true;
                openDialogToFront(DownloadAddDialog::create(),
                                  [](EResultCode) { GameManager::getInstance()->goToResourceDownload(); });
                run(next);
                return;
            }
            // Joins the sequence at the point the player has reached: a Pomu in the list gives
            // 80101, otherwise a nonzero gacha count gives 70401, otherwise 70301. An empty list
            // with a count of 1 therefore gives 70401.
            const bool companions = player && !player->getMyPomuData().getMyPomuIdList().empty();
            const int chosenId = companions                                ? TUTORIAL_COMPANION
                                 : player && player->getPlayerGachaCount(0) ? TUTORIAL_GACHA_DRAWN
                                                                           : TUTORIAL_GACHA;
            playChosen(chosenId == TUTORIAL_GACHA ? row : tutorials->GetTutorialMast(chosenId));
            return;
        }
        case TUTORIAL_ROLLING:
            // Needs at least one Pomu. Without one the tutorial is passed over, not completed, so
            // it can come up again.
            if (!player || player->getMyPomuData().getMyPomuIdList().empty()) {
                run(next);
                return;
            }
            afterEnd(next);
            startTutorial(id);
            return;
        case TUTORIAL_OPTION_A:
        case TUTORIAL_OPTION_B:
            // The notice check waits for the option dialog's close, while next is parked only for
            // an auto-skipped tutorial and then runs at its end. Otherwise next is not called.
            afterOption(whileAlive([this] { tryCheckAndDispNotice(nullptr); }));
            if (TutorialManager::getInstance()->isAutoSkipTutorial(id))
                afterEnd(next);
            startTutorial(id);
            return;
        case TUTORIAL_SCROLL: {
            // Without a row for stage 1, the number 1 itself serves as the map id to scroll to.
            // next is left uncalled here.
            const StageMast* first = manager->getStageMast(FIRST_STAGE);
            scrollMap(first ? first->mapId : FIRST_STAGE, nullptr, SCROLL_TUTORIAL_FACTOR);
            startTutorial(id);
            return;
        }
        case TUTORIAL_TITLE:
        case TUTORIAL_ACCOUNT_LINK: {
            // Already done in the game (a title chosen, an account linked): only logged.
            const bool done = id == TUTORIAL_TITLE
                                  ? player && GameInfo::getInstance()->GetTitleMast(player->getTitleId())
                                  : player && player->getAccountLinkType() != 0;
            if (done) {
                tutorials->reqSetTutorialLog(id);
                run(next);
                return;
            }
            afterOption(next);
            startTutorial(id);
            return;
        }
        default:
            afterEnd(next);
            startTutorial(id);
            return;
        }
    }

    // Reached only when no stage tutorial was due. If the unlock tutorial starts, the after-unlock
    // one is not tried here and next is not called.
    const int highestMap = player ? player->getUnlockedMapId() : 0;
    if (checkAndPlayMapUnlockTutorial(highestMap))
        return;
    if (checkAndPlayMapUnlockAfterTutorial(highestMap)) {
        // Two listeners now wait for the same tutorial end: the notice check added inside the call
        // above, and next.
        afterEnd(next);
        return;
    }
    run(next);
}

// Returns true only when a tutorial was started, which tells the caller to stop. After 201101,
// closing the option dialog goes on to the after-unlock tutorial of the same map; other ids have
// no such follow-up.
bool MapBaseWnd::checkAndPlayMapUnlockTutorial(int mapId)
{
    GameManager* manager = GameManager::getInstance();
    const TutorialMast* row = manager->getMapUnlockedTutorial(mapId);
    if (!row || manager->isCompletedTutorial(row->tutorialId))
        return false;
    startTutorial(row->tutorialId);
    if (row->tutorialId == TUTORIAL_MAP_UNLOCK_OPTION) {
        getEventManager().addOneTimeListener(EventName::EVENT_CLOSE_DIALOG_OPTION,
                                             [this, mapId](engine::EventCustom*) { checkAndPlayMapUnlockAfterTutorial(mapId); });
    }
    return true;
}

// Reached directly when no unlock tutorial is due, or from the option dialog's listener after
// 201101, which ignores the result.
bool MapBaseWnd::checkAndPlayMapUnlockAfterTutorial(int mapId)
{
    GameManager* manager = GameManager::getInstance();
    const TutorialMast* row = manager->getMapUnlockedAfterTutorial(mapId);
    if (!row || manager->isCompletedTutorial(row->tutorialId))
        return false;
    startTutorial(row->tutorialId);
    getEventManager().addOneTimeListener(EventManager::EVENT_TUTORIAL_END,
                                         [this](engine::EventCustom*) { tryCheckAndDispNotice(nullptr); });
    return true;
}

bool MapBaseWnd::checkAndPlayDinnerMapUnlockTutorial()
{
    GameManager* manager = GameManager::getInstance();
    if (manager->isCompletedTutorial(TUTORIAL_DINNER_MAP) || !manager->isValidDinnerMap())
        return false;
    startTutorial(TUTORIAL_DINNER_MAP);
    return true;
}

// Starts no tutorial itself. It finds the first running event with an open first-visit tutorial,
// stores that event as the last played place and closes this window with the code of the event's
// map.
bool MapBaseWnd::checkEventMapFirstTutorial()
{
    GameManager* manager = GameManager::getInstance();
    const PlayerData* player = manager->getMyPlayerData();
    if (!player || player->getUnlockedMapId() <= 1 || TutorialManager::getInstance()->isPlaying())
        return false;
    const int64_t now = manager->getRealCurrentTimeInMillisec();
    const bool sugorokuMaintenance = ConfigInfo::getInstance()->checkConfigON("SUGOROKU_MAINTENANCE");
    EventTutorialInfo* eventTutorials = EventTutorialInfo::getInstance();
    for (const auto& [eventId, records] : EventInfo::getInstance()->getAllEventData()) {
        for (const auto& event : records) {
            // Both bounds are exclusive: with a start of 1000 and an end of 2000, the times 1001
            // to 1999 pass, while 1000 and 2000 are skipped.
            if (!event || event->getStartDate() >= now || event->getEndDate() <= now || event->getReOpenFlag() == 1)
                continue;
            const int type = event->getType();
            if (type != EVENT_TYPE_EVENT_MAP && !(type == EVENT_TYPE_SUGOROKU && !sugorokuMaintenance))
                continue;
            const EventTutorialInfo::EventTutorialList* rows = eventTutorials->GetEventTutorialMast(eventId);
            bool due = false;
            if (rows) {
                // One open row is enough. Completion is asked per event id, so the same tutorial
                // can be done for one event and due for another.
                for (const auto& row : *rows) {
                    if (row && row->trigger == FIRST_VISIT_TUTORIAL_KIND &&
                        !eventTutorials->isCompletedTutorial(row->eventTutorialId, eventId)) {
                        due = true;
                        break;
                    }
                }
            }
            if (!due)
                continue;
            GameData* play = manager->getGameData();
            // The destination is written before close, so it is in place when the close code is
            // handled. Returning right after keeps the loop from closing the window a second time
            // for another event.
            play->setLastStageId(type == EVENT_TYPE_SUGOROKU ? MapInfo::SUGOROKU : MapInfo::EVENT, 0);
            play->setLastEventId(eventId);
            close(type == EVENT_TYPE_SUGOROKU ? CLOSE_SUGOROKU_MAP : CLOSE_EVENT_MAP);
            return true;
        }
    }
    return false;
}

bool MapBaseWnd::startEventFirstVisitTutorial(int id, const std::string& eventId)
{
    EventTutorialInfo* tutorials = EventTutorialInfo::getInstance();
    const TutorialMast* row = tutorials->getTutorialMast(FIRST_VISIT_TUTORIAL_KIND, id);
    // Event tutorials are completed into the event's own log, never into the normal one.
    if (!row || TutorialManager::getInstance()->isPlaying() || tutorials->isCompletedTutorial(row->tutorialId, eventId))
        return false;
    startTutorial(row->tutorialId);
    return true;
}
