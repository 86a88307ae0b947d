#pragma once

#include "Core/RapidJsonConfig.h"
#include "Data/GroupedMastMap.h"
#include "Data/UniqueMastMap.h"

#include <cstdint>
#include <map>
#include <string>
#include <utility>
#include <vector>

class PomuLevelupCostMast;
class PomuMast;
class PomuSkillGrowthMast;
class PomuSkillMast;
class PomugamiLetterTextMast;

/// The characters: their master tables, the lookups on them, and the companion mission state.
class PomuInfo
{
  public:
    static constexpr int POMU_ID_INVALID = 0;
    static constexpr int POMU_LV_INVALID = 0;
    static constexpr int POMU_LV_INIT = 1;
    static constexpr const char* FIELD_EFFECT_VAL = "effect_val";
    static constexpr const char* FIELD_EFFECT_VAL2 = "effect_val2";
    static constexpr const char* FIELD_PROBABILITY = "probability";

    /// Text tag to (byte position, byte length) of the number that replaced it in a skill note.
    using NotePositionMap = std::map<std::string, std::pair<int, int>>;
    using LevelupCostList = GroupedMastMap<int, PomuLevelupCostMast>::List;
    using SkillGrowthList = GroupedMastMap<int, PomuSkillGrowthMast>::List;

    /// The holder the game manager owns, or null while there is no game manager.
    static PomuInfo* getInstance();
    PomuInfo();
    virtual ~PomuInfo();

    /// Until when companion deletions count double, Unix ms.
    virtual int64_t getOtomoPomuDelCountDoubleDate() const { return _otomoPomuDelCountDoubleDate; }
    virtual void setOtomoPomuDelCountDoubleDate(int64_t date) { _otomoPomuDelCountDoubleDate = date; }
    /// The companion mission shown.
    virtual int getOtomoPomuMissionId() const { return _otomoPomuMissionId; }
    virtual void setOtomoPomuMissionId(int id) { _otomoPomuMissionId = id; }
    /// The companion mission of the latest reply.
    virtual int getAfterOtomoPomuMissionId() const { return _afterOtomoPomuMissionId; }
    virtual void setAfterOtomoPomuMissionId(int id) { _afterOtomoPomuMissionId = id; }
    virtual int getOtomoPomuMissionCurrentCount() const { return _otomoPomuMissionCurrentCount; }
    virtual void setOtomoPomuMissionCurrentCount(int count) { _otomoPomuMissionCurrentCount = count; }
    virtual int getAfterOtomoPomuMissionCurrentCount() const { return _afterOtomoPomuMissionCurrentCount; }
    virtual void setAfterOtomoPomuMissionCurrentCount(int count) { _afterOtomoPomuMissionCurrentCount = count; }
    /// Unix ms.
    virtual int64_t getOtomoPomuMissionEndDate() const { return _otomoPomuMissionEndDate; }
    virtual void setOtomoPomuMissionEndDate(int64_t date) { _otomoPomuMissionEndDate = date; }
    /// Whether the mission also counts on the normal map.
    virtual bool getIsOtomoPomuMissionNormalMapValid() const { return _isOtomoPomuMissionNormalMapValid; }
    virtual void setIsOtomoPomuMissionNormalMapValid(bool valid) { _isOtomoPomuMissionNormalMapValid = valid; }
    virtual int getOtomoPomuDelCount() const { return _otomoPomuDelCount; }
    virtual void setOtomoPomuDelCount(int count) { _otomoPomuDelCount = count; }
    /// With the mode on, the character detail view shows the event boost.
    virtual bool getEventBoostMode() const { return _eventBoostMode; }
    virtual void setEventBoostMode(bool mode) { _eventBoostMode = mode; }
    virtual int getEventBoostPomuId() const { return _eventBoostPomuId; }
    virtual void setEventBoostPomuId(int pomuId) { _eventBoostPomuId = pomuId; }

    void clearAllMaster();
    void AddPomuMastFromJson(const rapidjson::Value& masterData);
    void AddPomuSkillMastFromJson(const rapidjson::Value& masterData);
    void AddPomuLevelupCostMastFromJson(const rapidjson::Value& masterData);
    void AddPomuSkillGrowthMastFromJson(const rapidjson::Value& masterData);
    void AddPomugamiLetterTextMastFromJson(const rapidjson::Value& masterData);
    /// Fills empty production names and profiles from the original character's row.
    void initOriginalPomuTextMast();

