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
constexpr const char* LAYOUT = "dlg_otoku_address_dlg_otoku_ad_1";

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
    _commodityId = gift ? gift->getCommodityId() : 0;
    _limitDate = gift ? gift->getLimitDate() : 0;
    AnimationPlayer* layout = _mainPlayer ? _mainPlayer->playerOfPart(LAYOUT) : nullptr;
    if (layout) {
        CommonUtil::setEndDateToDialog(layout, _limitDate, nullptr, 28);
        makeButton(layout, "button_address_address", [this](AnimationPartSprite* button) {
            if (_addressOpened)
                return;
            _addressOpened = true;
            if (button)
                button->setEnabledButton(false);
            openUrl();
        });
    }
    if (_mainPlayer)
        makeButton(_mainPlayer, "button_common_close2_1", [this](AnimationPartSprite*) {
            if (isTapable())
                close(_addressOpened ? E_RESULT_OK : E_RESULT_CANCEL);
        });
    return true;
}

void RealGoodsAddressDialog::openUrl()
{
    const EventData* campaign = EventInfo::getInstance()->getActiveEventData(EVENT_TYPE_REAL_GOODS, false);
    if (!campaign)
        return;
    const std::string url = CommonUtil::getRealGoodsAddressUrl(campaign->getEventId(), _commodityId);
    if (!url.empty())
        CommonPlatform::openUrl(url);
}
