/*
 * Takes no stage argument: init reads the last stage id from the game data, so that value must be
 * set before create is called.
 */
#include "Dialog/Stage/SugorokuRetryStageInfoDialog.h"

#include "App/GameData.h"
#include "App/GameManager.h"

SugorokuRetryStageInfoDialog* SugorokuRetryStageInfoDialog::create()
{
    auto* dialog = new SugorokuRetryStageInfoDialog();
    if (!dialog->init()) {
        delete dialog;
        return nullptr;
    }
    dialog->autorelease();
    return dialog;
}

bool SugorokuRetryStageInfoDialog::init()
{
    return initWithStageId(GameManager::getInstance()->getGameData()->getLastStageId());
}
