/*
 * Builds two static lists of point rewards from the event's reward masters and claims rewards from
 * them. createPointRewardList makes the rows of one list, sorts them, adds the banner and reloads
 * its table; it runs for both lists in init and again after a claim has been applied. The data
 * sources know only their list number and read rows and flags through the dialog's static getters.
 * A row's button and the get-all button both end in sendClaim, which turns taps off, marks the
 * picks received, rebuilds the lists and only then opens the notice of what was gained.
 */
#include "Dialog/Craft/CraftMissionDialog.h"

#include "App/GameManager.h"
#include "App/PlayerData.h"
#include "Core/CommonUtil.h"
#include "Core/EventManager.h"
#include "Core/EventName.h"
#include "Core/LocalizedManager.h"
#include "Data/EventData.h"
#include "Data/EventInfo.h"
#include "Data/RewardBagData.h"
#include "Dialog/Craft/CraftParts.h"
#include "Dialog/Craft/CraftTutorialPageDialog.h"
#include "Dialog/Event/EventRewardClaim.h"
#include "Dialog/Friend/FriendListTab.h"
#include "Dialog/Gift/GiftNoticeDialogs.h"
#include "Dialog/Profile/ProfilePictureRewardGetDialog.h"
#include "Dialog/Reward/CraftRewardGetListToGiftboxDialog.h"
#include "Dialog/Reward/CraftRewardGetToGiftboxDialog.h"
#include "Dialog/Reward/RewardBagGetListDialog.h"
#include "Dialog/Stage/EventEndDialog.h"
#include "Http/HttpData.h"
#include "Http/HttpInfo.h"
#include "Master/EventRewardMast.h"
#include "UI/ListLayer.h"
#include "UI/Player/AnimationResourceManager.h"
#include "UI/ScrollBarView.h"
#include "UI/_ListDataSource.h"

#include <algorithm>
#include <cstdint>
#include <limits>

using commonutil::partName;
using craftparts::partPlayer;

namespace {

constexpr const char* PANEL_PART = "dlg_craft_menu_mission_dlg_cra_1";
// Decides which of a row's two gift parts is filled; the other one is hidden.
constexpr int COMMODITY_POMU = 801;
// This id and the next have notice dialogs of their own in openClaimedReward; other commodities
// share the gift box notice.
constexpr int COMMODITY_REWARD_BAG = 1501;
constexpr int COMMODITY_PICTURE = 1502;
constexpr int NUMBER_POINTS = 4;
constexpr float ROW_TEXT_SIZE = 22.0f;
constexpr int END_DATE_SIZE = 28;
const engine::Color3B ROW_TEXT_COLOR(124, 97, 74);

// Reaching the exact count is enough: 300 points achieve a reward that needs 300, 299 do not.
bool isAchieved(const EventRewardData& row)
{
    return row.getCurrentCount() >= row.getCount();
}

// Sort rank of a row: claimable, then not reached, then received.
int orderOf(const EventRewardData& row)
{
    // Tested first, because a received row has normally reached its points too and would otherwise
    // rank as claimable.
    if (row.getReceivedReward())
        return 2;
    return isAchieved(row) ? 0 : 1;
}

bool isEventEnd(int code)
{
    return code == CraftMissionDialog::RESULT_EVENT_END || code == CraftMissionDialog::RESULT_CRAFT_END ||
           code == CraftMissionDialog::RESULT_CRAFT_END_2;
}

// One source serves one table. It keeps just the list number and looks the rows up on each call,
// so a rebuilt list needs only a reload of the table, not a new source.
class CraftMissionDataSource : public _ListDataSource
{
  public:
    explicit CraftMissionDataSource(int list) : _list(list) {}

