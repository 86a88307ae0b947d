/*
 * Puts the skip's price from the commodity master on the dialog and returns the player's choice as
 * its result. Nothing is bought here; that is left to whoever handles the OK.
 */
#include "Dialog/Sugoroku/SugorokuSkipDialog.h"

#include "Core/CommonUtil.h"
#include "Data/CommodityInfo.h"
#include "Master/CommodityMast.h"
#include "UI/Player/AnimationPlayer.h"

namespace {
constexpr const char* LAYOUT = "dlg_sugoroku_skip";
}

SugorokuSkipDialog* SugorokuSkipDialog::create()
{
    auto* dialog = new SugorokuSkipDialog();
    if (!dialog->init()) {
        delete dialog;
        return nullptr;
    }
    dialog->autorelease();
    return dialog;
}

bool SugorokuSkipDialog::init()
{
    if (!NoTutorialBaseDialog::init())
        return false;
    const CommodityMast* row = CommodityInfo::getInstance()->GetCommodityMast(COMMODITY_STAGE_SKIP);
    AnimationPlayer* layout = _mainPlayer ? _mainPlayer->playerOfPart(LAYOUT) : nullptr;
    // When the master row or the layout is absent the number stays as the animation has it, and
    // init still succeeds.
    if (row && layout)
        CommonUtil::SetNumberCellRight(layout->playerOfPart("num_set_right_num_2digit_1"), row->price, 4);
    return true;
}

void SugorokuSkipDialog::getButtonSettings(std::vector<ButtonResult>& settings)
{
    settings.push_back({LAYOUT, "button_common_ok_1", E_RESULT_OK});
    settings.push_back({LAYOUT, "button_common_cancel_1", E_RESULT_CANCEL});
}
