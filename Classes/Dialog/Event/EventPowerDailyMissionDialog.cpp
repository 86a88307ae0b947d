/*
 * Lists today's power daily missions and counts the day down. setListData turns the progress held
 * by MissionInfo into the file-wide g_rows, from which MissionDataSource picks a layout for a cell
 * and draws it. The rows must exist before a table loads them, so init fills them ahead of the
 * base init; after the detail dialog closes they are rebuilt and the table reloaded. Row drawing
 * and the time cell are static helpers that need no open dialog of this class. A per-frame update
 * refreshes the time about once a second until it runs out.
 */
#include "Dialog/Event/EventPowerDailyMissionDialog.h"

#include "Core/CommonUtil.h"
#include "Core/LocalizedManager.h"
#include "Data/EventPowerDailyMissionData.h"
#include "Data/MissionInfo.h"
#include "Dialog/Event/EventPowerDailyMissionDetailRewardDialog.h"
#include "Master/PowerDailyMissionMast.h"
#include "Master/PowerDailyMissionRewardMast.h"
#include "UI/ListLayer.h"
#include "UI/Player/AnimationPlayer.h"
#include "UI/Player/NumberSpriteCell.h"
#include "UI/ScrollBarView.h"
#include "UI/_ListDataSource.h"

#include <algorithm>
#include <cstdio>

namespace {

constexpr const char* LAYOUT = "dlg_mission_daily_new";
constexpr int COMMODITY_POMU = 801;
constexpr int REWARD_SLOTS = 3;
constexpr float TEXT_SIZE = 21;
const engine::Color3B TEXT_COLOR(124, 97, 74);

// Owns the rows that both the dialog and the data source read. setListData and the destructor
// destroy them, so a pointer or reference taken from here must not be kept across either.
std::vector<std::unique_ptr<EventPowerDailyMissionData>> g_rows;

// A mission without a master entry has target 0, the same fallback showMissionRow uses, so the
// sort and the drawn mark agree on what is reached.
int targetOf(int missionId)
{
    const PowerDailyMissionMast* mast = MissionInfo::getInstance()->GetPowerDailyMissionMast(missionId);
    return mast ? mast->targetCount : 0;
}

bool isCompletionRow(const EventPowerDailyMissionData& row)
{
    return row.getMissionId() == -1;
}

class MissionDataSource : public _ListDataSource
{
  public:
    ssize_t numberOfCellsInTableView(engine::ui::TableView* /*table*/) override
    {
        return static_cast<ssize_t>(g_rows.size());
    }
    engine::Size cellSizeForTable(engine::ui::TableView* /*table*/) override
    {
        return engine::Size(EventPowerDailyMissionDialog::CELL_WIDTH, EventPowerDailyMissionDialog::CELL_HEIGHT);
    }
    std::string getDataKey() override { return "ui_menu_mission_daily"; }
    std::string getAnmName(ssize_t idx) override
    {
        const EventPowerDailyMissionData* shown = row(idx);
        return shown && isCompletionRow(*shown) ? "set_mission_complete/set_mission_complete"
                                                 : "set_mission_daily_new/set_mission_daily";
    }
    void playerSetting(AnimationPlayer* player, ssize_t idx) override
    {
        // A completion row has no mission text, progress or rewards, so its layout stays as
        // loaded.
        const EventPowerDailyMissionData* shown = row(idx);
        if (shown && !isCompletionRow(*shown))
            EventPowerDailyMissionDialog::showMissionRow(player, *shown, true, "ui_gift_%d");
    }

  private:
    // Null for an index outside the rows: getAnmName then falls back to the mission layout and
    // playerSetting draws nothing.
    static const EventPowerDailyMissionData* row(ssize_t idx)
    {
        return idx >= 0 && static_cast<size_t>(idx) < g_rows.size() ? g_rows[static_cast<size_t>(idx)].get() : nullptr;
    }
};

} // namespace

