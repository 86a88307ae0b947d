#include "Core/EventManager.h"

#include "engine/Director.h"
#include "engine/Event.h"
#include "engine/EventDispatcher.h"

#include <algorithm>

namespace {

engine::EventDispatcher* dispatcher()
{
    return engine::Director::getInstance()->getEventDispatcher();
}

} // namespace

EventManager::~EventManager()
{
    removeAllListener();
}

engine::EventListenerCustom* EventManager::addListener(const std::string& name, const Callback& callback,
                                                       bool oneTime)
{
    // The engine's one-time flag takes the listener off before its call, so an
    // event posted again from inside the callback does not reach it twice.
    engine::EventListenerCustom* listener = engine::EventListenerCustom::create(name, callback, oneTime);
    dispatcher()->addEventListenerWithFixedPriority(listener, 1);
    listener->retain();
    _listeners.push_back(listener);
    return listener;
}

engine::EventListenerCustom* EventManager::addOneTimeListener(const std::string& name, const Callback& callback)
{
    return addListener(name, callback, true);
}

void EventManager::removeListener(engine::EventListenerCustom* listener)
{
    const auto it = std::find(_listeners.begin(), _listeners.end(), listener);
    if (it == _listeners.end())
        return;
    _listeners.erase(it);
    dispatcher()->removeEventListener(listener);
    listener->release();
}

void EventManager::removeAllListener()
{
    std::vector<engine::EventListenerCustom*> listeners;
    listeners.swap(_listeners);
    for (auto* listener : listeners) {
        dispatcher()->removeEventListener(listener);
        listener->release();
    }
}

void EventManager::dispatch(const std::string& name, void* userData)
{
    dispatcher()->dispatchCustomEvent(name, userData);
}

void EventManager::dispatch(const std::string& name, engine::ValueMap& payload)
{
    dispatcher()->dispatchCustomEvent(name, &payload);
}

const engine::ValueMap& EventManager::payloadOf(engine::EventCustom* event)
{
    static const engine::ValueMap EMPTY;
    const auto* map = event ? static_cast<const engine::ValueMap*>(event->getUserData()) : nullptr;
    return map ? *map : EMPTY;
}

void EventManager::dispatchMatrixAddPomuEvent(int gimmickId, int pomuId, int leftIndex, int rightIndex)
{
    engine::ValueMap payload;
    payload["gimmickId"] = gimmickId;
    payload["pomuId"] = pomuId;
    payload["leftIndex"] = leftIndex;
    payload["rightIndex"] = rightIndex;
    dispatch(EVENT_MATRIX_ADD_POMU, payload);
}

engine::EventListenerCustom* EventManager::addMatrixAddPomuEventListener(const std::function<void(int, int, int, int)>& fn)
{
    return addListener(EVENT_MATRIX_ADD_POMU, [fn](engine::EventCustom* event) {
        const engine::ValueMap& map = payloadOf(event);
        fn(map.at("gimmickId").asInt(),
           map.at("pomuId").asInt(),
           map.at("leftIndex").asInt(),
           map.at("rightIndex").asInt());
    });
}

void EventManager::dispatchGetRewardEvent(bool isClear)
{
    engine::ValueMap payload;
    payload["isClear"] = isClear;
    dispatch(EVENT_GET_REWARD, payload);
}

engine::EventListenerCustom* EventManager::addGetRewardEventListener(const std::function<void(bool)>& fn)
{
    return addListener(EVENT_GET_REWARD, [fn](engine::EventCustom* event) {
        const engine::ValueMap& map = payloadOf(event);
        fn(map.at("isClear").asBool());
    });
}

void EventManager::dispatchGetFestRewardEvent(bool isClear)
{
    engine::ValueMap payload;
    payload["isClear"] = isClear;
    dispatch(EVENT_PLAY_GET_FESPO_AND_COIN, payload);
}

engine::EventListenerCustom* EventManager::addGetRewardFestListener(const std::function<void(bool)>& fn)
{
    return addListener(EVENT_PLAY_GET_FESPO_AND_COIN, [fn](engine::EventCustom* event) {
        const engine::ValueMap& map = payloadOf(event);
        fn(map.at("isClear").asBool());
    });
}

