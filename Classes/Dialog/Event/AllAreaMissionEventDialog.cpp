/*
 * Lists an event's all-area missions and claims their rewards. initWithEventId builds the panel
 * and requests the player's progress; the reply runs onProgress, where updateListData joins master
 * rows with progress, sorts them and fills the display list that the row source reads. A claim,
 * single or all at once, goes through MissionClaimRule to reqGetReward, whose reply books the
 * rewards with receiveReward and rebuilds the list before the result is shown. Records, opened
 * groups and claimed ids are file-level state shared by dialog and rows, so the destructor empties
 * them.
 */
#include "Dialog/Event/AllAreaMissionEventDialog.h"

#include "App/GameData.h"
#include "App/GameManager.h"
#include "App/PlayerData.h"
#include "Core/CommonUtil.h"
#include "Core/CommonUtilParts.h"
#include "Data/EventAllAreaMissionData.h"
#include "Data/EventData.h"
#include "Data/EventInfo.h"
#include "Data/TutorialInfo.h"
#include "Dialog/Banner/BannerEventDialog.h"
#include "Dialog/BoardGame/SugorokuPointRewardDialog.h"
#include "Dialog/Mission/MissionRowView.h"
#include "Dialog/Reward/GardenRewardGetListDialog.h"
#include "Dialog/Stage/EventEndDialog.h"
#include "Http/HttpData.h"
#include "Http/HttpInfo.h"
#include "Master/EventAllAreaMissionMast.h"
#include "Master/EventMast.h"
#include "UI/ListLayer.h"
#include "UI/ListViewCell.h"
#include "UI/Player/AnimationPlayer.h"
#include "UI/ScrollBarView.h"
#include "UI/_ListDataSource.h"

#include "engine/Sprite.h"
#include "engine/SpriteFrameCache.h"

#include <algorithm>

using commonutil::nestedPlayer;

namespace {

constexpr const char* GET_ALL = "button_all_get_all";
// The row source registers this name and the two arrow names as a row's buttons, and
// tableCellTouched compares the touched button with the same constants.
constexpr const char* GET = "button_all_get_1";
constexpr const char* OPEN_GROUP = "button_mission_arrow_open_1";
constexpr const char* CLOSE_GROUP = "button_mission_arrow_close_1";

// The lists the dialog's source file shares with its rows; one all-area list is open at a time. The
// records are the file's: deleted at every rebuild and with the dialog.
std::map<int, std::vector<std::unique_ptr<MissionData>>> s_groups;
std::vector<std::unique_ptr<MissionData>> s_notices;
// Owns the copies that s_displayList points to; the originals stay in s_groups and s_notices.
std::vector<std::unique_ptr<MissionData>> s_shown;
std::vector<MissionData*> s_noticeView;
// One entry per row, in row order. A null entry stands for the complete row, so readers must check
// before use.
std::vector<MissionData*> s_displayList;
// Group id to 1 (open) or 0 (closed). Rebuilds leave it alone, otherwise a group would close again
// right after the tap that opened it.
std::map<int, int> s_openedGroups;
// Missions claimed since this dialog was opened. They are shown and sorted differently from those
// received earlier.
std::vector<int> s_receivedIds;
bool s_eventEnded = false;
bool s_allReceived = false;

// Empties the owning lists and the raw pointer lists together, so no pointer outlives its record.
// Opened groups and claimed ids are left out because they must survive a rebuild.
void clearRecords()
{
    s_groups.clear();
    s_notices.clear();
    s_shown.clear();
    s_noticeView.clear();
    s_displayList.clear();
}

bool receivedHere(int missionId)
{
    return std::find(s_receivedIds.begin(), s_receivedIds.end(), missionId) != s_receivedIds.end();
}

// Received, but not through this dialog: a mission claimed here has the received flag and its id
// in s_receivedIds, and so does not count as done.
bool isDone(const MissionData& mission)
{
    return mission.getReceivedReward() != 0 && !receivedHere(mission.getAllAreaMissionId());
}

bool isAchieved(const MissionData& mission)
{
    return mission.getCurrentCount() >= mission.getCount();
}

/// Claimable first, then the open missions, then the ones done before this dialog.
int orderRank(const MissionData& mission)
{
    // With a target of 10, a count of 10 gives 0, a count of 4 gives 1, and a reward received
    // earlier gives 2. A mission at 10 that is claimed here stays at 0, so its row does not drop
    // to the bottom under the player's finger.
    return isDone(mission) ? 2 : isAchieved(mission) ? 0 : 1;
}

/// The rows: notices, groups closed or opened, and the complete row on top once all is received.
class MissionEventDataSource : public _ListDataSource
{
  public:
    explicit MissionEventDataSource(std::string dataKey) : _dataKey(std::move(dataKey)) {}

