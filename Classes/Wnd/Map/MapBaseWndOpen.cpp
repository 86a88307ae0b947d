// The opening of a map window: what the player sees first by the way the map was reached (a stage's
// result, the end of a serial-clear streak, a festival's end, tutorials, the flag modes, the notices),
// and the shared steps of that chain.
#include "Wnd/Map/MapBaseWnd.h"

#include "App/GameData.h"
#include "App/GameManager.h"
#include "App/PlayerData.h"
#include "Core/AudioManager.h"
#include "Core/CommonUtil.h"
#include "Core/EventManager.h"
#include "Core/EventName.h"
#include "Core/LocalizedManager.h"
#include "Core/Platform/FirebaseManager.h"
#include "Core/Platform/IronSourceManager.h"
#include "Core/TutorialManager.h"
#include "Data/CommodityInfo.h"
#include "Data/DojoInfo.h"
#include "Data/EventInfo.h"
#include "Data/GachaInfo.h"
#include "Data/GogoPomuInfo.h"
#include "Data/MissionInfo.h"
#include "Data/NoticeInfo.h"
#include "Data/SugorokuInfo.h"
#include "Data/TutorialInfo.h"
#include "Dialog/Event/GogoPomuMemberEndDialog.h"
#include "Dialog/Event/GogoPomuMemberFailDialog.h"
#include "Dialog/Mission/DailyMissionDialog.h"
#include "Dialog/Mission/EventPowerDailyMissionAchievementDialog.h"
#include "Dialog/Stage/EventEndDialog.h"
#include "Dialog/Stage/GreatFlagDialog.h"
#include "Dialog/Stage/ResultDialog.h"
#include "Http/HttpData.h"
#include "Http/HttpInfo.h"
#include "Master/CommodityMast.h"
#include "Master/MapMast.h"
#include "Master/StageMast.h"
#include "Master/TutorialMast.h"
#include "UI/CommonDialog.h"
#include "UI/Player/AnimationPartSprite.h"
#include "UI/Player/AnimationPlayer.h"
#include "UI/Player/AnimationResourceManager.h"

#include <memory>
#include <vector>

namespace {

// opened() makes the rolling button only once this tutorial is completed.
constexpr int TUTORIAL_ROLLING = 90301;
// While this tutorial is open, checkAndChangeGreatFlagMode() looks for maps to switch; once it is
// completed that step passes straight on.
constexpr int TUTORIAL_GREAT_FLAG = 301;
// Music of the map kinds after a result.
constexpr AudioManager::BGM BGM_MAP = 2;
constexpr AudioManager::BGM BGM_DOJO = 6;
constexpr AudioManager::BGM BGM_CRAFT = 7;
constexpr AudioManager::BGM BGM_FEST = 8;
constexpr AudioManager::BGM BGM_SUGOROKU = 9;
// After a failed stage the music comes back sooner.
constexpr float MUSIC_DELAY_FAILED = 2.3f;
// Applies to result codes other than CODE_FAILED, on the festival map as on the others.
constexpr float MUSIC_DELAY = 5.5f;
constexpr int CODE_FAILED = 103;
// The board-game purchase made in the puzzle, and the reply that says the event ended.
constexpr int SUGOROKU_PENDING_COMMODITY_ROW = 7101;
constexpr int RESULT_EVENT_END = 17001;
// The rainbow icons the map kinds hang beside a rainbow stage.
constexpr const char* RAINBOW_ICON_NAME = "rainbow_icon_tag";
constexpr const char* TITLE_DATA_KEY = "ui_title";
// GogoPomu ends with more attendants than this as "the others go on".
constexpr int GOGO_ATTEND_END = 2;
// Handed to playStageButtonStop() for buttons that must not keep a flag look: in the great-flag
// step and when the rainbow stage is taken back.
constexpr int STAGE_BUTTON_PLAIN = 2;

// A continuation may be null: the tutorial-end listener in opened() calls
// checkAndDispNotice(nullptr), and its chain still ends here without a test of its own.
void run(const MapBaseWnd::Continuation& next)
{
    if (next)
        next();
}

// Codes 107, 109, 112 and 113 lie close to these but have branches of their own in opened(), while
// 108 belongs to neither group and falls through to its last branch.
bool isResultCode(int code)
{
    return (code >= 101 && code <= 106) || code == 110 || code == 111;
}

// A matching node is removed with its whole subtree, so the search does not go down into it; it
// goes down only into children with another name.
void removeNamedDescendants(engine::Node* node, const std::string& name)
{
    if (!node)
        return;
    // Matches are gathered first and removed after the loop, because removing a child while
    // getChildren() is being walked would change the container under the iterator.
    std::vector<engine::Node*> doomed;
    for (engine::Node* child : node->getChildren()) {
        if (child->getName() == name)
            doomed.push_back(child);
        else
            removeNamedDescendants(child, name);
    }
    for (engine::Node* child : doomed)
        child->removeFromParentAndCleanup(true);
}

} // namespace