void EventManager::dispatchAddScoreEvent(int score, int effectType)
{
    engine::ValueMap payload;
    payload["score"] = score;
    payload["effectType"] = effectType;
    dispatch(EVENT_ADD_SCORE, payload);
}

engine::EventListenerCustom* EventManager::addAddScoreEventListener(const std::function<void(int, int)>& fn)
{
    return addListener(EVENT_ADD_SCORE, [fn](engine::EventCustom* event) {
        const engine::ValueMap& map = payloadOf(event);
        fn(map.at("score").asInt(),
           map.at("effectType").asInt());
    });
}

void EventManager::dispatchPlayAddScoreSkillEvent(const engine::Vec2& position)
{
    engine::ValueMap payload;
    payload["posX"] = position.x;
    payload["posY"] = position.y;
    dispatch(EVENT_ADD_SCORE_SKILL, payload);
}

engine::EventListenerCustom* EventManager::addPlayAddScoreSkillEventListener(const std::function<void(const engine::Vec2&)>& fn)
{
    return addListener(EVENT_ADD_SCORE_SKILL, [fn](engine::EventCustom* event) {
        const engine::ValueMap& map = payloadOf(event);
        fn(engine::Vec2(map.at("posX").asFloat(), map.at("posY").asFloat()));
    });
}

void EventManager::dispatchPlaySkillFillPomuFixNumEvent(int pomuId, int num, bool change)
{
    engine::ValueMap payload;
    payload["pomuId"] = pomuId;
    payload["num"] = num;
    payload["change"] = change;
    dispatch(EVENT_PLAY_SKILL_FILL_POMU_FIX_NUM, payload);
}

engine::EventListenerCustom* EventManager::addPlaySkillFillPomuFixNumEventListener(const std::function<void(int, int, bool)>& fn)
{
    return addListener(EVENT_PLAY_SKILL_FILL_POMU_FIX_NUM, [fn](engine::EventCustom* event) {
        const engine::ValueMap& map = payloadOf(event);
        fn(map.at("pomuId").asInt(),
           map.at("num").asInt(),
           map.at("change").asBool());
    });
}

void EventManager::dispatchAddMovesEvent(int moves, int effectType)
{
    engine::ValueMap payload;
    payload["moves"] = moves;
    payload["effectType"] = effectType;
    dispatch(EVENT_ADD_MOVES, payload);
}

engine::EventListenerCustom* EventManager::addAddMovesEventListener(const std::function<void(int, int)>& fn)
{
    return addListener(EVENT_ADD_MOVES, [fn](engine::EventCustom* event) {
        const engine::ValueMap& map = payloadOf(event);
        fn(map.at("moves").asInt(),
           map.at("effectType").asInt());
    });
}

void EventManager::dispatchDeleteMissionEvent(int gimmickId, int pomuId, int bossId, const engine::Vec2& position, bool isMissionDec)
{
    engine::ValueMap payload;
    payload["gimmickId"] = gimmickId;
    payload["pomuId"] = pomuId;
    payload["bossId"] = bossId;
    payload["posX"] = position.x;
    payload["posY"] = position.y;
    payload["isMissionDec"] = isMissionDec;
    dispatch(EVENT_DELETE_MISSION, payload);
}

engine::EventListenerCustom* EventManager::addDeleteMissionEventListener(const std::function<void(int, int, int, const engine::Vec2&, bool)>& fn)
{
    return addListener(EVENT_DELETE_MISSION, [fn](engine::EventCustom* event) {
        const engine::ValueMap& map = payloadOf(event);
        fn(map.at("gimmickId").asInt(),
           map.at("pomuId").asInt(),
           map.at("bossId").asInt(),
           engine::Vec2(map.at("posX").asFloat(), map.at("posY").asFloat()),
           map.at("isMissionDec").asBool());
    });
}

