/*
 * Builds the offer from two lookups, the price of one commodity and the fever level of the drum
 * party active for the stage, and draws both into the panel during init. Init also turns the
 * buttons off and opened() turns them on again after a short delay, so the dialog cannot be used
 * until both have run. A missing panel, price or party does not make init fail.
 */
#include "Dialog/Event/EventDrumPartyContinueDialog.h"

#include "Core/CommonUtil.h"
#include "Data/CommodityInfo.h"
#include "Data/EventData.h"
#include "Data/EventInfo.h"
#include "Master/CommodityMast.h"
#include "UI/Player/AnimationPlayer.h"

#include <algorithm>
#include <string>

namespace {

constexpr const char* PANEL = "dlg_dramparty_retry";
constexpr const char* BUY_BUTTON = "button_num_ruby_change_2_1";

} // namespace

EventDrumPartyContinueDialog* EventDrumPartyContinueDialog::createWithStageId(int stageId)
{
    auto* dialog = new EventDrumPartyContinueDialog();
    if (!dialog->initWithStageId(stageId)) {
        delete dialog;
        return nullptr;
    }
    dialog->autorelease();
    return dialog;
}

bool EventDrumPartyContinueDialog::initWithStageId(int stageId)
{
    _stageId = stageId;
    const EventData* party = EventInfo::getInstance()->getActiveEventDrumPartyData(stageId);
    if (!BaseDialog::init())
        return false;
    AnimationPlayer* panel = settingPlayer(PANEL);
    if (panel) {
        panel->setPartVisible("button_num_ruby_change_sale_1", false);
        const CommodityMast* retry = CommodityInfo::getInstance()->GetCommodityMast(COMMODITY_RETRY);
        // A missing commodity row is shown as price 0 instead of stopping the dialog.
        CommonUtil::SetPriceCell(panel->playerOfPart(BUY_BUTTON), retry ? retry->price : 0,
                                 "num_set_right_num_%ddigit_1", 4);
    }
    // The buttons wait for the opening to end (see opened).
    setEnabledAllButtonAction(false);
    _feverLevel = 0;
    // Emptiness is tested first because front() on an empty list is undefined. The first entry is
    // then limited, so 7 becomes 5 and -1 becomes 0.
    if (party && !party->getExtInfoList().empty())
        _feverLevel = std::clamp(party->getExtInfoList().front().getValue(), 0, MAX_FEVER_LEVEL);
    if (panel) {
        // At level 3 only the two parts ending in 3 are shown; level 0 matches none, so all five
        // pairs are hidden.
        for (int level = 1; level <= MAX_FEVER_LEVEL; ++level) {
            const std::string n = std::to_string(level);
            panel->setPartVisible("ui_dramparty_retry_count_" + n, level == _feverLevel);
            panel->setPartVisible("ui_dramparty_retry_img_" + n, level == _feverLevel);
        }
    }
    return true;
}

void EventDrumPartyContinueDialog::opened()
{
    BaseDialog::opened();
    callFuncAfterDelay(BUTTON_REST_SECONDS, [this] { setEnabledAllButtonAction(true); });
}

void EventDrumPartyContinueDialog::getButtonSettings(std::vector<ButtonResult>& settings)
{
    settings.push_back({PANEL, BUY_BUTTON, E_RESULT_OK});
    settings.push_back({PANEL, "button_common_cancel_1", E_RESULT_CANCEL});
}
