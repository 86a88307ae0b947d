#include "Dialog/Mission/OtomoMissionRewardGetDialog.h"

OtomoMissionRewardGetDialog* OtomoMissionRewardGetDialog::createWithCommodityId(int commodityId)
{
    auto* dialog = new OtomoMissionRewardGetDialog();
    if (!dialog->initWithCommodityId(commodityId)) {
        delete dialog;
        return nullptr;
    }
    dialog->autorelease();
    return dialog;
}

bool OtomoMissionRewardGetDialog::initWithCommodityId(int commodityId)
{
    _commodityId = commodityId;
    return init();
}

bool OtomoMissionRewardGetDialog::onTouchBegan(engine::Touch* touch, engine::Event* event)
{
    BaseDialog::onTouchBegan(touch, event);
    closeIfTapable(E_RESULT_OK);
    return true;
}
