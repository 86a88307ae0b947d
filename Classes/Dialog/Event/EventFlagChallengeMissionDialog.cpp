/*
 * Lists an event's flag missions and claims their rewards, one at a time or all at once. Init
 * stores the event's sub id and map id, builds the list, and updateListData then loads and sorts
 * the rows, which the data source reads from a file-wide vector. Both ways of claiming go through
 * reqGetReward, which sends the picks and, on the reply, keeps their rewards, marks them as
 * received, reloads the list and opens the given receipt. The RewardData objects belong to the
 * dialog and are freed by clearRewardDataList.
 */
#include "Dialog/Event/EventFlagChallengeMissionDialog.h"

#include "App/GameManager.h"
#include "Core/CommonUtil.h"
#include "Core/LocalizedManager.h"
#include "Data/EventData.h"
#include "Data/EventInfo.h"
#include "Data/EventStageInfo.h"
#include "App/PlayerStageData.h"
#include "Data/RewardBagData.h"
#include "Data/RewardData.h"
#include "Dialog/Event/EventGreatFlagChallengeDialog.h"
#include "Dialog/Reward/RewardBagGetListDialog.h"
#include "Dialog/Reward/RewardGetListDialog.h"
#include "Dialog/Stage/EventEndDialog.h"
#include "Http/EventGetRewardData.h"
#include "Http/HttpData.h"
#include "Http/HttpInfo.h"
#include "Master/EventAreaOpenMast.h"
#include "Master/EventRewardMast.h"
#include "Master/EventStageMast.h"
#include "UI/ListLayer.h"
#include "UI/ListViewCell.h"
#include "UI/Player/AnimationPlayer.h"
#include "UI/Player/AnimationResourceManager.h"
#include "UI/ScrollBarView.h"
#include "UI/_ListDataSource.h"

#include <algorithm>

