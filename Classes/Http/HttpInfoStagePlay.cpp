// Requests and readers of the stage play, stage result and in-play operations of every map kind.

#include "Http/HttpInfo.h"

#include "App/GameData.h"
#include "App/GameManager.h"
#include "Core/EventManager.h"
#include "Core/EventName.h"
#include "Core/JsonUtil.h"
#include "Data/CraftInfo.h"
#include "Data/DojoInfo.h"
#include "Data/EventInfo.h"
#include "Data/NoticeInfo.h"
#include "Data/PomuInfo.h"
#include "Data/ReplyArray.h"
#include "Data/StageInfo.h"
#include "Data/SugorokuInfo.h"
#include "Game/Pomu/ScoreCount.h"
#include "Http/HttpParams.h"

#include <climits>
#include <map>

namespace {

using EMapType = MapInfo::EMapType;

// The operation of one map kind for a per-kind request family, in the order normal, trial, event, fest,
// dinner, dojo, craft, board game.
struct KindPaths {
    // The tables below fill these members by position and they all have one type, so two entries
    // in the wrong order would still compile and would send requests of one map kind to the
    // operation of another.
    EProtocol normal, trial, event, fest, dinner, dojo, craft, sugoroku;

    // The trial flag counts only for kinds without a case of their own: of(MapInfo::EVENT, true)
    // still gives the event operation, while of(MapInfo::NORMAL, true) gives the trial one.
    // Callers can therefore pass the flag along without looking at the map kind.
    [[nodiscard]] EProtocol of(EMapType mapType, bool trial) const
    {
        switch (mapType) {
        case MapInfo::EVENT:
            return event;
        case MapInfo::FEST:
            return fest;
        case MapInfo::DINNER:
            return dinner;
        case MapInfo::DOJO:
            return dojo;
        case MapInfo::CRAFT:
            return craft;
        case MapInfo::SUGOROKU:
            return sugoroku;
        default:
            // The parameter hides the member of the same name, so the member has to be reached
            // through this.
            return trial ? this->trial : normal;
        }
    }
};

// Used by reqSetPlayStageResult. For example, of(MapInfo::DINNER, false) picks the fifth entry,
// PROTOCOL_DINNER_STAGE_PLAY_RESULT.
constexpr KindPaths RESULT_PATHS = {PROTOCOL_STAGE_PLAY_RESULT,      PROTOCOL_TRIAL_STAGE_PLAY_RESULT,
                                    PROTOCOL_EVENT_STAGE_PLAY_RESULT, PROTOCOL_FEST_STAGE_PLAY_RESULT,
                                    PROTOCOL_DINNER_STAGE_PLAY_RESULT, PROTOCOL_DOJO_STAGE_PLAY_RESULT,
                                    PROTOCOL_CRAFT_STAGE_PLAY_RESULT, PROTOCOL_SUGOROKU_STAGE_PLAY_RESULT};
// Same order as above. A new map kind needs a member in KindPaths, a case in its switch and an
// entry in each of the three tables: without the case it would fall to the normal operation.
constexpr KindPaths USE_COMMODITY_PATHS = {PROTOCOL_USE_COMMODITY,      PROTOCOL_TRIAL_STAGE_USE_COMMODITY,
                                           PROTOCOL_EVENT_USE_COMMODITY, PROTOCOL_FEST_USE_COMMODITY,
                                           PROTOCOL_DINNER_USE_COMMODITY, PROTOCOL_DOJO_USE_COMMODITY,
                                           PROTOCOL_CRAFT_USE_COMMODITY, PROTOCOL_SUGOROKU_USE_COMMODITY};
constexpr KindPaths USE_SKILL_PATHS = {PROTOCOL_USE_SKILL,        PROTOCOL_TRIAL_USE_SKILL, PROTOCOL_EVENT_USE_SKILL,
                                       PROTOCOL_FEST_USE_SKILL,   PROTOCOL_DINNER_USE_SKILL, PROTOCOL_DOJO_USE_SKILL,
                                       PROTOCOL_CRAFT_USE_SKILL,  PROTOCOL_SUGOROKU_USE_SKILL};

using ErrCode = HttpException::ErrCode;

void refuse(const std::string& what)
{
    // Control does not return to the caller, so the checks below can use what they tested without
    // an else branch.
    throw HttpException(ErrCode::BAD_DATA, what + " unusable");
}

// The play's rewards: an array whose amounts are counts, one commodity's amounts adding up within an int.
void checkRewardList(const rapidjson::Value& reply)
{
    const rapidjson::Value* rewards = JsonUtil::FindMember(reply, "rewardList");
    if (!rewards)
        return;
    // The array test comes first because the loop below calls GetArray, which RapidJSON allows on
    // arrays only.
    if (!rewards->IsArray() || !ReplyArray::rowCountsFit(reply, "rewardList", {"amount"}))
        refuse("rewardList");
    // Summed per commodity, in a type wider than the amounts, and compared after each addition.
    // Two rows of 1500000000 for the same commodity reach 3000000000 and are refused; the same
    // amounts under two different ids pass. A commodity seen for the first time starts from 0, as
    // std::map creates it.
    std::map<int, long long> sums;
    for (const auto& row : rewards->GetArray()) {
        if ((sums[JsonUtil::ExtractInt(row, "commodityId", 0)] += JsonUtil::ExtractInt(row, "amount", 0)) > INT_MAX)
            refuse("rewardList sum");
    }
}

bool isEventKind(EMapType mapType)
{
    // True for the kinds whose requests carry an "eventId". The dinner map is not among them
    // although it has operations of its own. The play, result, commodity and skill requests all
    // ask here, so a kind added to this list changes all four.
    return mapType == MapInfo::EVENT || mapType == MapInfo::FEST || mapType == MapInfo::DOJO ||
           mapType == MapInfo::CRAFT || mapType == MapInfo::SUGOROKU;
}

// The result codes a stage play or result of the kind lets through to its caller.
std::vector<int> playCodes(EMapType mapType, bool purchase)
{
    // A copy, so the codes added below do not get into the shared list. Starting a play passes
    // purchase as true and gets the shop codes as well; sending a result passes false.
    std::vector<int> codes = purchase ? HttpInfo::SHOP_CHANGED_CODES : std::vector<int>();
    codes.push_back(10902);
    // The two tests are separate because the board game takes both additions. Its result lets
    // 10902, 12002, 12003, 12004 and 17001 through, a festival result the first four, and a normal
    // one 10902 alone.
    if (mapType == MapInfo::FEST || mapType == MapInfo::SUGOROKU)
        codes.insert(codes.end(), {12002, 12003, 12004});
    if (mapType == MapInfo::SUGOROKU)
        codes.push_back(17001);
    return codes;
}

std::string playParams(const StagePlayParams& play, bool withEvent)
{
    HttpParams params;
    params.add("stageId", play.stageId)
        .add("serialClearCount", play.serialClearCount)
        .add("useCommodityIdList", play.useCommodityIdList)
        .add("movieCommodityIdList", play.movieCommodityIdList)
        .add("freeUseCommodityIdList", play.freeUseCommodityIdList)
        .addFlag("discountFlg", play.discount)
        .add("langId", play.langId)
        .addFlag("forcePlayFlg", play.forcePlay);
    // Left out altogether for the other kinds rather than sent empty, so an id left in the
    // parameters of a normal play does not reach the server.
    if (withEvent)
        params.add("eventId", play.eventId);
    return params.str();
}

// The play in progress as every in-play request names it.
void addCurrentPlay(HttpParams& params, bool withEvent)
{
    GameManager* manager = GameManager::getInstance();
    StageInfo* stages = manager->getStageInfo();
    // The sequence number and stage id come from StageInfo, where receiveStagePlay stored them, so
    // these requests make sense only after a play has been started.
    params.add("stagePlaySeq", static_cast<int64_t>(stages->getStagePlaySeq()))
        .add("stageId", stages->getCurrentStageId());
    // Taken from the game data and not from the caller: the event last entered has to be the one
    // being played for the request to name the right event.
    if (withEvent)
        params.add("eventId", manager->getGameData()->getLastEventId());
}

} // namespace

