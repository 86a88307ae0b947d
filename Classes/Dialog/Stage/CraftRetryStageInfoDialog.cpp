/*
 * Opens the stage start dialog for the stage last played: init takes no id and passes GameData's
 * last stage to the inherited initWithStageId.
 */
#include "Dialog/Stage/CraftRetryStageInfoDialog.h"

#include "App/GameData.h"
#include "App/GameManager.h"

CraftRetryStageInfoDialog* CraftRetryStageInfoDialog::create()
{
    auto* dialog = new CraftRetryStageInfoDialog();
    if (!dialog->init()) {
        delete dialog;
        return nullptr;
    }
    dialog->autorelease();
    return dialog;
}

bool CraftRetryStageInfoDialog::init()
{
    return initWithStageId(GameManager::getInstance()->getGameData()->getLastStageId());
}
