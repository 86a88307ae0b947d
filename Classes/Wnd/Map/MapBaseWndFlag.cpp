// Area completion after a play (fireworks, the unlock notice) and the great-flag and rainbow-flag modes
// of the stage buttons.
#include "Wnd/Map/MapBaseWnd.h"

#include "App/GameData.h"
#include "App/GameManager.h"
#include "App/PlayerData.h"
#include "Core/AudioManager.h"
#include "Core/CommonUtil.h"
#include "Core/EventManager.h"
#include "Core/EventName.h"
#include "Data/DinnerInfo.h"
#include "Data/EventData.h"
#include "Data/EventInfo.h"
#include "Data/EventStageInfo.h"
#include "Data/TutorialInfo.h"
#include "Dialog/Event/FireworksDialog.h"
#include "Dialog/Map/GetUnlockDialog.h"
#include "Dialog/Stage/GreatFlagDialog.h"
#include "Master/StageMast.h"
#include "UI/Player/AnimationPlayer.h"

#include <memory>
#include <vector>

namespace {

constexpr int TUTORIAL_GREAT_FLAG = 301;
constexpr AudioManager::SE SE_GREAT_FLAG = 134;
/// Frames between the great-flag change of two stage buttons.
constexpr int GREAT_FLAG_INTERVAL_FRAMES = 5;
/// Frames the flag box of a great-flag challenge shows before its notice.
constexpr int FLAG_BOX_FRAMES = 80;
constexpr int RAINBOW_EFFECT_FRAMES = 70;
constexpr int RAINBOW_BUTTON_FRAMES = 100;
/// The event kind of a great-flag challenge.
constexpr int EVENT_TYPE_GREAT_FLAG_CHALLENGE = 33;
/// Flag levels of a stage.
constexpr int LEVEL_FLAGS = 3;
constexpr int LEVEL_GREAT_FLAG = 4;
constexpr int LEVEL_RAINBOW_FLAG = 5;
constexpr int CODE_FIRST_CLEAR_LAST_STAGE = 105;
constexpr const char* EFFECT_DATA_KEY = "ma_common";

void run(const MapBaseWnd::Continuation& next)
{
    if (next)
        next();
}

/// A player of the map's common animation that plays once and removes itself; onEnd runs first.
AnimationPlayer* playOnceAndRemove(const char* animation, const std::function<void()>& onEnd)
{
    AnimationPlayer* player = AnimationPlayer::create(EFFECT_DATA_KEY);
    if (!player)
        return nullptr;
    player->setPlayEndCallback([onEnd](ss::Player* ended) {
        ended->setPlayEndCallback(nullptr);
        if (onEnd)
            onEnd();
        ended->removeFromParentAndCleanup(true);
    });
    player->ss::Player::play(animation, 1, 0);
    return player;
}

} // namespace

void MapBaseWnd::goOnWithoutDialog(const ResultCallback& callback)
{
    // A dialog that cannot be made must not leave the map frozen or a chain waiting for its close.
    if (!_closing)
        setTapable(true);
    if (callback)
        callback(E_RESULT_CANCEL);
}

void MapBaseWnd::openToFrontOrGoOn(BaseWnd* dialog, const ResultCallback& callback)
{
    if (!dialog) {
        goOnWithoutDialog(callback);
        return;
    }
    openDialogToFront(dialog, callback);
}

void MapBaseWnd::openUnderHeaderOrGoOn(BaseWnd* dialog, const ResultCallback& callback)
{
    if (!dialog) {
        goOnWithoutDialog(callback);
        return;
    }
    openDialogUnderHeader(dialog, callback);
}

bool MapBaseWnd::isMapFlagsComplete(int mapId, int level)
{
    switch (getMapType()) {
    case MapInfo::EVENT: {
        const EventStageInfo* stages = EventStageInfo::getInstance();
        return level == LEVEL_FLAGS ? stages->isFlagCompleted(mapId) : stages->isGreatFlagCompleted(mapId);
    }
    case MapInfo::DINNER: {
        const DinnerInfo* dinner = DinnerInfo::getInstance();
        return level == LEVEL_FLAGS ? dinner->isStarCompleted(mapId) : dinner->isGreatFlagCompleted(mapId);
    }
    default: break;
    }
    const PlayerData* me = GameManager::getInstance()->getMyPlayerData();
    if (!me)
        return false;
    if (level == LEVEL_FLAGS)
        return me->isFlagCompleted(mapId);
    if (level == LEVEL_GREAT_FLAG)
        return me->isGreatFlagCompleted(mapId);
    return me->isRainbowFlagCompleted(mapId);
}

