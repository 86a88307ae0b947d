/*
 * Lists the friends who stand on one stage and lets the player send a clover or open a profile
 * from a row. updateList() filters the friend holder into s_rows, which the data source draws and
 * tableCellTouched() reads back by cell index. A friend update event rebuilds the rows and ends
 * the pending clover request. Event maps use another cell layout and take standings and flag
 * counts from the event's records.
 */
#include "Dialog/Friend/FriendStageDialog.h"

#include "App/GameData.h"
#include "App/GameManager.h"
#include "Core/CommonUtil.h"
#include "Core/EventName.h"
#include "Data/EventFriendData.h"
#include "Data/EventStageInfo.h"
#include "Data/FriendInfo.h"
#include "Dialog/Friend/RankingDialog.h"
#include "Dialog/Profile/ProfileFriendDialog.h"
#include "Master/StageMast.h"
#include "UI/ListLayer.h"
#include "UI/ListViewCell.h"
#include "UI/Player/AnimationPlayer.h"
#include "UI/ScrollBarView.h"
#include "UI/_ListDataSource.h"

namespace {

constexpr float NAME_SIZE = 22.0f;
constexpr int STAGE_NUMBER_TYPE = 5;
constexpr int FLAG_NUMBER_TYPE = 4;

// Shared by the open dialog and its rows; a dialog released after the next one opened leaves them.
const FriendStageDialog* s_owner = nullptr;
// Rows are copies of the holder's records, so a change in the holder shows up here after the next
// updateList().
std::vector<FriendData> s_rows;

// The pointer leads into s_rows and is valid until the rows are next rebuilt; an index outside
// them gives null.
const FriendData* rowAt(ssize_t idx)
{
    return idx >= 0 && static_cast<size_t>(idx) < s_rows.size() ? &s_rows[static_cast<size_t>(idx)] : nullptr;
}

bool onEventMap()
{
    return GameManager::getInstance()->getGameData()->isEventMap();
}

// The friend's standing in the event being played, or null.
const EventFriendData* eventStanding(const std::string& playerId)
{
    return FriendInfo::getInstance()->getEventFriendData(GameManager::getInstance()->getGameData()->getLastEventId(),
                                                         playerId);
}

class FriendDataSource : public _ListDataSource
{
  public:
    ssize_t numberOfCellsInTableView(engine::ui::TableView* /*table*/) override
    {
        return static_cast<ssize_t>(s_rows.size());
    }
    engine::Size cellSizeForTable(engine::ui::TableView* /*table*/) override { return engine::Size(500, 120); }
    std::string getDataKey() override { return "ui_menu_friendstage"; }
    std::string getAnmName() override
    {
        // The layout and the number parts filled in playerSetting() go by the same test and must
        // change together.
        return onEventMap() ? "set_user_2/set_user_eventstagefriend" : "set_user_2/set_user_stagefriend";
    }
    void getBtnVec(std::vector<std::string>& parts) override
    {
        parts.push_back(FriendStageDialog::CLOVER_BUTTON);
        parts.push_back(FriendStageDialog::PROFILE_BUTTON);
    }
    void playerSetting(AnimationPlayer* player, ssize_t idx) override
    {
        // A cell whose index no longer has a row is left as it is.
        const FriendData* row = rowAt(idx);
        if (!player || !row)
            return;
        CommonUtil::setPicture(player, row, nullptr);
        CommonUtil::setUserName(player, row->getUserName(), engine::Vec2(0, 0.5f), NAME_SIZE);
        CommonUtil::setTitleName(player, row->getTitleId());
        if (onEventMap()) {
            const EventFriendData* standing = eventStanding(row->getPlayerId());
            // A friend without a record in this event shows 0 for both counts.
            CommonUtil::SetNumberCellRight(player->playerOfPart("num_set_right_num_4digit_1"),
                                           standing ? standing->getEventStageFlagCount() : 0, FLAG_NUMBER_TYPE);
            CommonUtil::SetNumberCellRight(player->playerOfPart("num_set_right_num_4digit_2"),
                                           standing ? standing->getEventStageGreatFlagCount() : 0, FLAG_NUMBER_TYPE);
        } else {
            RankingDialog::setFlagCounts(player, row->getStageFlagCount(), row->getStageGreatFlagCount(),
                                         row->getStageRainbowFlagCount());
        }
        CommonUtil::setOtomoPomu(player, row->getMyPomuIdList());
        // The button is forced off for a friend the holder says cannot be given a clover now; the
        // redraw after an update event checks again.
        if (!FriendInfo::getInstance()->checkPresentClover(row->getPlayerId()))
            player->enabledButtonForce(FriendStageDialog::CLOVER_BUTTON, false);
    }
};

} // namespace

FriendStageDialog* FriendStageDialog::createWithStageId(int stageId)
{
    auto* dialog = new FriendStageDialog();
    if (!dialog->initWithStageId(stageId)) {
        delete dialog;
        return nullptr;
    }
    dialog->autorelease();
    return dialog;
}

