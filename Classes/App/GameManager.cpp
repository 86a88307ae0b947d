#include "App/GameManager.h"

#include "App/GameData.h"
#include "App/PlayerData.h"
#include "Core/CommonUtil.h"
#include "Core/LoadUserKeyError.h"
#include "Core/JsonUtil.h"
#include "Core/Platform/CommonPlatform.h"
#include "Data/BeginnerMissionInfo.h"
#include "Data/BossInfo.h"
#include "Data/CommodityInfo.h"
#include "Data/CraftInfo.h"
#include "Data/DinnerInfo.h"
#include "Data/DinnerMissionInfo.h"
#include "Data/DojoInfo.h"
#include "Data/EventInfo.h"
#include "Data/EventStageInfo.h"
#include "Data/EventTutorialInfo.h"
#include "Data/FreeItemInfo.h"
#include "Data/FriendInfo.h"
#include "Data/FriendInviteInfo.h"
#include "Data/GachaInfo.h"
#include "Data/GameInfo.h"
#include "Data/GardeningInfo.h"
#include "Data/GimmickInfo.h"
#include "Data/GogoPomuInfo.h"
#include "Data/MapInfo.h"
#include "Data/MissionInfo.h"
#include "Data/NoticeInfo.h"
#include "Data/PlayerInfo.h"
#include "Data/PomuInfo.h"
#include "Data/PomukatuInfo.h"
#include "Data/PurchaseProductInfo.h"
#include "Data/StageInfo.h"
#include "Data/SugorokuInfo.h"
#include "Data/TutorialInfo.h"
#include "UI/TouchEffectLayer.h"
#include "Game/Pomu/ScoreCount.h"
#include "Http/HttpInfo.h"
#include "Master/DinnerStageMast.h"
#include "Master/StageAddGimmickMast.h"
#include "Master/StageMast.h"
#include "Master/StageMissionMast.h"

#include <chrono>

namespace {

GameManager* s_instance = nullptr;
std::function<int64_t()> s_deviceClock;
std::function<int64_t()> s_monotonicClock;

constexpr int REVISION_NO = 1;

// The pending store purchase: value file and verify file of each text.
constexpr const char* PRODUCT_ID_FILE = "productId.dat";
constexpr const char* PRODUCT_ID_VERIFY_FILE = "productIdVerify.dat";
constexpr const char* RECEIPT_FILE = "receipt.dat";
constexpr const char* RECEIPT_VERIFY_FILE = "receiptVerify.dat";
constexpr const char* SIGNATURE_FILE = "receiptCipheredPayload.dat";
constexpr const char* SIGNATURE_VERIFY_FILE = "receiptCipheredPayloadVerify.dat";

void saveIfChanged(const char* fileName, const char* verifyFileName, const std::string& value)
{
    try {
        if (CommonUtil::loadXorString(fileName, verifyFileName) == value)
            return;
    } catch (const LoadUserKeyError&) {
        // A damaged pair is rewritten whole.
    }
    CommonUtil::saveXorString(fileName, verifyFileName, value);
}

} // namespace

GameManager* GameManager::getInstance()
{
    // Registered only after the constructor returns: no holder may reach the manager while it is built.
    if (!s_instance)
        s_instance = new GameManager();
    return s_instance;
}

GameManager* GameManager::getExistingInstance()
{
    return s_instance;
}

void GameManager::deleteGameManager()
{
    delete s_instance;
    s_instance = nullptr;
}

