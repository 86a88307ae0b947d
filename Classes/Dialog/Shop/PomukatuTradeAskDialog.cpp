/*
 * Lets the player choose a count for one offer, starting at 1, and keeps it for the opener to read
 * after an OK. Each accepted minus or plus changes the count first and then redraws the count, the
 * total and the button states, so the three agree. The offer is a copy, while the tickets held are
 * read anew at each check.
 */
#include "Dialog/Shop/PomukatuTradeAskDialog.h"

#include "App/GameManager.h"
#include "App/PlayerData.h"
#include "Core/CommonUtil.h"
#include "Data/ItemInfo.h"
#include "UI/Player/AnimationPlayer.h"

namespace {

constexpr int COMMODITY_POMU = 801;
constexpr int NUMBER_TYPE = 4;
const engine::Color3B TEXT_COLOUR{124, 97, 74};

int myTickets()
{
    const PlayerData* me = GameManager::getInstance()->getMyPlayerData();
    return me ? me->getTicketCount() : 0;
}

AnimationPlayer* numberPart(AnimationPlayer* layout, const char* part)
{
    return layout && layout->spriteOfPart(part) ? layout->playerOfPart(part) : nullptr;
}

} // namespace

PomukatuTradeAskDialog* PomukatuTradeAskDialog::createWithPomukatuLineUpData(const PomukatuLineUpData& entry)
{
    auto* dialog = new PomukatuTradeAskDialog();
    if (!dialog->initWithPomukatuLineUpData(entry)) {
        delete dialog;
        return nullptr;
    }
    dialog->autorelease();
    return dialog;
}

void PomukatuTradeAskDialog::getButtonSettings(std::vector<ButtonResult>& settings)
{
    settings.push_back({"dlg_pomukatu_trade_ask", "button_common_ok_1", E_RESULT_OK});
    settings.push_back({"dlg_pomukatu_trade_ask", "button_common_cancel_1", E_RESULT_CANCEL});
}

bool PomukatuTradeAskDialog::initWithPomukatuLineUpData(const PomukatuLineUpData& entry)
{
    if (!PomukatuTradeDialog::init())
        return false;
    // Must be stored before the update calls below, which take the cost and the stock from this
    // copy.
    _entry = entry;
    if (AnimationPlayer* layout = getLayoutPlayer()) {
        CommonUtil::changeItemIcon(layout, "ui_gifticon_dummy", entry.getCommodityId(), entry.getParamId(),
                                   false, entry.getCommodityId() == COMMODITY_POMU, true);
        layout->setSystemText("systemfont_titlename_1", ItemInfo::getItemName(entry.getCommodityId(), entry.getParamId()),
                              27, TEXT_COLOUR);
        _minus = makeButton(layout, "button_pomukatu_minus", [this](AnimationPartSprite*) { onMinus(); });
        _plus = makeButton(layout, "button_pomukatu_plus", [this](AnimationPartSprite*) { onPlus(); });
    }
    updateCount();
    updateTicketCost();
    updateButton();
    return true;
}

// All three parts receive the number, but their ranges do not overlap, so only one is visible: 9
// uses the first, 10 the second and 100 the third.
void PomukatuTradeAskDialog::updateCount()
{
    AnimationPlayer* layout = getLayoutPlayer();
    if (!layout)
        return;
    const std::pair<const char*, bool> parts[] = {{"num_set_right_num_1digit_1", _count <= 9},
                                                  {"num_set_right_num_2digit_1", _count >= 10 && _count <= 99},
                                                  {"num_set_right_num_3digit_2", _count >= 100}};
    for (const auto& [part, shown] : parts) {
        CommonUtil::SetNumberCellRight(numberPart(layout, part), _count, NUMBER_TYPE);
        layout->setPartVisible(part, shown);
    }
}

void PomukatuTradeAskDialog::updateTicketCost()
{
    CommonUtil::SetNumberCellRight(numberPart(getLayoutPlayer(), "num_set_right_num_5digit_1"),
                                   _count * _entry.getTicketCost(), NUMBER_TYPE);
}

void PomukatuTradeAskDialog::updateButton()
{
    // Tests the cost of the next count, not the present one: at a cost of 30 and a count of 2,
    // plus needs 90 tickets and a stock of at least 3.
    const bool plus = myTickets() >= _entry.getTicketCost() * (_count + 1) && _count < _entry.getAvailableCount();
    if (_minus)
        _minus->setEnabledButton(_count > 1);
    if (_plus)
        _plus->setEnabledButton(plus);
}

void PomukatuTradeAskDialog::onMinus()
{
    // Checks the floor itself instead of relying on the button's state, so the count cannot reach
    // 0.
    if (_count <= 1)
        return;
    --_count;
    updateCount();
    updateTicketCost();
    updateButton();
}

void PomukatuTradeAskDialog::onPlus()
{
    // Each limit is checked before the step, so an accepted press never exceeds the tickets, the
    // stock or 999.
    if (myTickets() < _entry.getTicketCost() * (_count + 1) || _count > MAX_COUNT - 1 ||
        _count >= _entry.getAvailableCount())
        return;
    ++_count;
    updateCount();
    updateTicketCost();
    updateButton();
}
