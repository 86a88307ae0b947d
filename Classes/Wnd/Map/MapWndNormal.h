#pragma once
// The map window of the main world: a vertical strip of areas, one per map of
// kind 0 between the two end pieces 0 (bottom) and 999 (top), each carrying
// its stages. Only three areas are built at a time; they stream as the player
// scrolls. The next locked area waits behind a cloud and a sign whose tap
// opens the unlock dialogs; the area mission button follows the area in view.

#include "Http/HttpData.h"
#include "Wnd/Map/MapWnd.h"

#include <cstdint>
#include <map>
#include <memory>
#include <vector>

class MapBagButton;
class MapPouchData;
class MapPouchGetData;
class MapPouchStageData;

class MapWndNormal : public MapWnd
{
  public:
    /// Height of one area, and the content above the areas (pixels).
    static constexpr float AREA_HEIGHT = 1334.0f;
    static constexpr float CONTENT_MARGIN = 800.0f;
    /// Area ids of the two end pieces.
    static constexpr int BOTTOM_AREA = 0;
    static constexpr int TOP_AREA = 999;

    /// A normal map window of a create code; null when init fails.
    static MapWndNormal* createWithCode(ECreateCode code);
    ~MapWndNormal() override;

    bool initWithCode(ECreateCode code) override;
    [[nodiscard]] std::string getDataKey() override { return "ui_menu_main"; }
    [[nodiscard]] std::string getMenuName() override { return "map/map"; }
    [[nodiscard]] std::string getFooterName() override { return "menu_footer_menu_footer_1"; }
    void scrollViewDidScroll(engine::ui::ScrollView* view) override;
    [[nodiscard]] bool isGreatFlagMode(int mapId) override;
    [[nodiscard]] bool isUnlockedStage(int stageId) override;
    /// The Y of the area player of a map id.
    [[nodiscard]] float getMapPosition(int mapId) override;
    [[nodiscard]] engine::Size getMapSize(int mapId) override;
    /// The icons of the friends recorded on an area's stages and unlock spot, where the area is built.
    void updateFriendIcon(int areaId) override;
    /// Records every friend but me and those of a stage-overtake notice: on its stage, or, waiting on the
    /// bridge, at the unlock spot of the next area.
    void updateFriendIconInfo() override;
    /// An area's unlock board: its sign while it is locked, else the spot the sign held (its bridge).
    [[nodiscard]] engine::Node* getUnlockBoardNode(int mapId) override;
    [[nodiscard]] MapInfo::EMapType getMapType() override { return MapInfo::NORMAL; }
    [[nodiscard]] int getStageStarCount(int stageId) override;
    /// The sign of the next area opens and waits for its tap.
    void makeMapUnlockButton(int mapId) override;
    void setUpButtonTutorialForSubMap(int tutorialId) override;
    /// The world's minimap button for its tutorial; other tutorials as the base.
    AnimationPartSprite* getButtonForTutorial(int tutorialId) override;
    engine::Node* getTutorialFocusPartForSubMap(int tutorialId, EFocusAnime& anime) override;
    /// The flag gain of the stage just played, then the bag it won opens.
    void playFlagOnStageBtn(const Continuation& next) override;

    // --- streaming ---

    /// Builds the three areas wanted at a scroll height (pixels from the bottom) and releases the others.
    void refreshArea(float y);
    /// The area ids built now, in their order.
    [[nodiscard]] const std::vector<int>& getLoadedAreas() const { return _loadedAreas; }
    /// Builds an area: its art, river, clouds and sign when locked, bridge, and stage buttons.
    void makeArea(int mapId);
    /// Drops an area's stage buttons and players and its animation data.
    void releaseArea(int mapId);
    /// The area whose mission button shows (0 before the first).
    [[nodiscard]] int getMissionArea() const { return _missionArea; }
    void setAreaMissionButton(int mapId);
    void updateAreaMissionButton();