void HttpInfo::playStage(EProtocol protocol, MapInfo::EMapType mapType, const HttpData::Callback& callback,
                         const StagePlayParams& params)
{
    const bool eventKind = isEventKind(mapType);
    // A play of an event kind without an event id is not sent. The callback is called at once with
    // a null pointer, before this function returns, so callers must be ready both for null data
    // and for an answer that comes while they are still in the call.
    if (eventKind && params.eventId.empty()) {
        if (callback)
            callback(nullptr);
        return;
    }
    // One reader serves all map kinds. It is not told the kind but goes by which members the reply
    // carries.
    enqueue(protocol, getProtocolName(protocol), playParams(params, eventKind), callback, true,
            [](HttpData& data) { receiveStagePlay(data.getResponseJson()); }, playCodes(mapType, true));
}

void HttpInfo::receiveStagePlay(const rapidjson::Value& reply)
{
    // The lotted kinds are looked over before anything is stored: a bad list leaves the play as it was.
    std::vector<int> lotted;
    // A missing list is not an error: the held one is then kept, whereas an empty array replaces
    // it with an empty list.
    const rapidjson::Value* list = JsonUtil::FindMember(reply, "lottedList");
    if (list) {
        if (!list->IsArray())
            throw HttpException(HttpException::ErrCode::BAD_DATA, "lottedList is no array");
        for (const auto& id : list->GetArray()) {
            // One entry that is not an int refuses the whole reply. The ids gathered so far are
            // lost with the local vector, and StageInfo has not been touched.
            if (!id.IsInt())
                throw HttpException(HttpException::ErrCode::BAD_DATA, "lottedList holds no pomu id");
            lotted.push_back(id.GetInt());
        }
    }
    StageInfo* stages = GameManager::getInstance()->getStageInfo();
    // The first name found wins and ends the loop: a reply with only "eventStagePlaySeq" stores
    // that one. With none of the three the held number stays; one that is there but cannot be read
    // is stored as -1.
    for (const char* key : {"stagePlaySeq", "eventStagePlaySeq", "dinnerStagePlaySeq"}) {
        if (JsonUtil::FindMember(reply, key)) {
            stages->setStagePlaySeq(JsonUtil::ExtractInt64(reply, key, -1));
            break;
        }
    }
    // The event reply may name another stage than the one held as current. The held id is the
    // fallback, so an unreadable value changes nothing.
    if (JsonUtil::FindMember(reply, "eventStageId"))
        stages->setCurrentStageId(JsonUtil::ExtractInt(reply, "eventStageId", stages->getCurrentStageId()));
    // After the stage id: the mission rows of the stage played pick their kinds from the lotted list.
    if (list)
        stages->setLottedPomuId(lotted);
    // Written on every start and not only when the member is there, so the state of the last play
    // is not carried over. Only the value 1 turns it on; a missing member reads as 0 and turns it
    // off.
    stages->setAdjustStatus(JsonUtil::ExtractInt(reply, "adjustStatus", 0) == 1);
    // Every play start says the festival balloon bonus; a reply without it has none.
    GameManager::getInstance()->getEventInfo()->updateFestScoreBalloonBonus(reply);
}

