#pragma once

#include <string>
#include <vector>

/// What the player has sent to or asked of one other player today.
class PlayerToPlayerSendData
{
  public:
    enum ESendType : int {
        /// A clover asked of the player (map id 0).
        SEND_TYPE_REQUEST_CLOVER = 2,
        /// A return gift for a friend's clover gift.
        SEND_TYPE_REPLY_CLOVER = 3,
        /// A clover given to the player (map id 0).
        SEND_TYPE_PRESENT_CLOVER = 4,
        /// A map-unlock key asked of the player, for a map.
        SEND_TYPE_REQUEST_MAP_UNLOCK = 5,
        /// A return gift for another friend gift.
        SEND_TYPE_REPLY_GIFT = 6,
        /// A return gift for a map-unlock key request, for a map.
        SEND_TYPE_REPLY_MAP_UNLOCK = 7,
    };

    struct SendEntry
    {
        int sendType = 0;
        int mapId = 0;
    };

    PlayerToPlayerSendData() = default;
    virtual ~PlayerToPlayerSendData();

    /// Stores the player id and appends one entry.
    void set(const std::string& playerId, int sendType, int mapId);
    [[nodiscard]] const std::string& getPlayerId() const { return _playerId; }
    [[nodiscard]] const std::vector<SendEntry>& getSendList() const { return _sends; }

    [[nodiscard]] bool isRequestedClover() const;
    [[nodiscard]] bool isPresentedClover() const;
    [[nodiscard]] bool isRequestedMapUnlock(int mapId) const;
    [[nodiscard]] bool hasReplyGiftMapUnlock(int mapId) const;
    /// Drops the first clover request and the first clover present (a new day allows them again).
    void clearCloverSendData();

  private:
    [[nodiscard]] bool has(int sendType, const int* mapId) const;

    std::string _playerId;
    std::vector<SendEntry> _sends;
};
