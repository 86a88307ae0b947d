// The map's side of the stage road: the stage-start dialogs and what their close codes do, the result
// dialog after a stage and the fixed chain of follow-ups that shows the player's progress before the map
// is handed back.
#include "Wnd/Map/MapBaseWnd.h"

#include "App/GameData.h"
#include "App/GameManager.h"
#include "App/PlayerData.h"
#include "Core/CommonUtil.h"
#include "Core/EventManager.h"
#include "Core/EventName.h"
#include "Core/Platform/FirebaseManager.h"
#include "Core/TutorialManager.h"
#include "Data/DinnerInfo.h"
#include "Data/GogoPomuInfo.h"
#include "Data/SugorokuInfo.h"
#include "Dialog/Dinner/DinnerChallengeClearDialog.h"
#include "Dialog/Event/GogoPomuMemberEndDialog.h"
#include "Dialog/Event/GogoPomuMemberFailDialog.h"
#include "Dialog/Map/CraftStageInfoDialog.h"
#include "Dialog/Map/GogoPomuTutoEventStartDialog.h"
#include "Dialog/Map/SkipGetDialog.h"
#include "Dialog/Stage/DojoStageInfoDialog.h"
#include "Dialog/Stage/FestStageInfoDialog.h"
#include "Dialog/Stage/ResultDialog.h"
#include "Dialog/Stage/StageInfoDialog.h"
#include "Dialog/Stage/TrialStageInfoDialog.h"
#include "Master/MapMast.h"
#include "Master/StageMast.h"
#include "UI/BaseDialog.h"
#include "UI/Player/AnimationPlayer.h"
#include "UI/Player/AnimationResourceManager.h"
#include "Wnd/Map/MapStepChain.h"

#include <memory>

using mapsteps::run;

namespace {

// A normal stage's dialog closing with this code is opened again after REOPEN_DELAY_SECONDS; for
// the other kinds the code does nothing.
constexpr int CODE_REOPEN_LATER = 3;
constexpr int CODE_REOPEN = 10;
constexpr float REOPEN_DELAY_SECONDS = 0.5f;
// The value has no named enumerator here, hence the cast. Both the result dialog and a normal
// stage dialog closing with 254 close the map with that code.
constexpr EResultCode CLOSE_BOOK = static_cast<EResultCode>(254);
// The stage whose first clear leads to the dinner map's tutorial instead of the next stage.
constexpr int DINNER_GATE_STAGE = 200;
constexpr int TUTORIAL_DINNER_MAP = 801;
// The third trial stage earns a skip ticket.
constexpr int TRIAL_TICKET_STAGE_NO = 3;
// The serial-clear medals and the notices that follow them.
constexpr const char* GOGO_FILE = "ui/ui_gogo_pomupomu.ssbp";
// Key under which the loaded animation file is looked up; it is checked first so that the file is
// added once.
constexpr const char* GOGO_DATA_KEY = "ui_gogo_pomupomu";
// At this count the separate "clear" animation plays; a count outside 1 to 7 shows no medal, but
// the notice after it still runs.
constexpr int GOGO_MEDAL_MAX = 7;
constexpr int GOGO_MEDAL_Z = 100;
constexpr int GOGO_NOTICE_FRAMES = 60;
// After a broken streak, an attendance number above this shows the end dialog, and 2 or less the
// fail dialog.
constexpr int GOGO_ATTEND_END = 2;

// Tells whether a stage dialog's close code also closes the map. The accepted range depends on the
// kind: 254 leaves from a normal stage but not from a trial one, and 252 leaves from both but not
// from a fest, dojo or craft dialog. 251 and 601 leave from all of them.
bool leavesMap(MapBaseWnd::EStageDialog kind, int code)
{
    switch (kind) {
    case MapBaseWnd::EStageDialog::NORMAL:
        return (code >= 251 && code <= 255) || code == 601;
    case MapBaseWnd::EStageDialog::TRIAL:
        return (code >= 251 && code <= 253) || code == 601;
    default:
        return code == 251 || code == 601;
    }
}

int lastStageId()
{
    return GameManager::getInstance()->getGameData()->getLastStageId();
}

} // namespace

// --- stage-start dialogs ---

void MapBaseWnd::openStageDialog(BaseWnd* dialog, EStageDialog kind, int stageId)
{
    // No dialog means no close callback will come, so taps are given back here.
    if (!dialog) {
        setTapable(true);
        return;
    }
    // The kind and stage are captured by value because the close handler needs them to open the
    // same dialog again. Normal stages go through the two-argument handler, which passes on to the
    // general one.
    openDialogUnderHeader(dialog, [this, kind, stageId](EResultCode code) {
        if (kind == EStageDialog::NORMAL)
            onCloseStageDialog(stageId, code);
        else
            onCloseStageDialog(kind, stageId, code);
    });
}

