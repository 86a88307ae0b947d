/*
 * Carries one invited player and the reward tied to an invite step as plain values. The fields
 * start empty or zero and are then filled one by one through the setters or together through set,
 * while clear returns them to the start state. No value is checked against another, so keeping
 * them consistent falls to the caller.
 */
#pragma once

#include <string>

/// A player I invited, with the reward the invite step brings.
class InvitePlayerData
{
  public:
    InvitePlayerData() = default;
    // Refers to the stored text, so a later setter, set or clear changes what the caller sees;
    // copy it to keep the old value.
    virtual const std::string& getPlayerId() const { return _playerId; }
    virtual void setPlayerId(const std::string& value) { _playerId = value; }
    virtual const std::string& getPlayerName() const { return _playerName; }
    virtual void setPlayerName(const std::string& value) { _playerName = value; }
    virtual int getPictureId() const { return _pictureId; }
    virtual void setPictureId(int value) { _pictureId = value; }
    virtual int getPictureIdFlg() const { return _pictureIdFlg; }
    virtual void setPictureIdFlg(int value) { _pictureIdFlg = value; }
    virtual int getFacebookFlg() const { return _facebookFlg; }
    virtual void setFacebookFlg(int value) { _facebookFlg = value; }
    virtual const std::string& getFacebookPictureUrl() const { return _facebookPictureUrl; }
    virtual void setFacebookPictureUrl(const std::string& value) { _facebookPictureUrl = value; }
    virtual int getTitleId() const { return _titleId; }
    virtual void setTitleId(int value) { _titleId = value; }
    virtual int getFriendStatus() const { return _friendStatus; }
    virtual void setFriendStatus(int value) { _friendStatus = value; }
    virtual int getCommodityId() const { return _commodityId; }
    virtual void setCommodityId(int value) { _commodityId = value; }
    virtual int getParamId() const { return _paramId; }
    virtual void setParamId(int value) { _paramId = value; }
    virtual int getAmount() const { return _amount; }
    virtual void setAmount(int value) { _amount = value; }
    /// The invite step; unique in the list.
    virtual int getInviteCount() const { return _inviteCount; }
    // Uniqueness is not checked here, so a caller that changes the step of a listed player must
    // keep it distinct.
    virtual void setInviteCount(int value) { _inviteCount = value; }
    // Declaring the destructor rules out the implicit move, so moving a record copies its three
    // strings.
    virtual ~InvitePlayerData();

    /// Every field, in order.
    void set(const std::string& playerId, const std::string& playerName, int pictureId, int pictureIdFlg,
             int facebookFlg, const std::string& facebookPictureUrl, int titleId, int friendStatus,
             int commodityId, int paramId, int amount, int inviteCount);
    /// Empty text and zeros.
    void clear();

  private:
    std::string _playerId;
    std::string _playerName;
    // The defaulted constructor relies on these initialisers; without them the ints could start
    // with indeterminate values.
    int _pictureId = 0;
    int _pictureIdFlg = 0;
    int _facebookFlg = 0;
    std::string _facebookPictureUrl;
    int _titleId = 0;
    int _friendStatus = 0;
    int _commodityId = 0;
    int _paramId = 0;
    int _amount = 0;
    int _inviteCount = 0;
};
