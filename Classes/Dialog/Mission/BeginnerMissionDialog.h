#pragma once
// The beginner missions: chains of missions of one type, each with up to three rewards shown. A row's get
// button claims its mission, the get-all button every claimable one (the beginner claim rule), and its guide
// button shows a help page and then leads to where the mission is done. When the last mission has been
// claimed the dialog congratulates and closes with 1; its close button closes it with 1 too.

#include "Dialog/Mission/MissionClaimRule.h"
#include "UI/UiListBaseDialog.h"

#include <functional>
#include <string>
#include <vector>

class BeginnerMissionMast;

class BeginnerMissionDialog : public UiListBaseDialog
{
  public:
    /// One mission of the list: its master row and a copy of my progress.
    struct Entry
    {
        const BeginnerMissionMast* mast = nullptr;
        int currentCount = 0;
        int isReceivedReward = 0;
        [[nodiscard]] bool isAchieved() const;
        [[nodiscard]] bool isReceived() const { return isReceivedReward != 0; }
        [[nodiscard]] bool isClaimable() const { return isAchieved() && !isReceived(); }
    };
    using Row = std::vector<Entry>;

    /// A new dialog; always made once its file loads.
    static BeginnerMissionDialog* create();
    bool init() override;
    ~BeginnerMissionDialog() override;

    /// Rebuilds the rows from my progress; with refresh also the shown list.
    void setListData(bool refresh);
    engine::ui::TableView* makeListLayer() override;
    /// A row's guide or get button.
    void tableCellTouched(engine::ui::TableView* table, engine::ui::TableViewCell* cell) override;
    /// 0 claims every claimable mission, any other id that mission.
    void getReward(int missionId);
    /// The reward request; its completion runs after the reply is applied and the rows rebuilt.
    void reqGetReward(const std::vector<int>& missionIds, const std::function<void()>& completion);
    /// Leads to the place of a mission type (the pending beginner-mission type is stored first).
    void goToMission(int missionType);
    /// The end-of-missions message once my progress is empty; its close closes the dialog with 1.
    void checkCompleted();

    /// The rows of the list, shared by the dialog and its rows.
    [[nodiscard]] static const std::vector<Row>& getRows();
    /// The entry a row shows, or null.
    [[nodiscard]] static const Entry* getShownEntry(size_t row);
    /// The page number a guide button opens (0: none).
    [[nodiscard]] static int guidePage(const Entry& entry);
    [[nodiscard]] const MissionClaimRule::ReceivedRewardList& getReceivedRewards() const { return _received; }

  protected:
    BeginnerMissionDialog() = default;
    std::string getSsbpPath() override { return "ui/ui_menu_pomuchallenge.ssbp"; }
    std::string getDataKey() override { return "ui_menu_pomuchallenge"; }
    std::string getSsaeName() override { return "anm_dlg_pomu_challenge"; }
    std::string getMotionName() override { return "dlg_pomu_challenge"; }
    void getButtonSettings(std::vector<ButtonResult>& settings) override;

  private:
    [[nodiscard]] AnimationPlayer* getLayout();
    void openGuide(const Entry& entry);

    MissionClaimRule::ReceivedRewardList _received;
};
