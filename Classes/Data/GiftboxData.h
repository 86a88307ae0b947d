#pragma once

#include <cstdint>
#include <string>

/// One gift waiting in the gift box.
class GiftboxData
{
  public:
    /// The commodity of a map-unlock key.
    static constexpr int AREA_KEY_COMMODITY_ID = 701;
    /// Most keys held for one map.
    static constexpr int AREA_KEY_MAX = 3;

    GiftboxData() = default;
    virtual ~GiftboxData();
    /// Whether the gift list may offer the gift for receiving; true at creation.
    virtual bool getReceivable() const { return _receivable; }
    virtual void setReceivable(bool value) { _receivable = value; }

    /// Assigns the fifteen reply values, in field order; dates in Unix ms.
    void set(uint64_t giftboxSeq, int type, const std::string& sendPlayerId, int paramId, int pomuId,
             int mapId, const std::string& displayName, int pictureId, int pictureIdFlg, int titleId,
             int commodityId, int number, int64_t receiveDate, int64_t limitDate,
             const std::string& giftboxMessage);

    [[nodiscard]] uint64_t getGiftboxSeq() const { return _giftboxSeq; }
    /// Gift kind.
    [[nodiscard]] int getType() const { return _type; }
    [[nodiscard]] const std::string& getSendPlayerId() const { return _sendPlayerId; }
    [[nodiscard]] int getParamId() const { return _paramId; }
    [[nodiscard]] int getPomuId() const { return _pomuId; }
    /// The map of an area key.
    [[nodiscard]] int getMapId() const { return _mapId; }
    [[nodiscard]] const std::string& getDisplayName() const { return _displayName; }
    [[nodiscard]] int getPictureId() const { return _pictureId; }
    [[nodiscard]] int getPictureIdFlg() const { return _pictureIdFlg; }
    [[nodiscard]] int getTitleId() const { return _titleId; }
    /// What the gift gives (`ECommodity`).
    [[nodiscard]] int getCommodityId() const { return _commodityId; }
    [[nodiscard]] int getNumber() const { return _number; }
    [[nodiscard]] int64_t getReceiveDate() const { return _receiveDate; }
    /// The last moment the gift can be received, Unix ms.
    [[nodiscard]] int64_t getLimitDate() const { return _limitDate; }
    [[nodiscard]] const std::string& getGiftboxMessage() const { return _giftboxMessage; }

    /// For a map-unlock key: true when the keys I hold for its map plus its amount exceed AREA_KEY_MAX.
    [[nodiscard]] bool isOverflowAreaKey() const;
    /// For a map-unlock key: true when its map is already unlocked for me.
    [[nodiscard]] bool isUnlockedAreaKey() const;

  private:
    uint64_t _giftboxSeq = 0;
    int _type = 0;
    std::string _sendPlayerId;
    int _paramId = 0;
    int _pomuId = 0;
    int _mapId = 0;
    std::string _displayName;
    int _pictureId = 0;
    int _pictureIdFlg = 0;
    int _titleId = 0;
    int _commodityId = 0;
    int _number = 0;
    int64_t _receiveDate = 0;
    int64_t _limitDate = 0;
    std::string _giftboxMessage;
    bool _receivable = true;
};
