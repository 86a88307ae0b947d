#pragma once

/// The crafts my team made at one deliverables level.
class CraftDeliverablesData
{
  public:
    CraftDeliverablesData() = default;
    virtual int getDeliverablesLv() const { return _deliverablesLv; }
    virtual void setDeliverablesLv(int value) { _deliverablesLv = value; }
    virtual int getCraftCount() const { return _craftCount; }
    virtual void setCraftCount(int value) { _craftCount = value; }
    virtual ~CraftDeliverablesData();

    /// Every field, in order.
    void set(int deliverablesLv, int craftCount);

  private:
    int _deliverablesLv = 0;
    int _craftCount = 0;
};
