/*
 * Lists one area's missions as table rows and claims their rewards, for the normal map or the
 * dinner map. The map kind decides which masters, progress records and request are used; rowFrom
 * and progressOf turn both kinds into the same Row and Progress, so the remaining code can treat
 * them alike. The rows and the received ids sit in file-level vectors, which the dialog fills and
 * the data sources read. A claim runs from a button through reqGetReward and the reply handler to
 * receiveReward, which changes the records, rebuilds the list and then calls the completion.
 */
#include "Dialog/Mission/AreaMissionDialog.h"

#include "App/GameManager.h"
#include "App/PlayerData.h"
#include "Core/CommonUtil.h"
#include "Core/CommonUtilParts.h"
#include "Core/EventManager.h"
#include "Core/EventName.h"
#include "Core/ResourcesManager.h"
#include "Data/DinnerInfo.h"
#include "Data/DinnerMissionInfo.h"
#include "Data/MapInfo.h"
#include "Data/MissionInfo.h"
#include "Dialog/Mission/MissionRowView.h"
#include "Dialog/Reward/RewardGetDialog.h"
#include "Http/HttpInfo.h"
#include "Master/AreaMissionMast.h"
#include "Master/DinnerAreaMissionMast.h"
#include "Master/MapMast.h"
#include "UI/ListLayer.h"
#include "UI/ListViewCell.h"
#include "UI/Player/AnimationPartSprite.h"
#include "UI/Player/AnimationPlayer.h"
#include "UI/Player/NumberSpriteCell.h"
#include "UI/ScrollBarView.h"
#include "UI/_ListDataSource.h"

#include <algorithm>
#include <cmath>

using commonutil::nestedPlayer;

namespace {

constexpr const char* AREA_PART = "dlg_mission_map_dlg_map_1";
constexpr const char* OLD_AREA_PART = "dlg_mission_map_dlg_map_2";
constexpr const char* FORWARD = "button_common_forward_1";
constexpr const char* RETURN = "button_common_return_1";
constexpr const char* CLOSE = "button_common_close2_1";
constexpr const char* GET_ALL = "button_all_get_all";
constexpr const char* GET = "button_all_get_1";
constexpr const char* PAGE_NEXT = "anm_dlg_mission_map/dlg_mission_map_next";
constexpr const char* PAGE_RETURN = "anm_dlg_mission_map/dlg_mission_map_return";
constexpr int AREA_NUMBER_STYLE = 12;

// The shown area's rows and the missions received while the dialog is open, shared with the rows.
std::vector<std::optional<AreaMissionDialog::Row>> s_rows;
// Cleared by the next dialog's init and not by the destructor, so the ids can still be read after
// closing. Being listed here is what makes a received mission show as RECEIVED_NOW and keep its
// place in the sorting.
std::vector<int> s_receivedIds;

// Serves both master types because they use the same field names. The braces fill Row by position,
// so this order has to follow the declaration order in Row; several neighbours are int, and
// swapping two of them would still compile.
template <typename Mast> AreaMissionDialog::Row rowFrom(const Mast& mast)
{
    return {mast.areaMissionId, mast.missionText,       mast.missionType, mast.areaMapId,
            mast.count,         mast.rewardCommodityId, mast.rewardAmount};
}

bool receivedHere(int areaMissionId)
{
    return std::find(s_receivedIds.begin(), s_receivedIds.end(), areaMissionId) != s_receivedIds.end();
}

/// The rows of an area: text, count and state, and the reward.
class AreaMissionDataSource : public _ListDataSource
{
  public:
    ssize_t numberOfCellsInTableView(engine::ui::TableView* /*table*/) override
    {
        return static_cast<ssize_t>(s_rows.size());
    }
    engine::Size cellSizeForTable(engine::ui::TableView* /*table*/) override { return engine::Size(580, 120); }
    std::string getDataKey() override { return "ui_menu_mission"; }
    std::string getAnmName(ssize_t idx) override
    {
        return isCompleteRow(idx) ? "set_mission_complete/set_mission_complete" : "set_mission/set_mission";
    }
    // The complete row offers no get button, as there is no mission behind it to claim.
    void getBtnVec(std::vector<std::string>& parts, ssize_t idx) override
    {
        if (!isCompleteRow(idx))
            parts.emplace_back(GET);
    }
    // An index out of range or the complete row leaves the player untouched. The count shown is
    // capped at the target, so 14 of 10 appears as 10 of 10.
    void playerSetting(AnimationPlayer* player, ssize_t idx) override
    {
        if (idx < 0 || static_cast<size_t>(idx) >= s_rows.size() || !s_rows[static_cast<size_t>(idx)])
            return;
        const AreaMissionDialog::Row& row = *s_rows[static_cast<size_t>(idx)];
        const AreaMissionDialog::Progress progress = getProgress(row.areaMissionId);
        MissionRowView::showGift(player, row.rewardCommodityId, row.rewardAmount, 0, false);
        MissionRowView::showTexts(player, row.missionText, std::min(progress.currentCount, row.count), row.count, 20);
        const bool achieved = progress.exists && progress.currentCount >= row.count;
        using EState = MissionRowView::EState;
        // Received is tested first, because a received mission can have reached its count too and
        // would otherwise show as claimable.
        MissionRowView::showState(player, progress.received ? (receivedHere(row.areaMissionId) ? EState::RECEIVED_NOW
                                                                                              : EState::RECEIVED_EARLIER)
                                          : achieved ? EState::CLAIMABLE
                                                     : EState::OPEN);
    }
    /// My progress of a mission.
    virtual AreaMissionDialog::Progress getProgress(int areaMissionId)
    {
        return AreaMissionDialog::progressOf(MapInfo::NORMAL, areaMissionId);
    }

