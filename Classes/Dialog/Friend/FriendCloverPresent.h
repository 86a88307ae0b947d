#pragma once
// A clover presented to a friend from a friend list (the ranking, the friends
// on a stage): the list takes no taps while the present is sent, and on
// success the done notice opens in front of it and, once closed, the friend's
// row shows its clover button disabled. A present refused because the friend
// list changed opens no notice: the friend holder tells so and reloads the
// friends, and the list takes taps again with that reload (endRequest).

#include "Data/FriendData.h"

#include <functional>
#include <string>
#include <vector>

class UiListBaseDialog;

class FriendCloverPresent
{
  public:
    /// Sends the present from the list; `rows` are the list's rows (its own copies, read when the notice
    /// closes).
    void send(UiListBaseDialog* list, const std::vector<FriendData>& rows, const std::string& playerId,
              const char* cloverButton);
    /// The same for a list whose rows point at the friend holder's data.
    void send(UiListBaseDialog* list, const std::vector<const FriendData*>& rows, const std::string& playerId,
              const char* cloverButton);
    /// The friend list was reloaded: a send that ended without its notice is over, the list takes taps again.
    void endRequest(UiListBaseDialog* list);
    /// Force-disables the button in the shown rows of the player.
    static void disableRows(UiListBaseDialog* list, const std::vector<FriendData>& rows,
                            const std::string& playerId, const char* button);
    static void disableRows(UiListBaseDialog* list, const std::vector<const FriendData*>& rows,
                            const std::string& playerId, const char* button);

  private:
    /// Sends the present; `disable` disables the friend's rows once the done notice has closed.
    void sendThen(UiListBaseDialog* list, const std::string& playerId, const std::function<void()>& disable);

    bool _requesting = false;
};
