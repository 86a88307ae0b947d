#include "Dialog/Event/EventDrumPartyRewardGetDialog.h"

#include "Data/EventInfo.h"
#include "Data/RewardData.h"
#include "Dialog/Event/EventRankingParts.h"
#include "UI/ListLayer.h"
#include "UI/Player/AnimationPlayer.h"
#include "UI/ScrollBarView.h"
#include "UI/_ListDataSource.h"

namespace {

constexpr const char* PANEL = "dlg_itemrank_reward";

std::vector<const RewardData*> s_rows;

class RewardListDataSource : public _ListDataSource
{
  public:
    ssize_t numberOfCellsInTableView(engine::ui::TableView* /*table*/) override
    {
        return static_cast<ssize_t>(s_rows.size());
    }
    engine::Size cellSizeForTable(engine::ui::TableView* /*table*/) override { return engine::Size(580, 100); }
    std::string getDataKey() override { return "ui_menu_dramparty"; }
    std::string getAnmName(ssize_t idx) override
    {
        const RewardData* reward = rowAt(idx);
        return EventRankingParts::rewardRowAnimation(reward ? reward->getCommodityId() : 0);
    }
    void playerSetting(AnimationPlayer* player, ssize_t idx) override
    {
        if (const RewardData* reward = rowAt(idx))
            EventRankingParts::setRewardRow(player, *reward);
    }

  private:
    static const RewardData* rowAt(ssize_t idx)
    {
        return idx >= 0 && static_cast<size_t>(idx) < s_rows.size() ? s_rows[static_cast<size_t>(idx)] : nullptr;
    }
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
