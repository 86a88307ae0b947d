#pragma once

#include "App/PlayerStageData.h"
#include "Core/RapidJsonConfig.h"
#include "Data/GroupedMastMap.h"
#include "Data/UniqueMastMap.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <set>
#include <string>
#include <vector>

class EventStageMast;
class StageAddGimmickMast;
class StageAdjustMast;
class StageMast;
class StageMissionMast;
class StageRuleChangeMast;
class StageSetMast;
class StageSetWallMast;

/// The event map's stages: the event stage tables, the stage rows open now for the event of the map, and my
/// progress on the event map. The layout lookups answer as the normal stage holder's do, over the event
/// tables, so the board plays an event stage as it plays a normal one.
class EventStageInfo
{
  public:
    using MissionList = GroupedMastMap<int, StageMissionMast>::List;
    using SetList = GroupedMastMap<int, StageSetMast>::List;
    using SetWallList = GroupedMastMap<int, StageSetWallMast>::List;
    using AddGimmickList = GroupedMastMap<int, StageAddGimmickMast>::List;
    using RuleChangeList = GroupedMastMap<int, StageRuleChangeMast>::List;

    /// The kind of event record whose start opens the event map's areas.
    static constexpr int EVENT_TYPE_AREA = 1;

    /// The holder the game manager owns.
    static EventStageInfo* getInstance();
    EventStageInfo();
    virtual ~EventStageInfo();
    /// Set while some stage of a started area has not opened yet.
    [[nodiscard]] virtual bool getInvalidEventStage() const { return _invalidEventStage; }
    virtual void setInvalidEventStage(bool value) { _invalidEventStage = value; }
    /// The stage I may play up to (1 before any progress).
    [[nodiscard]] virtual int getProgressStageId() const { return _progressStageId; }
    /// The highest open stage I have cleared (0 for none).
    [[nodiscard]] virtual int getClearedStageId() const { return _clearedStageId; }

    // --- Filling ---

    /// With `layoutOnly` 0 reads the event stages, their adjustments and missions of the master data; with 1
    /// a stage's layout tables (set, wall, added gimmick, rule change), appended to their stage's lists.
    void addEventStageInfoFromJson(const rapidjson::Value& json, int layoutOnly);
    /// Adds the rows of "MastEventStage"; the first row of a key stays.
    void AddEventStageMastFromJson(const rapidjson::Value& masterData);
    /// Deletes every row of the eight tables.
    void clearAllMaster();
    /// Deletes every layout row of every stage.
    void clearStageMaster();
    /// My records are not cleared by the holder: this does nothing.
    void clearAllData() {}
    /// Delete one stage's rows of a layout table; the stage's other tables stay.
    void DeleteStageSetMast(int stageId);
    void DeleteStageSetWallMast(int stageId);
    void DeleteStageAddGimmickMast(int stageId);
    void DeleteStageRuleChangeMast(int stageId);
    /// Updates my record of the stage, or appends one.
    void addPlayerStageData(int stageId, int score, int star, int continueCount);
    /// Reader of "eventStageList" (entries "eventStageId", "score", "star", "continueCount"; a missing count is
    /// 0): each entry updates or adds my record. False, with nothing changed, when the list is malformed.
    bool setPlayerStageListFromJson(const rapidjson::Value& reply);

    // --- Lookups (rows owned by the holder until it clears) ---

