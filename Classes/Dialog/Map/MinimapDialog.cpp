/*
 * Lists the areas of one map kind as table rows and passes a tapped row on through MapInfo and a
 * close code. The rows are plain ints in a static vector shared with the data source:
 * updateListData writes it, the data source turns each value into a size, an animation and
 * contents, and tableCellTouched turns a tapped index back into a value. As this state outlives a
 * dialog, initWithMapType resets it before the base init and fills it afterwards, before looking
 * up the area to open at.
 */
#include "Dialog/Map/MinimapDialog.h"

#include "App/GameManager.h"
#include "App/PlayerData.h"
#include "Core/CommonUtil.h"
#include "Core/CommonUtilParts.h"
#include "Core/ResourcesManager.h"
#include "Data/DinnerInfo.h"
#include "Data/EventInfo.h"
#include "Master/MapMast.h"
#include "UI/ListLayer.h"
#include "UI/ListViewCell.h"
#include "UI/Player/AnimationPartSprite.h"
#include "UI/Player/AnimationPlayer.h"
#include "UI/ScrollBarView.h"
#include "UI/_ListDataSource.h"

#include <algorithm>

using commonutil::nestedPlayer;

namespace {

constexpr int EVENT_TYPE_DOJO = 16;
constexpr int DINNER_AREA_BASE = 100000;
constexpr float ROW_WIDTH = 460.0f;
constexpr float AREA_ROW_HEIGHT = 100.0f;
constexpr float DOJO_ROW_HEIGHT = 120.0f;
constexpr float SPACER_HEIGHT = 20.0f;
constexpr EResultCode CLOSE_SCROLL = static_cast<EResultCode>(507);
constexpr EResultCode CLOSE_NORMAL_MAP = static_cast<EResultCode>(401);
constexpr EResultCode CLOSE_DINNER_MAP = static_cast<EResultCode>(408);
constexpr int TUTORIAL_DINNER_BUTTON = 2012;
// Touched buttons that count as a tap on a row. A name added to getBtnVec has to be added here
// too, or tableCellTouched ignores it.
const char* const ROW_BUTTONS[] = {"button_minimap_area", "button_minimap_area_minimap_ar_1", "button_dojo_minimap",
                                   "button_dojo_minimap_reserve"};

// The rows of the open minimap and its kind, rebuilt by every updateListData.
std::vector<int>& rows()
{
    // The data source has no link to the dialog and reads the rows here, so the contents fit one
    // open minimap at a time.
    static std::vector<int> list;
    return list;
}
MapInfo::EMapType& rowsKind()
{
    static MapInfo::EMapType kind = MapInfo::NORMAL;
    return kind;
}

bool dojoActive()
{
    return EventInfo::getInstance()->getActiveEventData(EVENT_TYPE_DOJO, false) != nullptr;
}

int stageCount(int mapId)
{
    return static_cast<int>(GameManager::getInstance()->getStageMastList(mapId).size());
}

// Keeps no rows of its own: the methods that take an index start from valueAt, so after the shared
// vector changes the table has to be reloaded.
class MinimapMapIdDataSource : public _ListDataSource
{
  public:
    ssize_t numberOfCellsInTableView(engine::ui::TableView* /*table*/) override
    {
        return static_cast<ssize_t>(rows().size());
    }
    engine::Size tableCellSizeForIndex(engine::ui::TableView* /*table*/, ssize_t idx) override
    {
        const int row = valueAt(idx);
        return engine::Size(ROW_WIDTH, row == MinimapDialog::ROW_DOJO     ? DOJO_ROW_HEIGHT
                                       : row == MinimapDialog::ROW_SPACER ? SPACER_HEIGHT
                                                                          : AREA_ROW_HEIGHT);
    }
    std::string getDataKey() override { return "ui_menu_main"; }
    std::string getAnmName(ssize_t idx) override
    {
        const int row = valueAt(idx);
        if (row == MinimapDialog::ROW_SPACER)
            return "set_minimap/set_dot";
        if (row == MinimapDialog::ROW_DOJO)
            return dojoActive() ? "set_minimap/set_area_dojo" : "set_minimap/set_area_dojo_reserve";
        if (rowsKind() == MapInfo::DINNER)
            return "set_minimap/set_area_dinner";
        const PlayerData* me = GameManager::getInstance()->getMyPlayerData();
        if (!me || !me->isUnlockedMap(row))
            return "set_minimap/set_lock";
        // With 15 stages, 14 of them at three flags keep the normal look and the fifteenth
        // switches the row to the high one.
        return me->getFlagCount(row, 3) < stageCount(row) ? "set_minimap/set_area_normal" : "set_minimap/set_area_high";
    }
    void getBtnVec(std::vector<std::string>& parts) override
    {
        // No index is given here, so the names cover area and dojo rows alike; only the dojo name
        // depends on whether its event is active.
        parts.insert(parts.end(), {"button_minimap_area", "button_minimap_area_minimap_ar_1",
                                   dojoActive() ? "button_dojo_minimap" : "button_dojo_minimap_reserve"});
    }
    void playerSetting(AnimationPlayer* player, ssize_t idx) override
    {
        const int row = valueAt(idx);
        if (!player || row == MinimapDialog::ROW_SPACER || row == MinimapDialog::ROW_DOJO)
            return;
        ResourcesManager* resources = ResourcesManager::getInstance();
        if (rowsKind() == MapInfo::DINNER) {
            // The texture goes by the id less the base: row 100003 asks for area 3.
            player->changeCellMapTexture("ui_mission", resources->getAreaMissionTexture(row - DINNER_AREA_BASE, 3));
            const DinnerInfo* dinner = DinnerInfo::getInstance();
            // Filled by the call below along with the returned count. For 5 stages the completion
            // part needs 15 stars; 14 leave it hidden.
            int stages = 0;
            const int cleared = dinner->getMapStarChallengeMissionClearCount(row, stages);
            // Three challenge stars a stage complete the area.
            player->setPartVisible("ui_minimap_dinner_base_comp", cleared >= stages * 3);
            CommonUtil::SetNumberCellRight(nestedPlayer(player, "num_set_right_num_2digit_4"), cleared, 4);
            player->setPartVisible("ui_badge_fin", dinner->isAreaMissionComplete(row));
            return;
        }
        player->changeCellMapTexture("ui_mission", resources->getAreaMissionTexture(row, 0));
        const PlayerData* me = GameManager::getInstance()->getMyPlayerData();
        if (!me)
            return;
        if (me->isUnlockedMap(row)) {
            const int stages = stageCount(row);
            const int flags = me->getFlagCount(row, 3);
            CommonUtil::SetNumberCellRight(nestedPlayer(player, "num_set_right_num_2digit_1"), flags, 4);
            // The two higher counts are filled only once the stages all have three flags. Testing
            // stages > 0 keeps an area without stages from passing as 0 >= 0.
            if (stages > 0 && flags >= stages) {
                const int high = me->getFlagCount(row, 4);
                const int rainbow = me->getFlagCount(row, 5);
                CommonUtil::SetNumberCellRight(nestedPlayer(player, "num_set_right_num_2digit_2"), high, 4);
                CommonUtil::SetNumberCellRight(nestedPlayer(player, "num_set_right_num_2digit_3"), rainbow, 4);
                // Each mark needs its level on the whole area: of 15 stages, 15 high and 9 rainbow
                // show the first mark and hide the second.
                player->setPartVisible("ui_minimap_flagcomp_high", high >= stages);
                player->setPartVisible("ui_minimap_flagcomp_rainbow", rainbow >= stages);
            }
        }
        // Outside the unlock test, so the badge of a locked area is set as well.
        player->setPartVisible("ui_badge_fin", me->isAreaMissionComplete(row));
    }

