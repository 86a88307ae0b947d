/*
 * Keeps the client's picture of the gachas: master rows loaded from game data, plus the line-ups,
 * draw results and progress the server sends. Each reply reader checks the reply's key kinds first
 * and replaces stored data only when the check passes, so a malformed reply leaves the old state
 * in place. Master rows must be loaded before a line-up reply is read, because elements without a
 * master row are dropped. Which gachas are open is worked out on each call from the stored
 * line-ups and the game manager's clock. The getters hand out pointers into the stored lists,
 * which end when the list is cleared or replaced.
 */
#include "Data/GachaInfo.h"

#include "App/GameManager.h"
#include "Core/JsonUtil.h"
#include "Data/EGachaType.h"
#include "Data/ReplyArray.h"
#include "Http/HttpInfo.h"
#include "Master/BoxGachaBonusRewardMast.h"
#include "Master/BoxGachaLineupMast.h"
#include "Master/GachaMast.h"
#include "Master/SpotlightGachaLineupMast.h"
#include "Master/StartGachaLineupMast.h"

#include <algorithm>

namespace {

using Kind = ReplyArray::EKind;

// Reply rows: a key of the wrong kind makes the whole reply malformed, so the holder keeps what it had.
const std::initializer_list<ReplyArray::Key> LINEUP_KEYS = {
    {"gachaId", Kind::INT, false},        {"gachaType", Kind::INT, false},
    {"beginDate", Kind::INT, false},      {"endDate", Kind::INT, false},
    {"expirationDate", Kind::INT, false}, {"lineup", Kind::OBJECT_ARRAY, false}};
// Applied to the rows inside each element's "lineup" array, one level below LINEUP_KEYS. The rate
// has to arrive as text, since it is read and stored as a string.
const std::initializer_list<ReplyArray::Key> LINEUP_ROW_KEYS = {{"pomuId", Kind::INT, false},
                                                                {"badgeFlg", Kind::INT, false},
                                                                {"rate", Kind::TEXT, false},
                                                                {"outOfLineupDate", Kind::INT, false},
                                                                {"order", Kind::INT, false}};
const std::initializer_list<ReplyArray::Key> SERIAL_KEYS = {
    {"resultIndex", Kind::INT, false}, {"myPomuIndex", Kind::INT, false},
    {"level", Kind::INT, false},       {"pomuId", Kind::INT, false},
    {"skillLevel", Kind::INT, false},  {"boostTargetFlag", Kind::INT, false}};
// Outer shape shared by the box and the spotlight progress lists. The rows inside "lineupList"
// differ between the two, so they are checked separately with BOX_SLOT_KEYS or
// SPOTLIGHT_ENTRY_KEYS.
const std::initializer_list<ReplyArray::Key> PROGRESS_KEYS = {{"gachaId", Kind::INT, false},
                                                              {"lineupList", Kind::OBJECT_ARRAY, false}};
const std::initializer_list<ReplyArray::Key> BOX_SLOT_KEYS = {
    {"pomuId", Kind::INT, false}, {"order", Kind::INT, false}, {"status", Kind::INT, false}};
const std::initializer_list<ReplyArray::Key> SPOTLIGHT_ENTRY_KEYS = {
    {"pomuId", Kind::INT, false}, {"number", Kind::INT, false}, {"status", Kind::INT, false}};

const std::initializer_list<ReplyArray::Key> BONUS_REWARD_KEYS = {
    {"commodityId", Kind::INT, false}, {"paramId", Kind::INT, false}, {"amount", Kind::COUNT, false}};

// Every row's nested array `name`, when present, holds rows with the keys.
bool everyNestedRowValid(const rapidjson::Value& rows, const char* name,
                         std::initializer_list<ReplyArray::Key> keys)
{
    // GetArray needs a real array, so callers pass only a list that ReplyArray has already
    // accepted.
    for (const rapidjson::Value& row : rows.GetArray()) {
        if (ReplyArray::check(row, name, keys) == ReplyArray::EState::MALFORMED)
            return false;
    }
    return true;
}

// The line-up cache and the open/closed tests both read this clock, so they agree on what the
// current moment is.
int64_t now()
{
    return GameManager::getInstance()->getRealCurrentTimeInMillisec();
}

} // namespace

