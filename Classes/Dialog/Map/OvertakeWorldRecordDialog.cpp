#include "Dialog/Map/OvertakeWorldRecordDialog.h"

OvertakeWorldRecordDialog* OvertakeWorldRecordDialog::createWithData(bool monthly)
{
    auto* dialog = new OvertakeWorldRecordDialog();
    if (!dialog->initWithData(monthly)) {
        delete dialog;
        return nullptr;
    }
    dialog->autorelease();
    return dialog;
}

bool OvertakeWorldRecordDialog::initWithData(bool monthly)
{
    _monthly = monthly;
    return init();
}

std::string OvertakeWorldRecordDialog::getSsaeName()
{
    return _monthly ? "anm_overtake_world_monthly" : "anm_overtake_world";
}

std::string OvertakeWorldRecordDialog::getMotionName()
{
    return _monthly ? "overtake_world_montyly" : "overtake_world";
}

void OvertakeWorldRecordDialog::makeImage() {}

void OvertakeWorldRecordDialog::saveImage(const std::function<void()>& completion)
{
    if (completion)
        completion();
}