GameManager::GameManager()
    : _scoreCount(std::make_unique<ScoreCount>()),
      _gameInfo(std::make_unique<GameInfo>()),
      _playerInfo(std::make_unique<PlayerInfo>()),
      _httpInfo(std::make_unique<HttpInfo>()),
      _gameData(std::make_unique<GameData>()),
      _pomuInfo(std::make_unique<PomuInfo>()),
      _stageInfo(std::make_unique<StageInfo>()),
      _mapInfo(std::make_unique<MapInfo>()),
      _gimmickInfo(std::make_unique<GimmickInfo>()),
      _bossInfo(std::make_unique<BossInfo>()),
      _noticeInfo(std::make_unique<NoticeInfo>()),
      _commodityInfo(std::make_unique<CommodityInfo>()),
      _purchaseProductInfo(std::make_unique<PurchaseProductInfo>()),
      _gachaInfo(std::make_unique<GachaInfo>()),
      _tutorialInfo(std::make_unique<TutorialInfo>()),
      _missionInfo(std::make_unique<MissionInfo>()),
      _friendInfo(std::make_unique<FriendInfo>()),
      _eventInfo(std::make_unique<EventInfo>()),
      _eventStageInfo(std::make_unique<EventStageInfo>()),
      _eventTutorialInfo(std::make_unique<EventTutorialInfo>()),
      _friendInviteInfo(std::make_unique<FriendInviteInfo>()),
      _gardeningInfo(std::make_unique<GardeningInfo>()),
      _dojoInfo(std::make_unique<DojoInfo>()),
      _craftInfo(std::make_unique<CraftInfo>()),
      _dinnerInfo(std::make_unique<DinnerInfo>()),
      _dinnerMissionInfo(std::make_unique<DinnerMissionInfo>()),
      _beginnerMissionInfo(std::make_unique<BeginnerMissionInfo>()),
      _sugorokuInfo(std::make_unique<SugorokuInfo>()),
      _pomukatuInfo(std::make_unique<PomukatuInfo>()),
      _freeItemInfo(std::make_unique<FreeItemInfo>()),
      _gogoPomuInfo(std::make_unique<GogoPomuInfo>())
{
}

GameManager::~GameManager() = default;

void GameManager::setDeviceClock(std::function<int64_t()> clock)
{
    s_deviceClock = std::move(clock);
}

int64_t GameManager::getDeviceTimeInMillisec()
{
    if (s_deviceClock)
        return s_deviceClock();
    using namespace std::chrono;
    return duration_cast<milliseconds>(system_clock::now().time_since_epoch()).count();
}

void GameManager::setMyPlayerData(std::unique_ptr<PlayerData> playerData)
{
    _myPlayerData = std::move(playerData);
}

void GameManager::saveReceipt(const std::string& productId, const std::string& receipt, const std::string& signature)
{
    saveIfChanged(PRODUCT_ID_FILE, PRODUCT_ID_VERIFY_FILE, productId);
    saveIfChanged(RECEIPT_FILE, RECEIPT_VERIFY_FILE, receipt);
    saveIfChanged(SIGNATURE_FILE, SIGNATURE_VERIFY_FILE, signature);
}

std::string GameManager::loadProductId()
{
    return CommonUtil::loadXorString(PRODUCT_ID_FILE, PRODUCT_ID_VERIFY_FILE);
}

std::string GameManager::loadReceipt()
{
    return CommonUtil::loadXorString(RECEIPT_FILE, RECEIPT_VERIFY_FILE);
}

std::string GameManager::loadReceiptCipheredPayload()
{
    return CommonUtil::loadXorString(SIGNATURE_FILE, SIGNATURE_VERIFY_FILE);
}

void GameManager::setMonotonicClock(std::function<int64_t()> clock)
{
    s_monotonicClock = std::move(clock);
}

int64_t GameManager::getMonotonicTimeInMillisec()
{
    if (s_monotonicClock)
        return s_monotonicClock();
    using namespace std::chrono;
    return duration_cast<milliseconds>(steady_clock::now().time_since_epoch()).count();
}

void GameManager::setServerTime(int64_t serverTimeMs)
{
    _serverTimeBase = serverTimeMs;
    _monotonicBase = getMonotonicTimeInMillisec();
    _hasServerTime = true;
}

int64_t GameManager::getRealCurrentTimeInMillisec() const
{
    if (_hasServerTime)
        return _serverTimeBase + (getMonotonicTimeInMillisec() - _monotonicBase) - _timeCorrection;
    return getDeviceTimeInMillisec() + _serverTimeOffset - _timeCorrection;
}

bool GameManager::isLoginResultErrConnect() const
{
    if (_forceLinking)
        return false;
    for (int code : {80001, 80002, 80003, 80004, 80011, 80020}) {
        if (_loginResultCode == code)
            return true;
    }
    return false;
}

void GameManager::goToTitle(bool resetMasterVersion)
{
    _httpInfo->clearRequestQueue();
    _token = TOKEN_INVALID;
    if (resetMasterVersion)
        _masterVersion = MASTER_VERSION_INVALID;
    ++_goToTitleCount;
    // The change to the title scene comes with the scenes.
}

int GameManager::getRevisionNo()
{
    return REVISION_NO;
}

