#pragma once
// The rows of the festival point ranking: one per entry of the point ranking dialog's row list, my own
// entry in its own look, each with the player, the place and the points and the profile-icon button.

#include "UI/_ListDataSource.h"

#include <string>

class FestPointRankingData;

class FestPointRankingDataSource : public _ListDataSource
{
  public:
    static constexpr const char* PROFILE_BUTTON = "button_dummy_prof_icon";

    ssize_t numberOfCellsInTableView(engine::ui::TableView* table) override;
    engine::Size cellSizeForTable(engine::ui::TableView* /*table*/) override { return engine::Size(580, 120); }
    std::string getDataKey() override { return "ui_menu_fes"; }
    std::string getAnmName(ssize_t idx) override;
    void getBtnVec(std::vector<std::string>& parts) override { parts.push_back(PROFILE_BUTTON); }
    void playerSetting(AnimationPlayer* player, ssize_t idx) override;

    /// The entry of a row (owned by the festival holder), or null.
    [[nodiscard]] static const FestPointRankingData* getEntry(ssize_t idx);
};
