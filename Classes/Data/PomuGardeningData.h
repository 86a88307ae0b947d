/*
 * Holds the position of one flowerbed cell together with its character's id, as plain values
 * stored without range checks.
 */
#pragma once

/// A grown cell of a character's flowerbed (line and step from 1).
class PomuGardeningData
{
  public:
    PomuGardeningData() = default;
    virtual int getPomuId() const { return _pomuId; }
    virtual void setPomuId(int value) { _pomuId = value; }
    virtual int getLineNo() const { return _lineNo; }
    virtual void setLineNo(int value) { _lineNo = value; }
    virtual int getStepNo() const { return _stepNo; }
    virtual void setStepNo(int value) { _stepNo = value; }
    virtual ~PomuGardeningData();

    void set(int pomuId, int lineNo, int stepNo);

  private:
    int _pomuId = 0;
    // Starts at 0, below the first line, until set or setLineNo fills it.
    int _lineNo = 0;
    int _stepNo = 0;
};
