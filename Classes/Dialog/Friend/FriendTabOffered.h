#pragma once
// The friend window's page of the requests I received: one row a request,
// each with the player's profile button and the accept and refuse buttons.
// Refusing asks first. An accepted player becomes a friend at once; a request
// the player has withdrawn meanwhile is told and stays until the next reload.

#include "Dialog/Friend/FriendListTab.h"

#include <functional>
#include <string>

class FriendTabOffered : public FriendListTab
{
  public:
    /// A page on the page part's player (the dialog's); null when init fails.
    static FriendTabOffered* createWithPlayer(AnimationPlayer* player);
    bool initWithPlayer(AnimationPlayer* player) override;
    /// Rebuilds the rows from the holder's received requests and refreshes the scroll bar.
    void updateData() override;
    /// Rebuilds the rows; reload rebuilds the table, else the shown cells are redrawn.
    void updateList(bool reload);

    void tableCellTouched(engine::ui::TableView* table, engine::ui::TableViewCell* cell) override;
    /// Answers the player's request and refreshes this page.
    void replyFriendOffer(const std::string& playerId, bool accept);

    /// Answers the player's request: 50017 (my friend limit) opens FriendUnableDialog and 50005 (withdrawn)
    /// tells so, the record staying; any other code shows FriendFormationDialog and makes the player a friend
    /// (accept) or shows FriendRefuseDoneDialog (refuse), then the request record goes, `answered` runs and
    /// the received-requests page is told to refresh. A reply that did not complete changes nothing.
    static void answerOffer(const std::string& playerId, bool accept, const std::function<void()>& answered);
    /// Asks before refusing the player's request (the summary's copy shows); OK refuses through `refuse`.
    static void askToRefuse(const SimplePlayerData& player, const std::function<void()>& refuse);

  protected:
    FriendTabOffered() = default;
};
