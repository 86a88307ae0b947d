/*
 * Feeds the item-use ranking's rewards, rank panel and list source to the shared reward dialog.
 * The rows sit in one file-level vector over which the list's source is built, so the dialog and
 * its list read the same pointers, and the destructor empties it.
 */
#include "Dialog/Event/EventItemRankingRewardGetDialog.h"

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
    std::string getDataKey() override { return "ui_menu_itemrank"; }
};

} // namespace

EventItemRankingRewardGetDialog* EventItemRankingRewardGetDialog::create()
{
    auto* dialog = new EventItemRankingRewardGetDialog();
    if (!dialog->init()) {
        delete dialog;
        return nullptr;
    }
    dialog->autorelease();
    return dialog;
}

EventItemRankingRewardGetDialog::~EventItemRankingRewardGetDialog()
{
    s_rows.clear();
}

const std::vector<const RewardData*>& EventItemRankingRewardGetDialog::getRows()
{
    return s_rows;
}

std::vector<const RewardData*>& EventItemRankingRewardGetDialog::rows()
{
    return s_rows;
}

void EventItemRankingRewardGetDialog::fill(std::vector<const RewardData*>& rows, AnimationPlayer* panel)
{
    const EventInfo* events = EventInfo::getInstance();
    // These are raw pointers into the event holder's entries, so a row is usable only as long as
    // the holder keeps its reward.
    for (const auto& reward : events->getUseItemCntRankingRewardList())
        rows.push_back(reward.get());
    // Null when the player has no ranking record; the panel then gets RANK_WITHOUT_ENTRY.
    const auto* mine = events->getMyUseItemCntRankingData();
    if (panel && panel->spriteOfPart("set_itemrank"))
        EventRankingParts::setItemRank(panel->playerOfPart("set_itemrank"), mine ? mine->getRank() : RANK_WITHOUT_ENTRY);
}

_ListDataSource* EventItemRankingRewardGetDialog::makeSource()
{
    return new RewardListDataSource();
}
