#pragma once
// The friend window's page of the requests I sent: one row a request, each
// with the player's profile button and a withdraw button. A withdrawn request
// (or one the player had already answered) leaves the list and the search
// page redraws its request buttons.

#include "Dialog/Friend/FriendListTab.h"

#include <functional>
#include <string>

class _TabOfferListDataSource;

class FriendTabOffer : public FriendListTab
{
  public:
    /// A page on the page part's player (the dialog's); null when init fails.
    static FriendTabOffer* createWithPlayer(AnimationPlayer* player);
    bool initWithPlayer(AnimationPlayer* player) override;
    /// Rebuilds the rows from the holder's sent requests and refreshes the scroll bar.
    void updateData() override;
    /// Rebuilds the rows; reload rebuilds the table, else the shown cells are redrawn.
    void updateList(bool reload);

    void tableCellTouched(engine::ui::TableView* table, engine::ui::TableViewCell* cell) override;

    /// Withdraws my request to the player: 50005 (already answered) tells so, any other code shows
    /// FriendCancelDialog; either way the request record goes and `removed` runs. A reply that did not
    /// complete changes nothing.
    static void stopOffer(const std::string& playerId, const std::function<void()>& removed);

  protected:
    FriendTabOffer() = default;
};
