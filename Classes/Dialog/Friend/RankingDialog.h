#pragma once
// The friend ranking of the map: every friend and me, ranked by progress, each
// row with its flag counts, the time since the friend was last active, a
// button presenting the friend one clover a day and the friend's profile. A
// rewarded video presents a clover to every friend at once. While an event of
// guest characters runs, one guest stands at the top and may lead to another
// event. Closes with 1 (close, back key) or 201 (search: the opener opens the
// friend window); the guest's event button asks the map to leave for its event.
//
// The rows are copies of the friend holder's records taken at each refresh: the
// ranking empties the holder when it opens, and a reload replaces its records
// at any time. Only one ranking is open at a time.

#include "Data/FriendData.h"
#include "Dialog/Friend/FriendCloverPresent.h"
#include "UI/UiListBaseDialog.h"

#include <memory>
#include <string>
#include <vector>

namespace engine {
class Label;
}

class RankingDialog : public UiListBaseDialog
{
  public:
    /// The search button's close code.
    static constexpr int SEARCH_CODE = 201;
    /// What the map closes with to leave for a guest's event: event kind 1, event kind 11.
    static constexpr int CLOSE_EVENT_MAP = 402;
    static constexpr int CLOSE_FEST_MAP = 403;
    /// The event kind whose guests stand in the ranking.
    static constexpr int GUEST_EVENT_TYPE = 28;
    /// The picture kind of a guest's row.
    static constexpr int GUEST_PICTURE_FLG = 3;
    /// The part that holds the list, its count, hint and badges.
    static constexpr const char* LIST_PART = "dlg_friend_ranking_dlg_frie_1";
    static constexpr const char* VIDEO_BUTTON = "button_video_clover";
    static constexpr const char* CLOVER_BUTTON = "button_all_clover_send_1";
    static constexpr const char* PROFILE_BUTTON = "button_dummy_prof_icon";
    static constexpr const char* EVENT_BUTTON = "button_hold_event_hold_event_1";
    /// The highest rank a row shows.
    static constexpr int RANK_CAP = 999;

    /// A new ranking; null when init fails.
    static RankingDialog* create();
    ~RankingDialog() override;
    bool init() override;

    /// Rebuilds the rows from the friend holder (and the guest) and reloads the list.
    void updateList();
    engine::ui::TableView* makeListLayer() override;
    void tableCellTouched(engine::ui::TableView* table, engine::ui::TableViewCell* cell) override;
    /// The end of the clover-to-everyone video: shown true when the video played.
    void afterPlayVideo(bool shown);
    /// True when a clover-to-everyone video is ready and some friend may still get a clover today.
    [[nodiscard]] bool isVideoButtonVisible() const;

    /// The rows in list order (the guest first when there is one).
    [[nodiscard]] static const std::vector<FriendData>& getRows();
    /// The guest's record, or null.
    [[nodiscard]] const FriendData* getGuest() const { return _guest.get(); }
    [[nodiscard]] engine::Label* getFriendCountLabel() const { return _friendCountLabel; }

    /// The flag counts of a friend row: stage flags, and great and rainbow flags with their parts hidden
    /// below 1 (number type 4).
    static void setFlagCounts(AnimationPlayer* row, int flags, int greatFlags, int rainbowFlags);
    /// The text key telling how long ago a player was last active, by whole days.
    [[nodiscard]] static const char* lastActiveTextKey(int days);

  protected:
    RankingDialog() = default;
    std::string getSsbpPath() override { return "ui/ui_menu_friendranking.ssbp"; }
    std::string getDataKey() override { return "ui_menu_friendranking"; }
    std::string getSsaeName() override { return "anm_dlg_friend_ranking"; }
    std::string getMotionName() override { return "dlg_friend_ranking"; }
    void getButtonSettings(std::vector<ButtonResult>& settings) override;

  private:
    [[nodiscard]] AnimationPlayer* getListPlayer() const;
    void makeGuest();
    void onVideoButton();
    void playVideo();
    /// Presents a clover to every friend (movie status 0); the done notice follows an accepted reply.
    void presentCloverAll();
    void openProfile(const FriendData& row);
    void leaveForGuestEvent();
    /// Takes my record from the holder again and redraws my row.
    void updateMyRow();

    engine::Label* _friendCountLabel = nullptr;
    std::unique_ptr<FriendData> _guest;
    std::string _guestTargetEventId;
    int _guestEventType = 0;
    FriendCloverPresent _present;
};
