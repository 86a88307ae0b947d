#pragma once
// An owner's set of event-bus listeners over the engine's custom events:
// everything registered through one manager goes when the manager goes.
// Typed events pack their arguments into a value map on dispatch and unpack
// them for the listener, so sender and listener agree on the payload.

#include "engine/EventListener.h"
#include "engine/Types.h"
#include "engine/Value.h"

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace engine {
class EventCustom;
}

class EventManager {
public:
    // Typed events.
    static constexpr const char* EVENT_MATRIX_ADD_POMU = "event_MatrixAddPomu";
    static constexpr const char* EVENT_GET_REWARD = "event_GetReward";
    static constexpr const char* EVENT_PLAY_GET_FESPO_AND_COIN = "event_PlayGetFespoAndCoin";
    static constexpr const char* EVENT_ADD_SCORE = "event_AddScore";
    static constexpr const char* EVENT_ADD_SCORE_SKILL = "event_AddScoreSkill";
    static constexpr const char* EVENT_PLAY_SKILL_FILL_POMU_FIX_NUM = "event_PlaySkillFillPomuFixNum";
    static constexpr const char* EVENT_ADD_MOVES = "event_AddMoves";
    static constexpr const char* EVENT_DELETE_MISSION = "event_DeleteMission";
    static constexpr const char* EVENT_DELETE_REMAINING_DRAM_PARTY = "event_DeleteRemainingDramParty";
    static constexpr const char* EVENT_CHARGE_SKILL = "event_ChargeSkill";
    static constexpr const char* EVENT_PLAY_SKILL_EFFECT = "event_PlaySkillEffect";
    static constexpr const char* EVENT_PLAY_TUTORIAL = "event_PlayTutorial";
    static constexpr const char* EVENT_APPEAR_POMULING_POMU = "event_AppearPomulingPomu";
    static constexpr const char* EVENT_RESULT_NEXT_BUTTON = "event_ResultNextButton";
    static constexpr const char* EVENT_OAUTH_LOGIN_COMPLETED = "event_OAuthLoginCompleted";
    static constexpr const char* EVENT_FRIEND_DIALOG_OPEN_PROFILE = "event_FriendDialogOpenProfile";
    static constexpr const char* EVENT_POMU_LEVEL_UP_BUTTON_PUSHED = "event_PomuLevelUpButtonPushed";
    static constexpr const char* EVENT_SALE_EVENT_CLOSE = "event_SaleEventClose";
    static constexpr const char* EVENT_OPEN_GARDEN_MAIN = "event_OpenGardenMain";
    static constexpr const char* EVENT_CONFIRM_GARDEN = "event_ConfirmGarden";
    static constexpr const char* EVENT_GET_GARDENING_MATERIAL_DROP = "event_GetGardeningMaterialDrop";
    static constexpr const char* EVENT_SHARE_TO_SNS = "event_ShareToSNS";
    static constexpr const char* EVENT_SNS_RESULT = "event_SNS_Result";
    static constexpr const char* EVENT_TWITTER_SHARE_WITH_RESULT_FOR_ANDROID = "event_TwitterShareWithResultForAndroid";
    static constexpr const char* EVENT_MAP_WND_CLOSE_AND_OPEN = "event_MapWndCloseAndOpen";
    // Plain events posted by the core services; payload one engine value.
    /// Payload: engine int, the running tutorial id.
    static constexpr const char* EVENT_TUTORIAL_END = "event_TutorialEnd";
    /// Payload: engine int, the completed tutorial id.
    static constexpr const char* EVENT_TUTORIAL_COMPLETED = "event_TutorialCompleted";
    /// Payload: engine bool, true when the picture is in the texture cache.
    static constexpr const char* EVENT_EXTERNAL_IMAGE_DOWNLOADED = "event_ExternalImageDownloaded";

    using Callback = std::function<void(engine::EventCustom*)>;

    EventManager() = default;
    EventManager(const EventManager&) = delete;
    EventManager& operator=(const EventManager&) = delete;
    /// Removes every listener still held.
    virtual ~EventManager();

    /// Registers a listener at fixed priority 1; a one-time listener is removed from the dispatcher after its first call.
    engine::EventListenerCustom* addListener(const std::string& name, const Callback& callback, bool oneTime = false);
    /// addListener with the one-time flag.
    engine::EventListenerCustom* addOneTimeListener(const std::string& name, const Callback& callback);
    /// Removes one listener of this manager; a listener it does not hold is ignored.
    void removeListener(engine::EventListenerCustom* listener);
    /// Removes every listener of this manager.
    void removeAllListener();

    /// Posts a plain event (payload null or a pointer to one engine value that lives for the call).
    static void dispatch(const std::string& name, void* userData = nullptr);