void HttpInfo::receiveSetPlayStageResult(const rapidjson::Value& reply, MapInfo::EMapType mapType)
{
    GameManager* manager = GameManager::getInstance();
    EventInfo* events = manager->getEventInfo();
    NoticeInfo* notices = manager->getNoticeInfo();
    // Two map kinds share the normal result. The overtakes are wider than that and take in the
    // dinner map, so the two flags must not be swapped for each other.
    const bool normal = mapType == MapInfo::NORMAL || mapType == MapInfo::NORMAL_OTHER;
    const bool overtakes = normal || mapType == MapInfo::DINNER;
    // The whole reply is looked over before its first part is stored: a refused reply has stored nothing.
    checkRewardList(reply);
    // The checks from here on depend on the map kind, and each one answers for a store further
    // down. A new store that can fail needs its check in this block, or it could stop halfway
    // through a result.
    if (mapType == MapInfo::DOJO)
        checkDojoStageResult(reply);
    if (mapType == MapInfo::CRAFT && !manager->getCraftInfo()->canAddCraftItemFromJson(reply))
        refuse("craft result");
    if (mapType == MapInfo::SUGOROKU) {
        const rapidjson::Value* boardRewards = JsonUtil::FindMember(reply, "sugorokuRewardList");
        // The list may be missing, but if present it must be an array, because the loop that
        // stores it calls GetArray without a further test.
        if (boardRewards && (!boardRewards->IsArray() || !ReplyArray::rowCountsFit(reply, "sugorokuRewardList", {"amount"})))
            refuse("sugorokuRewardList");
    }
    if (mapType == MapInfo::FEST && !events->canUpdateFestResultFromJson(reply))
        refuse("festival result");
    // Both parts are tested before either is stored, so a bad pouch part also keeps the event
    // rewards out.
    if (normal && (!events->canSetClearCpEventRewardListFromJson(reply) || !events->canSetMapPouchGetDataFromJson(reply)))
        refuse("stage result");
    if (overtakes && !notices->canAddOverTakeDataFromJson(reply))
        refuse("overtakes");

    // Stores what belongs to one map kind. The dinner map has no branch, as its result differs
    // only in the flags and overtakes below. Where a store's answer is dropped, the matching check
    // above has already given it.
    if (mapType == MapInfo::DOJO) {
        receiveDojoStageResult(reply);
    } else if (mapType == MapInfo::CRAFT) {
        (void)manager->getCraftInfo()->addCraftItemFromJson(reply);
        // Both values are written on every crafting result: a reply without a target sets item 0
        // with count 0 in place of the earlier one.
        manager->getCraftInfo()->setTargetCraftItem(JsonUtil::ExtractInt(reply, "targetCraftItemId", 0),
                                                    JsonUtil::ExtractInt(reply, "targetCraftItemCount", 0));
    } else if (mapType == MapInfo::SUGOROKU) {
        const rapidjson::Value* boardRewards = JsonUtil::FindMember(reply, "sugorokuRewardList");
        SugorokuData& board = manager->getSugorokuInfo()->getSugorokuData();
        // A reply that does not give the streak sets it to 0, and the cleared reward list below
        // stays empty if the reply brings no board rewards. Neither keeps values of the last play.
        board.setStageClearStreak(JsonUtil::ExtractInt(reply, "stageClearStreak", 0));
        // What the play won on the board; the map moves it to the pending rewards once its dialogs close.
        board.clearSugorokuRewardList_result();
        if (boardRewards) {
            for (const auto& row : boardRewards->GetArray())
                board.addSugorokuRewardData_result(
                    JsonUtil::ExtractInt(row, "rewardType", 0), JsonUtil::ExtractInt(row, "commodityId", 0),
                    JsonUtil::ExtractInt(row, "paramId", 0), JsonUtil::ExtractInt(row, "amount", 0));
        }
    } else if (mapType == MapInfo::FEST) {
        (void)events->updateFestResultFromJson(reply);
    } else if (normal) {
        (void)events->setClearCpEventRewardListFromJson(reply);
        (void)events->setMapPouchGetDataFromJson(reply);
    }

    // What every map kind's result says: the high score, the score report, the play's rewards.
    notices->setHiScoreUpdateFlag(JsonUtil::ExtractInt(reply, "hiScoreUpdateFlg", 0) != 0);
    // The dinner map reports its two records under names of its own, so the names are picked here
    // while the flags end in the same place. A flag missing from the reply counts as not set,
    // which also wipes the flags of the previous result.
    const bool dinner = mapType == MapInfo::DINNER;
    notices->setRecordUpdateFlags(
        JsonUtil::ExtractInt(reply, dinner ? "dinnerWorldRecordUpdateFlg" : "worldRecordUpdateFlg", 0) != 0,
        JsonUtil::ExtractInt(reply, dinner ? "dinnerMonthlyBestScoreUpdateFlg" : "monthlyBestScoreUpdateFlg", 0) != 0);
    manager->getScoreCount()->setScoreReportFlag(JsonUtil::ExtractInt(reply, "scoreReportFlg", 0) != 0);
    StageInfo* stages = manager->getStageInfo();
    // Emptied first, so a play without rewards shows none instead of those of the play before. The
    // sums checked at the top are per commodity id, the same id each reward is added under here.
    stages->clearStageRewardList();
    JsonUtil::Every(reply, "rewardList", [stages](const rapidjson::Value& row) {
        (void)stages->addStageReward(JsonUtil::ExtractInt(row, "commodityId", 0), JsonUtil::ExtractInt(row, "amount", 0));
    });
    // The pack sales the play opened, announced by the map; the dinner map has none.
    if (mapType != MapInfo::DINNER) {
        // Clearing is part of the block, so a dinner result neither adds pack sales nor drops the
        // ones still held from an earlier result.
        notices->clearPackSaleId();
        JsonUtil::Every(reply, "packSaleList", [notices](const rapidjson::Value& row) {
            const std::string id = JsonUtil::ExtractString(row, "packSaleId", "");
            // A row without a usable id comes out as an empty string and is skipped, so the map
            // gets no announcement for a sale it could not name.
            if (!id.empty())
                notices->addPackSaleId(id);
        });
    }
    // Friends overtaken on the normal and dinner maps replace the notices of the last result.
    if (overtakes) {
        // Done only for the kinds whose overtakes were checked above; results of other kinds leave
        // the held notices alone.
        notices->clearOverTakeData();
        (void)notices->addOverTakeDataFromJson(reply);
    }
    // The map shows the companion mission moving from its old state to this one.
    if (JsonUtil::FindMember(reply, "otomoPomuMissionId"))
        manager->getPomuInfo()->setOtomoPomuMissionFromJson(reply, true);
}

