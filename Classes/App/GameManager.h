#pragma once
// The game state singleton: owns the data holders and the server client and
// keeps the server-corrected clock every period test reads.

#include "App/ClearTextureCacheScene.h"
#include "App/EStagePlayResultType.h"
#include "App/PurchaseData.h"
#include "Core/JsonUtil.h"
#include "Core/RapidJsonConfig.h"
#include "Data/RewardData.h"
#include "Data/GroupedMastMap.h"
#include "Http/HttpData.h"
#include "Http/StagePlayParams.h"
#include "UI/ECreateCode.h"
#include "engine/Types.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <set>
#include <string>
#include <vector>

class BeginnerMissionInfo;
class BossInfo;
class CommodityInfo;
class CraftInfo;
class DinnerInfo;
class DinnerMissionInfo;
class DojoInfo;
class EventInfo;
class EventStageInfo;
class EventTutorialInfo;
class FreeItemInfo;
class FriendInfo;
class FriendInviteInfo;
class GachaInfo;
class GameData;
class GameLogData;
class GameInfo;
class GardeningInfo;
class GimmickInfo;
class GogoPomuInfo;
class HttpData;
class HttpInfo;
class ResourceMast;
class ItemInfo;
class MapInfo;
class MissionInfo;
class NoticeInfo;
class PlayerData;
class PlayerInfo;
class PomuCell;
class PomuInfo;
class PomukatuInfo;
class ScoreCount;
class PurchaseProductInfo;
class StageAddGimmickMast;
class StageAdjustMast;
class StageInfo;
class StageMast;
class StageMissionMast;
class StageRuleChangeMast;
class StageSetMast;
class StageSetWallMast;
class SugorokuInfo;
class TouchEffectLayer;
class TutorialInfo;
class TutorialMast;
class TutorialTextMast;
class TutorialStageSetMast;

namespace engine {
class Label;
}

class GameManager
{
  public:
    /// Shown and reported client version.
    static constexpr const char* APP_VERSION = "6.33.0";
    /// The login token before a login and after a reset.
    static constexpr const char* TOKEN_INVALID = "";
    /// The master version before the first master download and after a reset.
    static constexpr const char* MASTER_VERSION_INVALID = "";

    using StageMissionList = GroupedMastMap<int, StageMissionMast>::List;
    using StageRuleChangeList = GroupedMastMap<int, StageRuleChangeMast>::List;
    using StageSetList = GroupedMastMap<int, StageSetMast>::List;

    /// The game manager, created on first use.
    static GameManager* getInstance();
    /// The game manager, or null while none exists (it is not created).
    static GameManager* getExistingInstance();
    /// Destroys the game manager and everything it owns; the next getInstance makes a fresh one.
    static void deleteGameManager();
    virtual ~GameManager();

    /// Server-corrected now in Unix ms, minus the correction: once a reply has carried the server's time,
    /// that time plus the monotonic time elapsed since, so a change of the device clock does not move it;
    /// before, the device time plus the server offset.
    [[nodiscard]] int64_t getRealCurrentTimeInMillisec() const;
    /// The latest server time the clock takes: the last millisecond of the year 9999 (UTC), the end of the
    /// dates the replies carry.
    static constexpr int64_t LATEST_SERVER_TIME_MS = JsonUtil::LATEST_DATE_MS;
    /// Takes the server's time (Unix ms) of a reply as the clock's new base when it is a date the clock can
    /// run on, from 1 to LATEST_SERVER_TIME_MS; false, and the clock as it was, for any other.
    bool setServerTime(int64_t serverTimeMs);
    /// True once a reply has set the server time (and no offset has replaced it since).
    [[nodiscard]] bool hasServerTime() const { return _hasServerTime; }
    /// Sets the clock to device time plus the offset (server time - device time, ms), dropping a server
    /// time taken before.
    void setServerTimeOffset(int64_t offsetMs)
    {
        _serverTimeOffset = offsetMs;
        _hasServerTime = false;
    }
    [[nodiscard]] int64_t getServerTimeOffset() const { return _serverTimeOffset; }
    /// Correction in ms subtracted from the corrected clock.
    void setTimeCorrection(int64_t correctionMs) { _timeCorrection = correctionMs; }
    /// Replaces the device clock (Unix ms); an empty function restores the system clock. For tests and the
    /// host.
    static void setDeviceClock(std::function<int64_t()> clock);
    /// The device clock in Unix ms.
    [[nodiscard]] static int64_t getDeviceTimeInMillisec();
    /// Replaces the monotonic clock (ms from any origin); an empty function restores the system's. For tests.
    static void setMonotonicClock(std::function<int64_t()> clock);
    /// The monotonic clock in ms: never set back, whatever the device clock does.
    [[nodiscard]] static int64_t getMonotonicTimeInMillisec();