namespace {

constexpr const char* LAYOUT = "dlg_s_flag_chg_mission";
constexpr int GREAT_FLAG_CHALLENGE = 33;
constexpr int RESULT_EVENT_END = 10902;
const engine::Color3B TEXT_COLOR(124, 97, 74);

// Shared by the dialog and the data source. The pointers refer to master rows that are not deleted
// here.
std::vector<const EventRewardMast*> s_rows;
// The map whose stages are counted; it stays 0 when the event or its area row is not found.
int s_mapId = 0;

const EventRewardMast* rowAt(ssize_t idx)
{
    return idx >= 0 && static_cast<size_t>(idx) < s_rows.size() ? s_rows[static_cast<size_t>(idx)] : nullptr;
}

EventStageInfo* stages()
{
    return GameManager::getInstance()->getEventStageInfo();
}

bool isAchieved(const EventRewardMast& row)
{
    return stages()->isFlagChallengeMissionAchievement(row.rewardBoxId, s_mapId);
}

bool isReceived(const EventRewardMast& row)
{
    return EventInfo::getInstance()->isAlreadyRewardItem(row.eventId, row.eventSubId, row.rewardBoxId, row.index);
}

// 0 achieved and waiting, 1 not achieved yet, 2 received.
int group(const EventRewardMast& row)
{
    // Received is tested first, since a claimed mission can still count as achieved and would
    // otherwise return to group 0.
    if (isReceived(row))
        return 2;
    return isAchieved(row) ? 0 : 1;
}

class AreaMissionDataSource : public _ListDataSource
{
  public:
    ssize_t numberOfCellsInTableView(engine::ui::TableView* /*table*/) override
    {
        return static_cast<ssize_t>(s_rows.size());
    }
    engine::Size cellSizeForTable(engine::ui::TableView* /*table*/) override { return engine::Size(580, 120); }
    std::string getDataKey() override { return "ui_menu_mission"; }
    std::string getAnmName() override { return "set_mission/set_mission"; }
    void getBtnVec(std::vector<std::string>& parts) override
    {
        parts.emplace_back(EventFlagChallengeMissionDialog::GET_BUTTON);
    }
    void playerSetting(AnimationPlayer* player, ssize_t idx) override
    {
        const EventRewardMast* row = rowAt(idx);
        if (!player || !row)
            return;
        player->setPartVisible("layout_set_gift_set_gift_pomu_1", false);
        if (AnimationPlayer* gift =
                player->spriteOfPart("layout_set_gift_set_gift_3") ? player->playerOfPart("layout_set_gift_set_gift_3")
                                                                   : nullptr) {
            CommonUtil::changeGiftIcon(gift, row->commodityId, row->amount, 0);
            gift->animeResume();
        }
        const std::vector<std::string> lines =
            CommonUtil::SplitText(row->eventText, 20, player, "ui_dummy_systemfont_1", false);
        // Two lines are shown and further ones are dropped. A missing line is set to empty text
        // instead of being skipped, so the field cannot keep earlier text.
        player->setSystemText("ui_systemfont_1", lines.empty() ? "" : lines[0], 20, TEXT_COLOR);
        player->setSystemText("ui_systemfont_2", lines.size() > 1 ? lines[1] : "", 20, TEXT_COLOR);

        const bool achieved = isAchieved(*row);
        // A mission about one stage counts 0 or 1 out of 1. The block below replaces both numbers
        // for missions about the whole map.
        int done = achieved ? 1 : 0;
        int total = 1;
        if (row->rewardBoxId < 2) {
            const std::vector<const EventStageMast*> all = stages()->getEventStageMastList(s_mapId);
            total = static_cast<int>(all.size());
            // A stage counts once its record has a starCount of 4 or more; a stage without a
            // record does not. With 3 such stages among 5 the numbers are 3 and 5.
            done = static_cast<int>(std::count_if(all.begin(), all.end(), [](const EventStageMast* stage) {
                const PlayerStageData* record = stage ? stages()->getPlayerStageData(stage->eventStageId) : nullptr;
                return record && record->starCount >= 4;
            }));
        }
        player->setSystemText("ui_systemfont_3",
                              CommonUtil::formatText(getLocalizedString("LS_TEXT_FORMAT_ACHIEVEMENT"),
                                                     {done, total}),
                              20, TEXT_COLOR);

        // Received wins over achieved here as in group(), so a claimed row does not offer the
        // button again.
        if (isReceived(*row)) {
            for (const char* part : {GET_BUTTON_PART, "clear_eff", "ui_mission_img_none", "ui_mission_img_failed"})
                player->setPartVisible(part, false);
            player->setPartVisible("ui_badge_clear", true);
            player->setPartVisible("ui_mission_img_done", true);
        } else if (achieved) {
            player->setPartVisible(GET_BUTTON_PART, true);
            for (const char* part : {"ui_badge_clear", "ui_dialog_subbase_black", "ui_mission_img_none",
                                     "ui_mission_img_done", "ui_mission_img_failed"})
                player->setPartVisible(part, false);
        } else {
            for (const char* part : {GET_BUTTON_PART, "ui_badge_clear", "clear_eff", "ui_dialog_subbase_black",
                                     "ui_mission_img_done", "ui_mission_img_failed"})
                player->setPartVisible(part, false);
        }
    }

  private:
    static constexpr const char* GET_BUTTON_PART = EventFlagChallengeMissionDialog::GET_BUTTON;
};

} // namespace

EventFlagChallengeMissionDialog* EventFlagChallengeMissionDialog::createWithEventId(const std::string& eventId)
{
    auto* dialog = new EventFlagChallengeMissionDialog();
    if (!dialog->initWithEventId(eventId)) {
        delete dialog;
        return nullptr;
    }
    dialog->autorelease();
    return dialog;
}

