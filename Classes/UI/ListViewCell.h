#pragma once
// One row of a list: its player (the child named "player"), the name of the
// row button touched last and the sub-index of the last touch.

#include "engine/ui/TableViewCell.h"

#include <string>

namespace engine::ui {
class TableView;
}

class ListViewCell : public engine::ui::TableViewCell
{
  public:
    /// Name of the row's player child.
    static constexpr const char* PLAYER_NAME = "player";

    /// A new row of the table (not retained); null when init fails.
    static ListViewCell* create(engine::ui::TableView* table);
    ~ListViewCell() override;

    /// The last row button touched; empty when none.
    [[nodiscard]] const std::string& getTouchedButton() const { return _touchedButton; }
    void setTouchedButton(const std::string& part) { _touchedButton = part; }
    [[nodiscard]] int getSubIndex() const { return _subIndex; }
    void setSubIndex(int subIndex) { _subIndex = subIndex; }
    [[nodiscard]] engine::ui::TableView* getTableView() const { return _tableView; }

    /// Rows fade with their list.
    void update(float dt) override;

    /// Rows alive in the process (tests watch recycling with it).
    static int liveCount();

  protected:
    ListViewCell() = default;

  private:
    std::string _touchedButton;
    int _subIndex = -1;
    engine::ui::TableView* _tableView = nullptr;
};
