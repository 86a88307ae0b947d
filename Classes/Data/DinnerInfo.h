#pragma once
// The dinner map: its stage tables and my dinner progress: stage records, area missions, open star
// challenges, unlock materials and map pouches.

#include "App/PlayerStageData.h"
#include "Core/RapidJsonConfig.h"
#include "Data/DinnerAreaMissionData.h"
#include "Data/GroupedMastMap.h"
#include "Data/MapPouchData.h"
#include "Data/MapPouchGetData.h"
#include "Data/MapPouchStageData.h"
#include "Data/StageChallengeMissionResultData.h"
#include "Data/UniqueMastMap.h"

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <vector>

class DinnerStageMast;
class DinnerStageStarChallengeMast;
class HttpData;

class DinnerInfo
{
  public:
    using DinnerStageStarChallengeList = GroupedMastMap<int, DinnerStageStarChallengeMast>::List;

    /// Star challenges of one stage.
    static constexpr int STAR_CHALLENGE_COUNT = 3;
    /// The highest unlocked dinner map before the server says otherwise.
    static constexpr int FIRST_DINNER_MAP_ID = 100001;

    /// The holder the game manager owns; null while no game manager exists.
    static DinnerInfo* getInstance();
    DinnerInfo();
    virtual ~DinnerInfo();
    /// The stage I may play up to, and my highest cleared stage (0 for none).
    [[nodiscard]] virtual int getProgressStageId() const { return _progressStageId; }
    [[nodiscard]] virtual int getClearedStageId() const { return _clearedStageId; }
    /// The dinner pouch reply's "settingFlag".
    [[nodiscard]] virtual bool getSettingFlag() const { return _settingFlag; }
    virtual void setSettingFlag(bool value) { _settingFlag = value; }

    // --- Stage tables (rows owned by the holder until it clears) ---

    /// Deletes the stage and star-challenge rows.
    void clearAllMaster();
    /// Adds the rows of "MastDinnerStage"; the first row of a key stays.
    void AddDinnerStageMastFromJson(const rapidjson::Value& masterData);
    /// Adds the rows of "MastDinnerStageStarChallenge" to their key's list, in arrival order.
    void AddDinnerStageStarChallengeMastFromJson(const rapidjson::Value& masterData);
    [[nodiscard]] const DinnerStageMast* GetDinnerStageMast(int stageId) const;
    [[nodiscard]] const DinnerStageStarChallengeList* GetDinnerStageStarChallengeMast(int stageId) const;
    /// The dinner stages of a map, ascending stage id.
    [[nodiscard]] std::vector<const DinnerStageMast*> getStageMastList(int mapId) const;
    /// The row of stage id + 1; without one, the first row for stage 0, else null.
    [[nodiscard]] const DinnerStageMast* getNextStageMast(int stageId) const;
    /// Whether the next stage is missing or on another map.
    [[nodiscard]] bool isLastStageAtSameMap(int stageId) const;
    /// The stage's star challenge of that id, or null.
    [[nodiscard]] const DinnerStageStarChallengeMast* getDinnerStageStarChallengeMast(int stageId,
                                                                                      int challengeId) const;
    /// A stage editing tool's row in place of the stored one (the game itself does not call these).
    void addStageToolEditedStageMast(DinnerStageMast* row);
    void addStageToolEditedDinnerStageStarChallengeMast(int stageId, DinnerStageStarChallengeList list);

    // --- Progress ---

    /// Appends a record; the clear flag sits in the record's star count.
    void addPlayerStageData(int stageId, int score, int clear, int continueCount);
    /// My first record of the stage, or null (owned by the holder).
    [[nodiscard]] const PlayerStageData* getPlayerStageData(int stageId) const;
    /// My first record of the stage with a clear flag above 0, or null.
    [[nodiscard]] const PlayerStageData* getPlayerClearedStageData(int stageId) const;
    void clearPlayerStageDataList();
    /// Cleared stage: my highest cleared stage; progress: the stage after it while its map is unlocked.
    void updateStageId();
    [[nodiscard]] bool isClearedStage(int stageId) const { return stageId <= _clearedStageId; }
    /// Every dinner stage can be chosen.
    [[nodiscard]] bool isUnlockedStage(int stageId) const;
    /// Dinner stages have no great flag.
    [[nodiscard]] bool isGreatFlagCompleted(int mapId) const;
    /// True when the dinner map's highest unlocked map id is at least `mapId`.
    [[nodiscard]] bool isUnlockedMap(int mapId) const { return _unlockedMapId >= mapId; }
    /// The reply's "lastUnlockedDinnerMapId".
    void setUnlockedMapId(int mapId) { _unlockedMapId = mapId; }
    [[nodiscard]] int getStageClearCount() const;

    /// Adds a challenge id to the stage's open list once.
    void addStageStarChallengeMissionProgress(int stageId, int challengeId);
    /// The stage's open star challenges, or null.
    [[nodiscard]] const std::vector<int>* getStageStarChallengeMissionProgress(int stageId) const;
    void clearStageStarChallengeMissionProgressMap();
    /// The star challenges done on a stage: 0 without my record, 3 without an open list, else 3 minus the
    /// open.
    [[nodiscard]] int getStageStarChallengeMissionClearCount(int stageId) const;
    /// Every stage of the map has all three done (true for a map without stages).
    [[nodiscard]] bool isStarCompleted(int mapId) const;
    /// The challenges done over the map's stages; `stageCount` gets the number of stages.
    int getMapStarChallengeMissionClearCount(int mapId, int& stageCount) const;
    [[nodiscard]] int getMapStarChallengeMissionClearCountTotal() const;