// Picks one branch by the create code, and the map kind where it matters, and starts that branch's
// chain. Dialogs and requests finish later through callbacks, so this method returns while the
// chain may still be running.
void MapBaseWnd::opened()
{
    // Taps are locked before a branch is chosen. Whichever branch runs must give them back, at
    // once or in the last callback of its chain, or the map stays frozen.
    setTapable(false);
    GameManager* manager = GameManager::getInstance();
    const PlayerData* player = manager->getMyPlayerData();
    // The button needs loaded player data, a recovery time that has run down to zero or less, and
    // the completed rolling tutorial.
    if (player && player->getRemainingTimeBeforeRecoveryRolling() <= 0 &&
        TutorialInfo::getInstance()->isCompletedTutorial(TUTORIAL_ROLLING))
        _rollingButton = createRollingButton();
    scheduleUpdate();

    const int code = getCreateCode();
    const MapInfo::EMapType kind = getMapType();
    // A result goes one of three ways: the festival has its own dialog, a board-game map with a
    // purchase still pending sends that purchase and shows no result dialog, and the rest take the
    // common result path.
    if (isResultCode(code)) {
        SugorokuInfo* sugoroku = SugorokuInfo::getInstance();
        if (kind == MapInfo::FEST) {
            dispFestResultDialog(static_cast<ECreateCode>(code));
        } else if (kind == MapInfo::SUGOROKU && sugoroku->isPendingBuyCommodity()) {
            // The mark is cleared before the request goes out, so opening the map again does not
            // send the same purchase twice.
            sugoroku->setPendingBuyCommodity(false);
            const CommodityMast* row = CommodityInfo::getInstance()->GetCommodityMast(SUGOROKU_PENDING_COMMODITY_ROW);
            // The reply can come after the window is gone. The weak handle is tested before
            // anything of the window is touched.
            std::weak_ptr<bool> alive = getAliveHandle();
            HttpInfo::getInstance()->reqSugorokuBuyCommodity(
                [this, alive](HttpData* reply) {
                    if (alive.expired())
                        return;
                    // When the event has ended, taps return only after the end dialog's callback.
                    // Another result code, or a null reply, unlocks the map directly.
                    if (reply && reply->systemResultCode == RESULT_EVENT_END) {
                        openToFrontOrGoOn(EventEndDialog::create(), [this](EResultCode) { setTapable(true); });
                        return;
                    }
                    setTapable(true);
                },
                row ? row->commodityId : SUGOROKU_PENDING_COMMODITY_ROW, HttpInfo::DiscountFlag::OFF, 0);
        } else {
            dispResultDialog(static_cast<ECreateCode>(code));
        }
    } else if (code == 107 || code == 112 || code == 113) {
        // Unlocked first, because the dialog below is optional and has no callback that could do
        // it later.
        setTapable(true);
        GogoPomuInfo* gogo = GogoPomuInfo::getInstance();
        const int lastStage = manager->getGameData()->getLastStageId();
        // The dialog needs four things together: the normal map, an open mission, a streak above
        // zero before this play, and a last stage that was the mission's target.
        if (kind == MapInfo::NORMAL && gogo->isOpenMission() && gogo->getBeforeSerialClearCount() > 0 &&
            gogo->isLastTimeTargetStage(lastStage)) {
            // With 3 attendants the end dialog is made, with 2 or fewer the fail dialog.
            BaseWnd* dialog = gogo->getAttendNum() > GOGO_ATTEND_END
                                  ? static_cast<BaseWnd*>(GogoPomuMemberEndDialog::create())
                                  : static_cast<BaseWnd*>(GogoPomuMemberFailDialog::create());
            openDialog(dialog, nullptr, getZOrderForOpenShopDialog(), _mapPlayer);
        }
    } else if (code == 109) {
        // Taps stay locked while the message is up; its callback unlocks them if the window still
        // exists.
        CommonDialog::showMessageDialog(getLocalizedString("LS_MSG_FEST_TERM_END"),
                                        getLocalizedString("LS_TEXT_FEST_TERM_END"), CommonDialog::TYPE_CLOSE,
                                        [alive = getAliveHandle(), this](EResultCode) {
                                            if (!alive.expired())
                                                setTapable(true);
                                        });
    } else if (code >= 0 && code <= 7) {
        setTapable(true);
        TutorialManager* tutorial = TutorialManager::getInstance();
        if (tutorial->isPlaying()) {
            // With code 6 the tutorial is still played below, but no notices are hooked to its
            // end.
            if (code != 6) {
                getEventManager().addOneTimeListener(EventManager::EVENT_TUTORIAL_END,
                                                     [this](engine::EventCustom*) { checkAndDispNotice(nullptr); });
            }
            playTutorial(tutorial->getCurrentTutorial()->tutorialId);
        } else if (!checkAndPlayMapUnlockAfterTutorial(player ? player->getUnlockedMapId() : 0)) {
            // Reached when no tutorial is playing and no map-unlock tutorial was started. The
            // order is rainbow flags, then notices, then the latest stage's dialog, so that dialog
            // does not open over the notices.
            checkAndChangeRainbowFlagMode(whileAlive([this] {
                tryCheckAndDispNotice(whileAlive([this] {
                    GameManager* game = GameManager::getInstance();
                    // openLatestStageInfo() raises this flag on another map kind and closes that
                    // window; the normal map opened next finds it here.
                    if (!game->getOpenLatestStageInfo())
                        return;
                    // Cleared before the kind is tested, so one request is used up by one map
                    // window and does not open the stage again on a later visit.
                    game->setOpenLatestStageInfo(false);
                    if (getMapType() == MapInfo::NORMAL)
                        openLatestStageInfo();
                }));
            }));
        }
    } else if (code == 8 || code == 9) {
        AnimationResourceManager* animations = AnimationResourceManager::getInstance();
        // The title screen's animation data is dropped here if it is still loaded.
        if (animations->isDataKeyExists(TITLE_DATA_KEY))
            animations->removeData(TITLE_DATA_KEY);
        setTapable(true);
        // Must be raised before the chain starts: tryCheckAndDispNotice() tests this flag and
        // would otherwise skip the notices.
        manager->setShowNewsAtMap(true);
        // Each step receives the rest as its continuation: great flags, rainbow flags, tutorial,
        // notices, then the map tutorials. The whileAlive() wrappers end the chain if the window
        // goes away between two steps.
        checkAndChangeGreatFlagMode(whileAlive([this] {
            checkAndChangeRainbowFlagMode(whileAlive([this] {
                checkAndPlayTutorial(whileAlive([this] {
                    tryCheckAndDispNotice(whileAlive([this] {
                        // The dinner tutorial comes first; the event map's tutorial is considered
                        // only when the dinner one did not start.
                        if (!checkAndPlayDinnerMapUnlockTutorial())
                            checkEventMapFirstTutorial();
                    }));
                }));
            }));
        }));
    } else {
        // No chain is started for these codes; the map must not stay frozen.
        setTapable(true);
    }

    // The daily-mission notice does not wait for the step above.
    checkAndDailyMissionNotice(whileAlive([this] { dispPackNoticeDialog(nullptr); }));
    checkSaleAnnounce();
    // Set when the synchronous part is done. Dialogs and replies of the chains above may still be
    // outstanding at this point.
    _opened = true;
}

