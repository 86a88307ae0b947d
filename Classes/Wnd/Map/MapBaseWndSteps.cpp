// The overtake notices of the result road: the score overtake with the record notice after it, the brag of
// a stage overtake, and the overtake scene over the last played stage. Every step takes a continuation and
// calls it exactly once: after its dialog has closed, or at once when there is nothing to show or its
// dialog cannot be made.
#include "Wnd/Map/MapBaseWnd.h"

#include "App/GameData.h"
#include "App/GameManager.h"
#include "Data/NoticeInfo.h"
#include "Dialog/Map/OvertakeScoreDialog.h"
#include "Dialog/Map/OvertakeStageDialog.h"
#include "Dialog/Map/OvertakeWorldRecordDialog.h"
#include "Wnd/Map/MapStepChain.h"

using mapsteps::run;

void MapBaseWnd::dispOvertakeDialogScore(const Continuation& next)
{
    // The record notice follows the score overtake; a monthly best only when the world record did not rise.
    const auto recordNotice = [this, next] {
        NoticeInfo* notices = NoticeInfo::getInstance();
        const bool world = notices->getWorldRecordUpdateFlag();
        const bool monthly = notices->getMonthlyBestUpdateFlag();
        notices->setRecordUpdateFlags(false, false);
        OvertakeWorldRecordDialog* dialog =
            world || monthly ? OvertakeWorldRecordDialog::createWithData(!world) : nullptr;
        if (!dialog) {
            run(next);
            return;
        }
        openDialogToFront(dialog, [next](EResultCode) { run(next); });
    };
    OvertakeScoreDialog* dialog =
        NoticeInfo::getInstance()->getScoreOvertakeData() ? OvertakeScoreDialog::create() : nullptr;
    if (!dialog) {
        recordNotice();
        return;
    }
    openDialogToFront(dialog, [this, recordNotice](EResultCode) {
        setTapable(false);
        recordNotice();
    });
}

void MapBaseWnd::dispOvertakeDialogStage(const Continuation& next)
{
    const int stageId = GameManager::getInstance()->getGameData()->getLastStageId();
    OvertakeStageDialog* dialog =
        NoticeInfo::getInstance()->isStageOvertakeBragData(stageId) ? OvertakeStageDialog::create() : nullptr;
    if (!dialog) {
        run(next);
        return;
    }
    openDialogToFront(dialog, [this, next](EResultCode) {
        setTapable(false);
        run(next);
    });
}

void MapBaseWnd::dispOvertake(const Continuation& next)
{
    if (NoticeInfo::getInstance()->getStageOvertakeDataList().empty()) {
        run(next);
        return;
    }
    const int stageId = GameManager::getInstance()->getGameData()->getLastStageId();
    const int mapId = mapIdOfStage(stageId);
    if (_myIconMapId == mapId && _myIconStageId == stageId) {
        overtakeProc(next);
        return;
    }
    // The scene plays over the own icon; the map then comes back to the stage just played.
    overtakeProc(whileAlive([this, mapId, stageId, next] { scrollMap(mapId, stageId, next); }));
}
