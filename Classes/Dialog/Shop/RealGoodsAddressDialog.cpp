/*
 * Shows a prize's deadline and leads to the page where its address is entered. Init copies what it
 * needs from the gift, and the address button later goes through openUrl and getPageUrl. The
 * _addressOpened flag links the two buttons: the address button sets it, and the close button
 * picks its result from it.
 */
#include "Dialog/Shop/RealGoodsAddressDialog.h"

#include "Core/CommonUtil.h"
#include "Core/Platform/CommonPlatform.h"
#include "Data/EventData.h"
#include "Data/EventInfo.h"
#include "Data/GiftboxData.h"
#include "UI/Player/AnimationPartSprite.h"
#include "UI/Player/AnimationPlayer.h"

namespace {

constexpr int EVENT_TYPE_REAL_GOODS = 23;

} // namespace

RealGoodsAddressDialog* RealGoodsAddressDialog::createWithGiftboxData(const GiftboxData* gift)
{
    auto* dialog = new RealGoodsAddressDialog();
    if (!dialog->initWithGiftboxData(gift)) {
        delete dialog;
        return nullptr;
    }
    dialog->autorelease();
    return dialog;
}

bool RealGoodsAddressDialog::initWithGiftboxData(const GiftboxData* gift)
{
    if (!BaseDialog::init())
        return false;
    // Copied as values, so later taps never touch the gift entry. A null gift gives commodity 0
    // and deadline 0 rather than a failed init.
    _commodityId = gift ? gift->getCommodityId() : 0;
    _limitDate = gift ? gift->getLimitDate() : 0;
    AnimationPlayer* layout =
        _mainPlayer && _mainPlayer->spriteOfPart(LAYOUT) ? _mainPlayer->playerOfPart(LAYOUT) : nullptr;
    if (layout) {
        CommonUtil::setEndDateToDialog(layout, _limitDate, nullptr, 28);
        makeButton(layout, "button_address_address", [this, layout](AnimationPartSprite*) {
            // Marked, and the button spent, only when a page opened.
            if (_addressOpened || !openUrl())
                return;
            _addressOpened = true;
            layout->enabledButton("button_address_address", false);
        });
    }
    makeButton(_mainPlayer, "button_common_close2_1", [this](AnimationPartSprite*) {
        closeIfTapable(_addressOpened ? E_RESULT_OK : E_RESULT_CANCEL);
    });
    return true;
}

std::string RealGoodsAddressDialog::getPageUrl() const
{
    // The campaign is looked up at each call, not at init. If it is no longer active when the
    // button is tapped, the address is empty, openUrl returns false and the button stays usable.
    const EventData* campaign = EventInfo::getInstance()->getActiveEventData(EVENT_TYPE_REAL_GOODS, false);
    return campaign ? CommonUtil::getRealGoodsAddressUrl(campaign->getEventId(), _commodityId) : "";
}

bool RealGoodsAddressDialog::openUrl()
{
    const std::string url = getPageUrl();
    if (url.empty())
        return false;
    CommonPlatform::openUrl(url);
    return true;
}
