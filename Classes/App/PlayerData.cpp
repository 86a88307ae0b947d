/*
 * Keeps the player's account state in memory: set() fills it from a server reply, and the other
 * methods answer questions about it or change it locally. Character data can also arrive on its
 * own, through readCharacters(), when the server accepts a new line-up. Account links are partly
 * kept as marker files in the writable directory. Timers are absolute millisecond times compared
 * with the game manager's clock, and recoveries are credited when a check method is called. Scores
 * build up in layers, from the plain level score through map boosts to the doubled and
 * skill-adjusted values.
 */
#include "App/PlayerData.h"

#include "App/GameData.h"
#include "App/GameManager.h"
#include "App/LocalFile.h"
#include "Core/EventManager.h"
#include "Core/EventName.h"
#include "Core/JsonUtil.h"
#include "Core/Platform/OAuthManager.h"
#include "Data/CommodityInfo.h"
#include "Data/EventData.h"
#include "Data/EventInfo.h"
#include "Data/GardeningInfo.h"
#include "Data/MissionInfo.h"
#include "Data/PomuInfo.h"
#include "Data/StageInfo.h"
#include "Data/SugorokuInfo.h"
#include "Http/HttpInfo.h"
#include "Master/AreaMissionMast.h"
#include "Master/CommodityMast.h"
#include "Master/EventAreaBoostPomuMast.h"
#include "Master/EventFesBoostPomuMast.h"
#include "Master/EventSugorokuBoostPomuMast.h"
#include "Master/PomuLevelupCostMast.h"
#include "Master/PomuMast.h"
#include "Master/PomuSkillGrowthMast.h"
#include "Master/StageMast.h"
#include "engine/FileUtils.h"

#include <algorithm>
#include <limits>
#include <utility>

namespace {

// These are names on disk, so changing one would make markers that are already written go
// unnoticed.
constexpr const char* LINKING_FILE = "linking";
constexpr const char* UNLINKING_FILE = "unlinking";
constexpr const char* APPLELINKING_FILE = "applelinking";

// Event kinds whose running event boosts characters.
constexpr int EVENT_TYPE_FEST = 11;
constexpr int EVENT_TYPE_SUGOROKU = 25;
// The closing mission of an area.
constexpr int AREA_CLEAR_MISSION_TYPE = 9100;

int64_t now()
{
    return GameManager::getInstance()->getRealCurrentTimeInMillisec();
}

// Whole seconds from now to `ms`, rounded up so a running timer never shows 0 early; never negative, and held
// at the largest int for a date beyond it.
int secondsUntil(int64_t ms)
{
    const int64_t left = ms - now();
    if (left <= 0)
        return 0;
    // Adds one for a started second: 1500 ms left gives 1 + 1 = 2, and exactly 1000 ms gives 1.
    const int64_t seconds = left / 1000 + (left % 1000 != 0);
    // The limit is applied in 64 bits, before the cast, because a larger value would not fit in an
    // int.
    return static_cast<int>(std::min<int64_t>(seconds, std::numeric_limits<int>::max()));
}

std::string markerPath(const char* name)
{
    return engine::FileUtils::getInstance()->getWritablePath() + name;
}

// The marker's meaning lies in its existence. hasMarker() never reads the byte inside.
void writeMarker(const char* name)
{
    LocalFile::write(markerPath(name), std::string(1, '\x01'));
}

void removeMarker(const char* name)
{
    engine::FileUtils* files = engine::FileUtils::getInstance();
    // A write of the marker that a kill cut short before its rename goes with it.
    for (const std::string& path : {markerPath(name), LocalFile::tempPath(markerPath(name))})
        if (files->isFileExist(path))
            files->removeFile(path);
}

bool hasMarker(const char* name)
{
    return engine::FileUtils::getInstance()->isFileExist(markerPath(name));
}

const StageMast* normalStage(int stageId)
{
    return StageInfo::getInstance()->GetStageMast(stageId);
}

// Credits each recovery that has come due since the last check, including the time the game was
// not running. `next` advances by whole intervals from its old value, not from the present, so
// part of an interval already waited is not lost. With an interval of 60 seconds, count 1, max 5
// and `next` 150 seconds ago, the count becomes 4 and `next` lies 30 seconds ahead.
void applyRecoveries(int& count, int max, int64_t& next, int intervalSeconds, bool& changed)
{
    const int64_t interval = static_cast<int64_t>(intervalSeconds) * 1000;
    const int64_t current = now();
    // A `next` of 0 means no timer is running; without that test it would count as long overdue
    // and fill the count at once. `changed` is only ever raised here, so the caller must start it
    // at false.
    while (count < max && next > 0 && current >= next) {
        ++count;
        next += interval;
        changed = true;
    }
}

} // namespace

// --- whole record ---

