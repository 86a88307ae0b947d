// Requests and readers of the mission, news, player, character, activity and map-unlock operations.

#include "Http/HttpInfo.h"

#include "App/GameManager.h"
#include "App/PlayerData.h"
#include "Core/EventManager.h"
#include "Core/EventName.h"
#include "Core/JsonUtil.h"
#include "Core/LocalizedManager.h"
#include "Core/Platform/IronSourceManager.h"
#include "Core/Platform/TapjoyIntegration.h"
#include "Data/BeginnerMissionInfo.h"
#include "Data/CraftInfo.h"
#include "Data/EventInfo.h"
#include "Data/FriendData.h"
#include "Data/FriendInfo.h"
#include "Data/FriendInviteInfo.h"
#include "Data/GachaInfo.h"
#include "Data/GardeningInfo.h"
#include "Data/MissionInfo.h"
#include "Data/NoticeInfo.h"
#include "Data/PomukatuInfo.h"
#include "Data/ReplyArray.h"
#include "Data/TutorialInfo.h"
#include "Http/HttpParams.h"

#include <algorithm>
#include <climits>

namespace {

// The gardening tutorial: while it is not completed, gardening results say they belong to it.
constexpr int TUTORIAL_GARDENING = 401;
// The activity period is over or changed: the activity screens ask again.
constexpr int RESULT_ACTIVITY_CHANGED = 18000;

// Throws on every call and so does not come back; the callers below rely on this and write no
// return after it. The argument is the start of the message: refuse("ticket count") throws
// BAD_DATA with "ticket count unusable".
void refuse(const char* what)
{
    throw HttpException(HttpException::ErrCode::BAD_DATA, std::string(what) + " unusable");
}

// A gardening step changed my characters, my garden, my materials and my backgrounds; each list the reply
// carries replaces the held one (a missing list leaves its holder as it was). The lists are looked over
// first: a malformed one, or a material count that is no count, refuses the reply whole.
void receiveGardeningResult(const rapidjson::Value& reply)
{
    // Only the state MALFORMED is refused, so a reply without one of these lists goes on. The loop
    // stands before the first store, so a bad background list, the last one looked at, still
    // leaves the characters and the garden unchanged. The "playerPomu" rows are not part of this
    // check.
    for (const char* list : {"pomuGardeningList", "gardeningMaterialList", "pomuBackgroundList"}) {
        if (ReplyArray::check(reply, list) == ReplyArray::EState::MALFORMED)
            refuse(list);
    }
    if (!ReplyArray::rowCountsFit(reply, "gardeningMaterialList", {"materialCount"}))
        refuse("gardeningMaterialList");
    // Without a player record only the character rows are skipped: the garden lists below are
    // still stored and the event is still sent.
    if (PlayerData* me = GameManager::getInstance()->getMyPlayerData()) {
        JsonUtil::Every(reply, "playerPomu", [me](const rapidjson::Value& row) {
            // The row names only what the step changed: the held record keeps the rest.
            const PlayerPomuData* held = me->getPlayerPomuData(JsonUtil::ExtractInt(row, "pomuId", 0));
            if (!held)
                return;
            // The held record is reached through a pointer to const, so the row is laid over a
            // copy and the copy is handed back with setPlayerPomuData. Building a fresh record
            // instead would lose the fields the row does not name.
            PlayerPomuData record = *held;
            record.set(row);
            me->setPlayerPomuData(record);
        });
    }
    GardeningInfo* garden = GameManager::getInstance()->getGardeningInfo();
    // The garden holder is given the whole reply, not the list, so the presence of the list is
    // tested here first. The same pattern follows for materials and backgrounds, each with its own
    // test, so one missing list does not keep the others from being stored.
    if (garden && JsonUtil::FindMember(reply, "pomuGardeningList"))
        garden->addPomuGardeningData(reply);
    if (garden && JsonUtil::FindMember(reply, "gardeningMaterialList"))
        garden->addGardeningMaterialData(reply);
    if (garden && JsonUtil::FindMember(reply, "pomuBackgroundList"))
        garden->addPomuBackgroundData(reply);
    // Sent after all the stores, so a listener that reads the characters or the garden finds the
    // new state. It goes out even when the reply carried none of the lists.
    EventManager::dispatch(EventName::EVENT_GARDENING_RESULT);
}

int myPomuActivityId()
{
    // Both activity requests take their id from here while they are being built. Without a player
    // record the id is 0, and the request is sent with that.
    const PlayerData* me = GameManager::getInstance()->getMyPlayerData();
    return me ? me->getPomuActivityId() : 0;
}

} // namespace