GachaInfo* GachaInfo::getInstance()
{
    // There is no static instance here: the holder is reached through the game manager and lasts
    // as long as the manager keeps it.
    return GameManager::getInstance()->getGachaInfo();
}

// Constructor and destructor are defined here because the header only forward-declares the master
// types. Destroying the owned rows needs their full definitions, which this file includes.
GachaInfo::GachaInfo() = default;
GachaInfo::~GachaInfo() = default;

// Drops the master rows only; line-ups, draw results and player progress stay. Master pointers
// obtained earlier are invalid afterwards. Until GachaMast rows are loaded again, a line-up reply
// is accepted but every element in it is skipped.
void GachaInfo::clearAllMaster()
{
    _gachas.clear();
    _boxGachaBonusRewardRows.clear();
    _boxGachaLineupRows.clear();
    _spotlightGachaLineupRows.clear();
    _startGachaLineupRows.clear();
}

void GachaInfo::AddGachaMastFromJson(const rapidjson::Value& masterData)
{
    GachaMast::make(masterData, [this](GachaMast* row) {
        // The raw row gets an owner before the insert. For a repeated id emplace inserts nothing,
        // and the rejected row is then deleted instead of leaking.
        std::unique_ptr<GachaMast> owned(row);
        _gachas.emplace(owned->gachaId, std::move(owned));
    });
}

const GachaMast* GachaInfo::GetGachaMast(int gachaId) const
{
    const auto it = _gachas.find(gachaId);
    return it == _gachas.end() ? nullptr : it->second.get();
}

void GachaInfo::AddBoxGachaBonusRewardMastFromJson(const rapidjson::Value& masterData)
{
    BoxGachaBonusRewardMast::make(masterData, [this](BoxGachaBonusRewardMast* row) {
        // Filed by gacha id, not by a row id, so one lookup returns all the rows of a gacha.
        _boxGachaBonusRewardRows.add(row->gachaId, row);
    });
}

void GachaInfo::AddBoxGachaLineupMastFromJson(const rapidjson::Value& masterData)
{
    BoxGachaLineupMast::make(masterData,
                             [this](BoxGachaLineupMast* row) { _boxGachaLineupRows.add(row->gachaId, row); });
}

void GachaInfo::AddSpotlightGachaLineupMastFromJson(const rapidjson::Value& masterData)
{
    SpotlightGachaLineupMast::make(masterData, [this](SpotlightGachaLineupMast* row) {
        _spotlightGachaLineupRows.add(row->gachaId, row);
    });
}

void GachaInfo::AddStartGachaLineupMastFromJson(const rapidjson::Value& masterData)
{
    StartGachaLineupMast::make(
        masterData, [this](StartGachaLineupMast* row) { _startGachaLineupRows.add(row->gachaId, row); });
}

const GachaInfo::BoxGachaBonusRewardList* GachaInfo::GetBoxGachaBonusRewardMast(int gachaId) const
{
    return _boxGachaBonusRewardRows.find(gachaId);
}

const GachaInfo::BoxGachaLineupList* GachaInfo::GetBoxGachaLineupMast(int gachaId) const
{
    // Null means the gacha has no rows; makePlayBoxGacha and getPomuIdFromOrder test for it before
    // walking the list.
    return _boxGachaLineupRows.find(gachaId);
}

const GachaInfo::SpotlightGachaLineupList* GachaInfo::GetSpotlightGachaLineupMast(int gachaId) const
{
    return _spotlightGachaLineupRows.find(gachaId);
}

const GachaInfo::StartGachaLineupList* GachaInfo::GetStartGachaLineupMast(int gachaId) const
{
    return _startGachaLineupRows.find(gachaId);
}

// --- Line-ups and open gachas ---