void PlayerData::set(const rapidjson::Value& p)
{
    // Comes before the type check, so it takes effect even when `p` is not an object. The list
    // readers below append or overwrite by key and count on starting from empty lists.
    clear();
    if (!p.IsObject())
        return;
    _playerId = JsonUtil::ExtractString(p, "playerId", "");
    _userName = JsonUtil::ExtractString(p, "userName", "");
    _friendCode = JsonUtil::ExtractString(p, "friendCode", "");
    // A reply without the count means one companion slot, the same minimum expandMyPomuCount()
    // works from.
    _myPomuCount = JsonUtil::ExtractInt(p, "myPomuCount", 1);
    _billingStatus = JsonUtil::ExtractInt(p, "billingStatus", 0);
    _totalLoginDays = JsonUtil::ExtractInt(p, "totalLoginDays", 0);
    _titleId = JsonUtil::ExtractInt(p, "titleId", 0);
    _pictureId = JsonUtil::ExtractInt(p, "pictureId", 0);
    _pictureIdFlg = JsonUtil::ExtractInt(p, "pictureIdFlg", 0);
    _titleIds = JsonUtil::ExtractIntList(p, "titleIdList");
    _pictureIds = JsonUtil::ExtractIntList(p, "profilePictureIdList");

    _ruby = JsonUtil::ExtractInt(p, "ruby", 0);
    _paidRuby = JsonUtil::ExtractInt(p, "paidRuby", 0);
    _freeRuby = JsonUtil::ExtractInt(p, "freeRuby", 0);
    _coin = JsonUtil::ExtractInt(p, "coin", 0);
    _gachaPoint = JsonUtil::ExtractInt(p, "gachaPoint", 0);

    _clover = JsonUtil::ExtractInt(p, "clover", 0);
    _nextCloverRecoveryTime = JsonUtil::ExtractDate(p, "nextCloverRecoveryTime", 0);
    _unlimitedCloverEndTime = JsonUtil::ExtractDate(p, "unlimitedCloverEndTime", 0);
    _dinnerTicket = JsonUtil::ExtractInt(p, "dinnerTicketCnt", 0);
    _nextDinnerTicketRecoveryTime = JsonUtil::ExtractDate(p, "nextDinnerTicketRecoveryTime", 0);
    _unlimitedDinnerTicketEndTime = JsonUtil::ExtractDate(p, "unlimitedDinnerTicketEndTime", 0);

    JsonUtil::Every(p, "itemList", [this](const rapidjson::Value& row) {
        const int id = JsonUtil::ExtractInt(row, "commodityId", 0);
        // Rows without an id are dropped, and when an id is repeated the last row wins.
        if (id != 0)
            _items[id] = JsonUtil::ExtractInt(row, "number", 0);
    });
    _skipTicketFlag = JsonUtil::ExtractInt(p, "skipTicketFlg", 0);

    _unlockedMapId = JsonUtil::ExtractInt(p, "unlockedMapId", 1);
    _lastUnlockedNormalMapId = JsonUtil::ExtractInt(p, "lastUnlockedNormalMapId", 1);
    _currentMapId = JsonUtil::ExtractInt(p, "currentMapId", 1);
    JsonUtil::Every(p, "stageList", [this](const rapidjson::Value& row) {
        PlayerStageData record;
        record.stageId = JsonUtil::ExtractInt(row, "stageId", 0);
        record.score = JsonUtil::ExtractInt(row, "score", 0);
        record.starCount = JsonUtil::ExtractInt(row, "star", 0);
        record.continueCount = JsonUtil::ExtractInt(row, "continueCount", 0);
        // A row without a positive stage id is dropped, which keeps id 0 free to mean that nothing
        // is cleared.
        if (record.stageId > 0)
            _stages[record.stageId] = record;
    });
    _trialMapId = JsonUtil::ExtractInt(p, "trialMapId", 0);
    _oldTrialMapId = JsonUtil::ExtractInt(p, "oldTrialMapId", 0);
    JsonUtil::Every(p, "trialStageList", [this](const rapidjson::Value& row) {
        _trialStages.push_back({JsonUtil::ExtractInt(row, "no", 0), JsonUtil::ExtractInt(row, "stageId", 0),
                                JsonUtil::ExtractInt(row, "clearFlg", 0)});
    });

    readCharacters(p);
    _featuredPomuId = JsonUtil::ExtractInt(p, "ScoreUpPomuId", 0);

    JsonUtil::Every(p, "playerGachaList", [this](const rapidjson::Value& row) {
        _gachaCounts[JsonUtil::ExtractInt(row, "gachaId", 0)] = JsonUtil::ExtractInt(row, "count", 0);
    });
    // My daily lot of each map kind: the object, or the first entry of an array.
    for (auto [key, lot] : {std::pair{"dailyMissionProgress", &_dailyMission},
                            std::pair{"dinnerDailyMissionProgress", &_dinnerDailyMission}}) {
        const auto entries = DailyMissionData::entriesOf(p, key);
        // When there is no entry the lot stays as clear() left it.
        if (!entries.empty())
            *lot = DailyMissionData::fromJson(*entries.front());
    }
    JsonUtil::Every(p, "areaMissionProgress", [this](const rapidjson::Value& row) {
        PlayerAreaMissionData data;
        data.areaMissionId = JsonUtil::ExtractInt(row, "areaMissionId", 0);
        data.currentCount = JsonUtil::ExtractInt(row, "currentCount", 0);
        data.isReceivedReward = JsonUtil::ExtractInt(row, "isReceivedReward", 0);
        data.isJustAchieved = JsonUtil::ExtractInt(row, "isJustAchieved", 0);
        _areaMissions[data.areaMissionId] = data;
    });
    JsonUtil::Every(p, "mapUnlockKeyList", [this](const rapidjson::Value& row) {
        _mapUnlockKeys.push_back({JsonUtil::ExtractInt(row, "mapId", 0),
                                  JsonUtil::ExtractString(row, "playerId", ""),
                                  JsonUtil::ExtractUInt64(row, "giftboxSeq", 0)});
    });
    _nextShareEnableTime = JsonUtil::ExtractDate(p, "nextShareEnableTime", 0);
    _nextRollingRecoveryTime = JsonUtil::ExtractDate(p, "NextRollingRecoveryTime", 0);
    _pomuActivityId = JsonUtil::ExtractInt(p, "pomuActivityId", 0);
    _ticketCount = JsonUtil::ExtractInt(p, "ticketCount", 0);
    _pomuActivityExpireDate = JsonUtil::ExtractDate(p, "pomuActivityExpireDate", 0);
    // The cleared and progress stages are derived from the stage records, so this has to follow
    // the reading of stageList.
    updateStageId();
}

