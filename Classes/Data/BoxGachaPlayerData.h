#pragma once

/// One slot of a box gacha as the player has drawn it.
class BoxGachaPlayerData
{
  public:
    BoxGachaPlayerData() = default;
    virtual ~BoxGachaPlayerData();

    virtual int getPomuId() const { return _pomuId; }
    virtual void setPomuId(int value) { _pomuId = value; }
    virtual int getOrder() const { return _order; }
    virtual void setOrder(int value) { _order = value; }
    /// 0 while the slot has not been drawn.
    virtual int getStatus() const { return _status; }
    virtual void setStatus(int value) { _status = value; }

    /// Assigns every field, in field order.
    void set(int pomuId, int order, int status);

  private:
    int _pomuId = 0;
    int _order = 0;
    int _status = 0;
};
