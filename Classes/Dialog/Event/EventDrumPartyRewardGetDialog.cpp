/*
 * Supplies the drum-party side of the reward receipt through overrides of its base class: the row
 * vector, its contents, the rank badge and the list's data source. The vector is file-wide and
 * holds plain pointers to rewards kept by EventInfo, so it is emptied when a dialog is destroyed.
 */
#include "Dialog/Event/EventDrumPartyRewardGetDialog.h"

#include "Data/EventInfo.h"
#include "Data/RewardData.h"
#include "Dialog/Event/EventRankingParts.h"
#include "Dialog/Event/EventRewardRowsSource.h"
#include "UI/Player/AnimationPlayer.h"

namespace {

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

std::vector<const RewardData*>& EventDrumPartyRewardGetDialog::rows()
{
    return s_rows;
}

void EventDrumPartyRewardGetDialog::fill(std::vector<const RewardData*>& rows, AnimationPlayer* panel)
{
    const EventInfo* events = EventInfo::getInstance();
    // Rows are only appended here, so the vector must be empty on entry or old rewards stay in
    // front.
    for (const auto& reward : events->getDrumPartyRankingRewardList())
        rows.push_back(reward.get());
    const auto* mine = events->getMyDrumPartyRankingData();
    // A player without a ranking entry gets RANK_WITHOUT_ENTRY on the badge.
    if (panel && panel->spriteOfPart("set_dramparty"))
        EventRankingParts::setDrumPartyRank(panel->playerOfPart("set_dramparty"), mine ? mine->getRank() : RANK_WITHOUT_ENTRY);
}

_ListDataSource* EventDrumPartyRewardGetDialog::makeSource()
{
    return new RewardListDataSource();
}