// Serves both the full record and the shorter reply to a line-up change. Characters, decks,
// gardens and backgrounds are each touched only if the reply carries them, so a partial reply
// leaves the rest alone. The companion slots are the exception: they are rebuilt on every call,
// from the reply's id list or from the slot indexes of the characters held.
void PlayerData::readCharacters(const rapidjson::Value& reply)
{
    if (JsonUtil::FindMember(reply, "playerPomu")) {
        // The list replaces everything held, so pointers obtained earlier from getPlayerPomuData()
        // are no longer valid after this.
        _pomus.clear();
        JsonUtil::Every(reply, "playerPomu", [this](const rapidjson::Value& row) {
            PlayerPomuData record;
            record.set(row);
            if (record.pomuId != 0)
                _pomus[record.pomuId] = record;
        });
    }
    // The chosen slots: the reply's id list when given, else the records' own slot indexes.
    std::vector<int> slots(MyPomuData::SLOT_NUM, 0);
    if (JsonUtil::FindMember(reply, "myPomuIdList")) {
        const std::vector<int> ids = JsonUtil::ExtractIntList(reply, "myPomuIdList");
        // Must follow the character list, because setMyPomuData() accepts only ids that are
        // already in _pomus.
        setMyPomuData(ids);
    } else {
        for (const auto& entry : _pomus) {
            // An index outside the slots, such as the -1 of a character not chosen, places
            // nothing. If two records claim the same slot, the one visited later takes it.
            const int index = entry.second.companionSlotIndex;
            if (index >= 0 && index < MyPomuData::SLOT_NUM)
                slots[static_cast<size_t>(index)] = entry.first;
        }
        _myPomuData.setSlots(slots);
    }
    if (JsonUtil::FindMember(reply, "pomuDeckList")) {
        _decks.clear();
        JsonUtil::Every(reply, "pomuDeckList", [this](const rapidjson::Value& row) { setPomuDeckData(row); });
    }
    // The gardens and room backgrounds of my characters travel with them.
    GardeningInfo* gardens = GardeningInfo::getInstance();
    if (gardens && JsonUtil::FindMember(reply, "pomuGardeningList"))
        gardens->addPomuGardeningData(reply);
    if (gardens && JsonUtil::FindMember(reply, "pomuBackgroundList"))
        gardens->addPomuBackgroundData(reply);
}

// --- identity and links ---

void PlayerData::expandMyPomuCount(int mapId)
{
    // Maps below 3 give one slot, maps 3 and 4 give two, and 5 and above give three.
    int slots = 1;
    if (mapId >= 5)
        slots = 3;
    else if (mapId >= 3)
        slots = 2;
    // Takes the larger value so the count never shrinks: a player with 3 slots who reaches map 3
    // keeps 3.
    _myPomuCount = std::max(_myPomuCount, slots);
}

// Works the link out afresh and stores it. A live OAuth login wins over the Apple marker file.
// getConnectTypeString() and getConnectToken() read the stored value without checking again, so
// this has to run before them once a link may have changed.
int PlayerData::checkConnectState()
{
    if (OAuthManager::isLoggedIn())
        _connectType = CONNECT_GOOGLE;
    else if (isApplelinkingFlag())
        _connectType = CONNECT_APPLE;
    else
        _connectType = CONNECT_NONE;
    return _connectType;
}

std::string PlayerData::getConnectTypeString() const
{
    if (_connectType == CONNECT_GOOGLE)
        return "GOOGLE";
    if (_connectType == CONNECT_APPLE)
        return "APPLE";
    return "NONE";
}

std::string PlayerData::getConnectToken() const
{
    if (_connectType == CONNECT_GOOGLE)
        return OAuthManager::getAccessToken();
    if (_connectType == CONNECT_APPLE)
        return GameManager::getInstance()->getAppleToken();
    return "";
}

// Ends both kinds of link whatever _connectType says, so it also works when the stored type is out
// of date.
void PlayerData::logoutAllConnect()
{
    if (OAuthManager::isLoggedIn())
        OAuthManager::logout();
    removeMarker(APPLELINKING_FILE);
    _connectType = CONNECT_NONE;
}

// Ends only the link named by the stored type. If the Apple marker exists beside a Google login,
// it survives this call and the next checkConnectState() reports Apple.
void PlayerData::logoutCurrentConnect()
{
    if (_connectType == CONNECT_APPLE)
        removeMarker(APPLELINKING_FILE);
    else if (_connectType == CONNECT_GOOGLE)
        OAuthManager::logout();
    _connectType = CONNECT_NONE;
}

// Being a file, the flag outlives the process and stays set after a restart until
// clearLinkingFlag() removes it.
void PlayerData::setLinkingFlag()
{
    writeMarker(LINKING_FILE);
}
void PlayerData::clearLinkingFlag()
{
    removeMarker(LINKING_FILE);
}
void PlayerData::setUnlinkingFlag()
{
    writeMarker(UNLINKING_FILE);
}
void PlayerData::clearUnlinkingFlag()
{
    removeMarker(UNLINKING_FILE);
}
// This marker is more than a progress flag: checkConnectState() takes its presence as the Apple
// link itself.
void PlayerData::setApplelinkingFlag()
{
    writeMarker(APPLELINKING_FILE);
}
bool PlayerData::isLinkingFlag()
{
    return hasMarker(LINKING_FILE);
}
bool PlayerData::isUnlinkingFlag()
{
    return hasMarker(UNLINKING_FILE);
}
bool PlayerData::isApplelinkingFlag()
{
    return hasMarker(APPLELINKING_FILE);
}

// --- currencies ---

void PlayerData::setRuby(int total, int paid, int free)
{
    // The total is stored as given and is not worked out from the two parts, so the caller has to
    // pass three numbers that agree.
    _ruby = total;
    _paidRuby = paid;
    _freeRuby = free;
}

void PlayerData::clearResurvedCurrency()
{
    // Both amounts are zeroed before either event goes out, so a listener to the first event does
    // not find the other reservation still in place.
    _reservedRuby = 0;
    _reservedCoin = 0;
    EventManager::dispatch(EventName::EVENT_UPDATE_COIN_AT_ITEM_CANCEL);
    EventManager::dispatch(EventName::EVENT_UPDATE_RUBY_AT_ITEM_CANCEL);
}