void GachaInfo::reqGetGachaLineup(const std::function<void()>& callback)
{
    // A fetch time of 0 means nothing usable was fetched, so the cache is skipped. Otherwise the
    // limit is inclusive: a fetch at 1,000,000 is reused up to 1,600,000, and at 1,600,001 the
    // server is asked again.
    if (_lineupFetchTime != 0 && now() <= _lineupFetchTime + LINEUP_CACHE_MS) {
        if (callback)
            callback();
        return;
    }
    // The server client lives and dies with this holder, so the completion may keep `this`.
    HttpInfo::getInstance()->reqGetGachaLineup([this, callback](HttpData* data) {
        // A refused reply brought no line-up: the next call asks again.
        if (data && data->systemResultCode == 0)
            _lineupFetchTime = now();
        // Runs after a refused or missing reply too, so the callback is no proof of success. Only
        // the fetch time is recorded in this handler; the line-ups themselves are stored by
        // setGachaLineupListFromJson.
        if (callback)
            callback();
    });
}

// Appends without looking for an existing line-up of the same id. With duplicates,
// getGachaLineupData finds the earliest one, while isGachaActive considers them all.
void GachaInfo::addGachaLineup(const int& gachaId, const int& gachaType, const int64_t& beginDate,
                               const int64_t& endDate, const int64_t& expirationDate,
                               const std::vector<GachaLineupMast>& lineup)
{
    auto data = std::make_unique<GachaLineupData>();
    data->set(gachaId, gachaType, beginDate, endDate, expirationDate, lineup);
    _lineups.push_back(std::move(data));
}

void GachaInfo::clearGachaLineupList()
{
    // Frees the line-ups, so pointers from getGachaLineupData and getGachaLineupMast must not be
    // kept across this call or across a new line-up reply.
    _lineups.clear();
}

bool GachaInfo::canSetGachaLineupListFromJson(const rapidjson::Value& reply) const
{
    // Two levels are checked: the elements of "lineupList" here, then the rows nested in each of
    // them.
    const rapidjson::Value* list = ReplyArray::rows(reply, "lineupList", LINEUP_KEYS);
    return list && everyNestedRowValid(*list, "lineup", LINEUP_ROW_KEYS);
}

bool GachaInfo::setGachaLineupListFromJson(const rapidjson::Value& reply)
{
    // The check must come before the clear: once the old line-ups are gone there is nothing to
    // fall back on. It also guarantees that "lineupList" exists, which is why the pointer below is
    // used without a null test.
    if (!canSetGachaLineupListFromJson(reply))
        return false;
    const rapidjson::Value* list = JsonUtil::FindMember(reply, "lineupList");
    clearGachaLineupList();
    // The gacha window pages the kinds in this order.
    static const int KIND_ORDER[] = {GACHA_TYPE_BEGINNER, GACHA_TYPE_START, GACHA_TYPE_RUBY,
                                     GACHA_TYPE_COIN,     GACHA_TYPE_BOX,   GACHA_TYPE_EVENT,
                                     GACHA_TYPE_SPOTLIGHT};
    // Goes through the whole reply once per kind, which groups the line-ups by kind and keeps the
    // reply's order within each. Elements of kinds 5, 4, 5 are stored as 4, 5, 5. A kind absent
    // from KIND_ORDER matches no pass and is left out.
    for (const int kind : KIND_ORDER) {
        for (const rapidjson::Value& element : list->GetArray()) {
            const int gachaId = JsonUtil::ExtractInt(element, "gachaId", -1);
            const GachaMast* master = GetGachaMast(gachaId);
            // Grouping goes by the kind in the master row, not the one in the reply.
            if (!master || master->gachaType != kind)
                continue;
            // Clamped when stored: a negative expiration date becomes 0.
            const long long expiration = JsonUtil::ExtractDate(element, "expirationDate", 0);
            std::vector<GachaLineupMast> rows;
            JsonUtil::Every(element, "lineup", [&](const rapidjson::Value& item) {
                GachaLineupMast row;
                // The 0 after outOfLineupDate has no key in LINEUP_ROW_KEYS, so it is the same for
                // every row read from a reply.
                row.set(gachaId, JsonUtil::ExtractInt(item, "pomuId", -1),
                        JsonUtil::ExtractDate(item, "outOfLineupDate", 0), 0,
                        JsonUtil::ExtractInt(item, "badgeFlg", 0), JsonUtil::ExtractString(item, "rate", ""),
                        JsonUtil::ExtractInt(item, "order", 0));
                rows.push_back(row);
            });
            // The kind stored is the reply's gachaType. The later searches by kind compare this
            // value, so it matters even though the grouping above used the master's.
            addGachaLineup(gachaId, JsonUtil::ExtractInt(element, "gachaType", 0),
                           JsonUtil::ExtractDate(element, "beginDate", 0),
                           JsonUtil::ExtractDate(element, "endDate", 0), expiration > 0 ? expiration : 0,
                           rows);
        }
    }
    return true;
}

