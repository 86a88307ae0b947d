#pragma once
// The rows of the search page: the title row above the recommended players
// (none above search results), then each player: one who asked me has the
// accept and refuse buttons, any other the request button, hidden for a
// friend and for me, disabled once I asked. My own row shows my own record
// and is remembered, so a change of my picture, title or name redraws it.

#include "Dialog/Friend/_FriendRowDataSource.h"

class _TabSearchListDataSource : public _FriendRowDataSource
{
  public:
    /// The player id of the title row.
    static constexpr const char* HEADER_ID = "headerId";
    static constexpr const char* APPLY_BUTTON = "button_friend_application";
    static constexpr const char* ACCEPT_BUTTON = "button_friend_approval_ok";
    static constexpr const char* REFUSE_BUTTON = "button_friend_approval_no";

    engine::Size tableCellSizeForIndex(engine::ui::TableView* table, ssize_t idx) override;
    std::string getAnmName(ssize_t idx) override;
    void getBtnVec(std::vector<std::string>& parts, ssize_t idx) override;
    void playerSetting(AnimationPlayer* player, ssize_t idx) override;

    /// Whether the row is the title row.
    [[nodiscard]] bool isHeader(ssize_t idx) const;
    /// My own row as last drawn, -1 before.
    [[nodiscard]] ssize_t getMyIndex() const { return _myIndex; }
    void resetMyIndex() { _myIndex = -1; }

  private:
    /// Whether the row's player has sent me a request.
    [[nodiscard]] bool hasAskedMe(ssize_t idx) const;

    ssize_t _myIndex = -1;
};