void PlayerData::reflectOvertakeResultUpdatedResources()
{
    // Nothing pending means no event either. Since the pending amount is zeroed below, a second
    // call changes nothing: 100 coins with 30 pending become 130 and stay 130.
    if (_overtakeCoin == 0)
        return;
    _coin += _overtakeCoin;
    _overtakeCoin = 0;
    EventManager::dispatch(EventName::EVENT_UPDATE_COIN);
}

// Books a reward into the local balances without sending any update event, so refreshing a display
// is left to the caller. Ids that are not listed are ignored.
void PlayerData::addCommodity(int commodityId, int amount)
{
    switch (commodityId) {
    case 101:
        _clover = std::min(_clover + amount, CLOVER_MAX);
        return;
    case 502:
        // The total and its paid or free part move together, here and in the free case below, so
        // the split still adds up.
        _ruby += amount;
        _paidRuby += amount;
        return;
    case 512:
        _ruby += amount;
        _freeRuby += amount;
        return;
    case 511:
        _coin += amount;
        return;
    case 503:
        _gachaPoint += amount;
        return;
    case 301:
    case 302:
    case 303:
    case 304:
    case 401:
    case 402:
    case 403:
    case 2101:
    case 2200: {
        // Unlike clover, which is cut to its limit, an item amount that would pass ITEM_MAX is not
        // added even in part. With a limit of 99, adding 5 to 97 leaves 97.
        const int after = getItemNum(commodityId) + amount;
        if (after <= ITEM_MAX)
            _items[commodityId] = after;
        return;
    }
    default:
        return;
    }
}

void PlayerData::addGachaCurrency(int pomuId)
{
    const PomuMast* pomu = PomuInfo::getInstance()->GetPomuMast(pomuId);
    // An unknown pomu id counts as not paying rubies, so it falls to the coin branch.
    const bool rubies = pomu && pomu->deliverFlag == 2;
    const CommodityMast* price = CommodityInfo::getInstance()->GetCommodityMast(rubies ? 10 : 20);
    // Without a price row the amount is 0, yet the update event is still sent.
    const int amount = price ? price->price : 0;
    if (rubies) {
        _ruby += amount;
        _freeRuby += amount;
        EventManager::dispatch(EventName::EVENT_UPDATE_RUBY);
        return;
    }
    _coin += amount;
    EventManager::dispatch(EventName::EVENT_UPDATE_COIN);
}

// Only predicts the outcome and changes no balance. Ids without a limit here are answered with
// GET_ITEM_OK.
int PlayerData::checkGetItemResultCode(const int& commodityId, const int& amount) const
{
    switch (commodityId) {
    case 101:
        return _clover + amount > CLOVER_MAX ? GET_ITEM_OVERFLOW : GET_ITEM_OK;
    case 301:
    case 302:
    case 303:
    case 304:
    case 401:
    case 402:
    case 403:
        return getItemNum(commodityId) + amount > ITEM_MAX ? GET_ITEM_OVERFLOW : GET_ITEM_OK;
    case 109:
    case 110:
    case 111:
        // While an unlimited period runs, a further one is reported as overflow. The end time
        // itself still belongs to the period.
        return now() <= _unlimitedCloverEndTime ? GET_ITEM_OVERFLOW : GET_ITEM_OK;
    case 6010:
    case 6011:
        return now() <= _unlimitedDinnerTicketEndTime ? GET_ITEM_OVERFLOW : GET_ITEM_OK;
    default:
        return GET_ITEM_OK;
    }
}

// This list is separate from those in addCommodity() and checkGetItemResultCode(), so a new
// commodity id has to be considered in each of them.
int PlayerData::checkMultiGetItem(int commodityId)
{
    switch (commodityId) {
    case 101:
    case 301:
    case 302:
    case 303:
    case 304:
    case 401:
    case 402:
    case 403:
    case 511:
    case 512:
    case 920:
    case 1101:
    case 7000:
    case 7001:
    case 7002:
    case 7003:
    case 7004:
    case 7005:
    case 7006:
    case 7010:
    case 7100:
        return 1;
    default:
        return 0;
    }
}

// --- stamina and dinner tickets ---

int PlayerData::getRemainingTimeBeforeRecoveryClover() const
{
    // With full stamina the stored time may be an old one, since recoveries stop at the maximum
    // without resetting it, so it is not consulted.
    return _clover >= CLOVER_MAX ? 0 : secondsUntil(_nextCloverRecoveryTime);
}

void PlayerData::setRemainingTimeBeforeRecoveryClover(int seconds)
{
    // Widened before the multiplication, because 3,000,000 seconds already make 3,000,000,000 ms,
    // more than a 32-bit int holds.
    _nextCloverRecoveryTime = now() + static_cast<int64_t>(seconds) * 1000;
}

// Has to be called for time to turn into stamina, as reading the count credits nothing. True means
// at least one recovery was added, which tells the caller to refresh what it shows.
bool PlayerData::checkRecoveryClover()
{
    bool changed = false;
    applyRecoveries(_clover, CLOVER_MAX, _nextCloverRecoveryTime, CLOVER_RECOVERY_SECONDS, changed);
    return changed;
}

bool PlayerData::isCloverUnlimited() const
{
    // An end time of 0 stands for no unlimited period.
    return _unlimitedCloverEndTime > 0 && now() <= _unlimitedCloverEndTime;
}

int PlayerData::getRemainingUnlimitedCloverTime() const
{
    return secondsUntil(_unlimitedCloverEndTime);
}

void PlayerData::setUnlimitedCloverEndTime(const rapidjson::Value& reply)
{
    // A reply that lacks the member leaves the running period alone, whereas in set() a missing
    // date means 0.
    if (JsonUtil::FindMember(reply, "unlimitedCloverEndTime"))
        _unlimitedCloverEndTime = JsonUtil::ExtractDate(reply, "unlimitedCloverEndTime", 0);
}

int PlayerData::getRemainingTimeBeforeRecoveryDinnerTicket() const
{
    return _dinnerTicket >= DINNER_TICKET_MAX ? 0 : secondsUntil(_nextDinnerTicketRecoveryTime);
}

