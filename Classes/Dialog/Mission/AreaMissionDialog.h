#pragma once
// The area missions of one area at a time, paged forward and back through the unlocked areas of the map
// kind with a slide; the dinner map (kind 3) keeps its own missions and progress. A row's get button claims
// its mission, the get-all button every claimable mission of the area at once, without a question. Claims
// add only the currencies to my balance here and advance the area's closing mission. Its close button closes
// it with 1; closing tells the screens waiting for it.

#include "Dialog/Mission/MissionClaimRule.h"
#include "Http/HttpData.h"
#include "UI/UiListBaseDialog.h"

#include <functional>
#include <optional>
#include <string>
#include <vector>

class HttpData;
class MapMast;

class AreaMissionDialog : public UiListBaseDialog
{
  public:
    /// The mission type of an area's closing mission.
    static constexpr int MISSION_TYPE_AREA_CLEAR = 9100;
    /// Dinner area ids start here.
    static constexpr int DINNER_AREA_BASE = 100000;

    /// An area mission as the list shows it (the normal or the dinner row's fields).
    struct Row
    {
        int areaMissionId = 0;
        std::string missionText;
        int missionType = 0;
        int areaMapId = 0;
        int count = 0;
        int rewardCommodityId = 0;
        int rewardAmount = 0;
    };
    /// My progress of a mission; `exists` false without a record.
    struct Progress
    {
        bool exists = false;
        int currentCount = 0;
        bool received = false;
    };

    /// The dialog of an area of a map kind; null when init fails.
    static AreaMissionDialog* createWithAreaId(int areaId, int mapType);
    bool initWithAreaId(int areaId, int mapType);
    ~AreaMissionDialog() override;

    /// Page buttons by the page, then the shown area's header.
    void setLayout();
    /// The header of an area on a player (its texture and number).
    void setLayout(int areaId, AnimationPlayer* player);
    /// Rebuilds and sorts the shown area's rows and reloads the list.
    void updateListData();
    /// Slides to the area of the page with the animation.
    void changePage(const std::string& animation);
    engine::ui::TableView* makeListLayer() override;
    /// A row's get button.
    void tableCellTouched(engine::ui::TableView* table, engine::ui::TableViewCell* cell) override;
    /// Claims every claimable mission of the area; nothing happens when there is none.
    void reqGetAllReward();
    /// The reward request of the map kind; its completion runs after the reply is applied.
    void reqGetReward(const std::vector<int>& missionIds, const std::function<void()>& completion);
    void reqGetRewardNormal(const std::vector<int>& missionIds, const std::function<void()>& completion);
    void reqGetRewardDinner(const std::vector<int>& missionIds, const std::function<void()>& completion);
    /// Page forward and back, as the page buttons do.
    void pageForward();
    void pageReturn();

    [[nodiscard]] int getAreaId() const { return _areaId; }
    [[nodiscard]] int getMapType() const { return _mapType; }
    /// The 1-based place of the shown area among the unlocked areas.
    [[nodiscard]] int getPage() const { return _page; }
    [[nodiscard]] size_t getPageCount() const { return _maps.size(); }
    /// The rows shown; an empty entry first is the complete row.
    [[nodiscard]] static const std::vector<std::optional<Row>>& getRows();
    /// The missions received while this dialog is open.
    [[nodiscard]] static const std::vector<int>& getReceivedIds();
    /// My progress of a mission of a map kind.
    [[nodiscard]] static Progress progressOf(int mapType, int areaMissionId);
    [[nodiscard]] const MissionClaimRule::ReceivedRewardList& getReceivedRewards() const { return _received; }

  protected:
    AreaMissionDialog() = default;
    std::string getSsbpPath() override { return "ui/ui_menu_mission.ssbp"; }
    std::string getDataKey() override { return "ui_menu_mission"; }
    std::string getSsaeName() override { return "anm_dlg_mission_map"; }
    std::string getMotionName() override { return "dlg_mission_map"; }
    void getButtonSettings(std::vector<ButtonResult>& settings) override;
    void closed() override;

  private:
    [[nodiscard]] bool isDinner() const;
    [[nodiscard]] AnimationPlayer* getAreaPlayer();
    [[nodiscard]] std::vector<Row> rowsForDialog(int areaId) const;
    [[nodiscard]] std::vector<Row> rowsOfArea(int areaId) const;
    [[nodiscard]] std::optional<Row> rowOf(int areaMissionId) const;
    /// Applies a reward reply: received marks, local currencies, the closing mission, then the completion.
    void receiveReward(HttpData* data, const std::vector<int>& missionIds, const std::function<void()>& completion);
    [[nodiscard]] HttpData::Callback replyHandler(const std::vector<int>& missionIds,
                                                  const std::function<void()>& completion);

    int _areaId = 0;
    int _mapType = 0;
    std::vector<const MapMast*> _maps;
    int _page = 1;
    MissionClaimRule::ReceivedRewardList _received;
};
