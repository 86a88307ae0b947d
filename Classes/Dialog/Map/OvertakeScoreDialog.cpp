#include "Dialog/Map/OvertakeScoreDialog.h"

#include "Data/NoticeInfo.h"

OvertakeScoreDialog* OvertakeScoreDialog::create()
{
    auto* dialog = new OvertakeScoreDialog();
    if (!dialog->init()) {
        delete dialog;
        return nullptr;
    }
    dialog->autorelease();
    return dialog;
}

bool OvertakeScoreDialog::init()
{
    if (!OvertakeBaseDialog::init())
        return false;
    makeButtonWithResultCode(_mainPlayer, "button_common_close2_1", E_RESULT_OK);
    return true;
}

void OvertakeScoreDialog::closed()
{
    NoticeInfo::getInstance()->clearScoreOverTakeData();
    OvertakeBaseDialog::closed();
}
