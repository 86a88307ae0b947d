/*
 * Asks whether to use a special die and shows the picture and text of the chosen one. The die is
 * known only by its commodity id, from which the face number is worked out; using it is left to
 * the caller, who reads the result code.
 */
#include "Dialog/BoardGame/SugorokuDiceSpDialog.h"

#include "Core/CommonUtilParts.h"
#include "UI/Player/AnimationPlayer.h"

using commonutil::partName;

namespace {
constexpr const char* NOTICE = "dlg_sugoroku_dice_sp_notice";
// Subtracting this gives the face: 7003 becomes 3. The ordinary die is commodity 7000 itself, so
// it gives 0 and matches no face.
constexpr int DICE_BASE = 7000;
} // namespace

SugorokuDiceSpDialog* SugorokuDiceSpDialog::createWithCommodityId(int commodityId)
{
    auto* dialog = new SugorokuDiceSpDialog();
    if (!dialog->initWithCommodityId(commodityId)) {
        delete dialog;
        return nullptr;
    }
    dialog->autorelease();
    return dialog;
}

bool SugorokuDiceSpDialog::initWithCommodityId(int commodityId)
{
    _commodityId = commodityId;
    if (!BaseDialog::init())
        return false;
    AnimationPlayer* notice = settingPlayer(NOTICE);
    if (!notice)
        return true;
    // An id outside the six dice shows no face.
    const int face = commodityId - DICE_BASE;
    for (int i = 1; i <= 6; ++i) {
        notice->setPartVisible(partName("ui_img_sugoroku_dice_sp%d", i), i == face);
        notice->setPartVisible(partName("ui_sugoroku_txt_dice_sp%d", i), i == face);
    }
    return true;
}
