/*
 * Hangs a list in a named panel of the main player and gives it a scroll bar. A subclass passes
 * its row source to makeListIn, then calls showList once its data is ready.
 */
#include "Dialog/Dojo/DojoListBaseDialog.h"

#include "UI/ListDataSource.h"
#include "UI/ListLayer.h"
#include "UI/Player/AnimationPlayer.h"
#include "UI/ScrollBarView.h"

void DojoListBaseDialog::getButtonSettings(std::vector<ButtonResult>& settings)
{
    settings.push_back({nullptr, "button_common_close2_1", E_RESULT_CANCEL});
}

AnimationPlayer* DojoListBaseDialog::getPanel(const std::string& part) const
{
    return _mainPlayer ? _mainPlayer->playerOfPart(part) : nullptr;
}

engine::ui::TableView* DojoListBaseDialog::makeListIn(const std::string& part, ListDataSource* source)
{
    AnimationPlayer* panel = getPanel(part);
    if (!panel) {
        // The source belongs to this call from the start, so a missing panel has to free it here.
        delete source;
        return nullptr;
    }
    return createListLayer(this, source, engine::ui::ScrollView::Direction::VERTICAL, panel);
}

void DojoListBaseDialog::showList()
{
    // The bar is made once; later calls reload the rows and refresh it.
    if (_list && !_scrollBar)
        _scrollBar = ScrollBarView::createWithView(_list, ScrollBarView::BAR_VERTICAL_TRACK);
    if (auto* list = dynamic_cast<ListLayer*>(_list))
        list->updateData();
    if (_scrollBar)
        _scrollBar->refresh();
}
