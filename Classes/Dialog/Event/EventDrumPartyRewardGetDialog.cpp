#include "Dialog/Event/EventDrumPartyRewardGetDialog.h"

#include "Data/EventInfo.h"
#include "Data/RewardData.h"
#include "Dialog/Event/EventRankingParts.h"
#include "Dialog/Event/EventRewardRowsSource.h"
#include "UI/ListLayer.h"
#include "UI/Player/AnimationPlayer.h"
#include "UI/ScrollBarView.h"

namespace {

constexpr const char* PANEL = "dlg_itemrank_reward";

std::vector<const RewardData*> s_rows;

class RewardListDataSource : public EventRewardRowsSource
{
  public:
    RewardListDataSource() : EventRewardRowsSource(s_rows) {}
    std::string getDataKey() override { return "ui_menu_dramparty"; }
};

} // namespace

EventDrumPartyRewardGetDialog* EventDrumPartyRewardGetDialog::create()
{
    auto* dialog = new EventDrumPartyRewardGetDialog();
    if (!dialog->init()) {
        delete dialog;
        return nullptr;
    }
    dialog->autorelease();
    return dialog;
}

EventDrumPartyRewardGetDialog::~EventDrumPartyRewardGetDialog()
{
    s_rows.clear();
}

const std::vector<const RewardData*>& EventDrumPartyRewardGetDialog::getRows()
{
    return s_rows;
}

void EventDrumPartyRewardGetDialog::getButtonSettings(std::vector<ButtonResult>& settings)
{
    settings.push_back({nullptr, "button_common_close2_1", E_RESULT_OK});
}

bool EventDrumPartyRewardGetDialog::init()
{
    if (!UiListBaseDialog::init())
        return false;
    s_rows.clear();
    const EventInfo* events = EventInfo::getInstance();
    for (const auto& reward : events->getDrumPartyRankingRewardList())
        s_rows.push_back(reward.get());
    const auto* mine = events->getMyDrumPartyRankingData();
    if (AnimationPlayer* panel = settingPlayer(PANEL); panel && panel->spriteOfPart("set_dramparty"))
        EventRankingParts::setDrumPartyRank(panel->playerOfPart("set_dramparty"), mine ? mine->getRank() : RANK_WITHOUT_ENTRY);
    if (auto* list = dynamic_cast<ListLayer*>(_list)) {
        list->updateData();
        _scrollBar = ScrollBarView::createWithView(list, ScrollBarView::BAR_VERTICAL_TRACK);
    }
    return true;
}

engine::ui::TableView* EventDrumPartyRewardGetDialog::makeListLayer()
{
    AnimationPlayer* panel = settingPlayer(PANEL);
    if (!panel)
        return nullptr;
    ListLayer* list =
        createListLayer(this, new RewardListDataSource(), engine::ui::ScrollView::Direction::VERTICAL, panel);
    if (list)
        list->setBounceable(false);
    return list;
}
