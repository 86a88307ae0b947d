/*
 * Builds the note about lacking gacha points, choosing its motion by whether the gacha's line-up
 * is of the event type.
 */
#include "Dialog/Gacha/GachaPointLackDialog.h"

#include "Data/EGachaType.h"
#include "Data/GachaInfo.h"
#include "Data/GachaLineupData.h"

GachaPointLackDialog* GachaPointLackDialog::createWithGachaId(int gachaId)
{
    auto* dialog = new GachaPointLackDialog();
    if (!dialog->initWithGachaId(gachaId)) {
        delete dialog;
        return nullptr;
    }
    dialog->autorelease();
    return dialog;
}

bool GachaPointLackDialog::initWithGachaId(int gachaId)
{
    // Set before the base init, since getMotionName looks the gacha up by this id.
    _gachaId = gachaId;
    return BaseDialog::init();
}

std::string GachaPointLackDialog::getMotionName()
{
    const GachaLineupData* lineup = GachaInfo::getInstance()->getGachaLineupData(_gachaId);
    return lineup && lineup->getGachaType() == GACHA_TYPE_EVENT ? "dlg_gachapo_event_not" : "dlg_gachapo_not";
}

void GachaPointLackDialog::getButtonSettings(std::vector<ButtonResult>& settings)
{
    // The OK button lies in the layout named like the motion.
    _layoutName = getMotionName();
    // c_str() points into the member, which lives on after this method returns; the temporary from
    // getMotionName would not.
    settings.push_back({_layoutName.c_str(), "button_common_ok_1", E_RESULT_OK});
}
