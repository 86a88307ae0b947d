#pragma once
// The gift box (gifts waiting, gifts received and refused by the last receive requests), the results
// of the rolling draw, and the account's penalty status. Decides before a gift is asked for which
// result the server will give, orders the gift list and picks the gifts of the receive-all request.

#include "Core/RapidJsonConfig.h"
#include "Data/GiftboxData.h"
#include "Data/GiftboxFailData.h"
#include "Data/RollingResult.h"
#include "Http/HttpData.h"

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <vector>

class PlayerData;

/// What the server answers, or will answer, to a gift's receive request.
enum EGiftResultCode : int {
    GIFT_RESULT_RECEIVABLE = 22,
    GIFT_RESULT_EXPIRED = 24,
    /// Over the holding limit, or not needed now.
    GIFT_RESULT_OVER_LIMIT = 26,
    /// Not an event-point case (event rewards answer it; no gift check here does).
    GIFT_RESULT_NOT_EVENT_POINT = 30,
    /// A timed item whose time a maintenance would cut short.
    GIFT_RESULT_MAINTENANCE = 32,
};

class PlayerInfo
{
  public:
    /// Penalty statuses the client acts on.
    enum PenaltyStatus : int {
        PENALTY_NONE = 0,
        /// The account is suspended.
        PENALTY_SUSPENDED = 2,
        /// Never stored: a row of this status leaves the status as it was.
        PENALTY_IGNORED = 4,
    };
    /// Name of the suspension dialog on the dialog layer.
    static constexpr const char* NOT_LOGIN_DIALOG_NAME = "NOT_LOGIN_DLG";

    using GiftboxMap = std::map<uint64_t, std::unique_ptr<GiftboxData>>;
    using GiftList = std::vector<GiftboxData*>;
    using GiftResultCallback = std::function<void(int resultCode)>;

    /// The holder the game manager owns.
    static PlayerInfo* getInstance();
    PlayerInfo();
    virtual ~PlayerInfo();

    /// The character sent with a single-gift receive request; 0 at start.
    virtual int getPowerupPomuId() const { return _powerupPomuId; }
    virtual void setPowerupPomuId(int value) { _powerupPomuId = value; }

    /// My player data (owned by the game manager), or null before it is loaded.
    [[nodiscard]] PlayerData* getMyPlayerData() const;

    // --- Gift box ---

    /// Creates the gift of that sequence when absent and sets all fifteen values.
    void addGiftData(uint64_t giftboxSeq, int type, const std::string& sendPlayerId, int paramId, int pomuId,
                     int mapId, const std::string& displayName, int pictureId, int pictureIdFlg, int titleId,
                     int commodityId, int number, int64_t receiveDate, int64_t limitDate,
                     const std::string& giftboxMessage);
    /// The gift of a sequence, or null (owned by the holder until it deletes it).
    [[nodiscard]] GiftboxData* getGiftboxData(uint64_t giftboxSeq) const;
    [[nodiscard]] const GiftboxMap& getGiftboxDataMap() const { return _giftbox; }
    /// Deletes a gift; false when absent.
    bool deleteGift(uint64_t giftboxSeq);
    /// Empties the box, the sorted list and the received list, and forgets the refused gifts.
    void clearGiftboxData();
    void clearAllData() { clearGiftboxData(); }
    /// Rebuilds the sorted gift list from the box and returns it.
    const GiftList& getGiftList();
    /// The sorted list as last built; never holds a gift the box has deleted since (the box drops its
    /// gifts from it as it deletes them).
    [[nodiscard]] const GiftList& getLastGiftList() const { return _giftList; }
    /// Reader of "giftList": empties the box and adds every row. The strict form (the gift box list
    /// reply) leaves out rows lacking a required key; the lenient one needs "giftboxSeq" only. A reply
    /// without the array changes nothing (false).
    bool setGiftListFromJson(const rapidjson::Value& reply, bool strict);
    /// Asks the server for the gift box list; the reply replaces the box before the callback runs. The box
    /// keeps its gifts while the request is under way, so lists shown from it stay whole.
    void reqGetGiftboxList(const HttpData::Callback& callback);