    /// Back to the title: empties the server request queue (the exchange in flight is given up), lets a
    /// stopped server client run again and resets the login token; with true also the master version.
    void goToTitle(bool resetMasterVersion);
    /// How often goToTitle ran since the game manager was made (tests and the scene change read it).
    [[nodiscard]] int getGoToTitleCount() const { return _goToTitleCount; }
    /// The normal map: the last event id cleared, the normal map kind, the map scene with code 0.
    void goToNormalMap();
    /// The resource download scene.
    void goToResourceDownload();
    /// Queues the change to the cache-clearing scene, which then runs `scene` created with `code`; the change
    /// happens at the next frame.
    void replaceSceneAfterClearCache(ClearTextureCacheScene::SCENE scene, ECreateCode code);
    /// Back in the foreground: on a new UTC+9 day the map shows its notices again and the day's clover sends
    /// are forgotten.
    void applicationWillEnterForeground();
    /// The game-start check: the master version, all master data when it differs from the held one, then the
    /// login with the stored user key, or a new player (whose user key is stored) when there is none. The
    /// callback gets whether a new player was made; a failed request ends in the client's error path and
    /// the callback does not run. A user key whose check fails is not used and not overwritten: the
    /// login-error message leads back to the title.
    void reqCheckMasterAndLogin(const std::function<void(bool newPlayer)>& callback);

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

    /// Login token; `TOKEN_INVALID` while logged out.
    [[nodiscard]] const std::string& getToken() const { return _token; }
    void setToken(const std::string& token) { _token = token; }
    /// True while a login token is held.
    [[nodiscard]] bool hasToken() const { return _token != TOKEN_INVALID; }
    /// The Apple sign-in token a link sends; empty without one.
    [[nodiscard]] virtual const std::string& getAppleToken() const { return _appleToken; }
    virtual void setAppleToken(const std::string& token) { _appleToken = token; }
    /// True while a forced account link is under way (its login errors do not count as link errors).
    [[nodiscard]] bool isForceLinking() const { return _forceLinking; }
    void setForceLinking(bool linking) { _forceLinking = linking; }
    /// The result code of the last login reply (0 before any).
    void setLoginResultCode(int code) { _loginResultCode = code; }
    /// Whether the last login ended with one of the link-error result codes 80001, 80002, 80003, 80004,
    /// 80011 or 80020; false while a forced link is under way.
    [[nodiscard]] bool isLoginResultErrConnect() const;
    /// True unless the last server reply that said so carried "stopInviteFlg" 1.
    [[nodiscard]] bool getInviteEnabled() const { return _inviteEnabled; }
    void setInviteEnabled(bool enabled) { _inviteEnabled = enabled; }
    /// Version text of the master data held; `MASTER_VERSION_INVALID` before the first download.
    [[nodiscard]] const std::string& getMasterVersion() const { return _masterVersion; }
    void setMasterVersion(const std::string& version) { _masterVersion = version; }
    /// My player data (owned), or null before player data has been loaded.
    [[nodiscard]] PlayerData* getMyPlayerData() const { return _myPlayerData.get(); }
    /// Replaces my player data.
    void setMyPlayerData(std::unique_ptr<PlayerData> playerData);
    /// Rebuilds my player data from a full player-data object, creating it on first use.
    PlayerData* setMyPlayerData(const rapidjson::Value& playerData);
    /// Destroys my player data; getMyPlayerData is null again.
    void clearMyPlayerData();
    /// My purchased and free balances of the last purchase-data reply.
    [[nodiscard]] PurchaseData& getPurchaseData() { return _purchaseData; }
    /// A label showing "Ver.%s.%d" of the app version and the revision number.
    [[nodiscard]] static engine::Label* getVersionLabel();

