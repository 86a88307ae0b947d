/*
 * Fills one static row list, GardeningPomuDataSource::rows(), and builds the dialog around it:
 * setPomuList writes the cells that can be grown now, while the list, the empty text, the tap
 * handling and the tutorial start read them back. After a refill the table shows the new rows only
 * once reloadList has run. Events for a gardening result and a finished tutorial trigger such
 * refills. A tap grows nothing here; it is sent on as an event carrying the character, line and
 * step.
 */
#include "Dialog/Garden/GardenStrageDialog.h"

#include "App/GameManager.h"
#include "App/PlayerData.h"
#include "Core/CommonUtil.h"
#include "Core/EventManager.h"
#include "Core/EventName.h"
#include "Data/GardeningInfo.h"
#include "Data/PomuInfo.h"
#include "Data/TutorialInfo.h"
#include "Dialog/Garden/GardeningPomuDataSource.h"
#include "Dialog/Garden/GardeningRule.h"
#include "Dialog/Option/OptionTutorialIndexDialog.h"
#include "Master/GardeningTreeMast.h"
#include "Master/PomuMast.h"
#include "UI/ListLayer.h"
#include "UI/ListViewCell.h"
#include "UI/Player/AnimationPlayer.h"
#include "UI/ScrollBarView.h"
#include "UI/UIManager.h"

#include "engine/Event.h"
#include "engine/Value.h"

#include <algorithm>

namespace {

constexpr const char* LIST_PART = "garden_list";
constexpr int HELP_PAGE = 9;

} // namespace

// Ids do not follow the slot order: set_item_b_1 shows material 13 and set_item_c_1 shows 12, so
// an id cannot be worked out from a slot's position.
const GardenStrageDialog::StockSlot GardenStrageDialog::STOCK_SLOTS[11] = {
    {"set_item_a_1", 11}, {"set_item_b_1", 13},  {"set_item_c_1", 12}, {"set_item_a_2", 21},
    {"set_item_b_2", 23}, {"set_item_c_2", 22},  {"set_item_a_3", 31}, {"set_item_b_3", 33},
    {"set_item_c_3", 32}, {"set_item_f_1", 101}, {"set_item_f_2", 102}};

// When init fails the object is deleted at once, which also runs the destructor and empties the
// shared rows. On success the dialog is autoreleased, so the caller does not own it.
GardenStrageDialog* GardenStrageDialog::create()
{
    auto* dialog = new GardenStrageDialog();
    if (!dialog->init()) {
        delete dialog;
        return nullptr;
    }
    dialog->autorelease();
    return dialog;
}

// The rows are static and would outlive the dialog, along with their pointers to master rows, so
// they are emptied here.
GardenStrageDialog::~GardenStrageDialog()
{
    GardeningPomuDataSource::rows().clear();
}

void GardenStrageDialog::getButtonSettings(std::vector<ButtonResult>& settings)
{
    settings.push_back({nullptr, "button_common_close2_2", E_RESULT_CANCEL});
}

// Null until the main player exists and has the list part; makeListLayer and setListEmptyMsg both
// rely on that check.
AnimationPlayer* GardenStrageDialog::listPlayer()
{
    return _mainPlayer && _mainPlayer->spriteOfPart(LIST_PART) ? _mainPlayer->playerOfPart(LIST_PART)
                                                               : nullptr;
}

