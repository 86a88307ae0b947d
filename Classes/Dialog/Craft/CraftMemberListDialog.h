#pragma once
// The members of my crafting team after the craft event: one row a member
// (picture, name, title, companions) with the profile button and, for a
// member who is not yet a friend, the friend request button, which asks
// first (a sent request shows it disabled). The rows are copies of the craft
// holder's members taken when the list opens; a member's request state is
// read from the holder whenever a row is drawn. Closes with 0.

#include "Data/CraftTeamPlayerData.h"
#include "Dialog/Craft/CraftMemberActions.h"
#include "UI/UiListBaseDialog.h"

#include <string>
#include <vector>

class CraftMemberListDialog : public UiListBaseDialog
{
  public:
    /// A request may be sent (any other status but these), is sent, or the member is a friend.
    static constexpr int STATUS_NONE = 0;
    static constexpr int STATUS_FRIEND = CraftMemberActions::STATUS_FRIEND;
    static constexpr int STATUS_OFFERED = CraftMemberActions::STATUS_OFFERED;
    static constexpr const char* APPLY_BUTTON = "button_friend_application";
    static constexpr const char* PROFILE_BUTTON = "button_dummy_prof_icon";

    /// Null when init fails.
    static CraftMemberListDialog* create();
    bool init() override;

    engine::ui::TableView* makeListLayer() override;
    void tableCellTouched(engine::ui::TableView* table, engine::ui::TableViewCell* cell) override;
    /// Reloads the list and refreshes the scroll bar.
    void updateData();
    /// Sends a friend request to the member of the row; the row's button follows the answer.
    void friendOffer(const CraftTeamPlayerData* member, ssize_t rowIndex);

    /// The member rows as the list opened.
    [[nodiscard]] static const std::vector<CraftTeamPlayerData>& getMembers() { return s_members; }
    /// My own row as last drawn, -1 before.
    [[nodiscard]] static ssize_t getMyIndex() { return s_myIndex; }
    static void setMyIndex(ssize_t index) { s_myIndex = index; }

    ~CraftMemberListDialog() override;

  protected:
    CraftMemberListDialog() = default;
    std::string getSsbpPath() override { return "ui/ui_menu_craft_wnd.ssbp"; }
    std::string getDataKey() override { return "ui_menu_craft_wnd"; }
    std::string getSsaeName() override { return "anm_dlg_craft_member"; }
    std::string getMotionName() override { return "dlg_craft_memberlist"; }
    void getButtonSettings(std::vector<ButtonResult>& settings) override;

  private:
    static std::vector<CraftTeamPlayerData> s_members;
    static ssize_t s_myIndex;
};
