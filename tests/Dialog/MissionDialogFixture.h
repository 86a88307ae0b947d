#pragma once
// A frame for the mission lists: the reward and gift frame (local game server, dialog node, the gift list's
// file with its claim-all notices and reward lists) plus test projects of the mission, beginner-mission and
// companion-mission files, in which every button has a place of its own and every list shows its rows, the
// scroll bar's frames and the texts the rows write ("%d/%d" for the achievement count).

#include "Dialog/GiftDialogFixture.h"

#include "UI/UiListBaseDialog.h"

#include <string>
#include <vector>

namespace dialogtest {

class MissionDialogTest : public GiftDialogTest
{
  protected:
    void SetUp() override;

    /// The row player a list shows at the index, or null.
    [[nodiscard]] static AnimationPlayer* row(UiListBaseDialog* dialog, int idx);
    /// The number of rows the list shows.
    [[nodiscard]] static int rowCount(UiListBaseDialog* dialog);
    /// Scrolls the list so the row is its top one and returns its player, or null.
    static AnimationPlayer* showRow(UiListBaseDialog* dialog, int idx);
    /// Taps a row's button (the row scrolled into view first).
    static void tapRow(UiListBaseDialog* dialog, int idx, const std::string& button);
    /// Steps frames until a request to the path has been answered (true) or a bound passes.
    bool waitForReply(const std::string& path, size_t count = 1);
    /// The int array of the last request body's member.
    [[nodiscard]] std::vector<int> sentIds(const std::string& path, const char* member) const;
};

} // namespace dialogtest
