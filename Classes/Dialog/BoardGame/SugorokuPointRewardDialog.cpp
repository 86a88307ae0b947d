/*
 * Builds the lap-reward table from the master rows, the laps done and the indexes already
 * received. updateListData makes and sorts the static rows, which the data source draws and
 * updateSugorokuPoint searches for the next reward, so it has to run first. The ended flag is
 * static for the same reason as the rows: the source asks the class, not an instance. Both are
 * reset at the start of init, so nothing from an earlier table shows.
 */
#include "Dialog/BoardGame/SugorokuPointRewardDialog.h"

#include "App/GameManager.h"
#include "Core/CommonUtil.h"
#include "Data/EventData.h"
#include "Data/EventInfo.h"
#include "Data/SugorokuInfo.h"
#include "Dialog/BoardGame/SugorokuLapRewards.h"
#include "Dialog/BoardGame/SugorokuPointRewardDataSource.h"
#include "Dialog/BoardGame/SugorokuTutorialDialog.h"
#include "Master/EventRewardMast.h"
#include "UI/ListLayer.h"
#include "UI/Player/AnimationPlayer.h"
#include "UI/ScrollBarView.h"

#include <algorithm>

namespace {

constexpr const char* LIST_PART = "dlg_sugoroku_point_reward";

int laps()
{
    return SugorokuInfo::getInstance()->getSugorokuData().getSugorokuLap();
}

} // namespace

// Owned here, while the source reads them through getRows; a null entry is a valid row.
std::vector<std::unique_ptr<EventRewardData>> SugorokuPointRewardDialog::s_rows;
bool SugorokuPointRewardDialog::s_ended = false;

SugorokuPointRewardDialog* SugorokuPointRewardDialog::create()
{
    auto* dialog = new SugorokuPointRewardDialog();
    if (!dialog->init()) {
        delete dialog;
        return nullptr;
    }
    dialog->autorelease();
    return dialog;
}

SugorokuPointRewardDialog::~SugorokuPointRewardDialog()
{
    s_rows.clear();
}

bool SugorokuPointRewardDialog::init()
{
    s_rows.clear();
    s_ended = false;
    if (!UiListBaseDialog::init())
        return false;
    AnimationPlayer* panel = settingPlayer(LIST_PART);
    if (const EventData* event =
            EventInfo::getInstance()->getActiveEventData(EventData::EVENT_TYPE_SUGOROKU, true)) {
        // Kept before updateListData, which looks up the lap record and the reward rows by this
        // id.
        _eventId = event->getEventId();
        if (panel)
            CommonUtil::setEndDateToDialog(panel, event->getEndDate(), nullptr, 28);
    }
    // The table is made by the base init with no rows; this fills and reloads it, and the figures
    // after it are read from the sorted rows.
    updateListData();
    updateSugorokuPoint();
    if (panel)
        makeButton(panel, "button_all_event_tuto_2", [this](AnimationPartSprite*) {
            openDialogToFrontIfTapable(SugorokuTutorialDialog::create(), nullptr);
        });
    if (_list)
        _scrollBar = ScrollBarView::createWithView(_list, ScrollBarView::BAR_VERTICAL_TRACK);
    return true;
}

void SugorokuPointRewardDialog::updateListData()
{
    s_rows.clear();
    const EventData* lap = SugorokuLapRewards::getLapEventData(_eventId);
    const int64_t now = GameManager::getInstance()->getRealCurrentTimeInMillisec();
    // The lap event's own end date decides, not that of the board-game event; without a lap record
    // nothing counts as ended.
    s_ended = lap && lap->getEndDate() < now;
    std::vector<int> received;
    if (lap)
        for (const EventData::AlreadyGetIndex& entry : lap->getAlreadyGetIndexList())
            received.push_back(entry.getIndex());
    const int done = laps();
    for (const EventRewardMast* master : SugorokuLapRewards::getRows(_eventId)) {
        auto row = std::make_unique<EventRewardData>();
        row->setEventSubId(master->eventSubId);
        row->setRewardBoxId(master->rewardBoxId);
        row->setIndex(master->index);
        row->setMissionText(master->eventText);
        row->setCurrentCount(done);
        row->setCount(master->needPoint);
        row->setRewardCommodityId(master->commodityId);
        row->setRewardAmount(master->amount);
        row->setRewardParamId(master->paramId);
        // Received is matched by the master row's index, not by its place in the list, which the
        // sort below changes.
        row->setReceivedReward(std::find(received.begin(), received.end(), master->index) != received.end());
        s_rows.push_back(std::move(row));
    }
    // Reached and waiting first, then the rows ahead, the received ones last.
    const auto rank = [](const std::unique_ptr<EventRewardData>& row) {
        if (row->getReceivedReward())
            return 2;
        return row->getCurrentCount() >= row->getCount() ? 0 : 1;
    };
    // Stability keeps the rising order of laps inside each group. With 10 laps done and rows at 5
    // (received), 10, 15 and 20, the ranks are 2, 0, 1, 1 and the table reads 10, 15, 20, 5.
    std::stable_sort(s_rows.begin(), s_rows.end(),
                     [&rank](const auto& a, const auto& b) { return rank(a) < rank(b); });
    // all_of is true for an empty range, so the empty check keeps the complete header off a table
    // with no rewards.
    const bool allReceived =
        !s_rows.empty() &&
        std::all_of(s_rows.begin(), s_rows.end(), [](const auto& row) { return row->getReceivedReward(); });
    // Put in after the sort and the check above, since both look into each row and would fail on a
    // null one.
    if (allReceived)
        s_rows.insert(s_rows.begin(), nullptr);

    auto* list = dynamic_cast<ListLayer*>(_list);
    if (!list)
        return;
    // The rows in view stay in view: the offset follows the change of the content's height.
    const float before = list->getContainer() ? list->getContainer()->getContentSize().height : 0.0f;
    const engine::Vec2 offset = list->getContentOffset();
    list->reloadData();
    const float after = list->getContainer() ? list->getContainer()->getContentSize().height : 0.0f;
    // The offset is measured from the bottom, so growth above must be taken off it. If the header
    // raises the height from 1000 to 1128, an offset of -400 becomes -528 and the same distance
    // from the top remains.
    list->setContentOffset(engine::Vec2(offset.x, offset.y - (after - before)), false);
}

void SugorokuPointRewardDialog::updateSugorokuPoint()
{
    AnimationPlayer* panel = settingPlayer(LIST_PART);
    if (!panel)
        return;
    const int done = laps();
    int toGo = 0;
    // Skips the null header and takes the first row beyond the laps done, which the sort has made
    // the nearest. In the example of 10 laps done the row at 15 gives 5; when no row lies ahead, 0
    // is shown.
    for (const auto& row : s_rows) {
        if (row && row->getCount() > done) {
            toGo = row->getCount() - done;
            break;
        }
    }
    CommonUtil::SetNumberCellRight(panel->playerOfPart("num_set_right_num_4digit_1"), done, 4);
    CommonUtil::SetNumberCellRight(panel->playerOfPart("num_set_right_num_4digit_2"), toGo, 4);
}

engine::ui::TableView* SugorokuPointRewardDialog::makeListLayer()
{
    AnimationPlayer* panel = settingPlayer(LIST_PART);
    if (!panel)
        return nullptr;
    return createListLayer(this, new SugorokuPointRewardDataSource(),
                           engine::ui::ScrollView::Direction::VERTICAL, "anc_list_item_1", "scroll_area_1",
                           panel, 0.0f);
}
