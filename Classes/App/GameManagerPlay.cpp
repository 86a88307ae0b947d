// The game manager's side of a play: the stage play, result, purchase and use
// requests of the map kind being played, and what a finished play leaves in
// my records.

#include "App/GameManager.h"

#include "App/GameData.h"
#include "App/GameLogData.h"
#include "App/PlayerData.h"
#include "Core/CommonUtil.h"
#include "Core/JsonUtil.h"
#include "Core/LocalizedManager.h"
#include "Core/Platform/AppsFlyerUtil.h"
#include "Core/Platform/FirebaseManager.h"
#include "Core/Platform/TapjoyIntegration.h"
#include "Data/DinnerInfo.h"
#include "Data/EventStageInfo.h"
#include "Data/StageInfo.h"
#include "Data/SugorokuInfo.h"
#include "Http/HttpInfo.h"
#include "Master/StageMast.h"

#include <algorithm>

namespace {

// The result codes a finished play opens the map with.
constexpr int RESULT_CLEARED_AGAIN = 101;
// First clear of a stage whose id lies below the progress stage, so the clear fills a gap and does
// not move the front of my progress.
constexpr int RESULT_FIRST_CLEAR_BEHIND = 102;
constexpr int RESULT_FIRST_CLEAR = 104;
constexpr int RESULT_FIRST_CLEAR_LAST_OF_MAP = 105;
// Returned before any stage record is read or written, so a trial clear leaves no score, stars or
// continue count behind.
constexpr int RESULT_TRIAL_CLEAR = 106;
constexpr int RESULT_DOJO = 110;

// What a clear of a stage means for my progress of its map kind.
int clearCode(bool firstClear, int stageId, int progressStageId, bool lastOfMap)
{
    // The order of these checks matters: a repeated clear gives 101 whatever the stage's position,
    // so the two later checks only ever see first clears.
    if (!firstClear)
        return RESULT_CLEARED_AGAIN;
    // With progress at stage 12, a first clear of stage 9 gives 102, while a first clear of stage
    // 12 goes on to give 104, or 105 when it is the last stage of its map.
    if (stageId < progressStageId)
        return RESULT_FIRST_CLEAR_BEHIND;
    return lastOfMap ? RESULT_FIRST_CLEAR_LAST_OF_MAP : RESULT_FIRST_CLEAR;
}

} // namespace

// Builds the request once, then sends it either at once or from the reply of a layout fetch. The
// params and the callback are captured by value because that reply can arrive after this function
// has returned and its arguments are gone.
void GameManager::reqStagePlay(int stageId, const std::vector<int>& useIds, const std::vector<int>& movieIds,
                               const std::vector<int>& freeIds, bool discount, bool forcePlay,
                               const HttpData::Callback& callback)
{
    StagePlayParams params;
    params.stageId = stageId;
    params.useCommodityIdList = useIds;
    params.movieCommodityIdList = movieIds;
    params.freeUseCommodityIdList = freeIds;
    params.discount = discount;
    params.forcePlay = forcePlay;
    params.langId = LocalizedManager::getInstance()->getLangId();
    params.eventId = _gameData->getLastEventId();

    // An accepted play starts the play log with the items it uses.
    const auto send = [this, params, callback] {
        // Wraps the caller's callback so that the play log is already reset and filled by the time
        // the caller learns of the reply.
        const HttpData::Callback accepted = [this, params, callback](HttpData* data) {
            // A missing reply or a nonzero system result leaves the log of the previous play as it
            // was.
            if (data && data->systemResultCode == 0) {
                // Clearing has to come before the adds, otherwise items of an earlier play would
                // stay in the log that makeStageResultParams later turns into the result's lists.
                _gameLogData->clear();
                // The three lists are logged in this order, and an id that stands in two of them
                // is logged twice, once for each use.
                for (const auto* list : {&params.useCommodityIdList, &params.movieCommodityIdList,
                                         &params.freeUseCommodityIdList})
                    for (int id : *list)
                        _gameLogData->addItemUseLog(id);
            }
            // Runs for refused and missing replies too, so the caller must check the data itself.
            if (callback)
                callback(data);
        };
        // Each map kind has its own play request, but all of them take the same params and the
        // same wrapped callback; only the two normal kinds share one.
        switch (_gameData->getLastMapType()) {
        case MapInfo::EVENT:
            _httpInfo->reqEventStagePlay(accepted, params);
            return;
        case MapInfo::DINNER:
            _httpInfo->reqDinnerStagePlay(accepted, params);
            return;
        case MapInfo::FEST:
            _httpInfo->reqFestStagePlay(accepted, params);
            return;
        case MapInfo::DOJO:
            _httpInfo->reqDojoStagePlay(accepted, params);
            return;
        case MapInfo::CRAFT:
            _httpInfo->reqCraftStagePlay(accepted, params);
            return;
        case MapInfo::SUGOROKU:
            _httpInfo->reqSugorokuStagePlay(accepted, params);
            return;
        case MapInfo::NORMAL:
        case MapInfo::NORMAL_OTHER:
            _httpInfo->reqStagePlay(accepted, params);
            return;
        }
    };
    // A stage whose layout rows are not here yet fetches them first.
    const bool haveLayout = !getStageSetMast(stageId, 1).empty() || !getStageInitMast(stageId).empty();
    // Rows of either kind are enough to skip the fetch, so a stage that has only init rows is
    // played without asking the server for its layout.
    if (haveLayout) {
        send();
        return;
    }
    const bool isEvent = playsEventStage();
    // The fetched rows are appended: whatever the stage held goes first, so a refetch never doubles them.
    deleteStageMaster(stageId, isEvent);
    _httpInfo->reqGetStageMasterData(
        [send](HttpData* data) {
            if (data)
                send();
        },
        stageId, isEvent, _gameData->getLastEventId());
}

