#pragma once
// A special die won by a board-game clear: the die and how many. Closes with 0.

#include "UI/NoTutorialBaseDialog.h"

#include <string>
#include <vector>

class SugorokuClearRewardDialog : public NoTutorialBaseDialog
{
  public:
    /// A new dialog for the special die (commodity 7001 to 7006) and its amount; null when init fails.
    static SugorokuClearRewardDialog* createWithDice(int commodityId, int amount);
    bool initWithDice(int commodityId, int amount);
    [[nodiscard]] int getCommodityId() const { return _commodityId; }
    [[nodiscard]] int getAmount() const { return _amount; }

  protected:
    SugorokuClearRewardDialog() = default;
    std::string getSsbpPath() override { return "ui/ui_menu_sugoroku.ssbp"; }
    std::string getDataKey() override { return "ui_menu_sugoroku"; }
    std::string getSsaeName() override { return "anm_dlg_sugoroku_clear_reward"; }
    std::string getMotionName() override { return "clear_reward"; }
    void getButtonSettings(std::vector<ButtonResult>& settings) override;

  private:
    int _commodityId = 0;
    int _amount = 0;
};
