#include "App/GameManager.h"

#include "App/GameData.h"
#include "Data/BossInfo.h"
#include "Data/CommodityInfo.h"
#include "Data/EventInfo.h"
#include "Data/GachaInfo.h"
#include "Data/GameInfo.h"
#include "Data/PomuInfo.h"
#include "Data/SugorokuInfo.h"
#include "Data/TutorialInfo.h"
#include "Http/HttpInfo.h"

#include <chrono>

namespace {

GameManager* s_instance = nullptr;
std::function<int64_t()> s_deviceClock;

constexpr int REVISION_NO = 1;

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
      _sugorokuInfo(std::make_unique<SugorokuInfo>())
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

int64_t GameManager::getRealCurrentTimeInMillisec() const
{
    return getDeviceTimeInMillisec() + _serverTimeOffset - _timeCorrection;
}

int GameManager::getRevisionNo()
{
    return REVISION_NO;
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