    ssize_t numberOfCellsInTableView(engine::ui::TableView* /*table*/) override
    {
        return static_cast<ssize_t>(s_displayList.size());
    }
    engine::Size cellSizeForTable(engine::ui::TableView* /*table*/) override { return engine::Size(580, 120); }
    std::string getDataKey() override { return _dataKey; }
    std::string getAnmName(ssize_t idx) override
    {
        // Null means the complete row, which has an animation of its own.
        const MissionData* mission = at(idx);
        if (!mission)
            return "set_mission_complete/set_mission_complete";
        switch (mission->getCellType()) {
        case MissionData::CELL_NOTICE:
            return "set_mission/set_mission_attention";
        case MissionData::CELL_GROUP_CLOSED:
            return "set_mission/set_mission_storage_closed";
        case MissionData::CELL_GROUP_INSIDE:
            return "set_mission/set_mission_storage_inside";
        case MissionData::CELL_GROUP_FIRST:
            return "set_mission/set_mission_storage_opend";
        default:
            return "set_mission/set_mission";
        }
    }
    void getBtnVec(std::vector<std::string>& parts) override { parts.insert(parts.end(), {GET, OPEN_GROUP, CLOSE_GROUP}); }
    void playerSetting(AnimationPlayer* player, ssize_t idx) override
    {
        const MissionData* mission = at(idx);
        if (!mission)
            return;
        MissionRowView::showGift(player, mission->getRewardCommodityId(), mission->getRewardAmount(),
                                 mission->getRewardParamId(), true);
        // The count is capped at the target, so 12 of 10 is shown as 10 of 10.
        MissionRowView::showTexts(player, mission->getMissionText(),
                                  std::min(mission->getCurrentCount(), mission->getCount()), mission->getCount(), 20);
        using EState = MissionRowView::EState;
        // The order of the checks matters. Received wins over everything, and achieved is tested
        // before the event's end, so an achieved mission still shows as claimable after the end
        // and only an unachieved one shows as failed.
        EState state = EState::OPEN;
        if (mission->getReceivedReward() != 0)
            state = receivedHere(mission->getAllAreaMissionId()) ? EState::RECEIVED_NOW : EState::RECEIVED_EARLIER;
        else if (isAchieved(*mission))
            state = EState::CLAIMABLE;
        else if (s_eventEnded)
            state = EState::FAILED;
        MissionRowView::showState(player, state);
    }

  private:
    // Null both for an index outside the list and for the complete row; callers treat the two
    // alike.
    static const MissionData* at(ssize_t idx)
    {
        return idx >= 0 && static_cast<size_t>(idx) < s_displayList.size() ? s_displayList[static_cast<size_t>(idx)]
                                                                           : nullptr;
    }

