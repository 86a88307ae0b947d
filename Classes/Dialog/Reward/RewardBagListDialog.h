#pragma once
// The contents of a reward bag before it is opened. Closes with 0.

#include "Data/RewardBagData.h"
#include "UI/BaseDialog.h"

#include <string>
#include <vector>

class RewardBagListDialog : public BaseDialog
{
  public:
    /// A new dialog; null when init fails.
    static RewardBagListDialog* createWithRewardBagData(int eventType, int stageNumber, const std::vector<RewardBagData>& rewards);
    bool initWithRewardBagData(int eventType, int stageNumber, const std::vector<RewardBagData>& rewards);
    [[nodiscard]] int getEventType() const { return _eventType; }
    [[nodiscard]] int getStageNumber() const { return _stageNumber; }
    [[nodiscard]] const std::vector<RewardBagData>& getRewards() const { return _rewards; }

  protected:
    RewardBagListDialog() = default;
    std::string getSsbpPath() override { return "ui/ui_menu_main.ssbp"; }
    std::string getDataKey() override { return "ui_menu_main"; }
    std::string getSsaeName() override { return "anm_dlg_rewardbag_list"; }
    std::string getMotionName() override { return "dlg_rewardbag_list"; }
    void getButtonSettings(std::vector<ButtonResult>& settings) override;

  private:
    int _eventType{};
    int _stageNumber{};
    std::vector<RewardBagData> _rewards{};
};
