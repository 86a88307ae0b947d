/*
 * Creates autoreleased table cells that have no row yet.
 */
#include "engine/ui/TableViewCell.h"

namespace engine::ui {

TableViewCell* TableViewCell::create()
{
    auto* cell = new TableViewCell();
    cell->autorelease();
    return cell;
}

} // namespace engine::ui
