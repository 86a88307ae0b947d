#pragma once
// The game state singleton: owns the data holders and the server client and
// keeps the server-corrected clock every period test reads.

#include <cstdint>
#include <functional>
#include <memory>
#include <string>

class BossInfo;
class CommodityInfo;
class EventInfo;
class GachaInfo;
class GameData;
class GameInfo;
class HttpData;
class HttpInfo;
class PlayerData;
class PomuCell;
class PomuInfo;
class ScoreCount;
class SugorokuInfo;
class TutorialInfo;
class TutorialMast;

class GameManager {
public:
    /// Shown and reported client version.
    static constexpr const char* APP_VERSION = "6.33.0";

    /// The game manager, created on first use.
    static GameManager* getInstance();
    /// Destroys the game manager and everything it owns; the next getInstance makes a fresh one.
    static void deleteGameManager();
    virtual ~GameManager();

    /// Server-corrected now in Unix ms: device time plus the server offset minus the correction.
    [[nodiscard]] int64_t getRealCurrentTimeInMillisec() const;
    /// Difference server time - device time in ms, taken from server replies.
    void setServerTimeOffset(int64_t offsetMs) { _serverTimeOffset = offsetMs; }
    [[nodiscard]] int64_t getServerTimeOffset() const { return _serverTimeOffset; }
    /// Correction in ms subtracted from the corrected clock.
    void setTimeCorrection(int64_t correctionMs) { _timeCorrection = correctionMs; }
    /// Replaces the device clock (Unix ms); an empty function restores the system clock. For tests and the host.
    static void setDeviceClock(std::function<int64_t()> clock);
    /// The device clock in Unix ms.
    [[nodiscard]] static int64_t getDeviceTimeInMillisec();

    /// The client's fixed build revision number.
    [[nodiscard]] static int getRevisionNo();

    [[nodiscard]] const std::string& getUserKey() const { return _userKey; }
    void setUserKey(const std::string& userKey) { _userKey = userKey; }
    [[nodiscard]] const std::string& getMyPlayerId() const { return _myPlayerId; }
    /// Stores my player id (set at each login) and gives a non-empty one to the crash reporter as its
    /// user id: crash reports carry the player id, never the user key.
    void setMyPlayerId(const std::string& playerId);
    /// False while my player id is empty, else byte-wise equality.
    [[nodiscard]] bool isMyPlayerId(const std::string& playerId) const;

    /// My player data (owned), or null before player data has been loaded.
    [[nodiscard]] PlayerData* getMyPlayerData() const { return _myPlayerData.get(); }
    /// Replaces my player data.
    void setMyPlayerData(std::unique_ptr<PlayerData> playerData);

    /// Invite event id of the install's attribution data; empty at start.
    [[nodiscard]] const std::string& getInviteEventId() const { return _inviteEventId; }
    void setInviteEventId(const std::string& eventId) { _inviteEventId = eventId; }
    /// The inviter's friend code from the install's attribution data; empty at start.
    [[nodiscard]] const std::string& getInviteFriendCode() const { return _inviteFriendCode; }
    void setInviteFriendCode(const std::string& friendCode) { _inviteFriendCode = friendCode; }
    /// Special event code of an attribution link ("af_event_code"); the URL-scheme handling reads it.
    [[nodiscard]] const std::string& getSpecialEventCode() const { return _specialEventCode; }
    void setSpecialEventCode(const std::string& code) { _specialEventCode = code; }

    /// Keeps a store purchase as the pending purchase: each text in its scrambled file with a
    /// verify file, a file written only when its value changed. Throws SaveXorStringError.
    static void saveReceipt(const std::string& productId, const std::string& receipt, const std::string& signature);
    /// The pending purchase's store product id; throws LoadUserKeyError when its files are missing or wrong.
    [[nodiscard]] static std::string loadProductId();
    /// The pending purchase's store record; throws LoadUserKeyError.
    [[nodiscard]] static std::string loadReceipt();
    /// The pending purchase's store signature; throws LoadUserKeyError.
    [[nodiscard]] static std::string loadReceiptCipheredPayload();