void HttpInfo::reqStagePlay(const HttpData::Callback& callback, const StagePlayParams& params)
{
    // Read when the play starts. The map kind handed on is NORMAL either way, so a trial play is
    // sent without an event id and lets the same codes through as a normal one.
    const bool trial = GameManager::getInstance()->getGameData()->getIsTrialStage();
    playStage(trial ? PROTOCOL_TRIAL_STAGE_PLAY : PROTOCOL_STAGE_PLAY, MapInfo::NORMAL, callback, params);
}

void HttpInfo::reqEventStagePlay(const HttpData::Callback& callback, const StagePlayParams& params)
{
    playStage(PROTOCOL_EVENT_STAGE_PLAY, MapInfo::EVENT, callback, params);
}

void HttpInfo::reqDinnerStagePlay(const HttpData::Callback& callback, const StagePlayParams& params)
{
    // The dinner map is no event kind, so an empty event id in the parameters does not stop this
    // play, and a filled one is not sent.
    playStage(PROTOCOL_DINNER_STAGE_PLAY, MapInfo::DINNER, callback, params);
}

void HttpInfo::reqFestStagePlay(const HttpData::Callback& callback, const StagePlayParams& params)
{
    // Like the event, dojo, crafting and board game starts, this one needs params.eventId; with an
    // empty one the callback gets a null pointer and nothing goes out.
    playStage(PROTOCOL_FEST_STAGE_PLAY, MapInfo::FEST, callback, params);
}

