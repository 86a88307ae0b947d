#include "Dialog/Stage/StageInfoVideoDialog.h"

StageInfoVideoDialog* StageInfoVideoDialog::createWithCommodityId(int commodityId)
{
    auto* dialog = new StageInfoVideoDialog();
    if (!dialog->initWithCommodityId(commodityId)) {
        delete dialog;
        return nullptr;
    }
    dialog->autorelease();
    return dialog;
}

bool StageInfoVideoDialog::initWithCommodityId(int commodityId)
{
    _commodityId = commodityId;
    return NoTutorialBaseDialog::init();
}

const char* StageInfoVideoDialog::getLayoutName() const
{
    return _commodityId == COMMODITY_SCORE_UP ? "dlg_video_item_a-1" : "dlg_video_item_a-4";
}

void StageInfoVideoDialog::getButtonSettings(std::vector<ButtonResult>& settings)
{
    settings.push_back({getLayoutName(), "button_all_video_1", E_RESULT_OK});
    settings.push_back({nullptr, "button_common_close", E_RESULT_CANCEL});
}
