/*
 * Keeps the player's gift box, the results of a rolling draw and the account penalty, as server
 * replies fill them. Gift records belong to _giftbox, keyed by sequence; _giftList and
 * _receivedGifts borrow pointers into it, so a record has to leave both lists before it is freed.
 * A gift reply empties the box and refills it, getGiftList builds the sorted view, and receive-all
 * picks its sequences from that view. Received and failed gifts are noted separately; clearing
 * those notes removes the used-up gifts from the box. The penalty decides in checkLoginStatus
 * whether play may go on.
 */
#include "Data/PlayerInfo.h"

#include "App/GameManager.h"
#include "App/PlayerData.h"
#include "Core/CommonUtil.h"
#include "Core/JsonUtil.h"
#include "Core/LocalizedManager.h"
#include "Data/GardeningInfo.h"
#include "Data/NoticeInfo.h"
#include "Data/ReplyArray.h"
#include "Http/HttpInfo.h"
#include "UI/CommonDialog.h"

#include <algorithm>

namespace {

// A friend's gift: always receivable.
constexpr int GIFT_TYPE_FRIEND_GIFT = 13;
constexpr int COMMODITY_CLOVER = 101;
constexpr int COMMODITY_GARDENING_MATERIAL = 1101;
// Holding limits below which a gain fits.
constexpr int CLOVER_HOLD_LIMIT = 6;
// The sum itself must stay below the limit: 95 held plus 4 given is 99 and fits, 95 plus 5 is 100
// and does not.
constexpr int ITEM_HOLD_LIMIT = 100;
constexpr int GARDENING_MATERIAL_HOLD_LIMIT = 10000;
// A suspension ending beyond this is shown without its date.
constexpr int64_t DATED_SUSPENSION_LIMIT_MS = 31'104'000'000;

bool isTimedCloverItem(int commodityId)
{
    return commodityId >= 109 && commodityId <= 111;
}

bool isTimedDinnerTicketItem(int commodityId)
{
    return commodityId == 6010 || commodityId == 6011;
}

bool isPuzzleItem(int commodityId)
{
    return (commodityId >= 301 && commodityId <= 304) || (commodityId >= 401 && commodityId <= 403);
}

// Gifts the receive-all request leaves to be received one by one: these kinds, and items, keys,
// characters and prizes that each want their own result screen.
bool isReceivedAlone(const GiftboxData& gift)
{
    static const int KINDS[] = {11, 13, 20, 52};
    // The timed items (109 to 111, 6010, 6011) are among these, so receive-all skips them before
    // the maintenance and unlimited checks are reached.
    static const int COMMODITIES[] = {621, 631, 632, 633, 109, 110, 111, 701, 801, 1501, 1502, 6010, 6011};
    return std::find(std::begin(KINDS), std::end(KINDS), gift.getType()) != std::end(KINDS) ||
           std::find(std::begin(COMMODITIES), std::end(COMMODITIES), gift.getCommodityId()) !=
               std::end(COMMODITIES);
}

// The gift order: each rule in turn puts the gifts it names first (a kind, or a commodity: 5000
// real-goods prizes, 801 characters, 701 area keys); the limit date decides last.
bool giftComesFirst(const GiftboxData* a, const GiftboxData* b)
{
    struct Rule
    {
        bool byKind;
        int value;
    };
    static const Rule RULES[] = {{true, 10}, {false, 5000}, {true, 11}, {true, 52},
                                 {true, 20}, {false, 801},  {true, 13}, {false, 701}};
    // The first rule that tells the two apart decides. Commodity 5000 beats kind 11, as its rule
    // is second and the other third; two gifts of kind 13 tie there, so one of them holding 801
    // has already won at the sixth rule.
    for (const Rule& rule : RULES) {
        const bool inA = (rule.byKind ? a->getType() : a->getCommodityId()) == rule.value;
        const bool inB = (rule.byKind ? b->getType() : b->getCommodityId()) == rule.value;
        if (inA != inB)
            return inA;
    }
    // The earlier limit comes first; equal dates give false both ways, which the sort needs to
    // treat them as equals.
    return a->getLimitDate() < b->getLimitDate();
}

using Kind = ReplyArray::EKind;

// "giftList" rows. The strict reader (the gift box list) needs every key but "paramId", "pictureIdFlg" and
// "giftboxMessage"; the lenient one (other replies) needs "giftboxSeq" only. Present keys are of their kind:
// "number" is what the player receives, a count.
const std::initializer_list<ReplyArray::Key> STRICT_GIFT_KEYS = {
    {"giftboxSeq", Kind::INT},     {"type", Kind::INT},        {"sendPlayerId", Kind::TEXT},
    {"paramId", Kind::INT, false}, {"pomuId", Kind::INT},      {"mapId", Kind::INT},
    {"displayName", Kind::TEXT},   {"pictureId", Kind::INT},   {"pictureIdFlg", Kind::INT, false},
    {"titleId", Kind::INT},        {"commodityId", Kind::INT}, {"number", Kind::COUNT},
    {"receiveDate", Kind::INT},    {"limitDate", Kind::INT},   {"giftboxMessage", Kind::TEXT, false}};
// A key left out falls back to 0 or empty text in setGiftListFromJson; a missing "limitDate" thus
// becomes 0, which checkGetGiftResultCode reports as expired.
const std::initializer_list<ReplyArray::Key> LENIENT_GIFT_KEYS = {{"giftboxSeq", Kind::INT},
                                                                  {"type", Kind::INT, false},
                                                                  {"sendPlayerId", Kind::TEXT, false},
                                                                  {"paramId", Kind::INT, false},
                                                                  {"pomuId", Kind::INT, false},
                                                                  {"mapId", Kind::INT, false},
                                                                  {"displayName", Kind::TEXT, false},
                                                                  {"pictureId", Kind::INT, false},
                                                                  {"pictureIdFlg", Kind::INT, false},
                                                                  {"titleId", Kind::INT, false},
                                                                  {"commodityId", Kind::INT, false},
                                                                  {"number", Kind::COUNT, false},
                                                                  {"receiveDate", Kind::INT, false},
                                                                  {"limitDate", Kind::INT, false},
                                                                  {"giftboxMessage", Kind::TEXT, false}};

} // namespace