    ssize_t numberOfCellsInTableView(engine::ui::TableView*) override
    {
        return static_cast<ssize_t>(CraftMissionDialog::getRows(_list).size());
    }
    engine::Size cellSizeForTable(engine::ui::TableView*) override { return engine::Size(580, 84); }
    engine::Size tableCellSizeForIndex(engine::ui::TableView* table, ssize_t idx) override
    {
        // The banner is taller than a reward row, so the height depends on the index: a completed
        // list of three rewards is 120 + 3 * 84 = 372 high.
        return isBanner(idx) ? engine::Size(580, 120) : cellSizeForTable(table);
    }
    std::string getDataKey() override { return "ui_menu_craft_wnd"; }
    std::string getAnmName(ssize_t idx) override
    {
        return isBanner(idx) ? "set_craft_mission/set_craft_mission_complete" : "set_craft_mission/set_craft_mission";
    }
    void getBtnVec(std::vector<std::string>& parts) override { parts.push_back(CraftMissionDialog::CLAIM_BUTTON); }
    void playerSetting(AnimationPlayer* player, ssize_t idx) override
    {
        const auto& rows = CraftMissionDialog::getRows(_list);
        // The banner's row is null and ends here: it has an animation of its own and no reward to
        // fill in.
        if (!player || idx < 0 || static_cast<size_t>(idx) >= rows.size() || !rows[static_cast<size_t>(idx)])
            return;
        const EventRewardData& row = *rows[static_cast<size_t>(idx)];
        const bool pomu = row.getRewardCommodityId() == COMMODITY_POMU;
        const char* giftPart = pomu ? "layout_set_gift_set_gift_pomu_1" : "layout_set_gift_set_gift_3";
        player->setPartVisible(pomu ? "layout_set_gift_set_gift_3" : "layout_set_gift_set_gift_pomu_1", false);
        if (AnimationPlayer* gift = partPlayer(player, giftPart)) {
            CommonUtil::changeGiftIcon(gift, row.getRewardCommodityId(), row.getRewardAmount(), row.getRewardParamId());
            gift->animeResume();
        }
        // The points come from the server: the difference is taken wide.
        const int64_t missing = static_cast<int64_t>(row.getCount()) - row.getCurrentCount();
        // With 500 points needed and 320 held, the text is given 180. The formatter takes an int,
        // so a wider difference is capped at the largest int instead of wrapping.
        if (missing > 0)
            player->setSystemText(
                "ui_systemfont_1",
                CommonUtil::formatText(getLocalizedString("LS_TEXT_FORMAT_CRAFT_POINT_REWARD"),
                                       {static_cast<int>(std::min<int64_t>(missing, std::numeric_limits<int>::max()))}),
                ROW_TEXT_SIZE, ROW_TEXT_COLOR);
        CommonUtil::SetNumberCellRight(partPlayer(player, "num_set_right_num_6digit_1"), row.getCount(), NUMBER_POINTS);
        showState(player, row);
    }

  private:
    // Relies on the completion flag and the null first row being set together in
    // createPointRewardList. With the flag alone, the first reward would be drawn as a banner.
    bool isBanner(ssize_t idx) const { return idx == 0 && CraftMissionDialog::isComplete(_list); }

    // Four states, tested in this order: received, missed because the event is over, not reached
    // yet, claimable. The end matters only for unreached rows, so a reached reward keeps its claim
    // button afterwards. Parts that a state does not name are left as they are:
    // "ui_dialog_subbase_black" when received, "ui_mission_img_none" when not reached, "clear_eff"
    // when claimable.
    static void showState(AnimationPlayer* player, const EventRewardData& row)
    {
        const auto set = [player](std::initializer_list<const char*> parts, bool shown) {
            for (const char* part : parts)
                player->setPartVisible(part, shown);
        };
        if (row.getReceivedReward()) {
            set({"ui_badge_clear", "ui_mission_img_done"}, true);
            set({CraftMissionDialog::CLAIM_BUTTON, "clear_eff", "ui_mission_img_none", "ui_mission_img_failed"}, false);
        } else if (!isAchieved(row) && CraftMissionDialog::isEnded()) {
            set({"ui_mission_img_failed"}, true);
            set({CraftMissionDialog::CLAIM_BUTTON, "ui_badge_clear", "clear_eff", "ui_dialog_subbase_black",
                 "ui_mission_img_none", "ui_mission_img_done"},
                false);
        } else if (!isAchieved(row)) {
            set({CraftMissionDialog::CLAIM_BUTTON, "ui_badge_clear", "clear_eff", "ui_dialog_subbase_black",
                 "ui_mission_img_done", "ui_mission_img_failed"},
                false);
        } else {
            set({CraftMissionDialog::CLAIM_BUTTON}, true);
            set({"ui_badge_clear", "ui_dialog_subbase_black", "ui_mission_img_none", "ui_mission_img_done",
                 "ui_mission_img_failed"},
                false);
        }
    }

    int _list;
};

} // namespace

// Shared through the class because the data sources have no dialog to ask. The rows own their
// data, so clearing a list ends any reference to one of its rows.
std::array<CraftMissionDialog::Rows, CraftMissionDialog::LIST_COUNT> CraftMissionDialog::s_rows;
std::array<bool, CraftMissionDialog::LIST_COUNT> CraftMissionDialog::s_complete = {false, false};
bool CraftMissionDialog::s_ended = false;

