#pragma once
// My chosen companions, slot by slot.

#include <vector>

class MyPomuData
{
  public:
    /// Companion slots there are at most.
    static constexpr int SLOT_NUM = 3;

    virtual ~MyPomuData() = default;

    /// The pomu id of each slot in slot order; 0 is an empty slot.
    void setSlots(std::vector<int> pomuIds) { _slots = std::move(pomuIds); }
    [[nodiscard]] const std::vector<int>& getSlots() const { return _slots; }
    /// Empties every slot.
    void clear() { _slots.clear(); }
    /// The chosen pomu ids in slot order, up to the first empty slot.
    [[nodiscard]] std::vector<int> getMyPomuIdList() const
    {
        std::vector<int> out;
        for (int id : _slots) {
            if (id == 0)
                break;
            out.push_back(id);
        }
        return out;
    }

  private:
    std::vector<int> _slots;
};