void EventManager::dispatchDeleteRemainingDramPartyEvent(int gimmickId, int pomuId, int bossId, const engine::Vec2& position, bool isMissionDec)
{
    engine::ValueMap payload;
    payload["gimmickId"] = gimmickId;
    payload["pomuId"] = pomuId;
    payload["bossId"] = bossId;
    payload["posX"] = position.x;
    payload["posY"] = position.y;
    payload["isMissionDec"] = isMissionDec;
    dispatch(EVENT_DELETE_REMAINING_DRAM_PARTY, payload);
}

engine::EventListenerCustom* EventManager::addDeleteRemainingDramPartyEventListener(const std::function<void(int, int, int, const engine::Vec2&, bool)>& fn)
{
    return addListener(EVENT_DELETE_REMAINING_DRAM_PARTY, [fn](engine::EventCustom* event) {
        const engine::ValueMap& map = payloadOf(event);
        fn(map.at("gimmickId").asInt(),
           map.at("pomuId").asInt(),
           map.at("bossId").asInt(),
           engine::Vec2(map.at("posX").asFloat(), map.at("posY").asFloat()),
           map.at("isMissionDec").asBool());
    });
}

void EventManager::dispatchChargeSkillEvent(int pomuId, const engine::Vec2& position)
{
    engine::ValueMap payload;
    payload["pomuId"] = pomuId;
    payload["posX"] = position.x;
    payload["posY"] = position.y;
    dispatch(EVENT_CHARGE_SKILL, payload);
}

engine::EventListenerCustom* EventManager::addChargeSkillEventListener(const std::function<void(int, const engine::Vec2&)>& fn)
{
    return addListener(EVENT_CHARGE_SKILL, [fn](engine::EventCustom* event) {
        const engine::ValueMap& map = payloadOf(event);
        fn(map.at("pomuId").asInt(),
           engine::Vec2(map.at("posX").asFloat(), map.at("posY").asFloat()));
    });
}

void EventManager::dispatchPlaySkillEffectEvent(int type, int subType, int step)
{
    engine::ValueMap payload;
    payload["type"] = type;
    payload["subType"] = subType;
    payload["step"] = step;
    dispatch(EVENT_PLAY_SKILL_EFFECT, payload);
}

engine::EventListenerCustom* EventManager::addPlaySkillEffectEventListener(const std::function<void(int, int, int)>& fn)
{
    return addListener(EVENT_PLAY_SKILL_EFFECT, [fn](engine::EventCustom* event) {
        const engine::ValueMap& map = payloadOf(event);
        fn(map.at("type").asInt(),
           map.at("subType").asInt(),
           map.at("step").asInt());
    });
}

void EventManager::dispatchPlayTutorialEvent(int tutorialId, int seq)
{
    engine::ValueMap payload;
    payload["tutorialId"] = tutorialId;
    payload["seq"] = seq;
    dispatch(EVENT_PLAY_TUTORIAL, payload);
}

engine::EventListenerCustom* EventManager::addPlayTutorialEventListener(const std::function<void(int, int)>& fn)
{
    return addListener(EVENT_PLAY_TUTORIAL, [fn](engine::EventCustom* event) {
        const engine::ValueMap& map = payloadOf(event);
        fn(map.at("tutorialId").asInt(),
           map.at("seq").asInt());
    });
}

void EventManager::dispatchAppearPomulingPomuEvent(int pomuId, int leftIndex, int rightIndex)
{
    engine::ValueMap payload;
    payload["pomuId"] = pomuId;
    payload["leftIndex"] = leftIndex;
    payload["rightIndex"] = rightIndex;
    dispatch(EVENT_APPEAR_POMULING_POMU, payload);
}

engine::EventListenerCustom* EventManager::addAppearPomulingPomuEventListener(const std::function<void(int, int, int)>& fn)
{
    return addListener(EVENT_APPEAR_POMULING_POMU, [fn](engine::EventCustom* event) {
        const engine::ValueMap& map = payloadOf(event);
        fn(map.at("pomuId").asInt(),
           map.at("leftIndex").asInt(),
           map.at("rightIndex").asInt());
    });
}

void EventManager::dispatchResultNextButtonEvent(int stageId)
{
    engine::ValueMap payload;
    payload["stageId"] = stageId;
    dispatch(EVENT_RESULT_NEXT_BUTTON, payload);
}

