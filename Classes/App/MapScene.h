#pragma once
// The map scene: its create code chooses the map window (and the data fetched
// before it opens); the map window's close code chooses the next scene.

#include "App/BaseScene.h"
#include "Data/MapInfo.h"

#include <functional>
#include <vector>

class MapScene : public BaseScene
{
  public:
    /// The kind of map window the scene shows. Its numbers are the scene's own: convert with
    /// toMapType / toMapKind, never by number.
    enum class MapType : int {
        NORMAL = 0,
        EVENT = 1,
        FEST = 2,
        DOJO = 3,
        CRAFT = 4,
        DINNER = 5,
        SUGOROKU = 6,
    };
    /// What the scene fetches before the window opens; the rainbow-flag stages and the dinner info are each
    /// followed by their map's pouch stages (asked once per pouch period).
    enum class PreFetch { NONE, RAINBOW_FLAG_STAGES, DINNER_INFO, SUGOROKU_INFO };

    /// The map window and fetch for a create code: 1 normal (after the rainbow-flag stages), 2 event,
    /// 3 festival, 4 dojo, 5 craft, 6 dinner (after the dinner info), 7 board game (after the board-game
    /// info); any other code by the play's map kind, the normal map fetching the rainbow-flag stages
    /// first for codes 0 and 8 only.
    struct Choice
    {
        MapType type;
        PreFetch fetch;
    };
    [[nodiscard]] static Choice chooseMap(int createCode, MapInfo::EMapType playedKind);
    /// The one conversion between the play's map kind and the scene's window kind.
    [[nodiscard]] static MapType toMapType(MapInfo::EMapType kind);
    [[nodiscard]] static MapInfo::EMapType toMapKind(MapType type);
    /// Animation files loaded before the window of a kind is made.
    [[nodiscard]] static std::vector<std::string> getMapSsbpList(MapType type);

    /// Where a close of the map window leads: scene (ClearTextureCacheScene::SCENE) and create code;
    /// scene -1 for the title.
    struct Next
    {
        int scene;
        int createCode;
    };
    [[nodiscard]] static Next getNextScene(int closeCode);

    /// Makes the window of a map kind in place of the default (screens built elsewhere, tests).
    using MapWndFactory = std::function<BaseWnd*(MapType type, ECreateCode code)>;
    static void setMapWndFactory(MapWndFactory factory);
    /// The game's own window of a map kind (a plain screen for kinds without one).
    static BaseWnd* createMapWnd(MapType type, ECreateCode code);
    /// Replaces the server requests a map makes before it opens (tests); empty: the server client's.
    using Fetcher = std::function<void(PreFetch fetch, std::function<void()> then)>;
    static void setFetcher(Fetcher fetcher);

    [[nodiscard]] static engine::Scene* createScene(ECreateCode code);
    [[nodiscard]] const char* getSceneName() const override { return "MapScene"; }
    [[nodiscard]] MapType getMapType() const { return _mapType; }

  protected:
    MapScene() = default;
    void startScene() override;
    BaseWnd* createWnd() override;
    void onWndClosed(EResultCode code) override;

  private:
    MapType _mapType = MapType::NORMAL;
};