void GameManager::setMyPlayerId(const std::string& playerId)
{
    _myPlayerId = playerId;
    if (!playerId.empty())
        CommonPlatform::setCrashlyticsUserIdentifier(playerId);
}

bool GameManager::isMyPlayerId(const std::string& playerId) const
{
    return !_myPlayerId.empty() && _myPlayerId == playerId;
}

bool GameManager::isEventTutorialMap() const
{
    return _gameData->isEventMap() || _gameData->isSugorokuMap();
}

const TutorialMast* GameManager::getTutorialMast(int tutorialId) const
{
    if (isEventTutorialMap())
        return _eventTutorialInfo->GetTutorialMast(tutorialId);
    return _tutorialInfo->GetTutorialMast(tutorialId);
}

const TutorialTextMast* GameManager::getTutorialTextMast(int tutorialId, int seq) const
{
    return _tutorialInfo->getTutorialTextMast(tutorialId, seq);
}

const TutorialMast* GameManager::getStartTutorial(int tutorialId) const
{
    if (isEventTutorialMap())
        return _eventTutorialInfo->getStartTutorial(tutorialId);
    return _tutorialInfo->getStartTutorial(tutorialId);
}

const TutorialMast* GameManager::getNextTutorial(int tutorialId) const
{
    return _tutorialInfo->getNextTutorial(tutorialId);
}

void GameManager::reqSetTutorialLog(const std::function<void(HttpData*)>& callback, int tutorialId, int recordType)
{
    if (isEventTutorialMap()) {
        _httpInfo->reqSetEventTutorialLog(callback, tutorialId, recordType);
        return;
    }
    _httpInfo->reqSetTutorialLog(callback, tutorialId, recordType);
}

void GameManager::setCompletedTutorial(int tutorialId)
{
    if (isEventTutorialMap()) {
        _eventTutorialInfo->reqSetTutorialLog(tutorialId);
        return;
    }
    _tutorialInfo->reqSetTutorialLog(tutorialId);
}

