#pragma once
// The reward effect of a completed companion mission, handed out by the map: the companion boost with my first
// companion, or the reward's icon. Any touch closes it with 0.

#include "UI/BaseDialog.h"

#include <string>

class OtomoMissionRewardGetDialog : public BaseDialog
{
  public:
    /// The effect of a mission reward's commodity; null when init fails.
    static OtomoMissionRewardGetDialog* createWithCommodityId(int commodityId);

    bool onTouchBegan(engine::Touch* touch, engine::Event* event) override;
    [[nodiscard]] int getCommodityId() const { return _commodityId; }

  protected:
    OtomoMissionRewardGetDialog() = default;
    bool initWithCommodityId(int commodityId);
    std::string getSsbpPath() override { return "ui/ui_menu_main.ssbp"; }
    std::string getDataKey() override { return "ui_menu_main"; }
    std::string getSsaeName() override { return "anm_map_otomo_mission_eff"; }
    std::string getMotionName() override { return "reward_get"; }

  private:
    int _commodityId = 0;
};