    /// Invite event id of the install's attribution data; empty at start.
    [[nodiscard]] const std::string& getInviteEventId() const { return _inviteEventId; }
    void setInviteEventId(const std::string& eventId) { _inviteEventId = eventId; }
    /// The inviter's friend code from the install's attribution data; empty at start.
    [[nodiscard]] const std::string& getInviteFriendCode() const { return _inviteFriendCode; }
    void setInviteFriendCode(const std::string& friendCode) { _inviteFriendCode = friendCode; }
    /// Special event code of an attribution link ("af_event_code"); the URL-scheme handling reads it.
    [[nodiscard]] const std::string& getSpecialEventCode() const { return _specialEventCode; }
    void setSpecialEventCode(const std::string& code) { _specialEventCode = code; }
    /// Base address of the special event's banner pictures.
    [[nodiscard]] const std::string& getSpecialEventBannerUrl() const { return _specialEventBannerUrl; }
    void setSpecialEventBannerUrl(const std::string& url) { _specialEventBannerUrl = url; }
    /// The special event's state: 0 none, 1 reward received, 2 ended.
    [[nodiscard]] int getSpecialEventState() const { return _specialEventState; }
    void setSpecialEventState(int state) { _specialEventState = state; }
    /// What the special event gave (commodity id, param id, amount), as the last login reply listed it.
    [[nodiscard]] const std::vector<std::unique_ptr<RewardData>>& getSpecialEventRewardList() const
    {
        return _specialEventRewards;
    }
    void addSpecialEventReward(int commodityId, int paramId, int amount);
    void clearSpecialEventRewardList() { _specialEventRewards.clear(); }
    /// The URL-scheme prefix of links that open the app, and the parameter naming a special event.
    static constexpr const char* URL_SCHEME = "zentra.pomupomu://";
    static constexpr const char* URL_EVENT_CODE_KEY = "af_event_code=";
    /// Reads a link the app was opened with: a "zentra.pomupomu://" link with "af_event_code=" sets the
    /// special event code (up to the next '&'). False for any other link, which changes nothing.
    bool handleOpenUrl(const std::string& url);

    // --- screen state kept between scenes ---

    /// The visible part of the design layout on this device.
    [[nodiscard]] engine::Rect getDisplayRect() const;
    /// The scroll offset of the map kind being played (event, dinner, else normal), kept for its next visit.
    void setMapScrollOffset(float offset);
    [[nodiscard]] float getMapScrollOffset() const;
    void setNormalMapScrollOffset(float offset) { _normalMapScrollOffset = offset; }
    void setEventMapScrollOffset(float offset) { _eventMapScrollOffset = offset; }
    void setDinnerMapScrollOffset(float offset) { _dinnerMapScrollOffset = offset; }
    [[nodiscard]] float getNormalMapScrollOffset() const { return _normalMapScrollOffset; }
    [[nodiscard]] float getEventMapScrollOffset() const { return _eventMapScrollOffset; }
    [[nodiscard]] float getDinnerMapScrollOffset() const { return _dinnerMapScrollOffset; }
    /// The character book's page and sort order kept between visits (0 at start).
    [[nodiscard]] int getPomuListCurrentPage() const { return _pomuListPage; }
    void setPomuListCurrentPage(int page) { _pomuListPage = page; }
    [[nodiscard]] int getPomuListSortId() const { return _pomuListSortId; }
    void setPomuListSortId(int sortId) { _pomuListSortId = sortId; }
    /// Whether the map shows its notice chain when it opens.
    [[nodiscard]] bool getShowNewsAtMap() const { return _showNewsAtMap; }
    void setShowNewsAtMap(bool show) { _showNewsAtMap = show; }
    /// Where a beginner mission leads (1201 coin gacha, 1202 ruby gacha, 9406 profile card; 0 none);
    /// the screen that acts on it takes it, which resets it.
    void setBeginnerMissionType(int type) { _beginnerMissionType = type; }
    [[nodiscard]] int getBeginnerMissionType() const { return _beginnerMissionType; }
    [[nodiscard]] int takeBeginnerMissionType();
    /// The map video reward of the last movie-bonus reply.
    void setMapVideoReward(int commodityId, int amount)
    {
        _mapVideoCommodityId = commodityId;
        _mapVideoAmount = amount;
    }
    [[nodiscard]] int getMapVideoCommodityId() const { return _mapVideoCommodityId; }
    [[nodiscard]] int getMapVideoAmount() const { return _mapVideoAmount; }
    void clearMapMovieBonusData() { setMapVideoReward(0, 0); }
    /// One-shot: the normal map opens the latest stage's dialog once its notices are done.
    void setOpenLatestStageInfo(bool on) { _openLatestStageInfo = on; }
    [[nodiscard]] bool getOpenLatestStageInfo() const { return _openLatestStageInfo; }