// Digest over six numbers of the result joined by colons. Sequence 12, stage 5, score 3000, 2
// stars, 4 moves left and no continue give the MD5 of "12:5:3000:2:4:0". Field order and
// separators are part of the value, so changing either changes every digest.
std::string GameManager::makeMnpInfo(const StageResultParams& params)
{
    return CommonUtil::getMD5(std::to_string(params.stagePlaySeq) + ":" + std::to_string(params.stageId) +
                              ":" + std::to_string(params.score) + ":" + std::to_string(params.star) + ":" +
                              std::to_string(params.residualMove) + ":" +
                              std::to_string(params.continueCount));
}

// Digest over the three JSON lists, joined without a separator in the order turns, gimmicks,
// commodities. It hashes the very strings that are sent, so they must not be reformatted
// afterwards.
std::string GameManager::makeMatchString(const StageResultParams& params)
{
    return CommonUtil::getMD5(params.eachTurnResultList + params.playGimmickList + params.useCommodityList);
}

// Gathers the result from the stage info, the game data, my player data and the play log. Nothing
// is changed here, so it can be called again for the same play and reads the state as it is at
// that moment.
StageResultParams GameManager::makeStageResultParams(EStagePlayResultType type) const
{
    StageResultParams params;
    params.stagePlaySeq = _stageInfo->getStagePlaySeq();
    params.stageId = _gameData->getLastStageId();
    params.score = _gameData->getScore();
    params.star = _gameData->getStarNum();
    params.playResultType = type;
    // A negative count is sent as 0, so -1 becomes 0, and the digest below is made from the
    // corrected value.
    params.residualMove = std::max(_gameData->getResidualTapCount(), 0);
    params.continueCount = _gameData->getContinueCount();
    params.skillCoin = _gameData->getSkillCoin();
    params.gimmickCoin = _gameData->getGimmickCoin();
    // Before my player data exists there are no points to read, and 0 is sent.
    params.activeSkillPoint = _myPlayerData ? _myPlayerData->getActiveSkillPoint() : 0;
    params.eventPoint = _gameData->getEventPoint();
    params.eachTurnResultList = _gameLogData->toEachTurnResultListJson();
    params.playGimmickList = _gameLogData->toPlayGimmickListJson();
    params.useCommodityList = _gameLogData->toUseCommodityListJson();
    params.eventDrumPartyPoint = _gameData->getEventDramPartyPoint();
    params.eventId = _gameData->getLastEventId();
    // Both digests read fields of params, so they must come after all the assignments above. A
    // score or list changed after this point would no longer match its digest.
    params.mnpInfo = makeMnpInfo(params);
    params.matchString = makeMatchString(params);
    return params;
}

void GameManager::reqSetPlayStageResult(const HttpData::Callback& callback, EStagePlayResultType type)
{
    _httpInfo->reqSetPlayStageResult(callback, _gameData->getLastMapType(), _gameData->getIsTrialStage(),
                                     makeStageResultParams(type));
}

