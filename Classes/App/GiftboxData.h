#pragma once

#include "Core/RapidJsonConfig.h"

#include <cstdint>
#include <string>

/// One gift of my gift box.
class GiftboxData
{
  public:
    /// The commodity of a map-unlock key.
    static constexpr int AREA_KEY_COMMODITY_ID = 701;
    /// Most keys held for one map.
    static constexpr int AREA_KEY_MAX = 3;

    GiftboxData() = default;
    virtual ~GiftboxData() = default;

    /// Reads one gift of a gift-box reply; missing keys give 0 or empty.
    void set(const rapidjson::Value& row);

    /// Whether the gift may be received now; true until a check says otherwise.
    virtual bool getReceivable() const { return _receivable; }
    virtual void setReceivable(bool receivable) { _receivable = receivable; }

    /// For a map-unlock key: true when the keys I hold for its map plus its amount exceed AREA_KEY_MAX.
    [[nodiscard]] bool isOverflowAreaKey() const;
    /// For a map-unlock key: true when its map is already unlocked for me.
    [[nodiscard]] bool isUnlockedAreaKey() const;

    uint64_t giftboxSeq = 0;
    int type = 0;
    std::string sendPlayerId;
    int paramId = 0;
    int pomuId = 0;
    int mapId = 0;
    std::string displayName;
    int pictureId = 0;
    int pictureIdFlg = 0;
    int commodityId = 0;
    /// Amount.
    int number = 0;
    /// Unix ms.
    int64_t limitDate = 0;
    std::string giftboxMessage;

  private:
    bool _receivable = true;
};
