#pragma once
// What the craft count ranking and its reward table share: the craft file's
// ranking dialog with one tab per craft item (materials 1, 2 and 3) and one
// close button (0). A dialog is made for the item it opens on.

#include "UI/BaseTabDialog.h"

#include <string>
#include <vector>

class CraftRankingBaseDialog : public BaseTabDialog
{
  public:
    /// The craft items, one tab each.
    static constexpr int CRAFT_ITEMS = 3;
    /// The flare on a tab button.
    static constexpr const char* FLARE_PART = "eff_flare_rot_craft_eff_flare_rot_craft_1";

    /// Keeps the item the dialog opens on, then builds it.
    virtual bool initWithItemId(int itemId);

    /// The tab button of an item (1 to 3), empty for another.
    [[nodiscard]] static std::string getTabButtonName(int itemId);
    /// The item of a tab button, 0 for another part.
    [[nodiscard]] static int getItemIdOfTab(const std::string& tabButtonPart);
    /// The item the dialog was made for.
    [[nodiscard]] int getCreatedItemId() const { return _createdItemId; }
    /// The player holding the tabs and pages, or null.
    [[nodiscard]] AnimationPlayer* getPanel() const { return _panel; }

  protected:
    CraftRankingBaseDialog() = default;
    std::string getSsbpPath() override { return "ui/ui_menu_craft_wnd.ssbp"; }
    std::string getDataKey() override { return "ui_menu_craft_wnd"; }
    std::string getSsaeName() override { return "anm_dlg_craft_cnt_ranking"; }
    void getButtonSettings(std::vector<ButtonResult>& settings) override;
    /// Takes the panel of the part as the tabs' player (null without it).
    void takePanel(const std::string& part);
    /// The running craft event's item picture on every tab button; the flares hidden.
    void dressTabButtons();

    int _createdItemId = 1;
    AnimationPlayer* _panel = nullptr;
};
