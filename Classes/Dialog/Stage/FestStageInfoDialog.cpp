/*
 * Hands out a festival stage dialog only after initWithStageId has succeeded; a failed one is
 * deleted.
 */
#include "Dialog/Stage/FestStageInfoDialog.h"

FestStageInfoDialog* FestStageInfoDialog::createWithStageId(int stageId)
{
    auto* dialog = new FestStageInfoDialog();
    if (!dialog->initWithStageId(stageId)) {
        delete dialog;
        return nullptr;
    }
    dialog->autorelease();
    return dialog;
}