void GameManager::reqBuyCommodity(const HttpData::Callback& callback, int commodityId, bool discount)
{
    // Four event-like kinds share one purchase request and pass the map type along to tell them
    // apart; dinner, sugoroku and normal maps have requests of their own.
    switch (_gameData->getLastMapType()) {
    case MapInfo::EVENT:
    case MapInfo::FEST:
    case MapInfo::DOJO:
    case MapInfo::CRAFT:
        _httpInfo->reqEventBuyCommodity(callback, _gameData->getLastMapType(), commodityId, discount);
        return;
    case MapInfo::DINNER:
        _httpInfo->reqDinnerBuyCommodity(callback, commodityId, discount);
        return;
    case MapInfo::SUGOROKU:
        // This request takes the discount as an enum where the others take a bool, hence the
        // conversion.
        _httpInfo->reqSugorokuBuyCommodity(
            callback, commodityId, discount ? HttpInfo::DiscountFlag::ON : HttpInfo::DiscountFlag::OFF, 0);
        return;
    case MapInfo::NORMAL:
    case MapInfo::NORMAL_OTHER:
        _httpInfo->reqBuyCommodity(callback, commodityId, discount);
        return;
    }
}

void GameManager::reqUseCommodity(const HttpData::Callback& callback, int commodityId, bool freeItem,
                                  bool showLoading)
{
    _httpInfo->reqUseCommodity(callback, _gameData->getLastMapType(), _gameData->getIsTrialStage(),
                               commodityId, freeItem, showLoading);
}

void GameManager::reqUseSkill(int pomuId)
{
    _httpInfo->reqUseSkill(_gameData->getLastMapType(), _gameData->getIsTrialStage(), pomuId);
}

void GameManager::reqStageScoreRanking(const HttpData::Callback& callback, int stageId)
{
    _httpInfo->reqStageScoreRanking(callback, _gameData->getLastMapType(), stageId);
}

void GameManager::reqGetDropGardeningMaterial(const HttpData::Callback& callback)
{
    _httpInfo->reqGetDropGardeningMaterial(callback);
}

// The reply itself is ignored: the callback is run whether or not data arrived, so it signals only
// that the request has ended.
void GameManager::reqGetOfferwallRewardList(bool skyflag, bool rewardAds,
                                            const std::function<void()>& callback)
{
    _httpInfo->reqGetOfferwallRewardList(
        [callback](HttpData*) {
            if (callback)
                callback();
        },
        skyflag, rewardAds);
}

// Returns false, without sending anything or running the callback, while my player data is
// missing. True means only that the request was sent; the amounts are current once the callback
// runs.
bool GameManager::reqGetPlayerPurchaseData(const std::function<void()>& callback)
{
    if (!checkGetPlayerPurchaseData())
        return false;
    _httpInfo->reqGetPlayerPurchaseData([this, callback](HttpData* data) {
        if (!data)
            return;
        const rapidjson::Value& reply = data->getResponseJson();
        // A key missing from the reply sets its amount to 0 and does not keep the old one.
        _purchaseData.paidRuby = JsonUtil::ExtractInt(reply, "paidRuby", 0);
        _purchaseData.freeRuby = JsonUtil::ExtractInt(reply, "freeRuby", 0);
        _purchaseData.paidCoin = JsonUtil::ExtractInt(reply, "paidCoin", 0);
        _purchaseData.freeCoin = JsonUtil::ExtractInt(reply, "freeCoin", 0);
        if (callback)
            callback();
    });
    return true;
}

// The record comes from the holder of the current map kind; every kind other than event and dinner
// falls through to my player data. A stage without a record counts as 0 continues.
int GameManager::getPlayerLastStageContinueCount() const
{
    const int stageId = _gameData->getLastStageId();
    const PlayerStageData* record = nullptr;
    if (_gameData->isEventMap())
        record = _eventStageInfo->getPlayerStageData(stageId);
    else if (_gameData->isDinnerMap())
        record = _dinnerInfo->getPlayerStageData(stageId);
    else if (_myPlayerData)
        record = _myPlayerData->getPlayerStageData(stageId);
    return record ? record->continueCount : 0;
}

// Counts one more continue on a stage that has no stars yet and resets the count to 0 on one that
// has. No record becomes a record with count 1, a count of 2 becomes 3, and a stage with 2 stars
// goes to 0. Score and stars are written back unchanged.
void GameManager::incrementPlayerStageContinueCountIfNotCleared()
{
    const int stageId = _gameData->getLastStageId();
    if (_gameData->isEventMap()) {
        const PlayerStageData* record = _eventStageInfo->getPlayerStageData(stageId);
        // A stage never recorded starts from zeros, in the order stage id, score, stars,
        // continues.
        const PlayerStageData kept = record ? *record : PlayerStageData{stageId, 0, 0, 0};
        _eventStageInfo->addPlayerStageData(stageId, kept.score, kept.starCount,
                                            kept.starCount > 0 ? 0 : kept.continueCount + 1);
        return;
    }
    if (_gameData->isDinnerMap()) {
        const PlayerStageData* record = _dinnerInfo->getPlayerStageData(stageId);
        const PlayerStageData kept = record ? *record : PlayerStageData{stageId, 0, 0, 0};
        _dinnerInfo->addPlayerStageData(stageId, kept.score, kept.starCount,
                                        kept.starCount > 0 ? 0 : kept.continueCount + 1);
        return;
    }
    if (!_myPlayerData)
        return;
    const PlayerStageData* record = _myPlayerData->getPlayerStageData(stageId);
    PlayerStageData updated = record ? *record : PlayerStageData{stageId, 0, 0, 0};
    updated.continueCount = updated.starCount > 0 ? 0 : updated.continueCount + 1;
    _myPlayerData->setPlayerStageData(updated);
}