void HttpInfo::reqDojoStagePlay(const HttpData::Callback& callback, const StagePlayParams& params)
{
    playStage(PROTOCOL_DOJO_STAGE_PLAY, MapInfo::DOJO, callback, params);
}

void HttpInfo::reqCraftStagePlay(const HttpData::Callback& callback, const StagePlayParams& params)
{
    playStage(PROTOCOL_CRAFT_STAGE_PLAY, MapInfo::CRAFT, callback, params);
}

void HttpInfo::reqSugorokuStagePlay(const HttpData::Callback& callback, const StagePlayParams& params)
{
    playStage(PROTOCOL_SUGOROKU_STAGE_PLAY, MapInfo::SUGOROKU, callback, params);
}

void HttpInfo::reqSetPlayStageResult(const HttpData::Callback& callback, MapInfo::EMapType mapType, bool trial,
                                     const StageResultParams& result)
{
    // The trial flag comes from the caller here, unlike in reqStagePlay, which asks the game data.
    // It must match the kind the play was started with, or the result goes to another operation
    // than the start did.
    const EProtocol protocol = RESULT_PATHS.of(mapType, trial);
    HttpParams params;
    // The dinner result names the sequence number differently from all other kinds. Only the
    // result does so: addCurrentPlay sends "stagePlaySeq" on the dinner map too.
    params.add(mapType == MapInfo::DINNER ? "dinnerStagePlaySeq" : "stagePlaySeq", result.stagePlaySeq)
        .add("stageId", result.stageId)
        .add("score", result.score)
        .add("star", result.star)
        .add("playResultType", result.playResultType)
        .add("residualMove", result.residualMove)
        .add("tutorialId", result.tutorialId)
        .add("continueCount", result.continueCount)
        .add("skillCoin", result.skillCoin)
        .add("gimmickCoin", result.gimmickCoin)
        .add("activeSkillPoint", result.activeSkillPoint)
        .add("eventPoint", result.eventPoint)
        .addRaw("eachTurnResultList", result.eachTurnResultList, "[]")
        .addRaw("playGimmickList", result.playGimmickList, "[]")
        .addRaw("useCommodityList", result.useCommodityList, "[]")
        .add("eventDrumPartyPoint", result.eventDrumPartyPoint)
        .add("mnpInfo", result.mnpInfo)
        .add("matchString", result.matchString);
    if (isEventKind(mapType))
        params.add("eventId", result.eventId);
    // The map kind is captured by value because the reader runs when the reply arrives, after this
    // function has returned. The reply has to be read by the kind that was played, since it is not
    // asked for its own.
    enqueue(
        protocol, getProtocolName(protocol), params.str(), callback, true,
        [mapType](HttpData& data) { receiveSetPlayStageResult(data.getResponseJson(), mapType); },
        playCodes(mapType, false));
}