EventFlagChallengeMissionDialog::~EventFlagChallengeMissionDialog()
{
    // The pointers in _rewards are owned by this dialog and would leak without this call.
    clearRewardDataList();
    s_rows.clear();
}

const std::vector<const EventRewardMast*>& EventFlagChallengeMissionDialog::getRows()
{
    return s_rows;
}

bool EventFlagChallengeMissionDialog::initWithEventId(const std::string& eventId)
{
    // The rows and the map id outlive a dialog, so values from an earlier one are reset before the
    // list is built.
    s_rows.clear();
    s_mapId = 0;
    _eventId = eventId;
    EventInfo* events = EventInfo::getInstance();
    const EventData* data = events->getEventData(eventId, GREAT_FLAG_CHALLENGE);
    if (data) {
        // Both ids must be known before updateListData runs: the sub id selects the rows, and the
        // map id is used to judge which are achieved, which decides their order.
        _eventSubId = data->getEventSubId();
        if (const EventAreaOpenMast* area = events->getEventAreaOpenMast(eventId, 1))
            s_mapId = area->mapId;
    }
    if (!UiListBaseDialog::init())
        return false;
    if (AnimationPlayer* layout = _mainPlayer && _mainPlayer->spriteOfPart(LAYOUT) ? settingPlayer(LAYOUT) : nullptr) {
        if (data)
            CommonUtil::setEndDateToDialog(layout, data->getEndDate(), nullptr, 28);
        makeButton(layout, "button_all_get_all", [this](AnimationPartSprite*) {
            if (isTapable())
                reqGetAllReward();
        });
        makeButton(layout, "button_all_event_tuto", [this](AnimationPartSprite*) {
            openDialogToFrontIfTapable([] { return EventGreatFlagChallengeDialog::create(); }, nullptr);
        });
        makeButtonWithResultCode(layout, "button_common_close2", E_RESULT_CANCEL);
    }
    // Runs after the base init, which the list depends on. The scroll bar is made afterwards, over
    // a list that already has its rows.
    updateListData();
    if (_list)
        _scrollBar = ScrollBarView::createWithView(_list, ScrollBarView::BAR_VERTICAL_TRACK);
    return true;
}

engine::ui::TableView* EventFlagChallengeMissionDialog::makeListLayer()
{
    // The cells draw from ui_menu_mission (see AreaMissionDataSource), so its file is added before
    // the list is made.
    AnimationResourceManager::getInstance()->addData("ui/ui_menu_mission.ssbp");
    AnimationPlayer* layout = _mainPlayer && _mainPlayer->spriteOfPart(LAYOUT) ? settingPlayer(LAYOUT) : nullptr;
    if (!layout)
        return nullptr;
    return createListLayer(this, new AreaMissionDataSource(), engine::ui::ScrollView::Direction::VERTICAL, layout);
}

void EventFlagChallengeMissionDialog::updateListData()
{
    s_rows.clear();
    if (EventInfo::getInstance()->getEventData(_eventId, GREAT_FLAG_CHALLENGE))
        s_rows = EventInfo::getInstance()->getEventRewardMastList(_eventId, _eventSubId);
    // Null rows are dropped here because the sort and the later loop over the rows dereference
    // them without a test.
    s_rows.erase(std::remove(s_rows.begin(), s_rows.end(), nullptr), s_rows.end());
    std::stable_sort(s_rows.begin(), s_rows.end(), [](const EventRewardMast* a, const EventRewardMast* b) {
        // Waiting rewards come first, then unfinished missions, then received ones. The box id
        // decides within a group.
        const int ga = group(*a);
        const int gb = group(*b);
        if (ga != gb)
            return ga < gb;
        return a->rewardBoxId < b->rewardBoxId;
    });
    if (auto* list = dynamic_cast<ListLayer*>(_list))
        list->updateData();
    if (_scrollBar)
        _scrollBar->refresh();
}

