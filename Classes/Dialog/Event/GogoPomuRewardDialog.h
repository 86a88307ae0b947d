#pragma once
// The serial-clear challenge's notice: its end date, after entry the counts of players taking part and
// failed, and the reward of its kind (an amount for kinds 1 and 2, up to ten gifts for kind 3); buttons open
// the rules and the member list. A kind other than 1, 2 and 3 opens nothing. Closes with 0.

#include "UI/NoTutorialBaseDialog.h"

#include <string>
#include <vector>

class GogoPomuRewardDialog : public NoTutorialBaseDialog
{
  public:
    static constexpr int MAX_GIFTS = 10;

    /// A new notice; null when init fails or the reward kind is not 1, 2 or 3.
    static GogoPomuRewardDialog* create();
    bool init() override;
    [[nodiscard]] int getRewardKind() const { return _kind; }
    [[nodiscard]] bool isBeforeEntry() const { return _beforeEntry; }
    [[nodiscard]] std::string getLayoutName() const;

  protected:
    GogoPomuRewardDialog() = default;
    std::string getSsbpPath() override { return "ui/ui_gogo_pomupomu.ssbp"; }
    std::string getDataKey() override { return "ui_gogo_pomupomu"; }
    std::string getSsaeName() override { return "anm_dlg_gogo_pomupomu_reward"; }
    std::string getMotionName() override;
    void getButtonSettings(std::vector<ButtonResult>& settings) override;

  private:
    int _kind = 0;
    bool _beforeEntry = false;
    bool _invalidKind = false;
};
