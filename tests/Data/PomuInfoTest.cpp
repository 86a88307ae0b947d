// The character holder: lookups, scores, skill growth and skill texts.

#include "DataTestBase.h"

#include "Data/PomuInfo.h"
#include "Master/PomuLevelupCostMast.h"
#include "Master/PomuMast.h"
#include "Master/PomuSkillGrowthMast.h"
#include "Master/PomuSkillMast.h"

namespace {

using datatest::DataTestBase;

// Loads the master tables before each test, because the ids used below (characters 1 to 4, skills
// 50 and 51, growth 60) are rows of it.
class PomuInfoTest : public DataTestBase {
protected:
    void SetUp() override
    {
        DataTestBase::SetUp();
        loadMaster();
        pomus = PomuInfo::getInstance();
    }
    PomuInfo* pomus = nullptr;
};

TEST_F(PomuInfoTest, OriginalTextsFillEmptyOnes)
{
    EXPECT_EQ(pomus->GetPomuMast(2)->productionName, "Studio");
    EXPECT_EQ(pomus->GetPomuMast(2)->originalProfile, "Born in spring");
    // An original id without a row changes nothing.
    EXPECT_EQ(pomus->GetPomuMast(3)->productionName, "");
    // A text of its own stays; only the empty one is taken over.
    EXPECT_EQ(pomus->GetPomuMast(4)->productionName, "Own");
    EXPECT_EQ(pomus->GetPomuMast(4)->originalProfile, "Born in spring");
}

TEST_F(PomuInfoTest, ScoresIncludeGardeningRewards)
{
    int bonus = -1;
    int maxLevel = -1;
    // Tree 7: one 1202 row of 5 levels, two 1201 rows of 30 and 20 points.
    EXPECT_EQ(pomus->getPomuMaxScore(bonus, maxLevel, 1), 100 + 50 + 10 * 24);
    EXPECT_EQ(bonus, 50);
    EXPECT_EQ(maxLevel, 25);
    // An unknown character must write 0 to both outputs; otherwise the 50 and 25 from the call
    // before would remain.
    EXPECT_EQ(pomus->getPomuMaxScore(bonus, maxLevel, 404), 0);
    EXPECT_EQ(bonus, 0);
    EXPECT_EQ(maxLevel, 0);
    EXPECT_EQ(pomus->getPomuLv1Score(maxLevel, 2), 120);
    EXPECT_EQ(maxLevel, 30);
    EXPECT_EQ(pomus->getFormationId(1), 1);
    EXPECT_EQ(pomus->getFormationId(2), 3);
    // An unknown character gets formation 1, the same as character 1, so the result does not tell
    // whether the row exists.
    EXPECT_EQ(pomus->getFormationId(404), 1);
}

TEST_F(PomuInfoTest, LevelCostsAndSkillGrowthByLevel)
{
    EXPECT_EQ(pomus->getPomuLevelupCostMast(1, 2)->levelupCoin, 200);
    EXPECT_EQ(pomus->getPomuLevelupCostMast(3, 1)->levelupCoin, 150);
    EXPECT_EQ(pomus->getPomuLevelupCostMast(1, 9), nullptr);
    EXPECT_EQ(pomus->getPomuLevelupCostMast(404, 1), nullptr);

    // The row with the highest required level not above the given one wins: level 15 takes the row
    // for 10, and level 20 already takes the row for 20. Level 0 lies below the first row and
    // gives null.
    EXPECT_EQ(pomus->getPomuSkillGrowthMast(60, 15)->requiredLevel, 10);
    EXPECT_EQ(pomus->getPomuSkillGrowthMast(60, 20)->requiredLevel, 20);
    EXPECT_EQ(pomus->getPomuSkillGrowthMast(60, 0), nullptr);
    EXPECT_EQ(pomus->getPomuSkillGrowthMast(61, 15), nullptr);
    // The middle row has skill level 2, so its neighbours are 3 and 1. The last row has no next
    // one, and callers must expect null there.
    const PomuSkillGrowthMast* middle = pomus->getPomuSkillGrowthMast(60, 10);
    EXPECT_EQ(pomus->getNextLevelSkillGrowthMast(middle)->level, 3);
    EXPECT_EQ(pomus->getPrevLevelSkillGrowthMast(middle)->level, 1);
    EXPECT_EQ(pomus->getNextLevelSkillGrowthMast(pomus->getPomuSkillGrowthMast(60, 20)), nullptr);
    EXPECT_EQ(pomus->getActiveSkillType(50), 4);
    // Type 2 needs a tapped target piece, type 4 does not; no skill row needs none.
    EXPECT_EQ(pomus->getNumSkillTarget(51), 1);
    EXPECT_EQ(pomus->getNumSkillTarget(50), 0);
    EXPECT_EQ(pomus->getNumSkillTarget(404), 0);
}

TEST_F(PomuInfoTest, SkillNotesTakeTheGrowthNumbers)
{
    // The last argument is the character's level, which picks the growth row. Without a row, as at
    // level 0, the placeholders stay in the text; without a skill the text is empty.
    EXPECT_EQ(pomus->convertSkillNote(50, 60, 1), "Up by 1.5 and 3");
    EXPECT_EQ(pomus->convertSkillNote(50, 60, 10), "Up by 2 and 4.5");
    EXPECT_EQ(pomus->convertSkillNote(50, 60, 0), "Up by effect_val2 and effect_val");
    EXPECT_EQ(pomus->convertSkillNote(404, 60, 1), "");

    PomuInfo::NotePositionMap positions;
    const std::string note =
        PomuInfo::convertSkillNote(pomus->GetPomuSkillMast(51), pomus->getPomuSkillGrowthMast(60, 1), &positions);
    EXPECT_EQ(note, "10% for 3");
    // Each record is a start and a length in the finished text: "10" starts at 0 with 2
    // characters, "3" follows "10% for " at 8 with 1. A placeholder the note lacks leaves no
    // record.
    EXPECT_EQ(positions.at(PomuInfo::FIELD_PROBABILITY), std::make_pair(0, 2));
    EXPECT_EQ(positions.at(PomuInfo::FIELD_EFFECT_VAL), std::make_pair(8, 1));
    EXPECT_EQ(positions.count(PomuInfo::FIELD_EFFECT_VAL2), 0u);
}

TEST_F(PomuInfoTest, SkillNoteNumbersShowATenthOnlyWhenThereIsOne)
{
    PomuSkillMast skill;
    skill.note = "effect_val";
    // Values are rounded to a tenth, not cut: 2.1f is stored slightly below 2.1, so cutting would
    // show "2". 2.04 rounds to 2.0 and loses its decimal.
    const struct {
        float value;
        const char* text;
    } cases[] = {
        {1.5f, "1.5"}, {2.0f, "2"}, {2.04f, "2"}, {3.0f, "3"}, {0.7f, "0.7"},
        {2.1f, "2.1"}, {5.1f, "5.1"}, {32.1f, "32.1"}, {0.0f, "0"}, {12.0f, "12"},
    };
    for (const auto& c : cases) {
        PomuSkillGrowthMast growth;
        growth.effectVal = c.value;
        EXPECT_EQ(PomuInfo::convertSkillNote(&skill, &growth, nullptr), c.text) << c.value;
    }
}

TEST_F(PomuInfoTest, SkillNotePositionsFollowLaterReplacements)
{
    PomuSkillMast skill;
    // effect_val is also the beginning of effect_val2, so a plain replacement of the shorter name
    // first would damage the longer one: with 3 it would leave "32".
    skill.note = "effect_val2 and probability, effect_val";
    PomuSkillGrowthMast growth;
    growth.effectVal2 = 1.5f;
    growth.probability = 10;
    growth.effectVal = 3.0f;

    // The probability goes in first at 16; the shorter numbers put in before it later move it to 8.
    PomuInfo::NotePositionMap positions;
    EXPECT_EQ(PomuInfo::convertSkillNote(&skill, &growth, &positions), "1.5 and 10, 3");
    // The first placeholder shrinks from 11 characters to 3, which moves the probability from 16
    // to 8. effect_val ends up at 12, behind "1.5 and 10, ".
    EXPECT_EQ(positions, (PomuInfo::NotePositionMap{
                             {PomuInfo::FIELD_EFFECT_VAL2, {0, 3}},
                             {PomuInfo::FIELD_PROBABILITY, {8, 2}},
                             {PomuInfo::FIELD_EFFECT_VAL, {12, 1}},
                         }));

    // A record the caller already holds for a tag is kept (and still moved), not overwritten.
    PomuInfo::NotePositionMap held{{PomuInfo::FIELD_PROBABILITY, {30, 4}}};
    EXPECT_EQ(PomuInfo::convertSkillNote(&skill, &growth, &held), "1.5 and 10, 3");
    // The held start of 30 moves by all three replacements: 9 for the probability, 9 for
    // effect_val and 8 for effect_val2, which leaves 4. The length of 4 stays as the caller gave
    // it.
    EXPECT_EQ(held.at(PomuInfo::FIELD_PROBABILITY), std::make_pair(4, 4));
}

TEST_F(PomuInfoTest, DeliveryStartsAtTheDeliverDate)
{
    // Character 1 is delivered from 1000, so one millisecond earlier must still say no and the
    // exact time yes.
    nowMs = 999;
    EXPECT_FALSE(pomus->isDelivered(1));
    nowMs = 1000;
    EXPECT_TRUE(pomus->isDelivered(1));
    EXPECT_FALSE(pomus->isDelivered(404));
}

TEST_F(PomuInfoTest, CompanionMissionReply)
{
    rapidjson::Document reply;
    parse(reply, R"({"otomoPomuMissionId": 12, "currentCount": 7, "otomoPomuDelCount": 40,
        "otomoPomuMissionEndDate": 5000000000000, "otomoPomuMissionNormalMapValid": 0,
        "justAchievedOtomoPomuMissionList": [{"otomoPomuMissionId": 11}]})");
    // With true the reply fills the "after" values and the current mission id stays 0; with false,
    // as further down, the current id and count are set too.
    pomus->setOtomoPomuMissionFromJson(reply, true);
    EXPECT_EQ(pomus->getAfterOtomoPomuMissionId(), 12);
    EXPECT_EQ(pomus->getOtomoPomuMissionId(), 0);
    EXPECT_EQ(pomus->getOtomoPomuMissionEndDate(), 5000000000000);
    EXPECT_FALSE(pomus->getIsOtomoPomuMissionNormalMapValid());
    EXPECT_EQ(pomus->getJustAchievedOtomoPomuMissionIds(), std::vector<int>{11});
    pomus->setOtomoPomuMissionFromJson(reply, false);
    EXPECT_EQ(pomus->getOtomoPomuMissionId(), 12);
    EXPECT_EQ(pomus->getOtomoPomuMissionCurrentCount(), 7);

