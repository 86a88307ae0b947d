#pragma once
// The map window of a timed map event: the event's one area animation with
// its stages, the event points in the header, the event-mission button and
// the remaining time, and on the map the event's reward objects: a treasure
// box per stage paying one reward a day, reward bags paying once, and the
// great-flag box. Everything else is the map base's. Main thread only.

#include "Http/EventGetRewardData.h"
#include "Wnd/Map/MapWnd.h"
#include "Wnd/Map/TreasureButton.h"

#include <map>
#include <memory>
#include <string>
#include <vector>

class EventAreaMissionButton;
class EventData;

class MapWndEvent : public MapWnd
{
  public:
    /// The map size of the event map (pixels).
    static constexpr float MAP_WIDTH = 750.0f;
    static constexpr float MAP_HEIGHT = 1624.0f;

    /// An event map window of a create code; null when init fails.
    static MapWndEvent* createWithCode(ECreateCode code);
    ~MapWndEvent() override;

    bool initWithCode(ECreateCode code) override;
    void opened() override;
    void close(EResultCode code) override;
    void update(float dt) override;

    [[nodiscard]] std::string getDataKey() override { return "ui_menu_main"; }
    [[nodiscard]] std::string getMenuName() override { return "map/map"; }
    [[nodiscard]] std::string getFooterName() override { return "menu_footer_menu_footer_1"; }
    void scrollViewDidScroll(engine::ui::ScrollView* view) override;
    [[nodiscard]] bool isGreatFlagMode(int mapId) override;
    [[nodiscard]] bool isUnlockedStage(int stageId) override;
    [[nodiscard]] float getMapPosition(int /*mapId*/) override { return 0; }
    [[nodiscard]] engine::Size getMapSize(int /*mapId*/) override { return engine::Size(MAP_WIDTH, MAP_HEIGHT); }
    void updateFriendIcon(int mapId) override;
    void updateFriendIconInfo() override;
    void playMyIcon(AnimationPlayer* icon, bool move) override;
    void playFlagOnStageBtn(const Continuation& next) override;
    void changeGreatFlagMode(int mapId, const Continuation& next) override;
    [[nodiscard]] MapInfo::EMapType getMapType() override { return MapInfo::EVENT; }
    [[nodiscard]] int getStageStarCount(int stageId) override;

    /// "ma/" + the area name + ".ssbp".
    [[nodiscard]] std::string getMapSsbpPath(const std::string& name) const;
    /// Builds the areas of the event's map.
    void initMap();
    /// Builds one area with its stage buttons, reward objects and sign.
    void makeArea(float position, int mapId);
    void initButton();
    /// The boost badges of the point event's boosted stages.
    void updateBoost();
    void setEventAreaMissionButton();
    void updateEventAreaMissionButton();
    /// Scrolls to the map's top and back over the whole map, then waits 0.5 s; next at the end.
    void changeGreatFlagModeScroll(const Continuation& next);
    /// Starts the first-visit tutorial of a map; whether one started.
    bool checkAndPlayEvMapFirstDispTutorial(int mapId);

    // --- reward objects ---

    /// The index of a box's next reward for an event kind; 0 without data of the kind.
    [[nodiscard]] int getCurrentTreasureIndex(int eventType, int rewardBoxId) const;
    /// Every reward object shows its current state again.
    void updateTreasureButton();
    /// Claims rewards ("/event/getReward"); the completion runs after a successful claim.
    void reqGetReward(const std::vector<EventGetRewardData>& targets, int eventType, const Continuation& completion);
    /// The objects' players, each returned for the caller to place (null when none is made).
    AnimationPlayer* makeTreasureBox(int rewardBoxId);
    AnimationPlayer* makeTreasureBag(int rewardBoxId, int eventType);
    AnimationPlayer* makeTreasureFlagBox(int key);
    /// The reward object of a reward box id (the flag box under 0), or null.
    [[nodiscard]] TreasureButton* getTreasureButton(int rewardBoxId) const;
    [[nodiscard]] const std::map<int, std::unique_ptr<TreasureButton>>& getTreasureButtons() const
    {
        return _treasureButtons;
    }

    // --- state the tests read ---

    [[nodiscard]] int64_t getEventEndTime() const { return _eventEndTime; }
    [[nodiscard]] AnimationPlayer* getEventEndBanner() const;
    [[nodiscard]] NumberSpriteCell* getMissionTimeCell() const;
    [[nodiscard]] NumberSpriteCell* getEventPointCell() const { return _eventPointCell; }
    [[nodiscard]] AnimationPlayer* getMissionButtonPlayer() const;
    [[nodiscard]] int getGreatFlagSteps() const { return _greatFlagSteps; }

  protected:
    MapWndEvent();

  private:
    [[nodiscard]] const EventData* eventData(int eventType) const;
    [[nodiscard]] int subIdOf(int eventType) const;
    [[nodiscard]] int areaMapId() const;
    /// The days since the point event began, counting its first day as 1 (99 for a re-opened event).
    [[nodiscard]] int treasureDay() const;
    void placeRewardObjects(AnimationPlayer* area, int mapId);
    void showReward(AnimationPlayer* player, int commodityId, int paramId);
    void makeTreasureTapButton(AnimationPlayer* player, TreasureButton* button);
    void claimFlagChallenge();
    void greatFlagStepDone(const Continuation& next);
    void updateEventPoint();

    int _greatFlagSteps = 0;
    int64_t _eventEndTime = 0;
    NumberSpriteCell* _eventPointCell = nullptr;
    std::unique_ptr<EventAreaMissionButton> _missionButton;
    std::string _areaFileName;
    std::map<int, std::unique_ptr<TreasureButton>> _treasureButtons;
    std::map<int, bool> _unlockPlayedStages;
    bool _buildingAreas = false;
    ECreateCode _code = static_cast<ECreateCode>(0);
};