void HttpInfo::reqGetBeginnerMissionReward(const HttpData::Callback& callback, const std::vector<int>& missionIds)
{
    // Of this reply the reader passed here takes only the end time of the unlimited clovers; a
    // reply without one leaves the held time alone.
    enqueue(PROTOCOL_GET_BEGINNER_MISSION_REWARD, getProtocolName(PROTOCOL_GET_BEGINNER_MISSION_REWARD),
            HttpParams().add("missionIdList", missionIds).str(), callback, true,
            [](HttpData& data) { receiveUnlimitedCloverEndTime(data.getResponseJson()); });
}

void HttpInfo::reqBeginnerShareNameCard(const HttpData::Callback& callback)
{
    // The last argument is the loading flag, the one reqSetMyPomu fills from its showLoading
    // parameter. With false, as here, the request asks for no loading display.
    enqueue(PROTOCOL_BEGINNER_SHARE_NAME_CARD, getProtocolName(PROTOCOL_BEGINNER_SHARE_NAME_CARD), "{}", callback,
            false);
}

void HttpInfo::reqGetReward(const HttpData::Callback& callback, const std::vector<int>& missionIds)
{
    enqueue(PROTOCOL_GET_AREA_MISSION_REWARD, getProtocolName(PROTOCOL_GET_AREA_MISSION_REWARD),
            HttpParams().add("areaMissionIdList", missionIds).str(), callback, true);
}

void HttpInfo::reqDinnerAreaGetReward(const HttpData::Callback& callback, const std::vector<int>& missionIds)
{
    enqueue(PROTOCOL_DINNER_AREA_GET_REWARD, getProtocolName(PROTOCOL_DINNER_AREA_GET_REWARD),
            HttpParams().add("dinnerAreaMissionIdList", missionIds).str(), callback, true);
}

void HttpInfo::reqLot(const HttpData::Callback& callback)
{
    enqueue(PROTOCOL_DAILY_MISSION_LOT, getProtocolName(PROTOCOL_DAILY_MISSION_LOT), "{}", callback, true);
}

void HttpInfo::reqGetPowerDailyMissionIdList(const HttpData::Callback& callback)
{
    enqueue(PROTOCOL_GET_POWER_DAILY_MISSION_ID_LIST, getProtocolName(PROTOCOL_GET_POWER_DAILY_MISSION_ID_LIST),
            "{}", callback, false, [](HttpData& data) {
                // The holder is looked up when the reply is read, not when the request is made, so
                // the lambda needs no capture.
                GameManager::getInstance()->getMissionInfo()->setPowerDailyMissionIdListFromJson(
                    data.getResponseJson());
            });
}

void HttpInfo::reqGetInfoBannerList(const HttpData::Callback& callback)
{
    enqueue(PROTOCOL_GET_INFO_BANNER_LIST, getProtocolName(PROTOCOL_GET_INFO_BANNER_LIST),
            HttpParams().add("langId", LocalizedManager::getInstance()->getLangId()).str(), callback, true,
            [](HttpData& data) {
                // The holder answers false for a list it cannot use, and this turns the answer
                // into a BAD_DATA exception instead of letting the reply count as read.
                if (!GameManager::getInstance()->getNoticeInfo()->setInfoBannerListFromJson(data.getResponseJson()))
                    refuse("banner list");
            });
}

void HttpInfo::reqGetRecommendBannerList(const HttpData::Callback& callback)
{
    enqueue(PROTOCOL_GET_RECOMMEND_BANNER_LIST, getProtocolName(PROTOCOL_GET_RECOMMEND_BANNER_LIST), "{}", callback,
            false, [](HttpData& data) {
                GameManager::getInstance()->getNoticeInfo()->setRecommendBannerListFromJson(data.getResponseJson());
            });
}

void HttpInfo::reqCheckBadge()
{
    // Sent with neither a callback nor a reader, so no caller can wait for this answer or learn
    // how it ended from here.
    enqueue(PROTOCOL_CHECK_BADGE, getProtocolName(PROTOCOL_CHECK_BADGE), "{}", nullptr, false);
}

void HttpInfo::reqLoginBonus(const HttpData::Callback& callback)
{
    enqueue(PROTOCOL_LOGIN_BONUS, getProtocolName(PROTOCOL_LOGIN_BONUS), "{}", callback, true, [](HttpData& data) {
        GameManager::getInstance()->getNoticeInfo()->setLoginBonusFromJson(data.getResponseJson());
    });
}

