#include "Dialog/Map/DinnerMapUnlockDialog.h"

#include "Core/CommonUtil.h"
#include "Core/CommonUtilParts.h"
#include "Data/DinnerInfo.h"
#include "Dialog/Map/DinnerFlagUnlockDialog.h"
#include "UI/Player/AnimationPartSprite.h"
#include "UI/Player/AnimationPlayer.h"

#include <algorithm>

using commonutil::partName;

namespace {

constexpr int KEY_SLOTS = 3;
constexpr EResultCode CLOSE_FLAGS = static_cast<EResultCode>(505);

} // namespace

DinnerMapUnlockDialog* DinnerMapUnlockDialog::createWithMapId(int mapId)
{
    auto* dialog = new DinnerMapUnlockDialog();
    if (!dialog->initWithMapId(mapId)) {
        delete dialog;
        return nullptr;
    }
    dialog->autorelease();
    return dialog;
}

int DinnerMapUnlockDialog::getDinnerFlagValue(int mapId)
{
    int stages = 0;
    const int cleared = DinnerInfo::getInstance()->getMapStarChallengeMissionClearCount(mapId, stages);
    return cleared * 100 + stages * 3;
}

bool DinnerMapUnlockDialog::initWithMapId(int mapId)
{
    if (!BeginnerMapUnlockDialog::initWithMapId(mapId))
        return false;
    makeButton(getMotionPlayer(), "button_all_unlock_stage_dinner", [this](AnimationPartSprite*) {
        openDialogToFront(DinnerFlagUnlockDialog::createWithMapId(_mapId), [this](EResultCode code) {
            if (code == E_RESULT_OK)
                close(CLOSE_FLAGS);
        });
    });
    return true;
}

void DinnerMapUnlockDialog::displayMapUnlockKeyInfo()
{
    // Materials carry no giver: each shows the video icon.
    AnimationPlayer* motion = getMotionPlayer();
    const int materials = std::min(DinnerInfo::getInstance()->getMapUnlockMaterialCount(_mapId), KEY_SLOTS);
    for (int slot = 1; slot <= materials; ++slot) {
        motion->setPartVisible(partName(effectKeyFmt, slot), true);
        const std::string keyPart = partName(maplockKeyFmt, slot);
        motion->setPartVisible(keyPart, true);
        AnimationPlayer* holder = commonutil::nestedPlayer(motion, keyPart);
        if (!holder)
            continue;
        holder->setCascadeOpacityEnabled(true);
        holder->setPartVisible("ui_medal_dummy", true);
        holder->setPartVisible("set_usericon_usericon_2", false);
        holder->setPartVisible("medal", false);
        holder->setPartVisible("ui_icon_video_1", true);
    }
}

void DinnerMapUnlockDialog::displayFlagNnum()
{
    CommonUtil::SetNumberSpriteCell(commonutil::nestedPlayer(getMotionPlayer(), "num_flag_num_flag_1"), 7,
                                    getDinnerFlagValue(_mapId - 1));
}