void MapBaseWnd::playFireworks(int type, const Continuation& ended)
{
    setVisibleUI(false);
    openToFrontOrGoOn(FireworksDialog::createWithType(static_cast<FireworksDialog::EFireworksType>(type)),
                      [ended](EResultCode) { run(ended); });
}

void MapBaseWnd::dispAreaComplete(const Continuation& next)
{
    GameData* play = GameManager::getInstance()->getGameData();
    const int stageId = play->getLastStageId();
    const int mapId = mapIdOfStage(stageId);
    const int before = play->getLastNumStar();
    const int after = getStageStarCount(stageId);
    const MapInfo::EMapType kind = getMapType();
    if (after <= before) {
        run(next);
        return;
    }

    // The plain fireworks' end: a still map, the header back.
    const auto simpleEnd = [this, next] {
        setTapable(false);
        setVisibleUI(true);
        run(next);
    };

    if (after == LEVEL_FLAGS && isMapFlagsComplete(mapId, LEVEL_FLAGS)) {
        int type = FireworksDialog::FLAG_COMPLETE;
        if (kind == MapInfo::DINNER)
            type = FireworksDialog::DINNER_FLAG_COMPLETE;
        else if (kind == MapInfo::EVENT &&
                 EventInfo::getInstance()->getEventData(getEventId(), EVENT_TYPE_GREAT_FLAG_CHALLENGE))
            type = FireworksDialog::FLAG_COMPLETE_CHALLENGE;
        playFireworks(type, [this, kind, type, mapId, next] {
            setVisibleUI(true);
            if (kind == MapInfo::EVENT && type == FireworksDialog::FLAG_COMPLETE) {
                setTapable(false);
                run(next);
                return;
            }
            if (kind == MapInfo::EVENT) {
                changeGreatFlagMode(mapId, [this, next] {
                    setVisibleUI(false);
                    setTapable(false);
                    EventManager::dispatch(EventName::EVENT_VISIBLE_TREASURE_FLAG_BOX);
                    CommonUtil::DelayFrame(
                        this,
                        [this, next] {
                            setVisibleUI(true);
                            setTapable(true);
                            openToFrontOrGoOn(GreatFlagDialog::create(), [this, next](EResultCode) {
                                setTapable(false);
                                run(next);
                            });
                        },
                        FLAG_BOX_FRAMES);
                });
                return;
            }
            dispGetUnlock([this, kind, mapId, next] {
                if (kind == MapInfo::DINNER) {
                    setTapable(false);
                    run(next);
                    return;
                }
                changeGreatFlagMode(mapId, [this, next] {
                    openToFrontOrGoOn(GreatFlagDialog::create(), [this, next](EResultCode) {
                        playGreatFlagTutorial([this, next] {
                            setTapable(false);
                            run(next);
                        });
                    });
                });
            });
        });
        return;
    }
    if (after == LEVEL_GREAT_FLAG && isMapFlagsComplete(mapId, LEVEL_GREAT_FLAG)) {
        playFireworks(FireworksDialog::GREAT_FLAG_COMPLETE, simpleEnd);
        return;
    }
    const PlayerData* me = GameManager::getInstance()->getMyPlayerData();
    if (after == LEVEL_RAINBOW_FLAG && me && me->isRainbowFlagCompleted(mapId)) {
        playFireworks(FireworksDialog::RAINBOW_FLAG_COMPLETE, simpleEnd);
        return;
    }
    if (static_cast<int>(getCreateCode()) == CODE_FIRST_CLEAR_LAST_STAGE) {
        if (kind == MapInfo::DINNER) {
            run(next);
            return;
        }
        playFireworks(FireworksDialog::MAP_CLEAR, simpleEnd);
        return;
    }
    run(next);
}

void MapBaseWnd::dispGetUnlock(const Continuation& next)
{
    const StageMast* row =
        GameManager::getInstance()->getStageMast(GameManager::getInstance()->getGameData()->getLastStageId());
    const PlayerData* me = GameManager::getInstance()->getMyPlayerData();
    GetUnlockDialog* dialog = row && me && !me->isUnlockedMap(row->mapId + 1) ? GetUnlockDialog::create() : nullptr;
    if (!dialog) {
        run(next);
        return;
    }
    openDialogUnderHeader(dialog, [this, next](EResultCode) {
        setTapable(false);
        run(next);
    });
}