    std::string _dataKey;
};

// Joins a master row with the player's progress. Without a progress entry the count and received
// flag keep the defaults of MissionData. The cell type is left to updateListData.
std::unique_ptr<MissionData> missionFrom(const EventAllAreaMissionMast& row)
{
    auto mission = std::make_unique<MissionData>();
    mission->setAllAreaMissionId(row.eventAllAreaMissionId);
    mission->setMissionText(row.missionText);
    mission->setCount(row.count);
    mission->setRewardCommodityId(row.rewardCommodityId);
    mission->setRewardParamId(row.rewardParamId);
    mission->setRewardAmount(row.rewardAmount);
    mission->setMissionGroupId(row.missionGroupId);
    if (const EventAllAreaMissionData* progress = EventInfo::getInstance()->getEventAllAreaMissionData(row.eventAllAreaMissionId)) {
        mission->setCurrentCount(progress->getCurrentCount());
        mission->setReceivedReward(progress->getIsReceivedReward());
    }
    return mission;
}

// Translates a record into the form MissionClaimRule works on, with the mission's single reward as
// a list of one.
MissionClaimRule::Mission claimOf(const MissionData& data)
{
    MissionClaimRule::Mission mission;
    mission.missionId = data.getAllAreaMissionId();
    mission.currentCount = data.getCurrentCount();
    mission.count = data.getCount();
    mission.received = data.getReceivedReward() != 0;
    RewardData reward;
    reward.set(data.getRewardCommodityId(), data.getRewardParamId(), data.getRewardAmount());
    mission.rewards.push_back(reward);
    return mission;
}

} // namespace

// The map is file-level, so it is emptied here to make each dialog start with its groups closed.
AllAreaMissionEventDialog::AllAreaMissionEventDialog()
{
    s_openedGroups.clear();
}

AllAreaMissionEventDialog::~AllAreaMissionEventDialog()
{
    s_openedGroups.clear();
    s_receivedIds.clear();
    clearRecords();
}

AllAreaMissionEventDialog* AllAreaMissionEventDialog::createWithEventId(const std::string& eventId, int eventType)
{
    auto* dialog = new AllAreaMissionEventDialog();
    if (!dialog->initWithEventId(eventId, eventType)) {
        delete dialog;
        return nullptr;
    }
    dialog->autorelease();
    return dialog;
}

const std::vector<MissionData*>& AllAreaMissionEventDialog::getDisplayList()
{
    return s_displayList;
}

const std::vector<MissionData*>& AllAreaMissionEventDialog::getNoticeList()
{
    return s_noticeView;
}

bool AllAreaMissionEventDialog::isEventEnded()
{
    return s_eventEnded;
}

std::string AllAreaMissionEventDialog::getSsbpPath()
{
    return _eventType == EVENT_TYPE_GARDEN ? "ui/ui_garden_mission.ssbp" : "ui/ui_menu_mission.ssbp";
}

std::string AllAreaMissionEventDialog::getDataKey()
{
    return _eventType == EVENT_TYPE_GARDEN ? "ui_garden_mission" : "ui_menu_mission";
}

std::string AllAreaMissionEventDialog::getSsaeName()
{
    return _eventType == EVENT_TYPE_GARDEN ? "anm_dlg_mission_garden" : "anm_dlg_mission_event";
}

std::string AllAreaMissionEventDialog::getMotionName()
{
    if (_eventType == EVENT_TYPE_GARDEN)
        return "dlg_mission_garden";
    return _eventType == EVENT_TYPE_MISSION ? "dlg_mission_kimagure" : "dlg_mission_event";
}

// Names the nested player that holds the list and the claim-all button. It depends on the event
// type, as do the path, key and motion above.
std::string AllAreaMissionEventDialog::getLayoutName()
{
    if (_eventType == EVENT_TYPE_GARDEN)
        return "dlg_mission_garden";
    return _eventType == EVENT_TYPE_MISSION ? "dlg_mission_event_dlg_mission__2" : "dlg_mission_event_dlg_mission__1";
}

void AllAreaMissionEventDialog::getButtonSettings(std::vector<ButtonResult>& settings)
{
    settings.push_back({nullptr, "button_common_close2_1", E_RESULT_CANCEL});
}

AnimationPlayer* AllAreaMissionEventDialog::getLayout()
{
    return nestedPlayer(_mainPlayer, getLayoutName());
}

