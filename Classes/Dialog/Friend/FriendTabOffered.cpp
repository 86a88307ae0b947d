/*
 * Lists the friend requests held as received and sends my answers to them. Accepting goes straight
 * to replyFriendOffer(), while refusing passes through askToRefuse() and gets there only on OK.
 * Both end in answerOffer(), a static method that the search page shares: it sends the answer,
 * updates the FriendInfo records and then calls back so the calling page can rebuild its rows from
 * them.
 */
#include "Dialog/Friend/FriendTabOffered.h"

#include "Core/EventManager.h"
#include "Core/EventName.h"
#include "Data/FriendInfo.h"
#include "Dialog/Friend/FriendBaseDialog.h"
#include "Dialog/Friend/_TabOfferedListDataSource.h"
#include "Http/HttpData.h"
#include "UI/Player/AnimationPlayer.h"

FriendTabOffered* FriendTabOffered::createWithPlayer(AnimationPlayer* player)
{
    auto* page = new FriendTabOffered();
    if (!page->initWithPlayer(player)) {
        delete page;
        return nullptr;
    }
    page->autorelease();
    return page;
}

bool FriendTabOffered::initWithPlayer(AnimationPlayer* player)
{
    if (!TabSubLayer::initWithPlayer(player))
        return false;
    // The list has to exist before updateData() below fills it.
    makeList(player, new _TabOfferedListDataSource());
    if (player)
        player->setPartVisible(NOBODY_PART, false);
    updateData();
    return true;
}

void FriendTabOffered::updateData()
{
    updateList(true);
    refreshScrollBar();
}

void FriendTabOffered::updateList(bool reload)
{
    std::vector<SimplePlayerData> rows = copyRows(FriendInfo::getInstance()->getFriendOfferedDataMap());
    const bool nobody = rows.empty();
    setRows(std::move(rows), reload);
    if (_mainPlayer)
        _mainPlayer->setPartVisible(NOBODY_PART, nobody);
}

void FriendTabOffered::tableCellTouched(engine::ui::TableView*, engine::ui::TableViewCell* cell)
{
    const std::string button = takeTouchedButton(cell);
    const SimplePlayerData* row = cell && _source ? _source->getRow(cell->getIdx()) : nullptr;
    if (button.empty() || !row || row->getPlayerId().empty())
        return;
    const std::string playerId = row->getPlayerId();
    if (button == _TabOfferedListDataSource::ACCEPT_BUTTON) {
        replyFriendOffer(playerId, true);
    } else if (button == _TabOfferedListDataSource::REFUSE_BUTTON) {
        // The question can outlive the page. If it does, OK sends no refusal, because
        // replyFriendOffer() needs a live page.
        std::weak_ptr<bool> alive = getAliveHandle();
        askToRefuse(*row, [this, alive, playerId] {
            if (!alive.expired())
                replyFriendOffer(playerId, false);
        });
    } else if (button == _TabOfferedListDataSource::PROFILE_BUTTON) {
        EventManager::dispatchProfileDialogEvent(playerId);
    }
}

void FriendTabOffered::replyFriendOffer(const std::string& playerId, bool accept)
{
    std::weak_ptr<bool> alive = getAliveHandle();
    // The callback runs only when the answer went through, so a friend limit or a withdrawn
    // request leaves the rows as they are.
    answerOffer(playerId, accept, [this, alive] {
        if (!alive.expired())
            updateData();
    });
}

void FriendTabOffered::askToRefuse(const SimplePlayerData& player, const std::function<void()>& refuse)
{
    BaseDialog::openDialog(FriendRefuseAskDialog::createWithData(&player), [refuse](EResultCode code) {
        // Any other way of closing the dialog leaves the request unanswered.
        if (code == E_RESULT_OK && refuse)
            refuse();
    }, 0);
}

void FriendTabOffered::answerOffer(const std::string& playerId, bool accept, const std::function<void()>& answered)
{
    // The request as it stands now: a reload while the answer travels may replace the holder's record.
    SimplePlayerData request;
    // With no record held, the request carries only the id, which is still enough to delete the
    // record later.
    if (const SimplePlayerData* held = FriendInfo::getInstance()->getFriendOfferedData(playerId))
        request.set(held);
    else
        request.setPlayerId(playerId);
    // The callback keeps `request` by value, since this function has returned long before the
    // reply comes.
    FriendInfo::getInstance()->reqReplyFriendOffer(
        [request, accept, answered](HttpData* data) {
            if (!data || !data->isSuccess() || !data->isRunCallback())
                return;
            FriendInfo* friends = FriendInfo::getInstance();
            if (data->systemResultCode == FriendBaseDialog::RESULT_FRIEND_LIMIT) {
                BaseDialog::openDialog(FriendUnableDialog::create(), nullptr, 0);
                // Returning here skips the delete, `answered` and the refresh event, so the
                // request can still be answered once there is room for another friend.
                return;
            }
            if (data->systemResultCode == FriendBaseDialog::RESULT_NOT_EXIST) {
                FriendBaseDialog::showMessage("LS_MSG_FRIEND_OFFER_CANCELED", "LS_TEXT_FRIEND_OFFER");
                return;
            }
            if (accept) {
                BaseDialog::openDialog(FriendFormationDialog::createWithData(&request), nullptr, 0);
                // The friend is added before the event goes out, so listeners that read the holder
                // find the new record.
                friends->addFriendData(&request);
                EventManager::dispatch(EventName::EVENT_UPDATE_FRIEND);
            } else {
                BaseDialog::openDialog(FriendRefuseDoneDialog::create(), nullptr, 0);
            }
            // Deleted before `answered` and the refresh event, because both lead to rows being
            // rebuilt from the holder.
            friends->deleteFriendOfferedData(request.getPlayerId());
            if (answered)
                answered();
            EventManager::dispatch(EventName::EVENT_FRIEND_DIALOG_REFRESH_TAB_APPROVAL);
        },
        playerId, accept);
}