  private:
    // True for an entry of s_rows without a value. An index out of range counts as an ordinary row
    // here, and playerSetting then turns it away.
    static bool isCompleteRow(ssize_t idx)
    {
        return idx >= 0 && static_cast<size_t>(idx) < s_rows.size() && !s_rows[static_cast<size_t>(idx)];
    }
};

/// The dinner map's rows: the same, with the dinner progress.
class DinnerAreaMissionDataSource : public AreaMissionDataSource
{
  public:
    // The inherited playerSetting calls this virtually, so this one override is enough to switch
    // the rows to the dinner progress.
    AreaMissionDialog::Progress getProgress(int areaMissionId) override
    {
        return AreaMissionDialog::progressOf(MapInfo::DINNER, areaMissionId);
    }
};

} // namespace

// The finished dialog is left to the autorelease pool, so a caller has to show or retain it to
// keep it. A failed init deletes it directly, since it is not in the pool yet.
AreaMissionDialog* AreaMissionDialog::createWithAreaId(int areaId, int mapType)
{
    auto* dialog = new AreaMissionDialog();
    if (!dialog->initWithAreaId(areaId, mapType)) {
        delete dialog;
        return nullptr;
    }
    dialog->autorelease();
    return dialog;
}

AreaMissionDialog::~AreaMissionDialog()
{
    s_rows.clear();
}

const std::vector<std::optional<AreaMissionDialog::Row>>& AreaMissionDialog::getRows()
{
    return s_rows;
}

const std::vector<int>& AreaMissionDialog::getReceivedIds()
{
    return s_receivedIds;
}

// Without a record the default Progress comes back, so a mission that stands at 0 can be told from
// one that has no record by the exists flag. On the normal map, missing player data gives the same
// answer.
AreaMissionDialog::Progress AreaMissionDialog::progressOf(int mapType, int areaMissionId)
{
    if (mapType == MapInfo::DINNER) {
        const DinnerAreaMissionData* record = DinnerInfo::getInstance()->getAreaMissionData(areaMissionId);
        if (!record)
            return {};
        return {true, record->getCurrentCount(), record->getIsReceivedReward() != 0};
    }
    const PlayerData* me = GameManager::getInstance()->getMyPlayerData();
    const PlayerAreaMissionData* record = me ? me->getAreaMissionData(areaMissionId) : nullptr;
    if (!record)
        return {};
    return {true, record->currentCount, record->isReceivedReward != 0};
}

bool AreaMissionDialog::isDinner() const
{
    return _mapType == MapInfo::DINNER;
}

