#pragma once

#include "Core/RapidJsonConfig.h"

#include <cstdint>
#include <string>
#include <vector>

/// Another player as friend lists, rankings and profiles show them.
class SimplePlayerData
{
  public:
    SimplePlayerData() = default;

    virtual const std::string& getPlayerId() const { return _playerId; }
    virtual void setPlayerId(const std::string& value) { _playerId = value; }
    virtual const std::string& getUserName() const { return _userName; }
    virtual void setUserName(const std::string& value) { _userName = value; }
    virtual int getPictureId() const { return _pictureId; }
    virtual void setPictureId(int value) { _pictureId = value; }
    virtual int getPictureIdFlg() const { return _pictureIdFlg; }
    virtual void setPictureIdFlg(int value) { _pictureIdFlg = value; }
    virtual int getTitleId() const { return _titleId; }
    virtual void setTitleId(int value) { _titleId = value; }
    virtual int getTotalLoginDays() const { return _totalLoginDays; }
    virtual void setTotalLoginDays(int value) { _totalLoginDays = value; }
    virtual int getStageId() const { return _stageId; }
    virtual void setStageId(int value) { _stageId = value; }
    virtual int getOnBridgeFlag() const { return _onBridgeFlag; }
    virtual void setOnBridgeFlag(int value) { _onBridgeFlag = value; }
    virtual int getStageFlagCount() const { return _stageFlagCount; }
    virtual void setStageFlagCount(int value) { _stageFlagCount = value; }
    virtual int getStageGreatFlagCount() const { return _stageGreatFlagCount; }
    virtual void setStageGreatFlagCount(int value) { _stageGreatFlagCount = value; }
    virtual int getStageRainbowFlagCount() const { return _stageRainbowFlagCount; }
    virtual void setStageRainbowFlagCount(int value) { _stageRainbowFlagCount = value; }
    /// When the friend offer was made, Unix ms.
    virtual int64_t getOfferDate() const { return _offerDate; }
    virtual void setOfferDate(int64_t value) { _offerDate = value; }
    virtual int getMyBackgroundPomuId() const { return _myBackgroundPomuId; }
    virtual void setMyBackgroundPomuId(int value) { _myBackgroundPomuId = value; }
    /// The chosen characters' ids, by value.
    virtual std::vector<int> getMyPomuIdList() const { return _myPomuIdList; }
    virtual void setMyPomuIdList(std::vector<int> value) { _myPomuIdList = std::move(value); }
    virtual int getDinnerStageClearCount() const { return _dinnerStageClearCount; }
    virtual void setDinnerStageClearCount(int value) { _dinnerStageClearCount = value; }
    virtual int getTotalChallengeStarCount() const { return _totalChallengeStarCount; }
    virtual void setTotalChallengeStarCount(int value) { _totalChallengeStarCount = value; }
    virtual int getDeleteAccountFlag() const { return _deleteAccountFlag; }
    virtual void setDeleteAccountFlag(int value) { _deleteAccountFlag = value; }
    virtual ~SimplePlayerData();

    /// Back to the defaults (picture 1, everything else 0 or empty).
    void clear();
    /// Assigns every field, in declared order.
    void set(const std::string& playerId, const std::string& userName, int pictureId, int pictureIdFlg,
             int titleId, int totalLoginDays, int stageId, int onBridgeFlag, int stageFlagCount,
             int stageGreatFlagCount, int stageRainbowFlagCount, int64_t offerDate, int myBackgroundPomuId,
             const std::vector<int>& myPomuIdList, int dinnerStageClearCount, int totalChallengeStarCount,
             int deleteAccountFlag);
    /// Copies every summary field of `other`.
    void set(const SimplePlayerData* other);
    /// Appends one chosen character.
    void addPomuId(int pomuId);

    /// The ids of a row's "myPomuIdList" objects; with `skipInvalid` elements that are no object or
    /// lack "pomuId" are left out, else they read 0.
    [[nodiscard]] static std::vector<int> readMyPomuIdList(const rapidjson::Value& row, bool skipInvalid);

  protected:
    /// Reads the summary keys every reply row shares; a missing key keeps its default.
    void setSummaryFromJson(const rapidjson::Value& row, bool skipInvalidPomuIds);

  private:
    std::string _playerId;
    std::string _userName;
    int _pictureId = 1;
    int _pictureIdFlg = 0;
    int _titleId = 0;
    int _totalLoginDays = 0;
    int _stageId = 0;
    int _onBridgeFlag = 0;
    int _stageFlagCount = 0;
    int _stageGreatFlagCount = 0;
    int _stageRainbowFlagCount = 0;
    int64_t _offerDate = 0;
    int _myBackgroundPomuId = 0;
    std::vector<int> _myPomuIdList;
    int _dinnerStageClearCount = 0;
    int _totalChallengeStarCount = 0;
    int _deleteAccountFlag = 0;
};
