/*
 * Feeds a table with the ranking entries of one deliverable, looking the list up afresh on each
 * call instead of keeping a pointer to it. Row count, row layout and row content therefore all
 * read the list as the holder has it at that moment, and an index outside it yields null. Filling
 * my own row also records its index in a static shared by every source.
 */
#include "Dialog/Collection/CraftRankResultDataSource.h"

#include "App/GameManager.h"
#include "Data/CraftData.h"
#include "Data/CraftInfo.h"
#include "Data/CraftRankingData.h"
#include "Dialog/Craft/CraftRankingTab.h"

namespace {

// Null when there is no holder or no data for the deliverable; the callers treat that as an empty
// list.
const std::vector<std::unique_ptr<CraftRankingData>>* entriesOf(int craftItemId)
{
    const CraftInfo* craft = CraftInfo::getInstance();
    const CraftData* data = craft ? craft->getCraftRankingData(craftItemId) : nullptr;
    return data ? &data->getCraftRankingList() : nullptr;
}

} // namespace

ssize_t CraftRankResultDataSource::s_myIndex = -1;

ssize_t CraftRankResultDataSource::numberOfCellsInTableView(engine::ui::TableView*)
{
    const auto* entries = entriesOf(_craftItemId);
    return entries ? static_cast<ssize_t>(entries->size()) : 0;
}

const CraftRankingData* CraftRankResultDataSource::getEntry(ssize_t idx) const
{
    const auto* entries = entriesOf(_craftItemId);
    if (!entries || idx < 0 || static_cast<size_t>(idx) >= entries->size())
        return nullptr;
    return (*entries)[static_cast<size_t>(idx)].get();
}

std::string CraftRankResultDataSource::getAnmName(ssize_t idx)
{
    const CraftRankingData* entry = getEntry(idx);
    return entry && GameManager::getInstance()->isMyPlayerId(entry->getPlayerId())
               ? "set_user_craft-rank/set_user_cnt-rank_own_scroll"
               : "set_user_craft-rank/set_user_cnt-rank";
}

void CraftRankResultDataSource::playerSetting(AnimationPlayer* player, ssize_t idx)
{
    const CraftRankingData* entry = getEntry(idx);
    if (!player || !entry)
        return;
    if (GameManager::getInstance()->isMyPlayerId(entry->getPlayerId()))
        s_myIndex = idx;
    CraftRankingTab::drawRow(player, *entry, true);
}
