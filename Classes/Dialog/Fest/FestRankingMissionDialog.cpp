/*
 * Shows the festival's two mission lists and claims their rewards. updateListData builds each
 * list's rows from the reward masters and the received indexes into static storage, which the data
 * source reads back through getRow, isComplete and isClaimedWhileOpen. A row's claim button and
 * the get-all button both lead to reqGetReward, whose reply handler records the picks, rebuilds
 * both lists and then runs the completion that opens the reward dialog. The static state is meant
 * for one open dialog at a time and is emptied by the destructor.
 */
#include "Dialog/Fest/FestRankingMissionDialog.h"

#include "App/GameManager.h"
#include "App/PlayerData.h"
#include "Core/CommonUtil.h"
#include "Core/EventManager.h"
#include "Core/EventName.h"
#include "Data/EventData.h"
#include "Data/EventInfo.h"
#include "Data/EventRewardData.h"
#include "Dialog/Banner/EventDetailDialog.h"
#include "Dialog/Event/EventRewardClaim.h"
#include "Dialog/Fest/FestBanNotice.h"
#include "Dialog/Fest/FestPointRankingDialog.h"
#include "Dialog/Fest/FestRankingDataSource.h"
#include "Dialog/Fest/FestRankingMissionDataSource.h"
#include "Dialog/Gift/GiftNoticeDialogs.h"
#include "Dialog/Profile/ProfilePictureRewardGetDialog.h"
#include "Dialog/Reward/RewardBagGetListDialog.h"
#include "Dialog/Reward/RewardGetDialog.h"
#include "Dialog/Reward/RewardGetListDialog.h"
#include "Dialog/Reward/RewardGetToGiftboxDialog.h"
#include "Dialog/Stage/EventEndDialog.h"
#include "Http/HttpInfo.h"
#include "Master/EventRewardMast.h"
#include "UI/ListLayer.h"
#include "UI/ListViewCell.h"
#include "UI/Player/AnimationPlayer.h"
#include "UI/ScrollBarView.h"

#include <algorithm>

// The rows are owned here, and each updateListData call destroys and rebuilds those of its list,
// so a pointer from getRow must not be kept across a rebuild. Index 0 of a complete list is null.
std::vector<std::unique_ptr<EventRewardData>> FestRankingMissionDialog::s_rows[LIST_COUNT];
bool FestRankingMissionDialog::s_complete[LIST_COUNT] = {false, false};
bool FestRankingMissionDialog::s_expired = false;
std::vector<EventGetRewardData> FestRankingMissionDialog::s_claimedWhileOpen;

namespace {

constexpr const char* PAGE = "dlg_fes_menu_mission";
const char* const ANCHOR_PARTS[FestRankingMissionDialog::LIST_COUNT] = {"anc_list_item_1", "anc_list_item_2"};
const char* const SIZE_PARTS[FestRankingMissionDialog::LIST_COUNT] = {"scroll_area_1", "scroll_area_2"};
const char* const POINT_PARTS[FestRankingMissionDialog::LIST_COUNT] = {"num_set_right_num_7digit_1",
                                                                       "num_set_right_num_7digit_2"};
// The reply codes of a festival that has ended.
constexpr int EVENT_ENDED_CODES[] = {10902, 12002, 12007};
constexpr int COMMODITY_ITEM_920 = 920;
constexpr int COMMODITY_MEDAL = 1501;
constexpr int COMMODITY_PICTURE = 1502;

} // namespace

// A failed init deletes the dialog, which also runs the destructor and so empties the shared
// state.
FestRankingMissionDialog* FestRankingMissionDialog::createWithEventId(const std::string& eventId)
{
    auto* dialog = new FestRankingMissionDialog();
    if (!dialog->initWithEventId(eventId)) {
        delete dialog;
        return nullptr;
    }
    dialog->autorelease();
    return dialog;
}

// The static state outlives the dialog object, so it is reset by hand; otherwise the rows and
// claims of this opening would still be readable after it closes.
FestRankingMissionDialog::~FestRankingMissionDialog()
{
    for (auto& rows : s_rows)
        rows.clear();
    for (bool& complete : s_complete)
        complete = false;
    s_expired = false;
    s_claimedWhileOpen.clear();
}

// --- the shared rows ---

const std::vector<std::unique_ptr<EventRewardData>>& FestRankingMissionDialog::getRows(int listNumber)
{
    // An empty static list stands in for a bad list number, so the returned reference is valid in
    // every case.
    static const std::vector<std::unique_ptr<EventRewardData>> none;
    return listNumber >= 0 && listNumber < LIST_COUNT ? s_rows[listNumber] : none;
}