void EventFlagChallengeMissionDialog::tableCellTouched(engine::ui::TableView* /*table*/,
                                                       engine::ui::TableViewCell* cell)
{
    auto* row = dynamic_cast<ListViewCell*>(cell);
    if (!row || !isTapable())
        return;
    const std::string touched = row->getTouchedButton();
    // The name is cleared once read, so the next touch on this cell does not repeat the button.
    row->setTouchedButton("");
    const EventRewardMast* reward = rowAt(cell->getIdx());
    if (touched != GET_BUTTON || !reward)
        return;
    RewardBagData bag;
    bag.set(reward->commodityId, reward->paramId, reward->amount);
    // The bag is captured by value because the callback can run after this function has returned.
    reqGetReward({EventGetRewardData(reward->eventSubId, reward->rewardBoxId, reward->index)}, [this, bag] {
        openDialogToFront(RewardBagGetListDialog::createWithRewardBagData({bag}), nullptr);
    });
}

void EventFlagChallengeMissionDialog::reqGetAllReward()
{
    // Single claims also add to _rewards, so without this the receipt would list their rewards
    // again.
    clearRewardDataList();
    std::vector<EventGetRewardData> picks;
    for (const EventRewardMast* row : s_rows) {
        if (isReceived(*row))
            continue;
        bool achieved = false;
        // Box ids below 2 stand for the whole map. Any other id is used as a stage id, and that
        // stage needs a starCount of 4 or more.
        if (row->rewardBoxId < 2) {
            achieved = stages()->isGreatFlagCompleted(s_mapId);
        } else {
            const PlayerStageData* record = stages()->getPlayerStageData(row->rewardBoxId);
            achieved = record && record->starCount > 3;
        }
        if (achieved)
            picks.emplace_back(row->eventSubId, row->rewardBoxId, row->index);
    }
    if (picks.empty())
        return;
    // The lambda captures only the dialog, so _rewards is read when the receipt opens, after the
    // reply has filled it.
    reqGetReward(picks, [this] { openDialogToFront(RewardGetListDialog::createWithCommodityId(_rewards), nullptr); });
}

void EventFlagChallengeMissionDialog::reqGetReward(const std::vector<EventGetRewardData>& picks,
                                                   const std::function<void()>& next)
{
    // Taps are blocked before sending, so a second press cannot claim the same picks while the
    // reply is awaited. Both claiming handlers test isTapable.
    setTapable(false);
    std::weak_ptr<bool> alive = getAliveHandle();
    HttpInfo::getInstance()->reqEventGetReward(
        [this, alive, picks, next](HttpData* reply) {
            // The dialog may be gone by now, so this test must come before any member is used.
            if (alive.expired())
                return;
            // When the event has ended the callback leaves before the loop: nothing is added to
            // _rewards, no pick is marked and no receipt opens.
            if (reply && reply->systemResultCode == RESULT_EVENT_END) {
                openDialogToFront(EventEndDialog::create(), nullptr);
                return;
            }
            EventInfo* events = EventInfo::getInstance();
            for (const EventGetRewardData& pick : picks) {
                if (const EventRewardMast* row =
                        events->getEventRewardMast(_eventId, pick.eventSubId, pick.rewardBoxId, pick.index)) {
                    auto* reward = new RewardData();
                    reward->set(row->commodityId, row->paramId, row->amount);
                    _rewards.push_back(reward);
                }
                // The marks are set before the reload so that the rows can be drawn as received.
                // The rows are not sorted again here, so a claimed one keeps its place.
                events->addAlreadyRewardItem(_eventId, pick.eventSubId, pick.rewardBoxId, pick.index);
            }
            if (auto* list = dynamic_cast<ListLayer*>(_list))
                list->updateData();
            if (next)
                next();
        },
        _eventId, picks);
}

void EventFlagChallengeMissionDialog::clearRewardDataList()
{
    for (RewardData* reward : _rewards)
        delete reward;
    _rewards.clear();
}