// Follows the same catch-up rule as checkRecoveryClover(), with the ticket's own limit, interval
// and timer.
bool PlayerData::checkRecoveryDinnerTicket()
{
    bool changed = false;
    applyRecoveries(_dinnerTicket, DINNER_TICKET_MAX, _nextDinnerTicketRecoveryTime,
                    DINNER_TICKET_RECOVERY_SECONDS, changed);
    return changed;
}

bool PlayerData::isDinnerTicketUnlimited() const
{
    return _unlimitedDinnerTicketEndTime > 0 && now() <= _unlimitedDinnerTicketEndTime;
}

int PlayerData::getRemainingUnlimitedDinnerTicketTime() const
{
    return secondsUntil(_unlimitedDinnerTicketEndTime);
}

// --- items ---

int PlayerData::getItemNum(int commodityId) const
{
    // Looks the id up without creating an entry, so asking about an unknown item does not add it
    // to the map.
    const auto it = _items.find(commodityId);
    return it == _items.end() ? 0 : it->second;
}

void PlayerData::decrementItemNum(int commodityId)
{
    const auto it = _items.find(commodityId);
    // The number never goes below 0, and an item that is not held stays absent.
    if (it != _items.end() && it->second > 0)
        --it->second;
}

void PlayerData::setActiveSkillPoint(int points)
{
    // Values outside the range are cut to its ends: 130 becomes 100 and -5 becomes 0.
    _activeSkillPoint = std::clamp(points, 0, 100);
}

// --- maps and stages ---

int PlayerData::getLastClearedStageId() const
{
    // The result is the highest cleared id, not the stage played most recently. A record with no
    // stars is a stage tried but not cleared and does not count; 0 means none is cleared.
    int last = 0;
    for (const auto& entry : _stages) {
        if (entry.second.starCount > 0)
            last = std::max(last, entry.first);
    }
    return last;
}

int PlayerData::getNextStageId(int stageId) const
{
    const StageMast* next = StageInfo::getInstance()->getNextStageMast(stageId);
    // The last stage has no successor and returns its own id, so a caller can detect the end by
    // comparing the two.
    return next ? next->stageId : stageId;
}

// Finds the stage the player stands at. With nothing cleared that is stage 1. With 15 as the
// highest cleared stage it is the one after 15, unless that stage lies on a map still locked or
// does not exist; then it stays at 15.
void PlayerData::updateStageId()
{
    _clearedStageId = getLastClearedStageId();
    if (_clearedStageId == 0) {
        _progressStageId = 1;
        return;
    }
    const StageMast* next = StageInfo::getInstance()->getNextStageMast(_clearedStageId);
    _progressStageId = (next && isUnlockedMap(next->mapId)) ? next->stageId : _clearedStageId;
}

const PlayerStageData* PlayerData::getPlayerStageData(int stageId) const
{
    const auto it = _stages.find(stageId);
    return it == _stages.end() ? nullptr : &it->second;
}

const PlayerStageData* PlayerData::getPlayerClearedStageData(int stageId) const
{
    const PlayerStageData* record = getPlayerStageData(stageId);
    // A stage that was played but earned no star gives null here, although getPlayerStageData()
    // returns its record.
    return record && record->starCount > 0 ? record : nullptr;
}

// Counts stages with at least `minimum` stars, on one map or, for map id 0, on all of them. With
// stars 3, 2 and 3, a minimum of 3 gives 2 and a minimum of 2 gives 3.
int PlayerData::getFlagCount(int mapId, int minimum) const
{
    int count = 0;
    for (const auto& entry : _stages) {
        if (entry.second.starCount < minimum)
            continue;
        if (mapId != 0) {
            const StageMast* row = normalStage(entry.first);
            // A record whose stage has no master row cannot be placed on a map, so it is left out
            // here, though map id 0 does count it.
            if (!row || row->mapId != mapId)
                continue;
        }
        ++count;
    }
    return count;
}

bool PlayerData::isMapCompletedAt(int mapId, int minimum) const
{
    // Goes through the map's own stages and not the player's records, so a stage never played also
    // keeps the map incomplete.
    const std::vector<const StageMast*> stages = StageInfo::getInstance()->getStageMastList(mapId);
    // Needed because all_of() is true for an empty list, which would make an unknown map count as
    // completed.
    if (stages.empty())
        return false;
    return std::all_of(stages.begin(), stages.end(), [this, minimum](const StageMast* row) {
        const PlayerStageData* record = getPlayerStageData(row->stageId);
        return record && record->starCount >= minimum;
    });
}

int PlayerData::getTrialPlayerStageNo(int stageId) const
{
    // The first matching entry decides, and 0 says the stage is not among the trial stages.
    for (const PlayerTrialStageData& stage : _trialStages) {
        if (stage.stageId == stageId)
            return stage.no;
    }
    return 0;
}

void PlayerData::setTrialStages(int trialMapId, int oldTrialMapId,
                                const std::vector<PlayerTrialStageData>& stages)
{
    _trialMapId = trialMapId;
    _oldTrialMapId = oldTrialMapId;
    _trialStages = stages;
}

// --- characters ---

const PlayerPomuData* PlayerData::getPlayerPomuData(int pomuId) const
{
    // The pointer refers to the record held in the map. It must not be kept across a reply that
    // replaces the character list.
    const auto it = _pomus.find(pomuId);
    return it == _pomus.end() ? nullptr : &it->second;
}

// Adds or updates a single character without disturbing the others. An existing record is changed
// in place, so pointers to it stay valid.
void PlayerData::addPlayerPomuData(const rapidjson::Value& row)
{
    const int pomuId = JsonUtil::ExtractInt(row, "pomuId", 0);
    if (pomuId == 0)
        return;
    auto it = _pomus.find(pomuId);
    if (it == _pomus.end()) {
        PlayerPomuData record;
        record.pomuId = pomuId;
        it = _pomus.emplace(pomuId, record).first;
    }
    it->second.set(row);
}

