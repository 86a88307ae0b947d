#pragma once

#include "Data/SimplePlayerData.h"

/// A player on the go-go mission's list of serial clears.
class GogoPomuClearKeepingPlayerData : public SimplePlayerData
{
  public:
    GogoPomuClearKeepingPlayerData() = default;
    ~GogoPomuClearKeepingPlayerData() override;

    virtual int getSerialClearCount() const { return _serialClearCount; }
    virtual void setSerialClearCount(int value) { _serialClearCount = value; }

    /// Back to the defaults, the serial clear count included.
    void clear();
    using SimplePlayerData::set;
    /// Copies every summary field and, from a clear-keeping record, its serial clear count.
    void set(const SimplePlayerData* other);

    /// Reads a clear-keeping row; every element of "myPomuIdList" gives an id.
    void setFromJson(const rapidjson::Value& row);

  private:
    int _serialClearCount = 0;
};
