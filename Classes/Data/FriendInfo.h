#pragma once
// Everything the server tells about other players: friends (my own entry among them), each event's
// friend standings, sent and received friend offers, recommended players, search results, and what I
// have sent to or asked of each player today. Sends go through here so a success is recorded at once.

#include "Core/RapidJsonConfig.h"
#include "Data/EventFriendData.h"
#include "Data/FriendData.h"
#include "Data/PlayerToPlayerSendData.h"
#include "Data/SimplePlayerData.h"
#include "Http/HttpData.h"

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

class GiftboxData;
struct PlayerMapUnlockKeyData;

class FriendInfo
{
  public:
    using FriendDataMap = std::map<std::string, std::unique_ptr<FriendData>>;
    using EventFriendDataList = std::vector<std::unique_ptr<EventFriendData>>;
    using SimplePlayerDataMap = std::map<std::string, std::unique_ptr<SimplePlayerData>>;
    using SendCallback = std::function<void()>;
    using ReplyGiftCallback = std::function<void(int sendType)>;

    /// The result code of a send refused because the friend list changed.
    static constexpr int RESULT_CODE_FRIEND_LIST_UPDATED = 50007;
    /// The gift kind of a friend's gift that is answered with a return gift of its own kind.
    static constexpr int GIFT_TYPE_FRIEND_GIFT = 13;
    /// Whether a player's picture is the one downloaded from the social network; LOOK_UP takes the
    /// friend's own flag.
    enum FacebookFlg : int { FACEBOOK_FLG_LOOK_UP = -1, FACEBOOK_FLG_OFF = 0, FACEBOOK_FLG_ON = 1 };

    /// The holder the game manager owns.
    static FriendInfo* getInstance();
    FriendInfo();
    virtual ~FriendInfo();

    /// Nothing: the holder keeps no master table.
    void clearAllMaster() {}

    // --- Friends ---

    /// Every friend by player id, my own entry included (records owned by the holder).
    [[nodiscard]] const FriendDataMap& getFriendDataMap() const { return _friends; }
    [[nodiscard]] FriendData* getFriendData(const std::string& playerId) const;
    /// My own entry, or null.
    [[nodiscard]] FriendData* getMyFriendData() const;
    /// Deletes one friend record and nothing else; false when absent.
    bool deleteFriendData(const std::string& playerId);
    /// Removes a friend, drops it from the stage friend rankings and closes the gap in the ranks.
    bool deleteAndUpdateFriendData(const std::string& playerId);
    /// Removes every Facebook friend but my own entry.
    void deleteFacebookFriendData();
    /// Creates the friend when absent, then sets every field, in the order of FriendData::set.
    void addFriendData(const std::string& playerId, const std::string& userName, int facebookFlg,
                       const std::string& facebookPictureUrl, int pictureId, int pictureIdFlg,
                       int friendStatus, int titleId, int totalLoginDays, int stageId, int onBridgeFlag,
                       int stageFlagCount, int stageGreatFlagCount, int stageRainbowFlagCount, int rank,
                       int64_t friendDate, int64_t lastActiveDate, int myBackgroundPomuId,
                       const std::vector<int>& myPomuIdList, int dinnerStageClearCount,
                       int totalChallengeStarCount, int deleteAccountFlag);
    /// Adds a player just befriended, ranked by stage flag count among the friends held.
    void addFriendData(const SimplePlayerData* summary);
    /// Friends with that Facebook flag, my own entry not counted.
    [[nodiscard]] int getFriendCount(int facebookFlg) const;
    [[nodiscard]] int getGameFriendCount() const { return getFriendCount(0); }
    /// The friend limit of the highest map I have unlocked; 0 when that map has no master row.
    [[nodiscard]] int getFriendMaxCount() const;
    void clearFriendDataMap();
    /// Reader of the friend list: replaces the friends by "friendList" and the event standings by
    /// "eventFriendList" (rows with "eventId"), each only when its array is there.
    void setFriendDataListFromJson(const rapidjson::Value& reply);

    // --- Event standings ---