void MapBaseWnd::dispStageDialog(int stageId)
{
    openStageDialog(StageInfoDialog::createWithStageId(stageId), EStageDialog::NORMAL, stageId);
}

void MapBaseWnd::dispTrialStageDialog(int stageId)
{
    openStageDialog(TrialStageInfoDialog::createWithStageId(stageId), EStageDialog::TRIAL, stageId);
}

void MapBaseWnd::dispFestStageDialog(int stageId)
{
    openStageDialog(FestStageInfoDialog::createWithStageId(stageId), EStageDialog::FEST, stageId);
}

void MapBaseWnd::dispDojoStageDialog(int stageId)
{
    openStageDialog(DojoStageInfoDialog::createWithStageId(stageId), EStageDialog::DOJO, stageId);
}

void MapBaseWnd::dispCraftStageDialog(int stageId)
{
    openStageDialog(CraftStageInfoDialog::createWithStageId(stageId), EStageDialog::CRAFT, stageId);
}

void MapBaseWnd::onCloseStageDialog(int stageId, EResultCode code)
{
    onCloseStageDialog(EStageDialog::NORMAL, stageId, code);
}

void MapBaseWnd::onCloseStageDialog(EStageDialog kind, int stageId, EResultCode code)
{
    // Leaving is tested before reopening, and the code is handed on as the map's own close code.
    if (leavesMap(kind, code)) {
        close(code);
        return;
    }
    // Captures copies, not references, since the delayed path calls it after this method has
    // returned.
    const auto reopen = [this, kind, stageId] {
        switch (kind) {
        case EStageDialog::NORMAL:
            dispStageDialog(stageId);
            return;
        case EStageDialog::TRIAL:
            dispTrialStageDialog(stageId);
            return;
        case EStageDialog::FEST:
            dispFestStageDialog(stageId);
            return;
        case EStageDialog::DOJO:
            dispDojoStageDialog(stageId);
            return;
        case EStageDialog::CRAFT:
            dispCraftStageDialog(stageId);
            return;
        }
    };
    // Reopens at once for whichever kind was closed. A code that matches neither this test nor the
    // next one ends the method without any action.
    if (code == CODE_REOPEN) {
        reopen();
        return;
    }
    if (code == CODE_REOPEN_LATER && kind == EStageDialog::NORMAL)
        CommonUtil::Delay(this, whileAlive(reopen), REOPEN_DELAY_SECONDS);
}

// --- the result dialog ---

void MapBaseWnd::openDinnerChallengeClearDialog(ECreateCode /*code*/, const Continuation& next)
{
    // The map type is tested first, so the mission count is read on a dinner map alone. A null
    // result, whether from the conditions or from the creation, means the step is skipped and the
    // continuation runs straight away.
    DinnerChallengeClearDialog* dialog =
        getMapType() == MapInfo::DINNER && DinnerInfo::getInstance()->getStageChallengeMissionResultJustAchievedCount() > 0
            ? DinnerChallengeClearDialog::createWithStageId(lastStageId())
            : nullptr;
    if (!dialog) {
        run(next);
        return;
    }
    // The close code is ignored: the road goes on however the dialog was closed.
    openDialogUnderHeader(dialog, [next](EResultCode) { run(next); });
}