    /// Stores a copy of a result; results of another stage are dropped first.
    void addStageChallengeMissionResult(int stageId, const StageChallengeMissionResultData& result);
    [[nodiscard]] int getStageChallengeMissionResultJustAchievedCount() const;
    [[nodiscard]] const std::vector<std::unique_ptr<StageChallengeMissionResultData>>&
    getStageChallengeMissionResultList() const
    {
        return _challengeResults;
    }
    /// The stage the stored results belong to (0 for none).
    [[nodiscard]] int getStageChallengeMissionResultStageId() const { return _challengeResultStageId; }
    void clearStageChallengeMissionResult();

    void addMapUnlockMaterial(int mapId, int count);
    [[nodiscard]] int getMapUnlockMaterialCount(int mapId) const;
    /// More than 2 materials collected.
    [[nodiscard]] bool isMapUnlockMaterialCompleted(int mapId) const;
    void clearMapUnlockMaterialMap();

    // --- Area missions ---

    /// Creates or overwrites my record; a just-achieved mission with a row goes to the ticker.
    void addAreaMissionData(int areaMissionId, int currentCount, int isReceivedReward, int isJustAchieved);
    [[nodiscard]] const DinnerAreaMissionData* getAreaMissionData(int areaMissionId) const;
    void clearAreaMissionDataMap();
    /// Every dinner area mission of the area is claimed (true for an area without missions).
    [[nodiscard]] bool isAreaMissionComplete(int areaMapId) const;
    /// Some mission of the area is achieved and not claimed.
    [[nodiscard]] bool hasUnreceiveClearAreaMission(int areaMapId) const;
    /// Raises the area's count-completions mission by the amount.
    void checkAndSetClearLastAreaMission(int areaMapId, int amount);

    // --- Map pouches ---

    void addMapPouchData(int64_t seq, int eventType, int64_t startDate, int64_t endDate, int64_t limitDate);
    void clearMapPouchDataList();
    /// The first pouch period running now (both bounds included), or null.
    [[nodiscard]] const MapPouchData* getMapPouchData() const;
    [[nodiscard]] const MapPouchData* getMapPouchData(int64_t seq) const;
    void addMapPouchStageData(int64_t seq, int stageId, int64_t limitDate, bool receivedFlag,
                              const std::vector<RewardData>& rewards);
    void clearMapPouchStageDataList();
    [[nodiscard]] bool isMapPouchStageData(int stageId) const;
    [[nodiscard]] const MapPouchStageData* getMapPouchStageData(int stageId) const;
    [[nodiscard]] const std::map<int, std::unique_ptr<MapPouchStageData>>& getMapPouchStageDataList() const
    {
        return _mapPouchStages;
    }
    /// The stage's pouch while now is before its limit time, else null.
    [[nodiscard]] const MapPouchStageData* getValidMapPouchStageData(int stageId) const;
    void addMapPouchGetData(int64_t seq, int stageId, const std::vector<RewardData>& rewards);
    [[nodiscard]] const MapPouchGetData* getMapPouchGetData(int stageId) const;
    void clearMapPouchGetDataList();
    /// Fetches the pouch stages of the running pouch period once per period; `done` runs once they are known.
    void reqMapPouchStageInfo(std::function<void()> done);

    /// Deletes all my records, results, unlock materials, pouch periods, pouch stages and received pouches.
    void clearAllData();

    /// Reader of the full dinner player data: the unlocked map, then stage records (and the stage ids), area
    /// missions, open star challenges and unlock materials, each store emptied first. False, with nothing
    /// changed, when a list is malformed.
    bool setDinnerPlayerDataFromJson(const rapidjson::Value& reply);
    /// Reader of the dinner pouch reply's "mapPouchDinnerStageList"; false, with nothing changed, when
    /// malformed.
    bool setMapPouchStageInfoFromJson(const rapidjson::Value& reply);
    /// Reader of "mapPouchEventList": the pouch periods replaced; false, with nothing changed, when malformed.
    bool setMapPouchEventListFromJson(const rapidjson::Value& reply);

  private:
    UniqueMastMap<int, DinnerStageMast> _dinnerStageRows;
    GroupedMastMap<int, DinnerStageStarChallengeMast> _dinnerStageStarChallengeRows;
    int _unlockedMapId = FIRST_DINNER_MAP_ID;
    std::vector<std::unique_ptr<PlayerStageData>> _playerStages;
    std::map<int, std::unique_ptr<DinnerAreaMissionData>> _areaMissions;
    std::map<int, std::vector<int>> _openStarChallenges;
    int _challengeResultStageId = 0;
    std::vector<std::unique_ptr<StageChallengeMissionResultData>> _challengeResults;
    std::map<int, int> _unlockMaterials;
    std::vector<std::unique_ptr<MapPouchData>> _mapPouchEvents;
    std::map<int, std::unique_ptr<MapPouchStageData>> _mapPouchStages;
    int64_t _mapPouchRequestSeq = -1;
    bool _settingFlag = false;
    std::map<int, std::unique_ptr<MapPouchGetData>> _mapPouchGets;
    int _progressStageId = 0;
    int _clearedStageId = 0;
};
