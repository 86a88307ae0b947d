#pragma once

#include "Data/FriendData.h"

/// A member of my craft team.
class CraftTeamPlayerData : public FriendData
{
  public:
    CraftTeamPlayerData() = default;
    ~CraftTeamPlayerData() override;

    /// When the member can help again, Unix ms.
    virtual int64_t getNextHelpRecoveryTime() const { return _nextHelpRecoveryTime; }
    virtual void setNextHelpRecoveryTime(int64_t value) { _nextHelpRecoveryTime = value; }
    /// When the member last received help, Unix ms.
    virtual int64_t getLastHelpReceiveTime() const { return _lastHelpReceiveTime; }
    virtual void setLastHelpReceiveTime(int64_t value) { _lastHelpReceiveTime = value; }

    /// Reads a craft team row: the friend keys but the bridge flag, rank and friendship dates, which stay 0.
    void setCraftTeamFromJson(const rapidjson::Value& row);

  private:
    int64_t _nextHelpRecoveryTime = 0;
    int64_t _lastHelpReceiveTime = 0;
};