// Counts within the list up to the first empty slot, not within the raw slots. With slots 5, 0, 7
// index 0 gives character 5, and index 1 is already out of range.
const PlayerPomuData* PlayerData::getPlayerPomuDataByIndex(int index) const
{
    const std::vector<int> ids = _myPomuData.getMyPomuIdList();
    if (index < 0 || static_cast<size_t>(index) >= ids.size())
        return nullptr;
    return getPlayerPomuData(ids[static_cast<size_t>(index)]);
}

const PlayerPomuData* PlayerData::getPlayerPomuMinIdData() const
{
    // The first entry has the lowest id because the map is walked in key order.
    return _pomus.empty() ? nullptr : &_pomus.begin()->second;
}

std::vector<const PlayerPomuData*> PlayerData::getPomuListOrderedByScoreDesc() const
{
    std::vector<const PlayerPomuData*> list;
    for (const auto& entry : _pomus)
        list.push_back(&entry.second);
    // Stable, so characters with equal scores keep the map's order and the list does not shuffle
    // between calls. Event boosts are left out, which keeps the order the same whichever map is
    // being played.
    std::stable_sort(list.begin(), list.end(), [this](const PlayerPomuData* a, const PlayerPomuData* b) {
        return getPomuScoreWithoutScoreUp(a->pomuId) > getPomuScoreWithoutScoreUp(b->pomuId);
    });
    return list;
}

void PlayerData::incrementPomuSkillLevel(int pomuId)
{
    const auto it = _pomus.find(pomuId);
    if (it == _pomus.end())
        return;
    // No limit is tested here; isPomuSkillLevelMax() is the method that compares with the maximum,
    // so the caller has to ask it first.
    ++it->second.skillLevel;
    // Comes after the increment so that the link is made with the new level in place.
    it->second.linkSkillMast();
}

void PlayerData::linkPomuSkillMast()
{
    for (auto& entry : _pomus)
        entry.second.linkSkillMast();
}

bool PlayerData::isPomuSkillLevelMax(int pomuId) const
{
    const PlayerPomuData* mine = getPlayerPomuData(pomuId);
    const PomuMast* row = PomuInfo::getInstance()->GetPomuMast(pomuId);
    // False also covers a character that is not owned or has no master row, so false alone does
    // not mean the skill can be raised.
    return mine && row && mine->skillLevel >= row->maxSkillLv;
}

int PlayerData::getPomuLevelupCoin(int pomuId) const
{
    // This check also guarantees that the record exists, which is why mine->level can be read
    // below without a null test.
    if (!isPomuLevelupAble(pomuId))
        return 0;
    const PlayerPomuData* mine = getPlayerPomuData(pomuId);
    const PomuLevelupCostMast* cost = PomuInfo::getInstance()->getPomuLevelupCostMast(pomuId, mine->level);
    return cost ? cost->levelupCoin : 0;
}

// The limit is the master's maximum plus the character's own extension: with maxLv 10 and
// addLimitLevel 2, level 11 can still rise and level 12 cannot. The cost row is looked up by the
// present level, the one being left.
bool PlayerData::isPomuLevelupAble(int pomuId) const
{
    const PlayerPomuData* mine = getPlayerPomuData(pomuId);
    const PomuMast* row = PomuInfo::getInstance()->GetPomuMast(pomuId);
    // A level without its cost row has no price: it is no level-up (never one for 0 coins).
    return mine && row && mine->level < row->maxLv + mine->addLimitLevel &&
           PomuInfo::getInstance()->getPomuLevelupCostMast(pomuId, mine->level) != nullptr;
}

bool PlayerData::isPomuLevelupAbleAtCurrentCoin(int pomuId) const
{
    // The first test is essential: a character that cannot level up has a price of 0, which any
    // balance would cover.
    return isPomuLevelupAble(pomuId) && _coin >= getPomuLevelupCoin(pomuId);
}

bool PlayerData::hasLevelUppedPomu() const
{
    return std::any_of(_pomus.begin(), _pomus.end(),
                       [](const auto& entry) { return entry.second.level > 1; });
}

void PlayerData::setMyPomuData(const std::vector<int>& pomuIds)
{
    // All indexes are cleared first because the loop below uses an index of 0 or more to recognise
    // a character it has already placed.
    for (auto& entry : _pomus)
        entry.second.companionSlotIndex = -1;
    std::vector<int> slots(MyPomuData::SLOT_NUM, 0);
    // Ids beyond the three slots are ignored, and a shorter list leaves the remaining slots empty.
    for (size_t slot = 0; slot < slots.size() && slot < pomuIds.size(); ++slot) {
        const int id = pomuIds[slot];
        // A character that is not owned cannot take a slot, and a repeated one keeps only its
        // first: ids 5, 5, 7 become slots 5, 0, 7.
        const auto it = id == 0 ? _pomus.end() : _pomus.find(id);
        // The slot keeps its place in the line-up even when it stays empty.
        if (it == _pomus.end() || it->second.companionSlotIndex >= 0)
            continue;
        it->second.companionSlotIndex = static_cast<int>(slot);
        slots[slot] = id;
    }
    _myPomuData.setSlots(slots);
}

// The reply's handler looks the player up again and does not capture `this`, so it does not depend
// on this object still existing when the answer comes. `completion` runs after the reply has been
// applied and can therefore read the new line-up.
void PlayerData::setMyPomuDataToServer(const std::vector<int>& pomuIds, int backgroundId,
                                       const std::function<void()>& completion, bool showLoading)
{
    // Nothing local changes before the server has taken the line-up.
    HttpInfo::getInstance()->reqSetMyPomu(
        [completion](HttpData* data) {
            // Without data neither the line-up nor `completion` is touched.
            if (!data)
                return;
            if (PlayerData* me = GameManager::getInstance()->getMyPlayerData())
                me->applySetMyPomuReply(data->getResponseJson());
            if (completion)
                completion();
        },
        pomuIds, backgroundId, showLoading);
}