const GachaLineupData* GachaInfo::getGachaLineupData(const int& gachaId) const
{
    for (const auto& lineup : _lineups) {
        if (lineup->getGachaId() == gachaId)
            return lineup.get();
    }
    return nullptr;
}

const GachaLineupMast* GachaInfo::getGachaLineupMast(const int& gachaId, const int& pomuId) const
{
    // The search stays within the first line-up of the id; a character found only in a later
    // duplicate gives null.
    const GachaLineupData* lineup = getGachaLineupData(gachaId);
    if (!lineup)
        return nullptr;
    for (const auto& row : lineup->getLineupList()) {
        if (row->pomuId == pomuId)
            return row.get();
    }
    return nullptr;
}

bool GachaInfo::isGachaActive(const int& gachaId) const
{
    // Read once, so all line-ups are compared with the same moment. Both bounds are exclusive:
    // with begin 1000 and end 2000 the gacha is active from 1001 to 1999.
    const int64_t current = now();
    for (const auto& lineup : _lineups) {
        if (lineup->getGachaId() == gachaId && lineup->getBeginDate() < current &&
            current < lineup->getEndDate())
            return true;
    }
    return false;
}

bool GachaInfo::isGachaValid(const int& gachaId) const
{
    // Id 0 passes without a lookup, even when no line-up is stored.
    return gachaId == 0 || isGachaActive(gachaId);
}

int GachaInfo::getActiveGachaID(const int& gachaType) const
{
    // Event gachas follow another rule: the open one with the highest id is taken, not the one
    // begun last.
    if (gachaType == GACHA_TYPE_EVENT)
        return getEventGachaId(0);
    int best = -1;
    int64_t bestBegin = 0;
    for (const auto& lineup : _lineups) {
        if (lineup->getGachaId() == 0 || lineup->getGachaType() != gachaType ||
            !isGachaActive(lineup->getGachaId()))
            continue;
        // The strict comparison keeps the first of equal begins: for 100, 300, 300 the second
        // line-up wins. As bestBegin starts at 0, only a begin date above 0 can be chosen.
        if (lineup->getBeginDate() > bestBegin) {
            best = lineup->getGachaId();
            bestBegin = lineup->getBeginDate();
        }
    }
    return best;
}

bool GachaInfo::isOpenBeginnerGacha() const
{
    return getActiveGachaID(GACHA_TYPE_BEGINNER) != -1;
}

std::vector<const GachaLineupData*> GachaInfo::getOrderedActiveGachaList(int gachaType) const
{
    std::vector<const GachaLineupData*> open;
    for (const auto& lineup : _lineups) {
        if (lineup->getGachaType() == gachaType && isGachaActive(lineup->getGachaId()))
            open.push_back(lineup.get());
    }
    // The positions in this list define the event and spotlight display slots, so a gacha's slot
    // can shift when another one opens or closes. The stable sort keeps stored order between
    // line-ups of the same id.
    std::stable_sort(open.begin(), open.end(), [](const GachaLineupData* a, const GachaLineupData* b) {
        return a->getGachaId() > b->getGachaId();
    });
    return open;
}

