/*
 * Carries the plain values of one drawn character, zero or false until set() or the single setters
 * fill them; no field is checked or tied to another.
 */
#pragma once

/// One character of a multi-draw result.
class GachaSerialData
{
  public:
    GachaSerialData() = default;
    virtual ~GachaSerialData();

    // The accessors are virtual and can be overridden, but set() is not virtual and writes the
    // fields directly, so it bypasses an overridden setter.
    virtual int getResultIndex() const { return _resultIndex; }
    virtual void setResultIndex(int value) { _resultIndex = value; }
    virtual int getMyPomuIndex() const { return _myPomuIndex; }
    virtual void setMyPomuIndex(int value) { _myPomuIndex = value; }
    virtual int getLevel() const { return _level; }
    virtual void setLevel(int value) { _level = value; }
    virtual int getPomuId() const { return _pomuId; }
    virtual void setPomuId(int value) { _pomuId = value; }
    virtual int getSkillLevel() const { return _skillLevel; }
    virtual void setSkillLevel(int value) { _skillLevel = value; }
    virtual bool getBoostTargetFlag() const { return _boostTargetFlag; }
    virtual void setBoostTargetFlag(bool value) { _boostTargetFlag = value; }

    /// Assigns every field, in field order.
    void set(int resultIndex, int myPomuIndex, int level, int pomuId, int skillLevel, bool boostTargetFlag);

  private:
    int _resultIndex = 0;
    int _myPomuIndex = 0;
    int _level = 0;
    int _pomuId = 0;
    int _skillLevel = 0;
    bool _boostTargetFlag = false;
};
