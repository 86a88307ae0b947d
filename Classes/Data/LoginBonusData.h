/*
 * Holds one login bonus as independent values, each 0 until its setter is called, with no check
 * that the begin comes before the end.
 */
#pragma once

#include <cstdint>

/// A login bonus running today.
class LoginBonusData
{
  public:
    LoginBonusData() = default;
    virtual ~LoginBonusData();

    virtual int getLoginBonusId() const { return _loginBonusId; }
    virtual void setLoginBonusId(int value) { _loginBonusId = value; }
    /// The kind: 1 and 2 show first, 3 last.
    virtual int getLoginBonusType() const { return _loginBonusType; }
    virtual void setLoginBonusType(int value) { _loginBonusType = value; }
    virtual int getLoginCount() const { return _loginCount; }
    virtual void setLoginCount(int value) { _loginCount = value; }
    /// Unix ms.
    virtual uint64_t getBeginDate() const { return _beginDate; }
    virtual void setBeginDate(uint64_t value) { _beginDate = value; }
    /// Unix ms.
    virtual uint64_t getEndDate() const { return _endDate; }
    virtual void setEndDate(uint64_t value) { _endDate = value; }
    virtual int getResourceId() const { return _resourceId; }
    virtual void setResourceId(int value) { _resourceId = value; }

  private:
    int _loginBonusId = 0;
    int _loginBonusType = 0;
    int _loginCount = 0;
    // Both dates are unsigned, so subtracting a later one from an earlier one wraps round to a
    // huge number instead of going negative; compare them first.
    uint64_t _beginDate = 0;
    uint64_t _endDate = 0;
    int _resourceId = 0;
};
