#pragma once

#include "Core/RapidJsonConfig.h"
#include "Data/GroupedMastMap.h"
#include "Data/ScoreRankData.h"
#include "Data/StageLayoutQuery.h"
#include "Data/StageRewardEventData.h"
#include "Data/UniqueMastMap.h"
#include "Data/WorldRecordPlayerData.h"

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

class StageAddGimmickMast;
class StageAdjustMast;
class StageMast;
class StageMissionMast;
class StageRuleChangeMast;
class StageSetMast;
class StageSetWallMast;

/// The normal map's stages and their layouts, and the play in progress: which
/// character kinds the play uses and the random pick of every new piece.
class StageInfo
{
  public:
    /// A layout position that stands for a random pick.
    static constexpr int RANDOM_POMU_INDEX = StageLayoutQuery::RANDOM_POMU_INDEX;
    /// The mission target kind of a boss.
    static constexpr int BOSS_GIMMICK_ID = StageLayoutQuery::BOSS_GIMMICK_ID;

    using MissionList = GroupedMastMap<int, StageMissionMast>::List;
    using SetList = GroupedMastMap<int, StageSetMast>::List;
    using SetWallList = GroupedMastMap<int, StageSetWallMast>::List;
    using AddGimmickList = GroupedMastMap<int, StageAddGimmickMast>::List;
    using RuleChangeList = GroupedMastMap<int, StageRuleChangeMast>::List;

    /// The holder the game manager owns.
    static StageInfo* getInstance();
    StageInfo();
    virtual ~StageInfo();

    virtual int getCurrentStageId() const { return _currentStageId; }
    virtual void setCurrentStageId(int stageId) { _currentStageId = stageId; }
    /// The server's sequence of the play, -1 before the stage-play reply.
    virtual int64_t getStagePlaySeq() const { return _stagePlaySeq; }
    virtual void setStagePlaySeq(int64_t seq) { _stagePlaySeq = seq; }
    /// The lotted character ids of the play in the server's order (a copy).
    virtual std::vector<int> getAppearPomuId() const { return _appearPomuIds; }
    /// The ids the next random pick chooses from.
    virtual const std::vector<int>& getAddPomuIdsAtTap() const { return _addPomuIdsAtTap; }
    /// Per mission row of the stage: the character id it counts, or -1.
    virtual const std::vector<int>& getMissionPomuId() const { return _missionPomuIds; }
    /// Commodity ids of the items used before the play.
    virtual const std::vector<int>& getUseBeforeItem() const { return _useBeforeItems; }
    virtual void setUseBeforeItem(const std::vector<int>& items) { _useBeforeItems = items; }
    /// How many of the lotted kinds are in play.
    virtual int getPomuNum() const { return _pomuNum; }

    void clearAllMaster();
    /// Deletes every layout row of every stage (set, wall, added gimmick, rule change).
    void clearStageMaster();
    void AddStageMastFromJson(const rapidjson::Value& masterData);
    void AddStageMissionMastFromJson(const rapidjson::Value& masterData);
    void AddStageSetMastFromJson(const rapidjson::Value& masterData);
    void AddStageSetWallMastFromJson(const rapidjson::Value& masterData);
    void AddStageAddGimmickMastFromJson(const rapidjson::Value& masterData);
    void AddStageRuleChangeMastFromJson(const rapidjson::Value& masterData);
    void AddStageAdjustMastFromJson(const rapidjson::Value& masterData);
    /// Delete one stage's rows of a layout table; the stage's other tables stay.
    void DeleteStageSetMast(int stageId);
    void DeleteStageSetWallMast(int stageId);
    void DeleteStageAddGimmickMast(int stageId);
    void DeleteStageRuleChangeMast(int stageId);