// Saves the finished play as my record and returns the code the map opens with. The kinds that
// keep no record here leave first, so a trial stage on a dojo map gives 110, not 106. At least one
// star is saved because a record with 0 stars counts as not cleared, and the next clear would pass
// for a first one again.
int GameManager::updatePlayStageResult()
{
    const int stageId = _gameData->getLastStageId();
    const int score = _gameData->getScore();
    // A cleared play has at least its first flag.
    const int stars = std::max(_gameData->getStarNum(), 1);
    if (_gameData->isDojoMap())
        return RESULT_DOJO;
    if (_gameData->isFestMap() || _gameData->isCraftMap() || _gameData->isSugorokuMap())
        return RESULT_CLEARED_AGAIN;
    if (_gameData->getIsTrialStage())
        return RESULT_TRIAL_CLEAR;

    if (_gameData->isEventMap()) {
        const PlayerStageData* record = _eventStageInfo->getPlayerStageData(stageId);
        // Must be decided before the write below, which stores at least one star and so ends the
        // state being tested.
        const bool firstClear = !record || record->starCount <= 0;
        const int progress = _eventStageInfo->getProgressStageId();
        // Score and stars each keep their own best: a play of 900 with 3 stars over a record of
        // 1200 with 2 stars saves 1200 and 3. The continue count is carried over.
        _eventStageInfo->addPlayerStageData(stageId, std::max(score, record ? record->score : 0),
                                            std::max(stars, record ? record->starCount : 0),
                                            record ? record->continueCount : 0);
        const int code =
            clearCode(firstClear, stageId, progress, _eventStageInfo->isLastStageAtSameMap(stageId));
        // The code is worked out first, from the progress as it stood before this clear, and only
        // then is the stage id updated.
        _eventStageInfo->updateStageId();
        return code;
    }
    if (_gameData->isDinnerMap()) {
        const PlayerStageData* record = _dinnerInfo->getPlayerStageData(stageId);
        const bool firstClear = !record || record->starCount <= 0;
        const int progress = _dinnerInfo->getProgressStageId();
        _dinnerInfo->addPlayerStageData(stageId, std::max(score, record ? record->score : 0),
                                        std::max(stars, record ? record->starCount : 0),
                                        record ? record->continueCount : 0);
        // The same condition that makes clearCode give 104 or 105, so repeated clears and gaps
        // filled behind the progress are not reported as level victories.
        if (firstClear && stageId >= progress) {
            AppsFlyerUtil::measureDinnerLevelVictoryEvent(stageId);
            FirebaseManager::getInstance()->dinnerLevelVictoryEvent(stageId);
        }
        return clearCode(firstClear, stageId, progress, _dinnerInfo->isLastStageAtSameMap(stageId));
    }

    // Without my player data there is no place to save the record, so the clear is treated like a
    // repeated one.
    if (!_myPlayerData)
        return RESULT_CLEARED_AGAIN;
    const PlayerStageData* record = _myPlayerData->getPlayerStageData(stageId);
    const bool firstClear = !record || record->starCount <= 0;
    const int progress = _myPlayerData->getProgressStageId();
    PlayerStageData updated{stageId, std::max(score, record ? record->score : 0),
                            std::max(stars, record ? record->starCount : 0),
                            record ? record->continueCount : 0};
    _myPlayerData->setPlayerStageData(updated);
    if (firstClear && stageId >= progress) {
        TapjoyIntegration::setUserLevel(stageId);
        AppsFlyerUtil::measureLevelVictoryEvent(stageId);
        FirebaseManager::getInstance()->levelVictoryEvent(stageId);
    }
    // Stands outside the condition above, so repeated clears of normal stages are reported here as
    // well.
    AppsFlyerUtil::measureStageClearEvent(stageId);
    return clearCode(firstClear, stageId, progress, _stageInfo->isLastStageAtSameMap(stageId));
}

bool GameManager::checkGetPlayerPurchaseData() const
{
    return _myPlayerData != nullptr;
}
