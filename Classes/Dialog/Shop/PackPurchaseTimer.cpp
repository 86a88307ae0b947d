/*
 * Turns the milliseconds left of a pack sale into either a day count or a running time, filling
 * one display and blanking or hiding the other. The purchase id and the displays must be set
 * first; each update then reads the sale and the clock anew, so no countdown is kept between
 * calls.
 */
#include "Dialog/Shop/PackPurchaseTimer.h"

#include "App/GameManager.h"
#include "Core/CommonUtil.h"
#include "Core/LocalizedManager.h"
#include "Data/PurchaseProductInfo.h"
#include "UI/Player/AnimationPlayer.h"
#include "UI/Player/NumberSpriteCell.h"
#include "UI/Player/SSFontData.h"

PackPurchaseTimer::~PackPurchaseTimer()
{
    if (_timer)
        _timer->removeFromParent();
}

void PackPurchaseTimer::setDays(SSFontData* days)
{
    _days.reset(days);
    _daysPlayer = days ? days->player : nullptr;
}

void PackPurchaseTimer::update()
{
    const PackSaleData* sale = PurchaseProductInfo::getInstance()->getPackSaleData(_purchaseId);
    if (!sale)
        return;
    const int64_t remaining = sale->getEndDate() - GameManager::getInstance()->getRealCurrentTimeInMillisec();
    CommonUtil::TimeDecode(remaining, [this, remaining](int days, int, int, int) {
        if (days >= 1) {
            if (_timer)
                _timer->setVisible(false);
            _daysText = CommonUtil::formatText(getLocalizedString("LS_TEXT_FORMAT_REMAINING_DAY"),
                                               {days > MAX_SHOWN_DAYS ? CAPPED_DAYS : days});
        } else {
            _daysText.clear();
            if (_timer) {
                // Below 1000 ms the division would give 0 seconds, so the cell is hidden instead;
                // 61500 ms goes to the format as 61.
                _timer->setVisible(remaining >= 1000);
                if (remaining >= 1000)
                    _timer->setNumber(CommonUtil::getTimeFormat(remaining / 1000));
            }
        }
        if (_days)
            _days->setTTFText(_daysText);
    });
}