engine::EventListenerCustom* EventManager::addResultNextButtonEventListener(const std::function<void(int)>& fn)
{
    return addListener(EVENT_RESULT_NEXT_BUTTON, [fn](engine::EventCustom* event) {
        const engine::ValueMap& map = payloadOf(event);
        fn(map.at("stageId").asInt());
    });
}

void EventManager::dispatchOAuthLoginCompletedEvent(const std::string& accessToken)
{
    engine::ValueMap payload;
    payload["accessToken"] = accessToken;
    dispatch(EVENT_OAUTH_LOGIN_COMPLETED, payload);
}

engine::EventListenerCustom* EventManager::addOAuthLoginCompletedEventListener(const std::function<void(const std::string&)>& fn)
{
    return addListener(EVENT_OAUTH_LOGIN_COMPLETED, [fn](engine::EventCustom* event) {
        const engine::ValueMap& map = payloadOf(event);
        fn(map.at("accessToken").asString());
    });
}

void EventManager::dispatchProfileDialogEvent(const std::string& playerId)
{
    engine::ValueMap payload;
    payload["playerId"] = playerId;
    dispatch(EVENT_FRIEND_DIALOG_OPEN_PROFILE, payload);
}

engine::EventListenerCustom* EventManager::addProfileDialogEventListener(const std::function<void(const std::string&)>& fn)
{
    return addListener(EVENT_FRIEND_DIALOG_OPEN_PROFILE, [fn](engine::EventCustom* event) {
        const engine::ValueMap& map = payloadOf(event);
        fn(map.at("playerId").asString());
    });
}

void EventManager::dispatchPomuLevelUpButtonPushedEvent(int pomuId)
{
    engine::ValueMap payload;
    payload["pomuId"] = pomuId;
    dispatch(EVENT_POMU_LEVEL_UP_BUTTON_PUSHED, payload);
}

engine::EventListenerCustom* EventManager::addPomuLevelUpButtonPushedEventListener(const std::function<void(int)>& fn)
{
    return addListener(EVENT_POMU_LEVEL_UP_BUTTON_PUSHED, [fn](engine::EventCustom* event) {
        const engine::ValueMap& map = payloadOf(event);
        fn(map.at("pomuId").asInt());
    });
}

void EventManager::dispatchSaleEventCloseEvent(int seq, int64_t startDate, int64_t endDate, int saleTarget, int shopType, int campaignType)
{
    engine::ValueMap payload;
    payload["seq"] = seq;
    payload["startDate"] = startDate;
    payload["endDate"] = endDate;
    payload["saleTarget"] = saleTarget;
    payload["shopType"] = shopType;
    payload["campaignType"] = campaignType;
    dispatch(EVENT_SALE_EVENT_CLOSE, payload);
}

engine::EventListenerCustom* EventManager::addSaleEventCloseEventListener(const std::function<void(int, int64_t, int64_t, int, int, int)>& fn)
{
    return addListener(EVENT_SALE_EVENT_CLOSE, [fn](engine::EventCustom* event) {
        const engine::ValueMap& map = payloadOf(event);
        fn(map.at("seq").asInt(),
           map.at("startDate").asInt64(),
           map.at("endDate").asInt64(),
           map.at("saleTarget").asInt(),
           map.at("shopType").asInt(),
           map.at("campaignType").asInt());
    });
}

void EventManager::dispatchOpenGardenMainEvent(int pomuId, int lineNo, int stepNo)
{
    engine::ValueMap payload;
    payload["pomuId"] = pomuId;
    payload["lineNo"] = lineNo;
    payload["stepNo"] = stepNo;
    dispatch(EVENT_OPEN_GARDEN_MAIN, payload);
}

engine::EventListenerCustom* EventManager::addOpenGardenMainEventListener(const std::function<void(int, int, int)>& fn)
{
    return addListener(EVENT_OPEN_GARDEN_MAIN, [fn](engine::EventCustom* event) {
        const engine::ValueMap& map = payloadOf(event);
        fn(map.at("pomuId").asInt(),
           map.at("lineNo").asInt(),
           map.at("stepNo").asInt());
    });
}

