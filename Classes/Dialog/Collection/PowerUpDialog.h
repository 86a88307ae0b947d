#pragma once
// The list of my characters a power-up item (commodity 621) can give one skill
// growth point, companions first. A row's use button opens the confirmation;
// confirming stores the chosen character in the player holder
// (`PlayerInfo::setPowerupPomuId`), dispatches "event_PlusBtnDisable" and
// closes both with 0; the gift list then sends the gift request.

#include "UI/UiListBaseDialog.h"

#include <vector>

class PowerUpDialog : public UiListBaseDialog
{
  public:
    /// Null when the build fails.
    static PowerUpDialog* create();
    bool init() override;
    ~PowerUpDialog() override;

    /// Refills the shared list and reloads the table.
    void updateList();
    /// The listed character ids, shared with the list's source.
    [[nodiscard]] static const std::vector<int>& getListData() { return s_list; }

    engine::ui::TableView* makeListLayer() override;
    void tableCellTouched(engine::ui::TableView* table, engine::ui::TableViewCell* cell) override;

  protected:
    PowerUpDialog() = default;
    std::string getSsbpPath() override { return "ui/ui_pmlist.ssbp"; }
    std::string getDataKey() override { return "ui_pmlist"; }
    std::string getSsaeName() override { return "anm_dlg_powerup_list"; }
    std::string getMotionName() override { return "dlg_powerup_list"; }
    void getButtonSettings(std::vector<ButtonResult>& settings) override;

  private:
    static std::vector<int> s_list;
};
