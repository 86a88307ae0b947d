/*
 * Runs the treasure trail on three file-wide values: the boxes, the day number and the current
 * index. Init sets the day, builds the boxes, finds the index and then builds the treasure for the
 * current box. A tap on a ready treasure goes through onTreasureTap, reqGetReward and showReward
 * to updateTreasureBox, which works out the next index, reloads the list and slides it before the
 * treasure changes. TreasureBoxDataSource reads the same three values for its cells, so they have
 * to be up to date before the table is reloaded.
 */
#include "Dialog/Event/EventTreasureBoxDialog.h"

#include "App/GameApplication.h"
#include "App/GameManager.h"
#include "App/PlayerData.h"
#include "App/PlayerStageData.h"
#include "Core/CommonUtil.h"
#include "Core/EventManager.h"
#include "Core/EventName.h"
#include "Core/LocalizedManager.h"
#include "Data/EventData.h"
#include "Data/EventInfo.h"
#include "Data/EventStageInfo.h"
#include "Dialog/Event/EventRewardClaim.h"
#include "Dialog/Event/EventTreasureBoxData.h"
#include "Dialog/Gift/GiftNoticeDialogs.h"
#include "Dialog/Reward/RewardGetDialog.h"
#include "Http/HttpInfo.h"
#include "Master/EventRewardMast.h"
#include "Master/EventStageMast.h"
#include "UI/ListLayer.h"
#include "UI/Player/AnimationPlayer.h"
#include "UI/Player/NumberSpriteCell.h"
#include "UI/_ListDataSource.h"

#include "engine/ActionEase.h"
#include "engine/ActionInstant.h"
#include "engine/ActionInterval.h"
#include "engine/Label.h"

#include <algorithm>