    /// Keeps a store purchase as the pending purchase: each text in its scrambled file with a
    /// verify file, a file written only when its value changed. Throws SaveXorStringError.
    static void saveReceipt(const std::string& productId, const std::string& receipt,
                            const std::string& signature);
    /// The pending purchase's store product id; throws LoadUserKeyError when its files are missing or wrong.
    [[nodiscard]] static std::string loadProductId();
    /// The pending purchase's store record; throws LoadUserKeyError.
    [[nodiscard]] static std::string loadReceipt();
    /// The pending purchase's store signature; throws LoadUserKeyError.
    [[nodiscard]] static std::string loadReceiptCipheredPayload();
    /// Keeps the pending purchase's store transaction id (written only when changed). Throws
    /// SaveXorStringError when it could not be written; the stored purchase then stands as it was.
    static void saveTransactionId(const std::string& transactionId);
    /// The pending purchase's transaction id; throws LoadUserKeyError.
    [[nodiscard]] static std::string loadTransactionId();
    /// Forgets the pending purchase: every file of its four values goes.
    static void deleteReceipt();
    /// True when all four values of a pending purchase are stored, readable and not empty.
    [[nodiscard]] static bool isExistReceipt();

    /// The stored user key, checked against its verify file; empty when none is stored. Throws
    /// LoadUserKeyError when the verify file is missing or does not match (the key is then left as it is).
    [[nodiscard]] static std::string loadUserKey();
    /// The stored user key without the verify check; empty when it cannot be read.
    [[nodiscard]] static std::string loadUserKeyForce();
    /// Stores the user key with its verify file, only when it differs from the stored one.
    static void saveUserKey(const std::string& userKey);
    /// Deletes the stored user key (the account is gone from this device).
    static void deletePlayer();
    /// Marks the start of a wipe back to a fresh install once the server has deleted the account, before
    /// anything of the player goes: a kill from here on leaves a wipe that finishPlayerWipe completes.
    static void beginPlayerWipe();
    /// The wipe itself: the link and unlink markers, the user key, the HTTP cookies (held and saved), the
    /// downloaded resources, the stored settings, the temporary downloads and the pictures made of the
    /// player; the mark of beginPlayerWipe goes last, after a temporary file its write may have left. What is
    /// the device's stays: the language and the other configuration, the request number mark, a pending
    /// store purchase.
    static void wipePlayer();
    /// Start-up, before the key, the settings or the resources are read: completes a wipe that a kill cut
    /// short, a provider sign-in with it. True when a wipe was marked: by the mark, or by the temporary file
    /// of a mark whose write was cut short (the account is gone on the server either way).
    static bool finishPlayerWipe();

    /// The local list of downloaded resource archives (scrambled JSON in the resource directory), sorted as
    /// the game info holder sorts; false, with `out` empty, when the file is missing or unreadable.
    [[nodiscard]] static bool loadResourceVersionList(std::vector<std::unique_ptr<ResourceMast>>& out);
    /// Rewrites the local list with the given rows that the game info holder still lists ("clientRev" is
    /// not written): a ".tmp" file first, then renamed over the list. False when nothing could be written.
    static bool saveResourceVersionList(const std::vector<const ResourceMast*>& rows);
    /// Adds one downloaded archive to the local list.
    static bool saveAddResourceVersionList(const ResourceMast* row);
    /// True when the local list cannot be read or an archive of the game info holder for every language
    /// or the current one is missing from it; false before stage 7 is cleared.
    [[nodiscard]] bool needsResourceDownload() const;
    /// Split downloads run once stage 7 is cleared, or before any player data exists.
    [[nodiscard]] bool isValidSplitDownload() const;
    /// Removes the temporary download directory.
    static void deleteTmpDirectory();
    /// Modes 0 and 1 delete the downloaded resources, modes 0 and 2 the stored user settings; then the
    /// temporary download directory goes and the file-path cache is cleared.
    static void refreshLocalFile(int mode);