PlayerInfo* PlayerInfo::getInstance()
{
    return GameManager::getInstance()->getPlayerInfo();
}

PlayerInfo::PlayerInfo() = default;
PlayerInfo::~PlayerInfo() = default;

// Callers here allow for null and then count the player as holding nothing.
PlayerData* PlayerInfo::getMyPlayerData() const
{
    return GameManager::getInstance()->getMyPlayerData();
}

// --- Gift box ---

void PlayerInfo::addGiftData(uint64_t giftboxSeq, int type, const std::string& sendPlayerId, int paramId,
                             int pomuId, int mapId, const std::string& displayName, int pictureId,
                             int pictureIdFlg, int titleId, int commodityId, int number, int64_t receiveDate,
                             int64_t limitDate, const std::string& giftboxMessage)
{
    // A new sequence gets an empty slot that is filled below; a known one keeps its object and
    // only changes values, so pointers the lists already borrow stay valid.
    auto& gift = _giftbox[giftboxSeq];
    if (!gift)
        gift = std::make_unique<GiftboxData>();
    gift->set(giftboxSeq, type, sendPlayerId, paramId, pomuId, mapId, displayName, pictureId, pictureIdFlg,
              titleId, commodityId, number, receiveDate, limitDate, giftboxMessage);
}

GiftboxData* PlayerInfo::getGiftboxData(uint64_t giftboxSeq) const
{
    const auto it = _giftbox.find(giftboxSeq);
    return it == _giftbox.end() ? nullptr : it->second.get();
}

bool PlayerInfo::deleteGift(uint64_t giftboxSeq)
{
    const auto it = _giftbox.find(giftboxSeq);
    if (it == _giftbox.end())
        return false;
    // The lists only borrow the record.
    const GiftboxData* gift = it->second.get();
    _giftList.erase(std::remove(_giftList.begin(), _giftList.end(), gift), _giftList.end());
    _receivedGifts.erase(std::remove(_receivedGifts.begin(), _receivedGifts.end(), gift),
                         _receivedGifts.end());
    // Frees the record, so it comes after both lists have dropped their pointer.
    _giftbox.erase(it);
    return true;
}

void PlayerInfo::clearGiftboxData()
{
    // The borrowing lists are emptied before the records they point to are destroyed; pointers
    // handed out by getGiftboxData end here too.
    _giftList.clear();
    _receivedGifts.clear();
    _giftbox.clear();
    _failedGifts.clear();
}

// Rebuilds the sorted view on each call and returns the member itself, so the next call rewrites
// what an earlier caller still refers to. Receive-all reads this view without building it: after a
// new gift reply it finds nothing until this has run.
const PlayerInfo::GiftList& PlayerInfo::getGiftList()
{
    _giftList.clear();
    for (const auto& entry : _giftbox)
        _giftList.push_back(entry.second.get());
    // Stable: gifts no rule tells apart stay in ascending sequence.
    std::stable_sort(_giftList.begin(), _giftList.end(), giftComesFirst);
    return _giftList;
}

