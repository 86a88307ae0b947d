#include "Dialog/Map/CraftStageInfoDialog.h"

CraftStageInfoDialog* CraftStageInfoDialog::createWithStageId(int stageId)
{
    auto* dialog = new CraftStageInfoDialog();
    if (!dialog->initWithStageId(stageId)) {
        delete dialog;
        return nullptr;
    }
    dialog->autorelease();
    return dialog;
}