CraftMissionDialog* CraftMissionDialog::create()
{
    auto* dialog = new CraftMissionDialog();
    if (!dialog->init()) {
        delete dialog;
        return nullptr;
    }
    dialog->autorelease();
    return dialog;
}

CraftMissionDialog::~CraftMissionDialog()
{
    // The rows are static and would outlive the dialog if they were not cleared here.
    for (int list = 0; list < LIST_COUNT; ++list)
        clearCraftMissionRewardDataList(list);
    s_ended = false;
}

void CraftMissionDialog::getButtonSettings(std::vector<ButtonResult>& settings)
{
    settings.push_back({nullptr, "button_common_close2_1", E_RESULT_CANCEL});
}

AnimationPlayer* CraftMissionDialog::panel() const
{
    return partPlayer(_mainPlayer, PANEL_PART);
}

bool CraftMissionDialog::init()
{
    const EventData* event = EventInfo::getInstance()->getActiveEventData(EventData::EVENT_TYPE_CRAFT, true);
    _eventId = event ? event->getEventId() : "";
    _endDate = event ? event->getEndDate() : 0;
    // Empties both lists before the base init and before the tables exist, so no table can start
    // with older rows.
    for (int list = 0; list < LIST_COUNT; ++list)
        clearCraftMissionRewardDataList(list);
    if (!UiListBaseDialog::init())
        return false;
    if (AnimationPlayer* lists = panel()) {
        for (int list = 0; list < LIST_COUNT; ++list) {
            // Lists count from 0 and the animation's parts from 1: list 0 sits in
            // "anc_list_item_1" and "scroll_area_1", list 1 in the parts ending in 2.
            _lists[list] = createListLayer(this, new CraftMissionDataSource(list),
                                           engine::ui::ScrollView::Direction::VERTICAL,
                                           partName("anc_list_item_%d", list + 1), partName("scroll_area_%d", list + 1),
                                           lists, 0);
            if (_lists[list])
                _scrollBars[list] = ScrollBarView::createWithView(_lists[list], ScrollBarView::BAR_VERTICAL_TRACK);
        }
    }
    // Runs after the tables and scroll bars are made, since it reloads them. Without the panel
    // they stay null and only the rows are built.
    createPointRewardList(EVENT_TYPE_LIST_1);
    createPointRewardList(EVENT_TYPE_LIST_0);
    CommonUtil::setEndDateToDialog(_mainPlayer, _endDate, nullptr, END_DATE_SIZE);
    // Taps are off while a claim is under way, and this check keeps a second one from being sent
    // meanwhile.
    makeButton(_mainPlayer, "button_all_get_all_1", [this](AnimationPartSprite*) {
        if (_tapable)
            reqGetAllReward();
    });
    makeButton(_mainPlayer, "button_all_event_tuto_2", [this](AnimationPartSprite*) {
        if (_tapable)
            openDialogToFront(CraftTutorialPageDialog::createWithPage(0), nullptr);
    });
    return true;
}

void CraftMissionDialog::clearCraftMissionRewardDataList(int index)
{
    // Rows and flag are reset together, or isBanner would take the first reward of the next fill
    // for the banner. An index other than 0 or 1 makes at() throw.
    s_rows.at(static_cast<size_t>(index)).clear();
    s_complete.at(static_cast<size_t>(index)) = false;
}