  private:
    static int valueAt(ssize_t idx)
    {
        // An index outside the rows reads as a spacer, which needs no data, instead of reaching
        // past the vector. The negative test comes first because the cast would turn -1 into a
        // huge number.
        return idx < 0 || static_cast<size_t>(idx) >= rows().size() ? MinimapDialog::ROW_SPACER
                                                                     : rows()[static_cast<size_t>(idx)];
    }
};

} // namespace

const std::vector<int>& MinimapDialog::getRows()
{
    return rows();
}

MinimapDialog* MinimapDialog::createWithMapType(MapInfo::EMapType mapType, int mapId)
{
    auto* dialog = new MinimapDialog();
    if (!dialog->initWithMapType(mapType, mapId)) {
        delete dialog;
        return nullptr;
    }
    dialog->autorelease();
    return dialog;
}

bool MinimapDialog::initWithMapType(MapInfo::EMapType mapType, int mapId)
{
    _mapType = mapType;
    rowsKind() = mapType;
    // The vector may still hold the areas of the last minimap; a list built during the base init
    // has to find it empty.
    rows().clear();
    if (!UiListBaseDialog::init())
        return false;
    makeButton(getLayout(), "button_minimap_minimap_1", nullptr);
    updateListData();
    const auto found = std::find(rows().begin(), rows().end(), mapId);
    auto* list = dynamic_cast<ListLayer*>(_list);
    // 0 is also the value of a spacer, so without the first test a call without an area would
    // scroll to the first dot. An area that is not listed leaves the offset alone.
    if (mapId != 0 && found != rows().end() && list) {
        const ssize_t n = found - rows().begin();
        // With a view 800 high and a row offset of 1000, y is 800 - 1000 - 120 = -320.
        float y = list->getViewSize().height - list->getOffsetFromIndex(n).y - DOJO_ROW_HEIGHT;
        // On the normal map index 2 is the topmost area, right after the dojo row and its spacer;
        // its -320 would become -480.
        if (n == 2)
            y -= 160.0f;
        list->setContentOffset(engine::Vec2(list->getContentOffset().x, y), false);
    }
    if (_list)
        _scrollBar = ScrollBarView::createWithView(_list, ScrollBarView::BAR_VERTICAL);
    AnimationPlayer* main = getMainPlayer();
    if (GameManager::getInstance()->isValidDinnerMap()) {
        makeButtonWithResultCode(main, "button_minimap_normal", CLOSE_NORMAL_MAP);
        // Each switch button is enabled only while the other kind is shown, so the current map
        // cannot be picked again.
        main->enabledButton("button_minimap_normal", mapType != MapInfo::NORMAL);
        makeButtonWithResultCode(main, "button_minimap_dinner", CLOSE_DINNER_MAP);
        main->enabledButton("button_minimap_dinner", mapType != MapInfo::DINNER);
    } else if (main) {
        main->setPartVisible("button_minimap_normal", false);
        main->setPartVisible("button_minimap_dinner", false);
    }
    makeButtonWithResultCode(getLayout(), "button_minimap_minimap_close_1", E_RESULT_OK);
    return true;
}