void PlayerData::applySetMyPomuReply(const rapidjson::Value& reply)
{
    readCharacters(reply);
}

bool PlayerData::isMyPomu(int pomuId) const
{
    const std::vector<int> ids = _myPomuData.getMyPomuIdList();
    // Id 0 marks an empty slot and is never a companion.
    return pomuId != 0 && std::find(ids.begin(), ids.end(), pomuId) != ids.end();
}

int PlayerData::getFirstMyPomuId() const
{
    const std::vector<int> ids = _myPomuData.getMyPomuIdList();
    return ids.empty() ? PomuInfo::POMU_ID_INVALID : ids.front();
}

int PlayerData::getSumMyPomuScore() const
{
    const std::vector<int> ids = _myPomuData.getMyPomuIdList();
    // An empty line-up scores as one unowned character and not as 0.
    if (ids.empty())
        return UNOWNED_POMU_SCORE;
    int sum = 0;
    for (int id : ids)
        sum += getPomuScoreWithoutScoreUp(id);
    return sum;
}

int PlayerData::getAvgMyPomuScore() const
{
    const std::vector<int> ids = _myPomuData.getMyPomuIdList();
    // Keeps the division below from dividing by zero.
    if (ids.empty())
        return UNOWNED_POMU_SCORE;
    // Integer division drops the remainder: scores of 100 and 101 average to 100.
    return getSumMyPomuScore() / static_cast<int>(ids.size());
}

const PomuDeckData* PlayerData::getPomuDeckData(int index) const
{
    // Searches by deck number, because the position in the vector is merely the order in which
    // decks arrived.
    for (const PomuDeckData& deck : _decks) {
        if (deck.deckNo == index)
            return &deck;
    }
    return nullptr;
}

void PlayerData::setPomuDeckData(const rapidjson::Value& row)
{
    PomuDeckData deck;
    deck.deckNo = JsonUtil::ExtractInt(row, "deckNo", -1);
    deck.pomuIdList = JsonUtil::ExtractIntList(row, "myPomuIdList");
    deck.backgroundId = JsonUtil::ExtractInt(row, "backgroundId", 0);
    // A row without a deck number defaults to -1 and is rejected here along with numbers past the
    // last deck.
    if (deck.deckNo < 0 || deck.deckNo >= POMU_DECK_NUM)
        return;
    // An existing deck is overwritten in place, so there is at most one entry for each number.
    for (PomuDeckData& held : _decks) {
        if (held.deckNo == deck.deckNo) {
            held = deck;
            return;
        }
    }
    _decks.push_back(deck);
}

// Refreshes a stored list that isFestScoreUpPomuId() and, through it, the festival boost rely on.
// It has to be called again when the running event changes. The list is emptied first, so with no
// festival running nobody is boosted.
void PlayerData::updateFestScoreUpPomuIdList()
{
    _festScoreUpPomuIds.clear();
    EventInfo* events = EventInfo::getInstance();
    const EventData* fest = events ? events->getActiveEventData(EVENT_TYPE_FEST, false) : nullptr;
    if (!fest)
        return;
    const EventInfo::EventFesBoostPomuList* rows = events->GetEventFesBoostPomuMast(fest->getEventId());
    if (!rows)
        return;
    for (const auto& row : *rows)
        _festScoreUpPomuIds.push_back(row->pomuId);
}

bool PlayerData::isFestScoreUpPomuId(int pomuId) const
{
    return std::find(_festScoreUpPomuIds.begin(), _festScoreUpPomuIds.end(), pomuId) !=
           _festScoreUpPomuIds.end();
}

// Asks the event tables on every call, unlike the festival check, so there is no stored list to
// refresh.
bool PlayerData::isSugorokuScoreUpPomuId(int pomuId) const
{
    EventInfo* events = EventInfo::getInstance();
    const EventData* game = events ? events->getActiveEventData(EVENT_TYPE_SUGOROKU, false) : nullptr;
    if (!game)
        return false;
    const SugorokuInfo::EventSugorokuBoostPomuList* rows =
        SugorokuInfo::getInstance()->GetEventSugorokuBoostPomuMast(game->getEventId());
    return rows && std::any_of(rows->begin(), rows->end(),
                               [pomuId](const auto& row) { return row->pomuId == pomuId; });
}

int PlayerData::getPomuScoreWithoutScoreUp(int pomuId) const
{
    const PlayerPomuData* mine = getPlayerPomuData(pomuId);
    const PomuMast* row = PomuInfo::getInstance()->GetPomuMast(pomuId);
    if (mine == nullptr || row == nullptr)
        return UNOWNED_POMU_SCORE;
    // Level 1 adds no growth. A base of 100, growth of 10, level 3 and bonus of 5 give 100 + 2 *
    // 10 + 5 = 125.
    return row->baseScore + (mine->level - 1) * row->growthScore + mine->bonusScore;
}

// The map being played selects a single boost: the area event's table, the board game's table or
// the festival's doubling. On the first two, a character without a row keeps its score and the
// later branches are not tried.
int PlayerData::applyBoost(int pomuId, int score) const
{
    const GameData* play = GameManager::getInstance()->getGameData();
    const std::string& eventId = play->getLastEventId();
    if (play->isEventMap() && !eventId.empty()) {
        const EventInfo::EventAreaBoostPomuList* rows =
            EventInfo::getInstance()->GetEventAreaBoostPomuMast(eventId);
        if (rows) {
            for (const auto& row : *rows) {
                // boostRate is a percentage of the whole score, not an addition to it: 120 turns
                // 125 into 150. Rows with a rate of 0 are passed over, since they would wipe the
                // score out. The division truncates, so 110 gives 137.
                if (row->pomuId == pomuId && row->boostRate > 0)
                    return score * row->boostRate / 100;
            }
        }
        return score;
    }
    if (play->isSugorokuMap() && !eventId.empty()) {
        const SugorokuInfo::EventSugorokuBoostPomuList* rows =
            SugorokuInfo::getInstance()->GetEventSugorokuBoostPomuMast(eventId);
        if (rows) {
            for (const auto& row : *rows) {
                if (row->pomuId == pomuId && row->boostRate > 0)
                    return score * row->boostRate / 100;
            }
        }
        return score;
    }
    // Uses the list stored by updateFestScoreUpPomuIdList() and needs no event id.
    if (play->isFestMap() && isFestScoreUpPomuId(pomuId))
        return score * 2;
    return score;
}