// The area, the map kind and the map list are set before the base init, because _list is expected
// to be there once that returns and makeListLayer chooses its data source by _mapType. Clearing
// both vectors first drops what an earlier dialog left behind.
bool AreaMissionDialog::initWithAreaId(int areaId, int mapType)
{
    s_rows.clear();
    s_receivedIds.clear();
    _areaId = areaId;
    _mapType = mapType;
    _maps = MapInfo::getInstance()->getUnlockedMapMastList(mapType);
    if (!UiListBaseDialog::init())
        return false;
    if (_list)
        _list->setBounceable(false);
    // The page of the area; one past the last when the area is not unlocked.
    _page = 1;
    // With areas 1, 2 and 3 unlocked, area 2 gives page 2. An area that is not among them gives
    // page 4: forward is then hidden, and return leads to page 3, the last unlocked area.
    for (const MapMast* map : _maps) {
        if (map && map->mapId == areaId)
            break;
        ++_page;
    }
    if (_mainPlayer) {
        makeButton(_mainPlayer, FORWARD, [this](AnimationPartSprite*) { pageForward(); });
        makeButton(_mainPlayer, RETURN, [this](AnimationPartSprite*) { pageReturn(); });
    }
    if (AnimationPlayer* area = getAreaPlayer())
        makeButton(area, GET_ALL, [this](AnimationPartSprite*) {
            if (isTapable())
                reqGetAllReward();
        });
    setLayout();
    updateListData();
    if (_list)
        _scrollBar = ScrollBarView::createWithView(_list, ScrollBarView::BAR_VERTICAL_TRACK);
    return true;
}

void AreaMissionDialog::getButtonSettings(std::vector<ButtonResult>& settings)
{
    settings.push_back({nullptr, CLOSE, E_RESULT_CANCEL});
}

AnimationPlayer* AreaMissionDialog::getAreaPlayer()
{
    return nestedPlayer(_mainPlayer, AREA_PART);
}

// These are the rows to show. Claim-all reads rowsOfArea instead, so what it claims does not
// depend on what this list contains.
std::vector<AreaMissionDialog::Row> AreaMissionDialog::rowsForDialog(int areaId) const
{
    std::vector<Row> rows;
    if (isDinner()) {
        for (const DinnerAreaMissionMast* mast : DinnerMissionInfo::getInstance()->getAreaMissionForDialog(areaId))
            rows.push_back(rowFrom(*mast));
    } else {
        for (const AreaMissionMast* mast : MissionInfo::getInstance()->getAreaMissionForDialog(areaId))
            rows.push_back(rowFrom(*mast));
    }
    return rows;
}

std::vector<AreaMissionDialog::Row> AreaMissionDialog::rowsOfArea(int areaId) const
{
    std::vector<Row> rows;
    if (isDinner()) {
        for (const DinnerAreaMissionMast* mast : DinnerMissionInfo::getInstance()->getAreaMission(areaId))
            rows.push_back(rowFrom(*mast));
    } else {
        for (const AreaMissionMast* mast : MissionInfo::getInstance()->getAreaMission(areaId))
            rows.push_back(rowFrom(*mast));
    }
    return rows;
}

// An id without a master gives nullopt, which makes receiveReward pass over that mission's record
// and reward.
std::optional<AreaMissionDialog::Row> AreaMissionDialog::rowOf(int areaMissionId) const
{
    if (isDinner()) {
        const DinnerAreaMissionMast* mast = DinnerMissionInfo::getInstance()->GetDinnerAreaMissionMast(areaMissionId);
        return mast ? std::optional<Row>(rowFrom(*mast)) : std::nullopt;
    }
    const AreaMissionMast* mast = MissionInfo::getInstance()->GetAreaMissionMast(areaMissionId);
    return mast ? std::optional<Row>(rowFrom(*mast)) : std::nullopt;
}

// Pages count from 1. With three areas, page 1 shows just forward, page 2 both buttons and page 3
// just return; with no unlocked area both stay hidden.
void AreaMissionDialog::setLayout()
{
    const int pages = static_cast<int>(_maps.size());
    if (_mainPlayer) {
        _mainPlayer->setPartVisible(FORWARD, _page < pages);
        _mainPlayer->setPartVisible(RETURN, _page > 1);
    }
    setLayout(_areaId, getAreaPlayer());
}