    /// Rows by key, or null (owned by the holder until it clears).
    [[nodiscard]] const PomuMast* GetPomuMast(int pomuId) const;
    [[nodiscard]] const PomuSkillMast* GetPomuSkillMast(int skillId) const;
    [[nodiscard]] const PomugamiLetterTextMast* GetPomugamiLetterTextMast(int pomugamiLetterId) const;
    /// The largest character id of the table, 0 when empty.
    [[nodiscard]] int getMaxPomuId() const;
    /// Every character row, ascending id.
    [[nodiscard]] std::vector<const PomuMast*> getPomuMastVec() const;

    /// The skill's type, 0 without a skill row.
    [[nodiscard]] int getActiveSkillType(int skillId) const;
    /// How many tapped target pieces the skill needs (by its type), 0 without a skill row.
    [[nodiscard]] int getNumSkillTarget(int skillId) const;
    /// The cost row of the character's grade at a level, or null.
    [[nodiscard]] const PomuLevelupCostMast* getPomuLevelupCostMast(int pomuId, int level) const;
    /// The growth row that applies at a character level (highest requiredLevel not above it), or null.
    [[nodiscard]] const PomuSkillGrowthMast* getPomuSkillGrowthMast(int skillGrowthId, int level) const;
    /// The growth row one skill level up in the same list, or null.
    [[nodiscard]] const PomuSkillGrowthMast* getNextLevelSkillGrowthMast(const PomuSkillGrowthMast* row) const;
    /// The growth row one skill level down in the same list, or null.
    [[nodiscard]] const PomuSkillGrowthMast* getPrevLevelSkillGrowthMast(const PomuSkillGrowthMast* row) const;
    /// True when the character has a row and the corrected clock has reached its deliverDate.
    [[nodiscard]] bool isDelivered(int pomuId) const;
    /// The formation id, at least 1.
    [[nodiscard]] int getFormationId(int pomuId) const;
    /// The level-1 score; writes the maximum level (0 and 0 without a row).
    [[nodiscard]] int getPomuLv1Score(int& maxLevel, int pomuId) const;
    /// The score at the maximum level with gardening rewards; writes the score bonus and maximum level.
    [[nodiscard]] int getPomuMaxScore(int& scoreBonus, int& maxLevel, int pomuId) const;
    /// The skill's text for a character level.
    [[nodiscard]] std::string convertSkillNote(int skillId, int skillGrowthId, int level) const;
    /// The skill's text with the growth row's numbers in place of its tags; records where they went.
    [[nodiscard]] static std::string convertSkillNote(const PomuSkillMast* skill, const PomuSkillGrowthMast* growth,
                                                      NotePositionMap* positions);

    /// Reads a companion mission reply; with `latestOnly` the shown values stay.
    void setOtomoPomuMissionFromJson(const rapidjson::Value& reply, bool latestOnly);
    /// Reads "otomoPomuDelCountDouble" when the reply carries it.
    void setOtomoPomuDelCountDoubleFromJson(const rapidjson::Value& reply);
    /// Companion missions just achieved by the latest reply.
    [[nodiscard]] const std::vector<int>& getJustAchievedOtomoPomuMissionIds() const
    {
        return _justAchievedOtomoPomuMissionIds;
    }

  private:
    /// The row of the same growth id whose level is the row's plus levelStep, or null.
    [[nodiscard]] const PomuSkillGrowthMast* getSkillGrowthMastBeside(const PomuSkillGrowthMast* row,
                                                                      int levelStep) const;

    UniqueMastMap<int, PomuMast> _pomus;
    GroupedMastMap<int, PomuLevelupCostMast> _levelupCosts;
    UniqueMastMap<int, PomuSkillMast> _skills;
    GroupedMastMap<int, PomuSkillGrowthMast> _skillGrowths;
    UniqueMastMap<int, PomugamiLetterTextMast> _letters;

    int64_t _otomoPomuDelCountDoubleDate = 0;
    int _otomoPomuMissionId = 0;
    int _afterOtomoPomuMissionId = 0;
    int _otomoPomuMissionCurrentCount = 0;
    int _afterOtomoPomuMissionCurrentCount = 0;
    int64_t _otomoPomuMissionEndDate = 0;
    bool _isOtomoPomuMissionNormalMapValid = true;
    int _otomoPomuDelCount = 0;
    bool _eventBoostMode = false;
    int _eventBoostPomuId = 0;
    std::vector<int> _justAchievedOtomoPomuMissionIds;
};
