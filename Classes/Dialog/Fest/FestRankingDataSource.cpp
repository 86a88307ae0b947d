/*
 * Feeds a list with one festival term's ranking entries, looked up in EventInfo on each call
 * instead of being kept here: the term's result gives both the row count and the entry behind an
 * index. For a row, getAnmName chooses the layout and playerSetting fills it through drawEntry,
 * which leaves the person to drawPlayer and the place to drawRank. Drawing my own entry also
 * records its index in s_myIndex, a map by term that all instances share.
 */
#include "Dialog/Fest/FestRankingDataSource.h"

#include "App/GameManager.h"
#include "Core/CommonUtil.h"
#include "Core/LocalizedManager.h"
#include "Data/EventInfo.h"
#include "Data/FestData.h"
#include "Data/FestRankingData.h"
#include "Data/FriendData.h"
#include "UI/ListViewCell.h"
#include "UI/Player/AnimationPlayer.h"

#include <algorithm>

std::map<int, ssize_t> FestRankingDataSource::s_myIndex;

namespace {

constexpr float NAME_SIZE = 22.0f;

// Null means the term has no result, which callers turn into zero rows or a null entry. The
// pointer leads into the result itself, so it is fetched anew for each use and not stored.
const std::vector<std::unique_ptr<FestRankingData>>* entriesOf(int term)
{
    const FestData* result = EventInfo::getInstance()->getFestData(term);
    return result ? &result->getFestRankingDataList() : nullptr;
}

} // namespace

ssize_t FestRankingDataSource::numberOfCellsInTableView(engine::ui::TableView*)
{
    const auto* entries = entriesOf(_term);
    return entries ? static_cast<ssize_t>(entries->size()) : 0;
}

const FestRankingData* FestRankingDataSource::getEntry(int term, ssize_t idx)
{
    const auto* entries = entriesOf(term);
    // The sign is tested before the cast, because -1 as size_t would be a huge number. With 5
    // entries, indexes 0 to 4 pass.
    if (!entries || idx < 0 || static_cast<size_t>(idx) >= entries->size())
        return nullptr;
    return (*entries)[static_cast<size_t>(idx)].get();
}

ssize_t FestRankingDataSource::getMyIndex(int term)
{
    const auto found = s_myIndex.find(term);
    return found == s_myIndex.end() ? -1 : found->second;
}

void FestRankingDataSource::clearMyIndex()
{
    s_myIndex.clear();
}

std::string FestRankingDataSource::getAnmName(ssize_t idx)
{
    const FestRankingData* entry = getEntry(_term, idx);
    if (entry && GameManager::getInstance()->isMyPlayerId(entry->getPlayerId()))
        return "set_user_fesrank/set_user_fesrank_own_scroll";
    return "set_user_fesrank/set_user_fesrank";
}

void FestRankingDataSource::playerSetting(AnimationPlayer* player, ssize_t idx)
{
    const FestRankingData* entry = getEntry(_term, idx);
    if (!player || !entry)
        return;
    // The index is written whenever my row is drawn, so after the order of entries changes
    // getMyIndex gives the old one until the row is drawn again.
    if (GameManager::getInstance()->isMyPlayerId(entry->getPlayerId()))
        s_myIndex[_term] = idx;
    drawEntry(player, *entry, true);
}

void FestRankingDataSource::drawEntry(AnimationPlayer* row, const FestRankingData& entry, bool deletedAsNoAccount)
{
    if (!row)
        return;
    drawPlayer(row, EventInfo::getInstance()->getFestPlayer(entry.getPlayerId()), deletedAsNoAccount);
    // An entry that did not take part shows neither place nor score.
    const bool counted = entry.getStatus() != 0;
    drawRank(row, counted ? entry.getRank() : 0);
    // The part is looked up first, so a row layout without a score field can use this drawing too.
    if (row->spriteOfPart("num_set_right_num_9digit_1"))
        CommonUtil::SetNumberCellRight(row->playerOfPart("num_set_right_num_9digit_1"), counted ? entry.getScore() : 0,
                                       4);
}

std::string FestRankingDataSource::takeTouchedButton(engine::ui::TableViewCell* cell)
{
    auto* row = dynamic_cast<ListViewCell*>(cell);
    if (!row)
        return "";
    std::string button = row->getTouchedButton();
    // Clearing the name makes one touch count once; otherwise the next call for this cell would
    // return the same button again.
    row->setTouchedButton("");
    return button;
}

void FestRankingDataSource::drawPlayer(AnimationPlayer* row, const FriendData* player, bool deletedAsNoAccount)
{
    if (!row || !player)
        return;
    CommonUtil::setPicture(row, player, nullptr);
    const bool deleted = deletedAsNoAccount && player->getDeleteAccountFlag() != 0;
    CommonUtil::setUserName(row, deleted ? getLocalizedString("LS_TEXT_NO_RELEVANT_ACCOUNTS") : player->getUserName(),
                            engine::Vec2(0, 0.5f), NAME_SIZE);
    CommonUtil::setTitleName(row, player->getTitleId());
    CommonUtil::setOtomoPomu(row, player->getMyPomuIdList());
}

void FestRankingDataSource::drawRank(AnimationPlayer* row, int rank)
{
    // A place of 1500 is drawn as 999, while the 0 that drawEntry passes for an entry that did not
    // take part goes through unchanged.
    if (row && row->spriteOfPart("set_rank"))
        CommonUtil::setFestRank(row->playerOfPart("set_rank"), std::min(rank, MAX_SHOWN_RANK));
}
