/*
 * Lists the total rewards of the power daily missions for today and the next day, one row a day.
 * After init the dialog requests the mission ids; the answer runs updateListData, which adds up
 * the reward rows of each day's missions into file-level lists and reloads the table. The data
 * source reads those lists by day, shows coins and free rubies as numbers and puts the other
 * rewards into gift slots. The lists are shared by all dialogs of this kind, so init and the
 * destructor both empty them.
 */
#include "Dialog/Event/EventPowerDailyMissionDetailRewardDialog.h"

#include "Core/CommonUtil.h"
#include "Data/MissionInfo.h"
#include "Http/HttpInfo.h"
#include "Master/PowerDailyMissionRewardMast.h"
#include "UI/ListLayer.h"
#include "UI/Player/AnimationPlayer.h"
#include "UI/_ListDataSource.h"

#include <algorithm>
#include <string>

namespace {

constexpr const char* LAYOUT = "dlg_mission_daily_new_reward";
constexpr int COMMODITY_POMU = 801;
constexpr int COMMODITY_COIN = 511;
constexpr int COMMODITY_FREE_RUBY = 512;
constexpr int GIFT_SLOTS = 10;
// More other rewards than this take the larger rows.
constexpr int SMALL_ROW_OTHERS = 5;

// The days that have a row, in the order shown; a row's index leads to a day here, and the day to
// one of the two lists below.
std::vector<int> g_days;
std::vector<std::unique_ptr<RewardData>> g_today;
std::vector<std::unique_ptr<RewardData>> g_nextDay;

// A day's coins, gems and number of other rewards.
struct DaySum
{
    int coins = 0;
    int gems = 0;
    int others = 0;
};

// Coins and free rubies are added up by amount, while the rest counts entries. A list with 500
// coins, 5 free rubies and two kinds of item, 3 of each, gives 500, 5 and 2.
DaySum sumOf(const std::vector<std::unique_ptr<RewardData>>& rewards)
{
    DaySum sum;
    for (const auto& reward : rewards) {
        if (reward->getCommodityId() == COMMODITY_COIN)
            sum.coins += reward->getAmount();
        else if (reward->getCommodityId() == COMMODITY_FREE_RUBY)
            sum.gems += reward->getAmount();
        else
            ++sum.others;
    }
    return sum;
}

// Gives -1 for an index without a day, so that a stale index cannot read past the end.
int dayAt(ssize_t idx)
{
    return idx >= 0 && static_cast<size_t>(idx) < g_days.size() ? g_days[static_cast<size_t>(idx)] : -1;
}

class MissionRewardDataSource : public _ListDataSource
{
  public:
    ssize_t numberOfCellsInTableView(engine::ui::TableView* /*table*/) override
    {
        return static_cast<ssize_t>(g_days.size());
    }
    // The four heights belong to the four animations picked in getAnmName, and both must use the
    // same two tests. Five other rewards without money take 315, five with coins 389, six without
    // money 420 and six with coins 495.
    engine::Size tableCellSizeForIndex(engine::ui::TableView* /*table*/, ssize_t idx) override
    {
        const DaySum sum = sumOf(EventPowerDailyMissionDetailRewardDialog::getRewards(dayAt(idx)));
        const bool many = sum.others > SMALL_ROW_OTHERS;
        const bool money = sum.coins + sum.gems > 0;
        if (!many)
            return engine::Size(580, money ? 389 : 315);
        return engine::Size(580, money ? 495 : 420);
    }
    engine::Size cellSizeForTable(engine::ui::TableView* /*table*/) override { return engine::Size(580, 315); }
    std::string getDataKey() override { return "ui_menu_mission_daily"; }
    std::string getAnmName(ssize_t idx) override
    {
        const int day = dayAt(idx);
        const DaySum sum = sumOf(EventPowerDailyMissionDetailRewardDialog::getRewards(day));
        const bool many = sum.others > SMALL_ROW_OTHERS;
        const bool money = sum.coins + sum.gems > 0;
        // The suffix is "_s" or "_m" without money, none with money and few rewards, and "_l" with
        // money and many. Seven items and some coins for the next day end in "_tomorrow_l".
        std::string name = "set_mission_daily_new_reward/set_mission_daily";
        name += day == EventPowerDailyMissionDetailRewardDialog::DAY_NEXT ? "_tomorrow" : "_today";
        if (!money)
            name += many ? "_m" : "_s";
        else if (many)
            name += "_l";
        return name;
    }
    void playerSetting(AnimationPlayer* player, ssize_t idx) override
    {
        if (!player)
            return;
        const auto& rewards = EventPowerDailyMissionDetailRewardDialog::getRewards(dayAt(idx));
        const DaySum sum = sumOf(rewards);
        // The total is tested, not whether an entry exists, because setRewardData puts a coin and
        // a free ruby entry into every list, even with amount 0.
        if (sum.coins == 0)
            for (const char* part : {"ui_dailymission_reward_base_1", "ui_gifticon_coin", "num_set_right_num_6digit_1"})
                player->setPartVisible(part, false);
        if (sum.gems == 0)
            for (const char* part : {"ui_dailymission_reward_base_2", "ui_gifticon_ruby", "num_set_right_num_4digit_1"})
                player->setPartVisible(part, false);
        int slot = 0;
        for (const auto& reward : rewards) {
            const int commodity = reward->getCommodityId();
            // Money is written into its number part and uses up no gift slot.
            if (commodity == COMMODITY_FREE_RUBY || commodity == COMMODITY_COIN) {
                const char* part = commodity == COMMODITY_FREE_RUBY ? "num_set_right_num_4digit_1"
                                                                    : "num_set_right_num_6digit_1";
                if (reward->getAmount() > 0 && player->spriteOfPart(part))
                    CommonUtil::SetNumberCellRight(player->playerOfPart(part), reward->getAmount(), 4);
                continue;
            }
            // Skips the rewards that no longer fit but goes on with the loop, since a coin or free
            // ruby entry may still follow.
            if (slot == GIFT_SLOTS)
                continue;
            showGift(player, ++slot, *reward);
        }
        // With three gifts shown, slots 4 to 10 are hidden; with ten, the loop does not run.
        for (int rest = slot + 1; rest <= GIFT_SLOTS; ++rest)
            player->setPartVisible(slotName(rest), false);
    }