    // --- reward bags ---

    /// While bags are offered: makes the missing ones and hangs those of the area's stages on the map.
    void updateMapBag(int mapId);
    /// A new bag of a stage with a valid offer, entered in the bags; its player, or null.
    AnimationPlayer* makeMapBag(int stageId);
    /// After a play that won a bag: it opens and the rewards show; done runs when they are closed, at once
    /// when no bag was won.
    void dispOpenMapBag(const Continuation& done);
    /// The bag of a stage, or null.
    [[nodiscard]] MapBagButton* getMapBag(int stageId) const;

    // --- the skip airship and the dojo button ---

    /// The airship of an area when it is the area I skip from (null for every other area).
    AnimationPlayer* makeSkipAirShip(int mapId);
    /// The airships fly away (a skip ticket was got).
    void leaveSkipAirShip();
    /// The dojo button above the top end piece, made once.
    void makeDojoButton();
    /// The dojo button's player, or null.
    [[nodiscard]] AnimationPlayer* getDojoButton() const;

    // --- unlocking the next area ---

    /// Opens the dialog that offers the ways to unlock the area.
    virtual void dispUnlockDialog(int mapId);
    /// The choice of an unlock dialog: 201 friends, 501 to 504 unlock by type, 505 earn flags first.
    virtual void onCloseMapUnlockDialog(int code, int mapId);
    /// Sends the unlock; on success updates my player and runs the continuation, on failure closes with 901.
    void reqMapUnlock(int mapId, int unlockType, const Continuation& next);
    /// The bridge and cloud animation of a just unlocked area, then onMapUnlocked.
    void playUnlockAnimation(int mapId);
    void onMapUnlocked(int mapId);
    /// The sign waiting for a tap, or null.
    [[nodiscard]] AnimationPlayer* getUnlockSign() const { return _unlockSign; }
    /// The minimap button's player, or null.
    [[nodiscard]] AnimationPlayer* getMinimapButton() const { return _minimapButton; }
    /// The node holding every area's players.
    [[nodiscard]] engine::Node* getMapNode() const { return _mapNode; }

  protected:
    MapWndNormal();

    // What the area maps differ in (the dinner map answers its own): area ids by their number from the
    // bottom (0 the bottom end), file names, depths, unlocks, stages and the request that unlocks.
    [[nodiscard]] virtual int areaIdOfNumber(int number) const { return number; }
    [[nodiscard]] virtual int areaNumberOf(int mapId) const { return mapId; }
    [[nodiscard]] virtual std::string areaDataKey(int mapId) const;
    [[nodiscard]] virtual std::string areaMotion(int mapId) const;
    [[nodiscard]] virtual int areaZ(int mapId) const { return -mapId; }
    [[nodiscard]] virtual int signNodeZ(int mapId) const { return 2 - mapId; }
    [[nodiscard]] virtual const char* riverMotion() const { return "river_sample_1/river"; }
    [[nodiscard]] virtual bool isAreaUnlocked(int mapId) const;
    [[nodiscard]] virtual std::vector<int> stageIdsOf(int mapId) const;
    /// The area of the stage last played on this map kind, 0 for none.
    [[nodiscard]] virtual int lastPlayedArea() const;
    /// Whether an area's animation data goes with the area (the dinner map keeps its end pieces').
    [[nodiscard]] virtual bool dropsAreaData(int /*mapId*/) const { return true; }
    [[nodiscard]] virtual int areaMissionTutorial() const { return 190101; }
    virtual void storeScrollOffset(float offsetY);
    /// Whether the next area's unlock is due: the stage after my cleared one exists and is locked.
    [[nodiscard]] virtual bool isNextAreaWaiting() const;
    /// The stage and area of my own icon after a create code.
    virtual void placeMyIcon();
    /// Sends the unlock request of an area.
    virtual void sendUnlock(int mapId, int unlockType, const HttpData::Callback& callback);
    /// My player after an accepted unlock.
    virtual void applyUnlock(int mapId, int unlockType);
    /// The stage buttons the unlock opened; done makes the map tappable again.
    virtual void playUnlockedStages(int mapId, const Continuation& done);
    /// The area of a stage of this map kind, 0 without its row.
    [[nodiscard]] virtual int areaOfStage(int stageId) const;
    /// The area of the stage after a stage of this map kind, 0 when there is none.
    [[nodiscard]] virtual int areaOfNextStage(int stageId) const;

