/*
 * Runs the sequence shared by the ranking receipts, which supply the rows, the way to fill them
 * and the list source through virtual methods. The panel and its list are set up first, then the
 * rows are filled and the list updated.
 */
#include "Dialog/Event/EventRankRewardGetDialog.h"

#include "UI/ListLayer.h"
#include "UI/Player/AnimationPlayer.h"
#include "UI/ScrollBarView.h"
#include "UI/_ListDataSource.h"

namespace {

constexpr const char* PANEL = "dlg_itemrank_reward";

} // namespace

void EventRankRewardGetDialog::getButtonSettings(std::vector<ButtonResult>& settings)
{
    settings.push_back({nullptr, "button_common_close2_1", E_RESULT_OK});
}

bool EventRankRewardGetDialog::init()
{
    if (!UiListBaseDialog::init())
        return false;
    // The rows outlive a single dialog, so leftovers are cleared before filling.
    rows().clear();
    fill(rows(), settingPlayer(PANEL));
    if (auto* list = dynamic_cast<ListLayer*>(_list)) {
        list->updateData();
        _scrollBar = ScrollBarView::createWithView(list, ScrollBarView::BAR_VERTICAL_TRACK);
    }
    return true;
}

engine::ui::TableView* EventRankRewardGetDialog::makeListLayer()
{
    AnimationPlayer* panel = settingPlayer(PANEL);
    if (!panel)
        return nullptr;
    ListLayer* list = createListLayer(this, makeSource(), engine::ui::ScrollView::Direction::VERTICAL, panel);
    if (list)
        list->setBounceable(false);
    return list;
}
