#pragma once
// The festival rank-up: the player's card moving up the current term's ranking after a festival stage.
// Closes with 0. (The ranking list it plays on is the festival's to complete.)

#include "UI/BaseDialog.h"

#include <string>
#include <vector>

class FestRankUpDialog : public BaseDialog
{
  public:
    /// A new dialog from the previous to the new rank; null when init fails.
    static FestRankUpDialog* createWithRank(int previousRank, int newRank);
    bool initWithRank(int previousRank, int newRank);
    [[nodiscard]] int getPreviousRank() const { return _previousRank; }
    [[nodiscard]] int getNewRank() const { return _newRank; }

  protected:
    FestRankUpDialog() = default;
    std::string getSsbpPath() override { return "ui/ui_menu_fes.ssbp"; }
    std::string getDataKey() override { return "ui_menu_fes"; }
    std::string getSsaeName() override { return "anm_fes_rankup"; }
    std::string getMotionName() override { return "dlg_fes_rankup"; }
    void getButtonSettings(std::vector<ButtonResult>& settings) override
    {
        settings.push_back({nullptr, "button_common_close2_1", E_RESULT_OK});
    }

  private:
    int _previousRank = 0;
    int _newRank = 0;
};
