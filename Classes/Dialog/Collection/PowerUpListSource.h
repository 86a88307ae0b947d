#pragma once
// The rows of the power-up list: one per character, with its picture, name and
// the panels of its two skills (level, maximum level and the gauge towards the
// next level). The panels are drawn the same way by the confirmation.

#include "UI/_ListDataSource.h"

class PlayerPomuData;
class PomuMast;

class PowerUpListSource : public _ListDataSource
{
  public:
    /// The row's use button.
    static constexpr const char* USE_BUTTON = "button_powerup_use_1";

    ssize_t numberOfCellsInTableView(engine::ui::TableView* table) override;
    engine::Size cellSizeForTable(engine::ui::TableView* /*table*/) override
    {
        return engine::Size(580, 120);
    }
    std::string getDataKey() override { return "ui_pmlist"; }
    std::string getAnmName() override { return "set_powerup_pomu/set_powerup_pomu"; }
    void getBtnVec(std::vector<std::string>& parts) override { parts.push_back(USE_BUTTON); }
    void playerSetting(AnimationPlayer* player, ssize_t idx) override;

    /// One skill panel in the player, its part names followed by the suffix: the active or the map skill of
    /// the character, now or after one more growth point. At the skill's maximum the use button is hidden.
    static void setSkillPanel(AnimationPlayer* player, const PomuMast& row, const PlayerPomuData& record,
                              bool active, bool after, const std::string& suffix);
};
