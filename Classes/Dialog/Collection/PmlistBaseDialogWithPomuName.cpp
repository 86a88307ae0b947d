/*
 * Adds the character's name after the base build, which has to come first because the layout is
 * looked up in the main player; a layout without the name part still counts as success.
 */
#include "Dialog/Collection/PmlistBaseDialogWithPomuName.h"

#include "Core/CommonUtil.h"
#include "Data/PomuInfo.h"
#include "UI/Player/AnimationPlayer.h"

bool PmlistBaseDialogWithPomuName::initWithPomuId(int pomuId)
{
    if (!PmlistBaseDialogWithPomu::initWithPomuId(pomuId))
        return false;
    AnimationPlayer* layout = getLayoutPlayer();
    if (layout && layout->spriteOfPart("gacha_name_gacha_name_1"))
        CommonUtil::setPomuName(layout->playerOfPart("gacha_name_gacha_name_1"),
                                PomuInfo::getInstance()->GetPomuMast(pomuId), "ui_dummy_systemfont_name1");
    return true;
}
