#include "Dialog/Map/OvertakeStageDialog.h"

#include "Data/NoticeInfo.h"

OvertakeStageDialog* OvertakeStageDialog::create()
{
    auto* dialog = new OvertakeStageDialog();
    if (!dialog->init()) {
        delete dialog;
        return nullptr;
    }
    dialog->autorelease();
    return dialog;
}

bool OvertakeStageDialog::init()
{
    _bragCount = static_cast<int>(NoticeInfo::getInstance()->getStageOvertakeBragDataList().size());
    _ticked.assign(static_cast<size_t>(_bragCount), true);
    _bragSent = false;
    return OvertakeBaseDialog::init();
}

std::string OvertakeStageDialog::getMotionName()
{
    return "overtake_stage_" + std::to_string(_bragCount);
}

void OvertakeStageDialog::closed()
{
    NoticeInfo::getInstance()->clearStageOverTakeBragData();
    OvertakeBaseDialog::closed();
}
