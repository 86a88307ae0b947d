#pragma once
// The friend ranking of the map; its rows, clovers and guests are the friend
// feature's own. Its search button closes with 201 (the opener opens the
// friends dialog), the close button with 1.

#include "UI/BaseDialog.h"

#include <string>
#include <vector>

class RankingDialog : public BaseDialog
{
  public:
    /// A new dialog; null when init fails.
    static RankingDialog* create();

  protected:
    RankingDialog() = default;
    std::string getSsbpPath() override { return "ui/ui_menu_friendranking.ssbp"; }
    std::string getDataKey() override { return "ui_menu_friendranking"; }
    std::string getSsaeName() override { return "anm_dlg_friend_ranking"; }
    std::string getMotionName() override { return "dlg_friend_ranking"; }
    void getButtonSettings(std::vector<ButtonResult>& settings) override;
};
