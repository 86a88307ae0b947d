#pragma once

/// An item I hold on the board game (dice are commodity 7000).
class SugorokuItemData
{
  public:
    SugorokuItemData() = default;
    virtual int getCommodityId() const { return _commodityId; }
    virtual void setCommodityId(int value) { _commodityId = value; }
    virtual int getAmount() const { return _amount; }
    virtual void setAmount(int value) { _amount = value; }
    virtual ~SugorokuItemData();

    /// Every field, in order.
    void set(int commodityId, int amount);

  private:
    int _commodityId = 0;
    int _amount = 0;
};
