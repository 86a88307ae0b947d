// Requests and readers of commodity purchases and uses, the gacha, the rolling lottery and store purchases.

#include "Http/HttpInfo.h"

#include "App/GameData.h"
#include "App/GameManager.h"
#include "App/PlayerData.h"
#include "App/PlayerPomuData.h"
#include "Core/EventManager.h"
#include "Core/EventName.h"
#include "Core/JsonUtil.h"
#include "Core/Platform/AndroidUnConsumedItemInfo.h"
#include "Core/Platform/IAPManager.h"
#include "Data/EventInfo.h"
#include "Data/GachaInfo.h"
#include "Data/NoticeInfo.h"
#include "Data/PlayerInfo.h"
#include "Data/ReplyArray.h"
#include "Data/StageInfo.h"
#include "Data/SugorokuInfo.h"
#include "Http/HttpParams.h"
#include "Master/GachaMast.h"

#include <climits>

namespace {

// Gacha of this type draw from a spotlight line-up and post their own operation.
constexpr int GACHA_TYPE_SPOTLIGHT = 5;
// reqBuyCoin posts this one id for whichever coin offer is bought; the offers are told apart by
// the "rateId" sent beside it.
constexpr int COMMODITY_COIN = 501;

using ErrCode = HttpException::ErrCode;

// A count the player holds or receives that is negative or past the int range makes the reply unusable.
void requireCounts(const rapidjson::Value& reply, std::initializer_list<const char*> names)
{
    if (!ReplyArray::countsFit(reply, names))
        throw HttpException(ErrCode::BAD_DATA, "a count out of range");
}

// The row-wise twin of requireCounts: it looks at the named counts inside the rows of one list and
// puts the list's key in the error text. Callers run it before they store anything, since it can
// only throw, not undo.
void requireRowCounts(const rapidjson::Value& reply, const char* list, std::initializer_list<const char*> names)
{
    if (!ReplyArray::rowCountsFit(reply, list, names))
        throw HttpException(ErrCode::BAD_DATA, std::string(list) + " holds a count out of range");
}

// The item counts of "itemData", looked over before anything is stored.
void checkItemData(const rapidjson::Value& reply)
{
    // A reply without "itemData" is acceptable and passes; a value that is present but no array is
    // refused here, before the counts of its rows are looked at.
    const rapidjson::Value* items = JsonUtil::FindMember(reply, "itemData");
    if (items && !items->IsArray())
        throw HttpException(ErrCode::BAD_DATA, "itemData is no array");
    requireRowCounts(reply, "itemData", {"number"});
}

// A box draw names the slot it drew ("order") and that slot's character ("pomuId"); a slot the box has not,
// another character, or a slot already drawn is no draw the box can show.
void requireUndrawnBoxSlot(const rapidjson::Value& reply, int boxGachaId)
{
    // The 0 used for a missing key is no proof that the key was there, so presence is tested
    // separately below. Without that test a reply lacking "order" would be taken for a draw of
    // slot 0.
    const int order = JsonUtil::ExtractInt(reply, "order", 0);
    const int pomuId = JsonUtil::ExtractInt(reply, "pomuId", 0);
    // The slot comes from the box as it is held now, so this check has to run before the draw is
    // stored.
    const BoxGachaPlayerData* slot =
        GameManager::getInstance()->getGachaInfo()->getBoxGachaData(boxGachaId, order);
    const bool named = JsonUtil::FindMember(reply, "order") && JsonUtil::FindMember(reply, "pomuId");
    // The null test on the slot stands before the two calls through it, and the order must stay
    // so. Example: "order" 3 and "pomuId" 120 pass when slot 3 holds character 120 with status 0;
    // with status 1, or with character 121 in the slot, the reply is refused.
    if (!named || !slot || pomuId <= 0 || slot->getPomuId() != pomuId || slot->getStatus() != 0)
        throw HttpException(ErrCode::BAD_DATA, "box draw names no undrawn slot of its character");
}

// The list is taken by value, so appending to it leaves the shared SHOP_CHANGED_CODES as it is.
// Example: its seven codes with {10902} give a new list of eight.
std::vector<int> withCodes(std::vector<int> codes, std::initializer_list<int> more)
{
    codes.insert(codes.end(), more);
    return codes;
}

// Appends the play sequence and the stage of the current play to a body that is being built, so
// the server can tie a purchase to that play. The sequence is widened to 64 bits before it is
// written.
void addCurrentPlay(HttpParams& params)
{
    StageInfo* stages = GameManager::getInstance()->getStageInfo();
    params.add("stagePlaySeq", static_cast<int64_t>(stages->getStagePlaySeq()))
        .add("stageId", stages->getCurrentStageId());
}

// Body of the plain purchase: commodity, discount flag and current play. The event, dinner and
// board-game purchases build their own bodies because they add further keys.
std::string purchaseParams(int commodityId, bool discount)
{
    HttpParams params;
    params.add("commodityId", commodityId).addFlag("discountFlg", discount);
    addCurrentPlay(params);
    return params.str();
}

} // namespace

