/*
 * Shows the notice for a forced move by switching on the die face, picture and text that match the
 * signed value. The layout holds the parts for every face in both directions, so each one is set
 * explicitly.
 */
#include "Dialog/BoardGame/SugorokuDiceNormalDialog.h"

#include "Core/CommonUtilParts.h"
#include "UI/Player/AnimationPlayer.h"

using commonutil::partName;

namespace {
constexpr const char* NOTICE = "dlg_sugoroku_dice_notice";
constexpr int FACES = 6;
} // namespace

SugorokuDiceNormalDialog* SugorokuDiceNormalDialog::createWithDice(int value)
{
    auto* dialog = new SugorokuDiceNormalDialog();
    if (!dialog->initWithDice(value)) {
        delete dialog;
        return nullptr;
    }
    dialog->autorelease();
    return dialog;
}

bool SugorokuDiceNormalDialog::initWithDice(int value)
{
    _value = value;
    if (!BaseDialog::init())
        return false;
    AnimationPlayer* notice = settingPlayer(NOTICE);
    if (!notice)
        return true;
    for (int i = 1; i <= FACES; ++i) {
        // The face ignores the sign: 3 and -3 both show face 3, but 3 adds the plus3 parts and -3
        // the minus3 parts. A value of 0, or one beyond six either way, shows none of them.
        notice->setPartVisible(partName("ui_sugoroku_dice_normal_%d", i), value == i || value == -i);
        notice->setPartVisible(partName("ui_sugoroku_img_dice_plus%d", i), value == i);
        notice->setPartVisible(partName("ui_sugoroku_txt_dice_plus%d", i), value == i);
        notice->setPartVisible(partName("ui_sugoroku_img_dice_minus%d", i), value == -i);
        notice->setPartVisible(partName("ui_sugoroku_txt_dice_minus%d", i), value == -i);
    }
    return true;
}
