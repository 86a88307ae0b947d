/*
 * Opens the festival start dialog again for the stage played last: init takes the id from the game
 * data, which must exist by then, and hands it to initWithStageId.
 */
#include "Dialog/Stage/FestRetryStageInfoDialog.h"

#include "App/GameData.h"
#include "App/GameManager.h"

FestRetryStageInfoDialog* FestRetryStageInfoDialog::create()
{
    auto* dialog = new FestRetryStageInfoDialog();
    if (!dialog->init()) {
        delete dialog;
        return nullptr;
    }
    dialog->autorelease();
    return dialog;
}

bool FestRetryStageInfoDialog::init()
{
    return initWithStageId(GameManager::getInstance()->getGameData()->getLastStageId());
}