// Refusal codes handed to enqueue as its last argument: a refusal with a listed code comes back to
// the requester's callback, while others lead to the title. The purchases here start from this
// list and append the codes of their own operation through withCodes.
const std::vector<int> HttpInfo::SHOP_CHANGED_CODES = {10015, 10016, 10017, 10027, 10028, 10029, 10030};

// A trial stage has its own operation for the same purchase. Body, reader and accepted codes are
// shared, so a change to any of them affects both.
void HttpInfo::reqBuyCommodity(const HttpData::Callback& callback, int commodityId, bool discount)
{
    const bool trial = GameManager::getInstance()->getGameData()->getIsTrialStage();
    const EProtocol protocol = trial ? PROTOCOL_TRIAL_STAGE_BUY_COMMODITY : PROTOCOL_BUY_COMMODITY;
    enqueue(protocol, getProtocolName(protocol), purchaseParams(commodityId, discount), callback, true,
            [](HttpData& data) { receiveBuyCommodity(data.getResponseJson()); },
            withCodes(SHOP_CHANGED_CODES, {10902}));
}

// Coins are bought outside a play: the sequence and the stage go out as -1 instead of through
// addCurrentPlay, and the discount flag is fixed at 0. The operation and the reader are those of
// reqBuyCommodity.
void HttpInfo::reqBuyCoin(const HttpData::Callback& callback, int rateId)
{
    std::string params = HttpParams()
                             .add("commodityId", COMMODITY_COIN)
                             .add("rateId", rateId)
                             .add("stagePlaySeq", -1)
                             .add("stageId", -1)
                             .add("discountFlg", 0)
                             .str();
    // The list goes in as it stands, without the 10902 that reqBuyCommodity adds.
    enqueue(PROTOCOL_BUY_COMMODITY, getProtocolName(PROTOCOL_BUY_COMMODITY), std::move(params), callback, true,
            [](HttpData& data) { receiveBuyCommodity(data.getResponseJson()); }, SHOP_CHANGED_CODES);
}

// The map type picks the operation; a type not named below keeps the general event purchase. The
// body is the same in each case and ends with the id of the last event.
void HttpInfo::reqEventBuyCommodity(const HttpData::Callback& callback, MapInfo::EMapType mapType, int commodityId,
                                    bool discount)
{
    EProtocol protocol = PROTOCOL_EVENT_BUY_COMMODITY;
    // Copied into a local list because the fest branch extends it, and moved into the request at
    // the end.
    std::vector<int> codes = withCodes(SHOP_CHANGED_CODES, {10902});
    if (mapType == MapInfo::FEST) {
        protocol = PROTOCOL_FEST_BUY_COMMODITY;
        // Only the fest operation adds codes of its own: seven shared ones, 10902 and these three
        // make eleven.
        codes = withCodes(codes, {12002, 12003, 12004});
    } else if (mapType == MapInfo::DOJO) {
        protocol = PROTOCOL_DOJO_BUY_COMMODITY;
    } else if (mapType == MapInfo::CRAFT) {
        protocol = PROTOCOL_CRAFT_BUY_COMMODITY;
    }
    HttpParams params;
    params.add("commodityId", commodityId).addFlag("discountFlg", discount);
    addCurrentPlay(params);
    params.add("eventId", GameManager::getInstance()->getGameData()->getLastEventId());
    enqueue(protocol, getProtocolName(protocol), params.str(), callback, true,
            [](HttpData& data) { receiveBuyCommodity(data.getResponseJson()); }, std::move(codes));
}

// Unlike reqBuyCommodity, this body has a "rateId", fixed at 0, and it is sent the same way
// whether or not a trial stage is being played.
void HttpInfo::reqDinnerBuyCommodity(const HttpData::Callback& callback, int commodityId, bool discount)
{
    HttpParams params;
    params.add("commodityId", commodityId).add("rateId", 0).addFlag("discountFlg", discount);
    addCurrentPlay(params);
    enqueue(PROTOCOL_DINNER_BUY_COMMODITY, getProtocolName(PROTOCOL_DINNER_BUY_COMMODITY), params.str(), callback,
            true, [](HttpData& data) { receiveBuyCommodity(data.getResponseJson()); }, SHOP_CHANGED_CODES);
}