bool PlayerInfo::setGiftListFromJson(const rapidjson::Value& reply, bool strict)
{
    const rapidjson::Value* list =
        ReplyArray::rows(reply, "giftList", strict ? STRICT_GIFT_KEYS : LENIENT_GIFT_KEYS);
    // Tested before the box is cleared, so a reply without a usable list leaves the old gifts in
    // place.
    if (!list)
        return false;
    clearGiftboxData();
    // Rows sharing a sequence end up as one record with the values of the later row.
    for (const rapidjson::Value& row : list->GetArray()) {
        addGiftData(JsonUtil::ExtractUInt64(row, "giftboxSeq", 0), JsonUtil::ExtractInt(row, "type", 0),
                    JsonUtil::ExtractString(row, "sendPlayerId", ""), JsonUtil::ExtractInt(row, "paramId", 0),
                    JsonUtil::ExtractInt(row, "pomuId", 0), JsonUtil::ExtractInt(row, "mapId", 0),
                    JsonUtil::ExtractString(row, "displayName", ""),
                    JsonUtil::ExtractInt(row, "pictureId", 0), JsonUtil::ExtractInt(row, "pictureIdFlg", 0),
                    JsonUtil::ExtractInt(row, "titleId", 0), JsonUtil::ExtractInt(row, "commodityId", 0),
                    JsonUtil::ExtractInt(row, "number", 0), JsonUtil::ExtractDate(row, "receiveDate", 0),
                    JsonUtil::ExtractDate(row, "limitDate", 0),
                    JsonUtil::ExtractString(row, "giftboxMessage", ""));
    }
    return true;
}

void PlayerInfo::reqGetGiftboxList(const HttpData::Callback& callback)
{
    HttpInfo::getInstance()->reqGetGiftBoxList(callback);
}

// Tells whether a gift can be taken now; the first check that applies gives the code, so the order
// matters. Expiry comes before the kind: even a friend's gift past its limit is reported as
// expired.
int PlayerInfo::checkGetGiftResultCode(uint64_t giftboxSeq) const
{
    const GiftboxData* gift = getGiftboxData(giftboxSeq);
    if (!gift)
        return GIFT_RESULT_OVER_LIMIT;
    // A gift is already expired at the exact millisecond of its limit.
    if (gift->getLimitDate() <= GameManager::getInstance()->getRealCurrentTimeInMillisec())
        return GIFT_RESULT_EXPIRED;
    if (gift->getType() == GIFT_TYPE_FRIEND_GIFT)
        return GIFT_RESULT_RECEIVABLE;
    const PlayerData* me = getMyPlayerData();
    const int commodityId = gift->getCommodityId();
    // Held plus given in 64 bits: a count near the int limit must not wrap into "fits".
    const int64_t number = gift->getNumber();
    const auto fits = [](bool fit) { return fit ? GIFT_RESULT_RECEIVABLE : GIFT_RESULT_OVER_LIMIT; };
    // With 3 clovers held, a gift of 2 makes 5 and fits, while a gift of 3 reaches 6 and is over
    // the limit.
    if (commodityId == COMMODITY_CLOVER)
        return fits((me ? me->getClover() : 0) + number < CLOVER_HOLD_LIMIT);
    if (isTimedCloverItem(commodityId) || isTimedDinnerTicketItem(commodityId)) {
        // Asked before the unlimited state, so a near maintenance wins over a running effect. For
        // 110 the window is 30 minutes: a maintenance starting in 20 minutes holds the gift back.
        if (NoticeInfo::getInstance() && NoticeInfo::getInstance()->isMaintenanceWithCommodityId(commodityId))
            return GIFT_RESULT_MAINTENANCE;
        // A timed item is refused while its own kind of unlimited play is running; clover items
        // and dinner tickets do not block each other.
        const bool unlimited =
            me && (isTimedCloverItem(commodityId) ? me->isCloverUnlimited() : me->isDinnerTicketUnlimited());
        return fits(!unlimited);
    }
    if (isPuzzleItem(commodityId))
        return fits((me ? me->getItemNum(commodityId) : 0) + number < ITEM_HOLD_LIMIT);
    if (commodityId == COMMODITY_GARDENING_MATERIAL) {
        // The gift's paramId picks which material is counted, so each has its own limit: 9990 held
        // plus 9 fits, plus 10 does not.
        return fits(GardeningInfo::getInstance()->getGardeningMaterialCount(gift->getParamId()) + number <
                    GARDENING_MATERIAL_HOLD_LIMIT);
    }
    // Other commodities have no holding limit on this side.
    return GIFT_RESULT_RECEIVABLE;
}