EventPowerDailyMissionDialog* EventPowerDailyMissionDialog::create()
{
    auto* dialog = new EventPowerDailyMissionDialog();
    if (!dialog->init()) {
        delete dialog;
        return nullptr;
    }
    dialog->autorelease();
    return dialog;
}

EventPowerDailyMissionDialog::~EventPowerDailyMissionDialog()
{
    g_rows.clear();
}

const std::vector<std::unique_ptr<EventPowerDailyMissionData>>& EventPowerDailyMissionDialog::getRows()
{
    return g_rows;
}

bool EventPowerDailyMissionDialog::init()
{
    setListData(false);
    if (!UiListBaseDialog::init())
        return false;
    if (AnimationPlayer* part = layout()) {
        makeButton(part, "button_all_reward_detail_1", [this](AnimationPartSprite*) {
            // The rows are rebuilt when the detail dialog closes, whatever its result code, so
            // progress that changed in MissionInfo meanwhile shows up.
            openDialogToFrontIfTapable([] { return EventPowerDailyMissionDetailRewardDialog::create(); },
                                       [this](EResultCode) { setListData(true); });
        });
    }
    if (_list)
        _scrollBar = ScrollBarView::createWithView(_list, ScrollBarView::BAR_VERTICAL_TRACK);
    _timeCell = makeTimeCell(layout());
    setTime();
    scheduleUpdate();
    return true;
}

void EventPowerDailyMissionDialog::getButtonSettings(std::vector<ButtonResult>& settings)
{
    settings.push_back({nullptr, "button_common_close2_1", E_RESULT_CANCEL});
}

// Null when the main player or the part is absent. Callers check for that, and the dialog then
// opens without list, detail button and time.
AnimationPlayer* EventPowerDailyMissionDialog::layout() const
{
    return _mainPlayer && _mainPlayer->spriteOfPart(LAYOUT) ? _mainPlayer->playerOfPart(LAYOUT) : nullptr;
}

engine::ui::TableView* EventPowerDailyMissionDialog::makeListLayer()
{
    AnimationPlayer* part = layout();
    if (!part)
        return nullptr;
    return createListLayer(this, new MissionDataSource(), engine::ui::ScrollView::Direction::VERTICAL, part);
}

void EventPowerDailyMissionDialog::setListData(bool reload)
{
    g_rows.clear();
    MissionInfo* missions = MissionInfo::getInstance();
    if (missions->isCompleteEventPowerDailyMission()) {
        auto completion = std::make_unique<EventPowerDailyMissionData>();
        completion->set(-1, -1, 0);
        g_rows.push_back(std::move(completion));
    }
    // Each row is a copy of the progress, so the table does not depend on the entries of the map
    // staying alive.
    for (const auto& [missionId, progress] : missions->getEventPowerDailyMissionDataMap())
        g_rows.push_back(std::make_unique<EventPowerDailyMissionData>(*progress));
    // Only reached against not reached is compared, and the stable sort keeps the map's order
    // inside both groups: 3/3, 1/5, 2/2, 0/1 becomes 1/5, 0/1, 3/3, 2/2. The completion row was
    // pushed first, so it stays ahead of the rows in its group.
    std::stable_sort(g_rows.begin(), g_rows.end(), [](const auto& a, const auto& b) {
        const bool aReached = a->getCurrentCount() >= targetOf(a->getMissionId());
        const bool bReached = b->getCurrentCount() >= targetOf(b->getMissionId());
        return !aReached && bReached;
    });
    if (reload && _list)
        _list->reloadData();
}

void EventPowerDailyMissionDialog::setTime()
{
    showTimeLeft(_timeCell);
}

void EventPowerDailyMissionDialog::update(float dt)
{
    _seconds += dt;
    if (_seconds < 1)
        return;
    // The excess over a second is dropped, not carried over: steps of 0.4 refresh at 1.2 and count
    // from 0 again. The time shown is read afresh each time, so this adds no drift to it.
    _seconds = 0;
    if (!showTimeLeft(_timeCell))
        unscheduleUpdate();
}