// Sends nothing unless the current map is the board game and an event is known. The callback is
// then called at once with nullptr, before this method returns, so a caller must test the data
// before reading it.
void HttpInfo::reqSugorokuBuyCommodity(const HttpData::Callback& callback, int commodityId, DiscountFlag discount,
                                       int rateId)
{
    GameManager* manager = GameManager::getInstance();
    const std::string& eventId = manager->getGameData()->getLastEventId();
    if (!manager->getGameData()->isSugorokuMap() || eventId.empty()) {
        // An empty callback is allowed, hence the test before the call.
        if (callback)
            callback(nullptr);
        return;
    }
    HttpParams params;
    params.add("commodityId", commodityId).addFlag("discountFlg", discount == DiscountFlag::ON);
    addCurrentPlay(params);
    params.add("eventId", eventId).addFlag("isStopStage", manager->getSugorokuInfo()->isStopStageMode());
    // The rate is optional: a rateId of 0 or below leaves the key out of the body altogether,
    // instead of sending 0 as reqDinnerBuyCommodity does.
    if (rateId > 0)
        params.add("rateId", rateId);
    enqueue(PROTOCOL_SUGOROKU_BUY_COMMODITY, getProtocolName(PROTOCOL_SUGOROKU_BUY_COMMODITY), params.str(), callback,
            true, [](HttpData& data) { receiveSugorokuBuyCommodity(data.getResponseJson()); },
            withCodes(SHOP_CHANGED_CODES, {17001}));
}

// Takes the ordinary purchase reply together with the board's own item list and stop status.
// Whatever can make the reply unusable is tested first, so a refusal leaves balances and board
// untouched.
void HttpInfo::receiveSugorokuBuyCommodity(const rapidjson::Value& reply)
{
    const rapidjson::Value* items = JsonUtil::FindMember(reply, "sugorokuItemList");
    if (items && !items->IsArray())
        throw HttpException(HttpException::ErrCode::BAD_DATA, "sugorokuItemList is no array");
    requireRowCounts(reply, "sugorokuItemList", {"amount"});
    // Run before the first store; receiveBuyCommodity repeats the same check at its start, which
    // then passes because nothing has changed in between.
    checkBuyCommodity(reply);
    receiveBuyCommodity(reply);
    SugorokuData& board = GameManager::getInstance()->getSugorokuInfo()->getSugorokuData();
    // The list replaces the held one whole. An empty array therefore empties the board's items,
    // while a reply without the key keeps them and sends out no board item event.
    if (items) {
        board.clearSugorokuItemList();
        for (const auto& row : items->GetArray())
            board.addSugorokuItemData(JsonUtil::ExtractInt(row, "commodityId", 0), JsonUtil::ExtractInt(row, "amount", 0));
        EventManager::dispatch(EventName::EVENT_UPDATE_SUGOROKU_ITEM);
    }
    // Looked at separately from the item list, since either may come without the other; a missing
    // status keeps the held one.
    if (JsonUtil::FindMember(reply, "stopStageStatus"))
        board.setStopStageStatus(JsonUtil::ExtractInt(reply, "stopStageStatus", board.getStopStageStatus()));
}

// Sends the commodity and the buy status as given. It shares receiveBuyContinue with
// reqBuyEventContinueBonus; the two differ in the operation and in the event that is dispatched at
// the end.
void HttpInfo::reqBuyContinueDrumFeverLv(const HttpData::Callback& callback, int commodityId, int buyStatus)
{
    enqueue(
        PROTOCOL_BUY_CONTINUE_DRUM_FEVER_LV, getProtocolName(PROTOCOL_BUY_CONTINUE_DRUM_FEVER_LV),
        HttpParams().add("commodityId", commodityId).add("buyStatus", buyStatus).str(), callback, true,
        [](HttpData& data) { receiveBuyContinue(data.getResponseJson(), EventName::EVENT_CONTINUE_DRUM_PARTY_EVENT_DATA); },
        withCodes(SHOP_CHANGED_CODES, {10902}));
}

void HttpInfo::reqBuyEventContinueBonus(const HttpData::Callback& callback, int commodityId, int buyStatus)
{
    enqueue(
        PROTOCOL_BUY_EVENT_CONTINUE_BONUS, getProtocolName(PROTOCOL_BUY_EVENT_CONTINUE_BONUS),
        HttpParams().add("commodityId", commodityId).add("buyStatus", buyStatus).str(), callback, true,
        [](HttpData& data) { receiveBuyContinue(data.getResponseJson(), EventName::EVENT_CONTINUE_CLEAR_CP_EVENT_DATA); },
        withCodes(SHOP_CHANGED_CODES, {10902}));
}

// Reads a purchase that continues a stage. continueEvent names the event to send last, so that
// whoever listens for it finds both the event rows and the new balances stored.
void HttpInfo::receiveBuyContinue(const rapidjson::Value& reply, const char* continueEvent)
{
    // The event's new point, fever level and continue status come as its "eventList" rows; they are in
    // place before the continue event tells the stage dialog to look. The whole reply is looked over first.
    EventInfo* events = GameManager::getInstance()->getEventInfo();
    const bool hasEvents = JsonUtil::FindMember(reply, "eventList") != nullptr;
    // An absent "eventList" is fine and skips the event part; a present one must be readable in
    // full.
    if (hasEvents && !events->canSetEventListFromJson(reply))
        throw HttpException(HttpException::ErrCode::BAD_DATA, "continue event list unusable");
    // This has to precede setEventListFromJson. Left to receiveBuyCommodity alone, a bad balance
    // would throw after the event rows had already been replaced.
    checkBuyCommodity(reply);
    // The result can be dropped because canSetEventListFromJson has just accepted the same reply.
    if (hasEvents)
        (void)events->setEventListFromJson(reply);
    receiveBuyCommodity(reply);
    EventManager::dispatch(continueEvent);
}

