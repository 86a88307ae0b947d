#include "App/GameManager.h"

#include "App/GameData.h"
#include "App/PlayerData.h"
#include "Core/CommonUtil.h"
#include "Core/LoadUserKeyError.h"
#include "Core/Platform/CommonPlatform.h"
#include "Data/BossInfo.h"
#include "Data/CommodityInfo.h"
#include "Data/EventInfo.h"
#include "Data/GachaInfo.h"
#include "Data/GameInfo.h"
#include "Data/PomuInfo.h"
#include "Data/SugorokuInfo.h"
#include "Data/TutorialInfo.h"
#include "Game/Pomu/ScoreCount.h"
#include "Http/HttpInfo.h"

#include <chrono>

namespace {

GameManager* s_instance = nullptr;
std::function<int64_t()> s_deviceClock;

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

void GameManager::deleteGameManager()
{
    delete s_instance;
    s_instance = nullptr;
}

GameManager::GameManager()
    : _gameInfo(std::make_unique<GameInfo>()),
      _httpInfo(std::make_unique<HttpInfo>()),
      _gameData(std::make_unique<GameData>()),
      _pomuInfo(std::make_unique<PomuInfo>()),
      _bossInfo(std::make_unique<BossInfo>()),
      _commodityInfo(std::make_unique<CommodityInfo>()),
      _gachaInfo(std::make_unique<GachaInfo>()),
      _tutorialInfo(std::make_unique<TutorialInfo>()),
      _eventInfo(std::make_unique<EventInfo>()),
      _sugorokuInfo(std::make_unique<SugorokuInfo>()),
      _scoreCount(std::make_unique<ScoreCount>())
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

int64_t GameManager::getRealCurrentTimeInMillisec() const
{
    return getDeviceTimeInMillisec() + _serverTimeOffset - _timeCorrection;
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

const TutorialMast* GameManager::getTutorialMast(int tutorialId) const
{
    return _tutorialInfo->GetTutorialMast(tutorialId);
}

const TutorialMast* GameManager::getStartTutorial(int tutorialId) const
{
    return _tutorialInfo->getStartTutorial(tutorialId);
}

const TutorialMast* GameManager::getNextTutorial(int tutorialId) const
{
    return _tutorialInfo->getNextTutorial(tutorialId);
}

void GameManager::reqSetTutorialLog(const std::function<void(HttpData*)>& callback, int tutorialId, int recordType)
{
    _httpInfo->reqSetTutorialLog(callback, tutorialId, recordType);
}

void GameManager::setCompletedTutorial(int tutorialId)
{
    _tutorialInfo->reqSetTutorialLog(tutorialId);
}
