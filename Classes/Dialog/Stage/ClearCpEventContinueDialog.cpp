/*
 * Fills the offer from two sources, the commodity master for the price and the stage's active
 * campaign for the count, and picks one bonus layout from that count. Buttons are switched off
 * during init and come back only a short delay after opening, so a tap carried over from the
 * previous screen cannot spend rubies. Neither the purchase nor the campaign count is changed
 * here.
 */
#include "Dialog/Stage/ClearCpEventContinueDialog.h"

#include "App/GameManager.h"
#include "Core/CommonUtil.h"
#include "Data/CommodityInfo.h"
#include "Data/EventData.h"
#include "Data/EventInfo.h"
#include "Master/CommodityMast.h"
#include "UI/Player/AnimationPlayer.h"

#include <algorithm>

namespace {
constexpr const char* LAYOUT = "dlg_clearcp_con";
constexpr int COUNT_SHOWN_MAX = 999;
constexpr int BONUS_TIERS = 5;
} // namespace

ClearCpEventContinueDialog* ClearCpEventContinueDialog::createWithStageId(int stageId)
{
    auto* dialog = new ClearCpEventContinueDialog();
    if (!dialog->initWithStageId(stageId)) {
        delete dialog;
        return nullptr;
    }
    dialog->autorelease();
    return dialog;
}

bool ClearCpEventContinueDialog::initWithStageId(int stageId)
{
    _stageId = stageId;
    const EventData* campaign = GameManager::getInstance()->getEventInfo()->getActiveEventSerialCountData(stageId);
    if (!BaseDialog::init())
        return false;
    const CommodityMast* row = CommodityInfo::getInstance()->GetCommodityMast(COMMODITY_CLEAR_CP_CONTINUE);
    AnimationPlayer* layout = _mainPlayer ? _mainPlayer->playerOfPart(LAYOUT) : nullptr;
    if (layout) {
        // The sale version of the price button is hidden, as this offer fills and binds only the
        // regular one.
        layout->setPartVisible("button_num_ruby_change_sale_1", false);
        CommonUtil::SetPriceCell(layout->playerOfPart("button_num_ruby_change_2_1"), row ? row->price : 0,
                                 "num_set_right_num_%ddigit_1", 4);
    }
    setEnabledAllButtonAction(false);
    // No active campaign, or one with an empty extra list, counts as 0; the emptiness test must
    // come before front().
    const int value = campaign && !campaign->getExtInfoList().empty() ? campaign->getExtInfoList().front().getValue() : 0;
    // A value of 1200 becomes 999 and a negative one 0. This is set even without a layout, so
    // getShownCount stays valid.
    _shownCount = std::clamp(value, 0, COUNT_SHOWN_MAX);
    if (layout) {
        CommonUtil::SetNumberCellCenter(layout->playerOfPart("num_set_center_clearcp"), _shownCount, 5);
        for (int tier = 1; tier <= BONUS_TIERS; ++tier) {
            // Tiers 1 to 4 match their exact count and the last takes everything above 4: a count
            // of 3 shows layout 3, 5 or 12 shows layout 5, and 0 shows none.
            const bool shown = tier == BONUS_TIERS ? _shownCount > BONUS_TIERS - 1 : _shownCount == tier;
            layout->setPartVisible("layout_clearcp_bonus_" + std::to_string(tier), shown);
        }
    }
    return true;
}

void ClearCpEventContinueDialog::getButtonSettings(std::vector<ButtonResult>& settings)
{
    settings.push_back({LAYOUT, "button_num_ruby_change_2_1", E_RESULT_OK});
    settings.push_back({LAYOUT, "button_common_cancel_1", E_RESULT_CANCEL});
}

void ClearCpEventContinueDialog::opened()
{
    BaseDialog::opened();
    // The delay starts from the opened event, not from init, so the opening animation does not use
    // it up.
    CommonUtil::Delay(this, [this] { setEnabledAllButtonAction(true); }, BUTTON_DELAY_SECONDS);
}
