#pragma once

/// One offer of the character-activity line-up (commodity 801: a character, paramId its id).
class PomukatuLineUpData
{
  public:
    PomukatuLineUpData() = default;
    virtual ~PomukatuLineUpData();

    /// Assigns every field, in field order.
    void set(int commodityId, int paramId, int availableCount, int ticketCost, int ownCount, int dispOrder);

    [[nodiscard]] int getCommodityId() const { return _commodityId; }
    [[nodiscard]] int getParamId() const { return _paramId; }
    [[nodiscard]] int getAvailableCount() const { return _availableCount; }
    [[nodiscard]] int getTicketCost() const { return _ticketCost; }
    [[nodiscard]] int getOwnCount() const { return _ownCount; }
    [[nodiscard]] int getDispOrder() const { return _dispOrder; }

  private:
    int _commodityId = 0;
    int _paramId = 0;
    int _availableCount = 0;
    int _ticketCost = 0;
    int _ownCount = 0;
    int _dispOrder = 0;
};