namespace {

constexpr const char* DATA_KEY = "ui_menu_main";
// This commodity has a gift part of its own in the cell and is received through onGetPomuCommon;
// the other commodities share one gift part and RewardGetDialog.
constexpr int COMMODITY_POMU = 801;
// A re-opened event counts every box as reachable.
constexpr int REOPENED_DAY_NUMBER = 99;
// Box row n begins at 265 + (n - 1) * 220 along the trail, so row 3 begins at 705. The goal cell
// takes 485 after the last box.
constexpr float BOX_WIDTH = 220;
constexpr float BOX_HEIGHT = 224;
constexpr float START_WIDTH = 265;
constexpr float GOAL_WIDTH = 485;
constexpr float MOVE_SECONDS = 0.5f;
constexpr float MOVE_EASE_RATE = 5;
// The pause between the start of the final state's animation and the moment taps are accepted
// again.
constexpr float SETTLE_SECONDS = 0.5f;
constexpr int TIME_DIGITS = 6;
constexpr int TIME_CELL_STYLE = 6;

using Boxes = std::vector<std::unique_ptr<EventTreasureBoxData>>;

// One treasure dialog is open at a time; its source reads these.
Boxes g_boxes;
// A box whose index is above this number is still closed: on day 3 the boxes 1 to 3 are in reach
// and box 4 is not.
int g_dayNumber = 0;
// Holds a box's index value, not its row in g_boxes, so a search is needed to get from one to the
// other. It is GOAL_INDEX when no box is left to open.
int g_currentIndex = 0;

// setTreasureText hides these before it shows the parts of a state. A part named in a StateLook
// has to be listed here too, or it would stay visible once a state had shown it.
constexpr const char* HINT_PARTS[] = {"ui_txt_event_treasure_short", "ui_txt_event_treasure_end",
                                      "ui_txt_event_treasure_tomorrow", "ui_txt_event_treasure_tap",
                                      "num_time_treasure", "systemfont"};

// The once flag picks the loop count that playTreasureBox passes on, 1 when set and 0 when not;
// hints names the parts visible in that state.
struct StateLook
{
    int state;
    const char* animation;
    bool once;
    std::vector<const char*> hints;
};

// Rows are matched by their state value, so their order is free. STATE_OPEN and STATE_REPLACE have
// no hints, which leaves the hint area empty while they play. An unlisted state gets the opened
// look without hints. The reference points to a static and outlives the call.
const StateLook& lookOf(int state)
{
    static const StateLook looks[] = {
        {EventTreasureBoxDialog::STATE_LOCKED, "anm_treasure/locked", false, {"systemfont"}},
        {EventTreasureBoxDialog::STATE_TOMORROW, "anm_treasure/opened", false,
         {"ui_txt_event_treasure_tomorrow", "num_time_treasure"}},
        {EventTreasureBoxDialog::STATE_OPEN, "anm_treasure/open", true, {}},
        {EventTreasureBoxDialog::STATE_END, "anm_treasure/opened", false, {"ui_txt_event_treasure_end"}},
        {EventTreasureBoxDialog::STATE_READY, "anm_treasure/ready", false, {"ui_txt_event_treasure_tap"}},
        {EventTreasureBoxDialog::STATE_REPLACE, "anm_treasure/replace", true, {}},
        {EventTreasureBoxDialog::STATE_SHORT, "anm_treasure/short", false, {"ui_txt_event_treasure_short"}},
    };
    static const StateLook other{-1, "anm_treasure/opened", false, {}};
    for (const StateLook& look : looks)
        if (look.state == state)
            return look;
    return other;
}

// Null means that no box has this index, which updateTreasureState takes as the end of the trail.
// The pointer belongs to g_boxes and is gone once makeTreasureBoxDataList or the destructor clears
// the list.
EventTreasureBoxData* boxWithIndex(int index)
{
    for (const auto& box : g_boxes)
        if (box->getIndex() == index)
            return box.get();
    return nullptr;
}

// Sets just the box id and the index; need, commodity and received flag keep their zero defaults.
// The source therefore tells these two cells apart by index before it reads any reward fields.
std::unique_ptr<EventTreasureBoxData> endCell(int rewardBoxId, int index)
{
    auto box = std::make_unique<EventTreasureBoxData>();
    box->setRewardBoxId(rewardBoxId);
    box->setIndex(index);
    return box;
}

class TreasureBoxDataSource : public _ListDataSource
{
  public:
    ssize_t numberOfCellsInTableView(engine::ui::TableView* /*table*/) override
    {
        return static_cast<ssize_t>(g_boxes.size());
    }
    engine::Size cellSizeForTable(engine::ui::TableView* /*table*/) override
    {
        return engine::Size(BOX_WIDTH, BOX_HEIGHT);
    }
    // The end cells are recognised by their index, not by being first or last row. A row out of
    // range gets the plain box size.
    engine::Size tableCellSizeForIndex(engine::ui::TableView* table, ssize_t idx) override
    {
        const EventTreasureBoxData* shown = box(idx);
        if (shown && shown->getIndex() == EventTreasureBoxData::START_INDEX)
            return engine::Size(START_WIDTH, BOX_HEIGHT);
        if (shown && shown->getIndex() == EventTreasureBoxData::GOAL_INDEX)
            return engine::Size(GOAL_WIDTH, BOX_HEIGHT);
        return cellSizeForTable(table);
    }
    std::string getDataKey() override { return DATA_KEY; }
    std::string getAnmName(ssize_t idx) override
    {
        const EventTreasureBoxData* shown = box(idx);
        if (!shown)
            return "set_treasure_inside/set_2_locked";
        if (shown->getIndex() == EventTreasureBoxData::START_INDEX)
            return "set_treasure_inside/txt_start";
        if (shown->getIndex() == EventTreasureBoxData::GOAL_INDEX)
            return "set_treasure_inside/txt_goal";
        // The order of the tests decides the look, and the day comes first: a box of a later day
        // shows as locked whatever its other fields hold. On day 3, with box 1 received and index
        // 2 current, box 1 is opened, box 2 is set_1_ready, box 3 is set_2_ready and box 4 is
        // locked. Points play no part here.
        if (g_dayNumber < shown->getIndex())
            return "set_treasure_inside/set_2_locked";
        if (shown->getReceivedReward() != 0)
            return "set_treasure_inside/set_2_opened";
        if (shown->getIndex() == g_currentIndex)
            return "set_treasure_inside/set_1_ready";
        return "set_treasure_inside/set_2_ready";
    }
    void playerSetting(AnimationPlayer* player, ssize_t idx) override
    {
        const EventTreasureBoxData* shown = box(idx);
        if (!player || !shown || shown->getIndex() == EventTreasureBoxData::START_INDEX ||
            shown->getIndex() == EventTreasureBoxData::GOAL_INDEX)
            return;
        // The gift part of the other kind is hidden, so that a single icon shows in the cell.
        const bool pomu = shown->getRewardCommodityId() == COMMODITY_POMU;
        const char* used = pomu ? "layout_set_gift_set_gift_pomu_1" : "layout_set_gift_set_gift_3";
        player->setPartVisible(pomu ? "layout_set_gift_set_gift_3" : "layout_set_gift_set_gift_pomu_1", false);
        // spriteOfPart is asked before playerOfPart, here and for the number below, so an
        // animation that lacks the part goes without it.
        if (player->spriteOfPart(used))
            CommonUtil::changeGiftIcon(player->playerOfPart(used), shown->getRewardCommodityId(),
                                       shown->getRewardAmount(), shown->getParamId());
        player->setLoop(0);
        if (player->spriteOfPart("num_set_right_num_3digit_1"))
            CommonUtil::SetNumberCellRight(player->playerOfPart("num_set_right_num_3digit_1"), shown->getNeedPoint(),
                                           4);
    }