// --- result dialogs ---

void MapBaseWnd::dispResultDialog(ECreateCode code)
{
    // The kind is read now and copied into the delayed callback, which therefore needs nothing
    // from the window when it runs. The music follows this timer and does not wait for the
    // dialogs.
    const MapInfo::EMapType kind = getMapType();
    CommonUtil::Delay(
        this,
        [kind] {
            AudioManager* audio = AudioManager::getInstance();
            switch (kind) {
            case MapInfo::CRAFT:
                audio->changeBgm(BGM_CRAFT, true);
                return;
            case MapInfo::DOJO:
                // The rank-up dialog starts the music itself when it shows.
                if (!DojoInfo::getInstance()->hasRankUpToShow())
                    audio->changeBgm(BGM_DOJO, true);
                return;
            case MapInfo::SUGOROKU:
                audio->changeBgm(BGM_SUGOROKU, true);
                return;
            case MapInfo::EVENT: {
                // An event's own music: a first part played once before a looping second part, or one loop.
                AudioManager::BGM first = 0;
                AudioManager::BGM second = 0;
                const std::string& eventId = GameManager::getInstance()->getGameData()->getLastEventId();
                // The lookup fills both ids. If it fails, or leaves the first at 0, the ordinary
                // map music plays.
                if (!EventInfo::getInstance()->getEventBgm(first, second, eventId, false) || first == 0) {
                    audio->changeBgm(BGM_MAP, true);
                    return;
                }
                if (second == 0) {
                    audio->changeBgm(first, true);
                    return;
                }
                // The second part is loaded before the first starts, so it is ready when the first
                // ends. It is queued after changeBgm(), as the follower of the piece just started.
                audio->preload(second, [first, second](bool) {
                    AudioManager::getInstance()->changeBgm(first, false);
                    AudioManager::getInstance()->setNextBgm(second, true);
                });
                return;
            }
            default:
                audio->changeBgm(BGM_MAP, true);
                return;
            }
        },
        code == CODE_FAILED ? MUSIC_DELAY_FAILED : MUSIC_DELAY);
    // The result dialog is the continuation of the dinner-challenge dialog, so the two do not open
    // on top of each other.
    openDinnerChallengeClearDialog(static_cast<ECreateCode>(0), whileAlive([this, code] { openResultDialog(code); }));
}