    /// The result a receive request of the gift would give (`EGiftResultCode`); 26 for a sequence not in the
    /// box.
    [[nodiscard]] int checkGetGiftResultCode(uint64_t giftboxSeq) const;
    /// True when the gift may be asked for (receivable or expired).
    [[nodiscard]] bool checkGetGift(uint64_t giftboxSeq) const;
    /// The sequences of the receive-all request, over the sorted list as last built.
    [[nodiscard]] std::vector<uint64_t> getReqGetGiftAllSeqList() const;
    [[nodiscard]] bool checkGetGiftAll() const;
    /// Asks for one gift (with my power-up character); the completion gets the code of the refused gift
    /// of the lowest sequence held, else 22.
    void reqGetGift(const GiftResultCallback& callback, uint64_t giftboxSeq);
    /// Asks for every gift of getReqGetGiftAllSeqList.
    void reqGetGiftAll(const HttpData::Callback& callback);
    void reqGetWebChargeGift(const HttpData::Callback& callback);

    /// Appends the box's gift of a sequence to the received list (after its contents reached my data).
    void addReceivedGiftData(uint64_t giftboxSeq);
    [[nodiscard]] const GiftList& getReceivedGiftList() const { return _receivedGifts; }
    /// Deletes every received gift from the box and empties the list.
    void clearReceivedGiftList();
    /// Creates the refused-gift entry when absent and sets its values (interval in Unix ms).
    void addReceiveFailGiftData(uint64_t giftboxSeq, int resultCode, int64_t intervalDate);
    [[nodiscard]] const GiftboxFailData* getReceiveFailGiftData(uint64_t giftboxSeq) const;
    /// Deletes the expired refused gifts from the box, then forgets every refusal.
    void clearReceiveFailGiftList();

    // --- Rolling draw ---

    void addRollingResult(int pomuId, int commodityId, int countOrId, int paramId);
    /// Empties the results and sets the skill lane to -1.
    void clearRollingResult();
    [[nodiscard]] std::vector<RollingResult> getRollingResult() const { return _rollingResults; }
    [[nodiscard]] int getRollingSkillLane() const { return _rollingSkillLane; }
    void setRollingSkillLane(int lane) { _rollingSkillLane = lane; }
    /// Reader of the rolling draw: replaces the results by "RollingResultList" and takes "SkillLane";
    /// a reply without the array changes nothing.
    void setRollingResultFromJson(const rapidjson::Value& reply);

    // --- Penalty ---

    /// Sets the status and its end (Unix ms); a status of 4 changes neither.
    void setPenaltyStatus(int status, int64_t endDate);
    void clearPenaltyStatus();
    [[nodiscard]] int getPenaltyStatus() const { return _penaltyStatus; }
    /// Set by a row of status 4: the account may not enter festivals (the status itself stays).
    [[nodiscard]] bool isFesBan() const { return _fesBan; }
    [[nodiscard]] int64_t getPenaltyEndDate() const { return _penaltyEndDate; }
    /// Reader: "penaltyList" replaces the status row by row; without the list nothing changes.
    void setPenaltyListFromJson(const rapidjson::Value& reply);
    /// 1 when play may go on; 0 while the account is suspended, after opening the suspension dialog
    /// (once) that leads to the title.
    [[nodiscard]] int checkLoginStatus();

  private:
    GiftboxMap _giftbox;
    GiftList _giftList;
    GiftList _receivedGifts;
    std::map<uint64_t, std::unique_ptr<GiftboxFailData>> _failedGifts;
    int _powerupPomuId = 0;
    std::vector<RollingResult> _rollingResults;
    int _rollingSkillLane = 0;
    int _penaltyStatus = PENALTY_NONE;
    bool _fesBan = false;
    int64_t _penaltyEndDate = 0;
};