    // Where the bags' offers come from and how they stand (the dinner map has its own pouches).
    [[nodiscard]] virtual const MapPouchData* runningPouch() const;
    [[nodiscard]] virtual const MapPouchData* pouchOf(int64_t seq) const;
    [[nodiscard]] virtual const std::map<int, std::unique_ptr<MapPouchStageData>>& pouchStages() const;
    [[nodiscard]] virtual const MapPouchStageData* validPouchStage(int stageId) const;
    [[nodiscard]] virtual const MapPouchGetData* pouchGot(int stageId) const;
    /// Depth of the bag of the index-th stage (from 0) of its area.
    [[nodiscard]] virtual int bagZ(int /*index*/) const { return 120; }
    /// The stage whose bag a play of the last played stage won.
    [[nodiscard]] virtual int bagStageAfterPlay() const;
    /// The stage value the bag's contents list shows.
    [[nodiscard]] virtual int bagListStageValue(int stageId) const;
    /// Whether a bag's tap also opens its stage's dialog (when the stage's area is unlocked).
    [[nodiscard]] virtual bool bagOpensStage() const { return false; }
    /// Whether a new bag blinks.
    [[nodiscard]] virtual bool bagBlinks() const { return false; }
    /// Whether an area's mission has a reward to take, and whether all its missions are done.
    [[nodiscard]] virtual bool hasUnreceivedAreaMission(int mapId) const;
    [[nodiscard]] virtual bool isAreaMissionDone(int mapId) const;
    /// Whether the map has the skip airship, the dojo button and the companion mission (the main world's
    /// only).
    [[nodiscard]] virtual bool hasWorldButtons() const { return true; }
    /// Whether the next area's sign plays its opening before it waits for a tap.
    [[nodiscard]] virtual bool signOpensFirst() const { return true; }

  private:
    void initMap();
    /// The minimap button over the menu.
    void initButton();
    void onMinimapTapped();
    /// The complete-unlock dialog of a video-unlock area opens once the video unlock's tutorial has ended.
    void waitVideoUnlockTutorial(int mapId);
    /// The complete-unlock dialog in front, any close but cancel being the video unlock.
    void openVideoUnlockDialog(int mapId);
    void playMissionButton(const char* part, const char* motion, int mapId, const std::function<void()>& end);
    void setUpMissionActButton();

    void onBagTapped(int stageId);
    void onSkipAirShipTapped();
    /// The start dialog of a trial stage.
    void openTrialStageDialog(int stageId);
    /// Where a stage's bag stands in the map node, from its stage button.
    [[nodiscard]] bool bagPosition(int stageId, engine::Vec2& at) const;
    /// Whether a stage carries a bag still to be taken (a friend icon there gives way to it).
    [[nodiscard]] bool hasBagToTake(int stageId) const;
    /// The friend icons of a released area leave the map; their friends stay recorded.
    void releaseFriendIcons(int mapId);

    std::vector<int> _loadedAreas;
    std::map<int, std::unique_ptr<MapBagButton>> _mapBags;
    engine::Node* _mapNode = nullptr;
    bool _firstAreas = false;
    int _missionArea = 0;
    AnimationPlayer* _unlockSign = nullptr;
    AnimationPlayer* _minimapButton = nullptr;

  protected:
    bool _firstAreasBuilding() const { return _firstAreas; }
};
