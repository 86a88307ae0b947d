#pragma once

#include "Data/SimplePlayerData.h"

/// A player summary with the friendship's own values.
class FriendData : public SimplePlayerData
{
  public:
    FriendData() = default;
    ~FriendData() override;

    virtual int getFacebookFlg() const { return _facebookFlg; }
    virtual void setFacebookFlg(int value) { _facebookFlg = value; }
    virtual const std::string& getFacebookPictureUrl() const { return _facebookPictureUrl; }
    virtual void setFacebookPictureUrl(const std::string& value) { _facebookPictureUrl = value; }
    /// -1 when the reply did not say.
    virtual int getFriendStatus() const { return _friendStatus; }
    virtual void setFriendStatus(int value) { _friendStatus = value; }
    virtual int getRank() const { return _rank; }
    virtual void setRank(int value) { _rank = value; }
    /// When the friendship began, Unix ms.
    virtual int64_t getFriendDate() const { return _friendDate; }
    virtual void setFriendDate(int64_t value) { _friendDate = value; }
    /// Last activity, Unix ms.
    virtual int64_t getLastActiveDate() const { return _lastActiveDate; }
    virtual void setLastActiveDate(int64_t value) { _lastActiveDate = value; }

    using SimplePlayerData::set;
    /// Assigns every field but the offer date, in the friend-list order.
    void set(const std::string& playerId, const std::string& userName, int facebookFlg,
             const std::string& facebookPictureUrl, int pictureId, int pictureIdFlg, int friendStatus, int titleId,
             int totalLoginDays, int stageId, int onBridgeFlag, int stageFlagCount, int stageGreatFlagCount,
             int stageRainbowFlagCount, int rank, int64_t friendDate, int64_t lastActiveDate,
             int myBackgroundPomuId, const std::vector<int>& myPomuIdList, int dinnerStageClearCount,
             int totalChallengeStarCount, int deleteAccountFlag);

    /// Reads a friend-list or offer row (offers also carry "offerDate").
    void setFriendFromJson(const rapidjson::Value& row);

  protected:
    /// The friend keys without the friendship's dates and rank, which craft team rows lack.
    void setFriendStatusFromJson(const rapidjson::Value& row);

  private:
    int _facebookFlg = 0;
    std::string _facebookPictureUrl;
    int _friendStatus = -1;
    int _rank = 0;
    int64_t _friendDate = 0;
    int64_t _lastActiveDate = 0;
};