// Null has two meanings: the index is outside the list, or it is the completion row. Callers treat
// both as nothing to draw or claim.
const EventRewardData* FestRankingMissionDialog::getRow(int listNumber, ssize_t idx)
{
    const auto& rows = getRows(listNumber);
    if (idx < 0 || static_cast<size_t>(idx) >= rows.size())
        return nullptr;
    return rows[static_cast<size_t>(idx)].get();
}

bool FestRankingMissionDialog::isComplete(int listNumber)
{
    return listNumber >= 0 && listNumber < LIST_COUNT && s_complete[listNumber];
}

// Compares picks and not row pointers, because the rows are new objects after each rebuild while
// the picks stay.
bool FestRankingMissionDialog::isClaimedWhileOpen(const EventRewardData& row)
{
    return std::any_of(s_claimedWhileOpen.begin(), s_claimedWhileOpen.end(),
                       [&row](const EventGetRewardData& pick) { return EventRewardClaim::isPickOf(pick, row); });
}

ListLayer* FestRankingMissionDialog::getListLayer(int listNumber) const
{
    return listNumber >= 0 && listNumber < LIST_COUNT ? _lists[listNumber] : nullptr;
}

// --- building ---

bool FestRankingMissionDialog::initWithEventId(const std::string& eventId)
{
    // Cleared before any row is built, because both the sort order and the row states ask which
    // rows were claimed in this opening.
    s_claimedWhileOpen.clear();
    if (!UiListBaseDialog::init())
        return false;
    _page = _mainPlayer ? _mainPlayer->playerOfPart(PAGE) : nullptr;
    for (int list = 0; list < LIST_COUNT && _page; ++list) {
        _lists[list] = createListLayer(this, new FestRankingMissionDataSource(list),
                                       engine::ui::ScrollView::Direction::VERTICAL, ANCHOR_PARTS[list],
                                       SIZE_PARTS[list], _page, 0.0f);
        if (_lists[list])
            _scrollBars[list] = ScrollBarView::createWithView(_lists[list], ScrollBarView::BAR_VERTICAL_TRACK);
    }
    // updateListData looks everything up by this id and reloads the lists made above, so it has to
    // run after both steps.
    _eventId = eventId;
    for (int list = 0; list < LIST_COUNT; ++list)
        updateListData(list);

    EventInfo* events = EventInfo::getInstance();
    const PlayerData* me = GameManager::getInstance()->getMyPlayerData();
    // Without player data an empty title list is passed, as if no title were owned.
    CommonUtil::setFestMissionRewardTitle(_page, _eventId, me ? me->getTitleIdList() : std::vector<int>());
    if (const EventData* fest = events->getEventData(_eventId, EventData::EVENT_TYPE_RANKING_FEST))
        CommonUtil::setEndDateToDialog(_page, fest->getEndDate(), nullptr, 28);

    if (_page) {
        makeButton(_page, "button_all_get_all_1", [this](AnimationPartSprite*) { reqGetAllReward(); });
        makeButton(_page, "button_all_event_tuto_2", [this](AnimationPartSprite*) {
            openDialogToFront(EventDetailDialog::createWithPage("ui_menu_fes", "set_fes_tuto/set_fes_tuto"), nullptr);
        });
    }
    makeButton(_mainPlayer, "button_fes_cnt_rank", [this](AnimationPartSprite*) {
        openDialogToFront(FestPointRankingDialog::createWithEventId(_eventId), nullptr);
    });
    makeButtonWithResultCode(_mainPlayer, "button_common_close2_1", E_RESULT_CANCEL);
    return true;
}

