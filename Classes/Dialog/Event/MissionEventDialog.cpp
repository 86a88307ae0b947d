/*
 * Lists an event's missions with their progress and claims their rewards, one at a time or all at
 * once. makeRewardDataList builds the rows from the master data, and updateListData orders and
 * reloads them. Both kinds of claim go through reqGetReward: its reply runs receiveReward, which
 * marks the rows and adds up the rewards, then updateListData, then the caller's completion. The
 * rows and the latest picks are file-level state shared with the data source, and a null row
 * stands for the completion banner.
 */
#include "Dialog/Event/MissionEventDialog.h"

#include "App/GameManager.h"
#include "App/PlayerData.h"
#include "Data/EventData.h"
#include "Data/EventInfo.h"
#include "Data/EventRewardData.h"
#include "Dialog/Banner/BannerEventDialog.h"
#include "Dialog/Event/EventMissionRow.h"
#include "Dialog/Event/EventRewardClaim.h"
#include "Http/HttpInfo.h"
#include "Master/EventRewardMast.h"
#include "UI/ListLayer.h"
#include "UI/ListViewCell.h"
#include "UI/Player/AnimationPlayer.h"
#include "UI/ScrollBarView.h"
#include "UI/_ListDataSource.h"

#include <algorithm>

namespace {

constexpr const char* LAYOUT = "dlg_mission_event_dlg_mission__1";
// The source registers this part as a button, and tableCellTouched compares the touched name with
// it, so both use the one constant.
constexpr const char* GET_BUTTON = "button_all_get_1";

// One list of this kind is open at a time; its source reads these.
std::vector<std::unique_ptr<EventRewardData>> g_rows;
// The picks of the latest claim: their rows keep their place among the reached ones.
std::vector<EventGetRewardData> g_justReceived;
bool g_eventOver = false;
bool g_eventComplete = false;

bool isJustReceived(const EventRewardData& row)
{
    return std::any_of(g_justReceived.begin(), g_justReceived.end(),
                       [&row](const EventGetRewardData& pick) { return EventRewardClaim::isPickOf(pick, row); });
}

bool isReceivedBefore(const EventRewardData& row)
{
    // A reward of the latest claim does not count as received before, although its flag is set as
    // well.
    return row.getReceivedReward() && !isJustReceived(row);
}

bool isAchieved(const EventRewardData& row)
{
    return row.getCurrentCount() >= row.getCount();
}

// 0 reached and not received before, 1 not reached, 2 received before.
int rank(const EventRewardData& row)
{
    // A row at 10 of 10 that was claimed just now ranks 0, one at 3 of 10 ranks 1, and one at 10
    // of 10 from an earlier claim ranks 2. A fresh claim thus does not make its row jump to the
    // end.
    if (isReceivedBefore(row))
        return 2;
    return isAchieved(row) ? 0 : 1;
}

// The only currencies a claim adds here; the server's next event data brings the rest.
bool isCurrency(int commodityId)
{
    return commodityId == 502 || commodityId == 512 || commodityId == 511 || commodityId == 503;
}

class MissionEventDataSource : public _ListDataSource
{
  public:
    ssize_t numberOfCellsInTableView(engine::ui::TableView* /*table*/) override
    {
        return static_cast<ssize_t>(g_rows.size());
    }
    engine::Size cellSizeForTable(engine::ui::TableView* /*table*/) override
    {
        return engine::Size(EventMissionRow::CELL_WIDTH, EventMissionRow::CELL_HEIGHT);
    }
    std::string getDataKey() override { return "ui_menu_mission"; }
    std::string getAnmName(ssize_t idx) override
    {
        // The null completion row has an animation of its own, and playerSetting leaves it as it
        // is.
        return row(idx) ? "set_mission/set_mission" : "set_mission_complete/set_event_complete";
    }
    void getBtnVec(std::vector<std::string>& parts) override { parts.push_back(GET_BUTTON); }
    void playerSetting(AnimationPlayer* player, ssize_t idx) override
    {
        const EventRewardData* shown = row(idx);
        if (!shown)
            return;
        // The fresh claim is passed beside the received flag, so the row's look can tell the two
        // apart.
        const EventMissionRow::State state = EventMissionRow::stateOf(
            shown->getReceivedReward(), isJustReceived(*shown), isAchieved(*shown), g_eventOver);
        EventMissionRow::show(player, shown->getMissionText(), shown->getCurrentCount(), shown->getCount(),
                              shown->getRewardCommodityId(), shown->getRewardAmount(), shown->getRewardParamId(),
                              false, state);
    }