    /// Game-wide data holder (owned).
    [[nodiscard]] GameInfo* getGameInfo() const { return _gameInfo.get(); }
    /// The gift box, rolling results and penalty holder (owned).
    [[nodiscard]] PlayerInfo* getPlayerInfo() const { return _playerInfo.get(); }
    /// The server client (owned).
    [[nodiscard]] HttpInfo* getHttpInfo() const { return _httpInfo.get(); }
    // The holders' virtual getters, in their fixed order (creation order differs: see the members).
    /// The play state of the play in progress (owned).
    [[nodiscard]] virtual GameData* getGameData() const { return _gameData.get(); }
    /// The play log of the play in progress (owned).
    [[nodiscard]] GameLogData* getGameLogData() const { return _gameLogData.get(); }
    [[nodiscard]] virtual PomuInfo* getPomuInfo() const { return _pomuInfo.get(); }
    [[nodiscard]] virtual StageInfo* getStageInfo() const { return _stageInfo.get(); }
    [[nodiscard]] virtual MapInfo* getMapInfo() const { return _mapInfo.get(); }
    [[nodiscard]] virtual GimmickInfo* getGimmickInfo() const { return _gimmickInfo.get(); }
    [[nodiscard]] virtual BossInfo* getBossInfo() const { return _bossInfo.get(); }
    [[nodiscard]] virtual CommodityInfo* getCommodityInfo() const { return _commodityInfo.get(); }
    [[nodiscard]] virtual GachaInfo* getGachaInfo() const { return _gachaInfo.get(); }
    [[nodiscard]] virtual TutorialInfo* getTutorialInfo() const { return _tutorialInfo.get(); }
    [[nodiscard]] virtual NoticeInfo* getNoticeInfo() const { return _noticeInfo.get(); }
    [[nodiscard]] virtual MissionInfo* getMissionInfo() const { return _missionInfo.get(); }
    [[nodiscard]] virtual PurchaseProductInfo* getPurchaseProductInfo() const { return _purchaseProductInfo.get(); }
    [[nodiscard]] virtual FriendInfo* getFriendInfo() const { return _friendInfo.get(); }
    [[nodiscard]] virtual EventInfo* getEventInfo() const { return _eventInfo.get(); }
    [[nodiscard]] virtual EventStageInfo* getEventStageInfo() const { return _eventStageInfo.get(); }
    [[nodiscard]] virtual EventTutorialInfo* getEventTutorialInfo() const { return _eventTutorialInfo.get(); }
    [[nodiscard]] virtual FriendInviteInfo* getFriendInviteInfo() const { return _friendInviteInfo.get(); }
    [[nodiscard]] virtual GardeningInfo* getGardeningInfo() const { return _gardeningInfo.get(); }
    [[nodiscard]] virtual DojoInfo* getDojoInfo() const { return _dojoInfo.get(); }
    [[nodiscard]] virtual CraftInfo* getCraftInfo() const { return _craftInfo.get(); }
    [[nodiscard]] virtual DinnerInfo* getDinnerInfo() const { return _dinnerInfo.get(); }
    [[nodiscard]] virtual DinnerMissionInfo* getDinnerMissionInfo() const { return _dinnerMissionInfo.get(); }
    [[nodiscard]] virtual BeginnerMissionInfo* getBeginnerMissionInfo() const
    {
        return _beginnerMissionInfo.get();
    }
    [[nodiscard]] virtual SugorokuInfo* getSugorokuInfo() const { return _sugorokuInfo.get(); }
    /// Always null: item names need no holder.
    [[nodiscard]] virtual ItemInfo* getItemInfo() const { return nullptr; }
    [[nodiscard]] virtual PomukatuInfo* getPomukatuInfo() const { return _pomukatuInfo.get(); }
    [[nodiscard]] virtual FreeItemInfo* getFreeItemInfo() const { return _freeItemInfo.get(); }
    [[nodiscard]] virtual GogoPomuInfo* getGogoPomuInfo() const { return _gogoPomuInfo.get(); }

    /// Replaces every holder's master tables from an all-master-data reply, holder by holder in a
    /// fixed order. False, with nothing changed, when the reply has no "masterData" object.
    bool setMaster(const rapidjson::Value& reply);
    /// Appends one stage's layout tables of a stage master reply; nothing without "masterData".
    void setStageMaster(const rapidjson::Value& reply, bool isEvent);
    /// Removes one stage's layout rows (stage id 0: every stage's) from the normal or event stage holder.
    void deleteStageMaster(int stageId, bool isEvent);