// Rebuilds one list from scratch: points, rows, order and completion row, then the reload. It runs
// at opening and again for both lists after a claim.
void FestRankingMissionDialog::updateListData(int listNumber)
{
    if (listNumber < 0 || listNumber >= LIST_COUNT)
        return;
    auto& rows = s_rows[listNumber];
    rows.clear();
    // Reset at each rebuild, so the list counts as complete only if the check further down finds
    // it so again.
    s_complete[listNumber] = false;

    EventInfo* events = EventInfo::getInstance();
    const EventData* sub = events->getEventData(_eventId, LIST_EVENT_TYPES[listNumber]);
    // Both lists draw one look: the festival-point list, built last, decides whether unreached rows failed,
    // also for the rows list 0 draws before list 1 is built.
    const EventData* builtLast = events->getEventData(_eventId, LIST_EVENT_TYPES[LIST_COUNT - 1]);
    // Both times are in milliseconds. Without event data for the last list type nothing counts as
    // expired, and unreached rows show as running.
    s_expired = builtLast && builtLast->getEndDate() < GameManager::getInstance()->getRealCurrentTimeInMillisec();
    const int points = sub ? sub->getPoint() : 0;
    if (_page && _page->spriteOfPart(POINT_PARTS[listNumber]))
        CommonUtil::SetNumberCellRight(_page->playerOfPart(POINT_PARTS[listNumber]), points, 4);

    const auto& received = sub ? sub->getAlreadyGetIndexList() : std::vector<EventData::AlreadyGetIndex>();
    // With no event data for this list the points are 0, nothing is received, and the masters of
    // sub event 0 are asked for.
    for (const EventRewardMast* mast : events->getEventRewardMastList(_eventId, sub ? sub->getEventSubId() : 0)) {
        auto row = std::make_unique<EventRewardData>();
        row->setEventSubId(mast->eventSubId);
        row->setRewardBoxId(mast->rewardBoxId);
        row->setIndex(mast->index);
        row->setMissionText(mast->eventText);
        row->setCurrentCount(points);
        row->setCount(mast->needPoint);
        row->setRewardCommodityId(mast->commodityId);
        row->setRewardAmount(mast->amount);
        row->setRewardParamId(mast->paramId);
        row->setReceivedReward(std::any_of(received.begin(), received.end(), [mast](const EventData::AlreadyGetIndex& e) {
            return e.getIndex() == mast->index;
        }));
        rows.push_back(std::move(row));
    }

    // Claimable rows first, then the rows still to reach, then the rows received before the dialog opened;
    // a row claimed while it is open stays among the claimable ones.
    const auto group = [](const EventRewardData& row) {
        // Take one row received earlier, one at 50 of 100 and one at 120 of 100. They get groups
        // 2, 1 and 0, so the list shows the third, the second, then the first. A row claimed just
        // now keeps group 0 and does not jump to the end under the player's finger.
        if (row.getReceivedReward() && !isClaimedWhileOpen(row))
            return 2;
        return row.getCurrentCount() >= row.getCount() ? 0 : 1;
    };
    // The stable sort keeps the masters' order inside each group.
    std::stable_sort(rows.begin(), rows.end(),
                     [&group](const auto& a, const auto& b) { return group(*a) < group(*b); });

    const bool allReceived =
        std::all_of(rows.begin(), rows.end(), [](const auto& row) { return row->getReceivedReward(); });
    // all_of is true for an empty list, so emptiness is tested as well; a list without missions
    // gets no completion row.
    if (!rows.empty() && allReceived) {
        // The null placeholder goes in only after the sort and the check, since both dereference
        // every row.
        rows.insert(rows.begin(), nullptr);
        s_complete[listNumber] = true;
    }

    ListLayer* list = _lists[listNumber];
    if (!list)
        return;
    // The list keeps its distance to the bottom.
    const float before = list->getContentSize().height;
    engine::Vec2 offset = list->getContentOffset();
    list->reloadData();
    offset.y += before - list->getContentSize().height;
    list->setContentOffset(offset);
    if (_scrollBars[listNumber])
        _scrollBars[listNumber]->refresh();
}

// Only the bar of the list that moved is refreshed. A list or bar that was not created is null and
// is passed over.
void FestRankingMissionDialog::scrollViewDidScroll(engine::ui::ScrollView* view)
{
    for (int list = 0; list < LIST_COUNT; ++list)
        if (view == _lists[list] && _scrollBars[list])
            _scrollBars[list]->refresh();
}

// --- claims ---

void FestRankingMissionDialog::tableCellTouched(engine::ui::TableView* table, engine::ui::TableViewCell* cell)
{
    // The button is taken from the cell before _tapable is tested, so a touch made while input is
    // locked is dropped and not answered later. A null cell gives an empty name and also ends
    // here, which is why cell can be used below.
    if (FestRankingDataSource::takeTouchedButton(cell) != FestRankingMissionDataSource::CLAIM_BUTTON || !_tapable)
        return;
    // A table that is neither list leaves -1, for which getRow returns null.
    int listNumber = -1;
    for (int list = 0; list < LIST_COUNT; ++list)
        if (table == _lists[list])
            listNumber = list;
    const EventRewardData* row = getRow(listNumber, cell->getIdx());
    if (!row)
        return;
    // The pick is a copy of the row's keys. The completion runs after updateListData has destroyed
    // the row, so the row pointer must not be captured in its place.
    const EventGetRewardData pick(row->getEventSubId(), row->getRewardBoxId(), row->getIndex());
    reqGetReward({pick}, [this, pick] { openToFront(makeRewardDialog(pick)); });
}

