#pragma once
// Display names of rewards. Keeps no data: no instance is ever made.

#include <string>

class ItemInfo
{
  public:
    /// Always null: the game manager keeps no item holder.
    static ItemInfo* getInstance() { return nullptr; }
    virtual ~ItemInfo();

    /// The shown name of a reward: the gardening material's name for commodity 1101, the character's
    /// for 801, else the commodity's; one shared empty text when the row is missing.
    [[nodiscard]] static const std::string& getItemName(int commodityId, int paramId);

  private:
    ItemInfo() = default;
};
