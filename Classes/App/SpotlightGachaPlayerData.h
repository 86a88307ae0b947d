#pragma once

/// One featured character of a spotlight gacha and whether I have earned it.
class SpotlightGachaPlayerData
{
  public:
    SpotlightGachaPlayerData() = default;
    virtual ~SpotlightGachaPlayerData() = default;

    void set(int pomuId, int number, int status)
    {
        _pomuId = pomuId;
        _number = number;
        _status = status;
    }

    virtual int getPomuId() const { return _pomuId; }
    virtual void setPomuId(int value) { _pomuId = value; }
    virtual int getNumber() const { return _number; }
    virtual void setNumber(int value) { _number = value; }
    /// 0 while not earned.
    virtual int getStatus() const { return _status; }
    virtual void setStatus(int value) { _status = value; }

  private:
    int _pomuId = 0;
    int _number = 0;
    int _status = 0;
};
