#pragma once

#include <string>
#include <vector>

/// What I have sent to one other player (or answered), entry by entry.
class PlayerToPlayerSendData
{
  public:
    enum ESendType : int {
        /// A clover requested from the player.
        REQUEST_CLOVER = 2,
        /// A reply gift to the player's clover gift.
        REPLY_CLOVER_GIFT = 3,
        /// A clover presented to the player.
        PRESENT_CLOVER = 4,
        /// A map-unlock key requested from the player (with the map).
        REQUEST_MAP_UNLOCK = 5,
        /// A reply gift to another gift of the player.
        REPLY_OTHER_GIFT = 6,
        /// A reply gift to the player's map-unlock key request (with the map).
        REPLY_GIFT_MAP_UNLOCK = 7,
    };

    struct Entry
    {
        int sendType = 0;
        int mapId = 0;
    };

    PlayerToPlayerSendData() = default;
    virtual ~PlayerToPlayerSendData() = default;

    /// Keeps the player id and appends one entry.
    void set(const std::string& playerId, int sendType, int mapId);

    [[nodiscard]] const std::string& getPlayerId() const { return _playerId; }
    [[nodiscard]] const std::vector<Entry>& getEntries() const { return _entries; }
    [[nodiscard]] bool isRequestedClover() const { return has(REQUEST_CLOVER, -1); }
    [[nodiscard]] bool isPresentedClover() const { return has(PRESENT_CLOVER, -1); }
    [[nodiscard]] bool isRequestedMapUnlock(int mapId) const { return has(REQUEST_MAP_UNLOCK, mapId); }
    [[nodiscard]] bool hasReplyGiftMapUnlock(int mapId) const { return has(REPLY_GIFT_MAP_UNLOCK, mapId); }
    /// The day's clover sends end: removes the first clover request and the first clover present.
    void clearCloverSendData();

  private:
    // mapId -1 matches any map.
    [[nodiscard]] bool has(int sendType, int mapId) const;
    void removeFirst(int sendType);

    std::string _playerId;
    std::vector<Entry> _entries;
};
