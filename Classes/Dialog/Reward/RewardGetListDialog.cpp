/*
 * Builds the notice of several received rewards, copying the caller's records before the base init
 * and refreshing the coin and ruby headers after it succeeds.
 */
#include "Dialog/Reward/RewardGetListDialog.h"

#include "Core/EventManager.h"
#include "Core/EventName.h"

RewardGetListDialog* RewardGetListDialog::createWithCommodityId(const std::vector<RewardData*>& rows)
{
    auto* dialog = new RewardGetListDialog();
    if (!dialog->initWithCommodityId(rows)) {
        delete dialog;
        return nullptr;
    }
    dialog->autorelease();
    return dialog;
}

bool RewardGetListDialog::initWithCommodityId(const std::vector<RewardData*>& rows)
{
    // Clearing first keeps a second init from appending to the old rows. Null pointers are
    // skipped, so getRows can be shorter than the list given.
    _rows.clear();
    for (const RewardData* row : rows)
        if (row)
            _rows.push_back(*row);
    if (!BaseDialog::init())
        return false;
    EventManager::dispatch(EventName::EVENT_UPDATE_COIN);
    EventManager::dispatch(EventName::EVENT_UPDATE_RUBY);
    return true;
}

void RewardGetListDialog::getButtonSettings(std::vector<ButtonResult>& settings)
{
    settings.push_back({nullptr, "button_common_close2_1", E_RESULT_OK});
}