void MapBaseWnd::dispFestResultDialog(ECreateCode code)
{
    CommonUtil::Delay(
        this, [] { AudioManager::getInstance()->changeBgm(BGM_FEST, true); },
        code == CODE_FAILED ? MUSIC_DELAY_FAILED : MUSIC_DELAY);
    ResultDialog* dialog = ResultDialog::createWithCode(code);
    // Without a dialog there is no close callback, so the taps are given back here.
    if (!dialog) {
        setTapable(true);
        return;
    }
    openDialog(
        dialog,
        [this](EResultCode result) {
            // Locked again when the dialog closes, since follow-up dialogs and tutorials may come.
            // The close, retry and remaining cases below each unlock the map in their own way.
            setTapable(false);
            // Also set here because the player may close the dialog before the delayed change
            // above has run.
            AudioManager::getInstance()->changeBgm(BGM_FEST, true);
            const int lastStage = GameManager::getInstance()->getGameData()->getLastStageId();
            if (result == ResultDialog::RESULT_CLOSE) {
                onCloseFestResultDialog(whileAlive(
                    [this] { checkAndPlayTutorial(whileAlive([this] { setTapable(true); })); }));
                return;
            }
            if (result == ResultDialog::RESULT_RETRY) {
                // The stage id was read before the follow-ups and travels by value, so the retry
                // is for the stage just played even if the last stage changes meanwhile. With a
                // resource download pending, the player is left on the map instead.
                onCloseFestResultDialog(whileAlive([this, lastStage] {
                    checkAndPlayTutorial(whileAlive([this, lastStage] {
                        if (_resourceDownloadPending)
                            setTapable(true);
                        else
                            dispFestStageDialog(lastStage);
                    }));
                }));
                return;
            }
            setTapable(true);
        },
        getZOrderForOpenShopDialog(), _mapPlayer);
}

