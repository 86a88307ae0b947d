#pragma once
// Area, daily, power-daily and companion missions: their master tables and the mission state the
// server reports (notices of daily missions just achieved, daily-mission reward events per map kind,
// the event power daily progress with its just-achieved marks, today's and tomorrow's power missions).

#include "Core/RapidJsonConfig.h"
#include "Data/DailyMissionData.h"
#include "Data/DailyMissionRewardEventData.h"
#include "Data/EventPowerDailyMissionData.h"
#include "Data/GroupedMastMap.h"
#include "Data/UniqueMastMap.h"

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

class AreaMissionMast;
class DailyMissionMast;
class OtomoPomuMissionMast;
class PowerDailyMissionMast;
class PowerDailyMissionRewardMast;

class MissionInfo
{
  public:
    using PowerDailyMissionRewardList = GroupedMastMap<int, PowerDailyMissionRewardMast>::List;
    using EventPowerDailyMissionDataMap = std::map<int, std::unique_ptr<EventPowerDailyMissionData>>;

    /// The mission type whose missions also differ by target and compare by target score.
    static constexpr int MISSION_TYPE_TARGET_SCORE = 1300;

    /// The holder the game manager owns.
    static MissionInfo* getInstance();
    MissionInfo();
    virtual ~MissionInfo();

    /// Whether the power daily missions are open, as the last reply said; false at start.
    virtual bool getPowerDailyMissionOpen() const { return _powerDailyMissionOpen; }
    virtual void setPowerDailyMissionOpen(bool value) { _powerDailyMissionOpen = value; }

    // --- Master tables ---

    /// Deletes every master row and empties the tables.
    void clearAllMaster();
    /// Adds the rows of "MastAreaMission"; the first row of a key stays.
    void AddAreaMissionMastFromJson(const rapidjson::Value& masterData);
    /// Adds the rows of "MastDailyMission"; the first row of a key stays.
    void AddDailyMissionMastFromJson(const rapidjson::Value& masterData);
    /// Adds the rows of "MastPowerDailyMission"; the first row of a key stays.
    void AddPowerDailyMissionMastFromJson(const rapidjson::Value& masterData);
    /// Adds the rows of "MastPowerDailyMissionReward" to their key's list, in arrival order.
    void AddPowerDailyMissionRewardMastFromJson(const rapidjson::Value& masterData);
    /// Adds the rows of "MastOtomoPomuMission"; the first row of a key stays.
    void AddOtomoPomuMissionMastFromJson(const rapidjson::Value& masterData);

    /// Rows and row lists by key, or null (owned by the holder until it clears).
    [[nodiscard]] const AreaMissionMast* GetAreaMissionMast(int areaMissionId) const;
    [[nodiscard]] const DailyMissionMast* GetDailyMissionMast(int dailyMissionId) const;
    [[nodiscard]] const PowerDailyMissionMast* GetPowerDailyMissionMast(int missionId) const;
    [[nodiscard]] const PowerDailyMissionRewardList* GetPowerDailyMissionRewardMast(int missionId) const;
    [[nodiscard]] const OtomoPomuMissionMast* GetOtomoPomuMissionMast(int otomoPomuMissionId) const;

    // --- Queries ---

    /// The text with its first "name" replaced by the name and its first "count" by the count, both found in
    /// the text as given; a missing tag is skipped.
    [[nodiscard]] static std::string getDailyMissionText(const std::string& text, const std::string& name,
                                                         int count);
    /// The area mission rows of an area map, ascending id.
    [[nodiscard]] std::vector<const AreaMissionMast*> getAreaMission(int areaMapId) const;
    /// The rows the area mission dialog lists: every finished mission and, of each kind still open,
    /// the one with the lowest threshold (the first on ties).
    [[nodiscard]] std::vector<const AreaMissionMast*> getAreaMissionForDialog(int areaMapId) const;
    /// The companion missions whose map range holds my last unlocked normal map, ascending id.
    [[nodiscard]] std::vector<const OtomoPomuMissionMast*> getActiveOtomoPomuMissionMastList() const;

    // --- Notices of daily missions just achieved ---