  private:
    static const EventRewardData* row(ssize_t idx)
    {
        return idx >= 0 && static_cast<size_t>(idx) < g_rows.size() ? g_rows[static_cast<size_t>(idx)].get() : nullptr;
    }
};

} // namespace

MissionEventDialog* MissionEventDialog::createWithEventId(const std::string& eventId)
{
    auto* dialog = new MissionEventDialog();
    if (!dialog->initWithEventId(eventId)) {
        delete dialog;
        return nullptr;
    }
    dialog->autorelease();
    return dialog;
}

MissionEventDialog::~MissionEventDialog()
{
    // The rows belong to the file and not to the dialog, so they are freed here.
    g_rows.clear();
    g_justReceived.clear();
}

const std::vector<std::unique_ptr<EventRewardData>>& MissionEventDialog::getRows()
{
    return g_rows;
}

bool MissionEventDialog::initWithEventId(const std::string& eventId)
{
    _eventId = eventId;
    if (!UiListBaseDialog::init())
        return false;
    // The list is null when the layout part is missing, since makeListLayer then builds none.
    if (_list)
        _list->setBounceable(false);
    if (AnimationPlayer* part = layout()) {
        EventMissionRow::showListHead(part, _eventId, pointEvent());
        makeButton(part, "button_all_get_all", [this](AnimationPartSprite*) {
            if (isTapable())
                reqGetAllReward();
        });
        makeButton(part, "button_all_event_tuto_1", [this](AnimationPartSprite*) {
            openDialogToFrontIfTapable([this] { return BannerEventDialog::createWithEventId(_eventId); }, nullptr);
        });
    }
    // The order matters: picks left from an earlier dialog would lift their received rows among
    // the reached ones, and the rows must exist before they are sorted.
    g_justReceived.clear();
    makeRewardDataList();
    updateListData();
    if (_list)
        _scrollBar = ScrollBarView::createWithView(_list, ScrollBarView::BAR_VERTICAL_TRACK);
    return true;
}

void MissionEventDialog::getButtonSettings(std::vector<ButtonResult>& settings)
{
    settings.push_back({nullptr, "button_common_close2_1", E_RESULT_CANCEL});
}

AnimationPlayer* MissionEventDialog::layout() const
{
    return _mainPlayer && _mainPlayer->spriteOfPart(LAYOUT) ? _mainPlayer->playerOfPart(LAYOUT) : nullptr;
}

const EventData* MissionEventDialog::pointEvent() const
{
    const EventInfo* events = EventInfo::getInstance();
    // The POINT_2 event comes first and MAX_POINT is the fallback; null when the event has
    // neither, and updateListData then treats it as not over.
    if (const EventData* event = events->getEventData(_eventId, EventData::EVENT_TYPE_POINT_2))
        return event;
    return events->getEventData(_eventId, EventData::EVENT_TYPE_MAX_POINT);
}

engine::ui::TableView* MissionEventDialog::makeListLayer()
{
    AnimationPlayer* part = layout();
    if (!part)
        return nullptr;
    return createListLayer(this, new MissionEventDataSource(), engine::ui::ScrollView::Direction::VERTICAL, part);
}