    /// The stage row for the play's map kind, or null (owned by its holder).
    [[nodiscard]] const StageMast* getStageMast(int stageId) const;
    /// The stage rows of a map for the play's map kind, ascending stage id.
    [[nodiscard]] std::vector<const StageMast*> getStageMastList(int mapId) const;
    /// The next stage's row for the play's map kind, or null.
    [[nodiscard]] const StageMast* getNextStageMast(int stageId) const;
    /// The stage's mission rows for the play's map kind, or null.
    [[nodiscard]] const StageMissionList* getStageMissionMast(int stageId) const;
    /// The stage's layout rows for the play's map kind, or null.
    [[nodiscard]] const StageSetList* getStageSetMast(int stageId) const;
    /// The stage's added-gimmick rows of a phase (0: every phase) for the play's map kind, in table order.
    [[nodiscard]] std::vector<const StageAddGimmickMast*> getStageAddGimmickMast(int stageId,
                                                                                 int phase) const;
    /// True when a mission of the stage targets the boss.
    [[nodiscard]] bool hasBossMission(int stageId) const;
    /// The stage's adjust row for the play's map kind, or null.
    [[nodiscard]] const StageAdjustMast* getStageAdjustMast(int stageId) const;
    /// The stage's rule-change rows for the play's map kind, or null.
    [[nodiscard]] const StageRuleChangeList* getStageRuleChangeMast(int stageId) const;
    /// The first rule-change row of the stage for one cell, or null.
    [[nodiscard]] const StageRuleChangeMast* GetStageRuleChangeMast(int stageId, int leftIndex,
                                                                    int rightIndex) const;
    /// True when the stage has rule-change rows.
    [[nodiscard]] bool existRuleChange(int stageId) const;
    /// True when every stage of the stage's map has its flag, so its great flag can be challenged.
    [[nodiscard]] bool isChallengeableGreatFlag(int stageId) const;
    /// The gimmick ids of a stage's layout, added-gimmick and boss rows.
    [[nodiscard]] std::set<int> getGimmickIdList(int stageId) const;
    /// The stage's layout rows of a phase, for the play's map kind.
    [[nodiscard]] std::vector<const StageSetMast*> getStageSetMast(int stageId, int phase) const;
    /// The stage's initial layout rows, wall rows, ordinary-piece rows of a phase, the rows laid after
    /// the starting pieces, and the empty cells of phase 1, for the play's map kind.
    [[nodiscard]] std::vector<const StageSetMast*> getStageInitMast(int stageId) const;
    [[nodiscard]] std::vector<const StageSetWallMast*> getStageWallInitMast(int stageId) const;
    [[nodiscard]] std::vector<const StageSetMast*> getStagePomuMast(int stageId, int phase) const;
    [[nodiscard]] std::vector<const StageSetMast*> getStageSetMastForStart(int stageId) const;
    [[nodiscard]] std::vector<const StageSetMast*> getStageSetEmptyMast(int stageId) const;
    /// True when the stage row allows the in-play item 1 (handbell), 2 (snow drum) or 3 (xylophone).
    [[nodiscard]] bool isPuzzleItemUsable(int stageId, int item) const;
    /// True when clear tickets are sold (their commodity exists).
    [[nodiscard]] bool isValidClearTicket() const;
    /// True when the dinner map is open to me: stage 200 cleared.
    [[nodiscard]] bool isValidDinnerMap() const;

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

    /// The tutorial row of a step id, or null (owned by its holder): the event tutorial holder's on event and
    /// board-game maps, the tutorial holder's elsewhere.
    [[nodiscard]] const TutorialMast* getTutorialMast(int tutorialId) const;
    /// The text row of a tutorial's page (its seq), or null (the holder of getTutorialMast).
    [[nodiscard]] const TutorialTextMast* getTutorialTextMast(int tutorialId, int seq) const;
    /// Every text row of a tutorial in the holder's order, or null (the holder of getTutorialMast).
    [[nodiscard]] const GroupedMastMap<int, TutorialTextMast>::List* getTutorialTextMast(int tutorialId) const;
    /// The head row of the chain containing the id, or null (the holder of getTutorialMast).
    [[nodiscard]] const TutorialMast* getStartTutorial(int tutorialId) const;
    /// The row following the id in its chain, or null (the holder of getTutorialMast).
    [[nodiscard]] const TutorialMast* getNextTutorial(int tutorialId) const;
    /// Chain heads by moment: before a stage (trigger 1), at its start (2), at its clear (3), when a map
    /// is unlocked (11) and after that (12); null when none.
    [[nodiscard]] const TutorialMast* getStageBeforeTutorial(int stageId) const;
    [[nodiscard]] const TutorialMast* getStageStartTutorial(int stageId) const;
    [[nodiscard]] const TutorialMast* getStageClearTutorial(int stageId) const;
    [[nodiscard]] const TutorialMast* getMapUnlockedTutorial(int mapId) const;
    [[nodiscard]] const TutorialMast* getMapUnlockedAfterTutorial(int mapId) const;
    /// The first stage-preset row along the chain from the id, or null.
    [[nodiscard]] const TutorialMast* getStagePresetTutorial(int tutorialId) const;
    /// The preset board rows of a tutorial, or null.
    [[nodiscard]] const GroupedMastMap<int, TutorialStageSetMast>::List*
    getTutorialStageSetMast(int tutorialId) const;
    /// True when the tutorial is in my completed log.
    [[nodiscard]] bool isCompletedTutorial(int tutorialId) const;
    /// Sends a tutorial log record (1 started, 2 completed) through the server client: the event tutorial log
    /// on event and board-game maps.
    void reqSetTutorialLog(const std::function<void(HttpData*)>& callback, int tutorialId, int recordType);
    /// Records a tutorial as completed with the server and in the local log of the holder of getTutorialMast.
    void setCompletedTutorial(int tutorialId);