void HttpInfo::checkDojoStageResult(const rapidjson::Value& reply)
{
    // This function stores nothing: it returns if the reply can be used and throws if not. All its
    // parts may be missing except where the checks called here demand them.
    checkRewardList(reply);
    // A dojo level is -1 (none) or above.
    if (!ReplyArray::intsFit(reply, {"preDojoLevel", "nowDojoLevel"}, -1) ||
        !ReplyArray::countsFit(reply, {"dojoLevelStepCount"}))
        refuse("dojo levels");
    if (!GameManager::getInstance()->getDojoInfo()->canAddDojoLevelRankingListFromJson(reply))
        refuse("dojo ranking");
}

void HttpInfo::receiveDojoStageResult(const rapidjson::Value& reply)
{
    DojoInfo* dojo = GameManager::getInstance()->getDojoInfo();
    // Results that come through receiveSetPlayStageResult have passed this already. Repeating it
    // here keeps the rule for any other way in: nothing is stored unless the whole reply is
    // usable. It also makes sure that a reward list is an array before its first row is taken
    // below.
    checkDojoStageResult(reply);
    const rapidjson::Value* rewards = JsonUtil::FindMember(reply, "rewardList");
    (void)dojo->addDojoLevelRankingListFromJson(reply);
    // A level missing from the reply is stored as -1, the value for none, not left at the level of
    // the last result.
    dojo->setPreDojoLevel(JsonUtil::ExtractInt(reply, "preDojoLevel", -1));
    dojo->setDojoLevel(JsonUtil::ExtractInt(reply, "nowDojoLevel", -1));
    dojo->setDojoLevelStepCount(JsonUtil::ExtractInt(reply, "dojoLevelStepCount", 0));
    // Only the first row becomes the rank-up reward, and the emptiness test is needed before index
    // 0 is read. Without rows the setter is not called. It takes the amount before the parameter
    // id, the other way round from the board game rewards above.
    if (rewards && !rewards->Empty()) {
        const rapidjson::Value& reward = (*rewards)[0];
        dojo->setDojoRankUpReward(JsonUtil::ExtractInt(reward, "commodityId", 0), JsonUtil::ExtractInt(reward, "amount", 0),
                                  JsonUtil::ExtractInt(reward, "paramId", 0));
    }
}

