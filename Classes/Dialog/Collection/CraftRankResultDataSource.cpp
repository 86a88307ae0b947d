#include "Dialog/Collection/CraftRankResultDataSource.h"

#include "App/GameManager.h"
#include "Core/CommonUtil.h"
#include "Data/CraftData.h"
#include "Data/CraftInfo.h"
#include "Data/CraftRankingData.h"
#include "Data/CraftTeamPlayerData.h"
#include "UI/Player/AnimationPlayer.h"

#include <algorithm>

namespace {

constexpr float NAME_SIZE = 22.0f;

const std::vector<std::unique_ptr<CraftRankingData>>* entriesOf(int craftItemId)
{
    const CraftInfo* craft = CraftInfo::getInstance();
    const CraftData* data = craft ? craft->getCraftRankingData(craftItemId) : nullptr;
    return data ? &data->getCraftRankingList() : nullptr;
}

} // namespace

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

void CraftRankResultDataSource::playerSetting(AnimationPlayer* player, ssize_t idx)
{
    const CraftRankingData* entry = getEntry(idx);
    if (!player || !entry)
        return;
    if (GameManager::getInstance()->isMyPlayerId(entry->getPlayerId()))
        _myIndex = idx;
    if (AnimationPlayer* rank = player->spriteOfPart("set_rank") ? player->playerOfPart("set_rank") : nullptr)
        CommonUtil::setFestRank(rank, std::min(entry->getRank(), MAX_SHOWN_RANK));
    if (player->spriteOfPart("num_craft_cnt"))
        CommonUtil::SetNumberCellRight(player->playerOfPart("num_craft_cnt"), entry->getAmount(), 4);
    const CraftTeamPlayerData* summary = CraftInfo::getInstance()->getCraftTeamPlayer(entry->getPlayerId());
    if (summary)
        CommonUtil::setUserName(player, summary->getUserName(), engine::Vec2(0, 0.5f), NAME_SIZE);
}