int GachaInfo::getEventGachaId(const int& n) const
{
    const auto open = getOrderedActiveGachaList(GACHA_TYPE_EVENT);
    // With open ids 30, 20 and 10, n = 0 gives 30, n = 2 gives 10 and n = 3 gives -1.
    if (n < 0 || static_cast<size_t>(n) >= open.size())
        return -1;
    return open[static_cast<size_t>(n)]->getGachaId();
}

int GachaInfo::getEventGachaType(const int& gachaId) const
{
    const auto open = getOrderedActiveGachaList(GACHA_TYPE_EVENT);
    for (size_t i = 0; i < open.size(); ++i) {
        // The slots repeat after three: positions 0 to 4 give 1, 2, 3, 1, 2. Two open event gachas
        // can therefore share a slot, and the slot alone does not identify one.
        if (open[i]->getGachaId() == gachaId)
            return EVENT_GACHA_A + static_cast<int>(i % 3);
    }
    return EVENT_GACHA_NONE;
}

int GachaInfo::getSpotlightGachaType(const int& gachaId) const
{
    const auto open = getOrderedActiveGachaList(GACHA_TYPE_SPOTLIGHT);
    // Only the first two positions have a type of their own. With open ids 40, 30 and 20 the
    // results are 6, 7 and 5, and a gacha that is not open also gives 5. This reverses
    // getSpotlightGachaId only for slots 6 and 7.
    for (size_t i = 0; i < open.size() && i < 2; ++i) {
        if (open[i]->getGachaId() == gachaId)
            return SPOTLIGHT_GACHA_FIRST + static_cast<int>(i);
    }
    return SPOTLIGHT_GACHA_OTHER;
}

int GachaInfo::getSpotlightGachaId(const int& slot) const
{
    if (slot < SPOTLIGHT_GACHA_FIRST || slot > SPOTLIGHT_GACHA_LAST)
        return -1;
    const auto open = getOrderedActiveGachaList(GACHA_TYPE_SPOTLIGHT);
    // The range test above keeps the difference from going negative before the cast. Slot 8
    // becomes position 2, the third open gacha.
    const auto position = static_cast<size_t>(slot - SPOTLIGHT_GACHA_FIRST);
    return position < open.size() ? open[position]->getGachaId() : -1;
}

// --- Multi-draw results ---

void GachaInfo::clearGachaSerialDataList()
{
    _serials.clear();
}

void GachaInfo::addGachaSerialData(const int& resultIndex, const int& myPomuIndex, const int& level,
                                   const int& pomuId, const int& skillLevel, const bool& boostTargetFlag)
{
    auto data = std::make_unique<GachaSerialData>();
    data->set(resultIndex, myPomuIndex, level, pomuId, skillLevel, boostTargetFlag);
    _serials.push_back(std::move(data));
}

bool GachaInfo::canSetGachaSerialDataListFromJson(const rapidjson::Value& reply) const
{
    // These rows hold no nested array, so one key check decides for the whole reply.
    return ReplyArray::rows(reply, "gachaResultList", SERIAL_KEYS) != nullptr;
}

bool GachaInfo::setGachaSerialDataListFromJson(const rapidjson::Value& reply)
{
    const rapidjson::Value* list = ReplyArray::rows(reply, "gachaResultList", SERIAL_KEYS);
    if (!list)
        return false;
    clearGachaSerialDataList();
    for (const rapidjson::Value& element : list->GetArray()) {
        // Rows are kept in reply order, not sorted by resultIndex. Any boostTargetFlag other than
        // 0 counts as true.
        addGachaSerialData(
            JsonUtil::ExtractInt(element, "resultIndex", 0), JsonUtil::ExtractInt(element, "myPomuIndex", 0),
            JsonUtil::ExtractInt(element, "level", 0), JsonUtil::ExtractInt(element, "pomuId", 0),
            JsonUtil::ExtractInt(element, "skillLevel", 0),
            JsonUtil::ExtractInt(element, "boostTargetFlag", 0) != 0);
    }
    return true;
}

