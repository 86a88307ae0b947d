/*
 * Sets up the result dialog for a pomu with an active skill, either from given values or, for the
 * gift box, from the pomu id alone. Both ways run the base init first and then adjust the parts it
 * built.
 */
#include "Dialog/Gacha/GachaResultActiveSkillDialog.h"

#include "Data/PomuInfo.h"
#include "Master/PomuMast.h"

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

GachaResultActiveSkillDialog* GachaResultActiveSkillDialog::createWithVariables(int kind, int pomuId,
                                                                                int skillLevel, bool serial)
{
    auto* dialog = new GachaResultActiveSkillDialog();
    if (!dialog->initWithVariables(kind, pomuId, skillLevel, serial)) {
        delete dialog;
        return nullptr;
    }
    dialog->autorelease();
    return dialog;
}

bool GachaResultActiveSkillDialog::initWithVariables(int kind, int pomuId, int skillLevel, bool serial)
{
    if (!GachaResultDialog::initWithVariables(kind, pomuId, skillLevel, serial))
        return false;
    const PomuMast* pomu = PomuInfo::getInstance()->GetPomuMast(pomuId);
    // An id without a master row skips the skill setup, but the dialog still opens.
    if (pomu)
        initSkill("gacha_after_skillup", pomu->activeSkillId, pomu->activeSkillGrowthId, skillLevel,
                  pomu->maxSkillLv, false);
    // Skipping all makes sense only within a series of results, so a single one hides the button.
    if (!serial)
        hideParts({"button_skip_all_skip_all_1"});
    return true;
}

bool GachaResultActiveSkillDialog::initWithPomuIdForGiftbox(int pomuId)
{
    // Kind and skill level are looked up from the id, and serial is false, so the skip button is
    // hidden every time.
    if (!GachaResultDialog::initWithVariables(kindOfPomu(pomuId), pomuId, mySkillLevel(pomuId), false))
        return false;
    hideParts({"button_skip_all_skip_all_1"});
    return true;
}

void GachaResultActiveSkillDialog::getButtonSettings(std::vector<ButtonResult>& settings)
{
    settings.push_back({nullptr, "button_common_ok_1", E_RESULT_OK});
    settings.push_back({nullptr, "button_skip_all_skip_all_1", E_RESULT_SKIP_ALL});
}