// Chooses the dialog by the reward's commodity, read from the master and not from the row. Null,
// when there is no master for the pick, is handled by openToFront.
BaseWnd* FestRankingMissionDialog::makeRewardDialog(const EventGetRewardData& pick) const
{
    const EventRewardMast* mast =
        EventInfo::getInstance()->getEventRewardMast(_eventId, pick.eventSubId, pick.rewardBoxId, pick.index);
    if (!mast)
        return nullptr;
    switch (mast->commodityId) {
    case COMMODITY_ITEM_920:
        return RewardGetDialog::createWithParamId(mast->commodityId, mast->amount, mast->paramId);
    case COMMODITY_PICTURE:
        return ProfilePictureRewardGetDialog::createWithPictureId(mast->paramId, mast->amount);
    case COMMODITY_MEDAL: {
        // The medal goes into a bag with a single reward, because the list dialog used for it
        // takes bag data.
        RewardBagData medal;
        medal.setRewardCommodityId(mast->commodityId);
        medal.setRewardParamId(mast->paramId);
        medal.setRewardAmount(mast->amount);
        return RewardBagGetListDialog::createWithRewardBagData({medal});
    }
    default:
        return RewardGetToGiftboxDialog::createWithParamId(mast->commodityId, mast->amount, mast->paramId);
    }
}

// reqGetReward has locked input by the time this runs. With no dialog to show, the lock is lifted
// here, or the player could no longer tap anything.
void FestRankingMissionDialog::openToFront(BaseWnd* dialog)
{
    if (!dialog) {
        setTapable(true);
        return;
    }
    openDialogToFront(dialog, nullptr);
}

void FestRankingMissionDialog::reqGetAllReward()
{
    if (!_tapable)
        return;
    std::vector<const EventRewardData*> rows;
    // Rows of both lists are gathered into one request. A complete list also adds the null of its
    // completion row.
    for (const auto& list : s_rows)
        for (const auto& row : list)
            rows.push_back(row.get());
    // Only commodities for which checkMultiGetItem gives 1 are let through; other rewards have to
    // be claimed by their own row button.
    const std::vector<EventGetRewardData> picks = EventRewardClaim::collectGetAll(
        rows, [](int commodityId) { return PlayerData::checkMultiGetItem(commodityId) == 1; });
    if (picks.empty()) {
        openDialogToFront(GiftFailGetAllDialog::create(), nullptr);
        return;
    }
    // The picks are fixed when the question opens and copied into the callback, so the request
    // sends what was collected then. Any answer but OK sends nothing and leaves the lists as they
    // are.
    openDialogToFront(GiftAskGetAllDialog::create(), [this, picks](EResultCode code) {
        if (code != E_RESULT_OK)
            return;
        reqGetReward(picks, [this] {
            openToFront(RewardGetListDialog::createWithCommodityId(EventRewardClaim::view(_received)));
        });
    });
}

void FestRankingMissionDialog::reqGetReward(const std::vector<EventGetRewardData>& picks,
                                            const std::function<void()>& completion)
{
    // Input is locked until the reply, so a second tap cannot send the same picks again.
    setTapable(false);
    std::weak_ptr<bool> alive = getAliveHandle();
    HttpInfo::getInstance()->reqGetPointReward(
        [this, alive, picks, completion](HttpData* reply) {
            // Must come before any use of this: the dialog may have been closed while the request
            // was under way, and the handle is how the callback finds out.
            if (alive.expired())
                return;
            const int code = reply ? reply->systemResultCode : -1;
            if (code == FestBanNotice::RESULT_CODE) {
                FestBanNotice::show();
                return;
            }
            // An ended festival opens the end dialog and returns before any pick is recorded, so
            // the rows stay unclaimed.
            if (std::find(std::begin(EVENT_ENDED_CODES), std::end(EVENT_ENDED_CODES), code) !=
                std::end(EVENT_ENDED_CODES)) {
                openToFront(EventEndDialog::create());
                return;
            }
            // The order counts. receiveReward marks the picks, updateListData reads those marks to
            // rebuild and sort the rows, and the completion comes last because it shows what
            // receiveReward gathered in _received.
            receiveReward(picks);
            for (int list = 0; list < LIST_COUNT; ++list)
                updateListData(list);
            EventManager::dispatch(EventName::EVENT_UPDATE_AREA_MISSION);
            if (completion)
                completion();
        },
        _eventId, picks);
}

// Records the picks in two places: s_claimedWhileOpen for the look and place of the rows in this
// opening, and the event data for the received state that the next rebuild reads.
void FestRankingMissionDialog::receiveReward(const std::vector<EventGetRewardData>& picks)
{
    // Emptied first, so the get-all dialog lists the rewards of this claim and not those of the
    // one before.
    _received.clear();
    EventInfo* events = EventInfo::getInstance();
    for (const EventGetRewardData& pick : picks) {
        s_claimedWhileOpen.push_back(pick);
        const EventRewardMast* mast = events->getEventRewardMast(_eventId, pick.eventSubId, pick.rewardBoxId, pick.index);
        events->addAlreadyRewardItem(_eventId, pick.eventSubId, pick.rewardBoxId, pick.index);
        // A pick without a master is still marked as claimed and received above; it only adds
        // nothing to the rewards shown.
        if (mast)
            EventRewardClaim::mergeReward(_received, mast->commodityId, mast->paramId, mast->amount);
    }
}