void HttpInfo::reqUseCommodity(const HttpData::Callback& callback, MapInfo::EMapType mapType, bool trial,
                               int commodityId, bool freeItem, bool showLoading)
{
    const EProtocol protocol = USE_COMMODITY_PATHS.of(mapType, trial);
    HttpParams params;
    params.add("commodityId", commodityId).addFlag("freeItemFlg", freeItem);
    // Adds the sequence number, the stage and, for event kinds, the event, so the server can tie
    // the item to the play in progress.
    addCurrentPlay(params, isEventKind(mapType));
    enqueue(protocol, getProtocolName(protocol), params.str(), callback, showLoading,
            [](HttpData& data) { receiveUseCommodity(data.getResponseJson()); }, {10902});
}

void HttpInfo::reqUseSkill(MapInfo::EMapType mapType, bool trial, int pomuId)
{
    const EProtocol protocol = USE_SKILL_PATHS.of(mapType, trial);
    HttpParams params;
    params.add("pomuId", pomuId);
    addCurrentPlay(params, isEventKind(mapType));
    // Sent without callback, reader or loading display: the game goes on without waiting, and a
    // failure is not reported to the caller.
    enqueue(protocol, getProtocolName(protocol), params.str(), nullptr, false);
}

void HttpInfo::reqStageScoreRanking(const HttpData::Callback& callback, MapInfo::EMapType mapType, int stageId)
{
    // The normal ranking is the starting choice, and only the event and dinner maps change it.
    // Every other kind asks the normal operation with nothing but the stage id.
    EProtocol protocol = PROTOCOL_STAGE_SCORE_RANKING;
    HttpParams params;
    params.add("stageId", stageId);
    if (mapType == MapInfo::EVENT) {
        protocol = PROTOCOL_EVENT_STAGE_SCORE_RANKING;
        params.add("eventId", GameManager::getInstance()->getGameData()->getLastEventId());
    } else if (mapType == MapInfo::DINNER) {
        protocol = PROTOCOL_DINNER_STAGE_SCORE_RANKING;
    }
    enqueue(protocol, getProtocolName(protocol), params.str(), callback, false,
            [](HttpData& data) { receiveStageScoreRanking(data.getResponseJson()); });
}