AnimationPlayer* MinimapDialog::getLayout()
{
    AnimationPlayer* main = getMainPlayer();
    AnimationPlayer* layout = main ? main->playerOfPart(getLayoutName()) : nullptr;
    // Falls back to the main player when the layout part is not found.
    return layout ? layout : main;
}

void MinimapDialog::updateListData()
{
    std::vector<int>& list = rows();
    list.clear();
    // A negative limit means no limit: the dinner map lists its areas whether or not they are
    // open.
    int limit = -1;
    if (_mapType == MapInfo::NORMAL) {
        list.push_back(ROW_DOJO);
        list.push_back(ROW_SPACER);
        const PlayerData* me = GameManager::getInstance()->getMyPlayerData();
        // One more than the unlocked id, so the next area to open is listed too: 7 gives rows up
        // to 8. Without player data the limit is 1.
        limit = (me ? me->getUnlockedMapId() : 0) + 1;
    }
    const std::vector<const MapMast*> maps = MapInfo::getInstance()->getMapMastList(_mapType);
    // Walked from the back, so the last area of the master list comes out on top.
    for (auto it = maps.rbegin(); it != maps.rend(); ++it) {
        const int mapId = (*it)->mapId;
        if (limit >= 0 && mapId > limit)
            continue;
        list.push_back(mapId);
        // Area 1 gets no dot below it. With areas 1 and 2 within the limit the normal rows are -1,
        // 0, 2, 0, 1.
        if (mapId != 1)
            list.push_back(ROW_SPACER);
    }
    if (!_list)
        return;
    // The view stays where it was while the content changes height.
    const float oldHeight = _list->getContainer()->getContentSize().height;
    const engine::Vec2 offset = _list->getContentOffset();
    _list->reloadData();
    const float newHeight = _list->getContainer()->getContentSize().height;
    // Offset plus height stays the same: growing from 1000 to 1220 at y -300 gives -520, and both
    // add up to 700.
    _list->setContentOffset(engine::Vec2(offset.x, offset.y + (oldHeight - newHeight)), false);
}

engine::ui::TableView* MinimapDialog::makeListLayer()
{
    return createListLayer(this, new MinimapMapIdDataSource(), engine::ui::ScrollView::Direction::VERTICAL,
                           getLayout());
}

void MinimapDialog::tableCellTouched(engine::ui::TableView* /*table*/, engine::ui::TableViewCell* cell)
{
    auto* row = dynamic_cast<ListViewCell*>(cell);
    // Row taps arrive through the table, so the state set by setEnabledAllButtonAction is checked
    // here as well.
    if (!row || !isTapable() || !_buttonsActive)
        return;
    const std::string& button = row->getTouchedButton();
    if (std::find(std::begin(ROW_BUTTONS), std::end(ROW_BUTTONS), button) == std::end(ROW_BUTTONS))
        return;
    const ssize_t idx = cell->getIdx();
    if (idx < 0 || static_cast<size_t>(idx) >= rows().size())
        return;
    // Stored before closing, because the close code does not say which row was tapped.
    MapInfo::getInstance()->setTargetScrollMapId(rows()[static_cast<size_t>(idx)]);
    close(CLOSE_SCROLL);
}

void MinimapDialog::setEnabledAllButtonAction(bool enabled)
{
    // The base call is followed by the list's own switch, so rows and scrolling stop and resume
    // together with the buttons.
    UiListBaseDialog::setEnabledAllButtonAction(enabled);
    _buttonsActive = enabled;
    if (_list)
        _list->setTouchEnabled(enabled);
}

AnimationPartSprite* MinimapDialog::getButtonForTutorial(int tutorialId)
{
    AnimationPlayer* main = getMainPlayer();
    return tutorialId == TUTORIAL_DINNER_BUTTON && main ? main->spriteOfPart("button_minimap_dinner") : nullptr;
}

engine::Node* MinimapDialog::getTutorialFocusPart(int /*tutorialId*/, EFocusAnime& anime)
{
    // Set before the player is looked up, so the caller gets an animation kind even when the
    // result is null.
    anime = FOCUS_ANIME_SMALL;
    AnimationPlayer* main = getMainPlayer();
    return main ? main->spriteOfPart("button_minimap_dinner") : nullptr;
}