void MissionEventDialog::makeRewardDataList()
{
    // Builds the rows anew from the master list and drops the old ones, along with pointers and
    // references to them. An event without a master list ends up with no rows.
    g_rows.clear();
    const EventInfo* events = EventInfo::getInstance();
    const EventInfo::EventRewardList* masts = events->getEventRewardMastList(_eventId);
    if (!masts)
        return;
    for (const auto& mast : *masts) {
        auto row = std::make_unique<EventRewardData>();
        row->setEventSubId(mast->eventSubId);
        row->setRewardBoxId(mast->rewardBoxId);
        row->setIndex(mast->index);
        row->setMissionText(mast->eventText);
        row->setCount(mast->needPoint);
        row->setRewardCommodityId(mast->commodityId);
        row->setRewardAmount(mast->amount);
        row->setRewardParamId(0);
        // Progress belongs to the row's sub event: the best score for MAX_POINT, the collected
        // points for POINT_2. It stays 0 when the sub event is missing or of another type.
        int current = 0;
        if (const EventData* sub = events->getEventData(_eventId, EventInfo::SubId(mast->eventSubId))) {
            if (sub->getType() == EventData::EVENT_TYPE_MAX_POINT)
                current = sub->getMaxPoint();
            else if (sub->getType() == EventData::EVENT_TYPE_POINT_2)
                current = sub->getPoint();
        }
        row->setCurrentCount(current);
        // Asks the same holder that receiveReward records into, so claims made since the last
        // fetch count too.
        row->setReceivedReward(
            events->isAlreadyRewardItem(_eventId, mast->eventSubId, mast->rewardBoxId, mast->index));
        g_rows.push_back(std::move(row));
    }
}

void MissionEventDialog::updateListData()
{
    const EventData* event = pointEvent();
    // Both times are in milliseconds; the event is over once the end date has passed, not at that
    // very moment.
    g_eventOver = event && event->getEndDate() < GameManager::getInstance()->getRealCurrentTimeInMillisec();
    // The completion row is put back first after the sort.
    g_rows.erase(std::remove(g_rows.begin(), g_rows.end(), nullptr), g_rows.end());
    // The comparison dereferences both rows, so the null completion row had to go first. The
    // stable sort keeps the master order within a rank.
    std::stable_sort(g_rows.begin(), g_rows.end(),
                     [](const std::unique_ptr<EventRewardData>& a, const std::unique_ptr<EventRewardData>& b) {
                         return rank(*a) < rank(*b);
                     });
    g_eventComplete = EventInfo::getInstance()->isEventComplete(_eventId);
    // The null row shifts the missions by one place, but cell index and g_rows index stay equal,
    // which tableCellTouched relies on.
    if (g_eventComplete)
        g_rows.insert(g_rows.begin(), nullptr);
    EventMissionRow::reloadKeepingTop(_list);
}

void MissionEventDialog::tableCellTouched(engine::ui::TableView* /*table*/, engine::ui::TableViewCell* cell)
{
    auto* row = dynamic_cast<ListViewCell*>(cell);
    if (!row)
        return;
    const std::string button = row->getTouchedButton();
    // The name is cleared once read, so a later touch elsewhere on the cell does not repeat the
    // claim.
    row->setTouchedButton("");
    const ssize_t idx = cell->getIdx();
    // The last test keeps the completion row out, because claimOne takes a reference to a real
    // row.
    if (button != GET_BUTTON || !isTapable() || idx < 0 || static_cast<size_t>(idx) >= g_rows.size() ||
        !g_rows[static_cast<size_t>(idx)])
        return;
    claimOne(*g_rows[static_cast<size_t>(idx)]);
}

void MissionEventDialog::claimOne(const EventRewardData& row)
{
    // Copied out of the row, since the steps below run later, when the row may have been freed.
    const int commodity = row.getRewardCommodityId();
    const int amount = row.getRewardAmount();
    const EventGetRewardData pick(row.getEventSubId(), row.getRewardBoxId(), row.getIndex());
    EventRewardClaim::askEndlessClover(this, commodity, [this, commodity, amount, pick] {
        const PlayerData* me = GameManager::getInstance()->getMyPlayerData();
        // Checked before the request goes out: receiveReward adds currencies to the player data,
        // and a check after that would count the reward twice. Without player data the result is
        // taken as OK.
        const int preCheck = me ? me->checkGetItemResultCode(commodity, amount) : EventRewardClaim::GIFT_RESULT_OK;
        reqGetReward({pick}, [this, preCheck, commodity, amount] {
            EventRewardClaim::showClaimed(this, preCheck, [this, commodity, amount] {
                EventRewardClaim::openRewardGetNotice(this, commodity, amount, -1);
            });
        });
    });
}