    // --- the play's requests, by the map kind being played (GameManagerPlay.cpp) ---

    /// Sends the stage play of the map kind with the paid, video and free before-play items; a stage whose
    /// layout rows are missing fetches them first. An accepted play starts the play log with those items.
    void reqStagePlay(int stageId, const std::vector<int>& useIds, const std::vector<int>& movieIds,
                      const std::vector<int>& freeIds, bool discount, bool forcePlay,
                      const HttpData::Callback& callback);
    /// Sends the pending stage result of the map kind, made from the play state and its log.
    void reqSetPlayStageResult(const HttpData::Callback& callback, EStagePlayResultType type);
    /// The stage result of the play in progress as it is sent.
    [[nodiscard]] StageResultParams makeStageResultParams(EStagePlayResultType type) const;
    /// The result's integrity values: MD5 of "seq:stage:score:star:residualMove:continueCount", and MD5 of
    /// its three lists one after another (docs/server-protocol.md).
    [[nodiscard]] static std::string makeMnpInfo(const StageResultParams& params);
    [[nodiscard]] static std::string makeMatchString(const StageResultParams& params);
    /// Buys or uses a commodity through the operation of the map kind being played.
    void reqBuyCommodity(const HttpData::Callback& callback, int commodityId, bool discount);
    void reqUseCommodity(const HttpData::Callback& callback, int commodityId, bool freeItem,
                         bool showLoading);
    /// Tells the server that a companion's active skill was used; no completion.
    void reqUseSkill(int pomuId);
    void reqStageScoreRanking(const HttpData::Callback& callback, int stageId);
    void reqGetDropGardeningMaterial(const HttpData::Callback& callback);
    /// Asks the reward list of the skyflag source (first flag), the reward-ads source (second) or the default
    /// offerwall; then the callback runs (it may be empty).
    void reqGetOfferwallRewardList(bool skyflag, bool rewardAds, const std::function<void()>& callback);
    /// Fetches my purchased and free balances into getPurchaseData, then the callback runs; false, sending
    /// nothing, without my player data.
    bool reqGetPlayerPurchaseData(const std::function<void()>& callback);
    /// Whether the purchase history may be asked for: my player data exists.
    [[nodiscard]] bool checkGetPlayerPurchaseData() const;
    /// The continue count kept for the last played stage of the map kind.
    [[nodiscard]] int getPlayerLastStageContinueCount() const;
    /// Raises that stored continue count by one, or resets it to 0 once the stage is cleared.
    void incrementPlayerStageContinueCountIfNotCleared();
    /// Applies the cleared play to my records of its map kind and answers the map's result code: 101 cleared
    /// again (and any clear on the festival, craft and board-game maps), 102 first clear behind my progress,
    /// 104 first clear of my progress stage, 105 the same for the last stage of its map, 106 a trial stage,
    /// 110 the dojo. The first clear of my newest stage sends the level-victory events (the offerwall level
    /// too on the normal map); every normal-map result sends the stage-clear attribution event.
    int updatePlayStageResult();

    /// The running scene's touch effect layer (owned by its scene; it clears itself here when it goes),
    /// to which the three switches below forward; they do nothing while none is set.
    void setTouchEffectLayer(TouchEffectLayer* layer) { _touchEffectLayer = layer; }
    [[nodiscard]] TouchEffectLayer* getTouchEffectLayer() const { return _touchEffectLayer; }
    void setTouchEffectEnabled(bool enabled);
    void setTouchEffectVisible(bool visible);
    /// The global input lock: false swallows every touch before any window sees it.
    void setTouchEnabled(bool enabled);