bool GameManager::setMaster(const rapidjson::Value& reply)
{
    // A reply without the tables must not wipe the tables held.
    const rapidjson::Value* found = JsonUtil::FindMember(reply, "masterData");
    if (!found || !found->IsObject())
        return false;
    const rapidjson::Value& masterData = *found;
    _masterVersion = JsonUtil::ExtractString(reply, "masterVersion", MASTER_VERSION_INVALID);

    // The holders in their fixed order; each is cleared right before it is filled.
    // 1. game info
    _gameInfo->clearAllMaster();
    _gameInfo->addResourceMastFromJson(masterData);
    _gameInfo->AddTitleMastFromJson(masterData);

    // 2. characters
    _pomuInfo->clearAllMaster();
    _pomuInfo->AddPomuMastFromJson(masterData);
    _pomuInfo->initOriginalPomuTextMast();
    _pomuInfo->AddPomuSkillMastFromJson(masterData);
    _pomuInfo->AddPomuLevelupCostMastFromJson(masterData);
    _pomuInfo->AddPomuSkillGrowthMastFromJson(masterData);
    _pomuInfo->AddPomugamiLetterTextMastFromJson(masterData);

    // 3. stages
    _stageInfo->clearAllMaster();
    _stageInfo->AddStageMastFromJson(masterData);
    _stageInfo->AddStageMissionMastFromJson(masterData);
    _stageInfo->AddStageSetMastFromJson(masterData);
    _stageInfo->AddStageSetWallMastFromJson(masterData);
    _stageInfo->AddStageAddGimmickMastFromJson(masterData);
    _stageInfo->AddStageRuleChangeMastFromJson(masterData);
    _stageInfo->AddStageAdjustMastFromJson(masterData);

    // 4. event stages
    _eventStageInfo->clearAllMaster();
    _eventStageInfo->addEventStageInfoFromJson(masterData, 0);
    _eventStageInfo->addEventStageInfoFromJson(masterData, 1);
    // 5. maps
    _mapInfo->clearAllMaster();
    _mapInfo->AddMapMastFromJson(masterData);

    // 6. gimmicks
    _gimmickInfo->clearAllMaster();
    _gimmickInfo->AddSuperpomuBossFactorMastFromJson(masterData);

    // 7. bosses
    _bossInfo->clearAllMaster();
    _bossInfo->AddBossMastFromJson(masterData);
    _bossInfo->AddBossAddGimmickMastFromJson(masterData);

    // 8. commodities
    _commodityInfo->clearAllMaster();
    _commodityInfo->AddCommodityMastFromJson(masterData);

    // 9. purchase products
    _purchaseProductInfo->clearAllMaster();
    _purchaseProductInfo->AddCoinRateMastFromJson(masterData);
    _purchaseProductInfo->AddPurchaseProductMastFromJson(masterData);
    _purchaseProductInfo->AddPurchaseProductCommodityMastFromJson(masterData);
    _purchaseProductInfo->AddPackPurchaseProductMastFromJson(masterData);
    _purchaseProductInfo->AddPackPurchaseProductCommodityMastFromJson(masterData);
    _purchaseProductInfo->AddPackPurchaseProductTermMastFromJson(masterData);
    _purchaseProductInfo->AddEventRealGiftCpPurchaseRewardMastFromJson(masterData);

    // 10. gachas
    _gachaInfo->clearAllMaster();
    _gachaInfo->AddGachaMastFromJson(masterData);
    _gachaInfo->AddBoxGachaBonusRewardMastFromJson(masterData);
    _gachaInfo->AddBoxGachaLineupMastFromJson(masterData);
    _gachaInfo->AddSpotlightGachaLineupMastFromJson(masterData);
    _gachaInfo->AddStartGachaLineupMastFromJson(masterData);

    // 11. tutorials
    _tutorialInfo->clearAllMaster();
    _tutorialInfo->AddTutorialMastFromJson(masterData);
    _tutorialInfo->AddTutorialTextMastFromJson(masterData);
    _tutorialInfo->AddTutorialStageSetMastFromJson(masterData);
    _tutorialInfo->AddTutorialSendGardeningMaterialMastFromJson(masterData);

    // 12. notices
    _noticeInfo->clearAllMaster();
    _noticeInfo->AddLoginBonusRewardMastFromJson(masterData);
    _noticeInfo->setDefaultGachaBannerData();

    // 13. missions
    _missionInfo->clearAllMaster();
    _missionInfo->AddAreaMissionMastFromJson(masterData);
    _missionInfo->AddDailyMissionMastFromJson(masterData);
    _missionInfo->AddPowerDailyMissionMastFromJson(masterData);
    _missionInfo->AddPowerDailyMissionRewardMastFromJson(masterData);
    _missionInfo->AddOtomoPomuMissionMastFromJson(masterData);

    // 14. events
    _eventInfo->clearAllMaster();
    _eventInfo->addAllMaster(masterData);

    // 15. event tutorials
    _eventTutorialInfo->clearAllMaster();
    _eventTutorialInfo->AddEventTutorialMastFromJson(masterData);
    _eventTutorialInfo->AddEventTutorialTextMastFromJson(masterData);
    _eventTutorialInfo->AddEventTutorialStageSetMastFromJson(masterData);

    // 16. friend invites
    _friendInviteInfo->clearAllMaster();
    _friendInviteInfo->AddEventInviteMastFromJson(masterData);
    _friendInviteInfo->AddEventInviteRewardMastFromJson(masterData);
    // 17. gardening
    _gardeningInfo->clearAllMaster();
    _gardeningInfo->AddGardeningMaterialGroupMastFromJson(masterData);
    _gardeningInfo->AddGardeningMaterialMastFromJson(masterData);
    _gardeningInfo->AddGardeningTreeMastFromJson(masterData);

    // 18. dojo
    _dojoInfo->clearAllMaster();
    _dojoInfo->AddEventDojoLevelMastFromJson(masterData);
    _dojoInfo->AddEventDojoLevelRewardMastFromJson(masterData);

    // 19. craft
    _craftInfo->clearAllMaster();
    _craftInfo->AddEventCraftConditionMastFromJson(masterData);
    _craftInfo->AddEventCraftDeliverablesMastFromJson(masterData);
    _craftInfo->AddEventCraftExchangeMastFromJson(masterData);
    _craftInfo->AddEventCraftRankingRewardMastFromJson(masterData);

    // 20. dinner
    _dinnerInfo->clearAllMaster();
    _dinnerInfo->AddDinnerStageMastFromJson(masterData);
    _dinnerInfo->AddDinnerStageStarChallengeMastFromJson(masterData);

    // 21. dinner missions
    _dinnerMissionInfo->clearAllMaster();
    _dinnerMissionInfo->AddDinnerDailyMissionMastFromJson(masterData);
    _dinnerMissionInfo->AddDinnerAreaMissionMastFromJson(masterData);

    // 22. beginner missions
    _beginnerMissionInfo->clearAllMaster();
    _beginnerMissionInfo->AddBeginnerMissionMastFromJson(masterData);
    _beginnerMissionInfo->AddBeginnerMissionRewardMastFromJson(masterData);

    // 23. board game
    _sugorokuInfo->clearAllMaster();
    _sugorokuInfo->AddEventSugorokuBoardMapMastFromJson(masterData);
    _sugorokuInfo->AddEventSugorokuBoardBlockMastFromJson(masterData);
    _sugorokuInfo->AddEventSugorokuStageMastFromJson(masterData);
    _sugorokuInfo->AddEventSugorokuBonusStageMastFromJson(masterData);
    _sugorokuInfo->AddEventSugorokuBoostPomuMastFromJson(masterData);
    _sugorokuInfo->AddEventSugorokuItemExchangeCoinMastFromJson(masterData);

    // 24. the character-activity line-up
    _pomukatuInfo->clearAllMaster();
    // 25. go-go missions
    _gogoPomuInfo->clearAllMaster();
    _gogoPomuInfo->AddGogoPomuRewardMastFromJson(masterData);
    return true;
}