    // A reply without a mission: id and count read 0, the list empties, the normal map counts again.
    rapidjson::Document none;
    parse(none, R"({"result": 0})");
    pomus->setOtomoPomuMissionFromJson(none, false);
    EXPECT_EQ(pomus->getOtomoPomuMissionId(), 0);
    EXPECT_EQ(pomus->getAfterOtomoPomuMissionId(), 0);
    EXPECT_EQ(pomus->getOtomoPomuMissionCurrentCount(), 0);
    EXPECT_EQ(pomus->getAfterOtomoPomuMissionCurrentCount(), 0);
    EXPECT_TRUE(pomus->getIsOtomoPomuMissionNormalMapValid());
    EXPECT_TRUE(pomus->getJustAchievedOtomoPomuMissionIds().empty());
}

TEST_F(PomuInfoTest, DoubleCountDateOnlyFromRepliesThatCarryIt)
{
    rapidjson::Document reply;
    parse(reply, R"({"otomoPomuDelCountDouble": 1700000000000})");
    pomus->setOtomoPomuDelCountDoubleFromJson(reply);
    EXPECT_EQ(pomus->getOtomoPomuDelCountDoubleDate(), 1700000000000);
    // The document is reused, so the old key is gone from it and the date kept below can come from
    // the holder alone.
    parse(reply, R"({"result": 0})");
    pomus->setOtomoPomuDelCountDoubleFromJson(reply);
    EXPECT_EQ(pomus->getOtomoPomuDelCountDoubleDate(), 1700000000000);
}

} // namespace
