#pragma once

/// One featured character of a spotlight gacha as the player has earned it.
class SpotlightGachaPlayerData
{
  public:
    SpotlightGachaPlayerData() = default;
    virtual ~SpotlightGachaPlayerData();

    virtual int getPomuId() const { return _pomuId; }
    virtual void setPomuId(int value) { _pomuId = value; }
    virtual int getNumber() const { return _number; }
    virtual void setNumber(int value) { _number = value; }
    /// 0 while the character has not been earned.
    virtual int getStatus() const { return _status; }
    virtual void setStatus(int value) { _status = value; }

    /// Assigns every field, in field order.
    void set(int pomuId, int number, int status);

  private:
    int _pomuId = 0;
    int _number = 0;
    int _status = 0;
};