int PlayerData::getPomuScore(int pomuId, bool applyBoostFlag) const
{
    const int score = getPomuScoreWithoutScoreUp(pomuId);
    // An unowned character's fallback score is returned as it is, never boosted or doubled.
    if (!applyBoostFlag || getPlayerPomuData(pomuId) == nullptr)
        return score;
    const int boosted = applyBoost(pomuId, score);
    // The doubling comes on top of the map boost: 125 boosted to 150 becomes 300.
    return isScoreUpPomuId(pomuId) ? boosted * 2 : boosted;
}

// The skill may belong to a different character from the one being scored. An owner that is not
// held, or has no skill row linked, leaves the boosted score unchanged.
int PlayerData::getScoreUpSkillAppliedPomuScore(int pomuId, int skillOwnerPomuId) const
{
    const int score = getPomuScore(pomuId, true);
    const PlayerPomuData* owner = getPlayerPomuData(skillOwnerPomuId);
    if (owner == nullptr || owner->skillGrowth == nullptr)
        return score;
    // The cast cuts the fraction off: 301 times 1.5 is 451.5 and gives 451.
    return static_cast<int>(static_cast<float>(score) * owner->skillGrowth->effectVal);
}

// --- gacha, missions, keys, sharing, rolling ---

int PlayerData::getPlayerGachaCount(int gachaId) const
{
    const auto it = _gachaCounts.find(gachaId);
    return it == _gachaCounts.end() ? 0 : it->second;
}

void PlayerData::setDailyMissionData(const DailyMissionData& data, bool dinner)
{
    (dinner ? _dinnerDailyMission : _dailyMission) = data;
}

const PlayerAreaMissionData* PlayerData::getAreaMissionData(int areaMissionId) const
{
    const auto it = _areaMissions.find(areaMissionId);
    return it == _areaMissions.end() ? nullptr : &it->second;
}

namespace {

// Pairs each progress record with its master row and calls `fn` for those of one area. Records
// without a master row are skipped, because their area is unknown.
template <typename Fn>
void forEachAreaMission(const std::map<int, PlayerAreaMissionData>& records, int areaId, Fn fn)
{
    MissionInfo* missions = MissionInfo::getInstance();
    for (const auto& entry : records) {
        const AreaMissionMast* row = missions->GetAreaMissionMast(entry.first);
        if (row && row->areaMapId == areaId)
            fn(*row, entry.second);
    }
}

} // namespace

bool PlayerData::isAreaMissionComplete(int areaId) const
{
    bool any = false;
    bool all = true;
    forEachAreaMission(_areaMissions, areaId,
                       [&](const AreaMissionMast&, const PlayerAreaMissionData& record) {
                           any = true;
                           all = all && record.isReceivedReward != 0;
                       });
    // `any` keeps an area without records from counting as complete, as `all` starts out true.
    return any && all;
}

bool PlayerData::hasUnreceiveClearAreaMission(int areaId) const
{
    bool found = false;
    forEachAreaMission(_areaMissions, areaId,
                       [&](const AreaMissionMast& row, const PlayerAreaMissionData& record) {
                           // Finds a mission whose goal is reached but whose reward has not been
                           // collected: a count of 5 against a goal of 5 qualifies, 4 does not.
                           if (record.isReceivedReward == 0 && record.currentCount >= row.count)
                               found = true;
                       });
    return found;
}

void PlayerData::checkAndSetClearLastAreaMission(int areaId, int count)
{
    MissionInfo* missions = MissionInfo::getInstance();
    for (auto& entry : _areaMissions) {
        const AreaMissionMast* row = missions->GetAreaMissionMast(entry.first);
        // Only the area's closing mission advances, and only if the player already has a record
        // for it; none is created here.
        if (row && row->areaMapId == areaId && row->missionType == AREA_CLEAR_MISSION_TYPE)
            entry.second.currentCount += count;
    }
}

// The pointers refer to elements of _mapUnlockKeys, so they must be dropped before keys are added
// or deleteMapUnlockKeyByMapId() is called.
std::vector<const PlayerMapUnlockKeyData*> PlayerData::getMapUnlockKey(int mapId) const
{
    std::vector<const PlayerMapUnlockKeyData*> keys;
    for (const PlayerMapUnlockKeyData& key : _mapUnlockKeys) {
        if (key.mapId == mapId)
            keys.push_back(&key);
    }
    return keys;
}

int PlayerData::getMapUnlockKeyCount(int mapId) const
{
    return static_cast<int>(
        std::count_if(_mapUnlockKeys.begin(), _mapUnlockKeys.end(),
                      [mapId](const PlayerMapUnlockKeyData& key) { return key.mapId == mapId; }));
}

void PlayerData::deleteMapUnlockKeyByMapId(int mapId)
{
    // remove_if() only moves the keys to keep to the front, in their old order; erase() then cuts
    // off the rest. Every key of the map goes, not just one.
    _mapUnlockKeys.erase(
        std::remove_if(_mapUnlockKeys.begin(), _mapUnlockKeys.end(),
                       [mapId](const PlayerMapUnlockKeyData& key) { return key.mapId == mapId; }),
        _mapUnlockKeys.end());
}

bool PlayerData::isNextShareEnable() const
{
    // A time of 0, the default for a reply without the date, allows sharing at once.
    return now() >= _nextShareEnableTime;
}

int PlayerData::getRemainingTimeBeforeRecoveryRolling() const
{
    // A time that is unset or already past gives 0, never a negative number.
    return secondsUntil(_nextRollingRecoveryTime);
}
