#include "Dialog/Friend/_TabSearchListDataSource.h"

#include "App/GameManager.h"
#include "Data/FriendData.h"
#include "Data/FriendInfo.h"
#include "UI/Player/AnimationPlayer.h"

namespace {

const engine::Size HEADER_SIZE(580, 86);

} // namespace

bool _TabSearchListDataSource::isHeader(ssize_t idx) const
{
    const SimplePlayerData* row = getRow(idx);
    return row && row->getPlayerId() == HEADER_ID;
}

bool _TabSearchListDataSource::hasAskedMe(ssize_t idx) const
{
    const SimplePlayerData* row = getRow(idx);
    return row && FriendInfo::getInstance()->getFriendOfferedData(row->getPlayerId()) != nullptr;
}

engine::Size _TabSearchListDataSource::tableCellSizeForIndex(engine::ui::TableView* table, ssize_t idx)
{
    return isHeader(idx) ? HEADER_SIZE : cellSizeForTable(table);
}

std::string _TabSearchListDataSource::getAnmName(ssize_t idx)
{
    if (isHeader(idx))
        return "set_txt_frienddata/txt_recommend";
    return hasAskedMe(idx) ? "set_user_9/set_3_approval" : "set_user_9/set_1_search";
}

void _TabSearchListDataSource::getBtnVec(std::vector<std::string>& parts, ssize_t idx)
{
    if (isHeader(idx))
        return;
    parts.push_back(PROFILE_BUTTON);
    if (hasAskedMe(idx)) {
        parts.push_back(ACCEPT_BUTTON);
        parts.push_back(REFUSE_BUTTON);
    } else {
        parts.push_back(APPLY_BUTTON);
    }
}

void _TabSearchListDataSource::playerSetting(AnimationPlayer* player, ssize_t idx)
{
    const SimplePlayerData* row = getRow(idx);
    if (!row || isHeader(idx) || row->getPlayerId().empty())
        return;
    const FriendInfo* friends = FriendInfo::getInstance();
    const std::string& playerId = row->getPlayerId();
    const bool mine = GameManager::getInstance()->isMyPlayerId(playerId);
    const SimplePlayerData* shown = row;
    if (mine) {
        _myIndex = idx;
        player->setPartVisible("set_usericon_usericon_1", true);
        player->setPartVisible("set_usericon_usericon_2", false);
        if (const FriendData* own = friends->getMyFriendData())
            shown = own;
    }
    fillPlayer(player, *shown);
    if (friends->getFriendOfferedData(playerId)) {
        player->enabledButtonForce(ACCEPT_BUTTON, true);
        player->enabledButtonForce(REFUSE_BUTTON, true);
        return;
    }
    if (mine || friends->getFriendData(playerId))
        player->setPartVisible(APPLY_BUTTON, false);
    else
        player->enabledButtonForce(APPLY_BUTTON, friends->getFriendOfferData(playerId) == nullptr);
}