bool PlayerInfo::checkGetGift(uint64_t giftboxSeq) const
{
    if (!getGiftboxData(giftboxSeq))
        return false;
    const int code = checkGetGiftResultCode(giftboxSeq);
    // An expired gift may be requested as well; once it is noted as failed with that code,
    // clearReceiveFailGiftList takes it out of the box.
    return code == GIFT_RESULT_RECEIVABLE || code == GIFT_RESULT_EXPIRED;
}

// Collects, in display order, the sequences receive-all will send. It walks _giftList, so
// getGiftList must have been called since the box was last filled.
std::vector<uint64_t> PlayerInfo::getReqGetGiftAllSeqList() const
{
    std::vector<uint64_t> seqs;
    for (const GiftboxData* gift : _giftList) {
        if (isReceivedAlone(*gift))
            continue;
        const int code = checkGetGiftResultCode(gift->getGiftboxSeq());
        if (code == GIFT_RESULT_RECEIVABLE || code == GIFT_RESULT_EXPIRED)
            seqs.push_back(gift->getGiftboxSeq());
    }
    return seqs;
}

bool PlayerInfo::checkGetGiftAll() const
{
    // Uses the same selection as the request itself, so both follow the same rules.
    return !getReqGetGiftAllSeqList().empty();
}

void PlayerInfo::reqGetGift(const GiftResultCallback& callback, uint64_t giftboxSeq)
{
    // The server client lives and dies with this holder, so the completion may keep `this`.
    HttpInfo::getInstance()->reqGetGift(
        [this, callback](HttpData*) {
            // One gift was asked for, so the first failure noted is taken as its result and none
            // means success. An entry still there from an earlier request would be read as this
            // gift's, hence the failure list has to be cleared between requests.
            const int code =
                _failedGifts.empty() ? GIFT_RESULT_RECEIVABLE : _failedGifts.begin()->second->getResultCode();
            if (callback)
                callback(code);
        },
        {giftboxSeq}, _powerupPomuId);
}

void PlayerInfo::reqGetGiftAll(const HttpData::Callback& callback)
{
    // Passes 0 where the single request sends _powerupPomuId. An empty selection is passed on as
    // it is; checkGetGiftAll tells beforehand whether there is one.
    HttpInfo::getInstance()->reqGetGift(callback, getReqGetGiftAllSeqList(), 0);
}

void PlayerInfo::reqGetWebChargeGift(const HttpData::Callback& callback)
{
    HttpInfo::getInstance()->reqGetWebChargeGift(callback);
}

void PlayerInfo::addReceivedGiftData(uint64_t giftboxSeq)
{
    // A sequence no longer in the box is ignored, which keeps null out of the list.
    if (GiftboxData* gift = getGiftboxData(giftboxSeq))
        _receivedGifts.push_back(gift);
}

void PlayerInfo::clearReceivedGiftList()
{
    // The sequences are copied first because deleteGift erases from _receivedGifts and frees the
    // records, which would break a loop over that list. A gift noted twice does no harm: the
    // second deleteGift finds nothing and returns false.
    std::vector<uint64_t> seqs;
    for (const GiftboxData* gift : _receivedGifts)
        seqs.push_back(gift->getGiftboxSeq());
    _receivedGifts.clear();
    for (const uint64_t seq : seqs)
        deleteGift(seq);
}

void PlayerInfo::addReceiveFailGiftData(uint64_t giftboxSeq, int resultCode, int64_t intervalDate)
{
    // A second failure of the same gift overwrites the first, so there is one entry per sequence.
    auto& entry = _failedGifts[giftboxSeq];
    if (!entry)
        entry = std::make_unique<GiftboxFailData>();
    entry->set(giftboxSeq, resultCode, intervalDate);
}

const GiftboxFailData* PlayerInfo::getReceiveFailGiftData(uint64_t giftboxSeq) const
{
    const auto it = _failedGifts.find(giftboxSeq);
    return it == _failedGifts.end() ? nullptr : it->second.get();
}

void PlayerInfo::clearReceiveFailGiftList()
{
    // Only expired gifts leave the box; those refused for other reasons stay and can be tried
    // again. deleteGift does not touch _failedGifts, so the loop stays valid.
    for (const auto& entry : _failedGifts) {
        if (entry.second->getResultCode() == GIFT_RESULT_EXPIRED)
            deleteGift(entry.first);
    }
    _failedGifts.clear();
}