void HttpInfo::reqGetGachaLineup(const HttpData::Callback& callback)
{
    enqueue(PROTOCOL_GET_GACHA_LINEUP, getProtocolName(PROTOCOL_GET_GACHA_LINEUP), "{}", callback, false,
            [](HttpData& data) { receiveGetGachaLineup(data.getResponseJson()); });
}

// Takes two separate things from one reply: the line-ups, if there are some, and the banner list.
// The update event goes out even when the reply held no line-ups, because the banners may have
// changed.
void HttpInfo::receiveGetGachaLineup(const rapidjson::Value& reply)
{
    GameManager* manager = GameManager::getInstance();
    GachaInfo* gachas = manager->getGachaInfo();
    // Each line-up element names its own gacha: the request has no gacha id to take it from.
    const bool hasLineups = JsonUtil::FindMember(reply, "lineupList") != nullptr;
    // Both holders are asked before either stores. Otherwise a bad banner list would fail the
    // exchange with the new line-ups already in place beside the old banners. The banner check
    // runs even when "lineupList" is missing.
    if ((hasLineups && !gachas->canSetGachaLineupListFromJson(reply)) ||
        !manager->getNoticeInfo()->canSetGachaBannerListFromJson(reply))
        throw HttpException(HttpException::ErrCode::BAD_DATA, "gacha line-up unusable");
    if (hasLineups)
        (void)gachas->setGachaLineupListFromJson(reply);
    manager->getNoticeInfo()->setGachaBannerListFromJson(reply);
    EventManager::dispatch(EventName::EVENT_UPDATE_GACHA_LINEUP);
}

// The gacha's type in the master data decides the operation. A gacha id that the master does not
// know gives null and takes the ordinary route. The spotlight body carries neither the consecutive
// count nor the discount flag.
void HttpInfo::reqBuyGacha(const HttpData::Callback& callback, int gachaId, int commodityId, bool discount)
{
    const GachaMast* gacha = GameManager::getInstance()->getGachaInfo()->GetGachaMast(gachaId);
    if (gacha && gacha->gachaType == GACHA_TYPE_SPOTLIGHT) {
        enqueue(
            PROTOCOL_BUY_SPOTLIGHT_GACHA, getProtocolName(PROTOCOL_BUY_SPOTLIGHT_GACHA),
            HttpParams().add("gachaId", gachaId).add("commodityId", commodityId).str(), callback, true,
            [](HttpData& data) {
                GachaInfo* gachas = GameManager::getInstance()->getGachaInfo();
                // Asked first, because receiveBuyGacha below stores balances and characters; a
                // refusal after that point would leave the purchase half stored.
                if (!gachas->canSetGachaPlayerDataFromJson(data.getResponseJson()))
                    throw HttpException(HttpException::ErrCode::BAD_DATA, "gacha progress unusable");
                // Must come before the emptiness test that follows: this call sets the flag which
                // isSpotlightGachaEmpty reads, so testing earlier would see the answer of an
                // earlier draw.
                receiveBuyGacha(data.getResponseJson());
                // An emptied line-up sold nothing: its entries stay as they were.
                if (!gachas->isSpotlightGachaEmpty())
                    (void)gachas->setGachaPlayerDataFromJson(data.getResponseJson());
            },
            withCodes(SHOP_CHANGED_CODES, {11002, 11103, 11001}));
        return;
    }
    // The consecutive count is read when the request is built, so it shows the player's state
    // before this draw.
    std::string params = HttpParams()
                             .add("gachaId", gachaId)
                             .add("commodityId", commodityId)
                             .add("consecutiveCount", gachaConsecutiveCount())
                             .addFlag("discountFlg", discount)
                             .str();
    enqueue(PROTOCOL_BUY_GACHA, getProtocolName(PROTOCOL_BUY_GACHA), std::move(params), callback, true,
            [](HttpData& data) { receiveBuyGacha(data.getResponseJson()); },
            withCodes(SHOP_CHANGED_CODES, {11002, 11103, 11001}));
}