// --- flag modes ---

void MapBaseWnd::checkAndChangeGreatFlagMode(const Continuation& next)
{
    // next runs at once when the tutorial row is missing, the tutorial is completed, or no map is
    // in the mode. Otherwise it is handed to the great-flag tutorial after the animation and
    // dialog.
    TutorialInfo* tutorials = TutorialInfo::getInstance();
    if (!tutorials->GetTutorialMast(TUTORIAL_GREAT_FLAG) || tutorials->isCompletedTutorial(TUTORIAL_GREAT_FLAG)) {
        run(next);
        return;
    }
    std::vector<int> maps;
    for (const MapMast* row : _mapRows) {
        if (row && isGreatFlagMode(row->mapId))
            maps.push_back(row->mapId);
    }
    if (maps.empty()) {
        run(next);
        return;
    }
    // Only the first map goes through the full change; the buttons of the others are simply set.
    // With maps 3, 5 and 6, map 3 is changed here and the loop from index 1 handles 5 and 6.
    changeGreatFlagMode(maps.front(), whileAlive([this, maps, next] {
        GameManager* manager = GameManager::getInstance();
        for (size_t i = 1; i < maps.size(); ++i) {
            for (const StageMast* stage : manager->getStageMastList(maps[i]))
                playStageButtonStop(stage->stageId, STAGE_BUTTON_PLAIN);
        }
        GreatFlagDialog* dialog = GreatFlagDialog::create();
        // A dialog that cannot be made is skipped and the tutorial still starts, so the chain is
        // not lost.
        if (!dialog) {
            playGreatFlagTutorial(next);
            return;
        }
        openDialogToFront(dialog, [this, next](EResultCode) { playGreatFlagTutorial(next); });
    }));
}

void MapBaseWnd::checkAndChangeRainbowFlagMode(const Continuation& next)
{
    // Without challenge data a rainbow stage still on display is taken back. The lottery flag is
    // cleared in both cases, and next runs before this method returns.
    EventInfo* events = EventInfo::getInstance();
    if (events->getRainbowFlagChallengeDataList().empty())
        revertRainbowFlagMode();
    events->setLotteryFlag(false);
    run(next);
}

void MapBaseWnd::revertRainbowFlagMode()
{
    // 0 means that no stage is shown as a rainbow stage, which makes a second call do nothing.
    if (_rainbowStage == 0)
        return;
    // The button is reset while _rainbowStage still holds its id; clearing the field first would
    // lose which button to reset.
    playStageButtonStop(_rainbowStage, STAGE_BUTTON_PLAIN);
    _rainbowStage = 0;
    removeNamedDescendants(_scrollContainer, RAINBOW_ICON_NAME);
}

// --- daily-mission notices ---

void MapBaseWnd::checkAndDailyMissionNotice(const Continuation& next)
{
    // The paths all lead to the power-mission dialog, which in turn runs next, so the caller's
    // step follows whether or not there was a notice.
    MissionInfo* missions = MissionInfo::getInstance();
    if (missions->isNoticeEmpty()) {
        dispPowerDailyMissionAchievementDialog(next);
        return;
    }
    const DailyMissionData notice = missions->getNotice();
    DailyMissionDialog* dialog =
        notice.dailyMissionLotSeq != 0 ? DailyMissionDialog::createWithData(getMapType(), notice) : nullptr;
    // An empty notice, or one whose dialog cannot be made, is skipped: the chain goes on.
    if (!dialog) {
        dispPowerDailyMissionAchievementDialog(next);
        return;
    }
    openDialogToFront(dialog, [this, next](EResultCode) { dispPowerDailyMissionAchievementDialog(next); });
}

void MapBaseWnd::dispPowerDailyMissionAchievementDialog(const Continuation& next)
{
    BaseWnd* dialog = MissionInfo::getInstance()->existEventPowerDailyMissionJustAchieved()
                          ? EventPowerDailyMissionAchievementDialog::create()
                          : nullptr;
    if (!dialog) {
        run(next);
        return;
    }
    openDialog(dialog, [next](EResultCode) { run(next); }, getZOrderForOpenShopDialog(), _mapPlayer);
}