bool AllAreaMissionEventDialog::initWithEventId(const std::string& eventId, int eventType)
{
    // Both are set before the base init, because the overrides that name the animation and the
    // list's layout choose by _eventType.
    _eventId = eventId;
    _eventType = eventType;
    s_receivedIds.clear();
    if (!UiListBaseDialog::init())
        return false;
    // The list can be null: makeListLayer returns null when the layout is not found.
    if (_list)
        _list->setBounceable(false);
    setUpBasePicture();
    AnimationPlayer* layout = getLayout();
    if (layout) {
        makeButton(layout, GET_ALL, [this](AnimationPartSprite*) {
            if (isTapable())
                reqGetAllReward(false);
        });
        // Hidden until the progress reply, as nothing is known to be claimable before it;
        // onProgress then decides.
        layout->setPartVisible(GET_ALL, false);
    }
    if (layout && _eventType == EVENT_TYPE_BANNER) {
        makeButton(layout, "button_all_event_tuto_1", [this](AnimationPartSprite*) {
            openDialogToFrontIfTapable(
                [this]() -> BaseDialog* { return BannerEventDialog::createWithEventId(_eventId, _bannerName); }, nullptr);
        });
    }
    if (_mainPlayer) {
        if (GameManager::getInstance()->getGameData()->isSugorokuMap()) {
            makeButton(_mainPlayer, "button_sugoroku_goal_reward", [this](AnimationPartSprite*) {
                openDialogToFrontIfTapable([]() -> BaseDialog* { return SugorokuPointRewardDialog::create(); }, nullptr);
            });
        } else {
            _mainPlayer->setPartVisible("button_sugoroku_goal_reward", false);
        }
    }
    if (_list)
        _scrollBar = ScrollBarView::createWithView(_list, ScrollBarView::BAR_VERTICAL_TRACK);
    // The list gets its data only from this reply. The weak handle tells whether the dialog still
    // exists when it arrives; capturing this alone would let a late reply reach a deleted dialog.
    HttpInfo::getInstance()->reqGetEventAllAreaMissionProgress(
        [this, alive = std::weak_ptr<bool>(getAliveHandle())](HttpData* data) {
            if (!alive.expired() && data)
                onProgress();
        });
    return true;
}

// Gives a banner event its own base picture. The name comes from the event's extraId or, if that
// is empty or the event is unknown, from the event id: an extraId of "abc" looks for
// "ui_abc_dlg_base.png". The name is kept in _bannerName, which the help button passes on later.
void AllAreaMissionEventDialog::setUpBasePicture()
{
    if (_eventType != EVENT_TYPE_BANNER)
        return;
    const EventMast* event = EventInfo::getInstance()->GetEventMast(_eventId);
    _bannerName = event && !event->extraId.empty() ? event->extraId : _eventId;
    AnimationPlayer* layout = getLayout();
    if (!layout)
        return;
    // Opacity is passed down through the layout and the base part, so the picture added below
    // fades along with them.
    layout->setCascadeOpacityEnabled(true);
    if (AnimationPartSprite* base = layout->spriteOfPart("dlg_base"))
        base->setCascadeOpacityEnabled(true);
    engine::SpriteFrame* frame =
        engine::SpriteFrameCache::getInstance()->getSpriteFrameByName("ui_" + _bannerName + "_dlg_base.png");
    // Without such a frame in the cache the layout keeps the base it has.
    if (!frame)
        return;
    layout->changeNullPart("ui_ev001_dlg_base");
    layout->addChildNode("dlg_base", engine::Sprite::createWithSpriteFrame(frame), 0);
}

// Taps are allowed first. The tutorial then starts only for the mission event type, when its
// master row exists, the player is not on an event map and it has not been completed.
void AllAreaMissionEventDialog::opened()
{
    setTapable(true);
    if (_eventType != EVENT_TYPE_MISSION)
        return;
    TutorialInfo* tutorials = TutorialInfo::getInstance();
    if (tutorials->GetTutorialMast(TUTORIAL_MISSION_EVENT) &&
        !GameManager::getInstance()->getGameData()->isEventMap() &&
        !tutorials->isCompletedTutorial(TUTORIAL_MISSION_EVENT))
        startTutorial(TUTORIAL_MISSION_EVENT);
}

