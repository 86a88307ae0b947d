/*
 * Turns a map's side buttons into a scrolling list and hands the picked one back as a copy.
 * updateListData copies the buttons into file-level rows and moves each tap callback into a
 * parallel vector; the data source then looks up size, animation and button for a cell by its
 * index in those rows. A touch on a cell copies the row into the selection, puts the saved
 * callback back on it and closes the dialog. The rows are shared by the whole program, so they are
 * emptied when the dialog is destroyed.
 */
#include "Dialog/Event/EventListButtonDialog.h"

#include "UI/ListLayer.h"
#include "UI/ListViewCell.h"
#include "UI/Player/AnimationPlayer.h"
#include "UI/Player/SS5Menu.h"
#include "UI/ScrollBarView.h"
#include "UI/_ListDataSource.h"
#include "Wnd/Map/EventButtonInfo.h"

#include "engine/ActionInstant.h"
#include "engine/ActionInterval.h"

namespace {

using Type = EventButtonInfo::EVENT_BUTTON_TYPE;

// One list of this kind is open at a time; its source reads these. The rows draw the map's buttons; their
// own taps do nothing, as a pick goes through the list, and the map's taps wait beside them.
std::vector<std::unique_ptr<EventButtonInfo>> g_rows;
// Entry i is the tap of g_rows[i]; the two must be filled and cleared together, as a pick reads
// both with one index.
std::vector<EventButtonInfo::Callback> g_actions;

constexpr float REFRESH_SECONDS = 1;

struct RowLook
{
    int type;
    const char* dataKey;
    const char* animation;
    float width;
    float height;
};

// Searched from the top, the first match winning. The animation is empty for GOGO_POMU because
// getAnmName takes that one from the button's level instead.
constexpr RowLook ROW_LOOKS[] = {
    {EventButtonInfo::BEGINNER_RUBY_SALE, "ui_menu_main", "anm_button_beginner_rubysale/button_act_beginner_rubysale",
     156, 175},
    {EventButtonInfo::KOTOBUKI, "ui_menu_main", "anm_button_special/button_wait_special", 156, 175},
    {EventButtonInfo::KIMAGURE, "ui_menu_main", "anm_button_kimagure/button_act_kimagure", 156, 175},
    {EventButtonInfo::RAINBOW, "ui_menu_main", "anm_button_rainbow/button_wait_rainbow", 156, 175},
    {EventButtonInfo::HAPPY_LOGIN, "ui_menu_main", "anm_eventbutton/button_wait", 156, 175},
    {EventButtonInfo::OFFER_WALL, "ui_menu_main", "anm_button_offer/button_wait_offer", 156, 175},
    {EventButtonInfo::FEST, "ui_menu_main", "anm_button_fes/button_act_fes", 156, 210},
    {EventButtonInfo::REVIVAL, "ui_event_revival", "anm_button_event_revival/wait", 156, 175},
    {EventButtonInfo::GA_MISSION, "ui_menu_main", "anm_button_ga-mission/button_act_ga-mission", 156, 175},
    {EventButtonInfo::CRAFT, "ui_menu_craft_button", "anm_button_craft/button_act_craft", 156, 210},
    {EventButtonInfo::ITEM_RANKING, "ui_menu_itemrank_button", "anm_button_itemrank/button_act_itemrank", 156, 210},
    {EventButtonInfo::CONTINUE_CP, "ui_menu_continue_cp_button", "anm_button_continue_cp/button_wait_continue_cp",
     156, 175},
    {EventButtonInfo::POWER_DAILY_MISSION, "ui_menu_mission_daily_button",
     "anm_button_mission_daily_new/button_wait_mission_daily", 156, 175},
    {EventButtonInfo::BEGINNER_MISSION, "ui_menu_pomuchallenge_button",
     "anm_button_pomuchallenge/button_wait_pomuchallenge", 156, 175},
    {EventButtonInfo::COLLABO, "ui_collabomission_button", "anm_button_collabomission/button_act_collabo", 156, 175},
    {EventButtonInfo::GOGO_POMU, "ui_menu_gogo_pomupomu_button", "", 156, 175},
    {EventButtonInfo::DRUM_PARTY, "ui_menu_main", "anm_button_dramparty/button_act_dramparty", 156, 210},
    {EventButtonInfo::GREE_ADS, "ui_menu_main", "anm_button_gree_ads/button_wait_gree_ads", 156, 175},
    {26, "ui_menu_recommend_button", "anm_button_recommend/button_act_recommend", 180, 180},
};
// The look of every type without an entry in ROW_LOOKS, and of an index that has no row.
constexpr RowLook EVENT_LOOK = {EventButtonInfo::EVENT, "ui_menu_main", "anm_eventbutton/button_act", 156, 175};

const RowLook& lookOf(int type)
{
    for (const RowLook& look : ROW_LOOKS)
        if (look.type == type)
            return look;
    return EVENT_LOOK;
}

// The companion mission's button looks by its level.
std::string gogoAnimation(int work)
{
    switch (work) {
    case 1:
        return "anm_button_gogo_pomupomu/button_wait_gogo_pomupomu_a";
    case 2:
        return "anm_button_gogo_pomupomu/button_wait_gogo_pomupomu_b";
    case 3:
        return "anm_button_gogo_pomupomu/button_wait_gogo_pomupomu_c";
    // A level outside 1 to 3 has no animation and yields an empty name.
    default:
        return "";
    }
}

// The taller rows stand higher in their cell.
bool isTallRow(int type)
{
    return type == EventButtonInfo::FEST || type == EventButtonInfo::CRAFT || type == EventButtonInfo::ITEM_RANKING ||
           type == EventButtonInfo::DRUM_PARTY;
}

// Null for an index outside the rows: with three rows, 2 gives the last one while 3 and -1 give
// null. The source's methods and the touch handler rely on this instead of checking ranges
// themselves.
EventButtonInfo* rowAt(ssize_t idx)
{
    return idx >= 0 && static_cast<size_t>(idx) < g_rows.size() ? g_rows[static_cast<size_t>(idx)].get() : nullptr;
}

class EventListButtonDataSource : public _ListDataSource
{
  public:
    ssize_t numberOfCellsInTableView(engine::ui::TableView* /*table*/) override
    {
        return static_cast<ssize_t>(g_rows.size());
    }
    // The size follows the row's type, so a FEST row is 156 by 210 where an ordinary event row is
    // 156 by 175.
    engine::Size tableCellSizeForIndex(engine::ui::TableView* /*table*/, ssize_t idx) override
    {
        const EventButtonInfo* row = rowAt(idx);
        const RowLook& look = lookOf(row ? row->getType() : EventButtonInfo::EVENT);
        return engine::Size(look.width, look.height);
    }
    engine::Size cellSizeForTable(engine::ui::TableView* /*table*/) override
    {
        return engine::Size(EVENT_LOOK.width, EVENT_LOOK.height);
    }
    std::string getDataKey(ssize_t idx) override
    {
        const EventButtonInfo* row = rowAt(idx);
        return lookOf(row ? row->getType() : EventButtonInfo::EVENT).dataKey;
    }
    std::string getAnmName(ssize_t idx) override
    {
        const EventButtonInfo* row = rowAt(idx);
        if (row && row->getType() == EventButtonInfo::GOGO_POMU)
            return gogoAnimation(row->getWork());
        return lookOf(row ? row->getType() : EventButtonInfo::EVENT).animation;
    }
    void playerSetting(AnimationPlayer* player, ssize_t idx) override
    {
        EventButtonInfo* row = rowAt(idx);
        if (!player || !row)
            return;
        // The copy must be tied to this cell's player before its button is made, and the menu is
        // asked for only after that.
        row->setPlayer(player);
        row->makeButton();
        // The list must still drag when a touch begins on a button.
        if (SS5Menu* menu = player->getMenu())
            if (engine::EventListenerTouchOneByOne* listener = menu->getTouchListener())
                listener->setSwallowTouches(false);
        // The 210-high rows are placed at half their height, 105; the others, the 180-high one
        // included, stand at 70.
        player->setPosition(100, isTallRow(row->getType()) ? 105 : 70);
        row->update();
        // The repeating action belongs to the cell's player and captures the index, not the row,
        // because updateListData destroys the row objects. Each tick looks the row up again: if
        // five rows became three, a tick for index 4 finds null and does nothing.
        player->runAction(engine::RepeatForever::create(engine::Sequence::create(
            engine::DelayTime::create(REFRESH_SECONDS), engine::CallFunc::create([idx] {
                if (EventButtonInfo* shown = rowAt(idx))
                    shown->update();
            }))));
    }
};

} // namespace

