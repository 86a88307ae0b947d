#include "Dialog/Gacha/GachaResultNewDialog.h"

#include "Core/EventManager.h"
#include "Core/EventName.h"

GachaResultNewDialog* GachaResultNewDialog::createWithPomuIdForGiftbox(int pomuId)
{
    auto* dialog = new GachaResultNewDialog();
    if (!dialog->initWithPomuIdForGiftbox(pomuId)) {
        delete dialog;
        return nullptr;
    }
    dialog->autorelease();
    return dialog;
}

bool GachaResultNewDialog::initWithPomuIdForGiftbox(int pomuId)
{
    if (!initWithVariables(kindOfPomu(pomuId), pomuId, 1, false))
        return false;
    hideParts({"button_common_ok_1", "button_pmlist_gacha_again_1", "button_common_close2_1",
               "button_skip_all_skip_all_1"});
    return true;
}

void GachaResultNewDialog::getButtonSettings(std::vector<ButtonResult>& settings)
{
    settings.push_back({nullptr, "button_common_ok_1", E_RESULT_OK});
    settings.push_back({nullptr, "button_pmlist_gacha_again_1", E_RESULT_OK});
    settings.push_back({nullptr, "button_common_close2_1", E_RESULT_CANCEL});
    settings.push_back({nullptr, "button_common_close2_2", E_RESULT_CANCEL});
    settings.push_back({nullptr, "button_skip_all_skip_all_1", E_RESULT_SKIP_ALL});
}

void GachaResultNewDialog::closed()
{
    GachaResultDialog::closed();
    EventManager::dispatch(EventName::EVENT_CLOSE_DIALOG_GACHA_RESULT);
}
