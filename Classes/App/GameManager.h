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
class PomuInfo;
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
    void setMyPlayerId(const std::string& playerId) { _myPlayerId = playerId; }
    /// False while my player id is empty, else byte-wise equality.
    [[nodiscard]] bool isMyPlayerId(const std::string& playerId) const;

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
};
