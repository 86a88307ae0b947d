#pragma once
// The minimap of a map kind: its areas from the newest down, each with its
// flag progress and mission badge, a dojo row on top of the normal map, and
// the buttons between the normal and the dinner map. Tapping a row closes
// with 507 after storing the area to scroll to (-1: the top of the map); the
// switch buttons close with 401 (normal map) and 408 (dinner map).

#include "Data/MapInfo.h"
#include "UI/UiListBaseDialog.h"

#include <string>
#include <vector>

class MinimapDialog : public UiListBaseDialog
{
  public:
    /// Row values: the dojo row, a dot spacer; any other value is a map id.
    static constexpr int ROW_DOJO = -1;
    static constexpr int ROW_SPACER = 0;

    /// The minimap of a kind opened at an area; null when init fails.
    static MinimapDialog* createWithMapType(MapInfo::EMapType mapType, int mapId);
    bool initWithMapType(MapInfo::EMapType mapType, int mapId);

    [[nodiscard]] MapInfo::EMapType getMapType() const { return _mapType; }
    void setMapType(MapInfo::EMapType mapType) { _mapType = mapType; }
    [[nodiscard]] int getMapId() const { return _mapId; }
    void setMapId(int mapId) { _mapId = mapId; }
    /// The rows shown, top first.
    [[nodiscard]] static const std::vector<int>& getRows();

    /// Rebuilds the rows and reloads the list where it stood.
    void updateListData();
    engine::ui::TableView* makeListLayer() override;
    void tableCellTouched(engine::ui::TableView* table, engine::ui::TableViewCell* cell) override;
    void setEnabledAllButtonAction(bool enabled) override;
    AnimationPartSprite* getButtonForTutorial(int tutorialId) override;
    engine::Node* getTutorialFocusPart(int tutorialId, EFocusAnime& anime) override;

  protected:
    MinimapDialog() = default;
    std::string getSsbpPath() override { return "ui/ui_menu_main.ssbp"; }
    std::string getDataKey() override { return "ui_menu_main"; }
    std::string getSsaeName() override { return "anm_minimap"; }
    std::string getMotionName() override { return "minimap"; }
    [[nodiscard]] static const char* getLayoutName() { return "minimap_minimap_1"; }
    [[nodiscard]] AnimationPlayer* getLayout();

  private:
    MapInfo::EMapType _mapType = MapInfo::NORMAL;
    int _mapId = 0;
    bool _buttonsActive = true;
};
