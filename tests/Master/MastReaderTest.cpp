/*
 * Feeds short JSON texts to the readers of single row classes and checks how float, 64-bit, int
 * and text fields convert their values. Most tests go through readRows, which parses the text,
 * hands the reader a collecting callback and returns the rows as owned pointers. The last two
 * tests do without it: one passes an empty callback to the reader, the other fills rows with set
 * and checks them through toString.
 */
#include "Master/MastReader.h"
#include "MastTestRows.h"
#include "Master/GachaMast.h"
#include "Master/PomuMast.h"
#include "Master/PomuSkillGrowthMast.h"
#include "Master/StageMast.h"
#include "Master/TutorialTextMast.h"

#include <gtest/gtest.h>

namespace {

TEST(MastReaderTest, FloatFieldTakesIntegersAndReals)
{
    const auto growth = readRows<PomuSkillGrowthMast>(
        R"({"MastPomuSkillGrowth":[{"skillGrowthId":3,"effectVal":2,"effectVal2":1}]})",
        &PomuSkillGrowthMast::make);
    ASSERT_EQ(growth.size(), 1u);
    // Exact comparison works because 2, 1 and 1.5 have exact binary forms.
    EXPECT_EQ(growth[0]->effectVal, 2.0f);
    EXPECT_EQ(growth[0]->effectVal2, 1.0f);

    const auto texts = readRows<TutorialTextMast>(
        R"({"MastTutorialText":[{"focusScaleX":1.5,"focusScaleY":1}]})", &TutorialTextMast::make);
    ASSERT_EQ(texts.size(), 1u);
    EXPECT_EQ(texts[0]->focusScaleX, 1.5f);
    EXPECT_EQ(texts[0]->focusScaleY, 1.0f);
}

TEST(MastReaderTest, DatesKeepTheirFullSixtyFourBits)
{
    const auto gacha = readRows<GachaMast>(
        R"({"MastGacha":[{"gachaId":1,"beginDate":4102444800000,"endDate":2147483648}]})", &GachaMast::make);
    ASSERT_EQ(gacha.size(), 1u);
    EXPECT_EQ(gacha[0]->beginDate, 4102444800000LL);
    // One more than the largest int; cut to 32 bits it would turn negative.
    EXPECT_EQ(gacha[0]->endDate, 2147483648LL);
    // The gap between two commas is the name, empty because the row has no key for it.
    EXPECT_EQ(gacha[0]->toString(), "1,0,0,,4102444800000,2147483648,0,0,0,0,0");

    // A character without a delivery date counts as delivered at once.
    const auto pomu = readRows<PomuMast>(R"({"MastPomu":[{"pomuId":7,"pomuName":"Pomu"}]})", &PomuMast::make);
    ASSERT_EQ(pomu.size(), 1u);
    EXPECT_EQ(pomu[0]->deliverDate, 0);
    EXPECT_EQ(pomu[0]->pomuName, "Pomu");
}

TEST(MastReaderTest, IntFieldTakesTheLowBitsOfAWiderNumber)
{
    const auto stages = readRows<StageMast>(
        R"({"MastStage":[{"stageId":4294967295,"moveCount":4294967298,"starScore1":-5,"mapPouchFlg":true}]})",
        &StageMast::make);
    ASSERT_EQ(stages.size(), 1u);
    // 4294967295 is 2^32 - 1, whose low 32 bits are all ones, which is -1 as an int. 4294967298 is
    // 2^32 + 2 and leaves 2.
    EXPECT_EQ(stages[0]->stageId, -1);
    EXPECT_EQ(stages[0]->moveCount, 2);
    EXPECT_EQ(stages[0]->starScore1, -5);
    // A boolean does not count as a number, so true gives 0 and not 1.
    EXPECT_EQ(stages[0]->mapPouchFlg, 0);
    // No hand bell key: the in-play item of type 1 is not usable there.
    EXPECT_EQ(stages[0]->itemHandbell, 0);
}

TEST(MastReaderTest, TextStopsAtTheFirstNulCharacter)
{
    const auto pomu = readRows<PomuMast>(
        R"({"MastPomu":[{"pomuName":"a\u0000b","backgroundName":"bg\u0000"}]})", &PomuMast::make);
    ASSERT_EQ(pomu.size(), 1u);
    EXPECT_EQ(pomu[0]->pomuName, "a");
    EXPECT_EQ(pomu[0]->backgroundName, "bg");
}

TEST(MastReaderTest, AnEmptyCallbackFailsOnlyWhenThereIsARow)
{
    rapidjson::Document document;
    document.Parse(R"({"MastStage":[]})");
    // With no row the callback is never called, so an empty one does no harm; a single {} row is
    // enough to call it.
    EXPECT_NO_THROW(StageMast::make(document, nullptr));
    document.Parse(R"({"MastStage":[{}]})");
    EXPECT_THROW(StageMast::make(document, nullptr), std::bad_function_call);
}

TEST(MastReaderTest, SetAssignsEveryFieldInOrder)
{
    StageMast stage;
    // Different values throughout, so two swapped fields would show in the text.
    stage.set(1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 17, 18, 19, 20, 21);
    EXPECT_EQ(stage.toString(), "1,2,3,4,5,6,7,8,9,10,11,12,13,14,15,16,17,18,19,20,21");

    PomuSkillGrowthMast growth;
    growth.set(1, 2, 3, 0.5f, 4, 1.25f);
    EXPECT_EQ(growth.toString(), "1,2,3,0.500000,4,1.250000");

    GachaMast gacha;
    gacha.set(1, 2, 3, "name", 4102444800000LL, 5, 6, 7, 8, 9, 10);
    EXPECT_EQ(gacha.toString(), "1,2,3,name,4102444800000,5,6,7,8,9,10");
}

} // namespace