    [[nodiscard]] const EventStageMast* GetEventStageMast(int stageId) const;
    /// The open stage row, or null.
    [[nodiscard]] const StageMast* GetStageMast(int stageId) const;
    [[nodiscard]] const StageAdjustMast* GetStageAdjustMast(int stageId) const;
    [[nodiscard]] const MissionList* GetStageMissionMast(int stageId) const;
    [[nodiscard]] const SetList* GetStageSetMast(int stageId) const;
    [[nodiscard]] const SetWallList* GetStageSetWallMast(int stageId) const;
    [[nodiscard]] const AddGimmickList* GetStageAddGimmickMast(int stageId) const;
    [[nodiscard]] const RuleChangeList* GetStageRuleChangeMast(int stageId) const;
    /// The open stage rows of a map, ascending stage id.
    [[nodiscard]] std::vector<const StageMast*> getStageMastList(int mapId) const;
    /// The event stage rows of a map, open or not, ascending stage id.
    [[nodiscard]] std::vector<const EventStageMast*> getEventStageMastList(int mapId) const;
    /// The open row of stage id + 1; without one, the first open row for stage 0, else null.
    [[nodiscard]] const StageMast* getNextStageMast(int stageId) const;
    /// False while a stage of a started area is still closed; else whether the next open stage is missing or
    /// on another map.
    [[nodiscard]] bool isLastStageAtSameMap(int stageId) const;
    [[nodiscard]] std::vector<const StageSetMast*>
    getStageSetMast(int stageId, int phase, const std::function<bool(int)>& filter) const;
    [[nodiscard]] std::vector<const StageSetMast*> getStageInitMast(int stageId) const;
    [[nodiscard]] std::vector<const StageSetMast*> getStagePomuMast(int stageId, int phase) const;
    [[nodiscard]] std::vector<const StageSetMast*> getStageSetMastForStart(int stageId) const;
    [[nodiscard]] std::vector<const StageSetMast*> getStageSetMast(int stageId, int phase) const;
    [[nodiscard]] std::vector<const StageSetMast*> getStageSetEmptyMast(int stageId) const;
    [[nodiscard]] std::vector<const StageSetWallMast*> getStageWallInitMast(int stageId) const;
    [[nodiscard]] const StageRuleChangeMast* getStageRuleChangeMast(int stageId, int leftIndex,
                                                                    int rightIndex) const;
    [[nodiscard]] int getMaxPomuIndex(int stageId) const;
    [[nodiscard]] bool hasBossMission(int stageId) const;
    [[nodiscard]] std::set<int> getGimmickIdList(int stageId) const;
    /// Whether the in-play item of a kind (1 hand bell, 2 snow tambourine, 3 xylophone) is allowed on the
    /// open stage.
    [[nodiscard]] bool isPuzzleItemUsable(int stageId, int kind) const;
    /// Builds and adds the open row of an event stage (the board-game map looks stages up one by one); an id
    /// already open keeps its row.
    void addStageMast(int stageId);

    // --- Opening ---

    /// Rebuilds the open stage rows of the event's started areas by the stages' opening delays.
    void applyValidEventId(const std::string& eventId);
    /// Whether the event stage has opened.
    [[nodiscard]] bool isOpenStage(const std::string& eventId, int stageId) const;
    /// Whether the highest stage of the event's first area has opened.
    [[nodiscard]] bool isOpenLatterHalfStage(const std::string& eventId) const;

    // --- Progress ---

    /// Cleared stage: my highest open stage with a star; progress: the open stage after it.
    void updateStageId();
    [[nodiscard]] bool isUnlockedStage(int stageId) const { return stageId <= _progressStageId; }
    [[nodiscard]] bool isClearedStage(int stageId) const { return stageId <= _clearedStageId; }
    /// Progress 1, cleared 0.
    void clearStageId();
    /// My record of the stage, or null (owned by the holder).
    [[nodiscard]] const PlayerStageData* getPlayerStageData(int stageId) const;
    /// My record of the stage when it has a star, or null.
    [[nodiscard]] const PlayerStageData* getPlayerClearedStageData(int stageId) const;
    /// Every event stage of the map has my record with at least `stars` (true for a map without stages).
    [[nodiscard]] bool isFlagCompleted(int mapId, int stars) const;
    /// Every stage of the map has its flag (3 stars).
    [[nodiscard]] bool isFlagCompleted(int mapId) const { return isFlagCompleted(mapId, 3); }
    /// Every stage of the map has its great flag (4 stars).
    [[nodiscard]] bool isGreatFlagCompleted(int mapId) const { return isFlagCompleted(mapId, 4); }
    /// For stage ids below 2 the map's great flags, else the stage's own great flag.
    [[nodiscard]] bool isFlagChallengeMissionAchievement(int stageId, int mapId) const;

  private:
    // The opening rule of one event stage row for an event record's start and re-open flag.
    [[nodiscard]] static bool isOpen(const EventStageMast& row, int64_t eventStart, int reOpenFlag);

    UniqueMastMap<int, StageMast> _openStages;
    UniqueMastMap<int, EventStageMast> _eventStages;
    UniqueMastMap<int, StageAdjustMast> _adjusts;
    GroupedMastMap<int, StageMissionMast> _missions;
    GroupedMastMap<int, StageSetMast> _sets;
    GroupedMastMap<int, StageSetWallMast> _walls;
    GroupedMastMap<int, StageAddGimmickMast> _addGimmicks;
    GroupedMastMap<int, StageRuleChangeMast> _ruleChanges;

    bool _invalidEventStage = false;
    int _progressStageId = 1;
    int _clearedStageId = 0;
    std::vector<std::unique_ptr<PlayerStageData>> _playerStages;
};
