/*
 * Asks for a yes or no on unlocking by flags; the area is stored before the base init, and the
 * number is filled in only once init has succeeded and the motion part can be looked up.
 */
#include "Dialog/Map/FlagUnlockDialog.h"

#include "Core/CommonUtil.h"
#include "Core/CommonUtilParts.h"
#include "Dialog/Map/MapUnlockDialog.h"
#include "UI/Player/AnimationPlayer.h"

FlagUnlockDialog* FlagUnlockDialog::createWithMapId(int mapId)
{
    auto* dialog = new FlagUnlockDialog();
    if (!dialog->initWithMapId(mapId)) {
        delete dialog;
        return nullptr;
    }
    dialog->autorelease();
    return dialog;
}

bool FlagUnlockDialog::initWithMapId(int mapId)
{
    _mapId = mapId;
    if (!init())
        return false;
    AnimationPlayer* motion = getMainPlayer() ? getMainPlayer()->playerOfPart(getMotionName()) : nullptr;
    CommonUtil::SetNumberSpriteCell(commonutil::nestedPlayer(motion, "num_flag_num_flag_1"), 7, getFlagValue());
    return true;
}

int FlagUnlockDialog::getFlagValue() const
{
    // For area 5 this asks about area 4: 12 stages with enough flags out of 15 give 1215.
    return MapUnlockDialog::getFlagValue(_mapId - 1);
}

void FlagUnlockDialog::getButtonSettings(std::vector<ButtonResult>& settings)
{
    settings.push_back({"dlg_maplock_stage", "button_common_ok_2", E_RESULT_OK});
    settings.push_back({"dlg_maplock_stage", "button_common_cancel_2", E_RESULT_CANCEL});
}
