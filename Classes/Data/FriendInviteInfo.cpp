/*
 * Keeps the friend-invite campaign in two separate groups: master rows looked up by event id, and
 * the player's own progress as invited players, achievement rewards and inviters. The readers fill
 * the master tables, and the lookups and the choice of the active campaign read from them. The
 * progress records are set one at a time through the add methods, which update a record whose key
 * is already held instead of adding a second. Master rows and progress are cleared by different
 * methods, so reloading one leaves the other in place. Lookups hand out plain pointers to records
 * the holder still owns, so they must not be kept across the matching clear.
 */
#include "Data/FriendInviteInfo.h"

#include "App/GameManager.h"
#include "Master/EventInviteMast.h"
#include "Master/EventInviteRewardMast.h"

#include <algorithm>

FriendInviteInfo* FriendInviteInfo::getInstance()
{
    return GameManager::getInstance()->getFriendInviteInfo();
}

FriendInviteInfo::FriendInviteInfo() = default;
FriendInviteInfo::~FriendInviteInfo() = default;

void FriendInviteInfo::clearAllMaster()
{
    // Pointers from the master lookups, including those collected by getInviteRewardMast, end
    // here.
    _eventInviteRows.clear();
    _eventInviteRewardRows.clear();
}

void FriendInviteInfo::AddEventInviteMastFromJson(const rapidjson::Value& masterData)
{
    EventInviteMast::make(masterData,
                          [this](EventInviteMast* row) { _eventInviteRows.add(row->eventId, row); });
}

void FriendInviteInfo::AddEventInviteRewardMastFromJson(const rapidjson::Value& masterData)
{
    EventInviteRewardMast::make(
        masterData, [this](EventInviteRewardMast* row) { _eventInviteRewardRows.add(row->eventId, row); });
}

const EventInviteMast* FriendInviteInfo::GetEventInviteMast(const std::string& eventId) const
{
    return _eventInviteRows.find(eventId);
}

const FriendInviteInfo::EventInviteRewardList*
FriendInviteInfo::GetEventInviteRewardMast(const std::string& eventId) const
{
    return _eventInviteRewardRows.find(eventId);
}

std::vector<const EventInviteRewardMast*> FriendInviteInfo::getInviteRewardMast(const std::string& eventId,
                                                                                int rewardType) const
{
    // The result holds borrowed pointers: the vector belongs to the caller, the rows stay with the
    // table.
    std::vector<const EventInviteRewardMast*> rows;
    if (const EventInviteRewardList* all = GetEventInviteRewardMast(eventId)) {
        for (const auto& row : *all) {
            if (row->rewardType == rewardType)
                rows.push_back(row.get());
        }
    }
    return rows;
}

const EventInviteMast* FriendInviteInfo::getActiveEventInvite() const
{
    const int64_t now = GameManager::getInstance()->getRealCurrentTimeInMillisec();
    const EventInviteMast* active = nullptr;
    // There is no early exit, so a later started row replaces an earlier one even if its start
    // date is older. With A started at 100, B at 50 and now 200, visiting A then B returns B.
    for (const auto& entry : _eventInviteRows) {
        if (entry.second->startDate < now)
            active = entry.second.get();
    }
    return active;
}

void FriendInviteInfo::clearInviteData()
{
    // The event id, the invite count and the inviters are left as they are.
    _invitePlayers.clear();
    _achievementRewards.clear();
}

void FriendInviteInfo::clearInvitedMeData()
{
    _invitedMe.clear();
}

void FriendInviteInfo::addInvitePlayerData(const std::string& playerId, const std::string& playerName,
                                           int pictureId, int pictureIdFlg, int facebookFlg,
                                           const std::string& facebookPictureUrl, int titleId,
                                           int friendStatus, int commodityId, int paramId, int amount,
                                           int inviteCount)
{
    // The invite count is the key here, not the player id, so one player may fill several steps
    // while a step holds one player.
    for (auto& player : _invitePlayers) {
        if (player->getInviteCount() == inviteCount) {
            player->set(playerId, playerName, pictureId, pictureIdFlg, facebookFlg, facebookPictureUrl,
                        titleId, friendStatus, commodityId, paramId, amount, inviteCount);
            // The count did not change, so the order still holds and no sort is needed.
            return;
        }
    }
    auto player = std::make_unique<InvitePlayerData>();
    player->set(playerId, playerName, pictureId, pictureIdFlg, facebookFlg, facebookPictureUrl, titleId,
                friendStatus, commodityId, paramId, amount, inviteCount);
    _invitePlayers.push_back(std::move(player));
    // The new record sits at the end and must move to its step: with 1 and 3 held, adding 2 gives
    // 1, 3, 2 and then 1, 2, 3. Only the owning pointers move, so record pointers handed out
    // earlier stay valid.
    std::stable_sort(_invitePlayers.begin(), _invitePlayers.end(),
                     [](const auto& a, const auto& b) { return a->getInviteCount() < b->getInviteCount(); });
}

const InvitePlayerData* FriendInviteInfo::getInvitePlayerData(int inviteCount) const
{
    for (const auto& player : _invitePlayers) {
        if (player->getInviteCount() == inviteCount)
            return player.get();
    }
    return nullptr;
}

void FriendInviteInfo::addAchievementRewardData(int inviteCount, int commodityId, int paramId, int amount)
{
    for (auto& reward : _achievementRewards) {
        if (reward->getInviteCount() == inviteCount) {
            reward->set(inviteCount, commodityId, paramId, amount);
            return;
        }
    }
    auto reward = std::make_unique<AchievementRewardData>();
    reward->set(inviteCount, commodityId, paramId, amount);
    // Unlike the invited players, rewards are not sorted and stay in the order they were first
    // added.
    _achievementRewards.push_back(std::move(reward));
}

const AchievementRewardData* FriendInviteInfo::getAchievementRewardData(int inviteCount) const
{
    for (const auto& reward : _achievementRewards) {
        if (reward->getInviteCount() == inviteCount)
            return reward.get();
    }
    return nullptr;
}

void FriendInviteInfo::addInvitedMeData(const std::string& eventId, const std::string& playerId,
                                        const std::string& playerName, int pictureId, int pictureIdFlg,
                                        int facebookFlg, const std::string& facebookPictureUrl, int titleId,
                                        int friendStatus, int commodityId, int paramId, int amount)
{
    // Indexing inserts an empty slot for a new inviter, so it must be filled before use.
    auto& record = _invitedMe[playerId];
    if (!record)
        record = std::make_unique<InvitedMeData>();
    record->set(eventId, playerId, playerName, pictureId, pictureIdFlg, facebookFlg, facebookPictureUrl,
                titleId, friendStatus, commodityId, paramId, amount);
}

const InvitedMeData* FriendInviteInfo::getInvitedMeData(const std::string& playerId) const
{
    // An empty id means any inviter will do, which suits a caller that does not know the id.
    if (playerId.empty())
        return _invitedMe.empty() ? nullptr : _invitedMe.begin()->second.get();
    const auto it = _invitedMe.find(playerId);
    return it == _invitedMe.end() ? nullptr : it->second.get();
}
