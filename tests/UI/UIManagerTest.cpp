/*
 * Tests the UIManager helpers that windows share, in two groups. The first test works on the bare
 * engine with a tall screen and checks positions and the colour table. The others use the window
 * fixture: they write a small animation project, load it, play it on the scene, call a static
 * helper and then read part visibility or child nodes back from the player. UIManager is a
 * singleton with cached gaps, so a test that changes the screen size has to drop them before and
 * after.
 */
#include "WndFixture.h"

#include "Data/EventInfo.h"
#include "Data/PomuInfo.h"
#include "UI/Player/GaugeSprite.h"
#include "UI/Player/NumberSpriteCell.h"
#include "UI/UIManager.h"
#include "engine/Director.h"
#include "engine/Node.h"
#include "engine/testing/EngineTesting.h"

#include <gtest/gtest.h>

namespace {

TEST(UIManagerTest, DisplayRectangleFollowsATallDeviceAndColoursComeFromTheTable)
{
    // There is no fixture behind this test, so it resets the engine itself at both ends. The
    // checks are EXPECTs, which do not return, so the reset at the end runs even after a mismatch.
    engine::testing::resetEngine();
    engine::Director::getInstance()->setFrameSize(1125, 2436);
    UIManager* ui = UIManager::getInstance();
    // Gaps cached for an earlier screen size would otherwise answer for this one.
    ui->resetCachedGaps();
    engine::Size window = ui->getDisplayWindowSize();
    EXPECT_FLOAT_EQ(window.width, 750);
    // The width is fitted to 750, a scale of 1125 / 750 = 1.5, so the height becomes 2436 / 1.5 =
    // 1624.
    EXPECT_FLOAT_EQ(window.height, 1624);
    engine::Rect display = ui->getDisplayRect();
    // The window is 1624 - 1334 = 290 taller than the 1334 layout; half of that, 145, lies below
    // the layout's origin and half above its top.
    EXPECT_FLOAT_EQ(display.origin.y, -145);
    EXPECT_FLOAT_EQ(ui->getTopPartGap().y, 145);

    engine::Node* node = engine::Node::create();
    ui->setPositionTopCenter(node, 10, -20);
    // The top edge is 1334 + 145 = 1479, and the offset of -20 is added to it.
    EXPECT_FLOAT_EQ(node->getPositionY(), 1479 - 20);
    ui->setTop(node);
    // 667 is half of 1334, so the extra 145 of the tall screen does not enter here.
    EXPECT_FLOAT_EQ(node->getPositionY(), 667);
    ui->setCenter(nullptr); // ignored

    EXPECT_EQ(UIManager::getColor(0), engine::Color3B(255, 255, 255));
    EXPECT_EQ(UIManager::getColor(3), engine::Color3B(179, 179, 20));
    EXPECT_EQ(UIManager::getColor(5), engine::Color3B(201, 73, 201));
    // Numbers outside the table, both above it and negative, are expected to give black.
    EXPECT_EQ(UIManager::getColor(6), engine::Color3B(0, 0, 0));
    EXPECT_EQ(UIManager::getColor(-1), engine::Color3B(0, 0, 0));
    engine::testing::resetEngine();
    ui->resetCachedGaps();
}

} // namespace