void HttpInfo::receiveStageScoreRanking(const rapidjson::Value& reply)
{
    // Looked over whole before the holder is touched: a bad entry leaves the old ranking.
    const rapidjson::Value* friends = JsonUtil::FindMember(reply, "friendRanking");
    if (friends && !friends->IsArray())
        throw HttpException(HttpException::ErrCode::BAD_DATA, "friendRanking is no array");
    if (friends) {
        for (const auto& row : friends->GetArray()) {
            const rapidjson::Value* playerId = JsonUtil::FindMember(row, "playerId");
            // The player id is the one member an entry must have, since a ranking row could not be
            // shown for nobody. Score and rank may be missing and are then taken as 0.
            if (!playerId || !playerId->IsString())
                throw HttpException(HttpException::ErrCode::BAD_DATA, "friendRanking entry without a player");
        }
    }
    // Both records are optional but must be objects when present, because their members are read
    // below. This test has to stay above the first write to the holder.
    for (const char* key : {"worldRecordPlayer", "monthlyBestScorePlayer"}) {
        const rapidjson::Value* record = JsonUtil::FindMember(reply, key);
        if (record && !record->IsObject())
            throw HttpException(HttpException::ErrCode::BAD_DATA, std::string(key) + " is no object");
    }
    StageInfo* stages = GameManager::getInstance()->getStageInfo();
    // The writes start here. A reply that does not give the world rank stores 0, so the rank of
    // the stage looked at before does not stay on screen.
    stages->setWorldRank(JsonUtil::ExtractInt(reply, "worldRank", 0));
    stages->cleaFriendRankingList();
    if (friends) {
        for (const auto& row : friends->GetArray())
            stages->addFriendRanking(JsonUtil::ExtractString(row, "playerId", ""), JsonUtil::ExtractInt(row, "score", 0),
                                     JsonUtil::ExtractInt(row, "rank", 0));
    }
    // The loop below skips a record the reply does not carry, so without this step the holder
    // would keep the one from an earlier stage.
    stages->clearWorldRecordPlayer();
    // The flag tells the holder which of the two records it is given: false for the world record,
    // true for the monthly best.
    const std::pair<const char*, bool> records[] = {{"worldRecordPlayer", false}, {"monthlyBestScorePlayer", true}};
    for (const auto& [key, second] : records) {
        const rapidjson::Value* record = JsonUtil::FindMember(reply, key);
        if (!record)
            continue;
        const rapidjson::Value& r = *record;
        // The values go in by position and most are plain ints, so a swapped pair would compile
        // and show the wrong number. Compare the order with the declaration when adding one.
        // Members missing from the record become 0 or an empty string.
        stages->setWorldRecordPlayer(
            second, JsonUtil::ExtractString(r, "playerId", ""), JsonUtil::ExtractString(r, "userName", ""),
            JsonUtil::ExtractInt(r, "pictureId", 0), JsonUtil::ExtractInt(r, "pictureIdFlg", 0),
            JsonUtil::ExtractInt(r, "titleId", 0), JsonUtil::ExtractInt(r, "score", 0),
            JsonUtil::ExtractInt(r, "totalLoginDays", 0), JsonUtil::ExtractInt(r, "stageId", 0),
            JsonUtil::ExtractInt(r, "stageFlagCount", 0), JsonUtil::ExtractInt(r, "stageGreatFlagCount", 0),
            JsonUtil::ExtractInt(r, "stageRainbowFlagCount", 0), JsonUtil::ExtractInt(r, "myBackgroundPomuId", 0),
            JsonUtil::ExtractInt(r, "totalDinnerStageClearCount", 0),
            JsonUtil::ExtractInt(r, "totalDinnerStageChallengeStarCount", 0), getPomuIdList(r));
    }
    // Comes after the friends and both records are in place, so a screen that redraws on it does
    // not mix two stages.
    EventManager::dispatch(EventName::EVENT_UPDATE_RANKING);
}

void HttpInfo::reqGetDropGardeningMaterial(const HttpData::Callback& callback)
{
    HttpParams params;
    // The event id is left out on every map kind: the play is named by its sequence number and
    // stage alone.
    addCurrentPlay(params, false);
    enqueue(PROTOCOL_GET_DROP_GARDENING_MATERIAL, getProtocolName(PROTOCOL_GET_DROP_GARDENING_MATERIAL),
            params.str(), callback, false);
}

void HttpInfo::reqUseSkipTicket(const HttpData::Callback& callback, int stageId)
{
    // The stage comes from the caller and not from the play in progress, so no play needs to be
    // running. The reply is read like that of an item used in play.
    enqueue(PROTOCOL_USE_SKIP_TICKET, getProtocolName(PROTOCOL_USE_SKIP_TICKET),
            HttpParams().add("stageId", stageId).str(), callback, true,
            [](HttpData& data) { receiveUseCommodity(data.getResponseJson()); });
}

void HttpInfo::reqUseClearTicket(const HttpData::Callback& callback, int stageId)
{
    enqueue(PROTOCOL_USE_CLEAR_TICKET, getProtocolName(PROTOCOL_USE_CLEAR_TICKET),
            HttpParams().add("stageId", stageId).str(), callback, true,
            [](HttpData& data) { receiveUseCommodity(data.getResponseJson()); });
}

void HttpInfo::reqEventUseClearTicket(const HttpData::Callback& callback, int stageId, const std::string& eventId)
{
    // The event id is passed in as well, instead of being taken from the game data as for in-play
    // requests. Unlike the two ticket requests above, this one lets 10902 through to its callback.
    enqueue(PROTOCOL_EVENT_USE_CLEAR_TICKET, getProtocolName(PROTOCOL_EVENT_USE_CLEAR_TICKET),
            HttpParams().add("stageId", stageId).add("eventId", eventId).str(), callback, true,
            [](HttpData& data) { receiveUseCommodity(data.getResponseJson()); }, {10902});
}