// The player is an argument because changePage fills several headers with this method: the
// dialog's own and the two areas inside the slide.
void AreaMissionDialog::setLayout(int areaId, AnimationPlayer* player)
{
    if (!player)
        return;
    // Dinner area 100003 becomes number 3, which picks the texture as well as the digits.
    const int number = isDinner() ? areaId - DINNER_AREA_BASE : areaId;
    player->changeCellMapTexture("ui_mission", ResourcesManager::getInstance()->getAreaMissionTexture(number, _mapType));
    player->setPartVisible("ui_mission_head_dummy", true);
    player->setPartVisible("num_area", false);
    AnimationPartSprite* holder = player->spriteOfPart("num");
    if (!holder)
        return;
    // The number cell is made once per holder and found again by its name, so a later call just
    // changes the digits instead of stacking a second cell on top.
    auto* cell = dynamic_cast<NumberSpriteCell*>(holder->getChildByName("areaNum"));
    if (!cell) {
        cell = CommonUtil::MakeNumberSpriteCell(AREA_NUMBER_STYLE, number);
        if (!cell)
            return;
        cell->setMinDigits(0);
        // One digit's width to the right for every further digit, centred on the part.
        const int extraDigits = number > 0 ? static_cast<int>(std::floor(std::log10(number))) : 0;
        // Area 7 has no further digit and lands at -48, area 12 has one and lands at -24. Zero is
        // kept away from log10, whose result of minus infinity could not be turned into an int.
        cell->setPositionX(static_cast<float>(24 * extraDigits - 48));
        cell->setName("areaNum");
        holder->addChild(cell, 0);
    }
    cell->setNumber(number);
}

// Rebuilds s_rows from the masters and the current progress, so it has to run after a claim has
// been written to the records. The scroll place is kept when the same area is listed again and
// reset when the area has changed.
void AreaMissionDialog::updateListData()
{
    // The area listed until now. It is read from the last entry because the first may be the
    // complete row, which carries no area; without a mission row it is 0.
    const int before = !s_rows.empty() && s_rows.back() ? s_rows.back()->areaMapId : 0;
    std::vector<Row> rows = rowsForDialog(_areaId);
    const int mapType = _mapType;
    // A mission received during this dialog does not count as done, so a claimed row with its
    // count reached keeps rank 0 and does not jump to the end of the list. After the next opening
    // has cleared s_receivedIds, the same mission gets rank 2.
    const auto done = [mapType](const Row& row) {
        return progressOf(mapType, row.areaMissionId).received && !receivedHere(row.areaMissionId);
    };
    const auto achieved = [mapType](const Row& row) {
        const Progress progress = progressOf(mapType, row.areaMissionId);
        return progress.exists && progress.currentCount >= row.count;
    };
    // Claimable rows first, then the open ones, then the ones done before this dialog.
    std::sort(rows.begin(), rows.end(), [&](const Row& a, const Row& b) {
        const auto rank = [&](const Row& row) { return done(row) ? 2 : achieved(row) ? 0 : 1; };
        return rank(a) < rank(b);
    });
    s_rows.clear();
    // On the normal map the player data may be missing, and the area then counts as not complete.
    const bool complete = isDinner() ? DinnerInfo::getInstance()->isAreaMissionComplete(_areaId)
                                     : GameManager::getInstance()->getMyPlayerData() &&
                                           GameManager::getInstance()->getMyPlayerData()->isAreaMissionComplete(_areaId);
    if (complete)
        s_rows.emplace_back(std::nullopt);
    for (Row& row : rows)
        s_rows.emplace_back(std::move(row));
    if (!_list)
        return;
    auto* list = static_cast<ListLayer*>(_list);
    const float oldHeight = list->getContainer() ? list->getContainer()->getContentSize().height : 0;
    const float oldY = list->getContentOffset().y;
    list->reloadData();
    if (before == _areaId) {
        const float newHeight = list->getContainer() ? list->getContainer()->getContentSize().height : 0;
        // Keeps the sum of offset and height, and with it the distance from the top of the
        // content. If the complete row raises the height from 1200 to 1320, an offset of -600
        // becomes -720, and both sums are 600.
        list->setContentOffset(engine::Vec2(0, oldY + oldHeight - newHeight));
    } else {
        // Another area: no glide carries over, and its rows show from the first.
        list->setScrollDistance(engine::Vec2(0, 0));
        list->adjustCellPositions();
    }
}

void AreaMissionDialog::pageForward()
{
    if (!isTapable() || _page >= static_cast<int>(_maps.size()))
        return;
    ++_page;
    changePage(PAGE_NEXT);
}

void AreaMissionDialog::pageReturn()
{
    if (!isTapable() || _page <= 1)
        return;
    --_page;
    changePage(PAGE_RETURN);
}