bool EventPowerDailyMissionDialog::showTimeLeft(NumberSpriteCell* cell)
{
    const int left = CommonUtil::getTimeLeft();
    // Once the day is over the cell is held at 0, and the false returned makes update unschedule
    // itself. With 5 h 3 min 9 s left the number is 50309, which the six-digit minimum of
    // makeTimeCell shows as 050309.
    if (cell)
        cell->setNumber(std::max(0, left));
    return left > 0;
}

NumberSpriteCell* EventPowerDailyMissionDialog::makeTimeCell(AnimationPlayer* layout)
{
    if (!layout || !layout->spriteOfPart("num_time_num_time_daily_1"))
        return nullptr;
    NumberSpriteCell* cell = CommonUtil::SetNumberSpriteCell(layout->playerOfPart("num_time_num_time_daily_1"), 6, 0);
    if (cell)
        cell->setMinDigits(6);
    return cell;
}

void EventPowerDailyMissionDialog::showMissionRow(AnimationPlayer* row, const EventPowerDailyMissionData& mission,
                                                  bool marks, const char* slotFormat)
{
    if (!row)
        return;
    MissionInfo* missions = MissionInfo::getInstance();
    const PowerDailyMissionMast* mast = missions->GetPowerDailyMissionMast(mission.getMissionId());
    const int target = mast ? mast->targetCount : 0;
    const bool reached = mission.getCurrentCount() >= target;
    row->setPartVisible("ui_dialog_subbase_black", false);
    row->setSystemText("ui_systemfont_1", mast ? mast->missionText : std::string(), TEXT_SIZE, TEXT_COLOR, 0, 1);
    // Without marks both mark parts, and the clear badges further down, are left as the layout has
    // them.
    if (marks) {
        row->setPartVisible("ui_mission_img_none", !reached);
        row->setPartVisible("ui_mission_img_done", reached);
    }
    row->setSystemText("ui_systemfont_2",
                       CommonUtil::formatText(getLocalizedString("LS_TEXT_FORMAT_ACHIEVEMENT"),
                                              {mission.getCurrentCount(), target}),
                       TEXT_SIZE, TEXT_COLOR, 2, 1);
    const MissionInfo::PowerDailyMissionRewardList* rewards =
        missions->GetPowerDailyMissionRewardMast(mission.getMissionId());
    const size_t count = rewards ? rewards->size() : 0;
    // Slots are numbered from 1 and the rewards from 0. With two rewards, slots 1 and 2 show
    // entries 0 and 1 and slot 3 is hidden; a fourth reward would not be drawn.
    for (int n = 1; n <= REWARD_SLOTS; ++n) {
        char part[32];
        // The format must hold exactly one %d, and the finished part name must fit 31 characters,
        // or it is cut and matches no part.
        std::snprintf(part, sizeof part, slotFormat, n);
        const bool shown = count >= static_cast<size_t>(n);
        row->setPartVisible(part, shown);
        if (!shown || !row->spriteOfPart(part))
            continue;
        AnimationPlayer* slot = row->playerOfPart(part);
        if (!slot)
            continue;
        if (marks)
            slot->setPartVisible("ui_badge_clear", reached);
        const PowerDailyMissionRewardMast& reward = *(*rewards)[static_cast<size_t>(n - 1)];
        const bool pomu = reward.commodityId == COMMODITY_POMU;
        const char* used = pomu ? "layout_set_gift_set_gift_pomu_1" : "layout_set_gift_set_gift_3";
        // A slot holds two gift layouts, one for COMMODITY_POMU and one for everything else. The
        // unused one is hidden so that the two don't overlap.
        slot->setPartVisible(pomu ? "layout_set_gift_set_gift_3" : "layout_set_gift_set_gift_pomu_1", false);
        if (slot->spriteOfPart(used))
            CommonUtil::changeGiftIcon(slot->playerOfPart(used), reward.commodityId, reward.amount, reward.paramId);
        slot->animeResume();
    }
}