  private:
    static const EventTreasureBoxData* box(ssize_t idx)
    {
        return idx >= 0 && static_cast<size_t>(idx) < g_boxes.size() ? g_boxes[static_cast<size_t>(idx)].get()
                                                                       : nullptr;
    }
};

} // namespace

EventTreasureBoxDialog* EventTreasureBoxDialog::createWithTreasureId(const std::string& eventId, int stageId)
{
    auto* dialog = new EventTreasureBoxDialog();
    // A dialog whose init fails is deleted before it is autoreleased, and its destructor empties
    // the shared boxes as well.
    if (!dialog->initWithTreasureId(eventId, stageId)) {
        delete dialog;
        return nullptr;
    }
    dialog->autorelease();
    return dialog;
}

// Clears the shared boxes whichever dialog filled them, so the lifetimes of two such dialogs must
// not overlap. The day number and the current index keep their last values.
EventTreasureBoxDialog::~EventTreasureBoxDialog()
{
    g_boxes.clear();
}

const std::vector<std::unique_ptr<EventTreasureBoxData>>& EventTreasureBoxDialog::getBoxes()
{
    return g_boxes;
}

int EventTreasureBoxDialog::getDayNumber()
{
    return g_dayNumber;
}

int EventTreasureBoxDialog::getCurrentIndex()
{
    return g_currentIndex;
}

bool EventTreasureBoxDialog::initWithTreasureId(const std::string& eventId, int stageId)
{
    _eventId = eventId;
    _stageId = stageId;
    if (!UiListBaseDialog::init())
        return false;
    // Elapsed days count from 0, hence the 1 added: 0 days elapsed is day 1, 4 days elapsed is day
    // 5. Without event data the day is 1, which keeps boxes with a higher index closed.
    const EventData* event = pointEvent();
    _eventSubId = event ? event->getEventSubId() : 0;
    if (!event)
        g_dayNumber = 1;
    else if (event->getReOpenFlag() == 1)
        g_dayNumber = REOPENED_DAY_NUMBER;
    else
        g_dayNumber = CommonUtil::getDaysElapsed(event->getStartDate(), event->getEndDate()) + 1;

    if (_mainPlayer && _mainPlayer->spriteOfPart("num_time_treasure")) {
        _timeCell = CommonUtil::SetNumberSpriteCell(_mainPlayer->playerOfPart("num_time_treasure"), TIME_CELL_STYLE, 0);
        if (_timeCell)
            _timeCell->setMinDigits(TIME_DIGITS);
    }
    // Fills the number at once, as the listener below waits for the next time event.
    refreshTime();
    _events.addListener(EventName::EVENT_UPDATE_TIME5_SEC, [this](engine::EventCustom*) { refreshTime(); });

    // The hint sits in the systemfont part, which is shown in STATE_LOCKED alone. A stage without
    // a master row puts 0 into the text.
    const EventStageMast* stage = EventStageInfo::getInstance()->GetEventStageMast(_stageId);
    const std::string hint = CommonUtil::formatText(getLocalizedString("LS_MSG_FORMAT_LETS_CLEAR_STAGE"),
                                                    {stage ? stage->stageNumber : 0});
    _hintLabel = CommonUtil::MakeLabel(hint, engine::Vec2(0.5f, 0.5f), 28, engine::Color3B(255, 255, 255));
    if (_mainPlayer && _hintLabel)
        _mainPlayer->addChildNode("systemfont", _hintLabel, 0);

    // These steps depend on their order: updateTreasureState looks its index up in the boxes,
    // updateListData sorts them, and the scroll needs the sorted rows and the index. The returned
    // state is dropped, because initTreasureBox works out its own from the current box.
    makeTreasureBoxDataList();
    updateTreasureState();
    updateListData();
    setOffsetTreasureBox(nullptr);
    initTreasureBox();
    makeButton(_mainPlayer, "button_common_close2_1", [this](AnimationPartSprite*) { close(E_RESULT_OK); });
    return true;
}