    /// Rows and row lists by stage id, or null (owned by the holder until it clears).
    [[nodiscard]] const StageMast* GetStageMast(int stageId) const;
    [[nodiscard]] const StageAdjustMast* GetStageAdjustMast(int stageId) const;
    [[nodiscard]] const MissionList* GetStageMissionMast(int stageId) const;
    [[nodiscard]] const SetList* GetStageSetMast(int stageId) const;
    [[nodiscard]] const SetWallList* GetStageSetWallMast(int stageId) const;
    [[nodiscard]] const AddGimmickList* GetStageAddGimmickMast(int stageId) const;
    [[nodiscard]] const RuleChangeList* GetStageRuleChangeMast(int stageId) const;

    /// The stage rows of a map, ascending stage id.
    [[nodiscard]] std::vector<const StageMast*> getStageMastList(int mapId) const;
    /// The row of stage id + 1, or null.
    [[nodiscard]] const StageMast* getNextStageMast(int stageId) const;
    /// True when the next stage of the play's map kind is missing or lies on another map.
    [[nodiscard]] bool isLastStageAtSameMap(int stageId) const;
    /// The stage's layout rows of a phase whose gimmick passes `filter`, in stored order.
    [[nodiscard]] std::vector<const StageSetMast*> getStageSetMast(int stageId, int phase,
                                                                   const std::function<bool(int)>& filter) const;
    /// Phase-1 rows that build the board.
    [[nodiscard]] std::vector<const StageSetMast*> getStageInitMast(int stageId) const;
    /// Rows of a phase that place pieces.
    [[nodiscard]] std::vector<const StageSetMast*> getStagePomuMast(int stageId, int phase) const;
    /// Phase-1 rows placed at stage start.
    [[nodiscard]] std::vector<const StageSetMast*> getStageSetMastForStart(int stageId) const;
    /// Every layout row of a phase.
    [[nodiscard]] std::vector<const StageSetMast*> getStageSetMast(int stageId, int phase) const;
    /// Phase-1 rows of empty cells.
    [[nodiscard]] std::vector<const StageSetMast*> getStageSetEmptyMast(int stageId) const;
    /// Phase-1 wall rows.
    [[nodiscard]] std::vector<const StageSetWallMast*> getStageWallInitMast(int stageId) const;
    /// The first rule-change row of one cell, or null.
    [[nodiscard]] const StageRuleChangeMast* getStageRuleChangeMast(int stageId, int leftIndex,
                                                                    int rightIndex) const;
    /// The largest lotted position the stage's missions and layout name (999 excluded); 0 when none.
    [[nodiscard]] int getMaxPomuIndex(int stageId) const;
    /// True when a mission of the stage targets the boss.
    [[nodiscard]] bool hasBossMission(int stageId) const;
    /// Whether the in-play item of a kind (1 hand bell, 2 snow tambourine, 3 xylophone) is allowed.
    [[nodiscard]] bool isPuzzleItemUsable(int stageId, int kind) const;
    /// Every gimmick id the stage needs, for preloading and tutorials.
    [[nodiscard]] std::set<int> getGimmickIdList(int stageId) const;
    /// True when every stage of the stage's map has its flag.
    [[nodiscard]] bool isChallengeableGreatFlag(int stageId) const;

    /// Starts preparing a play: stores the stage id and empties the play lists.
    void initPrepareData(int stageId);
    /// Stores the server's lotted ids and derives the mission targets and the kind count.
    void setLottedPomuId(const std::vector<int>& ids);
    /// The reply's "adjustStatus" was 1.
    void setAdjustStatus(bool adjustStatus) { _adjustStatus = adjustStatus; }
    [[nodiscard]] bool getAdjustStatus() const { return _adjustStatus; }
    /// The character for a layout position: 999 random, a position in the list, else the last kind.
    [[nodiscard]] int getLottedPomuId(int index);
    /// One random character from the usable part of the add-at-tap list (one draw of the shared engine).
    [[nodiscard]] int getRandomLottedPomuId();
    /// How many entries of the add-at-tap list random picks use; 0 only when no kind is lotted.
    [[nodiscard]] int getRandomLottedPomuIdSize();
    /// Adds `count` kinds, then rebuilds the add-at-tap list: missions' kinds first.
    void constructAddPomuIdsAtTap(int count);
    /// True early in an adjusted play, when fewer kinds come.
    [[nodiscard]] bool isAdjustLottedPomu() const;

