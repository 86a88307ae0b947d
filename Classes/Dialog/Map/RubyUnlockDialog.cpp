/*
 * Asks whether to unlock a map for rubies, with the price drawn into the layout part that also
 * holds both buttons. The dialog itself spends nothing; it only reports OK or cancel.
 */
#include "Dialog/Map/RubyUnlockDialog.h"

#include "Core/CommonUtil.h"
#include "Core/CommonUtilParts.h"
#include "Dialog/Map/MapUnlockDialog.h"
#include "UI/Player/AnimationPlayer.h"

namespace {

constexpr const char* LAYOUT = "dlg_maplock_s_dlg_maplock_cost_1";

} // namespace

RubyUnlockDialog* RubyUnlockDialog::createWithMapId(int mapId)
{
    auto* dialog = new RubyUnlockDialog();
    if (!dialog->initWithMapId(mapId)) {
        delete dialog;
        return nullptr;
    }
    dialog->autorelease();
    return dialog;
}

bool RubyUnlockDialog::initWithMapId(int mapId)
{
    // Kept for getMapId only; the price below takes no map id, so it does not depend on which map
    // is asked about.
    _mapId = mapId;
    if (!init())
        return false;
    AnimationPlayer* layout = getMainPlayer() ? getMainPlayer()->playerOfPart(LAYOUT) : nullptr;
    // Must follow init, which has to succeed before the main player is looked up.
    CommonUtil::SetPriceCell(commonutil::nestedPlayer(layout, "num_set_ruby_num_set_2"),
                             MapUnlockDialog::getUnlockPrice(), "num_set_right_num_%ddigit_1", 4);
    return true;
}

void RubyUnlockDialog::getButtonSettings(std::vector<ButtonResult>& settings)
{
    settings.push_back({LAYOUT, "button_common_ok_2", E_RESULT_OK});
    settings.push_back({LAYOUT, "button_common_cancel_2", E_RESULT_CANCEL});
}