// Posts the ordinary purchase keys plus the event type and the character picked by the player, and
// reads the reply as a list of results. The consecutive count is not sent.
void HttpInfo::reqBuySerialGacha(const HttpData::Callback& callback, int gachaId, int commodityId, bool discount,
                                 int eventType, int selectedPomuId)
{
    std::string params = HttpParams()
                             .add("gachaId", gachaId)
                             .add("commodityId", commodityId)
                             .addFlag("discountFlg", discount)
                             .add("eventType", eventType)
                             .add("selectedPomuId", selectedPomuId)
                             .str();
    enqueue(PROTOCOL_BUY_SERIAL_GACHA, getProtocolName(PROTOCOL_BUY_SERIAL_GACHA), std::move(params), callback,
            true,
            [gachaId, discount](HttpData& data) {
                // receiveBuySerialGacha does not look at "returnRuby", so it is checked here,
                // ahead of the first store. Checked after it, a bad count would fail the exchange
                // with the draw already taken in.
                requireCounts(data.getResponseJson(), {"returnRuby"});
                receiveBuySerialGacha(data.getResponseJson());
                // The ruby return is kept together with the gacha and the discount it belongs to.
                // They come from the request, captured by value, so they outlive this method's
                // arguments.
                receiveReturnRuby(data.getResponseJson(), gachaId, discount);
            },
            withCodes(SHOP_CHANGED_CODES, {11002, 11103, 11001}));
}

// Replies in the same form as the serial gacha and uses its reader, but sends no discount flag or
// event type and stores no ruby return.
void HttpInfo::reqBuyStartGacha(const HttpData::Callback& callback, int gachaId, int commodityId, int selectedPomuId)
{
    std::string params = HttpParams()
                             .add("gachaId", gachaId)
                             .add("commodityId", commodityId)
                             .add("selectedPomuId", selectedPomuId)
                             .str();
    enqueue(PROTOCOL_BUY_START_GACHA, getProtocolName(PROTOCOL_BUY_START_GACHA), std::move(params), callback, true,
            [](HttpData& data) { receiveBuySerialGacha(data.getResponseJson()); },
            withCodes(SHOP_CHANGED_CODES, {11002, 11103, 11001}));
}

void HttpInfo::reqBuyBoxGacha(const HttpData::Callback& callback, int gachaId, int commodityId, bool discount)
{
    std::string params = HttpParams()
                             .add("gachaId", gachaId)
                             .add("commodityId", commodityId)
                             .addFlag("discountFlg", discount)
                             .str();
    enqueue(
        PROTOCOL_BUY_BOX_GACHA, getProtocolName(PROTOCOL_BUY_BOX_GACHA), std::move(params), callback, true,
        [gachaId, discount](HttpData& data) {
            // The three checks below cover what receiveBuyGacha does not check by itself: the ruby
            // return, the drawn slot and the bonus rewards. They stand together in front of it so
            // that a refused reply changes nothing.
            GachaInfo* gachas = GameManager::getInstance()->getGachaInfo();
            requireCounts(data.getResponseJson(), {"returnRuby"});
            requireUndrawnBoxSlot(data.getResponseJson(), gachaId);
            if (!gachas->canSetBoxGachaBonusRewardFromJson(data.getResponseJson()))
                throw HttpException(HttpException::ErrCode::BAD_DATA, "box bonus rewards unusable");
            receiveBuyGacha(data.getResponseJson());
            receiveReturnRuby(data.getResponseJson(), gachaId, discount);
            // Has been accepted by canSetBoxGachaBonusRewardFromJson above, and is stored last,
            // after the draw itself.
            gachas->setBoxGachaBonusRewardFromJson(data.getResponseJson());
        },
        withCodes(SHOP_CHANGED_CODES, {11002, 11101}));
}

void HttpInfo::reqDrawLotsRolling(const HttpData::Callback& callback)
{
    enqueue(PROTOCOL_DRAW_LOTS_ROLLING, getProtocolName(PROTOCOL_DRAW_LOTS_ROLLING), "{}", callback, true,
            [](HttpData& data) { receiveDrawLotsRolling(data.getResponseJson()); });
}

// The rolling result goes to PlayerInfo even when there is no player data; the featured character
// and the recovery time need that data and are skipped without it.
void HttpInfo::receiveDrawLotsRolling(const rapidjson::Value& reply)
{
    GameManager* manager = GameManager::getInstance();
    manager->getPlayerInfo()->setRollingResultFromJson(reply);
    PlayerData* me = manager->getMyPlayerData();
    if (!me)
        return;
    // A key the reply leaves out keeps the held value, here and for the recovery time below. Note
    // the capital first letters of both keys, unlike most replies read here.
    if (JsonUtil::FindMember(reply, "ScoreUpPomuId"))
        me->setFeaturedPomuId(JsonUtil::ExtractInt(reply, "ScoreUpPomuId", me->getFeaturedPomuId()));
    if (const rapidjson::Value* next = JsonUtil::FindMember(reply, "NextRollingRecoveryTime"))
        me->setNextRollingRecoveryTime(JsonUtil::ReadDate(*next, 0));
}