bool GardenStrageDialog::init()
{
    // Filled before the base init, so a list built during it already finds its rows.
    setPomuList();
    if (!UiListBaseDialog::init())
        return false;
    // _list can be null, since makeListLayer returns null without its panel; the dialog then opens
    // without a scroll bar.
    if (_list)
        _scrollBar = ScrollBarView::createWithView(_list, ScrollBarView::BAR_VERTICAL_TRACK);
    if (_mainPlayer)
        makeButton(_mainPlayer, "button_common_info", [this](AnimationPartSprite*) {
            openDialogToFront(OptionTutorialIndexDialog::createWithPage(HELP_PAGE), nullptr);
        });
    setStrage();
    setListEmptyMsg();
    _eventManager.addListener(EventName::EVENT_GARDENING_RESULT, [this](engine::EventCustom*) {
        setPomuList();
        reloadList();
    });
    _eventManager.addListener(EventName::EVENT_TUTORIAL_START, [this](engine::EventCustom* event) {
        // The cast is unchecked: whoever sends this event must pass an engine::Value as user data.
        // Null data is ignored, and so is every tutorial id but TUTORIAL_ROOM_BG.
        const auto* id = event ? static_cast<const engine::Value*>(event->getUserData()) : nullptr;
        if (id && id->asInt() == GardeningRule::TUTORIAL_ROOM_BG)
            close(E_RESULT_OK);
    });
    _eventManager.addListener(EventManager::EVENT_TUTORIAL_COMPLETED,
                              [this](engine::EventCustom*) { updateList(); });
    return true;
}

engine::ui::TableView* GardenStrageDialog::makeListLayer()
{
    AnimationPlayer* panel = listPlayer();
    if (!panel)
        return nullptr;
    // The new source carries no rows of its own; it reads the static vector, so it shows whatever
    // setPomuList last put there.
    return createListLayer(this, new GardeningPomuDataSource(), engine::ui::ScrollView::Direction::VERTICAL,
                           panel);
}

// The rows are cleared before the early return, so missing player or garden data gives an empty
// list instead of a stale one.
void GardenStrageDialog::setPomuList()
{
    std::vector<GardeningPomuDataSource::Row>& rows = GardeningPomuDataSource::rows();
    rows.clear();
    const PlayerData* mine = GameManager::getInstance()->getMyPlayerData();
    const GardeningInfo* garden = GardeningInfo::getInstance();
    if (!mine || !garden)
        return;
    std::vector<const PomuMast*> pomus = PomuInfo::getInstance()->getPomuMastVec();
    // Sorts a local copy, leaving the order in PomuInfo alone. Being stable, it keeps characters
    // with equal dispOrder in their original order.
    std::stable_sort(pomus.begin(), pomus.end(),
                     [](const PomuMast* a, const PomuMast* b) { return a->dispOrder < b->dispOrder; });
    for (const PomuMast* pomu : pomus) {
        if (!mine->getPlayerPomuData(pomu->pomuId) || !garden->GetGardeningTreeMast(pomu->gardeningTreeId))
            continue;
        for (int line = 1; line <= GardeningInfo::FLOWERBED_MAX_LINE; ++line) {
            for (int step = 1; step <= GardeningInfo::FLOWERBED_MAX_STEP; ++step) {
                const GardeningTreeMast* tree =
                    garden->getGardeningTreeMast(pomu->gardeningTreeId, line, step);
                if (!tree || GardeningRule::stateOf(pomu->pomuId, line, step) != GardeningRule::State::OPEN)
                    continue;
                // Each cell is checked against the stock on its own, nothing being set aside for
                // earlier rows. Two rows may count on the same materials, so growing one can make
                // the other invalid until the next refill.
                const GardeningMaterialGroupMast* group = GardeningRule::groupOf(tree);
                if (!group || !GardeningRule::isEnoughWithTutorial(group))
                    continue;
                rows.push_back({pomu->pomuId, tree, group});
            }
        }
    }
}

void GardenStrageDialog::setStrage()
{
    AnimationPlayer* panel = _mainPlayer && _mainPlayer->spriteOfPart("garden_strage")
                                 ? _mainPlayer->playerOfPart("garden_strage")
                                 : nullptr;
    if (!panel)
        return;
    for (const StockSlot& slot : STOCK_SLOTS) {
        if (!panel->spriteOfPart(slot.part))
            continue;
        AnimationPlayer* item = panel->playerOfPart(slot.part);
        UIManager::changeGardeningMaterialIcon(item, "ui_gifticon_dummy", slot.materialId);
        if (item->spriteOfPart("num_4digit"))
            CommonUtil::SetNumberCellRight(item->playerOfPart("num_4digit"),
                                           GardeningRule::stockWithTutorial(slot.materialId), 4);
    }
}