    [[nodiscard]] const EventFriendDataList* getEventFriendDataList(const std::string& eventId) const;
    [[nodiscard]] const EventFriendData* getEventFriendData(const std::string& eventId,
                                                            const std::string& playerId) const;
    [[nodiscard]] const EventFriendData* getMyEventFriendData(const std::string& eventId) const;
    /// Sets the player's entry in the event's list, appending it (and the list) when missing.
    void addEventFriendData(const std::string& eventId, const std::string& playerId, int rank, int eventMapId,
                            int eventStageId, int eventStageFlagCount, int eventStageGreatFlagCount);
    void clearEventFriendDataMap();

    // --- Offers, recommendations, search results ---

    [[nodiscard]] const SimplePlayerData* getFriendOfferData(const std::string& playerId) const;
    [[nodiscard]] const SimplePlayerData* getFriendOfferedData(const std::string& playerId) const;
    [[nodiscard]] const SimplePlayerData* getRecommendPlayer(const std::string& playerId) const;
    [[nodiscard]] const SimplePlayerData* getSearchFriendData(const std::string& playerId) const;
    [[nodiscard]] const SimplePlayerDataMap& getFriendOfferDataMap() const { return _offers; }
    [[nodiscard]] const SimplePlayerDataMap& getFriendOfferedDataMap() const { return _offered; }
    [[nodiscard]] const SimplePlayerDataMap& getRecommendPlayerMap() const { return _recommended; }
    [[nodiscard]] const SimplePlayerDataMap& getSearchFriendDataMap() const { return _searched; }
    bool deleteFriendOfferData(const std::string& playerId);
    bool deleteFriendOfferedData(const std::string& playerId);
    bool deleteSearchFriendData(const std::string& playerId);
    /// A sent offer from its values (a delete-account flag of 0); created when absent.
    void addFriendOfferData(const std::string& playerId, const std::string& userName, int pictureId,
                            int pictureIdFlg, int titleId, int totalLoginDays, int stageId, int onBridgeFlag,
                            int stageFlagCount, int stageGreatFlagCount, int stageRainbowFlagCount,
                            int64_t offerDate, int myBackgroundPomuId, const std::vector<int>& myPomuIdList,
                            int dinnerStageClearCount, int totalChallengeStarCount);
    /// A received offer from its values, as addFriendOfferData.
    void addFriendOfferedData(const std::string& playerId, const std::string& userName, int pictureId,
                              int pictureIdFlg, int titleId, int totalLoginDays, int stageId,
                              int onBridgeFlag, int stageFlagCount, int stageGreatFlagCount,
                              int stageRainbowFlagCount, int64_t offerDate, int myBackgroundPomuId,
                              const std::vector<int>& myPomuIdList, int dinnerStageClearCount,
                              int totalChallengeStarCount);
    /// A recommended player from its values (offer date and delete-account flag 0).
    void addRecommendPlayer(const std::string& playerId, const std::string& userName, int pictureId,
                            int pictureIdFlg, int titleId, int totalLoginDays, int stageId, int onBridgeFlag,
                            int stageFlagCount, int stageGreatFlagCount, int stageRainbowFlagCount,
                            int myBackgroundPomuId, const std::vector<int>& myPomuIdList,
                            int dinnerStageClearCount, int totalChallengeStarCount);
    /// A search result from its values, as addRecommendPlayer.
    void addSearchFriendData(const std::string& playerId, const std::string& userName, int pictureId,
                             int pictureIdFlg, int titleId, int totalLoginDays, int stageId, int onBridgeFlag,
                             int stageFlagCount, int stageGreatFlagCount, int stageRainbowFlagCount,
                             int myBackgroundPomuId, const std::vector<int>& myPomuIdList,
                             int dinnerStageClearCount, int totalChallengeStarCount);
    /// Copies of a summary, keyed by its player id; created when absent.
    void addFriendOfferData(const SimplePlayerData* summary);
    void addFriendOfferedData(const SimplePlayerData* summary);
    void addRecommendPlayer(const SimplePlayerData* summary);
    void clearFriendOfferDataMap();
    void clearFriendOfferedDataMap();
    void clearRecommendPlayerMap();
    void clearSearchFriendDataMap();
    /// Reader of the offer list: replaces the sent offers ("friendOfferList"), the received ones
    /// ("friendOfferedList") and the recommended players ("friendRecommendList"), each when present.
    void setFriendOfferDataListFromJson(const rapidjson::Value& reply);
    /// Reader of the search: replaces the search results by "playerList" when present.
    void setSearchFriendDataListFromJson(const rapidjson::Value& reply);