FriendStageDialog::~FriendStageDialog()
{
    // If dialog B opens while A is still alive, B becomes the owner; A's later destruction stops
    // here and B keeps its rows.
    if (s_owner != this)
        return;
    s_owner = nullptr;
    s_rows.clear();
}

const std::vector<FriendData>& FriendStageDialog::getRows()
{
    return s_rows;
}

void FriendStageDialog::getButtonSettings(std::vector<ButtonResult>& settings)
{
    settings.push_back({nullptr, "button_common_close2_1", E_RESULT_CANCEL});
}

AnimationPlayer* FriendStageDialog::getListPlayer() const
{
    return _mainPlayer ? _mainPlayer->playerOfPart(LIST_PART) : nullptr;
}

bool FriendStageDialog::initWithStageId(int stageId)
{
    _stageId = stageId;
    // Ownership is taken before anything can fail: after a failed init the create function deletes
    // the dialog, and the destructor then resets the owner and the rows.
    s_owner = this;
    s_rows.clear();
    if (!UiListBaseDialog::init())
        return false;
    const StageMast* stage = GameManager::getInstance()->getStageMast(stageId);
    if (AnimationPlayer* list = getListPlayer())
        CommonUtil::SetNumberCellCenter(list->playerOfPart("num_set_center_num_friend_stag_1"),
                                        stage ? stage->stageNumber : 0, STAGE_NUMBER_TYPE);
    updateList();
    // The rows are rebuilt before the request ends, so the buttons already reflect the new state
    // when the request is over.
    _eventManager.addListener(EventName::EVENT_UPDATE_FRIEND, [this](engine::EventCustom*) {
        updateList();
        _present.endRequest(this);
    });
    // Made after the first updateList(), which is why that method tests the bar before refreshing
    // it.
    if (_list)
        _scrollBar = ScrollBarView::createWithView(_list, ScrollBarView::BAR_VERTICAL_TRACK);
    return true;
}

int FriendStageDialog::standingStage(const FriendData& friendData) const
{
    if (!onEventMap())
        return friendData.getStageId();
    const EventFriendData* standing = eventStanding(friendData.getPlayerId());
    // Without a record in the event the friend gets -1, which matches no stage unless _stageId
    // itself is -1, so the friend is left out.
    if (!standing)
        return -1;
    // Friends ahead of my frontier gather on my last open stage.
    const std::string& eventId = GameManager::getInstance()->getGameData()->getLastEventId();
    const EventStageInfo* stages = EventStageInfo::getInstance();
    // Both tests are needed. Say this dialog shows stage 10 and the friend is on 14, not open to
    // me: if 11 is closed too, 10 is my last open stage and the friend is listed here; if 11 is
    // open, 14 is returned and the friend does not appear on 10.
    if (!stages->isOpenStage(eventId, standing->getEventStageId()) && !stages->isOpenStage(eventId, _stageId + 1))
        return _stageId;
    return standing->getEventStageId();
}

void FriendStageDialog::updateList()
{
    const GameManager* manager = GameManager::getInstance();
    s_rows.clear();
    // Null records and my own entry are skipped; the rows keep the order of the holder's map.
    for (const auto& [playerId, record] : FriendInfo::getInstance()->getFriendDataMap())
        if (record && !manager->isMyPlayerId(playerId) && standingStage(*record) == _stageId)
            s_rows.push_back(*record);
    // The table is reloaded once the rows are complete, because its cell count and contents come
    // from s_rows; the bar follows, since the length of the list may have changed.
    if (_list)
        _list->reloadData();
    if (_scrollBar)
        _scrollBar->refresh();
}

engine::ui::TableView* FriendStageDialog::makeListLayer()
{
    AnimationPlayer* list = getListPlayer();
    if (!list)
        return nullptr;
    // The data source has no state of its own, so a new one for each list still shows the shared
    // rows.
    return createListLayer(this, new FriendDataSource(), engine::ui::ScrollView::Direction::VERTICAL, list);
}

void FriendStageDialog::tableCellTouched(engine::ui::TableView* /*table*/, engine::ui::TableViewCell* cell)
{
    auto* listCell = dynamic_cast<ListViewCell*>(cell);
    if (!listCell)
        return;
    const std::string touched = listCell->getTouchedButton();
    // Cleared before the checks below, so a touch ignored while the dialog is not tappable is not
    // acted on by a later one.
    listCell->setTouchedButton("");
    const FriendData* row = rowAt(listCell->getIdx());
    if (!row || !isTapable())
        return;
    if (touched == CLOVER_BUTTON) {
        _present.send(this, s_rows, row->getPlayerId(), CLOVER_BUTTON);
        return;
    }
    if (touched == PROFILE_BUTTON) {
        // The row is copied into the callback because row points into s_rows, which a friend
        // update may rebuild.
        const FriendData copy = *row;
        openDialogToFrontIfTapable([copy] { return ProfileFriendDialog::createWithFriendData(&copy); }, nullptr);
    }
}