const EventData* EventTreasureBoxDialog::pointEvent() const
{
    return EventInfo::getInstance()->getEventData(_eventId, EventData::EVENT_TYPE_POINT);
}

int EventTreasureBoxDialog::points() const
{
    const EventData* event = pointEvent();
    return event ? event->getPoint() : 0;
}

EventTreasureBoxData* EventTreasureBoxDialog::currentBox() const
{
    return boxWithIndex(g_currentIndex);
}

// Time that has run out is shown as 0, not as a negative number.
void EventTreasureBoxDialog::refreshTime()
{
    if (_timeCell)
        _timeCell->setNumber(std::max(0, CommonUtil::getTimeLeft()));
}

// Tries the scroll part under two spellings and gives null when neither exists. Callers cope with
// that: updateListData then just sorts, and setOffsetTreasureBox runs its callback at once.
engine::ui::TableView* EventTreasureBoxDialog::makeListLayer()
{
    if (!_mainPlayer)
        return nullptr;
    std::string part = "layout_scroll_treasure_scroll__1";
    if (!_mainPlayer->spriteOfPart(part))
        part = "layout_scroll_treasure:scroll__1";
    if (!_mainPlayer->spriteOfPart(part))
        return nullptr;
    ListLayer* list = createListLayer(this, new TreasureBoxDataSource(), engine::ui::ScrollView::Direction::HORIZONTAL,
                                      _mainPlayer->playerOfPart(part));
    if (list)
        list->setBounceable(false);
    return list;
}

// Adds the two end cells first, so the list is out of order until updateListData sorts it. The
// received flags are a snapshot of EventInfo; later claims are marked on the boxes by
// reqGetReward. Pointers to earlier boxes die here.
void EventTreasureBoxDialog::makeTreasureBoxDataList()
{
    g_boxes.clear();
    g_boxes.push_back(endCell(_stageId, EventTreasureBoxData::START_INDEX));
    g_boxes.push_back(endCell(_stageId, EventTreasureBoxData::GOAL_INDEX));
    const EventInfo* events = EventInfo::getInstance();
    for (const EventRewardMast* row : events->getEventRewardMastFromRewardBoxId(_eventId, _eventSubId, _stageId)) {
        auto box = std::make_unique<EventTreasureBoxData>();
        box->setEventSubId(row->eventSubId);
        box->setRewardBoxId(row->rewardBoxId);
        box->setIndex(row->index);
        box->setEventText(row->eventText);
        box->setNeedPoint(row->needPoint);
        box->setRewardCommodityId(row->commodityId);
        box->setParamId(row->paramId);
        box->setRewardAmount(row->amount);
        box->setReceivedReward(
            events->isAlreadyRewardItem(_eventId, row->eventSubId, row->rewardBoxId, row->index) ? 1 : 0);
        g_boxes.push_back(std::move(box));
    }
}