void GardenStrageDialog::setListEmptyMsg()
{
    if (AnimationPlayer* panel = listPlayer())
        panel->setPartVisible("ui_garden_txt_list-empty", GardeningPomuDataSource::rows().empty());
}

void GardenStrageDialog::reloadList()
{
    // A ListLayer is refreshed through its own updateData; a plain table view falls back to
    // reloadData. The scroll bar follows last, once the list has its new rows.
    if (auto* list = dynamic_cast<ListLayer*>(_list))
        list->updateData();
    else if (_list)
        _list->reloadData();
    if (_scrollBar)
        _scrollBar->refresh();
}

// setPomuList has to come first, because the empty text and the list both read the rows it writes.
void GardenStrageDialog::updateList()
{
    setPomuList();
    setStrage();
    setListEmptyMsg();
    reloadList();
}

void GardenStrageDialog::opened()
{
    UiListBaseDialog::opened();
    const auto& rows = GardeningPomuDataSource::rows();
    // The tutorial starts only while its stock is in use and the first row's reward is a score-up;
    // with another reward or no rows the dialog opens as usual.
    if (!GardeningRule::isTutorialStock() || rows.empty() || !rows.front().tree ||
        rows.front().tree->commodityId != GardeningRule::COMMODITY_SCORE_UP)
        return;
    // Touch is switched off before the tutorial starts, so the list cannot be scrolled away from
    // the first row it points at.
    setTapable(false);
    if (_list)
        _list->setTouchEnabled(false);
    startTutorial(GardeningRule::TUTORIAL_GARDENING);
}

void GardenStrageDialog::tableCellTouched(engine::ui::TableView*, engine::ui::TableViewCell* cell)
{
    auto* row = dynamic_cast<ListViewCell*>(cell);
    if (!row)
        return;
    const ssize_t idx = row->getIdx();
    // The tutorial teaches the first row only.
    if (GardeningRule::isTutorialStock() && idx != 0)
        return;
    // The name is read once and then cleared, so a later touch on the cell outside the button does
    // not act on an old press.
    const std::string button = row->getTouchedButton();
    row->setTouchedButton("");
    const auto& rows = GardeningPomuDataSource::rows();
    if (button != GardeningPomuDataSource::OPEN_BUTTON || idx < 0 || static_cast<size_t>(idx) >= rows.size())
        return;
    const GardeningPomuDataSource::Row& chosen = rows[static_cast<size_t>(idx)];
    // Lines and steps count from 1, so the 0 and 0 sent for a row without a tree name no cell.
    EventManager::dispatchOpenGardenMainEvent(chosen.pomuId, chosen.tree ? chosen.tree->lineNo : 0,
                                              chosen.tree ? chosen.tree->stepNo : 0);
}

// Must name the same row and part as getButtonForTutorial, so that the spot highlighted is the
// button that can be pressed. Row 0 also matches the only index tableCellTouched accepts during
// the tutorial.
engine::Node* GardenStrageDialog::getTutorialFocusPart(int kind, EFocusAnime& focusAnime)
{
    if (kind != TUTORIAL_FOCUS_FIRST_ROW)
        return nullptr;
    focusAnime = FOCUS_ANIME_SMALL;
    AnimationPlayer* first = getDataSourcePlayer(ssize_t{0});
    return first ? first->spriteOfPart(GardeningPomuDataSource::OPEN_BUTTON) : nullptr;
}

AnimationPartSprite* GardenStrageDialog::getButtonForTutorial(int kind)
{
    if (kind != TUTORIAL_FOCUS_FIRST_ROW)
        return nullptr;
    AnimationPlayer* first = getDataSourcePlayer(ssize_t{0});
    return first ? first->getButton(GardeningPomuDataSource::OPEN_BUTTON) : nullptr;
}
