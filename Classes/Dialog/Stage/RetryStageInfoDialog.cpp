/*
 * Feeds the last stage id from the game data into the inherited build, so neither create() nor its
 * caller has to name a stage.
 */
#include "Dialog/Stage/RetryStageInfoDialog.h"

#include "App/GameData.h"
#include "App/GameManager.h"

RetryStageInfoDialog* RetryStageInfoDialog::create()
{
    auto* dialog = new RetryStageInfoDialog();
    if (!dialog->init()) {
        delete dialog;
        return nullptr;
    }
    dialog->autorelease();
    return dialog;
}

bool RetryStageInfoDialog::init()
{
    return initWithStageId(GameManager::getInstance()->getGameData()->getLastStageId());
}