void EventTreasureBoxDialog::updateListData()
{
    // Index 0 brings the start to the front and 999 the goal to the back, with the days between
    // them. A table row is a position in this order.
    std::sort(g_boxes.begin(), g_boxes.end(),
              [](const auto& a, const auto& b) { return a->getIndex() < b->getIndex(); });
    if (!_list)
        return;
    // Read before the reload and put back after it, so that the slide that follows a claim begins
    // where the player left the trail.
    const engine::Vec2 offset = _list->getContentOffset();
    _list->reloadData();
    _list->setContentOffset(offset, false);
}

// Besides returning the state it sets g_currentIndex, and it needs g_boxes filled beforehand.
// Progress is read from the event's received list, not from the flags on the boxes.
int EventTreasureBoxDialog::updateTreasureState()
{
    const EventInfo* events = EventInfo::getInstance();
    const EventData* event = pointEvent();
    const std::vector<EventData::AlreadyGetIndex> received =
        event ? event->getAlreadyGetIndexList(_stageId) : std::vector<EventData::AlreadyGetIndex>();
    if (received.empty()) {
        const std::vector<const EventRewardMast*> rows =
            events->getEventRewardMastFromRewardBoxId(_eventId, _eventSubId, _stageId);
        // A stage without reward rows has nothing but its start and goal: the trail is at its end.
        g_currentIndex = rows.empty() ? EventTreasureBoxData::GOAL_INDEX : rows.front()->index;
    } else {
        // The next box is one past the largest received index: with 1, 2 and 3 received it is 4.
        // If the stage has no box 4, the lookup below fails, the index becomes 999 and the state
        // is STATE_END.
        int largest = 0;
        for (const EventData::AlreadyGetIndex& entry : received)
            largest = std::max(largest, entry.getIndex());
        g_currentIndex = largest + 1;
    }
    if (!boxWithIndex(g_currentIndex)) {
        g_currentIndex = EventTreasureBoxData::GOAL_INDEX;
        return STATE_END;
    }
    // The first condition that fails names the state: the cleared stage, then the day, then the
    // points. On day 3 with index 4 the answer is STATE_TOMORROW even when the points are short
    // too. Points equal to the need are enough.
    const EventRewardMast* row = events->getEventRewardMast(_eventId, _eventSubId, _stageId, g_currentIndex);
    if (!row || !EventStageInfo::getInstance()->getPlayerClearedStageData(_stageId))
        return STATE_LOCKED;
    if (g_dayNumber < g_currentIndex)
        return STATE_TOMORROW;
    if (points() < row->needPoint)
        return STATE_SHORT;
    return events->isAlreadyRewardItem(_eventId, row->eventSubId, row->rewardBoxId, row->index) ? STATE_END
                                                                                                 : STATE_READY;
}

// Standing at the goal counts as everything received. If the current box cannot be found, no
// treasure player is made, and playTreasureBox does nothing while there is none.
void EventTreasureBoxDialog::initTreasureBox()
{
    int state = STATE_END;
    if (g_currentIndex != EventTreasureBoxData::GOAL_INDEX) {
        const EventTreasureBoxData* box = currentBox();
        if (!box)
            return;
        const PlayerStageData* cleared = EventStageInfo::getInstance()->getPlayerClearedStageData(box->getRewardBoxId());
        if (!cleared || cleared->starCount != 3)
            state = STATE_LOCKED;
        else if (g_dayNumber < box->getIndex())
            state = STATE_TOMORROW;
        else if (box->getReceivedReward() != 0)
            state = STATE_END;
        else if (points() < box->getNeedPoint())
            state = STATE_SHORT;
        else
            state = STATE_READY;
    }
    _treasurePlayer = AnimationPlayer::create(DATA_KEY);
    if (!_treasurePlayer)
        return;
    playTreasureBox(state, nullptr);
    if (_mainPlayer) {
        _mainPlayer->changeNullPart("treasure");
        _mainPlayer->addChildNode("treasure", _treasurePlayer, 0);
    }
}