void CraftMissionDialog::createPointRewardList(int type)
{
    EventInfo* events = EventInfo::getInstance();
    const EventData* data = events->getEventData(_eventId, type);
    // Returns before anything is cleared, so a list whose event data is gone keeps its rows and
    // flags.
    if (!data)
        return;
    // One flag for both lists: the last call that finds its event data sets it. Both callers run
    // type 20 last.
    s_ended = data->getEndDate() < GameManager::getInstance()->getRealCurrentTimeInMillisec();
    const int list = type == EVENT_TYPE_LIST_1 ? 1 : 0;
    clearCraftMissionRewardDataList(list);
    CommonUtil::SetNumberCellRight(
        partPlayer(panel(), type == EVENT_TYPE_LIST_1 ? "num_set_right_num_7digit_2" : "num_set_right_num_7digit_1"),
        data->getPoint(), NUMBER_POINTS);

    Rows& rows = s_rows.at(static_cast<size_t>(list));
    for (const EventRewardMast* master : events->getEventRewardMastList(_eventId, data->getEventSubId())) {
        auto row = std::make_unique<EventRewardData>();
        row->setEventSubId(master->eventSubId);
        row->setRewardBoxId(master->rewardBoxId);
        row->setIndex(master->index);
        row->setMissionText(master->eventText);
        // The counter belongs to the whole list, so its rows all carry the same current count and
        // differ in the count they need.
        row->setCurrentCount(data->getPoint());
        row->setCount(master->needPoint);
        row->setRewardCommodityId(master->commodityId);
        row->setRewardAmount(master->amount);
        row->setRewardParamId(master->paramId);
        // Read from the event holder, not from the old rows. A claim must therefore be recorded
        // there by receiveReward before the list is rebuilt, or the reward would show as claimable
        // again.
        row->setReceivedReward(
            events->isAlreadyRewardItem(_eventId, master->eventSubId, master->rewardBoxId, master->index));
        rows.push_back(std::move(row));
    }
    // With 250 points and rewards at 100 (received), 200 and 300, the ranks are 2, 0 and 1, so the
    // rows read 200, 300, 100. Stable, so rows of equal rank keep the order of the masters.
    std::stable_sort(rows.begin(), rows.end(), [](const auto& a, const auto& b) { return orderOf(*a) < orderOf(*b); });
    // True for an empty list as well: event data without any reward masters gives a list holding
    // the banner alone.
    const bool complete = std::all_of(rows.begin(), rows.end(), [](const auto& row) { return row->getReceivedReward(); });
    s_complete.at(static_cast<size_t>(list)) = complete;
    // Put in only now, because the sort and the completion test above dereference every row and a
    // null one would crash them.
    if (complete)
        rows.insert(rows.begin(), nullptr);
    // The banner row counts: the table reloads once the rows are final.
    if (ListLayer* table = _lists.at(static_cast<size_t>(list)))
        table->reloadData();
    if (ScrollBarView* bar = _scrollBars.at(static_cast<size_t>(list)))
        bar->refresh();
}

int CraftMissionDialog::listOf(const engine::ui::TableView* table) const
{
    // The null test keeps a null table from matching a list that was never made. Callers can thus
    // pass on a failed cast and get -1.
    for (int list = 0; list < LIST_COUNT; ++list)
        if (table && table == _lists[static_cast<size_t>(list)])
            return list;
    return -1;
}

void CraftMissionDialog::scrollViewDidScroll(engine::ui::ScrollView* view)
{
    const int list = listOf(dynamic_cast<engine::ui::TableView*>(view));
    if (list >= 0 && _scrollBars[static_cast<size_t>(list)])
        _scrollBars[static_cast<size_t>(list)]->refresh();
}

// Banner rows go along as null pointers, so collectGetAll has to pass over them. List 0 comes
// before list 1 in the picks, as in the caller's array. The pointers are borrowed and are used
// only within this call.
std::vector<EventGetRewardData> CraftMissionDialog::pickClaimable(const std::array<const Rows*, LIST_COUNT>& lists)
{
    std::vector<const EventRewardData*> rows;
    for (const Rows* list : lists)
        if (list)
            for (const auto& row : *list)
                rows.push_back(row.get());
    // No holding limit: the rewards wait in the gift box.
    return EventRewardClaim::collectGetAll(
        rows, [](int commodityId) { return PlayerData::checkMultiGetItem(commodityId) == 1; });
}

void CraftMissionDialog::tableCellTouched(engine::ui::TableView* table, engine::ui::TableViewCell* cell)
{
    const std::string button = FriendListTab::takeTouchedButton(cell);
    const int list = listOf(table);
    const ssize_t idx = cell ? cell->getIdx() : -1;
    // Drops touches that come while taps are off, hit another part than the claim button or belong
    // to neither of the two tables.
    if (!_tapable || button != CLAIM_BUTTON || list < 0)
        return;
    const Rows& rows = getRows(list);
    if (idx < 0 || static_cast<size_t>(idx) >= rows.size() || !rows[static_cast<size_t>(idx)])
        return;
    const EventRewardData& row = *rows[static_cast<size_t>(idx)];
    // The three ids name the reward without pointing at its row, so the pick stays valid after the
    // lists are rebuilt.
    const EventGetRewardData pick(row.getEventSubId(), row.getRewardBoxId(), row.getIndex());
    const EventRewardMast* master =
        EventInfo::getInstance()->getEventRewardMast(_eventId, pick.eventSubId, pick.rewardBoxId, pick.index);
    // Copied into plain values before sending: the reply rebuilds the lists and destroys this row
    // before the notice opens. The master's values come first, and the row's own copies serve when
    // the master is not found.
    const int commodity = master ? master->commodityId : row.getRewardCommodityId();
    const int param = master ? master->paramId : row.getRewardParamId();
    const int amount = master ? master->amount : row.getRewardAmount();
    sendClaim({pick}, [this, commodity, param, amount] { openClaimedReward(commodity, param, amount); });
}