void MissionEventDialog::reqGetAllReward()
{
    // The mission lists' plain rule: every achieved row, no limit, sent without a question.
    std::vector<MissionClaimRule::Mission> missions;
    for (size_t i = 0; i < g_rows.size(); ++i) {
        const EventRewardData* row = g_rows[i].get();
        MissionClaimRule::Mission mission;
        // The row's index serves as the mission id, so the positions selected below lead straight
        // back into g_rows. The completion row stays in as one that does not exist: with it at 0,
        // the first mission has id 1 and is g_rows[1].
        mission.missionId = static_cast<int>(i);
        mission.exists = row != nullptr;
        if (row) {
            mission.currentCount = row->getCurrentCount();
            mission.count = row->getCount();
            mission.received = row->getReceivedReward() != 0;
        }
        missions.push_back(std::move(mission));
    }
    const PlayerData* me = GameManager::getInstance()->getMyPlayerData();
    std::vector<EventGetRewardData> picks;
    // Without player data nothing is picked, and no request is sent.
    if (me)
        for (int position : MissionClaimRule::selectClaimAll(MissionClaimRule::ERule::PLAIN, missions, *me)) {
            const EventRewardData& row = *g_rows[static_cast<size_t>(position)];
            picks.emplace_back(row.getEventSubId(), row.getRewardBoxId(), row.getIndex());
        }
    if (picks.empty())
        return;
    // _received is filled by the time this runs, because receiveReward comes before the
    // completion.
    reqGetReward(picks, [this] { EventRewardClaim::openRewardGetList(this, _received); });
}

// Sends the picks and, on a good reply, records them, redraws the list and then calls the
// completion. The picks and the completion are captured by value, since the caller's own are gone
// when the reply comes.
void MissionEventDialog::reqGetReward(const std::vector<EventGetRewardData>& picks,
                                      const std::function<void()>& completion)
{
    // Rows of the previous claim lose their place among the reached ones with the next sort.
    g_justReceived.clear();
    // Both claim buttons check isTapable, so no second claim starts from them while this one is
    // under way.
    setTapable(false);
    const std::weak_ptr<bool> alive = getAliveHandle();
    HttpInfo::getInstance()->reqEventGetReward(
        [this, alive, picks, completion](HttpData* reply) {
            // The dialog may be gone before the reply; then neither it nor the completion, which
            // captures it, may be touched.
            if (alive.expired())
                return;
            // A reply that the event has ended leaves before anything is recorded or added to the
            // player data.
            if (EventRewardClaim::answersEventEnd(this, reply, {EventRewardClaim::RESULT_EVENT_END}))
                return;
            // Marking comes before the sort, which ranks by the received flags and the fresh
            // picks.
            receiveReward(picks);
            updateListData();
            if (completion)
                completion();
        },
        _eventId, picks);
}

void MissionEventDialog::receiveReward(const std::vector<EventGetRewardData>& picks)
{
    // Holds the rewards of this one claim, for the list shown afterwards.
    _received.clear();
    EventInfo* events = EventInfo::getInstance();
    PlayerData* me = GameManager::getInstance()->getMyPlayerData();
    for (const EventGetRewardData& pick : picks) {
        g_justReceived.push_back(pick);
        // Recorded in the holder too, so a list opened again before the event data is fetched anew shows it.
        events->addAlreadyRewardItem(_eventId, pick.getEventSubId(), pick.getRewardBoxId(), pick.getIndex());
        // The amounts come from the master row and not from the reply; a pick without a master row
        // is still marked as received but adds no reward.
        if (const EventRewardMast* mast =
                events->getEventRewardMast(_eventId, pick.getEventSubId(), pick.getRewardBoxId(), pick.getIndex())) {
            if (me && isCurrency(mast->commodityId))
                me->addCommodity(mast->commodityId, mast->amount);
            // Merged for the display whether or not the reward is a currency, so items appear in
            // the list too.
            EventRewardClaim::mergeReward(_received, mast->commodityId, mast->paramId, mast->amount);
        }
        // The rows are marked in place and not rebuilt; the completion row is null and passed
        // over.
        for (auto& row : g_rows)
            if (row && EventRewardClaim::isPickOf(pick, *row))
                row->setReceivedReward(true);
    }
}