// --- Rolling draw ---

void PlayerInfo::addRollingResult(int pomuId, int commodityId, int countOrId, int paramId)
{
    _rollingResults.push_back({pomuId, commodityId, countOrId, paramId});
}

void PlayerInfo::clearRollingResult()
{
    _rollingResults.clear();
    // -1 stands for no lane, the same value used when a reply has no "SkillLane".
    _rollingSkillLane = -1;
}

void PlayerInfo::setRollingResultFromJson(const rapidjson::Value& reply)
{
    const rapidjson::Value* list = ReplyArray::rows(reply, "RollingResultList",
                                                    {{"pomuId", Kind::INT, false},
                                                     {"commodityId", Kind::INT, false},
                                                     {"countOrId", Kind::INT, false},
                                                     {"paramId", Kind::INT, false}});
    // Without a usable list the previous draw and its lane are kept.
    if (!list)
        return;
    clearRollingResult();
    for (const rapidjson::Value& row : list->GetArray()) {
        addRollingResult(JsonUtil::ExtractInt(row, "pomuId", 0), JsonUtil::ExtractInt(row, "commodityId", 0),
                         JsonUtil::ExtractInt(row, "countOrId", 0), JsonUtil::ExtractInt(row, "paramId", 0));
    }
    // The lane sits on the reply, not in a row, and is set after clearRollingResult, which would
    // reset it to -1.
    setRollingSkillLane(JsonUtil::ExtractInt(reply, "SkillLane", -1));
}

// --- Penalty ---

void PlayerInfo::setPenaltyStatus(int status, int64_t endDate)
{
    // This status only raises the flag and leaves status and end date alone, so a suspension set
    // by another row survives it in either order.
    if (status == PENALTY_IGNORED) {
        _fesBan = true;
        return;
    }
    _penaltyStatus = status;
    _penaltyEndDate = endDate;
}

void PlayerInfo::clearPenaltyStatus()
{
    _penaltyStatus = PENALTY_NONE;
    _penaltyEndDate = 0;
    _fesBan = false;
}

void PlayerInfo::setPenaltyListFromJson(const rapidjson::Value& reply)
{
    const rapidjson::Value* list = ReplyArray::rows(
        reply, "penaltyList", {{"penaltyType", Kind::INT, false}, {"endDate", Kind::INT, false}});
    if (!list)
        return;
    // Starts from no penalty so that one the server dropped does not linger. Among rows other than
    // the ignored kind, the last one wins.
    clearPenaltyStatus();
    for (const rapidjson::Value& row : list->GetArray())
        setPenaltyStatus(JsonUtil::ExtractInt(row, "penaltyType", 0),
                         JsonUtil::ExtractDate(row, "endDate", 0));
}

// Returns 1 when play may go on and 0 when the account is suspended, showing the notice if it is
// not open yet. Only the suspended status blocks; the end date merely chooses the text.
int PlayerInfo::checkLoginStatus()
{
    if (_penaltyStatus != PENALTY_SUSPENDED)
        return 1;
    engine::Node* layer = BaseDialog::getDialogLayer();
    // The dialog is found by its name, so repeated calls do not stack a second one.
    if (layer && layer->getChildByName(NOT_LOGIN_DIALOG_NAME))
        return 0;
    const int64_t now = GameManager::getInstance()->getRealCurrentTimeInMillisec();
    std::string message;
    // The limit equals 360 days: an end 10 days away is shown with its date, while one 400 days
    // away or an end of 0 gets the undated text.
    if (_penaltyEndDate > 0 && _penaltyEndDate < now + DATED_SUSPENSION_LIMIT_MS) {
        message = CommonUtil::formatText(getLocalizedString("LS_MSG_FORMAT_ACCOUNT_SUSPENSION_UNTIL"),
                                         {CommonUtil::timeToSmartString(_penaltyEndDate)});
    } else {
        message = getLocalizedString("LS_MSG_ACCOUNT_SUSPENSION");
    }
    CommonDialog* dialog = CommonDialog::createWithMessage(message, getLocalizedString("LS_TEXT_STOP_USING"),
                                                           CommonDialog::TYPE_CLOSE);
    // The player stays blocked even when no dialog could be made.
    if (!dialog)
        return 0;
    // Named before it opens, so the lookup above can find it on the next call.
    dialog->setName(NOT_LOGIN_DIALOG_NAME);
    // The result is ignored: however the dialog is closed, the game returns to the title.
    BaseDialog::openDialog(
        dialog, [](EResultCode) { GameManager::getInstance()->goToTitle(false); }, 0);
    return 0;
}