void CraftMissionDialog::openClaimedReward(int commodityId, int paramId, int amount)
{
    BaseWnd* notice = nullptr;
    if (commodityId == COMMODITY_REWARD_BAG) {
        RewardBagData bag;
        bag.set(commodityId, paramId, amount);
        notice = RewardBagGetListDialog::createWithRewardBagData({bag});
    } else if (commodityId == COMMODITY_PICTURE) {
        notice = ProfilePictureRewardGetDialog::createWithPictureId(paramId, amount);
    } else {
        notice = CraftRewardGetToGiftboxDialog::createWithParamId(commodityId, amount, paramId);
    }
    // sendClaim turned taps off. With no notice to open they are turned on again here, or the
    // dialog would stay deaf to its buttons.
    if (!notice) {
        setTapable(true);
        return;
    }
    openDialogToFront(notice, nullptr);
}

void CraftMissionDialog::reqGetAllReward()
{
    const std::vector<EventGetRewardData> picks = pickClaimable({&getRows(0), &getRows(1)});
    // Nothing to claim: says so and sends no request.
    if (picks.empty()) {
        openDialogToFront(GiftFailGetAllDialog::create(), nullptr);
        return;
    }
    std::weak_ptr<bool> alive = getAliveHandle();
    // The picks are captured by value, so a yes claims exactly what was claimable when the button
    // was tapped. The handle is checked because the dialog may be gone by the time the answer
    // comes.
    openDialogToFront(GiftAskGetAllDialog::create(), [this, alive, picks](EResultCode code) {
        if (code != E_RESULT_OK || alive.expired())
            return;
        sendClaim(picks, [this] {
            // By now receiveReward has filled _received with this claim's merged rewards. They
            // stay there until the next claim clears them.
            std::vector<RewardData*> rows = EventRewardClaim::view(_received);
            // The list dialog's rows come from the gift list's file.
            AnimationResourceManager::getInstance()->addData("ui/ui_menu_giftlist.ssbp");
            BaseWnd* list = CraftRewardGetListToGiftboxDialog::createWithCommodityId(rows);
            if (!list) {
                setTapable(true);
                return;
            }
            openDialogToFront(list, nullptr);
        });
    });
}

void CraftMissionDialog::sendClaim(const std::vector<EventGetRewardData>& picks, const std::function<void()>& then)
{
    // Taps go off before the request leaves, so the same rewards cannot be claimed again while the
    // reply is awaited. This function turns them back on itself only when the end dialog cannot be
    // made.
    setTapable(false);
    std::weak_ptr<bool> alive = getAliveHandle();
    HttpInfo::getInstance()->reqGetCraftCountReward(
        [this, alive, picks, then](HttpData* reply) {
            // Must come before any use of a member: the reply can arrive after the dialog has been
            // destroyed.
            if (alive.expired())
                return;
            if (reply && isEventEnd(reply->systemResultCode)) {
                // Nothing is received: the rows stay as they were.
                if (EventEndDialog* ended = EventEndDialog::create())
                    openDialogToFront(ended, nullptr);
                else
                    setTapable(true);
                // Leaves without running `then`, so no reward notice opens for an ended event.
                return;
            }
            // The order matters: the picks are marked received first, the rebuild then reads those
            // marks to move the rows down, and `then` comes last because it shows what
            // receiveReward has gathered.
            receiveReward(picks);
            createPointRewardList(EVENT_TYPE_LIST_1);
            createPointRewardList(EVENT_TYPE_LIST_0);
            EventManager::dispatch(EventName::EVENT_UPDATE_AREA_MISSION);
            then();
        },
        _eventId, picks);
}

void CraftMissionDialog::clearGetRewardDataList()
{
    _received.clear();
}

void CraftMissionDialog::receiveReward(const std::vector<EventGetRewardData>& picks)
{
    // Starts from nothing, so the notice lists this claim only and not the rewards of an earlier
    // one.
    clearGetRewardDataList();
    EventInfo* events = EventInfo::getInstance();
    for (const EventGetRewardData& pick : picks) {
        const EventRewardMast* master =
            events->getEventRewardMast(_eventId, pick.eventSubId, pick.rewardBoxId, pick.index);
        // Marked before the master is tested: a pick without a master still counts as received and
        // only adds nothing to the notice.
        events->addAlreadyRewardItem(_eventId, pick.eventSubId, pick.rewardBoxId, pick.index);
        if (!master)
            continue;
        // Nothing is added to my own stock: the rewards wait in the gift box.
        EventRewardClaim::mergeReward(_received, master->commodityId, master->paramId, master->amount);
    }
}