// --- Box gacha ---

const GachaInfo::BoxGachaDataList& GachaInfo::getBoxGachaDataList(const int& boxGachaId)
{
    // operator[] inserts an empty list for an unknown id, so this getter cannot be const. The
    // insert is visible elsewhere: for the current box, getBoxGachaCount then writes 0 and 0
    // instead of leaving its outputs alone.
    return _boxes[boxGachaId];
}

void GachaInfo::addBoxGachaData(const int& boxGachaId, const int& pomuId, const int& order, const int& status)
{
    BoxGachaDataList& list = _boxes[boxGachaId];
    // The order identifies a slot within a box. With orders 1, 2, 3 stored, adding order 2
    // rewrites that entry in place and adding order 4 appends. Pointers to a rewritten entry stay
    // valid but show the new values.
    for (auto it = list.rbegin(); it != list.rend(); ++it) {
        if ((*it)->getOrder() == order) {
            (*it)->set(pomuId, order, status);
            return;
        }
    }
    auto data = std::make_unique<BoxGachaPlayerData>();
    data->set(pomuId, order, status);
    list.push_back(std::move(data));
}

BoxGachaPlayerData* GachaInfo::getBoxGachaData(const int& boxGachaId, const int& order) const
{
    const auto found = _boxes.find(boxGachaId);
    if (found == _boxes.end())
        return nullptr;
    for (const auto& data : found->second) {
        if (data->getOrder() == order)
            return data.get();
    }
    return nullptr;
}

void GachaInfo::updateBoxGachaData(const int& boxGachaId, const int& pomuId, const int& order,
                                   const int& status)
{
    // Uses find, not operator[], so an update for an unknown box does not create an empty list.
    const auto found = _boxes.find(boxGachaId);
    if (found == _boxes.end())
        return;
    for (const auto& data : found->second) {
        // Order and character must both match; an update naming another character for that order
        // changes nothing.
        if (data->getOrder() == order && data->getPomuId() == pomuId && data->getStatus() != status)
            data->setStatus(status);
    }
}

void GachaInfo::makePlayBoxGacha(const int& boxGachaId)
{
    const BoxGachaLineupList* rows = GetBoxGachaLineupMast(boxGachaId);
    if (!rows)
        return;
    // Status 0 marks an entry as not drawn. Entries already stored under the same order are
    // overwritten, so calling this on a box in progress resets those draws. Entries whose order is
    // not in the master rows remain.
    for (const auto& row : *rows)
        addBoxGachaData(boxGachaId, row->pomuId, row->order, 0);
}

bool GachaInfo::isPlayBoxGacha() const
{
    // Works on the box chosen with setBoxGachaId, which has to be called first. No list for that
    // box gives false, the same answer as a box that is fully drawn.
    const auto found = _boxes.find(_boxGachaId);
    if (found == _boxes.end())
        return false;
    return std::any_of(found->second.begin(), found->second.end(),
                       [](const auto& data) { return data->getStatus() == 0; });
}

void GachaInfo::getBoxGachaCount(int& left, int& total) const
{
    const auto found = _boxes.find(_boxGachaId);
    // Callers must initialise both variables themselves, since this path writes neither. For
    // statuses 0, 1, 0 the code below gives total 3 and left 2.
    if (found == _boxes.end())
        return;
    total = static_cast<int>(found->second.size());
    left = static_cast<int>(std::count_if(found->second.begin(), found->second.end(),
                                          [](const auto& data) { return data->getStatus() == 0; }));
}

int GachaInfo::getPomuIdFromOrder(const int& boxGachaId, const int& order) const
{
    // Reads the master rows, not the player's progress, so it also answers for a box that has no
    // progress stored.
    const BoxGachaLineupList* rows = GetBoxGachaLineupMast(boxGachaId);
    if (!rows)
        return -1;
    for (const auto& row : *rows) {
        if (row->order == order)
            return row->pomuId;
    }
    return -1;
}

void GachaInfo::clearBoxGachaDataList()
{
    _boxes.clear();
}