void HttpInfo::reqGetEventAllAreaMissionProgress(const HttpData::Callback& callback)
{
    // Its "eventAllAreaMissionProgress" is read by the shared readers, as on every reply that carries it.
    enqueue(PROTOCOL_GET_EVENT_ALL_AREA_MISSION_PROGRESS,
            getProtocolName(PROTOCOL_GET_EVENT_ALL_AREA_MISSION_PROGRESS), "{}", callback, true);
}

void HttpInfo::reqGetPlayerEventInfo(const HttpData::Callback& callback)
{
    enqueue(PROTOCOL_GET_PLAYER_EVENT_INFO, getProtocolName(PROTOCOL_GET_PLAYER_EVENT_INFO), "{}", callback, false);
}

void HttpInfo::receiveUnlimitedCloverEndTime(const rapidjson::Value& reply)
{
    PlayerData* me = GameManager::getInstance()->getMyPlayerData();
    const rapidjson::Value* end = JsonUtil::FindMember(reply, "unlimitedCloverEndTime");
    // A missing time, or a member that is not an integer, is passed over without an exception and
    // the held time stays. RapidJSON's IsInt64 also holds for small integers, so a 0 is stored
    // like any other time, while a string or 1.5 is not.
    if (me && end && end->IsInt64())
        me->setUnlimitedCloverEndTime(JsonUtil::ReadDate(*end, 0));
}

void HttpInfo::reqSetPictureId(const HttpData::Callback& callback, int pictureId, int pictureKind)
{
    enqueue(PROTOCOL_SET_PICTURE_ID, getProtocolName(PROTOCOL_SET_PICTURE_ID),
            HttpParams().add("pictureId", pictureId).add("pictureIdFlg", pictureKind).str(), callback, true);
}

void HttpInfo::reqSetTitleId(const HttpData::Callback& callback, int titleId)
{
    enqueue(PROTOCOL_SET_TITLE_ID, getProtocolName(PROTOCOL_SET_TITLE_ID), HttpParams().add("titleId", titleId).str(),
            callback, true);
}

void HttpInfo::reqSetUserName(const HttpData::Callback& callback, const std::string& userName)
{
    // The new name is not written to any local record at this point. That happens in
    // receiveSetUserName, from the name the reply gives back, so the stored name is the one the
    // server answered with even if it differs from the one sent.
    enqueue(PROTOCOL_SET_USER_NAME, getProtocolName(PROTOCOL_SET_USER_NAME),
            HttpParams().add("userName", userName).str(), callback, true,
            [](HttpData& data) { receiveSetUserName(data.getResponseJson()); }, {LET_ALL_THROUGH});
}

void HttpInfo::receiveSetUserName(const rapidjson::Value& reply)
{
    // Both members may be missing, but one of the wrong type refuses the reply. The two are tested
    // together before the first write: a bad invite list found only later would leave the new name
    // stored next to the old list.
    const rapidjson::Value* name = JsonUtil::FindMember(reply, "userName");
    const rapidjson::Value* inviters = JsonUtil::FindMember(reply, "inviteDataList");
    if ((name && !name->IsString()) || (inviters && !inviters->IsArray()))
        throw HttpException(HttpException::ErrCode::BAD_DATA, "user name reply unusable");
    GameManager* manager = GameManager::getInstance();
    if (name) {
        const std::string userName = name->GetString();
        if (PlayerData* me = manager->getMyPlayerData())
            me->setUserName(userName);
        // The name is held in several records, and each of them is changed only if it exists. A
        // player who is in no festival or crafting team simply has fewer places to update. A
        // further record that keeps a copy of my name has to be added to this block, or it goes on
        // showing the old one.
        const std::string& myId = manager->getMyPlayerId();
        if (FriendData* mine = manager->getFriendInfo()->getFriendData(myId))
            mine->setUserName(userName);
        // My entries among the festival members and my crafting team show it too.
        if (FriendData* member = manager->getEventInfo()->getFestPlayer(myId))
            member->setUserName(userName);
        if (CraftTeamPlayerData* member = manager->getCraftInfo()->getCraftTeamPlayer(myId))
            member->setUserName(userName);
    }
    // A missing list and an empty one differ: missing keeps the held invitations, while an empty
    // array clears them and adds nothing.
    if (inviters) {
        // The players who invited me show my new name too: their list comes again whole.
        FriendInviteInfo* invites = manager->getFriendInviteInfo();
        // Cleared before the rows are added, so players who are no longer in the reply drop out of
        // the list.
        invites->clearInvitedMeData();
        for (const auto& row : inviters->GetArray()) {
            invites->addInvitedMeData(
                JsonUtil::ExtractString(row, "eventId", ""), JsonUtil::ExtractString(row, "playerId", ""),
                JsonUtil::ExtractString(row, "playerName", ""), JsonUtil::ExtractInt(row, "pictureId", 0),
                JsonUtil::ExtractInt(row, "pictureIdFlg", 0), JsonUtil::ExtractInt(row, "facebookFlg", 0),
                JsonUtil::ExtractString(row, "facebookPictureUrl", ""), JsonUtil::ExtractInt(row, "titleId", 0),
                JsonUtil::ExtractInt(row, "friendStatus", 0), JsonUtil::ExtractInt(row, "commodityId", 0),
                JsonUtil::ExtractInt(row, "paramId", 0), JsonUtil::ExtractInt(row, "amount", 0));
        }
    }
    // Sent once the name and the invitations are both stored, so a screen that redraws on it sees
    // them together. It is sent even if the reply carried neither.
    EventManager::dispatch(EventName::EVENT_UPDATE_USER_NAME);
}

