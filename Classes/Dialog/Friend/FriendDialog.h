#pragma once
// The friend window: four tabs (search and recommended players, the requests
// I sent, the requests I received, the invite page) under a header with my
// picture (my profile's button), the friend count against the limit, the hint
// that the next map raises the limit and the badge of unanswered requests. It
// loads the friend list first when none is held, then the requests, and every
// page refreshes once they are read. A tapped row's profile opens here.

#include "UI/BaseTabDialog.h"

#include <string>
#include <vector>

namespace engine {
class Label;
}

class FriendDialog : public BaseTabDialog
{
  public:
    /// The tab the window opens on.
    enum BAT_TYPE : int { BAT_TYPE_SEARCH = 0, BAT_TYPE_APPLICATION = 1, BAT_TYPE_APPROVAL = 2, BAT_TYPE_INVITE = 3 };
    static constexpr int BAT_TYPE_COUNT = 4;
    /// The tab buttons and page parts by tab type.
    static const char* const TAB_BUTTONS[BAT_TYPE_COUNT];
    static const char* const TAB_PAGES[BAT_TYPE_COUNT];
    /// The badge id of friend requests.
    static constexpr int FRIEND_BADGE = 2;
    /// The tutorial that starts when the window has opened (not on an event map).
    static constexpr int FRIEND_TUTORIAL = 101;

    /// A window on the search tab; null when init fails.
    static FriendDialog* create();
    /// A window on the tab; null when init fails.
    static FriendDialog* createWithTabType(const BAT_TYPE& tabType);
    bool initWithTabType(const BAT_TYPE& tabType);
    bool init() override;

    void createTab() override;
    /// The base switch, the text beside the chosen tab, and on the received-requests tab the badge cleared
    /// with the server while requests are waiting.
    void changeTab(const std::string& tabButtonPart) override;
    void opened() override;
    /// "<friends>/<limit>".
    void updateFriendCount();
    /// The badge of unanswered requests: their count in white, hidden at 0.
    void updateBadgeOfferedFriendCount();

    [[nodiscard]] BAT_TYPE getTabType() const { return _tabType; }
    [[nodiscard]] engine::Label* getFriendCountLabel() const { return _friendCountLabel; }
    /// The page of a tab type, or null.
    [[nodiscard]] TabSubLayer* getPage(BAT_TYPE tabType) const;

  protected:
    FriendDialog() = default;
    std::string getSsbpPath() override { return "ui/ui_menu_frienddata.ssbp"; }
    std::string getDataKey() override { return "ui_menu_frienddata"; }
    std::string getSsaeName() override { return "anm_dlg_friend_tab"; }
    std::string getMotionName() override { return "dlg_friend_tab"; }
    void getButtonSettings(std::vector<ButtonResult>& settings) override;

  private:
    void loadFriendData();
    void updateAllPages();
    void listenToUpdates();
    void showMyPicture();
    void openProfile(const std::string& playerId);

    BAT_TYPE _tabType = BAT_TYPE_SEARCH;
    engine::Label* _friendCountLabel = nullptr;
};