void EventTreasureBoxDialog::playTreasureBox(int state, const std::function<void()>& then)
{
    if (!_treasurePlayer)
        return;
    const StateLook& look = lookOf(state);
    // The tap handler holds its state by value, so each state needs a new button. The old one is
    // taken out of _buttons and the raw pointer reset before the next is made, or both would
    // remain registered.
    if (_treasureButton) {
        const auto found = std::find_if(_buttons.begin(), _buttons.end(),
                                        [this](const auto& button) { return button.get() == _treasureButton; });
        if (found != _buttons.end())
            _buttons.erase(found);
        _treasurePlayer->clearButtonForce();
        _treasureButton = nullptr;
    }
    _treasurePlayer->setPlayEndCallback([then](ss::Player* player) {
        // Cleared before then runs, because then may play another state and set a new callback;
        // clearing afterwards would wipe that one out.
        player->setPlayEndCallback(nullptr);
        if (then)
            then();
    });
    _treasurePlayer->ss::Player::play(look.animation, look.once ? 1 : 0, 0);
    _treasureButton = makeButton(_treasurePlayer, "button_dummy_treasure",
                                 [this, state](AnimationPartSprite*) { onTreasureTap(state); });
    _shownState = state;
    setTreasureText(state);
}

void EventTreasureBoxDialog::setTreasureText(int state)
{
    if (!_mainPlayer)
        return;
    // Hiding comes first, since the list covers the state's own hints as well and would otherwise
    // hide them again.
    for (const char* part : HINT_PARTS)
        _mainPlayer->setPartVisible(part, false);
    for (const char* part : lookOf(state).hints)
        _mainPlayer->setPartVisible(part, true);
}

// Any state but STATE_READY ignores the tap. The points are compared once more because the state
// was fixed when the button was made.
void EventTreasureBoxDialog::onTreasureTap(int state)
{
    if (!isTapable() || state != STATE_READY)
        return;
    const EventTreasureBoxData* box = currentBox();
    if (!box || points() < box->getNeedPoint())
        return;
    setTapable(false);
    // A copy, as the callbacks below may run after g_boxes has been rebuilt, when a pointer into
    // it would dangle.
    const EventTreasureBoxData opened = *box;
    EventRewardClaim::askEndlessClover(this, opened.getRewardCommodityId(), [this, opened] {
        // Checked before the request is sent: the reply handler adds the commodity to the player,
        // and a later check would count the new reward as already held.
        const PlayerData* me = GameManager::getInstance()->getMyPlayerData();
        const int preCheck = me ? me->checkGetItemResultCode(opened.getRewardCommodityId(), opened.getRewardAmount())
                                : EventRewardClaim::GIFT_RESULT_OK;
        reqGetReward({EventGetRewardData(_eventSubId, _stageId, opened.getIndex())},
                     [this, opened, preCheck] { showReward(opened, preCheck); });
    });
}

void EventTreasureBoxDialog::reqGetReward(const std::vector<EventGetRewardData>& picks,
                                          const std::function<void()>& then)
{
    setTapable(false);
    // The reply can arrive after the dialog is gone, so the handler tests this handle before it
    // touches any member.
    const std::weak_ptr<bool> alive = getAliveHandle();
    HttpInfo::getInstance()->reqEventGetReward(
        [this, alive, picks, then](HttpData* reply) {
            if (alive.expired())
                return;
            // When the event has ended the handler stops here: nothing is credited, no box is
            // marked and then does not run.
            if (EventRewardClaim::answersEventEnd(this, reply, {EventRewardClaim::RESULT_EVENT_END}))
                return;
            EventInfo* events = EventInfo::getInstance();
            PlayerData* me = GameManager::getInstance()->getMyPlayerData();
            for (const EventGetRewardData& pick : picks) {
                const EventRewardMast* row =
                    events->getEventRewardMast(_eventId, pick.getEventSubId(), pick.getRewardBoxId(), pick.getIndex());
                // Crediting needs both the master row and the player data; the received marks
                // below are set without them.
                if (row && me)
                    me->addCommodity(row->commodityId, row->amount);
                // The holder's received list tells the next box, also when the reply brings no event data.
                events->addAlreadyRewardItem(_eventId, pick.getEventSubId(), pick.getRewardBoxId(), pick.getIndex());
                // Keeps the box in step with the holder's list, so that its cell shows the opened
                // look at the next reload. Sub id and index together pick the box.
                for (const auto& box : g_boxes)
                    if (box->getEventSubId() == pick.getEventSubId() && box->getIndex() == pick.getIndex())
                        box->setReceivedReward(1);
            }
            EventManager::dispatch(EventName::EVENT_UPDATE_EVENT_POINT);
            playTreasureBox(STATE_OPEN, then);
        },
        _eventId, picks);
}