void AllAreaMissionEventDialog::onProgress()
{
    // Has to run before the claim-all check below, which reads the groups and notices filled here.
    updateListData();
    AnimationPlayer* layout = getLayout();
    if (!layout)
        return;
    if (const EventData* event = EventInfo::getInstance()->getEventData(_eventId, _eventType))
        CommonUtil::setEndDateToDialog(layout, event->getEndDate(), nullptr, 28);
    // Check only: asks whether anything can be claimed, without sending a request.
    layout->setPartVisible(GET_ALL, reqGetAllReward(true));
}

// Rebuilds all rows from master data and current progress. Missions are split into notices and
// groups, sorted, then copied into the display list. Every earlier record pointer is invalid
// afterwards. Runs after the progress reply, after a claim and when a group is opened or closed.
void AllAreaMissionEventDialog::updateListData()
{
    clearRecords();
    const EventData* event = EventInfo::getInstance()->getEventData(_eventId, _eventType);
    // An event without data counts as still running.
    s_eventEnded = event && GameManager::getInstance()->getRealCurrentTimeInMillisec() > event->getEndDate();
    for (const EventAllAreaMissionMast* row : EventInfo::getInstance()->getEventAllAreaMissionMast_all(_eventId)) {
        std::unique_ptr<MissionData> mission = missionFrom(*row);
        if (row->notice != 0) {
            mission->setCellType(MissionData::CELL_NOTICE);
            // Each notice goes to the front, so they end up in reverse master order: A, B, C
            // become C, B, A.
            s_notices.insert(s_notices.begin(), std::move(mission));
        } else {
            s_groups[row->missionGroupId].push_back(std::move(mission));
        }
    }
    const auto before = [](const std::unique_ptr<MissionData>& a, const std::unique_ptr<MissionData>& b) {
        return orderRank(*a) < orderRank(*b);
    };
    // Pointers into s_groups, which gets no further entries below, so they stay valid. The map
    // runs by ascending id, and the stable sort keeps that order for groups of equal rank.
    std::vector<std::vector<std::unique_ptr<MissionData>>*> groups;
    for (auto& [id, missions] : s_groups) {
        // Sorting inside each group comes first, because the groups are then compared by their
        // front mission. With ranks 2, 1 in group 1 and 1, 0 in group 2, the fronts become 1 and
        // 0, and group 2 is listed first.
        std::stable_sort(missions.begin(), missions.end(), before);
        if (!missions.empty())
            groups.push_back(&missions);
    }
    std::stable_sort(groups.begin(), groups.end(),
                     [&before](const auto* a, const auto* b) { return before(a->front(), b->front()); });
    // Works on a copy, so the row's cell type does not change the record in s_groups or s_notices;
    // -1 keeps the type it has. Moving the unique_ptr does not move the record, so the pointer
    // stored just before stays valid.
    const auto addShown = [](const MissionData& mission, int cellType) {
        auto copy = std::make_unique<MissionData>(mission);
        if (cellType >= 0)
            copy->setCellType(cellType);
        s_displayList.push_back(copy.get());
        s_shown.push_back(std::move(copy));
    };
    // Notices stand above the groups and are not sorted by rank.
    for (const auto& notice : s_notices) {
        s_noticeView.push_back(notice.get());
        addShown(*notice, -1);
    }
    bool allReceived = true;
    for (const auto& notice : s_notices)
        allReceived = allReceived && notice->getReceivedReward() != 0;
    for (const auto* missions : groups) {
        // Counts the whole group, including missions that a closed group does not show.
        for (const auto& mission : *missions)
            allReceived = allReceived && mission->getReceivedReward() != 0;
        // A group of one is an ordinary row without an arrow.
        if (missions->size() == 1) {
            addShown(*missions->front(), -1);
            continue;
        }
        const int group = missions->front()->getMissionGroupId();
        // An id not seen before is inserted as 0, so a group starts closed.
        if (s_openedGroups[group] != 0) {
            for (size_t i = 0; i < missions->size(); ++i)
                addShown(*(*missions)[i], i == 0 ? MissionData::CELL_GROUP_FIRST : MissionData::CELL_GROUP_INSIDE);
        } else {
            // Only the front mission is shown, the one most worth seeing: a claimable one if the
            // group has any.
            addShown(*missions->front(), MissionData::CELL_GROUP_CLOSED);
        }
    }
    s_allReceived = allReceived;
    // The null entry on top becomes the complete row and moves the other rows down by one.
    if (s_allReceived)
        s_displayList.insert(s_displayList.begin(), nullptr);
    if (!_list)
        return;
    auto* list = static_cast<ListLayer*>(_list);
    // Height and offset are read before the reload, which changes both. The offset is then moved
    // by the height difference to keep the distance from the top: with height 1200 and offset
    // -600, two more rows of 120 make 1440, and the offset becomes -600 + 1200 - 1440 = -840.
    const float oldHeight = list->getContainer() ? list->getContainer()->getContentSize().height : 0;
    const float oldY = list->getContentOffset().y;
    list->reloadData();
    const float newHeight = list->getContainer() ? list->getContainer()->getContentSize().height : 0;
    list->setContentOffset(engine::Vec2(0, oldY + oldHeight - newHeight));
}