    /// Empties friends, sent and received offers, recommendations, search results and sends (not the
    /// event standings).
    void clearAllData();

    // --- Requests ---

    void reqFriendList(const HttpData::Callback& callback);
    void reqFriendOfferList(const HttpData::Callback& callback);
    void reqSearchFriend(const HttpData::Callback& callback, const std::string& friendCode);
    /// Answers an offer: reply type 1 when accepted, 2 when refused.
    void reqReplyFriendOffer(const HttpData::Callback& callback, const std::string& playerId, bool accept);
    void reqSendOffer(const HttpData::Callback& callback, const std::string& playerId);
    void reqStopOffer(const HttpData::Callback& callback, const std::string& playerId);
    void reqFriendCancel(const HttpData::Callback& callback, const std::string& playerId);

    // --- Player-to-player sends ---

    /// Reader: replaces the send records by the rows of "playerToPlayerSend" when present.
    void SetPlayerToPlayerSendFromJson(const rapidjson::Value& object);
    /// Appends a send entry to the player's record, created when absent.
    void addPlayerToPlayerSend(const std::string& playerId, int sendType, int mapId);
    [[nodiscard]] const PlayerToPlayerSendData* getPlayerToPlayerSend(const std::string& playerId) const;
    /// Records a clover present to every friend but me.
    void addPlayerToPlayerSendCloverAll();
    /// Drops the clover entries of every record (the calendar day has changed).
    void clearCloverSendData();
    void clearPlayerToPlayerSend();
    /// True unless a clover was already asked of the player.
    [[nodiscard]] bool checkRequestClover(const std::string& playerId) const;
    /// True unless a clover was already given to the player.
    [[nodiscard]] bool checkPresentClover(const std::string& playerId) const;
    /// True when some friend but me may still get a clover.
    [[nodiscard]] bool checkPresentCloverAll() const;
    [[nodiscard]] bool checkRequestMapUnlock(const std::string& playerId, int mapId) const;
    [[nodiscard]] bool checkReplyRequestMapUnlock(const std::string& playerId, int mapId) const;

    /// Asks the player for a clover; recorded unless the server answers 50007 (then the shared send
    /// error dialog opens and the completion does not run).
    void reqRequestClover(const std::string& playerId, const SendCallback& callback);
    /// Gives the player a clover, with the loading overlay; the same rule as reqRequestClover.
    void reqPresentClover(const std::string& playerId, const SendCallback& callback);
    /// Gives a clover in answer to a gift; recorded only on result 0. On 50007 a send with a completion
    /// opens the shared send error dialog in place of it; one without (the claim-all's) stays silent.
    void reqPresentCloverAsReply(const std::string& playerId, const SendCallback& callback, bool showLoading);
    /// Gives every friend a clover (the rewarded-video flow); the same rule as reqRequestClover.
    void reqPresentCloverAll(int movieStatus, const SendCallback& callback);
    /// Asks the player for a map-unlock key; the same rule as reqRequestClover.
    void reqRequestMapUnlock(const std::string& playerId, int mapId, const SendCallback& callback);
    /// Answers a gift of the gift box with a return gift; the completion gets the send type used.
    void reqReplyGift(const GiftboxData* gift, const ReplyGiftCallback& callback);
    /// Answers a map-unlock key request (send type 7, recorded first); the completion gets 7.
    void reqReplyGiftMapUnlock(const PlayerMapUnlockKeyData* request, const ReplyGiftCallback& callback);
    /// The message dialog every refused send shares; closing it reloads the friend list.
    void showSendErrorDialog(const std::string& title);

  private:
    // Runs a send's completion by the shared rule: 50007 opens the error dialog and records nothing.
    HttpData::Callback sendCompletion(const char* titleKey, std::function<void()> record,
                                      SendCallback callback);

    FriendDataMap _friends;
    std::map<std::string, EventFriendDataList> _eventFriends;
    SimplePlayerDataMap _offers;
    SimplePlayerDataMap _offered;
    SimplePlayerDataMap _recommended;
    SimplePlayerDataMap _searched;
    std::map<std::string, std::unique_ptr<PlayerToPlayerSendData>> _sends;
};
