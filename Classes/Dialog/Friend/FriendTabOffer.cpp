/*
 * Lists the friend requests held as sent by me and withdraws them. The rows are copied from
 * FriendInfo, so a change shows only after the holder is updated and updateData() runs again. A
 * touch on the withdraw button goes to stopOffer(), which is static and keeps no page state, so
 * the search page uses it too. What has to happen on the calling page is passed in as `removed`.
 */
#include "Dialog/Friend/FriendTabOffer.h"

#include "Core/EventManager.h"
#include "Core/EventName.h"
#include "Data/FriendInfo.h"
#include "Dialog/Friend/FriendBaseDialog.h"
#include "Dialog/Friend/_TabOfferListDataSource.h"
#include "Http/HttpData.h"
#include "UI/Player/AnimationPlayer.h"

FriendTabOffer* FriendTabOffer::createWithPlayer(AnimationPlayer* player)
{
    auto* page = new FriendTabOffer();
    if (!page->initWithPlayer(player)) {
        delete page;
        return nullptr;
    }
    page->autorelease();
    return page;
}

bool FriendTabOffer::initWithPlayer(AnimationPlayer* player)
{
    if (!TabSubLayer::initWithPlayer(player))
        return false;
    makeList(player, new _TabOfferListDataSource());
    if (player)
        player->setPartVisible(NOBODY_PART, false);
    updateData();
    return true;
}

void FriendTabOffer::updateData()
{
    updateList(true);
    refreshScrollBar();
}

void FriendTabOffer::updateList(bool reload)
{
    std::vector<SimplePlayerData> rows = copyRows(FriendInfo::getInstance()->getFriendOfferDataMap());
    // Read before the move below, after which `rows` can no longer be relied on to tell whether it
    // had entries.
    const bool nobody = rows.empty();
    setRows(std::move(rows), reload);
    if (_mainPlayer)
        _mainPlayer->setPartVisible(NOBODY_PART, nobody);
}

void FriendTabOffer::tableCellTouched(engine::ui::TableView*, engine::ui::TableViewCell* cell)
{
    const std::string button = takeTouchedButton(cell);
    const SimplePlayerData* row = cell && _source ? _source->getRow(cell->getIdx()) : nullptr;
    if (button.empty() || !row || row->getPlayerId().empty())
        return;
    // A copy, because updateData() replaces the rows while the callbacks still need the id.
    const std::string playerId = row->getPlayerId();
    if (button == _TabOfferListDataSource::WITHDRAW_BUTTON) {
        std::weak_ptr<bool> alive = getAliveHandle();
        stopOffer(playerId, [this, alive] {
            if (!alive.expired())
                updateData();
            // Sent even when this page is gone, since the search page may still show the request.
            EventManager::dispatch(EventName::EVENT_FRIEND_DIALOG_REFRESH_TAB_SEARCH);
        });
    } else if (button == _TabOfferListDataSource::PROFILE_BUTTON) {
        EventManager::dispatchProfileDialogEvent(playerId);
    }
}

void FriendTabOffer::stopOffer(const std::string& playerId, const std::function<void()>& removed)
{
    FriendInfo::getInstance()->reqStopOffer(
        [playerId, removed](HttpData* data) {
            if (!data || !data->isSuccess() || !data->isRunCallback())
                return;
            if (data->systemResultCode == FriendBaseDialog::RESULT_NOT_EXIST)
                FriendBaseDialog::showMessage("LS_MSG_NOT_EXIST_FRIEND_DATA", "LS_TEXT_FRIEND_STOP_OFFER");
            else
                BaseDialog::openDialog(FriendCancelDialog::create(), nullptr, 0);
            // Both branches above reach this. The record goes before `removed` runs, or a page
            // rebuilding its rows there would list the request again.
            FriendInfo::getInstance()->deleteFriendOfferData(playerId);
            if (removed)
                removed();
        },
        playerId);
}