engine::ui::TableView* AllAreaMissionEventDialog::makeListLayer()
{
    AnimationPlayer* layout = getLayout();
    if (!layout)
        return nullptr;
    return createListLayer(this, new MissionEventDataSource(getDataKey()), engine::ui::ScrollView::Direction::VERTICAL,
                           layout);
}

// Handles a tap by the name of the button the cell noted, so a tap on the row outside its buttons
// does nothing.
void AllAreaMissionEventDialog::tableCellTouched(engine::ui::TableView* /*table*/, engine::ui::TableViewCell* cell)
{
    auto* touched = dynamic_cast<ListViewCell*>(cell);
    if (!touched)
        return;
    const std::string button = touched->getTouchedButton();
    // Cleared at once, even if the tap is refused below, so that the next touch does not find an
    // old name.
    touched->setTouchedButton("");
    const ssize_t idx = cell->getIdx();
    if (!isTapable() || idx < 0 || static_cast<size_t>(idx) >= s_displayList.size() ||
        !s_displayList[static_cast<size_t>(idx)])
        return;
    // A copy, because updateListData deletes the record that the list entry points to.
    const MissionData mission = *s_displayList[static_cast<size_t>(idx)];
    if (button == OPEN_GROUP || button == CLOSE_GROUP) {
        s_openedGroups[mission.getMissionGroupId()] = button == OPEN_GROUP ? 1 : 0;
        updateListData();
        return;
    }
    if (button == GET)
        claim(mission);
}

// Claims one mission: the player confirms, the request is sent, and the result is shown after the
// reply.
void AllAreaMissionEventDialog::claim(const MissionData& mission)
{
    PlayerData* me = GameManager::getInstance()->getMyPlayerData();
    if (!me)
        return;
    const MissionClaimRule::Mission claimed = claimOf(mission);
    // Taken before the request, since receiveReward adds the reward to the player's holdings; the
    // result notice uses this earlier code.
    const int code = me->checkGetItemResultCode(mission.getRewardCommodityId(), mission.getRewardAmount());
    const int id = mission.getAllAreaMissionId();
    // The callbacks carry only the id and the code. By the time the result is shown the list has
    // been rebuilt, so the reward is read again from the master row.
    MissionClaimRule::confirmSingleClaim(this, claimed.rewards, [this, id, code] {
        reqGetReward({id}, [this, id, code] {
            const EventAllAreaMissionMast* row = EventInfo::getInstance()->GetEventAllAreaMissionMast(id);
            RewardData reward;
            if (row)
                reward.set(row->rewardCommodityId, row->rewardParamId, row->rewardAmount);
            MissionClaimRule::showSingleClaimResult(this, code, row ? &reward : nullptr);
        });
    });
}