// Nothing is stored from this reply: there is no reader, and the caller picks what it needs from
// the data given to its callback. The loading display is the caller's choice.
void HttpInfo::reqBeginPurchaseTransaction(const HttpData::Callback& callback, int purchaseId, bool showLoading)
{
    enqueue(PROTOCOL_BEGIN_PURCHASE_TRANSACTION, getProtocolName(PROTOCOL_BEGIN_PURCHASE_TRANSACTION),
            HttpParams().add("purchaseId", purchaseId).str(), callback, showLoading, nullptr, SHOP_CHANGED_CODES);
}

void HttpInfo::reqVerifyPurchaseReceipt(const HttpData::Callback& callback, const std::string& transactionId,
                                        const std::string& receipt, const std::string& signature, int resendStatus,
                                        bool showLoading)
{
    // The receipt and its signature go out as the strings that were passed in; resendStatus is
    // likewise forwarded without being interpreted.
    std::string params = HttpParams()
                             .add("purchaseTransactionId", transactionId)
                             .add("receipt", receipt)
                             .add("signature", signature)
                             .add("resendStatus", resendStatus)
                             .str();
    // A refusal must reach the caller, which drops the pending receipt; the title would keep it for ever.
    enqueue(PROTOCOL_VERIFY_PURCHASE_RECEIPT, getProtocolName(PROTOCOL_VERIFY_PURCHASE_RECEIPT), std::move(params),
            callback, showLoading, nullptr, {LET_ALL_THROUGH});
}

// Sent without the loading display, without a reader and, unlike the verification, without codes
// to let through. The fail and pending reports below are sent in the same way.
void HttpInfo::reqCancelPurchaseTransaction(const HttpData::Callback& callback, const std::string& transactionId)
{
    enqueue(PROTOCOL_CANCEL_PURCHASE_TRANSACTION, getProtocolName(PROTOCOL_CANCEL_PURCHASE_TRANSACTION),
            HttpParams().add("purchaseTransactionId", transactionId).str(), callback, false);
}

// Reports a failed purchase; beyond the transaction id it carries the caller's text in "message".
void HttpInfo::reqFailPurchaseTransaction(const HttpData::Callback& callback, const std::string& transactionId,
                                          const std::string& message)
{
    enqueue(PROTOCOL_FAIL_PURCHASE_TRANSACTION, getProtocolName(PROTOCOL_FAIL_PURCHASE_TRANSACTION),
            HttpParams().add("purchaseTransactionId", transactionId).add("message", message).str(), callback,
            false);
}

void HttpInfo::reqPendingPurchaseTransaction(const HttpData::Callback& callback, const std::string& transactionId)
{
    enqueue(PROTOCOL_PENDING_PURCHASE_TRANSACTION, getProtocolName(PROTOCOL_PENDING_PURCHASE_TRANSACTION),
            HttpParams().add("purchaseTransactionId", transactionId).str(), callback, false);
}

// The records are borrowed: they are read while the body is built and are not needed once this
// method returns. The list must not hold a null pointer, since its entries are used without a
// test.
void HttpInfo::reqRecoveryPurchaseReciptForGoogle(const HttpData::Callback& callback,
                                                  const std::vector<const AndroidUnConsumedItemInfo*>& purchases)
{
    // Each owned purchase as its store record; no list at all when there is none.
    HttpParams params;
    if (!purchases.empty()) {
        params.addObjects<const AndroidUnConsumedItemInfo*>(
            "recoveryList", purchases, [](HttpParams& item, const AndroidUnConsumedItemInfo* const& purchase) {
                item.add("productId", purchase->getProductId())
                    .add("storeReceipt", purchase->getReceipt())
                    .add("signature", purchase->getSignature());
            });
    }
    // The reply is read into the IAPManager before the callback's owner goes on, and a refusal of
    // whatever code is handed back to the caller.
    enqueue(PROTOCOL_RECOVERY_PURCHASE_FOR_GOOGLE, getProtocolName(PROTOCOL_RECOVERY_PURCHASE_FOR_GOOGLE),
            params.str(), callback, false,
            [](HttpData& data) { receiveRecoveryPurchaseReciptForGoogle(data.getResponseJson()); },
            {LET_ALL_THROUGH});
}

// Common reader of the ordinary, spotlight and box draws. It checks, then sets the emptiness flag,
// then stores characters, balances and gacha points.
void HttpInfo::receiveBuyGacha(const rapidjson::Value& reply)
{
    GameManager* manager = GameManager::getInstance();
    // An emptied spotlight line-up sold nothing: the reply carries nothing else to store.
    const bool empty = JsonUtil::ExtractInt(reply, "isSpotlightGachaEmpty", 0) != 0;
    // An empty answer skips the checks because none of the values they look at will be read.
    if (!empty) {
        checkBuyCommodity(reply);
        requireCounts(reply, {"addGachaPoint"});
    }
    // Set on both outcomes, so a successful draw also clears a flag left by an earlier empty one.
    // It stands after the checks, so a refused reply does not touch it.
    manager->getGachaInfo()->setSpotlightGachaEmpty(empty);
    if (empty)
        return;
    // Goes before receiveBuyCommodity, which ends by sending out update events; listeners then
    // already find the new character records.
    receivePlayerPomu(reply);
    receiveBuyCommodity(reply);
    receiveAddGachaPoint(reply);
}

