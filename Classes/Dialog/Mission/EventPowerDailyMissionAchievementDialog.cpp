/*
 * Lists the power daily missions marked as just achieved, drawing rows and countdown with the
 * helpers of EventPowerDailyMissionDialog. init copies the marked records into a file-wide row
 * list, the data source reads its cells from there, and the destructor empties the list and clears
 * the marks. As the rows are not held per instance, the list serves one dialog at a time.
 */
#include "Dialog/Mission/EventPowerDailyMissionAchievementDialog.h"

#include "Data/EventPowerDailyMissionData.h"
#include "Data/MissionInfo.h"
#include "Dialog/Event/EventPowerDailyMissionDialog.h"
#include "UI/ListLayer.h"
#include "UI/Player/AnimationPlayer.h"
#include "UI/ScrollBarView.h"
#include "UI/_ListDataSource.h"

namespace {

constexpr const char* LAYOUT = "dlg_mission_daily_new_achievem";

// These are copies of the progress records, so a later change to the map in MissionInfo does not
// reach the rows. The reference from getRows sees them emptied when the dialog is destroyed.
std::vector<std::unique_ptr<EventPowerDailyMissionData>> g_rows;

class MissionAchievementDataSource : public _ListDataSource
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
    std::string getAnmName() override { return "set_mission_daily_new/set_mission_daily_achievement"; }
    void playerSetting(AnimationPlayer* player, ssize_t idx) override
    {
        // An index outside the rows leaves the cell's player untouched.
        if (idx >= 0 && static_cast<size_t>(idx) < g_rows.size())
            EventPowerDailyMissionDialog::showMissionRow(player, *g_rows[static_cast<size_t>(idx)], false,
                                                         "ui_gift_clear_%d");
    }
};

} // namespace

EventPowerDailyMissionAchievementDialog* EventPowerDailyMissionAchievementDialog::create()
{
    auto* dialog = new EventPowerDailyMissionAchievementDialog();
    if (!dialog->init()) {
        delete dialog;
        return nullptr;
    }
    dialog->autorelease();
    return dialog;
}

EventPowerDailyMissionAchievementDialog::~EventPowerDailyMissionAchievementDialog()
{
    g_rows.clear();
    // Each achievement shows once.
    MissionInfo::getInstance()->clearEventPowerDailyMissionJustAchievedData();
}

const std::vector<std::unique_ptr<EventPowerDailyMissionData>>& EventPowerDailyMissionAchievementDialog::getRows()
{
    return g_rows;
}

bool EventPowerDailyMissionAchievementDialog::init()
{
    // The rows are filled before the base init, so they are in place when the list asks for its
    // cell count.
    g_rows.clear();
    for (const auto& [missionId, progress] : MissionInfo::getInstance()->getEventPowerDailyMissionDataMap())
        if (progress->getIsJustAchieved() != 0)
            g_rows.push_back(std::make_unique<EventPowerDailyMissionData>(*progress));
    if (!UiListBaseDialog::init())
        return false;
    // makeListLayer gives null when the layout part is missing, and then there is nothing to
    // attach a scroll bar to.
    if (_list)
        _scrollBar = ScrollBarView::createWithView(_list, ScrollBarView::BAR_VERTICAL_TRACK);
    _timeCell = EventPowerDailyMissionDialog::makeTimeCell(layout());
    // Writes the first value at once; update would leave the cell unwritten for a second.
    setTime();
    scheduleUpdate();
    return true;
}

void EventPowerDailyMissionAchievementDialog::getButtonSettings(std::vector<ButtonResult>& settings)
{
    // The button is drawn as OK but answers with the cancel code, so a caller must not wait for
    // E_RESULT_OK.
    settings.push_back({nullptr, "button_common_ok", E_RESULT_CANCEL});
}

AnimationPlayer* EventPowerDailyMissionAchievementDialog::layout() const
{
    // The part is checked through spriteOfPart first, so playerOfPart is asked only for a part
    // that is there.
    return _mainPlayer && _mainPlayer->spriteOfPart(LAYOUT) ? _mainPlayer->playerOfPart(LAYOUT) : nullptr;
}

engine::ui::TableView* EventPowerDailyMissionAchievementDialog::makeListLayer()
{
    AnimationPlayer* part = layout();
    if (!part)
        return nullptr;
    return createListLayer(this, new MissionAchievementDataSource(), engine::ui::ScrollView::Direction::VERTICAL,
                           part);
}

void EventPowerDailyMissionAchievementDialog::setTime()
{
    EventPowerDailyMissionDialog::showTimeLeft(_timeCell);
}

void EventPowerDailyMissionAchievementDialog::update(float dt)
{
    _seconds += dt;
    if (_seconds < 1)
        return;
    _seconds = 0;
    // A false result means the countdown is over and ends the tick. setTime ignores that result,
    // so the helper is called directly here.
    if (!EventPowerDailyMissionDialog::showTimeLeft(_timeCell))
        unscheduleUpdate();
}
