/*
 * Sums up the gifts just received into one row per kind of reward and shows them as a list. The
 * rows are built first, with an update event sent for each new row, and then passed to the base
 * class, which asks for a data source over them.
 */
#include "Dialog/Gift/GiftGetAllDialog.h"

#include "Core/EventManager.h"
#include "Core/EventName.h"
#include "Data/GiftboxData.h"
#include "Data/PlayerInfo.h"
#include "Dialog/Gift/GiftGetListDataSource.h"

#include <algorithm>

namespace {

void dispatchRowEvent(int commodity)
{
    if (commodity == 101 || (commodity >= 109 && commodity <= 111))
        EventManager::dispatch(EventName::EVENT_UPDATE_CLOVER);
    else if (commodity == 501 || commodity == 511)
        EventManager::dispatch(EventName::EVENT_UPDATE_COIN);
    else if (commodity == 502 || commodity == 512)
        EventManager::dispatch(EventName::EVENT_UPDATE_RUBY);
    else if (commodity == 6000 || commodity == 6010 || commodity == 6011)
        EventManager::dispatch(EventName::EVENT_UPDATE_DINNER_TICKET);
    else if ((commodity >= 7000 && commodity <= 7006) || commodity == 7100)
        EventManager::dispatch(EventName::EVENT_UPDATE_SUGOROKU_ITEM);
}

} // namespace

GiftGetAllDialog* GiftGetAllDialog::create()
{
    return createSummary<GiftGetAllDialog>();
}

bool GiftGetAllDialog::init()
{
    // The argument is evaluated first, so the events have gone out before the dialog is built,
    // even if building it fails.
    return initWithRows(summarizeReceivedGifts());
}

std::vector<RewardData> GiftGetAllDialog::summarizeReceivedGifts()
{
    std::vector<RewardData> rows;
    for (const GiftboxData* gift : PlayerInfo::getInstance()->getReceivedGiftList()) {
        // Gifts of 100 and 50 with the same commodity and param id become one row of 150. A
        // different param id starts its own row, and rows keep the order in which they first
        // appear.
        auto same = std::find_if(rows.begin(), rows.end(), [gift](const RewardData& row) {
            return row.getCommodityId() == gift->getCommodityId() && row.getParamId() == gift->getParamId();
        });
        if (same != rows.end()) {
            same->setAmount(same->getAmount() + gift->getNumber());
            continue;
        }
        rows.emplace_back();
        rows.back().set(gift->getCommodityId(), gift->getParamId(), gift->getNumber());
        // Reached only for a new row, so merged gifts do not repeat its event.
        dispatchRowEvent(gift->getCommodityId());
    }
    return rows;
}

ListDataSource* GiftGetAllDialog::makeDataSource()
{
    // The source gets the address of _rows, so the dialog's rows must outlive its use.
    return new GiftGetListDataSource(&_rows);
}
