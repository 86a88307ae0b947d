#pragma once
// What a reward bag on the map holds and the stage it belongs to. How the list
// draws its rewards is the reward dialogs' own; here it is the dialog that
// keeps the bag kind, the stage value and the rewards and closes with 0.

#include "Data/RewardBagData.h"
#include "UI/BaseDialog.h"

#include <string>
#include <vector>

class RewardBagListDialog : public BaseDialog
{
  public:
    /// The contents of a bag of a kind (2 the second design) at a stage value (copied); null when init fails.
    static RewardBagListDialog* createWithRewardBagData(int kind, int stageValue,
                                                        const std::vector<RewardBagData>& rewards);
    bool initWithRewardBagData(int kind, int stageValue, const std::vector<RewardBagData>& rewards);

    [[nodiscard]] int getKind() const { return _kind; }
    [[nodiscard]] int getStageValue() const { return _stageValue; }
    [[nodiscard]] const std::vector<RewardBagData>& getRewards() const { return _rewards; }

  protected:
    RewardBagListDialog() = default;
    std::string getSsbpPath() override { return "ui/ui_menu_main.ssbp"; }
    std::string getDataKey() override { return "ui_menu_main"; }
    std::string getSsaeName() override;
    std::string getMotionName() override;
    void getButtonSettings(std::vector<ButtonResult>& settings) override;

  private:
    int _kind = 0;
    int _stageValue = 0;
    std::vector<RewardBagData> _rewards;
};