  private:
    static std::string slotName(int n) { return "ui_gift_" + std::to_string(n); }
    // Slots are named from 1, which is why the caller raises its counter before the call. Each
    // slot holds two layouts, one for COMMODITY_POMU and one for the rest, and the one not needed
    // is hidden.
    static void showGift(AnimationPlayer* row, int n, const RewardData& reward)
    {
        const std::string part = slotName(n);
        row->setPartVisible(part, true);
        AnimationPlayer* slot = row->spriteOfPart(part) ? row->playerOfPart(part) : nullptr;
        if (!slot)
            return;
        const bool pomu = reward.getCommodityId() == COMMODITY_POMU;
        const char* used = pomu ? "layout_set_gift_set_gift_pomu_2" : "layout_set_gift_set_gift_4";
        slot->setPartVisible(pomu ? "layout_set_gift_set_gift_4" : "layout_set_gift_set_gift_pomu_2", false);
        if (slot->spriteOfPart(used))
            CommonUtil::changeGiftIcon(slot->playerOfPart(used), reward.getCommodityId(), reward.getAmount(),
                                       reward.getParamId());
        slot->animeResume();
    }
};

} // namespace

EventPowerDailyMissionDetailRewardDialog* EventPowerDailyMissionDetailRewardDialog::create()
{
    auto* dialog = new EventPowerDailyMissionDetailRewardDialog();
    if (!dialog->init()) {
        delete dialog;
        return nullptr;
    }
    dialog->autorelease();
    return dialog;
}

EventPowerDailyMissionDetailRewardDialog::~EventPowerDailyMissionDetailRewardDialog()
{
    g_days.clear();
    g_today.clear();
    g_nextDay.clear();
}

const std::vector<int>& EventPowerDailyMissionDetailRewardDialog::getDays()
{
    return g_days;
}

// Each day other than DAY_NEXT reads today's list. The reference is to the shared list itself, so
// its contents change with the next updateListData.
const std::vector<std::unique_ptr<RewardData>>& EventPowerDailyMissionDetailRewardDialog::getRewards(int day)
{
    return day == DAY_NEXT ? g_nextDay : g_today;
}

bool EventPowerDailyMissionDetailRewardDialog::init()
{
    // Emptied before the base init, so that a list built there cannot show rows left by an earlier
    // dialog.
    g_days.clear();
    g_today.clear();
    g_nextDay.clear();
    if (!UiListBaseDialog::init())
        return false;
    // Sent only once the base init has succeeded; until the answer comes the list has no rows.
    reqGetPowerDailyMissionIdList();
    return true;
}

