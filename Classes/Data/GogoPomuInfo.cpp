/*
 * Keeps the mission's state from two kinds of reply and answers questions about it. A mission
 * update moves the current count and targets to the previous ones before it writes the new, while
 * the info reply overwrites the counts and rebuilds the player list. Both run their checks before
 * the first write, so a false return leaves the old state standing.
 */
#include "Data/GogoPomuInfo.h"

#include "App/GameManager.h"
#include "Core/JsonUtil.h"
#include "Data/ReplyArray.h"
#include "Master/GogoPomuRewardMast.h"

#include <algorithm>

namespace {

using Kind = ReplyArray::EKind;
using State = ReplyArray::EState;

bool contains(const std::vector<int>& ids, int id)
{
    return std::find(ids.begin(), ids.end(), id) != ids.end();
}

} // namespace

GogoPomuInfo* GogoPomuInfo::getInstance()
{
    return GameManager::getInstance()->getGogoPomuInfo();
}

GogoPomuInfo::GogoPomuInfo() = default;
GogoPomuInfo::~GogoPomuInfo() = default;

void GogoPomuInfo::clearAllMaster()
{
    _gogoPomuRewardRows.clear();
}

void GogoPomuInfo::AddGogoPomuRewardMastFromJson(const rapidjson::Value& masterData)
{
    GogoPomuRewardMast::make(
        masterData, [this](GogoPomuRewardMast* row) { _gogoPomuRewardRows.add(row->gogoPomuType, row); });
}

const GogoPomuInfo::GogoPomuRewardList* GogoPomuInfo::GetGogoPomuRewardMast(int gogoPomuType) const
{
    return _gogoPomuRewardRows.find(gogoPomuType);
}

const GogoPomuRewardMast* GogoPomuInfo::getGogoPomuRewardMastOne(int gogoPomuType) const
{
    const GogoPomuRewardList* rows = GetGogoPomuRewardMast(gogoPomuType);
    // A key can hold an empty list, since the table's replace accepts one, so this is tested
    // before front().
    return rows && !rows->empty() ? rows->front().get() : nullptr;
}

bool GogoPomuInfo::isOpenMission() const
{
    // The end moment itself is already outside: with an end of 1000, 999 is open and 1000 is
    // closed. The initial end of 0 therefore reads as closed.
    return GameManager::getInstance()->getRealCurrentTimeInMillisec() < _gogoPomuEndDate;
}

bool GogoPomuInfo::isValidMission() const
{
    // After 7 clears an empty target list no longer matters; with 6 clears and no targets the
    // mission is not valid.
    return isOpenMission() && (is7Clear() || !_targetStageIds.empty());
}

bool GogoPomuInfo::isTargetStage(int stageId) const
{
    return contains(_targetStageIds, stageId);
}

bool GogoPomuInfo::isLastTimeTargetStage(int stageId) const
{
    return contains(_lastTargetStageIds, stageId);
}

void GogoPomuInfo::clearClearKeepingPlayerDataList()
{
    _clearKeepingPlayers.clear();
}

bool GogoPomuInfo::updateGogoPomuMissionFromJson(const rapidjson::Value& reply)
{
    const rapidjson::Value* endDate = JsonUtil::FindMember(reply, "gogoPomuEndDate");
    const rapidjson::Value* info = JsonUtil::FindMember(reply, "gogoPomuInfo");
    if ((endDate && !ReplyArray::isKind(*endDate, Kind::INT)) ||
        (info &&
         (!ReplyArray::hasKeys(*info, {{"gogoPomuType", Kind::INT},
                                       {"attendNum", Kind::INT, false},
                                       {"serialClearCount", Kind::INT, false},
                                       {"playerNum", Kind::INT, false},
                                       {"failedPlayerNum", Kind::INT, false}}) ||
          ReplyArray::check(*info, "targetStageIdList", {{"stageId", Kind::INT}}) == State::MALFORMED)))
        return false;
    if (endDate)
        _gogoPomuEndDate = JsonUtil::ReadDate(*endDate, _gogoPomuEndDate);
    if (!info)
        return true;
    _gogoPomuType = JsonUtil::ExtractInt(*info, "gogoPomuType", 0);
    _attendNum = JsonUtil::ExtractInt(*info, "attendNum", -1);
    // Must come before the new count is read: going from 3 to 4 leaves 3 as the previous count and
    // 4 as the current one.
    _beforeSerialClearCount = _serialClearCount;
    // An absent count becomes -1, for which isEntry and is7Clear are both false.
    _serialClearCount = JsonUtil::ExtractInt(*info, "serialClearCount", -1);
    _playerNum = JsonUtil::ExtractInt(*info, "playerNum", -1);
    _failedPlayerNum = JsonUtil::ExtractInt(*info, "failedPlayerNum", -1);
    // Copied before the clear, since isLastTimeTargetStage searches this list: when targets 10 and
    // 20 give way to 20 and 30, stage 10 is still found here.
    _lastTargetStageIds = _targetStageIds;
    _targetStageIds.clear();
    JsonUtil::Every(*info, "targetStageIdList", [this](const rapidjson::Value& row) {
        _targetStageIds.push_back(JsonUtil::ExtractInt(row, "stageId", 0));
    });
    std::sort(_targetStageIds.begin(), _targetStageIds.end());
    return true;
}

bool GogoPomuInfo::setGogoPomuInfoFromJson(const rapidjson::Value& reply)
{
    if (!ReplyArray::hasKeys(
            reply,
            {{"serialClearCount", Kind::INT}, {"playerNum", Kind::INT}, {"failedPlayerNum", Kind::INT}}) ||
        ReplyArray::check(reply, "clearKeepingPlayerList") == State::MALFORMED)
        return false;
    // The previous count is left alone here, unlike in the mission update.
    _serialClearCount = JsonUtil::ExtractInt(reply, "serialClearCount", 0);
    _playerNum = JsonUtil::ExtractInt(reply, "playerNum", 0);
    _failedPlayerNum = JsonUtil::ExtractInt(reply, "failedPlayerNum", 0);
    // Runs even when the reply has no player list, which passes the check, so the old players go.
    clearClearKeepingPlayerDataList();
    JsonUtil::Every(reply, "clearKeepingPlayerList", [this](const rapidjson::Value& row) {
        auto player = std::make_unique<GogoPomuClearKeepingPlayerData>();
        player->setFromJson(row);
        _clearKeepingPlayers.push_back(std::move(player));
    });
    return true;
}