void MapBaseWnd::openResultDialog(ECreateCode code)
{
    GogoPomuInfo* gogo = GogoPomuInfo::getInstance();
    const int stage = lastStageId();
    // The serial-clear extras need a normal map, an open mission, a last stage that was a target,
    // and a create code from 101 to 105. They are registered before the result dialog is created
    // because they wait for the end of its animation.
    if (getMapType() == MapInfo::NORMAL && gogo->isOpenMission() && gogo->isLastTimeTargetStage(stage) &&
        code >= 101 && code <= 105) {
        GameManager* manager = GameManager::getInstance();
        if (code != ResultDialog::CODE_FAILED) {
            // Touches stay off from here until the delayed notice below turns them on again, so
            // the player can't act between the animation and the notice.
            manager->setTouchEnabled(false);
            getEventManager().addOneTimeListener(EventName::EVENT_END_RESULT_DIALOG_ANIMATION, [this](engine::EventCustom*) {
                GogoPomuInfo* serial = GogoPomuInfo::getInstance();
                const int count = serial->getSerialClearCount();
                engine::Node* layer = BaseDialog::getDialogLayer();
                if (count >= 1 && count <= GOGO_MEDAL_MAX && layer) {
                    AnimationResourceManager* animations = AnimationResourceManager::getInstance();
                    if (!animations->isDataKeyExists(GOGO_DATA_KEY))
                        animations->addData(GOGO_FILE);
                    if (AnimationPlayer* medal = AnimationPlayer::create(GOGO_DATA_KEY)) {
                        // The label is built from the count: 3 gives
                        // "anm_dlg_gogo_pomupomu_medal/medal_3", while 7 takes the clear label.
                        medal->ss::Player::play(count == GOGO_MEDAL_MAX
                                                    ? std::string("anm_dlg_gogo_pomupomu_medal_clear/medal_7")
                                                    : "anm_dlg_gogo_pomupomu_medal/medal_" + std::to_string(count),
                                                1, 0);
                        layer->addChild(medal, GOGO_MEDAL_Z);
                    }
                }
                // Scheduled outside the medal's condition, because this callback is what turns
                // touches back on even when no medal was shown.
                CommonUtil::DelayFrame(
                    this,
                    whileAlive([this] {
                        if (GogoPomuInfo::getInstance()->isFirstClear())
                            openDialogToFront(GogoPomuTutoEventStartDialog::create(), nullptr);
                        GameManager::getInstance()->setTouchEnabled(true);
                    }),
                    GOGO_NOTICE_FRAMES);
            });
        } else if (gogo->getBeforeSerialClearCount() > 0) {
            // A failure is announced if there was a streak to lose; with a previous count of 0
            // nothing is registered and touches are left alone.
            manager->setTouchEnabled(false);
            getEventManager().addOneTimeListener(EventName::EVENT_END_RESULT_DIALOG_ANIMATION, [this](engine::EventCustom*) {
                CommonUtil::DelayFrame(
                    this,
                    whileAlive([this] {
                        // The casts give both branches the common type BaseWnd*, which the
                        // conditional operator needs for two different dialog classes.
                        BaseWnd* dialog = GogoPomuInfo::getInstance()->getAttendNum() > GOGO_ATTEND_END
                                              ? static_cast<BaseWnd*>(GogoPomuMemberEndDialog::create())
                                              : static_cast<BaseWnd*>(GogoPomuMemberFailDialog::create());
                        openDialogUnderHeader(dialog, nullptr);
                        GameManager::getInstance()->setTouchEnabled(true);
                    }),
                    GOGO_NOTICE_FRAMES);
            });
        }
    }

    ResultDialog* dialog = ResultDialog::createWithCode(code);
    if (!dialog) {
        // Without its dialog the road has nothing to wait for: the map is handed back.
        GameManager::getInstance()->setTouchEnabled(true);
        setShopOpeningAllowed(true);
        setTapable(true);
        return;
    }
    // The create code travels along with the dialog's result, since the handler needs it to
    // recognise a first clear.
    openDialogUnderHeader(dialog, [this, code](EResultCode result) { onResultDialogClosed(code, result); });
}

void MapBaseWnd::onResultDialogClosed(ECreateCode code, EResultCode result)
{
    // Taps are locked for the whole road; the default branch below, or the last step of the chosen
    // path, gives them back or opens a dialog.
    setTapable(false);
    GameManager* manager = GameManager::getInstance();
    // Held in a separate variable because the dinner gate below may replace the player's choice.
    int chosen = result;
    // Code 103 is left out, so it doesn't count as a first clear for the gate below.
    const bool firstClear = code == 101 || code == 102 || code == 104 || code == 105;
    // For example, closing with RESULT_NEXT after stage 200 with code 104 becomes RESULT_CLOSE if
    // tutorial 801 is not completed and the dinner map is valid. The next stage is then not
    // offered, and closeAfterResult gets the chance to start the dinner map's unlock tutorial.
    if (lastStageId() == DINNER_GATE_STAGE && firstClear && !manager->isCompletedTutorial(TUTORIAL_DINNER_MAP) &&
        manager->isValidDinnerMap())
        chosen = ResultDialog::RESULT_CLOSE;
    switch (chosen) {
    case ResultDialog::RESULT_NEXT:
        // The order is follow-ups, then a possible tutorial, then the next stage's dialog. Each
        // link is wrapped in whileAlive because the map may be gone by the time it is called.
        onCloseResultDialog(
            whileAlive([this] { checkAndPlayTutorial(whileAlive([this] { openNextStageAfterResult(); })); }));
        return;
    case ResultDialog::RESULT_RETRY:
        onCloseResultDialog(
            whileAlive([this] { checkAndPlayTutorial(whileAlive([this] { openRetryStageAfterResult(); })); }));
        return;
    case ResultDialog::RESULT_CLOSE:
        // The tutorial check isn't chained here because closeAfterResult makes it itself.
        onCloseResultDialog(whileAlive([this] { closeAfterResult(); }));
        return;
    case CLOSE_BOOK:
        // Closes the map directly, without the follow-ups.
        close(CLOSE_BOOK);
        return;
    default:
        setTapable(true);
        return;
    }
}