EventListButtonDialog*
EventListButtonDialog::createWithEventButtonInfoList(const std::vector<EventButtonInfo*>* buttons)
{
    auto* dialog = new EventListButtonDialog();
    if (!dialog->initWithEventButtonInfoList(buttons)) {
        delete dialog;
        return nullptr;
    }
    dialog->autorelease();
    return dialog;
}

EventListButtonDialog::~EventListButtonDialog()
{
    // The vectors outlive the dialog, so without this the copied buttons and their callbacks would
    // stay until the next list is opened.
    g_rows.clear();
    g_actions.clear();
}

const std::vector<std::unique_ptr<EventButtonInfo>>& EventListButtonDialog::getRows()
{
    return g_rows;
}

bool EventListButtonDialog::initWithEventButtonInfoList(const std::vector<EventButtonInfo*>* buttons)
{
    // Just the pointer is kept; updateListData reads the map's current buttons through it on each
    // call.
    _buttons = buttons;
    if (!UiListBaseDialog::init())
        return false;
    if (_list)
        _list->setBounceable(false);
    // Comes after the base init so that a list made there is reloaded with the rows, and before
    // the scroll bar, which is then created over a filled list.
    updateListData();
    if (_list)
        _scrollBar = ScrollBarView::createWithView(_list, ScrollBarView::BAR_VERTICAL);
    return true;
}

