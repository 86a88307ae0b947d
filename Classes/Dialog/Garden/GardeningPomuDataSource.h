#pragma once
// The rows of the garden storage: one flowerbed that can be grown now, with
// its character, its reward and the materials it needs.

#include "UI/_ListDataSource.h"

#include <vector>

class GardeningMaterialGroupMast;
class GardeningTreeMast;

class GardeningPomuDataSource : public _ListDataSource
{
  public:
    /// One listed cell (master rows owned by the gardening holder).
    struct Row
    {
        int pomuId = 0;
        const GardeningTreeMast* tree = nullptr;
        const GardeningMaterialGroupMast* group = nullptr;
    };
    /// The row's button that opens the character's garden on the cell.
    static constexpr const char* OPEN_BUTTON = "buttongarden_l_check";

    /// The rows, shared by the storage dialog (which fills them) and this source.
    [[nodiscard]] static std::vector<Row>& rows() { return s_rows; }

    ssize_t numberOfCellsInTableView(engine::ui::TableView* table) override;
    engine::Size cellSizeForTable(engine::ui::TableView* /*table*/) override
    {
        return engine::Size(580, 120);
    }
    std::string getDataKey() override { return "ui_garden"; }
    std::string getAnmName() override { return "set_gardening_pomu/set_gardening_pomu"; }
    void getBtnVec(std::vector<std::string>& parts) override { parts.push_back(OPEN_BUTTON); }
    void playerSetting(AnimationPlayer* player, ssize_t idx) override;

    /// The reward's text of a row: a room's background name, a title's name, a picture's name, or the
    /// commodity's name, a blank, "+" and the amount; empty without the commodity row.
    [[nodiscard]] static std::string rewardText(const Row& row);

  private:
    static std::vector<Row> s_rows;
};