    /// Keeps a copy of the mission under its lot sequence unless one is there (the map kind is unused).
    void addNotice(int mapType, const DailyMissionData& data);
    /// True while no notice waits.
    [[nodiscard]] bool isNoticeEmpty() const { return _notices.empty(); }
    /// Takes the notice with the lowest lot sequence out of the list; an empty record when none waits.
    DailyMissionData getNotice();
    /// Reader: a notice for every entry of "dailyMissionProgress" (map kind 0) and
    /// "dinnerDailyMissionProgress" (map kind 3) whose "isJustAchieved" is not 0.
    void addNoticeFromJson(const rapidjson::Value& reply);

    // --- Daily-mission reward events ---

    /// Sets the dates of a known sequence of the kind's map (3 dinner, any other the common one), or adds it.
    void addDailyMissionRewardEventData(int mapType, int64_t seq, int64_t startDate, int64_t endDate);
    /// The event of the kind with the lowest sequence whose period holds now (both ends included), or null.
    [[nodiscard]] const DailyMissionRewardEventData* getValidDailyMissionRewardEventData(int mapType) const;
    void clearDailyMissionRewardEventDataMap(int mapType);
    /// Reader: "dailyMissionRewardEventList" replaces the common events, "dinnerDailyMissionRewardEventList"
    /// the dinner ones, each only when its array is there.
    void setDailyMissionRewardEventFromJson(const rapidjson::Value& reply);

    // --- Event power daily missions ---

    /// Creates the record when missing; sets all three with flag 1, else the id and count only.
    void addEventPowerDailyMissionData(int missionId, int currentCount, int isJustAchieved);
    void clearEventPowerDailyMissionDataMap();
    [[nodiscard]] const EventPowerDailyMissionDataMap& getEventPowerDailyMissionDataMap() const
    {
        return _powerProgress;
    }
    /// The progress record of a mission, or null.
    [[nodiscard]] const EventPowerDailyMissionData* getEventPowerDailyMissionData(int missionId) const;
    /// Carries the marks of the previous merge over to the records, then keeps copies of all records.
    void setEventPowerDailyMissionJustAchievedData();
    /// Forgets the previous copies and clears every record's mark (the power mission dialog has shown them).
    void clearEventPowerDailyMissionJustAchievedData();
    [[nodiscard]] bool existEventPowerDailyMissionJustAchieved() const;
    /// False without records or when a record with a master row is below its target; else true.
    [[nodiscard]] bool isCompleteEventPowerDailyMission() const;
    /// Reader: "powerDailyMissionOpen", then the records of "powerDailyMissionProgress" (replaced) and
    /// the just-achieved merge; a reply without the array leaves the records.
    void setEventPowerDailyMissionFromJson(const rapidjson::Value& reply);

    void addPowerDailyMissionId(int missionId);
    void addNextDayPowerDailyMissionId(int missionId);
    void clearPowerDailyMissionIdList();
    [[nodiscard]] const std::vector<int>& getPowerDailyMissionIdList() const { return _powerMissionIds; }
    [[nodiscard]] const std::vector<int>& getNextDayPowerDailyMissionIdList() const
    {
        return _nextDayPowerMissionIds;
    }
    /// Reader: replaces both id lists from "missionIdList" and "nextDayMissionIdList" when either is there.
    void setPowerDailyMissionIdListFromJson(const rapidjson::Value& reply);

  private:
    using RewardEventMap = std::map<int64_t, std::unique_ptr<DailyMissionRewardEventData>>;
    [[nodiscard]] RewardEventMap& rewardEventsOf(int mapType);
    [[nodiscard]] const RewardEventMap& rewardEventsOf(int mapType) const;

    UniqueMastMap<int, AreaMissionMast> _areaMissionRows;
    UniqueMastMap<int, DailyMissionMast> _dailyMissionRows;
    UniqueMastMap<int, PowerDailyMissionMast> _powerDailyMissionRows;
    GroupedMastMap<int, PowerDailyMissionRewardMast> _powerDailyMissionRewardRows;
    UniqueMastMap<int, OtomoPomuMissionMast> _otomoPomuMissionRows;

    std::map<int64_t, DailyMissionData> _notices;
    RewardEventMap _dinnerRewardEvents;
    RewardEventMap _rewardEvents;
    EventPowerDailyMissionDataMap _powerProgress;
    EventPowerDailyMissionDataMap _previousPowerProgress;
    bool _powerDailyMissionOpen = false;
    std::vector<int> _powerMissionIds;
    std::vector<int> _nextDayPowerMissionIds;
};
