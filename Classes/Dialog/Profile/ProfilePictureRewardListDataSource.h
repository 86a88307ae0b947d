#pragma once
// The row of a profile picture received: the picture and the number 1.

#include "UI/_ListDataSource.h"

#include <vector>

class ProfilePictureRewardListDataSource : public _ListDataSource
{
  public:
    /// The picture ids of the dialog's own list (not owned; the dialog outlives its list).
    explicit ProfilePictureRewardListDataSource(const std::vector<int>* pictureIds) : _pictureIds(pictureIds) {}

    ssize_t numberOfCellsInTableView(engine::ui::TableView* table) override;
    engine::Size cellSizeForTable(engine::ui::TableView* /*table*/) override { return engine::Size(580, 100); }
    std::string getDataKey() override { return "ui_menu_giftlist"; }
    std::string getAnmName() override { return "set_get_item/set_get_item"; }
    void playerSetting(AnimationPlayer* player, ssize_t idx) override;

  private:
    const std::vector<int>* _pictureIds;
};