void HttpInfo::reqSetMyPomu(const HttpData::Callback& callback, const std::vector<int>& pomuIds, int backgroundId,
                            bool showLoading)
{
    enqueue(PROTOCOL_SET_MY_POMU, getProtocolName(PROTOCOL_SET_MY_POMU),
            HttpParams().add("myPomuIdList", pomuIds).add("backgroundId", backgroundId).str(), callback,
            showLoading);
}

void HttpInfo::reqPomuDeckSave(const HttpData::Callback& callback, int deckId, const std::vector<int>& pomuIds,
                               int backgroundId)
{
    std::string params =
        HttpParams().add("deckId", deckId).add("pomuIdList", pomuIds).add("backgroundId", backgroundId).str();
    enqueue(PROTOCOL_POMU_DECK_SAVE, getProtocolName(PROTOCOL_POMU_DECK_SAVE), std::move(params), callback, true,
            [](HttpData& data) { receivePomuDeckSave(data.getResponseJson()); });
}

void HttpInfo::receivePomuDeckSave(const rapidjson::Value& reply)
{
    const rapidjson::Value* decks = JsonUtil::FindMember(reply, "pomuDeckList");
    // Tested before the player record is looked up, so a malformed deck list is refused even when
    // there is no player to store it for.
    if (decks && !decks->IsArray())
        throw HttpException(HttpException::ErrCode::BAD_DATA, "pomuDeckList is no array");
    PlayerData* me = GameManager::getInstance()->getMyPlayerData();
    if (!me || !decks)
        return;
    // Each row is handed over as it is. Decks the reply does not list are not touched by this
    // loop, so the reply may carry just the saved deck.
    for (const auto& row : decks->GetArray())
        me->setPomuDeckData(row);
}

void HttpInfo::reqLevelUpPomu(const HttpData::Callback& callback, int pomuId, bool halfPriceSale)
{
    enqueue(PROTOCOL_LEVEL_UP_POMU, getProtocolName(PROTOCOL_LEVEL_UP_POMU),
            HttpParams().add("pomuId", pomuId).addFlag("halfPriceSaleFlg", halfPriceSale).str(), callback, true,
            [](HttpData& data) {
                // The check stands in front of both readers: if it refuses the purchase part by
                // throwing, neither the character nor the purchase has been stored yet. Moving it
                // down could leave a levelled character without its payment booked.
                checkBuyCommodity(data.getResponseJson());
                receivePlayerPomu(data.getResponseJson());
                receiveBuyCommodity(data.getResponseJson());
            },
            SHOP_CHANGED_CODES);
}

void HttpInfo::reqGardeningResult(const HttpData::Callback& callback, int pomuId, int lineNo, int stepNo)
{
    // Decided when the request is built, from the tutorial state at that moment. Until the
    // tutorial is completed "tutorialId" goes out as 401, afterwards as 0; the member is sent in
    // both cases.
    const bool inTutorial = !GameManager::getInstance()->getTutorialInfo()->isCompletedTutorial(TUTORIAL_GARDENING);
    std::string params = HttpParams()
                             .add("pomuId", pomuId)
                             .add("lineNo", lineNo)
                             .add("stepNo", stepNo)
                             .add("tutorialId", inTutorial ? TUTORIAL_GARDENING : 0)
                             .str();
    enqueue(PROTOCOL_GARDENING_RESULT, getProtocolName(PROTOCOL_GARDENING_RESULT), std::move(params), callback,
            true, [](HttpData& data) { receiveGardeningResult(data.getResponseJson()); });
}