void GachaInfo::setBoxGachaBonusReward(const int& commodityId, const int& paramId, const int& amount)
{
    _boxRewardCommodityId = commodityId;
    _boxRewardParamId = paramId;
    _boxRewardAmount = amount;
}

void GachaInfo::clearBoxGachaBonusReward()
{
    setBoxGachaBonusReward(0, 0, 0);
}

bool GachaInfo::canSetGachaPlayerDataFromJson(const rapidjson::Value& reply) const
{
    // Copying an initializer_list does not copy its elements. These copies refer to the file-level
    // lists, whose storage lasts for the whole program.
    const std::pair<const char*, std::initializer_list<ReplyArray::Key>> lists[] = {
        {"boxGachaPlayerDataList", BOX_SLOT_KEYS}, {"spotlightGachaPlayerDataList", SPOTLIGHT_ENTRY_KEYS}};
    for (const auto& [name, keys] : lists) {
        const ReplyArray::EState state = ReplyArray::check(reply, name, PROGRESS_KEYS);
        // An absent list is acceptable; only a malformed one refuses the reply. The ROWS test must
        // stand before the nested check, because only then is FindMember known to return an array
        // to dereference.
        if (state == ReplyArray::EState::MALFORMED ||
            (state == ReplyArray::EState::ROWS &&
             !everyNestedRowValid(*JsonUtil::FindMember(reply, name), "lineupList", keys)))
            return false;
    }
    return true;
}

bool GachaInfo::setGachaPlayerDataFromJson(const rapidjson::Value& reply)
{
    if (!canSetGachaPlayerDataFromJson(reply))
        return false;
    if (const rapidjson::Value* boxes = ReplyArray::rows(reply, "boxGachaPlayerDataList", PROGRESS_KEYS)) {
        // Clears every box, including those the reply does not mention. The current box id and the
        // bonus reward are kept.
        clearBoxGachaDataList();
        for (const rapidjson::Value& box : boxes->GetArray()) {
            const int gachaId = JsonUtil::ExtractInt(box, "gachaId", 0);
            JsonUtil::Every(box, "lineupList", [&](const rapidjson::Value& slot) {
                // Goes through the add method, so if a box lists the same order twice, the later
                // slot overwrites the earlier one.
                addBoxGachaData(gachaId, JsonUtil::ExtractInt(slot, "pomuId", 0),
                                JsonUtil::ExtractInt(slot, "order", 0),
                                JsonUtil::ExtractInt(slot, "status", 0));
            });
        }
    }
    if (const rapidjson::Value* spotlights =
            ReplyArray::rows(reply, "spotlightGachaPlayerDataList", PROGRESS_KEYS)) {
        // Ends every pointer handed out by getSpotlightGachaData and
        // getNotEarnedSpotlightGachaDataList.
        clearSpotlightGachaDataList();
        for (const rapidjson::Value& gacha : spotlights->GetArray()) {
            const int gachaId = JsonUtil::ExtractInt(gacha, "gachaId", 0);
            JsonUtil::Every(gacha, "lineupList", [&](const rapidjson::Value& entry) {
                addSpotlightGachaData(gachaId, JsonUtil::ExtractInt(entry, "pomuId", 0),
                                      JsonUtil::ExtractInt(entry, "number", 0),
                                      JsonUtil::ExtractInt(entry, "status", 0));
            });
        }
    }
    return true;
}

bool GachaInfo::canSetBoxGachaBonusRewardFromJson(const rapidjson::Value& reply) const
{
    // A reply without the list passes here, unlike the line-up and multi-draw checks, which need
    // their array.
    return ReplyArray::check(reply, "bonusRewardList", BONUS_REWARD_KEYS) != ReplyArray::EState::MALFORMED;
}

