#pragma once
// The row-building data source of lists: each row is a player of a data key
// and animation with buttons; a concrete source says per row which key,
// animation and buttons, and fills the row in playerSetting.

#include "UI/ListDataSource.h"

#include <string>
#include <vector>

class AnimationPlayer;

class _ListDataSource : public ListDataSource
{
  public:
    ~_ListDataSource() override = default;

    /// A recycled or new row, its player built and filled for the index.
    engine::ui::TableViewCell* tableCellAtIndex(engine::ui::TableView* table, ssize_t idx) override;
    ssize_t numberOfCellsInTableView(engine::ui::TableView* table) override = 0;

    [[nodiscard]] virtual std::string getDataKey() { return ""; }
    [[nodiscard]] virtual std::string getDataKey(ssize_t /*idx*/) { return getDataKey(); }
    [[nodiscard]] virtual std::string getAnmName() { return ""; }
    [[nodiscard]] virtual std::string getAnmName(ssize_t /*idx*/) { return getAnmName(); }
    /// The row's button parts; a tap on one is remembered as the row's touched button.
    virtual void getBtnVec(std::vector<std::string>& /*parts*/) {}
    virtual void getBtnVec(std::vector<std::string>& parts, ssize_t /*idx*/) { getBtnVec(parts); }
    /// Fills the row's player for the index.
    virtual void playerSetting(AnimationPlayer* /*player*/, ssize_t /*idx*/) {}
};