void HttpInfo::reqGetPomuActivityInfo(const HttpData::Callback& callback)
{
    // The trailing list lets result code 18000 through to the callback, which is how an activity
    // screen learns that it has to ask again.
    enqueue(PROTOCOL_GET_POMU_ACTIVITY_INFO, getProtocolName(PROTOCOL_GET_POMU_ACTIVITY_INFO),
            HttpParams().add("pomuActivityId", myPomuActivityId()).str(), callback, true,
            [](HttpData& data) { receivePomuActivity(data.getResponseJson()); }, {RESULT_ACTIVITY_CHANGED});
}

void HttpInfo::reqUsePomuActivityTicket(const HttpData::Callback& callback, int commodityId, int paramId, int count)
{
    std::string params = HttpParams()
                             .add("pomuActivityId", myPomuActivityId())
                             .add("commodityId", commodityId)
                             .add("paramId", paramId)
                             .add("getCount", count)
                             .str();
    // The reply goes through the same reader as that of reqGetPomuActivityInfo, so using a ticket
    // can also bring a new line-up, activity id, expiry date and ticket count.
    enqueue(PROTOCOL_USE_POMU_ACTIVITY_TICKET, getProtocolName(PROTOCOL_USE_POMU_ACTIVITY_TICKET), std::move(params),
            callback, true, [](HttpData& data) { receivePomuActivity(data.getResponseJson()); },
            {RESULT_ACTIVITY_CHANGED});
}

void HttpInfo::receivePomuActivity(const rapidjson::Value& reply)
{
    GameManager* manager = GameManager::getInstance();
    // Looked at before the line-up is stored, since that step already changes a holder: a bad
    // count found later would leave a new line-up beside the old tickets.
    if (!ReplyArray::countsFit(reply, {"ticketCount"}))
        refuse("ticket count");
    const rapidjson::Value* lineUp = JsonUtil::FindMember(reply, "pomuActivityLineUp");
    // This call both examines and stores the line-up, and false means it was unusable. It runs
    // before the player's fields are written, so a refusal here leaves the activity id, expiry
    // date and tickets as they were.
    if (lineUp && !manager->getPomukatuInfo()->setPomukatuLineUpListFromJson(reply))
        throw HttpException(HttpException::ErrCode::BAD_DATA, "activity line-up unusable");
    PlayerData* me = manager->getMyPlayerData();
    // The line-up belongs to another holder and has been stored by now; only the player's own
    // fields are given up when there is no record.
    if (!me)
        return;
    // Replies may leave the id out, so it is written only when present. The held id is passed as
    // the fallback, so a value that cannot be read does not reset it.
    if (JsonUtil::FindMember(reply, "pomuActivityId"))
        me->setPomuActivityId(JsonUtil::ExtractInt(reply, "pomuActivityId", me->getPomuActivityId()));
    if (const rapidjson::Value* expire = JsonUtil::FindMember(reply, "pomuActivityExpireDate"))
        me->setPomuActivityExpireDate(JsonUtil::ReadDate(*expire, 0));
    if (JsonUtil::FindMember(reply, "ticketCount")) {
        const int tickets = JsonUtil::ExtractInt(reply, "ticketCount", me->getTicketCount());
        // Worked out before the new count is set; after that the two would be equal every time.
        // With 3 tickets held, a reply of 5 stores 5 and sends the event, while a reply of 3
        // stores 3 and sends nothing.
        const bool changed = tickets != me->getTicketCount();
        me->setTicketCount(tickets);
        if (changed)
            EventManager::dispatch(EventName::EVENT_UPDATE_POMUKATU_TICKET);
    }
}

void HttpInfo::reqMapUnlock(const HttpData::Callback& callback, int mapId, int unlockType)
{
    enqueue(PROTOCOL_MAP_UNLOCK, getProtocolName(PROTOCOL_MAP_UNLOCK),
            HttpParams().add("mapId", mapId).add("unlockType", unlockType).str(), callback, true,
            [](HttpData& data) { receiveMapUnlock(data.getResponseJson()); }, SHOP_CHANGED_CODES);
}