void EventListButtonDialog::getButtonSettings(std::vector<ButtonResult>& settings)
{
    settings.push_back({"more_1", "button_more_close", E_RESULT_OK});
}

// Without the layout part there is no list; the callers of _list in this class therefore test it
// for null.
engine::ui::TableView* EventListButtonDialog::makeListLayer()
{
    const std::string layout = getLayoutName();
    if (!_mainPlayer || !_mainPlayer->spriteOfPart(layout))
        return nullptr;
    return createListLayer(this, new EventListButtonDataSource(), engine::ui::ScrollView::Direction::VERTICAL,
                           _mainPlayer->playerOfPart(layout));
}

void EventListButtonDialog::updateListData()
{
    g_rows.clear();
    g_actions.clear();
    if (_buttons) {
        for (const EventButtonInfo* button : *_buttons) {
            if (!button || button->getType() == EventButtonInfo::RETURN ||
                button->getType() == EventButtonInfo::EVENT_LIST)
                continue;
            // A copy, so that clearing the callback below leaves the map's own button working.
            auto row = std::make_unique<EventButtonInfo>(*button);
            // The callback has to be saved before the row's is set to null. Both vectors grow once
            // for each button kept, so a skipped one leaves no gap: from A, RETURN, B the rows are
            // A and B, and B's tap is at index 1.
            g_actions.push_back(row->getCallback());
            row->setCallback(nullptr);
            g_rows.push_back(std::move(row));
        }
    }
    if (_list)
        _list->reloadData();
}

// The new copy is made before the old selection is released, so passing the current selection
// itself works too.
void EventListButtonDialog::setSelectEventButtonInfo(const EventButtonInfo* button)
{
    _selected = button ? std::make_unique<EventButtonInfo>(*button) : nullptr;
}

void EventListButtonDialog::tableCellTouched(engine::ui::TableView* /*table*/, engine::ui::TableViewCell* cell)
{
    // The touched button's name is reset first, even when the touch is then refused.
    if (auto* row = dynamic_cast<ListViewCell*>(cell))
        row->setTouchedButton("");
    // A missing cell becomes -1, for which rowAt gives null and the touch is dropped.
    const ssize_t idx = cell ? cell->getIdx() : -1;
    const EventButtonInfo* row = rowAt(idx);
    if (!isTapable() || !row)
        return;
    setSelectEventButtonInfo(row);
    // The row was copied with its callback emptied, so the real tap is restored here. The index is
    // valid in g_actions because rowAt accepted it and both vectors have the same length.
    _selected->setCallback(g_actions[static_cast<size_t>(idx)]);
    // Closing comes last, so that whoever handles the result finds the selection complete.
    close(E_RESULT_OK);
}
