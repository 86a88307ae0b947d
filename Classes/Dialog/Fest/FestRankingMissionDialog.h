#pragma once
// The festival's point missions: two lists of "reach N points" missions, one per point sub-event (list 0
// the sub-event of kind 13, list 1 the festival points of kind 12), with the points reached, each
// mission's reward and buttons to claim one reward or every claimable one through
// "/eventFes/getPointReward". The rewards go to the gift box. A barred player (12004) is told so and sent
// to the normal map; a festival that has ended (10902, 12002, 12007) shows the event-end notice and
// nothing is marked received. Rows claimed while the dialog is open keep their place among the reached
// rows until it is opened again. Closes with 1.

#include "Data/RewardData.h"
#include "Http/EventGetRewardData.h"
#include "UI/UiListBaseDialog.h"

#include <functional>
#include <memory>
#include <string>
#include <vector>

class EventRewardData;
class FestRankingMissionDataSource;
class ListLayer;
class ScrollBarView;

class FestRankingMissionDialog : public UiListBaseDialog
{
  public:
    static constexpr int LIST_COUNT = 2;
    /// The point sub-event kind of each list.
    static constexpr int LIST_EVENT_TYPES[LIST_COUNT] = {13, 12};

    /// A new dialog of the festival; null when init fails.
    static FestRankingMissionDialog* createWithEventId(const std::string& eventId);
    ~FestRankingMissionDialog() override;
    virtual bool initWithEventId(const std::string& eventId);

    /// The two lists are made in initWithEventId.
    engine::ui::TableView* makeListLayer() override { return nullptr; }
    void scrollViewDidScroll(engine::ui::ScrollView* view) override;
    void tableCellTouched(engine::ui::TableView* table, engine::ui::TableViewCell* cell) override;

    /// Rebuilds a list's rows from the holder, in claim order, and reloads it keeping its distance to the
    /// bottom.
    void updateListData(int listNumber);
    /// Claims every claimable row of both lists after asking.
    void reqGetAllReward();
    /// Sends the claim of the picks (the dialog untappable); completion runs once the reply was applied.
    void reqGetReward(const std::vector<EventGetRewardData>& picks, const std::function<void()>& completion);
    /// Applies a granted claim: recorded as received in the holder and gathered into the received list.
    void receiveReward(const std::vector<EventGetRewardData>& picks);

    // --- the rows, shared with the lists' sources ---

    [[nodiscard]] static const std::vector<std::unique_ptr<EventRewardData>>& getRows(int listNumber);
    /// A row of a list (null for the completion row or outside the list).
    [[nodiscard]] static const EventRewardData* getRow(int listNumber, ssize_t idx);
    /// Whether the list's first row is the completion row.
    [[nodiscard]] static bool isComplete(int listNumber);
    /// Whether the point sub-event built last (the festival points of list 1) has ended; both lists follow it.
    [[nodiscard]] static bool isExpired() { return s_expired; }
    /// Whether the row was claimed since the dialog opened.
    [[nodiscard]] static bool isClaimedWhileOpen(const EventRewardData& row);

    [[nodiscard]] ListLayer* getListLayer(int listNumber) const;
    [[nodiscard]] const std::vector<std::unique_ptr<RewardData>>& getReceivedRewards() const { return _received; }
    [[nodiscard]] AnimationPlayer* getPage() const { return _page; }

  protected:
    FestRankingMissionDialog() = default;
    std::string getSsbpPath() override { return "ui/ui_menu_fes.ssbp"; }
    std::string getDataKey() override { return "ui_menu_fes"; }
    std::string getSsaeName() override { return "anm_dlg_fes_menu_mission"; }
    std::string getMotionName() override { return "dlg_fes_menu_mission"; }

  private:
    /// The dialog that shows a claimed reward, by the commodity of its master row.
    BaseWnd* makeRewardDialog(const EventGetRewardData& pick) const;
    /// Opens a dialog to the front, or hands the dialog its taps back when it cannot be made.
    void openToFront(BaseWnd* dialog);

    std::string _eventId;
    AnimationPlayer* _page = nullptr;
    ListLayer* _lists[LIST_COUNT] = {nullptr, nullptr};
    ScrollBarView* _scrollBars[LIST_COUNT] = {nullptr, nullptr};
    std::vector<std::unique_ptr<RewardData>> _received;

    static std::vector<std::unique_ptr<EventRewardData>> s_rows[LIST_COUNT];
    static bool s_complete[LIST_COUNT];
    static bool s_expired;
    static std::vector<EventGetRewardData> s_claimedWhileOpen;
};
