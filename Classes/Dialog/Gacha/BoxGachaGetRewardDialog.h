#pragma once
// Hands out the bonus reward of an emptied box. OK closes with 0; the opener
// clears the reward.

#include "Dialog/Gacha/GachaBaseDialog.h"

class BoxGachaGetRewardDialog : public GachaBaseDialog
{
  public:
    /// Null when it cannot build.
    static BoxGachaGetRewardDialog* create();
    bool init() override;

    std::string getSsaeName() override { return "anm_dlg_gacha_box_bonus"; }
    std::string getMotionName() override { return "dlg_gacha_box_bonus"; }
    [[nodiscard]] virtual std::string getLayoutName() { return "dlg_gacha_box_bonus"; }
    void getButtonSettings(std::vector<ButtonResult>& settings) override;

  protected:
    BoxGachaGetRewardDialog() = default;
};
