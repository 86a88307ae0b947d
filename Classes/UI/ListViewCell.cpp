#include "UI/ListViewCell.h"

#include "engine/ui/TableView.h"

namespace {

int s_liveCells = 0;

} // namespace

ListViewCell* ListViewCell::create(engine::ui::TableView* table)
{
    auto* cell = new ListViewCell();
    ++s_liveCells;
    cell->_tableView = table;
    cell->setCascadeOpacityEnabled(true);
    cell->scheduleUpdate();
    cell->autorelease();
    return cell;
}

ListViewCell::~ListViewCell()
{
    --s_liveCells;
}

void ListViewCell::update(float /*dt*/)
{
    // The cell may outlive its table when a caller keeps it; the table clears nothing in it.
    if (_tableView && getParent())
        setOpacity(_tableView->getDisplayedOpacity());
}

int ListViewCell::liveCount()
{
    return s_liveCells;
}
