#pragma once

#include "Core/RapidJsonConfig.h"
#include "Master/MastTable.h"

#include <functional>
#include <string>

/// A character: names, grade, scores, level limits, skills, formation, texts and delivery date.
class PomuMast
{
  public:
    /// Character id; the table's key.
    int pomuId = 0;
    std::string pomuName;
    /// Grade; selects the level-up cost rows.
    int pomuGrade = 0;
    /// Display order in lists.
    int dispOrder = 0;
    /// Score at level 1.
    int baseScore = 0;
    /// Score added per level above 1.
    int growthScore = 0;
    int maxLv = 0;
    int maxSkillLv = 0;
    int activeSkillId = 0;
    /// Growth rows of the active skill (`PomuSkillGrowthMast`).
    int activeSkillGrowthId = 0;
    int mapSkillId = 0;
    /// Growth rows of the map skill.
    int mapSkillGrowthId = 0;
    /// Board formation of the character; values below 1 count as 1.
    int formationId = 0;
    /// Gardening tree of the character (`GardeningTreeMast`).
    int gardeningTreeId = 0;
    /// Name of the character's background picture.
    std::string backgroundName;
    /// Id of the character whose texts this one shares, 0 for none.
    int originalPomuId = 0;
    int pomuGroupId = 0;
    /// Production name; when empty, taken from the row `originalPomuId` names (`fillOriginalTexts`).
    std::string productionName;
    /// Profile text; when empty, taken from the row `originalPomuId` names (`fillOriginalTexts`).
    std::string originalProfile;
    /// Name of the character's score-up item.
    std::string scoreupItemName;
    /// Text of the score-up item.
    std::string scoreupText;
    /// Date from which the character is delivered (available); the holder counts a character as delivered
    /// when the server-corrected time is at or after it.
    long long deliverDate = 0;
    int deliverFlag = 0;
    /// Event status of the character.
    int eventStatus = 0;

    PomuMast() = default;
    virtual ~PomuMast();

    /// Assigns every field, in field order.
    void set(const int& pomuId, const std::string& pomuName, const int& pomuGrade, const int& dispOrder,
             const int& baseScore, const int& growthScore, const int& maxLv, const int& maxSkillLv,
             const int& activeSkillId, const int& activeSkillGrowthId, const int& mapSkillId,
             const int& mapSkillGrowthId, const int& formationId, const int& gardeningTreeId,
             const std::string& backgroundName, const int& originalPomuId, const int& pomuGroupId,
             const std::string& productionName, const std::string& originalProfile,
             const std::string& scoreupItemName, const std::string& scoreupText, const long long& deliverDate,
             const int& deliverFlag, const int& eventStatus);
    /// Takes the production name and the profile of `original`, the row `originalPomuId` names, where this
    /// row's own are empty; the character holder runs it once the table is read.
    void fillOriginalTexts(const PomuMast& original);
    /// Reads each row of the "MastPomu" array of `source` into a new row and hands it to `callback`,
    /// which owns it from then on.
    static void make(const rapidjson::Value& source, const std::function<void(PomuMast*)>& callback);
    /// The values as "%d,%s,%d,%d,%d,%d,%d,%d,%d,%d,%d,%d,%d,%d,%s,%d,%d,%s,%s,%s,%s,%lld,%d,%d", for
    /// diagnostics.
    [[nodiscard]] std::string toString() const;

    /// The keys of "MastPomu" and the fields they fill, in reading order.
    static const MastTable<PomuMast> TABLE;
};
