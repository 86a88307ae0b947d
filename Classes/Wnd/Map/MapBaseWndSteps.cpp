// The opening of a map window and the steps of its road after a stage. Every step takes a continuation
// and calls it exactly once; the steps here have nothing to show yet and call it at once.
#include "Wnd/Map/MapBaseWnd.h"

#include "App/GameManager.h"
#include "App/PlayerData.h"
#include "Core/CommonUtilParts.h"
#include "Core/TutorialManager.h"
#include "Data/TutorialInfo.h"
#include "Dialog/Stage/StageInfoDialog.h"
#include "Master/TutorialMast.h"
#include "UI/Player/AnimationPartSprite.h"
#include "UI/Player/AnimationPlayer.h"

namespace {

constexpr int TUTORIAL_ROLLING = 90301;

void run(const MapBaseWnd::Continuation& next)
{
    if (next)
        next();
}

} // namespace

void MapBaseWnd::opened()
{
    setTapable(false);
    const PlayerData* player = GameManager::getInstance()->getMyPlayerData();
    if (player && player->getRemainingTimeBeforeRecoveryRolling() <= 0 &&
        TutorialInfo::getInstance()->isCompletedTutorial(TUTORIAL_ROLLING))
        _rollingButton = createRollingButton();
    scheduleUpdate();
    setTapable(true);
    TutorialManager* tutorial = TutorialManager::getInstance();
    if (tutorial->isPlaying())
        playTutorial(tutorial->getCurrentTutorial()->tutorialId);
    checkAndDailyMissionNotice(whileAlive([this] { dispPackNoticeDialog(nullptr); }));
    checkSaleAnnounce();
    _opened = true;
}

void MapBaseWnd::dispStageDialog(int stageId)
{
    openDialogUnderHeader(StageInfoDialog::createWithStageId(stageId),
                          [this, stageId](EResultCode code) { onCloseStageDialog(stageId, code); });
}

void MapBaseWnd::onCloseStageDialog(int /*stageId*/, EResultCode /*code*/) {}

void MapBaseWnd::checkAndPlayTutorial(const Continuation& next)
{
    run(next);
}

bool MapBaseWnd::checkAndPlayMapUnlockTutorial(int /*mapId*/)
{
    return false;
}

bool MapBaseWnd::checkAndPlayMapUnlockAfterTutorial(int /*mapId*/)
{
    return false;
}

bool MapBaseWnd::checkAndPlayDinnerMapUnlockTutorial()
{
    return false;
}

void MapBaseWnd::checkAndDailyMissionNotice(const Continuation& next)
{
    run(next);
}

void MapBaseWnd::dispPackNoticeDialog(const Continuation& next)
{
    run(next);
}

bool MapBaseWnd::tryCheckAndDispNotice(const Continuation& next)
{
    if (!GameManager::getInstance()->getShowNewsAtMap()) {
        run(next);
        return false;
    }
    checkAndDispNotice(next);
    return true;
}

void MapBaseWnd::checkAndDispNotice(const Continuation& next)
{
    GameManager::getInstance()->setShowNewsAtMap(false);
    run(next);
}

void MapBaseWnd::dispLoginBonusDialog(const Continuation& next)
{
    run(next);
}

void MapBaseWnd::dispBannerDialog(const Continuation& next)
{
    run(next);
}
