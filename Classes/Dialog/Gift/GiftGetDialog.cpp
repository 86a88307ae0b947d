/*
 * Shows the notice of one received gift, dressed by its commodity. Init stores the commodity id
 * before the base init runs, since the name and button overrides read it through layoutOf. Closing
 * lets the base finish first and then raises the event that the gift list's tutorial step waits
 * for.
 */
#include "Dialog/Gift/GiftGetDialog.h"

#include "Core/EventManager.h"
#include "Core/EventName.h"
#include "Data/GiftboxData.h"

namespace {

bool isCoin(int commodityId)
{
    return commodityId == 501 || commodityId == 511;
}

// The nested part of the commodity's look (the item look's part has a double l).
const char* layoutOf(int commodityId)
{
    if (isCoin(commodityId))
        return "dlg_giftlist_get_coin";
    if (commodityId == 920)
        return "dlg_giftlist_get_giftticket";
    return "dlg_giftllist_get";
}

} // namespace

GiftGetDialog* GiftGetDialog::createWithGiftData(const GiftboxData* gift)
{
    auto* dialog = new GiftGetDialog();
    // The notice answers whatever its init said.
    dialog->initWithGiftData(gift);
    dialog->autorelease();
    return dialog;
}

bool GiftGetDialog::initWithGiftData(const GiftboxData* gift)
{
    // A null gift counts as commodity 0, which takes the general look.
    _commodityId = gift ? gift->getCommodityId() : 0;
    return GiftBaseDialog::initWithGiftData(gift);
}

std::string GiftGetDialog::getMotionName()
{
    // Coins and 920 play a motion named like their layout; for the rest the two names differ by
    // one letter.
    if (isCoin(_commodityId) || _commodityId == 920)
        return layoutOf(_commodityId);
    return "dlg_giftlist_get";
}

std::string GiftGetDialog::getLayoutName() const
{
    return layoutOf(_commodityId);
}

void GiftGetDialog::getButtonSettings(std::vector<ButtonResult>& settings)
{
    settings.push_back({layoutOf(_commodityId), "button_common_ok_1", E_RESULT_OK});
}

void GiftGetDialog::closed()
{
    GiftBaseDialog::closed();
    EventManager::dispatch(EventName::EVENT_CLOSE_DIALOG_GIFT_GET);
}
