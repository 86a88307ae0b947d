#pragma once
// The cheer list of my crafting team: one row a member, the most recently
// cheered first, with the profile button, the friend request button for a
// member who is no friend, and the cheer button for every member but me while
// the member can take a cheer. The team's cheer count shows with its bonus
// step. When a video is ready and a member can take a cheer, the video button
// cheers every member at once (the all cheer); after it no row offers a cheer
// until the list opens again. The server counts every cheer. Closes with 0.

#include "Data/CraftTeamPlayerData.h"
#include "UI/UiListBaseDialog.h"

#include <string>
#include <vector>

class CraftCheerListDialog : public UiListBaseDialog
{
  public:
    static constexpr const char* PROFILE_BUTTON = "button_dummy_prof_icon";
    static constexpr const char* APPLY_BUTTON = "button_friend_application";
    static constexpr const char* CHEER_BUTTON = "button_craft_cheer";
    /// A member cheered less than this long ago shows the cheer mark (ms).
    static constexpr int64_t CHEER_MARK_MS = 3'600'000;
    /// Movie statuses of the all cheer: cheered after the video, the video opened, no reward.
    static constexpr int MOVIE_CHEER = 0;
    static constexpr int MOVIE_OPENED = 1;
    static constexpr int MOVIE_NO_REWARD = 2;

    /// Null when init fails.
    static CraftCheerListDialog* create();
    ~CraftCheerListDialog() override;
    bool init() override;

    engine::ui::TableView* makeListLayer() override;
    void tableCellTouched(engine::ui::TableView* table, engine::ui::TableViewCell* cell) override;

    /// A video is ready, no all cheer has been sent, and a member other than me can take a cheer now.
    [[nodiscard]] bool isHelpPossible() const;
    /// Shows the bonus step of a cheer count: 1 to 10 step 1, to 20 step 2, to 50 step 3, to 80 step 4, to 99
    /// step 5; none for 0 and from 100.
    static void setCraftCheerBoost(AnimationPlayer* player, int count);
    /// Starts the video of the all cheer (without a ready video the list only reloads).
    void playVideo();
    /// The video's end: whether it played; the outcome follows 0.5 s later.
    void afterPlayVideo(bool played);
    /// Reloads the list and refreshes the scroll bar.
    void updateData();
    void afterPlayVideoCallBack();
    /// Cheers the member of the row.
    void memberCheer(const CraftTeamPlayerData& member, ssize_t rowIndex);
    /// Sends the member of the row a friend request.
    void friendOffer(const CraftTeamPlayerData& member, ssize_t rowIndex);

    /// The members shown (copies of the holder's), the most recently cheered first.
    [[nodiscard]] static const std::vector<CraftTeamPlayerData>& getMembers() { return s_members; }
    [[nodiscard]] static bool isAllCheered() { return s_allCheered; }
    [[nodiscard]] static ssize_t getMyIndex() { return s_myIndex; }
    static void setMyIndex(ssize_t index) { s_myIndex = index; }
    /// The row showing a player, -1 for none.
    [[nodiscard]] static ssize_t rowOf(const std::string& playerId);
    /// Plays the paper flowers on a row.
    static void playCheerAnime(AnimationPlayer* row);

  protected:
    CraftCheerListDialog() = default;
    std::string getSsbpPath() override { return "ui/ui_menu_craft_wnd.ssbp"; }
    std::string getDataKey() override { return "ui_menu_craft_wnd"; }
    std::string getSsaeName() override { return "anm_dlg_craft_cheer"; }
    std::string getMotionName() override { return "dlg_craft_cheer"; }
    void getButtonSettings(std::vector<ButtonResult>& settings) override;

  private:
    /// The panel of the list and the count, or null.
    [[nodiscard]] AnimationPlayer* panel() const;
    static void rebuildMembers();
    void onVideoButton();
    /// The all cheer after a watched video: the request, the notice, and no more cheers.
    void sendAllCheer();

    static std::vector<CraftTeamPlayerData> s_members;
    static bool s_allCheered;
    static ssize_t s_myIndex;
    AnimationPartSprite* _videoButton = nullptr;
};
