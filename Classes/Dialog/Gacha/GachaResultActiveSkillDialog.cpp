#include "Dialog/Gacha/GachaResultActiveSkillDialog.h"

#include "App/GameManager.h"
#include "App/PlayerData.h"
#include "App/PlayerPomuData.h"

namespace {

int skillLevelOf(int pomuId)
{
    const PlayerData* me = GameManager::getInstance()->getMyPlayerData();
    const PlayerPomuData* record = me ? me->getPlayerPomuData(pomuId) : nullptr;
    return record ? record->skillLevel : 0;
}

} // namespace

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
    if (!initWithVariables(kindOfPomu(pomuId), pomuId, skillLevelOf(pomuId), false))
        return false;
    hideParts({"button_skip_all_skip_all_1"});
    return true;
}

void GachaResultActiveSkillDialog::getButtonSettings(std::vector<ButtonResult>& settings)
{
    settings.push_back({nullptr, "button_common_ok_1", E_RESULT_OK});
    settings.push_back({nullptr, "button_skip_all_skip_all_1", E_RESULT_SKIP_ALL});
}
