/*
 * Runs the base stage setup and, once that has succeeded, sets the trial flag in the shared game
 * data; a failed init returns before reaching the flag.
 */
#include "Dialog/Stage/TrialStageInfoDialog.h"

#include "App/GameData.h"
#include "App/GameManager.h"

TrialStageInfoDialog* TrialStageInfoDialog::createWithStageId(int stageId)
{
    auto* dialog = new TrialStageInfoDialog();
    if (!dialog->initWithStageId(stageId)) {
        delete dialog;
        return nullptr;
    }
    dialog->autorelease();
    return dialog;
}

bool TrialStageInfoDialog::initWithStageId(int stageId)
{
    if (!StageInfoDialog::initWithStageId(stageId))
        return false;
    GameManager::getInstance()->getGameData()->setIsTrialStage(true);
    return true;
}