void EventManager::dispatchConfirmGardenEvent(int pomuId, int lineNo, int stepNo)
{
    engine::ValueMap payload;
    payload["pomuId"] = pomuId;
    payload["lineNo"] = lineNo;
    payload["stepNo"] = stepNo;
    dispatch(EVENT_CONFIRM_GARDEN, payload);
}

engine::EventListenerCustom* EventManager::addConfirmGardenEventListener(const std::function<void(int, int, int)>& fn)
{
    return addListener(EVENT_CONFIRM_GARDEN, [fn](engine::EventCustom* event) {
        const engine::ValueMap& map = payloadOf(event);
        fn(map.at("pomuId").asInt(),
           map.at("lineNo").asInt(),
           map.at("stepNo").asInt());
    });
}

void EventManager::dispatchGetGardeningMaterialDropEvent(int x, int y)
{
    engine::ValueMap payload;
    payload["x"] = x;
    payload["y"] = y;
    dispatch(EVENT_GET_GARDENING_MATERIAL_DROP, payload);
}

engine::EventListenerCustom* EventManager::addGetGardeningMaterialDropEventListener(const std::function<void(int, int)>& fn)
{
    return addListener(EVENT_GET_GARDENING_MATERIAL_DROP, [fn](engine::EventCustom* event) {
        const engine::ValueMap& map = payloadOf(event);
        fn(map.at("x").asInt(),
           map.at("y").asInt());
    });
}

void EventManager::dispatchShareSNSEvent(bool isSucceed)
{
    engine::ValueMap payload;
    payload["isSucceed"] = isSucceed;
    dispatch(EVENT_SHARE_TO_SNS, payload);
}

engine::EventListenerCustom* EventManager::addShareSNSEventListener(const std::function<void(bool)>& fn)
{
    return addListener(EVENT_SHARE_TO_SNS, [fn](engine::EventCustom* event) {
        const engine::ValueMap& map = payloadOf(event);
        fn(map.at("isSucceed").asBool());
    });
}

void EventManager::dispatch_SNS_ResultEvent(bool isSucceed)
{
    engine::ValueMap payload;
    payload["isSucceed"] = isSucceed;
    dispatch(EVENT_SNS_RESULT, payload);
}

engine::EventListenerCustom* EventManager::add_SNS_ResultEventListener(const std::function<void(bool)>& fn)
{
    return addListener(EVENT_SNS_RESULT, [fn](engine::EventCustom* event) {
        const engine::ValueMap& map = payloadOf(event);
        fn(map.at("isSucceed").asBool());
    });
}

void EventManager::dispatchTwitterShareWithResultForAndroidEvent(bool isSucceed)
{
    engine::ValueMap payload;
    payload["isSucceed"] = isSucceed;
    dispatch(EVENT_TWITTER_SHARE_WITH_RESULT_FOR_ANDROID, payload);
}

engine::EventListenerCustom* EventManager::addTwitterShareWithResultForAndroidEventListener(const std::function<void(bool)>& fn)
{
    return addListener(EVENT_TWITTER_SHARE_WITH_RESULT_FOR_ANDROID, [fn](engine::EventCustom* event) {
        const engine::ValueMap& map = payloadOf(event);
        fn(map.at("isSucceed").asBool());
    });
}

void EventManager::dispatchMapWndCloseAndOpenEvent(int closeResultCode, const std::string& eventId)
{
    engine::ValueMap payload;
    payload["closeResultCode"] = closeResultCode;
    payload["eventId"] = eventId;
    dispatch(EVENT_MAP_WND_CLOSE_AND_OPEN, payload);
}

engine::EventListenerCustom* EventManager::addMapWndCloseAndOpenEventListener(const std::function<void(int, const std::string&)>& fn)
{
    return addListener(EVENT_MAP_WND_CLOSE_AND_OPEN, [fn](engine::EventCustom* event) {
        const engine::ValueMap& map = payloadOf(event);
        fn(map.at("closeResultCode").asInt(),
           map.at("eventId").asString());
    });
}