// Expects _page to hold the target page already, as pageForward and pageReturn arrange. The
// dialog's own player is hidden and refilled straight away while a temporary player slides the old
// and new headers past; at the end of the slide the refilled player is shown again.
void AreaMissionDialog::changePage(const std::string& animation)
{
    if (_page < 1 || _page > static_cast<int>(_maps.size()) || !_maps[static_cast<size_t>(_page - 1)])
        return;
    const int oldArea = _areaId;
    _areaId = _maps[static_cast<size_t>(_page - 1)]->mapId;
    AnimationPlayer* slide = AnimationPlayer::create(getDataKey());
    if (slide && _mainPlayer) {
        slide->setPlayEndCallback([this, slide](ss::Player*) {
            slide->setPlayEndCallback(nullptr);
            if (_mainPlayer)
                _mainPlayer->setVisible(true);
            slide->removeFromParent();
        });
        addChild(slide);
        _mainPlayer->setVisible(false);
    }
    setLayout();
    updateListData();
    if (!slide || !_mainPlayer)
        return;
    // The qualified call runs ss::Player's own play, whatever AnimationPlayer may override. When
    // it fails there is no slide whose end could bring the dialog's player back, so that is done
    // here at once.
    if (!slide->ss::Player::play(animation, 1)) {
        _mainPlayer->setVisible(true);
        slide->setPlayEndCallback(nullptr);
        slide->removeFromParent();
        return;
    }
    // In the slide, part 1 carries the area coming in and part 2 the one going out.
    setLayout(_areaId, nestedPlayer(slide, AREA_PART));
    setLayout(oldArea, nestedPlayer(slide, OLD_AREA_PART));
    // The slide's buttons take taps and do nothing.
    for (const char* part : {FORWARD, RETURN, CLOSE})
        slide->makeButton(part, [](AnimationPartSprite*) {});
    if (AnimationPlayer* area = nestedPlayer(slide, AREA_PART))
        area->makeButton(GET_ALL, [](AnimationPartSprite*) {});
    const int pages = static_cast<int>(_maps.size());
    // Same rule as in setLayout, so the page buttons look the same when the slide gives way to the
    // dialog's player.
    slide->setPartVisible(FORWARD, _page < pages);
    slide->setPartVisible(RETURN, _page > 1);
}

// Without the area part there is no list to build, which is why the other methods test _list
// before using it.
engine::ui::TableView* AreaMissionDialog::makeListLayer()
{
    AnimationPlayer* area = getAreaPlayer();
    if (!area)
        return nullptr;
    ListDataSource* source = isDinner() ? new DinnerAreaMissionDataSource() : new AreaMissionDataSource();
    return createListLayer(this, source, engine::ui::ScrollView::Direction::VERTICAL, area);
}

void AreaMissionDialog::tableCellTouched(engine::ui::TableView* /*table*/, engine::ui::TableViewCell* cell)
{
    auto* touched = dynamic_cast<ListViewCell*>(cell);
    if (!touched)
        return;
    const std::string button = touched->getTouchedButton();
    // The button name is taken out of the cell at once, so a later touch on the same cell does not
    // act on it again.
    touched->setTouchedButton("");
    const ssize_t idx = cell->getIdx();
    if (button != GET || !isTapable() || idx < 0 || static_cast<size_t>(idx) >= s_rows.size() ||
        !s_rows[static_cast<size_t>(idx)])
        return;
    // A copy, not a reference: receiveReward rebuilds s_rows through updateListData before the
    // completion runs, and a reference into the old vector would dangle by then.
    const Row row = *s_rows[static_cast<size_t>(idx)];
    reqGetReward({row.areaMissionId}, [this, row] {
        // The request switched taps off. If no notice can be made, they have to be switched on
        // again here, or the dialog would stay deaf.
        RewardGetDialog* notice = RewardGetDialog::createWithCommodityId(row.rewardCommodityId, row.rewardAmount);
        if (notice)
            openDialogToFront(notice, nullptr);
        else
            setTapable(true);
    });
}

// Gathers the area's missions with their progress in the form MissionClaimRule understands and
// lets it choose the ids. When nothing is chosen it returns before reqGetReward, so taps stay on
// and no request goes out.
void AreaMissionDialog::reqGetAllReward()
{
    const PlayerData* me = GameManager::getInstance()->getMyPlayerData();
    if (!me)
        return;
    std::vector<MissionClaimRule::Mission> missions;
    for (const Row& row : rowsOfArea(_areaId)) {
        const Progress progress = progressOf(_mapType, row.areaMissionId);
        MissionClaimRule::Mission mission;
        mission.missionId = row.areaMissionId;
        mission.exists = progress.exists;
        mission.currentCount = progress.currentCount;
        mission.count = row.count;
        mission.received = progress.received;
        missions.push_back(mission);
    }
    const std::vector<int> ids = MissionClaimRule::selectClaimAll(MissionClaimRule::ERule::PLAIN, missions, *me);
    if (ids.empty())
        return;
    reqGetReward(ids, [this] { MissionClaimRule::showClaimAllResult(this, _received); });
}

