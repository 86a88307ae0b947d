#pragma once
// The map window of the main world: a vertical strip of areas, one per map of
// kind 0, each carrying its stages. The areas, their unlock flow, the friend
// icons and the minimap are the main world's own.

#include "Wnd/Map/MapWnd.h"

class MapWndNormal : public MapWnd
{
  public:
    /// Height of one area, and the content's margin above the areas (pixels).
    static constexpr float AREA_HEIGHT = 1334.0f;
    static constexpr float CONTENT_MARGIN = 800.0f;

    /// A normal map window of a create code; null when init fails.
    static MapWndNormal* createWithCode(ECreateCode code);
    ~MapWndNormal() override;

    bool initWithCode(ECreateCode code) override;
    [[nodiscard]] std::string getDataKey() override { return "ui_menu_main"; }
    [[nodiscard]] std::string getMenuName() override { return "map/map"; }
    [[nodiscard]] std::string getFooterName() override { return "menu_footer_menu_footer_1"; }
    [[nodiscard]] bool isGreatFlagMode(int mapId) override;
    [[nodiscard]] bool isUnlockedStage(int stageId) override;
    /// The Y of the area of a map id.
    [[nodiscard]] float getMapPosition(int mapId) override;
    [[nodiscard]] engine::Size getMapSize(int mapId) override;
    void updateFriendIcon(int /*areaId*/) override {}
    void updateFriendIconInfo() override {}
    [[nodiscard]] MapInfo::EMapType getMapType() override { return MapInfo::NORMAL; }
    [[nodiscard]] int getStageStarCount(int stageId) override;

  protected:
    MapWndNormal();
};
