#pragma once
// The dinner map: the same strip of areas as the main world, streamed and
// unlocked the same way, with areas 100000 + n of their own files, the
// dinner's own stage records, challenge stars for flags and the dinner's
// unlock request.

#include "Wnd/Map/MapWndNormal.h"

class MapWndDinner : public MapWndNormal
{
  public:
    /// Area ids are this base plus the area's number from the bottom.
    static constexpr int DINNER_AREA_BASE = 100000;

    /// A dinner map window of a create code; null when init fails.
    static MapWndDinner* createWithCode(ECreateCode code);
    ~MapWndDinner() override;

    bool initWithCode(ECreateCode code) override;
    [[nodiscard]] MapInfo::EMapType getMapType() override { return MapInfo::DINNER; }
    [[nodiscard]] bool isGreatFlagMode(int /*mapId*/) override { return false; }
    [[nodiscard]] bool isUnlockedStage(int stageId) override;
    /// The Y of an area by its number from the bottom; an area id (100000 + n) stands for its number.
    [[nodiscard]] float getMapPosition(int id) override;
    [[nodiscard]] int getStageStarCount(int stageId) override;
    [[nodiscard]] std::string getStageButtonAnimeName(int action, int kind, std::map<std::string, int>& partStates,
                                                      int shownStars, int stageStars, bool gogoPomu) override;
    /// Dinner stages open by area: nothing to play for one stage.
    void playStageButtonUnlock(int stageId, const Continuation& callback) override;
    void setEnabledStageButtonAction(bool enabled) override;
    void onCloseMapUnlockDialog(int code, int mapId) override;
    /// After a play whose area's challenge stars are complete, tells the next area can be unlocked.
    void dispGetUnlock(const Continuation& next) override;
    void dispUnlockDialog(int mapId) override;

  protected:
    MapWndDinner();
    [[nodiscard]] int areaIdOfNumber(int number) const override;
    [[nodiscard]] int areaNumberOf(int mapId) const override;
    [[nodiscard]] std::string areaDataKey(int mapId) const override;
    [[nodiscard]] std::string areaMotion(int mapId) const override;
    [[nodiscard]] int areaZ(int mapId) const override { return DINNER_AREA_BASE - mapId; }
    [[nodiscard]] int signNodeZ(int mapId) const override { return DINNER_AREA_BASE + 2 - mapId; }
    [[nodiscard]] const char* riverMotion() const override { return "river_sample_1/river_dinner"; }
    [[nodiscard]] bool isAreaUnlocked(int mapId) const override;
    [[nodiscard]] std::vector<int> stageIdsOf(int mapId) const override;
    [[nodiscard]] int lastPlayedArea() const override;
    [[nodiscard]] bool dropsAreaData(int mapId) const override;
    [[nodiscard]] int areaMissionTutorial() const override { return 801; }
    void storeScrollOffset(float offsetY) override;
    [[nodiscard]] bool isNextAreaWaiting() const override;
    void placeMyIcon() override;
    void sendUnlock(int mapId, int unlockType, const HttpData::Callback& callback) override;
    void applyUnlock(int mapId, int unlockType) override;
    /// Every stage of the area opens; done runs after the last one's opening.
    void playUnlockedStages(int mapId, const Continuation& done) override;
    [[nodiscard]] int areaOfStage(int stageId) const override;
    [[nodiscard]] int areaOfNextStage(int stageId) const override;
    [[nodiscard]] bool hasUnreceivedAreaMission(int mapId) const override;
    [[nodiscard]] bool isAreaMissionDone(int mapId) const override;
    [[nodiscard]] bool hasWorldButtons() const override { return false; }
    [[nodiscard]] bool signOpensFirst() const override { return false; }

    // The dinner's own pouches: a bag stands on the stage whose play wins it, blinks, and opens its stage.
    [[nodiscard]] const MapPouchData* runningPouch() const override;
    [[nodiscard]] const MapPouchData* pouchOf(int64_t seq) const override;
    [[nodiscard]] const std::map<int, std::unique_ptr<MapPouchStageData>>& pouchStages() const override;
    [[nodiscard]] const MapPouchStageData* validPouchStage(int stageId) const override;
    [[nodiscard]] const MapPouchGetData* pouchGot(int stageId) const override;
    [[nodiscard]] int bagZ(int index) const override { return 120 - index; }
    [[nodiscard]] int bagStageAfterPlay() const override;
    [[nodiscard]] int bagListStageValue(int stageId) const override;
    [[nodiscard]] bool bagOpensStage() const override { return true; }
    [[nodiscard]] bool bagBlinks() const override { return true; }
};