void AreaMissionDialog::reqGetReward(const std::vector<int>& missionIds, const std::function<void()>& completion)
{
    if (isDinner())
        reqGetRewardDinner(missionIds, completion);
    else
        reqGetRewardNormal(missionIds, completion);
}

HttpData::Callback AreaMissionDialog::replyHandler(const std::vector<int>& missionIds,
                                                   const std::function<void()>& completion)
{
    // The reply may arrive after the dialog is gone, so the weak handle is tested before anything
    // touches this. The ids and the completion are captured by value, because the caller's list
    // can be a temporary, as in tableCellTouched.
    return [this, alive = std::weak_ptr<bool>(getAliveHandle()), missionIds, completion](HttpData* data) {
        if (!alive.expired())
            receiveReward(data, missionIds, completion);
    };
}

void AreaMissionDialog::reqGetRewardNormal(const std::vector<int>& missionIds, const std::function<void()>& completion)
{
    // Taps go off before the request leaves, so a second tap cannot claim the same missions while
    // the reply is on its way.
    setTapable(false);
    HttpInfo::getInstance()->reqGetReward(replyHandler(missionIds, completion), missionIds);
}

void AreaMissionDialog::reqGetRewardDinner(const std::vector<int>& missionIds, const std::function<void()>& completion)
{
    setTapable(false);
    HttpInfo::getInstance()->reqDinnerAreaGetReward(replyHandler(missionIds, completion), missionIds);
}

void AreaMissionDialog::receiveReward(HttpData* data, const std::vector<int>& missionIds,
                                      const std::function<void()>& completion)
{
    if (!data)
        return;
    PlayerData* me = GameManager::getInstance()->getMyPlayerData();
    // Holds the rewards of this claim alone, for the result that claim-all shows afterwards.
    _received.clear();
    for (const int id : missionIds) {
        // Noted before the list is rebuilt below, as updateListData and the row state both ask
        // receivedHere.
        s_receivedIds.push_back(id);
        const Progress progress = progressOf(_mapType, id);
        const std::optional<Row> row = rowOf(id);
        if (!progress.exists || !row)
            continue;
        // The exists test above already found a record of this map kind, so the lookups in both
        // branches can be dereferenced.
        if (isDinner()) {
            const DinnerAreaMissionData* record = DinnerInfo::getInstance()->getAreaMissionData(id);
            DinnerInfo::getInstance()->addAreaMissionData(id, record->getCurrentCount(), 1, record->getIsJustAchieved());
        } else if (me) {
            PlayerAreaMissionData record = *me->getAreaMissionData(id);
            record.isReceivedReward = 1;
            me->setAreaMissionData(record);
        }
        // Only the currencies count locally here; the other rewards come with the server's own records.
        const int commodity = row->rewardCommodityId;
        if (me && (commodity == 502 || commodity == 512 || commodity == 511 || commodity == 503))
            me->addCommodity(commodity, row->rewardAmount);
        // Rewards that were not added to the balance above are collected too, so the result names
        // what was received and not just the currencies.
        _received.mergeByCommodity(commodity, row->rewardAmount);
    }
    // The closing mission is brought up to date before updateListData, so its progress and the
    // complete row appear in the same rebuild.
    const int claimed = static_cast<int>(missionIds.size());
    if (isDinner())
        DinnerInfo::getInstance()->checkAndSetClearLastAreaMission(_areaId, claimed);
    else if (me)
        me->checkAndSetClearLastAreaMission(_areaId, claimed);
    updateListData();
    if (me)
        me->setUnlimitedCloverEndTime(data->getResponseJson());
    // Sent once the records are changed, so listeners read the new state. The completion comes
    // last and can open its notice over a list that is already up to date.
    EventManager::dispatch(EventName::EVENT_UPDATE_AREA_MISSION);
    if (completion)
        completion();
}

void AreaMissionDialog::closed()
{
    UiListBaseDialog::closed();
    EventManager::dispatch(EventName::EVENT_CLOSE_DIALOG_OPTION);
}