void MapBaseWnd::onCloseResultDialog(const Continuation& done)
{
    // Craft and sugoroku maps have no follow-ups and go straight to the continuation, before the
    // shop is locked.
    const MapInfo::EMapType kind = getMapType();
    if (kind == MapInfo::CRAFT || kind == MapInfo::SUGOROKU) {
        run(done);
        return;
    }
    // The shop stays locked during the follow-ups. Every way out below has to allow it again,
    // either through endResultRoad or in the branch itself.
    setShopOpeningAllowed(false);
    // The flag lives on the heap because the step is copied into the pending slot and into the
    // chain, and all copies must see the same value.
    const std::shared_ptr<bool> ran = std::make_shared<bool>(false);
    // The last step, also kept in the pending-step slot; it runs once whoever calls it.
    const Continuation last = whileAlive([this, ran, done] {
        // The flag is set before endResultRoad is called, so a second call made from inside it
        // returns here too.
        if (*ran)
            return;
        *ran = true;
        endResultRoad(done);
    });
    _pendingStep = last;

    const int code = getCreateCode();
    const int stage = lastStageId();
    using mapsteps::Step;
    // The follow-ups are wrapped into one common shape, taking the continuation to call when done,
    // so that the chains below can list them in any order.
    const Step scoreOvertake = [this](const Continuation& then) { dispOvertakeDialogScore(then); };
    const Step kotobuki = [this](const Continuation& then) { dispKotobukiShop(then, true); };
    const Step iconMove = [this](const Continuation& then) { playMyIconMove(then); };
    const Step companionAdd = [this](const Continuation& then) { effectAddOtomoPomu(then); };
    const Step flag = [this](const Continuation& then) { playFlagOnStageBtn(then); };
    const Step areaComplete = [this](const Continuation& then) { dispAreaComplete(then); };
    const Step stageBrag = [this](const Continuation& then) { dispOvertakeDialogStage(then); };

    switch (code) {
    case 101:
    case 102:
        // chain builds a callable from the steps and the final one; the trailing parentheses start
        // it.
        mapsteps::chain(*this, {scoreOvertake, kotobuki, flag, areaComplete}, last)();
        return;
    case 104: {
        const Step skipTicket = [](const Continuation& then) {
            // Dispatches the skip-ticket event when the player's trial map id is 0. The step shows
            // nothing to wait for, so it continues at once in either case.
            const PlayerData* player = GameManager::getInstance()->getMyPlayerData();
            if (player && player->getTrialMapId() == 0)
                EventManager::dispatch(EventName::EVENT_GET_SKIP_TICKET);
            run(then);
        };
        const Step unlockNext = [this, stage](const Continuation& then) {
            // After the last stage there is no next one, and the step passes straight on so that
            // the chain still reaches its end.
            const StageMast* next = GameManager::getInstance()->getNextStageMast(stage);
            if (!next) {
                run(then);
                return;
            }
            playStageButtonUnlock(next->stageId, then);
        };
        // Unlocking the next button comes last, after the flag and the stage dialog, so the player
        // sees the cleared stage settled first.
        mapsteps::chain(*this, {scoreOvertake, kotobuki, iconMove, companionAdd, skipTicket, flag, stageBrag, unlockNext},
                        last)();
        return;
    }
    case 105:
        // Unlike 104, this chain ends with the completed area and has neither the score step nor
        // an unlock of a next stage.
        mapsteps::chain(*this, {kotobuki, iconMove, companionAdd, flag, stageBrag, areaComplete}, last)();
        return;
    case 106: {
        // Shared by the path with a dialog and the one without, so the ticket event is sent even
        // if the dialog can't be created.
        const Continuation earned = whileAlive([this, done] {
            setShopOpeningAllowed(true);
            EventManager::dispatch(EventName::EVENT_GET_SKIP_TICKET);
            run(done);
        });
        const PlayerData* player = GameManager::getInstance()->getMyPlayerData();
        // For example, trial stage number 2 goes straight to the continuation, while number 3 goes
        // on to the ticket dialog.
        if (!player || player->getTrialPlayerStageNo(stage) != TRIAL_TICKET_STAGE_NO) {
            setShopOpeningAllowed(true);
            run(done);
            return;
        }
        SkipGetDialog* dialog = SkipGetDialog::create();
        if (!dialog) {
            earned();
            return;
        }
        openDialogToFront(dialog, [earned](EResultCode) { earned(); });
        return;
    }
    case 110:
    case 111:
    case 112:
    case 113:
        // These codes have no follow-ups, so the shop lock taken above is released here rather
        // than in endResultRoad.
        setShopOpeningAllowed(true);
        run(done);
        return;
    default:
        // Takes the remaining codes, 103 among them. It is given the guarded last step, so the
        // road still ends through endResultRoad.
        dispOvertake(last);
        return;
    }
}

