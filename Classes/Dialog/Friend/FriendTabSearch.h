#pragma once
// The friend window's first page: the players the server recommends under a
// title row, or, after a friend code is searched, the players found. From a
// row the player sends a friend request, answers a request that player has
// sent, or opens the player's profile. The search text survives switching
// tabs; the clear button forgets it and shows the recommended players again.

#include "Dialog/Friend/FriendListTab.h"

#include "engine/ui/EditBox.h"

#include <string>

class _TabSearchListDataSource;

class FriendTabSearch : public FriendListTab, public engine::ui::EditBoxDelegate
{
  public:
    /// Longest friend code (characters).
    static constexpr int FRIEND_CODE_LENGTH = 6;
    static constexpr float CODE_FONT_SIZE = 26.0f;
    static constexpr const char* SEARCH_BUTTON = "button_frienddata_friend_searc_1";
    static constexpr const char* CLEAR_BUTTON = "button_frienddata_close_id_1";

    /// A page on the page part's player (the dialog's); null when init fails.
    static FriendTabSearch* createWithPlayer(AnimationPlayer* player);
    bool initWithPlayer(AnimationPlayer* player) override;
    /// Rebuilds the rows: the search results after a search, else the title row and the recommended players.
    void updateData() override;

    void editBoxEditingDidBegin(engine::ui::EditBox* /*editBox*/) override {}
    void editBoxEditingDidEnd(engine::ui::EditBox* editBox) override;
    void editBoxTextChanged(engine::ui::EditBox* /*editBox*/, const std::string& /*text*/) override {}
    void editBoxReturn(engine::ui::EditBox* /*editBox*/) override {}

    void tableCellTouched(engine::ui::TableView* table, engine::ui::TableViewCell* cell) override;

    /// Sends a friend request to the row's player (the row button follows the answer).
    void friendOffer(const SimplePlayerData* player, ssize_t rowIndex);
    /// Answers the player's request as the received-requests page does, then refreshes this page.
    void replyFriendOffer(const std::string& playerId, bool accept);
    /// Withdraws my request to the player as the sent-requests page does, then refreshes this page.
    void friendStopOffer(const std::string& playerId);

    /// Searches the edit box's text; an empty text sends nothing.
    void search();
    /// Forgets the search and shows the recommended players again.
    void clearSearch();

    [[nodiscard]] engine::ui::EditBox* getEditBox() const { return _editBox; }
    [[nodiscard]] const std::string& getSearchText() const { return _searchText; }
    [[nodiscard]] bool isSearched() const { return _searched; }

  protected:
    FriendTabSearch() = default;

  private:
    void makeEditBox(AnimationPlayer* player);
    [[nodiscard]] _TabSearchListDataSource* searchSource() const;

    std::string _searchText;
    engine::ui::EditBox* _editBox = nullptr;
    bool _searched = false;
};