void GameManager::setStageMaster(const rapidjson::Value& reply, bool isEvent)
{
    const rapidjson::Value* masterData = JsonUtil::FindMember(reply, "masterData");
    if (!masterData || !masterData->IsObject())
        return;
    if (isEvent) {
        _eventStageInfo->addEventStageInfoFromJson(*masterData, 1);
        return;
    }
    _stageInfo->AddStageSetMastFromJson(*masterData);
    _stageInfo->AddStageSetWallMastFromJson(*masterData);
    _stageInfo->AddStageAddGimmickMastFromJson(*masterData);
    _stageInfo->AddStageRuleChangeMastFromJson(*masterData);
}

void GameManager::deleteStageMaster(int stageId, bool isEvent)
{
    if (isEvent) {
        if (stageId == 0) {
            _eventStageInfo->clearStageMaster();
            return;
        }
        _eventStageInfo->DeleteStageSetMast(stageId);
        _eventStageInfo->DeleteStageSetWallMast(stageId);
        _eventStageInfo->DeleteStageAddGimmickMast(stageId);
        _eventStageInfo->DeleteStageRuleChangeMast(stageId);
        return;
    }
    if (stageId == 0) {
        _stageInfo->clearStageMaster();
        return;
    }
    _stageInfo->DeleteStageSetMast(stageId);
    _stageInfo->DeleteStageSetWallMast(stageId);
    _stageInfo->DeleteStageAddGimmickMast(stageId);
    _stageInfo->DeleteStageRuleChangeMast(stageId);
}

const StageInfo* GameManager::stageHolder() const
{
    if (_gameData->isEventMap() || _gameData->isDinnerMap() ||
        (_gameData->isSugorokuMap() && _sugorokuInfo->isStopStageMode()))
        return nullptr;
    return _stageInfo.get();
}

const StageMast* GameManager::getStageMast(int stageId) const
{
    if (_gameData->isDinnerMap())
        return _dinnerInfo->GetDinnerStageMast(stageId);
    const StageInfo* holder = stageHolder();
    return holder ? holder->GetStageMast(stageId) : nullptr;
}

std::vector<const StageMast*> GameManager::getStageMastList(int mapId) const
{
    const StageInfo* holder = stageHolder();
    return holder ? holder->getStageMastList(mapId) : std::vector<const StageMast*>();
}

const StageMast* GameManager::getNextStageMast(int stageId) const
{
    const StageInfo* holder = stageHolder();
    return holder ? holder->getNextStageMast(stageId) : nullptr;
}

const GameManager::StageMissionList* GameManager::getStageMissionMast(int stageId) const
{
    // The dinner map plays the normal stages' missions.
    if (_gameData->isEventMap() || (_gameData->isSugorokuMap() && _sugorokuInfo->isStopStageMode()))
        return nullptr;
    return _stageInfo->GetStageMissionMast(stageId);
}

const GameManager::StageSetList* GameManager::getStageSetMast(int stageId) const
{
    const StageInfo* holder = stageHolder();
    return holder ? holder->GetStageSetMast(stageId) : nullptr;
}