void MapBaseWnd::changeGreatFlagMode(int mapId, const Continuation& next)
{
    setVisibleUI(false);
    setTapable(false);
    scrollMap(
        mapId,
        [this, mapId, next] {
            playStageButtonGreatFlagMode(
                mapId,
                [this, next] {
                    setVisibleUI(true);
                    setTapable(true);
                    run(next);
                },
                GREAT_FLAG_INTERVAL_FRAMES);
        },
        1.0f);
}

void MapBaseWnd::playStageButtonGreatFlagMode(int mapId, const Continuation& next, int intervalFrames)
{
    std::vector<int> stages;
    for (const StageMast* row : GameManager::getInstance()->getStageMastList(mapId))
        if (row)
            stages.push_back(row->stageId);
    // With no stage to change nothing would ever end the mode.
    if (stages.empty()) {
        run(next);
        return;
    }
    const int last = stages.back();
    for (size_t k = 0; k < stages.size(); ++k) {
        const int stageId = stages[k];
        CommonUtil::DelayFrame(
            this,
            [this, stageId, last, next] {
                AudioManager::getInstance()->playSE(SE_GREAT_FLAG);
                playStageButton(stageId, ACTION_GREAT_FLAG_CHANGE, BUTTON_UNLOCKED, [this, stageId, last, next] {
                    if (stageId == last)
                        run(next);
                    playStageButtonStop(stageId, BUTTON_HIGH);
                });
            },
            static_cast<int>(k) * intervalFrames);
    }
}

void MapBaseWnd::playGreatFlagTutorial(const Continuation& next)
{
    TutorialInfo* tutorials = TutorialInfo::getInstance();
    if (!tutorials->GetTutorialMast(TUTORIAL_GREAT_FLAG) || getMapType() == MapInfo::EVENT ||
        tutorials->isCompletedTutorial(TUTORIAL_GREAT_FLAG)) {
        run(next);
        return;
    }
    if (next)
        getEventManager().addOneTimeListener(EventManager::EVENT_TUTORIAL_COMPLETED,
                                             [next](engine::EventCustom*) { next(); });
    startTutorial(TUTORIAL_GREAT_FLAG);
}

void MapBaseWnd::changeRainbowFlagMode(const Continuation& next)
{
    const bool wasTapable = _tapable;
    setVisibleUI(false);
    setTapable(false);
    const auto play = [this, wasTapable, next] {
        playStageButtonRainbowFlagMode([this, wasTapable, next] {
            setVisibleUI(true);
            setTapable(wasTapable);
            run(next);
        });
    };
    const std::map<int, bool>& challenges = EventInfo::getInstance()->getRainbowFlagChallengeDataList();
    if (challenges.empty()) {
        play();
        return;
    }
    scrollMap(mapIdOfStage(challenges.begin()->first), play, 1.0f);
}

void MapBaseWnd::playStageButtonRainbowFlagMode(const Continuation& next)
{
    std::vector<int> stages;
    for (const auto& [stageId, entered] : EventInfo::getInstance()->getRainbowFlagChallengeDataList())
        if (!entered && getStageButton(stageId))
            stages.push_back(stageId);
    if (stages.empty()) {
        run(next);
        return;
    }
    if (AnimationPlayer* whole = playOnceAndRemove("anm_rainbow_all/rainbow_all", nullptr))
        addChild(whole);
    for (size_t i = 0; i < stages.size(); ++i) {
        const int stageId = stages[i];
        const Continuation ended = i == 0 ? next : Continuation();
        CommonUtil::DelayFrame(
            this,
            [this, stageId, ended] {
                AnimationPlayer* effect = playOnceAndRemove("anm_stage_rainbow/stage_rainbow", ended);
                if (!effect) {
                    run(ended);
                    return;
                }
                effect->setPosition(convertStageBtnPosToMapPos(stageId));
                if (_scrollContainer)
                    _scrollContainer->addChild(effect);
                else
                    addChild(effect);
            },
            RAINBOW_EFFECT_FRAMES);
        CommonUtil::DelayFrame(
            this,
            [this, stageId] {
                playStageButton(stageId, ACTION_RAINBOW_CHANGE, BUTTON_HIGH,
                                [this, stageId] { playStageButtonStop(stageId, BUTTON_RAINBOW); });
            },
            RAINBOW_BUTTON_FRAMES);
    }
}