// Serves two callers. With checkOnly it just tells whether any mission can be claimed; otherwise
// it also asks the player and sends the chosen ids. False without player data.
bool AllAreaMissionEventDialog::reqGetAllReward(bool checkOnly)
{
    const PlayerData* me = GameManager::getInstance()->getMyPlayerData();
    if (!me)
        return false;
    std::vector<MissionClaimRule::Mission> missions;
    // Collected from the owning lists, not from the rows, so missions hidden in closed groups are
    // claimed too.
    for (const auto& notice : s_notices)
        missions.push_back(claimOf(*notice));
    for (const auto& [group, list] : s_groups)
        for (const auto& mission : list)
            missions.push_back(claimOf(*mission));
    const std::vector<int> ids = MissionClaimRule::selectClaimAll(MissionClaimRule::ERule::GENERAL, missions, *me);
    if (checkOnly)
        return !ids.empty();
    MissionClaimRule::askClaimAll(this, ids, [this](const std::vector<int>& chosen) {
        reqGetReward(chosen, [this] {
            if (_eventType != EVENT_TYPE_GARDEN) {
                MissionClaimRule::showClaimAllResult(this, _received);
                return;
            }
            // Garden events use their own reward list. If it cannot be made, taps are switched on
            // again, because reqGetReward turned them off.
            GardenRewardGetListDialog* list = GardenRewardGetListDialog::createWithCommodityId(_received.pointers());
            if (list)
                openDialogToFront(list, nullptr);
            else
                setTapable(true);
        });
    });
    return !ids.empty();
}

// Sends the claim and blocks taps meanwhile, so it cannot be sent twice. The completion runs last,
// with rewards booked and rows rebuilt, and is left to show the result.
void AllAreaMissionEventDialog::reqGetReward(const std::vector<int>& missionIds, const std::function<void()>& completion)
{
    setTapable(false);
    HttpInfo::getInstance()->reqGetAllAreaMissionReward(
        [this, alive = std::weak_ptr<bool>(getAliveHandle()), missionIds, completion](HttpData* data) {
            if (alive.expired() || !data)
                return;
            // Once the event is over nothing is booked and the completion is skipped; the player
            // sees the end notice instead.
            if (data->systemResultCode == RESULT_EVENT_OVER) {
                EventEndDialog* ended = EventEndDialog::create();
                if (ended)
                    openDialogToFront(ended, nullptr);
                else
                    setTapable(true);
                return;
            }
            // Booking comes first: the rebuild reads the received flags and claimed ids that it
            // sets.
            receiveReward(missionIds);
            updateListData();
            if (completion)
                completion();
        },
        missionIds, _eventId);
}

// Carries a confirmed claim over into local data: the player's holdings, the mission progress and
// the group completion counts.
void AllAreaMissionEventDialog::receiveReward(const std::vector<int>& missionIds)
{
    // Holds the rewards of the latest request only, as the claim-all result is shown from it.
    _received.clear();
    EventInfo* events = EventInfo::getInstance();
    PlayerData* me = GameManager::getInstance()->getMyPlayerData();
    std::map<int, int> completions;
    for (const int id : missionIds) {
        // Noted even when the master row is missing, in which case no reward is booked.
        s_receivedIds.push_back(id);
        const EventAllAreaMissionMast* row = events->GetEventAllAreaMissionMast(id);
        if (!row)
            continue;
        if (me)
            me->addCommodity(row->rewardCommodityId, row->rewardAmount);
        // Rewrites the entry with the received flag at 1 and the other values unchanged.
        if (const EventAllAreaMissionData* progress = events->getEventAllAreaMissionData(id))
            events->addEventAllAreaMissionData(id, progress->getCurrentCount(), 1, progress->getIsJustAchieved());
        _received.merge(row->rewardCommodityId, row->rewardParamId, row->rewardAmount);
        // Area-clear missions are left out of the counts. Two other missions of group 7 and one
        // area-clear mission give 7: 2, reported below in a single call for the group.
        if (row->missionType != MISSION_TYPE_AREA_CLEAR)
            ++completions[row->eventAllAreaMissionGroup];
    }
    for (const auto& [group, count] : completions)
        events->addAllAreaMissionCompleteCount(_eventId, group, count);
}