    /// Game-wide data holder (owned).
    [[nodiscard]] GameInfo* getGameInfo() const { return _gameInfo.get(); }
    /// The server client (owned).
    [[nodiscard]] HttpInfo* getHttpInfo() const { return _httpInfo.get(); }
    /// The play state of the play in progress (owned).
    [[nodiscard]] virtual GameData* getGameData() const { return _gameData.get(); }
    [[nodiscard]] virtual PomuInfo* getPomuInfo() const { return _pomuInfo.get(); }
    [[nodiscard]] virtual BossInfo* getBossInfo() const { return _bossInfo.get(); }
    [[nodiscard]] virtual CommodityInfo* getCommodityInfo() const { return _commodityInfo.get(); }
    [[nodiscard]] virtual GachaInfo* getGachaInfo() const { return _gachaInfo.get(); }
    [[nodiscard]] virtual TutorialInfo* getTutorialInfo() const { return _tutorialInfo.get(); }
    [[nodiscard]] virtual EventInfo* getEventInfo() const { return _eventInfo.get(); }
    [[nodiscard]] virtual SugorokuInfo* getSugorokuInfo() const { return _sugorokuInfo.get(); }

    /// Non-zero while the board is turned around: toggled only by the board's turn-around, cleared at stage
    /// start. Cells, pieces and gimmicks read it at every call and keep no copy.
    [[nodiscard]] int getTurnedAround() const { return _turnedAround; }
    void setTurnedAround(int turnedAround) { _turnedAround = turnedAround; }
    /// The cell of the move's new special piece, written by the group deletion and read by the board
    /// (owned by the board), or null.
    [[nodiscard]] PomuCell* getNewSuperPomuCell() const { return _newSuperPomuCell; }
    void setNewSuperPomuCell(PomuCell* cell) { _newSuperPomuCell = cell; }
    /// The score tally of the play (owned; cleared at each play's start).
    [[nodiscard]] ScoreCount* getScoreCount() const { return _scoreCount.get(); }

    /// The tutorial row of a step id, or null (owned by the tutorial holder).
    [[nodiscard]] const TutorialMast* getTutorialMast(int tutorialId) const;
    /// The head row of the chain containing the id, or null.
    [[nodiscard]] const TutorialMast* getStartTutorial(int tutorialId) const;
    /// The row following the id in its chain, or null.
    [[nodiscard]] const TutorialMast* getNextTutorial(int tutorialId) const;
    /// Sends a tutorial log record (1 started, 2 completed) through the server client.
    void reqSetTutorialLog(const std::function<void(HttpData*)>& callback, int tutorialId, int recordType);
    /// Records a tutorial as completed with the server and in the local log.
    void setCompletedTutorial(int tutorialId);

private:
    GameManager();

    int64_t _serverTimeOffset = 0;
    int64_t _timeCorrection = 0;
    std::string _userKey;
    std::string _myPlayerId;
    std::string _inviteEventId;
    std::string _inviteFriendCode;
    std::string _specialEventCode;
    std::unique_ptr<PlayerData> _myPlayerData;
    int _turnedAround = 0;
    PomuCell* _newSuperPomuCell = nullptr;
    // Creation order: game info, server client, play state, then the holders.
    std::unique_ptr<GameInfo> _gameInfo;
    std::unique_ptr<HttpInfo> _httpInfo;
    std::unique_ptr<GameData> _gameData;
    std::unique_ptr<PomuInfo> _pomuInfo;
    std::unique_ptr<BossInfo> _bossInfo;
    std::unique_ptr<CommodityInfo> _commodityInfo;
    std::unique_ptr<GachaInfo> _gachaInfo;
    std::unique_ptr<TutorialInfo> _tutorialInfo;
    std::unique_ptr<EventInfo> _eventInfo;
    std::unique_ptr<SugorokuInfo> _sugorokuInfo;
    std::unique_ptr<ScoreCount> _scoreCount;
};