namespace uitest {
namespace {

using UIManagerFeatureTest = WndFixture;

TEST_F(UIManagerFeatureTest, FormationAnimationTypesFollowThePositionsOfTheFormation)
{
    using Getter = void (*)(int, PomuBase::EAnimeType&, PomuBase::EAnimeType&, PomuBase::EAnimeType&);
    struct Case
    {
        Getter getter;
        int index;
        int a, b, c;
    };
    // Indexes 7 and -1 expect the same three types as index 0, that is 37, 38, 38, so an index
    // that fits no position falls back to the first. Index 1 differs in the same getter with 37,
    // 37, 36.
    const Case cases[] = {
        {&UIManager::getPomuSetAnimeType, 0, 37, 38, 38},
        {&UIManager::getPomuSetAnimeType, 1, 37, 37, 36},
        {&UIManager::getPomuSetAnimeType, 7, 37, 38, 38},
        {&UIManager::getPomuSetAnimeType, -1, 37, 38, 38},
        {&UIManager::getPomuStopAnimeType, 2, 40, 40, 40},
        {&UIManager::getPomuSelectedAnimeType, 3, 33, 33, 33},
        {&UIManager::getPomuInbisibleAnimeType, 1, 31, 31, 30},
        {&UIManager::getPomuWaitAnimeType, 0, 43, 44, 44},
    };
    for (const Case& c : cases) {
        // The outputs start at zero, a value that no row expects, so one the getter leaves
        // unwritten shows up as a mismatch.
        PomuBase::EAnimeType a{}, b{}, cc{};
        c.getter(c.index, a, b, cc);
        // The extra parentheses keep the commas inside the braces from being taken as separators
        // of the macro's arguments.
        EXPECT_EQ((std::vector<int>{a, b, cc}), (std::vector<int>{c.a, c.b, c.c})) << c.index;
    }
}

TEST_F(UIManagerFeatureTest, TheFormationPartOfTheCharacterShowsAndOneWithoutANumberShowsPartOne)
{
    pomutest::writeUiProject("ui/ui_formation.ssbp",
                             {pomutest::windowPack("set", "main",
                                                   {{"otomoset_ro_1", "instance", 0, 0, 0, 0, "inner/main"},
                                                    {"otomoset_ro_2", "instance", 0, 0, 0, 0, "inner/main"},
                                                    {"otomoset_ro_3", "instance", 0, 0, 0, 0, "inner/main"},
                                                    {"otomoset_ro_4", "instance", 0, 0, 0, 0, "inner/main"}}),
                              pomutest::windowPack("inner", "main", {})});
    ASSERT_EQ(ss::ResourceManager::getInstance()->addData("ui/ui_formation.ssbp"), "ui_formation");
    rapidjson::Document master;
    // Character 7 has formation 3. Character 8 has formation 0, which names no part, and 999, used
    // below, has no row; both should end on part 1.
    master.Parse(R"({"MastPomu": [{"pomuId": 7, "formationId": 3}, {"pomuId": 8, "formationId": 0}]})");
    PomuInfo::getInstance()->AddPomuMastFromJson(master);
    AnimationPlayer* player = AnimationPlayer::create("ui_formation");
    scene->addChild(player);
    // The qualified name calls the base player's play directly, without going through
    // AnimationPlayer.
    player->ss::Player::play("set/main", 1);
    // False for a part that is hidden and also for one whose state cannot be read, so a mistyped
    // part name would pass as hidden.
    auto visible = [player](int i) {
        ss::PartState state;
        return player->getPartState(state, "otomoset_ro_" + std::to_string(i)) && state.visible;
    };
    struct Case
    {
        int pomuId;
        int shown;
    };
    // One player serves all three cases in turn, so going from 7 to 8 also checks that part 3 is
    // hidden again when part 1 is shown.
    for (const Case& c : {Case{7, 3}, Case{8, 1}, Case{999, 1}}) {
        AnimationPlayer* nested = UIManager::getOtomoFormationPlayer(player, c.pomuId);
        EXPECT_EQ(nested, player->playerOfPart("otomoset_ro_" + std::to_string(c.shown)));
        for (int i = 1; i <= 4; ++i)
            EXPECT_EQ(visible(i), i == c.shown) << c.pomuId << " part " << i;
    }
}

TEST_F(UIManagerFeatureTest, FullScoreUpPointsShowTheFullEffectAndAFullGauge)
{
    std::vector<UiPart> parts = {{"eff_score-bonus_point", "instance", 0, 0, 0, 0, "effect/main"},
                                 {"eff_score-bonus_all", "instance", 0, 0, 0, 0, "effect/main"},
                                 {"ui_fes_txt_s-bonus_none"},
                                 {"ui_fes_txt_s-bonus_act"},
                                 {"ui_fes_s-bonus_bar", "null"}};
    // Five numbered sets of parts, since the helper is checked on parts numbered up to 5; each
    // time part nests a "time" player, which in turn holds "num_time_1".
    for (int i = 1; i <= 5; ++i) {
        const std::string n = std::to_string(i);
        parts.emplace_back("ui_fes_s-bonus_act_" + n);
        parts.emplace_back("ui_fes_s-bonus_num_a_" + n);
        parts.emplace_back("ui_fes_s-bonus_bar_mask_" + n);
        parts.emplace_back("set_scoreup-bonus_time_" + n, "instance", 0, 0, 0, 0, "time/main");
    }
    pomutest::writeUiProject(
        "ui/ui_menu_stage_02_fes.ssbp",
        {pomutest::windowPack("fes", "main", parts), pomutest::windowPack("effect", "main", {}),
         pomutest::windowPack("time", "main", {{"num_time_1", "instance", 0, 0, 0, 0, "effect/main"}})},
        {{"ui_fes_bonus", {"ui_fes_s-bonus_bar", "ui_fes_s-bonus_bar_mask"}}});
    ASSERT_EQ(ss::ResourceManager::getInstance()->addData("ui/ui_menu_stage_02_fes.ssbp"),
              "ui_menu_stage_02_fes");
    AnimationPlayer* player = AnimationPlayer::create("ui_menu_stage_02_fes");
    scene->addChild(player);
    player->ss::Player::play("fes/main", 1);
    auto visible = [player](const std::string& part) {
        ss::PartState state;
        return player->getPartState(state, part) && state.visible;
    };

    // At the maximum, the effect for all points replaces the one for a single point, time part 5
    // shows alone of the two checked, and mask 5 is gone.
    UIManager::setScoreupBonusGauge(player, EventInfo::MAX_SCORE_BONUS_POINT, true);
    EXPECT_TRUE(visible("eff_score-bonus_all"));
    EXPECT_FALSE(visible("eff_score-bonus_point"));
    EXPECT_TRUE(visible("ui_fes_txt_s-bonus_act"));
    EXPECT_FALSE(visible("ui_fes_txt_s-bonus_none"));
    EXPECT_TRUE(visible("set_scoreup-bonus_time_5"));
    EXPECT_FALSE(visible("set_scoreup-bonus_time_4"));
    EXPECT_FALSE(visible("ui_fes_s-bonus_bar_mask_5"));
    // The helper hangs the gauge under the bar's sprite by name. The cast gives null both for a
    // missing child and for one of another type, and the ASSERT below stops the test before it is
    // used.
    auto* gauge =
        dynamic_cast<GaugeSprite*>(player->spriteOfPart("ui_fes_s-bonus_bar")->getChildByName("gauge"));
    ASSERT_NE(gauge, nullptr);
    EXPECT_FLOAT_EQ(gauge->getTarget(), 1.0f);

    // Fewer points: the marker shows and the gauge follows; the gauge is made once.
    UIManager::setScoreupBonusGauge(player, 600, true);
    EXPECT_TRUE(visible("eff_score-bonus_point"));
    EXPECT_FALSE(visible("eff_score-bonus_all"));
    EXPECT_TRUE(visible("set_scoreup-bonus_time_1"));
    EXPECT_EQ(player->spriteOfPart("ui_fes_s-bonus_bar")->getChildByName("gauge"), gauge);
    EXPECT_FLOAT_EQ(gauge->getTarget(), 0.25f);
    // The digits lie two levels down: the time part's player first, then the player of
    // "num_time_1" inside it.
    AnimationPlayer* time = player->playerOfPart("set_scoreup-bonus_time_1")->playerOfPart("num_time_1");
    // The number cell is a sibling of that inner player, so it is looked up by name on the parent.
    auto* cell = dynamic_cast<NumberSpriteCell*>(time->getParent()->getChildByName("scoreupBonusTime"));
    ASSERT_NE(cell, nullptr);
    // Minutes and seconds are packed into one number: 600 / 60 = 10 minutes and 0 seconds give 10
    // * 100 + 0 = 1000.
    EXPECT_EQ(cell->getTargetNumber(), 1000) << "600 s remaining as 10 minutes 00";

    UIManager::setScoreupBonusGauge(player, 0, false);
    EXPECT_FALSE(visible("eff_score-bonus_point"));
    EXPECT_FALSE(visible("eff_score-bonus_all"));
    EXPECT_TRUE(visible("ui_fes_txt_s-bonus_none"));
    // There is nothing to check on a null player; the test passes if the call returns.
    UIManager::setScoreupBonusGauge(nullptr, 10, true);
}

TEST_F(UIManagerFeatureTest, GardeningMaterialsMapToTheirIconCells)
{
    // With a null player there is no part to change, so the result speaks only for the mapping:
    // true when the material number has an icon cell, false when it has none. 102 is accepted and
    // 103, the next number, is not.
    for (int material : {11, 23, 33, 101, 102})
        EXPECT_TRUE(UIManager::changeGardeningMaterialIcon(nullptr, "icon", material)) << material;
    for (int material : {0, 14, 103})
        EXPECT_FALSE(UIManager::changeGardeningMaterialIcon(nullptr, "icon", material)) << material;
}

} // namespace
} // namespace uitest
