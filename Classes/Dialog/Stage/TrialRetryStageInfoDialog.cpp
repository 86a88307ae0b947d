/*
 * Leaves the choice of stage to the game data: init uses the last stage id held there, which must
 * be right before create runs.
 */
#include "Dialog/Stage/TrialRetryStageInfoDialog.h"

#include "App/GameData.h"
#include "App/GameManager.h"

TrialRetryStageInfoDialog* TrialRetryStageInfoDialog::create()
{
    auto* dialog = new TrialRetryStageInfoDialog();
    if (!dialog->init()) {
        delete dialog;
        return nullptr;
    }
    dialog->autorelease();
    return dialog;
}

bool TrialRetryStageInfoDialog::init()
{
    return initWithStageId(GameManager::getInstance()->getGameData()->getLastStageId());
}