    [[nodiscard]] int getWorldRank() const { return _worldRank; }
    void setWorldRank(int worldRank) { _worldRank = worldRank; }
    /// Appends a friend ranking entry.
    void addFriendRanking(const std::string& playerId, int score, int rank);
    void cleaFriendRankingList();
    /// Removes a friend's entry and closes the gap in the ranks behind it.
    void deleteFriendRankingData(const std::string& playerId);
    [[nodiscard]] const std::vector<std::unique_ptr<ScoreRankData>>& getFriendRankingList() const
    {
        return _friendRanking;
    }
    /// Stores the world record holder (`second` false) or the monthly best (`second` true).
    void setWorldRecordPlayer(bool second, const std::string& playerId, const std::string& userName, int pictureId,
                              int pictureIdFlg, int titleId, int score, int totalLoginDays, int stageId,
                              int stageFlagCount, int stageGreatFlagCount, int stageRainbowFlagCount,
                              int myBackgroundPomuId, int totalDinnerStageClearCount,
                              int totalDinnerStageChallengeStarCount, const std::vector<int>& pomuIds);
    void clearWorldRecordPlayer();
    /// Null when the reply had none (owned by the holder).
    [[nodiscard]] const WorldRecordPlayerData* getWorldRecordPlayer() const { return _worldRecordPlayer.get(); }
    [[nodiscard]] const WorldRecordPlayerData* getMonthlyBestScorePlayer() const
    {
        return _monthlyBestScorePlayer.get();
    }
    /// Deletes the ranking entries and both record holders.
    void clearAllData();

    /// Sets or adds a stage reward event; dates in Unix ms.
    void addStageRewardEventData(int64_t seq, int targetMapType, int64_t startDate, int64_t endDate,
                                 int rewardType, int commodityId, int timesCount);
    void clearStageRewardEventDataMap();
    /// The lowest-sequence event running now (both bounds included), or null.
    [[nodiscard]] const StageRewardEventData* getValidStageRewardEventData() const;
    void clearStageRewardList();
    /// Adds an amount of the play's reward; amounts of one commodity add up. A sum past the int range is
    /// not taken (false).
    bool addStageReward(int commodityId, int amount);
    [[nodiscard]] const std::map<int, int>& getStageRewardList() const { return _stageRewards; }

  private:
    UniqueMastMap<int, StageMast> _stages;
    UniqueMastMap<int, StageAdjustMast> _adjusts;
    GroupedMastMap<int, StageMissionMast> _missions;
    GroupedMastMap<int, StageSetMast> _sets;
    GroupedMastMap<int, StageSetWallMast> _walls;
    GroupedMastMap<int, StageAddGimmickMast> _addGimmicks;
    GroupedMastMap<int, StageRuleChangeMast> _ruleChanges;

    int _currentStageId = 0;
    int64_t _stagePlaySeq = -1;
    std::vector<int> _appearPomuIds;
    std::vector<int> _addPomuIdsAtTap;
    std::vector<int> _missionPomuIds;
    std::vector<int> _useBeforeItems;
    int _pomuNum = 0;
    bool _adjustStatus = false;
    int _worldRank = 0;
    std::vector<std::unique_ptr<ScoreRankData>> _friendRanking;
    std::unique_ptr<WorldRecordPlayerData> _worldRecordPlayer;
    std::unique_ptr<WorldRecordPlayerData> _monthlyBestScorePlayer;
    std::map<int64_t, std::unique_ptr<StageRewardEventData>> _stageRewardEvents;
    std::map<int, int> _stageRewards;
};