// A reply without the key stores 0, so the points of an earlier draw are not shown again for this
// one. Without player data nothing happens.
void HttpInfo::receiveAddGachaPoint(const rapidjson::Value& reply)
{
    if (PlayerData* me = GameManager::getInstance()->getMyPlayerData())
        me->setAddGachaPoint(JsonUtil::ExtractInt(reply, "addGachaPoint", 0));
}

// As with the added gacha points, a missing "returnRuby" stores 0 and so replaces the figure of an
// earlier draw.
void HttpInfo::receiveReturnRuby(const rapidjson::Value& reply, int gachaId, bool discount)
{
    if (PlayerData* me = GameManager::getInstance()->getMyPlayerData())
        me->setReturnRuby(JsonUtil::ExtractInt(reply, "returnRuby", 0), gachaId, discount);
}

// Reader shared by the serial and start gacha. The drawn rows are used twice: GachaInfo keeps them
// as the results, and at the end they are also added to the player's characters.
void HttpInfo::receiveBuySerialGacha(const rapidjson::Value& reply)
{
    GameManager* manager = GameManager::getInstance();
    GachaInfo* gachas = manager->getGachaInfo();
    // The results, the totals and the points are all looked over before the first of them is stored.
    const bool hasResults = JsonUtil::FindMember(reply, "gachaResultList") != nullptr;
    if (hasResults && !gachas->canSetGachaSerialDataListFromJson(reply))
        throw HttpException(HttpException::ErrCode::BAD_DATA, "gacha results unusable");
    // Covers the balances and item counts; together with the points below it completes the checks
    // before the stores begin.
    checkBuyCommodity(reply);
    requireCounts(reply, {"addGachaPoint"});
    if (hasResults)
        (void)gachas->setGachaSerialDataListFromJson(reply);
    receivePlayerPomu(reply);
    receiveBuyCommodity(reply);
    receiveAddGachaPoint(reply);
    // Each drawn character joins my collection, or raises the one I have.
    if (PlayerData* me = manager->getMyPlayerData())
        JsonUtil::Every(reply, "gachaResultList", [me](const rapidjson::Value& row) { me->addPlayerPomuData(row); });
}

// Stores full character records, whereas addPlayerPomuData in receiveBuySerialGacha takes in drawn
// rows. Without player data the rows are ignored.
void HttpInfo::receivePlayerPomu(const rapidjson::Value& reply)
{
    PlayerData* me = GameManager::getInstance()->getMyPlayerData();
    if (!me)
        return;
    // Each row replaces my record of that character; characters the reply does not name stay.
    JsonUtil::Every(reply, "playerPomu", [me](const rapidjson::Value& row) {
        // A fresh record for each row, so nothing of one character carries over to the next. A row
        // that leaves pomuId at 0 names no character and is passed over.
        PlayerPomuData record;
        record.set(row);
        if (record.pomuId != 0)
            me->setPlayerPomuData(record);
    });
}

void HttpInfo::receiveRecoveryPurchaseReciptForGoogle(const rapidjson::Value& reply)
{
    IAPManager* store = IAPManager::getInstance();
    // Cleared before reading, even when the reply has no "recoveryList": the store then holds the
    // answer to the latest request and no leftovers. The rows that follow add one product and
    // status each.
    store->clearAndroidRecoveryTransactionInfo();
    JsonUtil::Every(reply, "recoveryList", [store](const rapidjson::Value& row) {
        store->addAndroidRecoveryTransactionInfo(JsonUtil::ExtractString(row, "productId", ""),
                                                 JsonUtil::ExtractInt(row, "status", 0));
    });
}

// Has no reader, so the purchase data is left to the callback. The body is an empty object because
// there is nothing to ask by.
void HttpInfo::reqGetPlayerPurchaseData(const HttpData::Callback& callback)
{
    enqueue(PROTOCOL_GET_PLAYER_PURCHASE_DATA, getProtocolName(PROTOCOL_GET_PLAYER_PURCHASE_DATA), "{}", callback,
            false);
}

void HttpInfo::reqBeginnerRubySale(const HttpData::Callback& callback)
{
    enqueue(PROTOCOL_BEGINNER_RUBY_SALE, getProtocolName(PROTOCOL_BEGINNER_RUBY_SALE), "{}", callback, false);
}

// Without player data the count is 0, so reqBuyGacha can build its body in that case too.
int HttpInfo::gachaConsecutiveCount()
{
    const PlayerData* me = GameManager::getInstance()->getMyPlayerData();
    return me ? me->getGachaConsecutiveCount() : 0;
}

