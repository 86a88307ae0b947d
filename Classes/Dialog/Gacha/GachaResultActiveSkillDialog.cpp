#include "Dialog/Gacha/GachaResultActiveSkillDialog.h"

GachaResultActiveSkillDialog* GachaResultActiveSkillDialog::createWithPomuIdForGiftbox(int pomuId)
{
    auto* dialog = new GachaResultActiveSkillDialog();
    if (!dialog->initWithPomuIdForGiftbox(pomuId)) {
        delete dialog;
        return nullptr;
    }
    dialog->autorelease();
    return dialog;
}

bool GachaResultActiveSkillDialog::initWithPomuIdForGiftbox(int pomuId)
{
    if (!initWithVariables(kindOfPomu(pomuId), pomuId, mySkillLevel(pomuId), false))
        return false;
    hideParts({"button_skip_all_skip_all_1"});
    return true;
}

void GachaResultActiveSkillDialog::getButtonSettings(std::vector<ButtonResult>& settings)
{
    settings.push_back({nullptr, "button_common_ok_1", E_RESULT_OK});
    settings.push_back({nullptr, "button_skip_all_skip_all_1", E_RESULT_SKIP_ALL});
}
