#pragma once

/// One kind of craft material I hold.
class CraftItemData
{
  public:
    CraftItemData() = default;
    virtual int getCraftItemId() const { return _craftItemId; }
    virtual void setCraftItemId(int value) { _craftItemId = value; }
    virtual int getAmount() const { return _amount; }
    virtual void setAmount(int value) { _amount = value; }
    virtual ~CraftItemData();

    /// Every field, in order.
    void set(int craftItemId, int amount);

  private:
    int _craftItemId = 0;
    int _amount = 0;
};