namespace {

// "itemData": my new count of each item the reply names, rows "commodityId" and "number".
void readItemData(const rapidjson::Value& reply, PlayerData* me)
{
    // "number" is the new total and not a difference: with 5 held, a row with "number" 3 leaves 3,
    // not 8. A row without it keeps the held count, and commodity id 0 is skipped.
    JsonUtil::Every(reply, "itemData", [me](const rapidjson::Value& row) {
        const int commodityId = JsonUtil::ExtractInt(row, "commodityId", 0);
        if (commodityId != 0)
            me->setItemNum(commodityId, JsonUtil::ExtractInt(row, "number", me->getItemNum(commodityId)));
    });
}

} // namespace

// Tests a purchase reply and stores nothing. Readers that store something of their own first call
// it up front, so that receiveBuyCommodity cannot refuse the reply halfway through.
void HttpInfo::checkBuyCommodity(const rapidjson::Value& reply)
{
    checkItemData(reply);
    requireCounts(reply, {"clover", "ruby", "freeRuby", "coin", "gachaPoint", "dinnerTicketCnt"});
    // What I hold is the two parts together: a part the reply leaves out keeps its held value.
    const PlayerData* me = GameManager::getInstance()->getMyPlayerData();
    // The sum needs testing only if the reply changes one of its parts, and without player data
    // there is nothing to add up.
    if (!me || (!JsonUtil::FindMember(reply, "ruby") && !JsonUtil::FindMember(reply, "freeRuby")))
        return;
    // Added as long long because two valid ints can exceed an int: 2,000,000,000 paid and
    // 200,000,000 free make 2,200,000,000, above INT_MAX at 2,147,483,647, and are refused.
    const long long paid = JsonUtil::ExtractInt(reply, "ruby", me->getPaidRuby());
    const long long free = JsonUtil::ExtractInt(reply, "freeRuby", me->getFreeRuby());
    if (paid + free > INT_MAX)
        throw HttpException(ErrCode::BAD_DATA, "rubies past the int range");
}

// Central reader of purchases. The reply's values are new totals, and a key it leaves out keeps
// what the player has. Gacha, board-game and continue purchases come through here after storing or
// checking their own parts.
void HttpInfo::receiveBuyCommodity(const rapidjson::Value& reply)
{
    // Repeated here because several requests, reqBuyCommodity among them, hand their reply
    // straight to this method with no check before it.
    checkBuyCommodity(reply);
    PlayerData* me = GameManager::getInstance()->getMyPlayerData();
    if (me) {
        const auto has = [&reply](const char* key) { return JsonUtil::FindMember(reply, key) != nullptr; };
        if (has("clover"))
            me->setClover(JsonUtil::ExtractInt(reply, "clover", me->getClover()));
        // "ruby" is the paid part, "freeRuby" the free part; together they are what I hold.
        if (has("ruby") || has("freeRuby")) {
            // Each part falls back to the held one. Example: with 300 paid and 50 free held, a
            // reply with just "freeRuby" 80 stores 380 in total, 300 paid and 80 free. The int sum
            // cannot overflow, as the check above used the same fallbacks.
            const int paid = JsonUtil::ExtractInt(reply, "ruby", me->getPaidRuby());
            const int free = JsonUtil::ExtractInt(reply, "freeRuby", me->getFreeRuby());
            me->setRuby(paid + free, paid, free);
        }
        if (has("coin"))
            me->setCoin(JsonUtil::ExtractInt(reply, "coin", me->getCoin()));
        if (has("gachaPoint"))
            me->setGachaPoint(JsonUtil::ExtractInt(reply, "gachaPoint", me->getGachaPoint()));
        if (has("dinnerTicketCnt"))
            me->setDinnerTicket(JsonUtil::ExtractInt(reply, "dinnerTicketCnt", me->getDinnerTicket()));
        if (const rapidjson::Value* end = JsonUtil::FindMember(reply, "unlimitedDinnerTicketEndTime"))
            me->setUnlimitedDinnerTicketEndTime(JsonUtil::ReadDate(*end, 0));
        receiveUnlimitedCloverEndTime(reply);
        readItemData(reply, me);
    }
    // Sent after the stores, so listeners read the new values. They go out whichever keys the
    // reply had, and even without player data.
    EventManager::dispatch(EventName::EVENT_UPDATE_RUBY);
    EventManager::dispatch(EventName::EVENT_UPDATE_COIN);
    EventManager::dispatch(EventName::EVENT_UPDATE_ITEM);
}

// Using an item changes item counts alone: balances in the reply are not read, and the ruby and
// coin events are not sent. The rows are checked first, as for a purchase.
void HttpInfo::receiveUseCommodity(const rapidjson::Value& reply)
{
    checkItemData(reply);
    if (PlayerData* me = GameManager::getInstance()->getMyPlayerData())
        readItemData(reply, me);
    EventManager::dispatch(EventName::EVENT_UPDATE_ITEM);
}