    // Typed dispatchers and listener adders; positions travel as "posX"/"posY".
    // A listener raises std::out_of_range when a payload key is missing.
    static void dispatchMatrixAddPomuEvent(int gimmickId, int pomuId, int leftIndex, int rightIndex);
    engine::EventListenerCustom* addMatrixAddPomuEventListener(const std::function<void(int, int, int, int)>& fn);
    static void dispatchGetRewardEvent(bool isClear);
    engine::EventListenerCustom* addGetRewardEventListener(const std::function<void(bool)>& fn);
    static void dispatchGetFestRewardEvent(bool isClear);
    engine::EventListenerCustom* addGetRewardFestListener(const std::function<void(bool)>& fn);
    static void dispatchAddScoreEvent(int score, int effectType);
    engine::EventListenerCustom* addAddScoreEventListener(const std::function<void(int, int)>& fn);
    static void dispatchPlayAddScoreSkillEvent(const engine::Vec2& position);
    engine::EventListenerCustom* addPlayAddScoreSkillEventListener(const std::function<void(const engine::Vec2&)>& fn);
    static void dispatchPlaySkillFillPomuFixNumEvent(int pomuId, int num, bool change);
    engine::EventListenerCustom* addPlaySkillFillPomuFixNumEventListener(const std::function<void(int, int, bool)>& fn);
    static void dispatchAddMovesEvent(int moves, int effectType);
    engine::EventListenerCustom* addAddMovesEventListener(const std::function<void(int, int)>& fn);
    static void dispatchDeleteMissionEvent(int gimmickId, int pomuId, int bossId, const engine::Vec2& position, bool isMissionDec);
    engine::EventListenerCustom* addDeleteMissionEventListener(const std::function<void(int, int, int, const engine::Vec2&, bool)>& fn);
    static void dispatchDeleteRemainingDramPartyEvent(int gimmickId, int pomuId, int bossId, const engine::Vec2& position, bool isMissionDec);
    engine::EventListenerCustom* addDeleteRemainingDramPartyEventListener(const std::function<void(int, int, int, const engine::Vec2&, bool)>& fn);
    static void dispatchChargeSkillEvent(int pomuId, const engine::Vec2& position);
    engine::EventListenerCustom* addChargeSkillEventListener(const std::function<void(int, const engine::Vec2&)>& fn);
    static void dispatchPlaySkillEffectEvent(int type, int subType, int step);
    engine::EventListenerCustom* addPlaySkillEffectEventListener(const std::function<void(int, int, int)>& fn);
    static void dispatchPlayTutorialEvent(int tutorialId, int seq);
    engine::EventListenerCustom* addPlayTutorialEventListener(const std::function<void(int, int)>& fn);
    static void dispatchAppearPomulingPomuEvent(int pomuId, int leftIndex, int rightIndex);
    engine::EventListenerCustom* addAppearPomulingPomuEventListener(const std::function<void(int, int, int)>& fn);
    static void dispatchResultNextButtonEvent(int stageId);
    engine::EventListenerCustom* addResultNextButtonEventListener(const std::function<void(int)>& fn);
    static void dispatchOAuthLoginCompletedEvent(const std::string& accessToken);
    engine::EventListenerCustom* addOAuthLoginCompletedEventListener(const std::function<void(const std::string&)>& fn);
    static void dispatchProfileDialogEvent(const std::string& playerId);
    engine::EventListenerCustom* addProfileDialogEventListener(const std::function<void(const std::string&)>& fn);
    static void dispatchPomuLevelUpButtonPushedEvent(int pomuId);
    engine::EventListenerCustom* addPomuLevelUpButtonPushedEventListener(const std::function<void(int)>& fn);
    static void dispatchSaleEventCloseEvent(int seq, int64_t startDate, int64_t endDate, int saleTarget, int shopType, int campaignType);
    engine::EventListenerCustom* addSaleEventCloseEventListener(const std::function<void(int, int64_t, int64_t, int, int, int)>& fn);
    static void dispatchOpenGardenMainEvent(int pomuId, int lineNo, int stepNo);
    engine::EventListenerCustom* addOpenGardenMainEventListener(const std::function<void(int, int, int)>& fn);
    static void dispatchConfirmGardenEvent(int pomuId, int lineNo, int stepNo);
    engine::EventListenerCustom* addConfirmGardenEventListener(const std::function<void(int, int, int)>& fn);
    static void dispatchGetGardeningMaterialDropEvent(int x, int y);
    engine::EventListenerCustom* addGetGardeningMaterialDropEventListener(const std::function<void(int, int)>& fn);
    static void dispatchShareSNSEvent(bool isSucceed);
    engine::EventListenerCustom* addShareSNSEventListener(const std::function<void(bool)>& fn);
    static void dispatch_SNS_ResultEvent(bool isSucceed);
    engine::EventListenerCustom* add_SNS_ResultEventListener(const std::function<void(bool)>& fn);
    static void dispatchTwitterShareWithResultForAndroidEvent(bool isSucceed);
    engine::EventListenerCustom* addTwitterShareWithResultForAndroidEventListener(const std::function<void(bool)>& fn);
    static void dispatchMapWndCloseAndOpenEvent(int closeResultCode, const std::string& eventId);
    engine::EventListenerCustom* addMapWndCloseAndOpenEventListener(const std::function<void(int, const std::string&)>& fn);
private:
    static void dispatch(const std::string& name, engine::ValueMap& payload);
    static const engine::ValueMap& payloadOf(engine::EventCustom* event);

    std::vector<engine::EventListenerCustom*> _listeners;
};
