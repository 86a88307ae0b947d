#pragma once
// The craft event's point rewards: two lists, one for each of the event's two
// point counters (event data of type 20 in list 0, of type 19 in list 1), one
// row a reward reached when the counter reaches its points. Rows that can be
// claimed come first, then those not yet reached, then those received; a list
// whose rows are all received shows its completion banner on top. A row's
// button claims its reward, the get-all button every reward that can be
// taken; the rewards go to the gift box. Closes with 1.

#include "Data/EventRewardData.h"
#include "Data/RewardData.h"
#include "Http/EventGetRewardData.h"
#include "UI/UiListBaseDialog.h"

#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

class HttpData;
class ListLayer;
class ScrollBarView;

class CraftMissionDialog : public UiListBaseDialog
{
  public:
    static constexpr const char* CLAIM_BUTTON = "button_all_get_1";
    /// The counters of the two lists.
    static constexpr int LIST_COUNT = 2;
    static constexpr int EVENT_TYPE_LIST_0 = 20;
    static constexpr int EVENT_TYPE_LIST_1 = 19;
    /// Codes of a claim whose event has ended.
    static constexpr int RESULT_EVENT_END = 10902;
    static constexpr int RESULT_CRAFT_END = 12019;
    static constexpr int RESULT_CRAFT_END_2 = 12020;

    using Rows = std::vector<std::unique_ptr<EventRewardData>>;

    /// Null when init fails.
    static CraftMissionDialog* create();
    ~CraftMissionDialog() override;
    bool init() override;

    /// Makes no list of the base: the two lists are made in init.
    engine::ui::TableView* makeListLayer() override { return nullptr; }
    void tableCellTouched(engine::ui::TableView* table, engine::ui::TableViewCell* cell) override;
    void scrollViewDidScroll(engine::ui::ScrollView* view) override;

    /// Rebuilds the list of the counter type (19 or 20); nothing without the event's data of that type.
    void createPointRewardList(int type);
    /// Deletes the rows of a list and clears its completion flag.
    static void clearCraftMissionRewardDataList(int index);
    /// The get-all pass over both lists.
    void reqGetAllReward();
    /// Applies a successful claim: marks the picks received and merges their rewards.
    void receiveReward(const std::vector<EventGetRewardData>& picks);
    void clearGetRewardDataList();

    /// The picks a get-all pass takes: rows of the lists in order, neither banners, received nor unreached
    /// rows, nor rewards that cannot be taken several at once.
    [[nodiscard]] static std::vector<EventGetRewardData> pickClaimable(const std::array<const Rows*, LIST_COUNT>& lists);
    /// A list's rows (a null row is the completion banner), its completion flag and the ended flag.
    [[nodiscard]] static const Rows& getRows(int index) { return s_rows.at(static_cast<size_t>(index)); }
    [[nodiscard]] static bool isComplete(int index) { return s_complete.at(static_cast<size_t>(index)); }
    [[nodiscard]] static bool isEnded() { return s_ended; }
    /// What the last claim gave, merged by commodity and parameter.
    [[nodiscard]] const std::vector<std::unique_ptr<RewardData>>& getReceivedRewards() const { return _received; }
    [[nodiscard]] ListLayer* getListLayer(int index) const { return _lists.at(static_cast<size_t>(index)); }
    [[nodiscard]] const std::string& getEventId() const { return _eventId; }

  protected:
    CraftMissionDialog() = default;
    std::string getSsbpPath() override { return "ui/ui_menu_craft_wnd.ssbp"; }
    std::string getDataKey() override { return "ui_menu_craft_wnd"; }
    std::string getSsaeName() override { return "anm_dlg_craft_menu_mission"; }
    std::string getMotionName() override { return "dlg_craft_menu_mission"; }
    void getButtonSettings(std::vector<ButtonResult>& settings) override;

  private:
    /// The list panel, or null.
    [[nodiscard]] AnimationPlayer* panel() const;
    /// Sends the claim of the picks; `then` runs once the reply has been applied.
    void sendClaim(const std::vector<EventGetRewardData>& picks, const std::function<void()>& then);
    void openClaimedReward(int commodityId, int paramId, int amount);
    /// The list of a table, -1 for another.
    [[nodiscard]] int listOf(const engine::ui::TableView* table) const;

    static std::array<Rows, LIST_COUNT> s_rows;
    static std::array<bool, LIST_COUNT> s_complete;
    static bool s_ended;

    std::string _eventId;
    int64_t _endDate = 0;
    std::vector<std::unique_ptr<RewardData>> _received;
    std::array<ListLayer*, LIST_COUNT> _lists = {nullptr, nullptr};
    std::array<ScrollBarView*, LIST_COUNT> _scrollBars = {nullptr, nullptr};
};