// --- the notice chain ---

bool MapBaseWnd::tryCheckAndDispNotice(const Continuation& next)
{
    // False means that next has already run, not that it was dropped, so a caller must not run it
    // again. True means that the notices have started and next follows when they end.
    if (!GameManager::getInstance()->getShowNewsAtMap()) {
        run(next);
        return false;
    }
    checkAndDispNotice(next);
    return true;
}

void MapBaseWnd::checkAndDispNotice(const Continuation& next)
{
    GameManager* manager = GameManager::getInstance();
    // Lowered before the request, so another check made while the reply is pending does not start
    // a second chain.
    manager->setShowNewsAtMap(false);
    setTapable(false);
    std::weak_ptr<bool> alive = getAliveHandle();
    // The reply's success value is not used: the chain goes on with whatever notice data there is.
    NoticeInfo::getInstance()->reqNoticeData([this, alive, next](bool) {
        if (alive.expired())
            return;
        GameManager* game = GameManager::getInstance();
        const PlayerData* player = game->getMyPlayerData();
        const GameData* play = game->getGameData();
        constexpr int FIRST_STAGE = 1;
        constexpr int CODE_LEFT_PUZZLE = 104;
        // A beginner gets only the login bonus. That is a player without data, without stage 1
        // cleared, or coming back to a non-event map from stage 1 with code 104. With stage 1
        // cleared and code 101 the full chain runs.
        const bool beginner = !player || !player->getPlayerClearedStageData(FIRST_STAGE) ||
                              (getMapType() != MapInfo::EVENT && play->getLastStageId() == FIRST_STAGE &&
                               getCreateCode() == CODE_LEFT_PUZZLE);
        // Taps return before next runs, so next may lock them again for a dialog of its own.
        const Continuation finish = whileAlive([this, next] {
            setTapable(true);
            run(next);
        });
        if (beginner) {
            dispLoginBonusDialog(finish);
            return;
        }
        // Each step starts when the previous one has finished.
        auto step = [this](std::function<void(const Continuation&)> body) {
            // Wraps the continuation as well as the step, so a reply that arrives after the window
            // has gone stops the chain. A step has to call its continuation in the end, or finish
            // is not reached and taps stay locked.
            return [this, body = std::move(body)](const Continuation& then) { body(whileAlive(then)); };
        };
        std::vector<std::function<void(const Continuation&)>> steps = {
            step([](const Continuation& then) { GachaInfo::getInstance()->reqGetGachaLineup(then); }),
            step([this](const Continuation& then) { dispLoginBonusDialog(then); }),
            step([this](const Continuation& then) { dispFriendInviteDialog(then); }),
            step([](const Continuation& then) {
                GameManager::getInstance()->reqGetOfferwallRewardList(false, false, then);
            }),
            step([this](const Continuation& then) { dispRankingDialog(then); }),
            step([this](const Continuation& then) { dispBannerDialog(then); }),
            step([this](const Continuation& then) { dispPackNewsDialog(then); }),
            step([this](const Continuation& then) { dispSpecialEventDialog(then); }),
            step([](const Continuation& then) {
                // The messaging event takes no callback, so the step carries on by itself.
                FirebaseManager::getInstance()->inAppMessagingStartUpEvent();
                run(then);
            }),
            step([this](const Continuation& then) { dispGiftGetNpcCloverDialog(then); }),
            step([this](const Continuation& then) { dispOvertake(then); }),
        };
        // Folded from the end: each step's continuation is the rest of the chain.
        Continuation rest = finish;
        // With steps A and B, rest is first finish, then "B, then finish", then "A, then the
        // rest". The lambdas hold copies, because steps and rest are gone by the time late replies
        // arrive.
        for (auto it = steps.rbegin(); it != steps.rend(); ++it)
            rest = [body = *it, rest] { body(rest); };
        rest();
    });
}

void MapBaseWnd::showInterstitial()
{
    // Asks for the placement before playing it; if the answer is no, nothing happens.
    IronSourceManager* ads = IronSourceManager::getInstance();
    if (ads->isInterstitial("After_Notice"))
        ads->interstitialAfterNotice();
}
