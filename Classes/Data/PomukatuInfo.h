#pragma once
// The character-activity line-up: the offers the activity trade dialogs show, as the server sends them.

#include "Core/RapidJsonConfig.h"
#include "Data/PomukatuLineUpData.h"

#include <memory>
#include <vector>

class PomukatuInfo
{
  public:
    using LineUpList = std::vector<std::unique_ptr<PomukatuLineUpData>>;

    /// The holder the game manager owns.
    static PomukatuInfo* getInstance();
    PomukatuInfo();
    virtual ~PomukatuInfo();

    /// Nothing: the holder keeps no master table.
    void clearAllMaster() {}

    void clearPomukatuLineUpList();
    void addPomukatuLineUpData(int commodityId, int paramId, int availableCount, int ticketCost, int ownCount,
                               int dispOrder);
    /// The line-up in reply order (owned by the holder).
    [[nodiscard]] const LineUpList& getPomukatuLineUpList() const { return _lineUp; }
    /// Reader of the activity replies: replaces the line-up by the elements of "pomuActivityLineUp";
    /// a reply without the array changes nothing (false).
    bool setPomukatuLineUpListFromJson(const rapidjson::Value& reply);

  private:
    LineUpList _lineUp;
};
