#pragma once
// The final ranking of the craft event: one tab per deliverable, each a list of
// its ranking entries. It opens on my team's deliverable (deliverable 1 when I
// am in no team), and my team's tab flares while it is not shown and the
// event is not aggregating. A tap on a player opens that player's profile.

#include "UI/BaseTabDialog.h"

#include <map>
#include <string>
#include <vector>

class CraftRankResultDialog : public BaseTabDialog
{
  public:
    /// The flare on a tab button.
    static constexpr const char* FLARE_PART = "eff_flare_rot_craft_eff_flare_rot_craft_1";

    /// Null when the build fails.
    static CraftRankResultDialog* create();
    bool init() override;

    void createTab() override;
    void changeTab(const std::string& tabButtonPart) override;

    /// My team's deliverable, 0 when I am in no team.
    [[nodiscard]] int getMyCraftItemId() const { return _myCraftItemId; }
    /// The deliverable of the tab shown.
    [[nodiscard]] int getCurrentCraftItemId() const { return _currentCraftItemId; }
    /// The tab button of a deliverable, empty for an unknown one.
    [[nodiscard]] std::string getTabButtonName(int craftItemId) const;

  protected:
    CraftRankResultDialog() = default;
    std::string getSsbpPath() override { return "ui/ui_menu_craft_wnd.ssbp"; }
    std::string getDataKey() override { return "ui_menu_craft_wnd"; }
    std::string getSsaeName() override { return "anm_dlg_craft_cnt_result"; }
    std::string getMotionName() override { return "dlg_craft_cnt_result"; }
    void getButtonSettings(std::vector<ButtonResult>& settings) override;

  private:
    AnimationPlayer* _resultPlayer = nullptr;
    int _myCraftItemId = 0;
    int _currentCraftItemId = 0;
    std::map<int, std::string> _tabButtons;
};