void HttpInfo::receiveMapUnlock(const rapidjson::Value& reply)
{
    NoticeInfo* notices = GameManager::getInstance()->getNoticeInfo();
    // Asked before the old overtakes are cleared, so a refused reply leaves them in place. The
    // result of the later add is dropped because this test has already answered for the same
    // reply.
    if (!notices->canAddOverTakeDataFromJson(reply))
        refuse("overtakes");
    notices->clearOverTakeData();
    (void)notices->addOverTakeDataFromJson(reply);
}

void HttpInfo::checkPlayerData(const rapidjson::Value& reply)
{
    // The login flow's completion also stores what the special event of the launch link gave.
    if (!ReplyArray::rowCountsFit(reply, "eventRewardList", {"amount"}))
        refuse("special event rewards");
    // A reply without a "playerData" object is accepted here. receivePlayerData makes the same
    // test and stores nothing then, so the two must be kept alike, or a reply could be stored
    // without its checks.
    const rapidjson::Value* playerData = JsonUtil::FindMember(reply, "playerData");
    if (!playerData || !playerData->IsObject())
        return;
    GameManager* manager = GameManager::getInstance();
    // The counts and the items are looked for inside the "playerData" object, whereas the
    // overtakes and the gacha progress tested next lie beside it in the reply.
    if (!ReplyArray::countsFit(*playerData, {"ruby", "paidRuby", "freeRuby", "coin", "gachaPoint", "clover",
                                             "dinnerTicketCnt", "ticketCount"}) ||
        !ReplyArray::rowCountsFit(*playerData, "itemList", {"number"}))
        refuse("player data counts");
    if (!manager->getNoticeInfo()->canAddOverTakeDataFromJson(reply) ||
        !manager->getGachaInfo()->canSetGachaPlayerDataFromJson(reply))
        refuse("player data lists");
    // The coins of the stage overtakes are added to mine: the sum must be a count too.
    long long coins = JsonUtil::ExtractInt(*playerData, "coin", 0);
    JsonUtil::Every(reply, "stageOverTakeList",
                    [&coins](const rapidjson::Value& row) { coins += JsonUtil::ExtractInt(row, "rewardCoin", 0); });
    // The sum is kept in a long long so that it cannot wrap before it is compared. With 2147483000
    // coins and overtakes paying 400 and 300, it is 2147483700, above the int limit of 2147483647,
    // and the login is refused before anything is stored.
    if (coins > INT_MAX)
        refuse("coins with the overtake coins");
}

void HttpInfo::receivePlayerData(const rapidjson::Value& reply)
{
    const rapidjson::Value* playerData = JsonUtil::FindMember(reply, "playerData");
    if (!playerData || !playerData->IsObject())
        return;
    GameManager* manager = GameManager::getInstance();
    NoticeInfo* notices = manager->getNoticeInfo();
    // Clearing first keeps the overtakes of an earlier reply out of the total that is added to the
    // coins further down. The new ones have to be stored before that total is read.
    notices->clearOverTakeData();
    (void)notices->addOverTakeDataFromJson(reply);
    // Sets the record from the reply and gives it back for the steps below. It has to come before
    // the coin sum, which starts from the coins this reply states.
    PlayerData* me = manager->setMyPlayerData(*playerData);
    // My box and spotlight gacha progress come beside it.
    (void)manager->getGachaInfo()->setGachaPlayerDataFromJson(reply);
    // Friends I overtook on stages paid their coins with this reply.
    // The login reader has checked that the sum fits; it is made wide all the same.
    const long long coins = static_cast<long long>(me->getCoin()) + notices->getStageOvertakeTotalReward();
    // With 500 coins in the reply and 120 from overtakes, the player ends up with 620. The cap
    // keeps the narrowing cast within range, and the explicit long long is needed because std::min
    // wants both arguments of one type.
    me->setCoin(static_cast<int>(std::min<long long>(coins, INT_MAX)));
    // A record without an id falls back to the id the manager holds, and both libraries below are
    // given the same one. That is why they are started here, once the record has been set, and not
    // earlier.
    const std::string playerId = me->getPlayerId().empty() ? manager->getMyPlayerId() : me->getPlayerId();
    TapjoyIntegration::init(playerId);
    TapjoyIntegration::startSession();
    IronSourceManager::getInstance()->init(me->getBillingStatus(), playerId);
}
