#pragma once

#include "Core/RapidJsonConfig.h"
#include "Data/DojoRankingData.h"
#include "Data/DojoRecordData.h"
#include "Data/FriendData.h"
#include "Data/RewardData.h"
#include "Data/UniqueMastMap.h"

#include <cstdint>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

class EventDojoLevelMast;
class EventDojoLevelRewardMast;
struct RankingPlayerSummary;

/// The dojo event: the ladder of dojo ranks and their rewards, my rank and progress, the rankings of this and
/// the previous season with their players, my records, the last rank-up reward and a finished season's
/// result; and whether the dojo can be played.
class DojoInfo
{
  public:
    /// The top dojo rank.
    static constexpr int MAX_DOJO_LEVEL = 99;
    /// Play status: no dojo event, closed (ended or not reached), playable, top rank reached.
    static constexpr int PLAY_STATUS_NONE = 0;
    static constexpr int PLAY_STATUS_CLOSED = 1;
    static constexpr int PLAY_STATUS_PLAYABLE = 2;
    static constexpr int PLAY_STATUS_MAX_RANK = 3;

    /// The result of a finished season.
    struct SeasonFinishResult
    {
        bool flag = false;
        std::string eventId;
        int dojoLevel = 0;
        std::string userName;
        int pictureId = 0;
        int pictureIdFlg = 0;
        int titleId = 0;
        RewardData reward;
        int rank = 0;
    };

    /// The holder the game manager owns.
    static DojoInfo* getInstance();
    DojoInfo();
    virtual ~DojoInfo();
    /// The rank isRankUp compares with (-1 before any dojo reply).
    [[nodiscard]] virtual int getPreDojoLevel() const { return _preDojoLevel; }
    virtual void setPreDojoLevel(int value) { _preDojoLevel = value; }
    [[nodiscard]] virtual int getDojoLevelStepCount() const { return _dojoLevelStepCount; }
    virtual void setDojoLevelStepCount(int value) { _dojoLevelStepCount = value; }
    [[nodiscard]] virtual int getDojoResultNoticeFlag() const { return _dojoResultNoticeFlag; }
    virtual void setDojoResultNoticeFlag(int value) { _dojoResultNoticeFlag = value; }
    [[nodiscard]] virtual int getIsOutOfTerm() const { return _isOutOfTerm; }
    virtual void setIsOutOfTerm(int value) { _isOutOfTerm = value; }

    /// Deletes every master row and empties the tables.
    void clearAllMaster();
    /// Adds the rows of "MastEventDojoLevel"; the first row of a key stays.
    void AddEventDojoLevelMastFromJson(const rapidjson::Value& masterData);
    /// Adds the rows of "MastEventDojoLevelReward"; the first row of a key stays.
    void AddEventDojoLevelRewardMastFromJson(const rapidjson::Value& masterData);
    /// Rows by dojo rank, or null (owned by the holder until it clears).
    [[nodiscard]] const EventDojoLevelMast* GetEventDojoLevelMast(int dojoLevel) const;
    [[nodiscard]] const EventDojoLevelRewardMast* GetEventDojoLevelRewardMast(int dojoLevel) const;
    /// Every reward row in rank order.
    [[nodiscard]] std::vector<const EventDojoLevelRewardMast*> getDojoRewardMastList() const;

    /// My current rank as the dojo replies wrote it (-1 before any; 99 is the top).
    [[nodiscard]] int getDojoLevelValue() const { return _dojoLevel; }
    void setDojoLevel(int value) { _dojoLevel = value; }
    /// My rank for display: 0 while the dojo is playable and no rank is known yet.
    [[nodiscard]] int getDojoLevel() const;
    [[nodiscard]] bool isMaxDojoRank() const { return _dojoLevel == MAX_DOJO_LEVEL; }
    /// The reward of a rank, or null at the top rank or without a row.
    [[nodiscard]] const EventDojoLevelRewardMast* getNextReward(int dojoLevel) const;
    /// The clears a rank needs, 0 at the top rank or without a row.
    [[nodiscard]] int getNextLevelStepCount(int dojoLevel) const;
    /// My rank changed since the rank compared with (not the first rank 0 of a new player).
    [[nodiscard]] bool isRankUp() const;
    /// Whether the rank-up dialog has a change to show: a rank held before the dojo stage changed. A result without
    /// a previous rank has none, so the map shows the new rank at once.
    [[nodiscard]] bool hasRankUpToShow() const;