const GroupedMastMap<int, TutorialStageSetMast>::List*
GameManager::getTutorialStageSetMast(int tutorialId) const
{
    return _tutorialInfo->GetTutorialStageSetMast(tutorialId);
}

std::vector<const StageSetMast*> GameManager::getStageSetMast(int stageId, int phase) const
{
    const StageInfo* holder = stageHolder();
    return holder ? holder->getStageSetMast(stageId, phase) : std::vector<const StageSetMast*>();
}

std::vector<const StageSetMast*> GameManager::getStageInitMast(int stageId) const
{
    const StageInfo* holder = stageHolder();
    return holder ? holder->getStageInitMast(stageId) : std::vector<const StageSetMast*>();
}

std::vector<const StageSetWallMast*> GameManager::getStageWallInitMast(int stageId) const
{
    const StageInfo* holder = stageHolder();
    return holder ? holder->getStageWallInitMast(stageId) : std::vector<const StageSetWallMast*>();
}

std::vector<const StageSetMast*> GameManager::getStagePomuMast(int stageId, int phase) const
{
    const StageInfo* holder = stageHolder();
    return holder ? holder->getStagePomuMast(stageId, phase) : std::vector<const StageSetMast*>();
}

std::vector<const StageSetMast*> GameManager::getStageSetMastForStart(int stageId) const
{
    const StageInfo* holder = stageHolder();
    return holder ? holder->getStageSetMastForStart(stageId) : std::vector<const StageSetMast*>();
}

std::vector<const StageSetMast*> GameManager::getStageSetEmptyMast(int stageId) const
{
    const StageInfo* holder = stageHolder();
    return holder ? holder->getStageSetEmptyMast(stageId) : std::vector<const StageSetMast*>();
}

std::vector<const StageAddGimmickMast*> GameManager::getStageAddGimmickMast(int stageId, int phase) const
{
    std::vector<const StageAddGimmickMast*> rows;
    const StageInfo* holder = stageHolder();
    const StageInfo::AddGimmickList* added = holder ? holder->GetStageAddGimmickMast(stageId) : nullptr;
    if (!added)
        return rows;
    for (const auto& row : *added) {
        if (phase == 0 || row->phase == phase)
            rows.push_back(row.get());
    }
    return rows;
}

bool GameManager::hasBossMission(int stageId) const
{
    const StageMissionList* missions = getStageMissionMast(stageId);
    if (!missions)
        return false;
    for (const auto& row : *missions) {
        if (row->gimmickId == StageInfo::BOSS_GIMMICK_ID)
            return true;
    }
    return false;
}

const StageAdjustMast* GameManager::getStageAdjustMast(int stageId) const
{
    if (_gameData->isEventMap() || (_gameData->isSugorokuMap() && _sugorokuInfo->isStopStageMode()))
        return nullptr;
    return _stageInfo->GetStageAdjustMast(stageId);
}

const GameManager::StageRuleChangeList* GameManager::getStageRuleChangeMast(int stageId) const
{
    if (_gameData->isEventMap())
        return nullptr;
    return _stageInfo->GetStageRuleChangeMast(stageId);
}

const StageRuleChangeMast* GameManager::GetStageRuleChangeMast(int stageId, int leftIndex, int rightIndex) const
{
    if (_gameData->isEventMap())
        return nullptr;
    return _stageInfo->getStageRuleChangeMast(stageId, leftIndex, rightIndex);
}

bool GameManager::existRuleChange(int stageId) const
{
    const StageRuleChangeList* rows = getStageRuleChangeMast(stageId);
    return rows && !rows->empty();
}

bool GameManager::isChallengeableGreatFlag(int stageId) const
{
    return _stageInfo->isChallengeableGreatFlag(stageId);
}

std::set<int> GameManager::getGimmickIdList(int stageId) const
{
    if (_gameData->isEventMap())
        return {};
    return _stageInfo->getGimmickIdList(stageId);
}

void GameManager::setTouchEffectEnabled(bool enabled)
{
    if (_touchEffectLayer)
        _touchEffectLayer->setEffectEnabled(enabled);
}

void GameManager::setTouchEffectVisible(bool visible)
{
    if (_touchEffectLayer)
        _touchEffectLayer->setEffectVisible(visible);
}

void GameManager::setTouchEnabled(bool enabled)
{
    if (_touchEffectLayer)
        _touchEffectLayer->setEnabled(enabled);
}