  private:
    GameManager();

    // The login with the stored user key, or a new player without one.
    void reqLoginOrNewPlayer(const std::function<void(bool newPlayer)>& callback);
    // A login refused for its provider link: the message, then the link screen, then the title.
    static void showLinkErrorAndLinkScreen();
    // A login-like reply's "playerData" rebuilds my player data.
    void takePlayerData(const rapidjson::Value& reply);
    // Event and board-game maps teach the event tutorials.
    [[nodiscard]] bool isEventTutorialMap() const;
    // An event stage is played: on the event map, and on the board-game map while its stop stage is.
    [[nodiscard]] bool playsEventStage() const;

    int64_t _serverTimeOffset = 0;
    int64_t _timeCorrection = 0;
    bool _hasServerTime = false;
    int64_t _serverTimeBase = 0;
    int64_t _monotonicBase = 0;
    int _goToTitleCount = 0;
    bool _inviteEnabled = true;
    std::string _appleToken;
    bool _forceLinking = false;
    int _loginResultCode = 0;
    std::string _userKey;
    std::string _myPlayerId;
    std::string _token = TOKEN_INVALID;
    std::string _masterVersion = MASTER_VERSION_INVALID;
    std::string _inviteEventId;
    std::string _inviteFriendCode;
    std::string _specialEventCode;
    std::string _specialEventBannerUrl;
    int _specialEventState = 0;
    std::vector<std::unique_ptr<RewardData>> _specialEventRewards;
    PurchaseData _purchaseData;
    float _normalMapScrollOffset = 0.0f;
    float _eventMapScrollOffset = 0.0f;
    float _dinnerMapScrollOffset = 0.0f;
    int _pomuListPage = 0;
    int _pomuListSortId = 0;
    bool _showNewsAtMap = false;
    int _beginnerMissionType = 0;
    int _mapVideoCommodityId = 0;
    int _mapVideoAmount = 0;
    bool _openLatestStageInfo = false;
    std::unique_ptr<PlayerData> _myPlayerData;
    int _turnedAround = 0;
    PomuCell* _newSuperPomuCell = nullptr;
    TouchEffectLayer* _touchEffectLayer = nullptr;
    // Creation order: the score tally, game info, server client, play state and log, then the holders.
    std::unique_ptr<ScoreCount> _scoreCount;
    std::unique_ptr<GameInfo> _gameInfo;
    std::unique_ptr<PlayerInfo> _playerInfo;
    std::unique_ptr<HttpInfo> _httpInfo;
    std::unique_ptr<GameData> _gameData;
    std::unique_ptr<GameLogData> _gameLogData;
    std::unique_ptr<PomuInfo> _pomuInfo;
    std::unique_ptr<StageInfo> _stageInfo;
    std::unique_ptr<MapInfo> _mapInfo;
    std::unique_ptr<GimmickInfo> _gimmickInfo;
    std::unique_ptr<BossInfo> _bossInfo;
    std::unique_ptr<NoticeInfo> _noticeInfo;
    std::unique_ptr<CommodityInfo> _commodityInfo;
    std::unique_ptr<PurchaseProductInfo> _purchaseProductInfo;
    std::unique_ptr<GachaInfo> _gachaInfo;
    std::unique_ptr<TutorialInfo> _tutorialInfo;
    std::unique_ptr<MissionInfo> _missionInfo;
    std::unique_ptr<FriendInfo> _friendInfo;
    std::unique_ptr<EventInfo> _eventInfo;
    std::unique_ptr<EventStageInfo> _eventStageInfo;
    std::unique_ptr<EventTutorialInfo> _eventTutorialInfo;
    std::unique_ptr<FriendInviteInfo> _friendInviteInfo;
    std::unique_ptr<GardeningInfo> _gardeningInfo;
    std::unique_ptr<DojoInfo> _dojoInfo;
    std::unique_ptr<CraftInfo> _craftInfo;
    std::unique_ptr<DinnerInfo> _dinnerInfo;
    std::unique_ptr<DinnerMissionInfo> _dinnerMissionInfo;
    std::unique_ptr<BeginnerMissionInfo> _beginnerMissionInfo;
    std::unique_ptr<SugorokuInfo> _sugorokuInfo;
    std::unique_ptr<PomukatuInfo> _pomukatuInfo;
    std::unique_ptr<FreeItemInfo> _freeItemInfo;
    std::unique_ptr<GogoPomuInfo> _gogoPomuInfo;
};