    void clearDojoRankingData();
    void clearPreDojoRankingData();
    /// Find or create the player's summary of this or the previous season and set it.
    void addDojoPlayer(const std::string& playerId, const std::string& userName, int facebookFlg,
                       const std::string& facebookPictureUrl, int pictureId, int pictureIdFlg,
                       int friendStatus, int titleId, int totalLoginDays, int stageId, int stageFlagCount,
                       int stageGreatFlagCount, int stageRainbowFlagCount, int myBackgroundPomuId,
                       const std::vector<int>& myPomuIdList, int dinnerStageClearCount,
                       int totalChallengeStarCount, int deleteAccountFlag);
    void addPreDojoPlayer(const std::string& playerId, const std::string& userName, int facebookFlg,
                          const std::string& facebookPictureUrl, int pictureId, int pictureIdFlg,
                          int friendStatus, int titleId, int totalLoginDays, int stageId, int stageFlagCount,
                          int stageGreatFlagCount, int stageRainbowFlagCount, int myBackgroundPomuId,
                          const std::vector<int>& myPomuIdList, int dinnerStageClearCount,
                          int totalChallengeStarCount, int deleteAccountFlag);
    [[nodiscard]] const FriendData* getDojoPlayer(const std::string& playerId) const;
    [[nodiscard]] const FriendData* getPreDojoPlayer(const std::string& playerId) const;
    /// Updates the player's entry, or appends one keeping the ranking in rank order.
    void addDojoRankingData(const std::string& playerId, int rank, int dojoLevel);
    void addPreDojoRankingData(const std::string& playerId, int rank, int dojoLevel);
    [[nodiscard]] const DojoRankingData* getDojoRankingData(const std::string& playerId) const;
    [[nodiscard]] const DojoRankingData* getPreDojoRankingData(const std::string& playerId) const;
    [[nodiscard]] const std::vector<std::unique_ptr<DojoRankingData>>& getDojoRankingList() const
    {
        return _ranking;
    }
    [[nodiscard]] const std::vector<std::unique_ptr<DojoRankingData>>& getPreDojoRankingList() const
    {
        return _preRanking;
    }
    /// Readers of "dojoLevelRankingList" and "preDojoLevelRankingList": the season's players and ranking
    /// replaced; false, with nothing changed, when malformed.
    bool addDojoLevelRankingListFromJson(const rapidjson::Value& json);
    /// Whether addDojoLevelRankingListFromJson would take the reply; changes nothing.
    [[nodiscard]] bool canAddDojoLevelRankingListFromJson(const rapidjson::Value& json) const;
    bool addPreDojoLevelRankingListFromJson(const rapidjson::Value& json);

    void clearDojoRecordData();
    /// Reader of "dojoLevelRecordList": my records replaced; false, with nothing changed, when malformed.
    bool addDojoLevelRecordListFromJson(const rapidjson::Value& json);
    [[nodiscard]] const std::vector<std::unique_ptr<DojoRecordData>>& getDojoRecordList() const
    {
        return _records;
    }
    /// My newest record, or null; the list keeps its order (of two records of one date, the earlier listed).
    [[nodiscard]] const DojoRecordData* getPreDojoRecordData() const;
    /// My best record, or null; the list keeps its order (of two records of one rank, the earlier listed).
    [[nodiscard]] const DojoRecordData* getBestDojoRecordData() const;

    /// The reward of the last rank-up.
    void setDojoRankUpReward(int commodityId, int amount, int paramId);
    [[nodiscard]] const RewardData& getDojoRankUpReward() const { return _rankUpReward; }
    void setDojoSeasonFinishResult(bool flag, const std::string& eventId, int dojoLevel,
                                   const std::string& userName, int pictureId, int pictureIdFlg, int titleId,
                                   int rank);
    void setDojoSeasonFinishResultReward(int commodityId, int amount, int paramId);
    [[nodiscard]] const SeasonFinishResult& getDojoSeasonFinishResult() const { return _seasonFinish; }
    void clearDojoSeasonFinishResult();
    /// Marks the season result present or shown (the rest of it stays).
    void setDojoSeasonFinishResultFlag(bool flag) { _seasonFinish.flag = flag; }

    /// The end of that dojo event in Unix ms, 0 without one.
    [[nodiscard]] int64_t getEndDate(const std::string& eventId) const;
    /// The id of the running dojo event (its end day not counted), empty without one.
    [[nodiscard]] static std::string getActiveDojoEventId();
    /// PLAY_STATUS_... of the running dojo event.
    [[nodiscard]] int getDojoPlayStatus() const;
    /// PLAY_STATUS_... of a dojo event: closed when it ends within the second or I have not cleared the last
    /// stage of the last normal map.
    [[nodiscard]] int getDojoPlayStatus(const std::string& eventId) const;

    /// Reader of the dojo info reply: my rank (also the rank compared with), the step count and the term
    /// flag, the two rankings and my records; the season-finish result cleared. False, with nothing changed,
    /// when malformed.
    bool setDojoInfoFromJson(const rapidjson::Value& reply);

  private:
    using PlayerMap = std::unordered_map<std::string, std::unique_ptr<FriendData>>;
    using Ranking = std::vector<std::unique_ptr<DojoRankingData>>;

    static void addPlayer(PlayerMap& players, const RankingPlayerSummary& summary);
    static void addRanking(Ranking& ranking, const std::string& playerId, int rank, int dojoLevel);
    bool readRankingList(const rapidjson::Value& json, const char* name, PlayerMap& players,
                         Ranking& ranking);
    [[nodiscard]] static bool rankingListValid(const rapidjson::Value& json, const char* name);

    UniqueMastMap<int, EventDojoLevelMast> _eventDojoLevelRows;
    UniqueMastMap<int, EventDojoLevelRewardMast> _eventDojoLevelRewardRows;
    PlayerMap _players;
    Ranking _ranking;
    std::vector<std::unique_ptr<DojoRecordData>> _records;
    PlayerMap _prePlayers;
    Ranking _preRanking;
    int _preDojoLevel = -1;
    int _dojoLevelStepCount = 0;
    int _dojoResultNoticeFlag = 0;
    int _isOutOfTerm = 1;
    int _dojoLevel = -1;
    RewardData _rankUpReward;
    SeasonFinishResult _seasonFinish;
};