void MapBaseWnd::onCloseFestResultDialog(const Continuation& done)
{
    // Fest results have no chain: the shop is locked and the shared ending, which unlocks it,
    // follows directly.
    setShopOpeningAllowed(false);
    endResultRoad(done);
}

void MapBaseWnd::endResultRoad(const Continuation& done)
{
    GameManager* manager = GameManager::getInstance();
    manager->getGameData()->resetLastNumStar();
    // Allows the shop before running the continuation. It is passed to the notice check when news
    // is due, so the shop stays locked until that is finished.
    const Continuation handBack = whileAlive([this, done] {
        setShopOpeningAllowed(true);
        run(done);
    });
    if (manager->getShowNewsAtMap())
        checkAndDispNotice(handBack);
    else
        handBack();
}

// --- the road's last steps ---

void MapBaseWnd::openNextStageAfterResult()
{
    GameManager* manager = GameManager::getInstance();
    // On a sugoroku map the next stage comes from the board: the stop stage if the block is of
    // that type, otherwise the board's own stage.
    if (getMapType() == MapInfo::SUGOROKU) {
        const SugorokuInfo* sugoroku = SugorokuInfo::getInstance();
        const SugorokuData& board = sugoroku->getSugorokuData();
        dispStageDialog(sugoroku->isBlockTypeStopStage() ? board.getStopStageId() : board.getSugorokuStageId());
        return;
    }
    const StageMast* next = manager->getNextStageMast(lastStageId());
    bool shown = false;
    // The next stage counts as reachable if its map is among this window's rows. Null rows are
    // skipped, and a missing next stage leaves the flag false.
    for (const MapMast* row : _mapRows)
        shown = shown || (next && row && row->mapId == next->mapId);
    if (!next || !shown) {
        setTapable(true);
        return;
    }
    if (!isUnlockedStage(next->stageId)) {
        // The map kinds answer with their unlock dialog for that map, which holds the map while it shows.
        setTapable(true);
        EventManager::dispatchResultNextButtonEvent(next->mapId);
        return;
    }
    // While resources are still to be downloaded no stage dialog is opened; the map just becomes
    // tappable again.
    if (_resourceDownloadPending) {
        setTapable(true);
        return;
    }
    dispStageDialog(next->stageId);
}

void MapBaseWnd::openRetryStageAfterResult()
{
    if (_resourceDownloadPending) {
        setTapable(true);
        return;
    }
    const int stage = lastStageId();
    const MapInfo::EMapType kind = getMapType();
    // The trial flag is asked before the map type, so a trial stage reopens its own dialog on
    // whatever map it was played.
    if (GameManager::getInstance()->getGameData()->getIsTrialStage())
        dispTrialStageDialog(stage);
    else if (kind == MapInfo::DOJO)
        dispDojoStageDialog(stage);
    else if (kind == MapInfo::CRAFT)
        dispCraftStageDialog(stage);
    else
        dispStageDialog(stage);
}

void MapBaseWnd::closeAfterResult()
{
    // Comes first because the isPlaying test below must see a tutorial that this call has started.
    checkAndPlayTutorial(whileAlive([this] { setTapable(true); }));
    GameManager* manager = GameManager::getInstance();
    // The dinner map check stands last because it can start a tutorial itself, so it must run only
    // once the other conditions hold. The analytics event is sent when it starts nothing.
    if (!TutorialManager::getInstance()->isPlaying() && manager->isValidSplitDownload() && !_resourceDownloadPending &&
        !checkAndPlayDinnerMapUnlockTutorial()) {
        FirebaseManager* analytics = FirebaseManager::getInstance();
        if (getCreateCode() == ResultDialog::CODE_FAILED)
            analytics->inAppMessagingStageFailedEvent();
        else
            analytics->inAppMessagingStageClearEvent();
    }
    // Sent in every case, whether or not a tutorial started or analytics ran.
    EventManager::dispatch(EventName::EVENT_CLOSE_DIALOG_RESULT);
}