// Each callback passed on here leads to updateTreasureBox, also when no reward dialog can be made.
// A new route has to do the same, because its settle step is what turns taps back on after a
// claim.
void EventTreasureBoxDialog::showReward(const EventTreasureBoxData& box, int preCheck)
{
    const auto next = [this](EResultCode code) { updateTreasureBox(code); };
    EventRewardClaim::showClaimed(
        this, preCheck,
        [this, box, next] {
            if (box.getRewardCommodityId() == COMMODITY_POMU) {
                CommonUtil::onGetPomuCommon(this, box.getParamId(), next);
                return;
            }
            RewardGetDialog* dialog =
                RewardGetDialog::createWithParamId(box.getRewardCommodityId(), box.getRewardAmount(), box.getParamId());
            if (!dialog) {
                updateTreasureBox(E_RESULT_OK);
                return;
            }
            openDialogToFront(dialog, next);
        },
        [this] { updateTreasureBox(E_RESULT_OK); });
}

void EventTreasureBoxDialog::updateTreasureBox(EResultCode /*code*/)
{
    // Comes before the reload, because the cells compare their index with g_currentIndex to choose
    // the ready look.
    const int state = updateTreasureState();
    updateListData();
    setTapable(false);
    const std::weak_ptr<bool> alive = getAliveHandle();
    // Used by both endings below. It is captured by value there, since they run after this method
    // has returned, and the delayed step tests the handle again before it touches the dialog.
    const auto settle = [this, alive] {
        CommonUtil::Delay(
            this,
            [this, alive] {
                if (!alive.expired())
                    setTapable(true);
            },
            SETTLE_SECONDS);
    };
    // The treasure changes only once the list has moved. STATE_TOMORROW and STATE_END have no box
    // to bring in for opening and play directly; the other states play STATE_REPLACE once and then
    // their own animation.
    setOffsetTreasureBox([this, state, settle] {
        if (state == STATE_TOMORROW || state == STATE_END) {
            playTreasureBox(state, nullptr);
            settle();
            return;
        }
        playTreasureBox(STATE_REPLACE, [this, state, settle] {
            playTreasureBox(state, nullptr);
            settle();
        });
    });
}

void EventTreasureBoxDialog::setOffsetTreasureBox(const std::function<void()>& then)
{
    auto* list = dynamic_cast<ListLayer*>(_list);
    if (!list) {
        if (then)
            then();
        return;
    }
    // A row is expected here: updateTreasureState falls back to GOAL_INDEX when its index has no
    // box, and makeTreasureBoxDataList adds that cell for every stage.
    const auto found = std::find_if(g_boxes.begin(), g_boxes.end(),
                                    [](const auto& box) { return box->getIndex() == g_currentIndex; });
    if (found == g_boxes.end())
        return;
    const ssize_t row = found - g_boxes.begin();
    const float middle = GameApplication::getGameLayoutSize().width / 2;
    // Puts the middle of a 220 wide cell at the middle of the layout, with 0 as the upper limit so
    // that no gap opens before the start. For a layout 640 wide and a row offset of 705, x is 320
    // - (705 + 110) = -495. For the start row it would be 320 - 110 = 210, which is cut to 0.
    const float x = std::min(0.0f, middle - (list->getOffsetFromIndex(row).x + BOX_WIDTH / 2));
    if (!then) {
        list->setContentOffset(engine::Vec2(x, 0), false);
        return;
    }
    engine::Node* content = list->getContainer();
    if (!content) {
        then();
        return;
    }
    // Stops a slide that is still running, so that two moves do not pull at the container
    // together; the callback of the stopped slide is dropped with it.
    content->stopAllActions();
    content->runAction(engine::Sequence::create(
        engine::EaseInOut::create(engine::MoveTo::create(MOVE_SECONDS, engine::Vec2(x, 0)), MOVE_EASE_RATE),
        engine::CallFunc::create(then)));
}
