/*
 * Sends a clover for a list dialog and locks the list meanwhile. Both send overloads wrap the
 * matching disableRows in a closure and pass it to sendThen, which runs it after the notice
 * closes. _requesting is true from the sending until the reply or endRequest, whichever comes
 * first.
 */
#include "Dialog/Friend/FriendCloverPresent.h"

#include "Data/FriendInfo.h"
#include "Dialog/Map/PresentBaseDialog.h"
#include "UI/Player/AnimationPlayer.h"
#include "UI/UiListBaseDialog.h"

void FriendCloverPresent::send(UiListBaseDialog* list, const std::vector<FriendData>& rows,
                               const std::string& playerId, const char* cloverButton)
{
    // The rows are captured by reference and the button name as a pointer, so both must live as
    // long as the list; the player id is copied.
    sendThen(list, playerId,
             [list, &rows, playerId, cloverButton] { disableRows(list, rows, playerId, cloverButton); });
}

void FriendCloverPresent::send(UiListBaseDialog* list, const std::vector<const FriendData*>& rows,
                               const std::string& playerId, const char* cloverButton)
{
    sendThen(list, playerId,
             [list, &rows, playerId, cloverButton] { disableRows(list, rows, playerId, cloverButton); });
}

void FriendCloverPresent::sendThen(UiListBaseDialog* list, const std::string& playerId,
                                   const std::function<void()>& disable)
{
    list->setTapable(false);
    _requesting = true;
    const std::weak_ptr<bool> alive = list->getAliveHandle();
    FriendInfo::getInstance()->reqPresentClover(playerId, [this, list, alive, disable] {
        // Tested before any member is touched, because the list can be destroyed while the request
        // is under way.
        if (alive.expired())
            return;
        _requesting = false;
        // The notice opened in front makes the list tappable again when it closes.
        CloverPresentDoneDialog* notice = CloverPresentDoneDialog::create();
        // Without a notice no closing would follow, so the row is disabled and the taps are
        // restored at once.
        if (!notice) {
            disable();
            list->setTapable(true);
            return;
        }
        list->openDialogToFront(notice, [alive, disable](EResultCode) {
            if (!alive.expired())
                disable();
        });
    });
}

void FriendCloverPresent::endRequest(UiListBaseDialog* list)
{
    // A reload with no send pending must not unlock the list, for example while the done notice is
    // still open in front.
    if (!_requesting)
        return;
    _requesting = false;
    list->setTapable(true);
}

void FriendCloverPresent::disableRows(UiListBaseDialog* list, const std::vector<FriendData>& rows,
                                      const std::string& playerId, const char* button)
{
    // The index in `rows` is also the row's index in the list, so both must have the same order. A
    // row without a player at present is skipped.
    for (size_t i = 0; i < rows.size(); ++i)
        if (rows[i].getPlayerId() == playerId)
            if (AnimationPlayer* row = list->getDataSourcePlayer(static_cast<ssize_t>(i)))
                row->enabledButtonForce(button, false);
}

void FriendCloverPresent::disableRows(UiListBaseDialog* list, const std::vector<const FriendData*>& rows,
                                      const std::string& playerId, const char* button)
{
    for (size_t i = 0; i < rows.size(); ++i)
        if (rows[i] && rows[i]->getPlayerId() == playerId)
            if (AnimationPlayer* row = list->getDataSourcePlayer(static_cast<ssize_t>(i)))
                row->enabledButtonForce(button, false);
}