void EventPowerDailyMissionDetailRewardDialog::getButtonSettings(std::vector<ButtonResult>& settings)
{
    settings.push_back({nullptr, "button_common_close2_1", E_RESULT_CANCEL});
}

// Gives no list when the layout part is missing, so updateListData has to check _list before
// reloading.
engine::ui::TableView* EventPowerDailyMissionDetailRewardDialog::makeListLayer()
{
    if (!_mainPlayer || !_mainPlayer->spriteOfPart(LAYOUT))
        return nullptr;
    return createListLayer(this, new MissionRewardDataSource(), engine::ui::ScrollView::Direction::VERTICAL,
                           _mainPlayer->playerOfPart(LAYOUT));
}

void EventPowerDailyMissionDetailRewardDialog::reqGetPowerDailyMissionIdList()
{
    setTapable(false);
    // The answer can arrive after the dialog is gone. The callback therefore holds a weak handle
    // beside the raw pointer and must test it before using any member.
    const std::weak_ptr<bool> alive = getAliveHandle();
    HttpInfo::getInstance()->reqGetPowerDailyMissionIdList([this, alive](HttpData*) {
        if (!alive.expired())
            updateListData();
    });
}

// A day gets a row only if it has missions, so there are none, one or two rows, today's first. If
// just the next day has missions, its row is at index 0, which is why rows are looked up through
// g_days and not by a fixed index.
void EventPowerDailyMissionDetailRewardDialog::updateListData()
{
    g_days.clear();
    g_today.clear();
    g_nextDay.clear();
    const MissionInfo* missions = MissionInfo::getInstance();
    if (!missions->getPowerDailyMissionIdList().empty()) {
        g_days.push_back(DAY_TODAY);
        setRewardData(missions->getPowerDailyMissionIdList(), g_today);
    }
    if (!missions->getNextDayPowerDailyMissionIdList().empty()) {
        g_days.push_back(DAY_NEXT);
        setRewardData(missions->getNextDayPowerDailyMissionIdList(), g_nextDay);
    }
    if (_list)
        _list->reloadData();
}

// Adds up the rewards of the given missions, with one entry for each pair of commodity and
// parameter. Two missions that each give 2 of the same item make one entry of 4, while the same
// commodity with another parameter gets its own entry.
void EventPowerDailyMissionDetailRewardDialog::setRewardData(const std::vector<int>& missionIds,
                                                             std::vector<std::unique_ptr<RewardData>>& rewards)
{
    rewards.clear();
    // Coins and free rubies start as entries of amount 0, so reward rows with parameter 0 are
    // added to these.
    for (int commodity : {COMMODITY_COIN, COMMODITY_FREE_RUBY}) {
        auto entry = std::make_unique<RewardData>();
        entry->set(commodity, 0, 0);
        rewards.push_back(std::move(entry));
    }
    const MissionInfo* missions = MissionInfo::getInstance();
    for (int missionId : missionIds) {
        const MissionInfo::PowerDailyMissionRewardList* rows = missions->GetPowerDailyMissionRewardMast(missionId);
        // A mission without reward rows adds nothing, and the others are still counted.
        if (!rows)
            continue;
        for (const auto& row : *rows) {
            auto found = std::find_if(rewards.begin(), rewards.end(), [&row](const auto& entry) {
                return entry->getCommodityId() == row->commodityId && entry->getParamId() == row->paramId;
            });
            if (found == rewards.end()) {
                auto entry = std::make_unique<RewardData>();
                entry->set(row->commodityId, row->paramId, 0);
                rewards.push_back(std::move(entry));
                // push_back may move the vector's storage and makes the old end iterator invalid,
                // so the iterator is set again to the new last entry before the amount is added.
                found = rewards.end() - 1;
            }
            (*found)->setAmount((*found)->getAmount() + row->amount);
        }
    }
    // Sorted by commodity and then parameter, which fixes the order of the gift slots whatever
    // order the missions came in. If there are more than ten gifts, the ones sorted last are not
    // shown.
    std::stable_sort(rewards.begin(), rewards.end(), [](const auto& a, const auto& b) {
        if (a->getCommodityId() != b->getCommodityId())
            return a->getCommodityId() < b->getCommodityId();
        return a->getParamId() < b->getParamId();
    });
}