void GachaInfo::setBoxGachaBonusRewardFromJson(const rapidjson::Value& reply)
{
    // Absent and malformed lists both end here without a result; canSetBoxGachaBonusRewardFromJson
    // tells them apart. The previous reward is not cleared, so it stays visible unless
    // clearBoxGachaBonusReward is called.
    const rapidjson::Value* rewards = ReplyArray::rows(reply, "bonusRewardList", BONUS_REWARD_KEYS);
    if (!rewards)
        return;
    // There is room for one reward, so with several elements the last one remains.
    for (const rapidjson::Value& reward : rewards->GetArray()) {
        setBoxGachaBonusReward(JsonUtil::ExtractInt(reward, "commodityId", 0),
                               JsonUtil::ExtractInt(reward, "paramId", 0),
                               JsonUtil::ExtractInt(reward, "amount", 0));
    }
}

// --- Spotlight gacha ---

const GachaInfo::SpotlightGachaDataList& GachaInfo::getSpotlightGachaDataList(const int& gachaId)
{
    // Inserts an empty list for an unknown gacha, as the box getter does, and so is not const
    // either.
    return _spotlights[gachaId];
}

void GachaInfo::addSpotlightGachaData(const int& gachaId, const int& pomuId, const int& number,
                                      const int& status)
{
    SpotlightGachaDataList& list = _spotlights[gachaId];
    for (auto it = list.rbegin(); it != list.rend(); ++it) {
        // Entries are identified by number, not by character: a known number is rewritten even
        // when the character differs.
        if ((*it)->getNumber() == number) {
            (*it)->set(pomuId, number, status);
            return;
        }
    }
    auto data = std::make_unique<SpotlightGachaPlayerData>();
    data->set(pomuId, number, status);
    list.push_back(std::move(data));
}

SpotlightGachaPlayerData* GachaInfo::getSpotlightGachaData(const int& gachaId, const int& pomuId) const
{
    const auto found = _spotlights.find(gachaId);
    if (found == _spotlights.end())
        return nullptr;
    // Searches by character although entries are stored by number. If a character sits under two
    // numbers, only the first entry is returned.
    for (const auto& data : found->second) {
        if (data->getPomuId() == pomuId)
            return data.get();
    }
    return nullptr;
}

void GachaInfo::updateSpotlightGachaData(const int& gachaId, const int& pomuId, const int& number,
                                         const int& status)
{
    const auto found = _spotlights.find(gachaId);
    if (found == _spotlights.end())
        return;
    for (const auto& data : found->second) {
        // An entry that already has the status does not match, so the search moves on to a later
        // one with the same number and character. Unlike updateBoxGachaData, it stops after one
        // change.
        if (data->getNumber() == number && data->getPomuId() == pomuId && data->getStatus() != status) {
            data->setStatus(status);
            return;
        }
    }
}

std::vector<SpotlightGachaPlayerData*> GachaInfo::getNotEarnedSpotlightGachaDataList(const int& gachaId) const
{
    std::vector<SpotlightGachaPlayerData*> entries;
    const auto found = _spotlights.find(gachaId);
    if (found == _spotlights.end())
        return entries;
    for (const auto& data : found->second) {
        // Status 0 marks an entry as not earned. The returned vector is a snapshot: an entry
        // earned later stays in it, though its status can be read through the pointer.
        if (data->getStatus() == 0)
            entries.push_back(data.get());
    }
    return entries;
}

int GachaInfo::getNotEarnedCountOfSpotlightGacha(const int& gachaId) const
{
    // An unknown gacha gives 0, just like one whose entries are all earned.
    return static_cast<int>(getNotEarnedSpotlightGachaDataList(gachaId).size());
}

const SpotlightGachaLineupMast* GachaInfo::getSpotlightGachaLineupMast(const int& gachaId,
                                                                       const int& pomuId) const
{
    // The method called here differs from this one only in its capital G: it returns all rows of
    // the gacha, from which this one picks the first for the character.
    const SpotlightGachaLineupList* rows = GetSpotlightGachaLineupMast(gachaId);
    if (!rows)
        return nullptr;
    for (const auto& row : *rows) {
        if (row->pomuId == pomuId)
            return row.get();
    }
    return nullptr;
}

void GachaInfo::clearSpotlightGachaDataList()
{
    _spotlights.clear();
}
