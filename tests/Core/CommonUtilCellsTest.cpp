// Number cells by style and on a player's own digit parts, price cells that pick their part by digit
// count, and the part helpers, on animation projects written by the test (no placeholders).

#include "Core/CommonUtil.h"

#include "App/GameManager.h"
#include "Data/CommodityInfo.h"
#include "UI/Player/AnimationPlayer.h"
#include "UI/Player/NumberSpriteCell.h"
#include "UI/Player/SSFontData.h"
#include "UI/UIManager.h"
#include "support/NumberProject.h"
#include "support/TempDir.h"
#include "support/UiProject.h"

#include "engine/Director.h"
#include "engine/Label.h"
#include "engine/Ref.h"
#include "engine/Scene.h"
#include "engine/anim/ResourceManager.h"
#include "engine/testing/EngineTesting.h"

#include <gtest/gtest.h>
#include <rapidjson/document.h>

#include <map>
#include <string>
#include <vector>

namespace {

namespace et = engine::testing;
using pomutest::UiAnime;
using pomutest::UiCellMap;
using pomutest::UiPack;
using pomutest::UiPart;

using pomutest::countDigitParts;
using pomutest::numberCellMap;
using pomutest::positionDigitParts;

// Works on two animation projects written to a temporary directory: the number project, where the
// style cells get their animations, and a small one with packs made for these tests. The helpers
// turn what a player shows into strings, so that a test can compare cell names and digits
// directly.
class CommonUtilCellsTest : public ::testing::Test
{
  protected:
    // The managers are singletons, so the state of an earlier test is dropped first. The old
    // animation data has to go before writeProjects registers the new, and the projects have to be
    // registered before a test creates a player.
    void SetUp() override
    {
        et::resetEngine();
        GameManager::deleteGameManager();
        UIManager::getInstance()->resetCachedGaps();
        ss::setLenientMode(false);
        ss::ResourceManager::getInstance()->removeAllData();
        writeProjects();
        scene = engine::Scene::create();
        engine::Director::getInstance()->runWithScene(scene);
    }
    void TearDown() override
    {
        et::resetEngine();
        ss::ResourceManager::getInstance()->removeAllData();
        GameManager::deleteGameManager();
    }

    // A failed ASSERT here leaves this helper alone: SetUp still goes on to make the scene, with
    // the failure recorded.
    void writeProjects()
    {
        const std::string numbers = dir.file("ui/ui_num_all.ssbp");
        pomutest::writeNumberProject(numbers);
        ASSERT_EQ(ss::ResourceManager::getInstance()->addData(numbers), "ui_num_all");

        std::vector<UiPart> shopParts;
        std::vector<UiPart> shopWithoutOneDigit;
        // For digits = 3 the first format gives num_shop_sale_3digit_1. Each name becomes an
        // instance part that nests the digits/right animation, and the second list leaves out the
        // one-digit names to test the fallback for a missing part.
        for (const char* format : {"num_shop_sale_%ddigit_1", "num_set_right_num_%ddigit_1"})
            for (int digits = 1; digits <= 4; ++digits) {
                char name[64];
                std::snprintf(name, sizeof name, format, digits);
                shopParts.emplace_back(name, "instance", 0, 0, 0, 0, "digits/right");
                if (digits > 1)
                    shopWithoutOneDigit.emplace_back(name, "instance", 0, 0, 0, 0, "digits/right");
            }
        std::vector<UiPart> refParts = {UiPart("icon_1").withCell("ui_gifticon", "ui_gifticon_coin"),
                                        UiPart("icon_2").withCell("ui_gifticon", "ui_gifticon_coin"),
                                        UiPart("icon_3").withCell("ui_gifticon", "ui_gifticon_coin"),
                                        UiPart("num_slot", "instance", 0, 0, 0, 0, "digits/right")};
        for (int i = 1; i <= 3; ++i)
            refParts.emplace_back("set_gift_3-" + std::to_string(i));
        const std::string shop = dir.file("ui/ui_cells_test.ssbp");
        // digits names its parts by position, as in ui_num_w_1, and center by digit count and
        // position, as in ui_num_w_3digit_1. Of the extra cell maps, ui_dummy_common has the empty
        // cell dummy_common and ui_other doesn't, which the emptied-parts test needs.
        pomutest::writeUiProject(
            shop,
            {UiPack("shop", shopParts, {UiAnime("main")}),
             UiPack("shop_no1", shopWithoutOneDigit, {UiAnime("main")}),
             UiPack("refs", refParts, {UiAnime("main")}),
             UiPack("digits", positionDigitParts({"ui_num_w_", "ui_num_b_"}), {UiAnime("right")}),
             UiPack("center", countDigitParts({"ui_num_w_", "ui_num_b_"}), {UiAnime("main")})},
            {numberCellMap(), UiCellMap{"ui_gifticon", {"ui_gifticon_coin"}},
             UiCellMap{"ui_dummy_common", {"dummy_common"}}, UiCellMap{"ui_other", {"x"}}});
        ASSERT_EQ(ss::ResourceManager::getInstance()->addData(shop), "ui_cells_test");
    }

    AnimationPlayer* addPlayer(const std::string& animation)
    {
        AnimationPlayer* player = AnimationPlayer::create("ui_cells_test");
        EXPECT_TRUE(player->ss::Player::play(animation, 1));
        scene->addChild(player);
        return player;
    }

    // The cell a part shows, "" when none, "hidden" when it is hidden.
    static std::string shows(ss::Player* player, const std::string& part)
    {
        // A further result, "no part", tells a missing part from one that shows no cell.
        // Visibility is asked before the cell, so a hidden part doesn't report a cell it may still
        // have.
        ss::CustomSprite* sprite = player->getPartSprite(part);
        if (!sprite)
            return "no part";
        if (!sprite->isVisible())
            return "hidden";
        return sprite->getShownCell() ? sprite->getShownCell()->name : "";
    }

    // The digits the front parts "ui_num_w_1".."_5" show, highest position first.
    static std::string digits(ss::Player* player)
    {
        // For 345, positions 5 and 4 are hidden and skipped, then the last characters of the cells
        // at 3, 2 and 1 give 3, 4 and 5. The player needs all five front parts, as the text for a
        // missing part would not be skipped.
        std::string out;
        for (int position = 5; position >= 1; --position) {
            const std::string cell = shows(player, "ui_num_w_" + std::to_string(position));
            if (cell != "hidden" && !cell.empty())
                out += cell.back();
        }
        return out;
    }

    static int numberCellsOn(engine::Node* node)
    {
        int count = 0;
        for (engine::Node* child : node->getChildren())
            count += child->getName() == "NumberSprite" ? 1 : 0;
        return count;
    }

    pomutest::TempDir dir;
    engine::Scene* scene = nullptr;
};

TEST_F(CommonUtilCellsTest, EachStyleShowsItsDigitsInItsOwnPartsAndCells)
{
    struct Case
    {
        int style;
        int value;
        const char* animation;
        std::map<std::string, std::string> parts;
    };
    // Position 1 is the units digit: style 11 with 305 puts 5, 0 and 3 at positions 1 to 3 and
    // hides position 4. Where part names hold a digit count, the count picks the group: style 13
    // with 42 fills the 2digit parts and hides the 1digit ones. In cell names w is white, b is
    // black and the last figure is the digit shown; the 56 cells are the large ones. Style 4 with
    // 1530 reads 0, 3, 5, 1 from position 1 upward.
    const Case cases[] = {
        {0,
         7,
         "num_set_right/num_2digit",
         {{"ui_num_w_1", "ui_num_28_w_7"}, {"ui_num_b_1", "ui_num_28_b_7"}, {"ui_num_w_2", "hidden"}}},
        {11,
         305,
         "num_set_right/num_gift",
         {{"ui_num_w_1", "ui_num_28_w_5"},
          {"ui_num_w_2", "ui_num_28_w_0"},
          {"ui_num_w_3", "ui_num_28_w_3"},
          {"ui_num_w_4", "hidden"}}},
        // The page style draws its only digits with white cells in the black parts.
        {20,
         42,
         "num_set_right/num_page",
         {{"ui_num_b_1", "ui_num_28_w_2"}, {"ui_num_b_2", "ui_num_28_w_4"}}},
        // Digit count and position; type 5 takes the large cells.
        {13,
         42,
         "num_set_center/num_prepare_stage",
         {{"ui_num_w_2digit_1", "ui_num_56_w_2"},
          {"ui_num_w_2digit_2", "ui_num_56_w_4"},
          {"ui_num_b_2digit_1", "ui_num_56_b_2"},
          {"ui_num_w_1digit_1", "hidden"}}},
        {15,
         9,
         "num_set_center/num_mission",
         {{"ui_num_w_1digit_1", "ui_num_28_w_9"}, {"ui_num_w_2digit_1", "hidden"}}},
        // The lottery box count names its parts by position first.
        {30,
         42,
         "num_box_kuji/num_box_kuji",
         {{"ui_num_w_1digit_2", "ui_num_56_w_2"}, {"ui_num_w_2digit_2", "ui_num_56_w_4"}}},
        {4,
         1530,
         "num_set_time/num_time_clover",
         {{"ui_num_w_time_1", "ui_num_28_w_0"},
          {"ui_num_w_time_2", "ui_num_28_w_3"},
          {"ui_num_w_time_4", "ui_num_28_w_1"},
          {"ui_num_b_time_3", "ui_num_28_b_5"}}},
    };
    for (const Case& c : cases) {
        NumberSpriteCell* cell = CommonUtil::MakeNumberSpriteCell(c.style, c.value);
        ASSERT_NE(cell, nullptr) << c.style;
        scene->addChild(cell);
        AnimationPlayer* player = cell->getPlayer();
        EXPECT_EQ(player->getParent(), cell) << "the cell holds its own player";
        EXPECT_EQ(player->getPlayAnimeName(), c.animation) << c.style;
        for (const auto& [part, cellName] : c.parts)
            EXPECT_EQ(shows(player, part), cellName) << "style " << c.style << " part " << part;
    }
    // Styles outside the known ones give a null pointer, so a caller with a computed style has to
    // check the result.
    EXPECT_EQ(CommonUtil::MakeNumberSpriteCell(32, 1), nullptr);
    EXPECT_EQ(CommonUtil::MakeNumberSpriteCell(-1, 1), nullptr);
}

TEST_F(CommonUtilCellsTest, ARightCellReplacesTheOneBeforeAndNeitherKeepsThePlayerAlive)
{
    // One frame first, so that objects waiting for release since SetUp are gone before the live
    // count is taken.
    et::stepFrames(1);
    const int64_t before = engine::Ref::liveObjectCount();
    AnimationPlayer* player = addPlayer("digits/right");
    EXPECT_NE(CommonUtil::SetNumberCellRight(player, 12, 4), nullptr);
    NumberSpriteCell* cell = CommonUtil::SetNumberCellRight(player, 345, 4);
    ASSERT_NE(cell, nullptr);
    EXPECT_EQ(numberCellsOn(player), 1);
    EXPECT_EQ(cell->getParent(), player);
    EXPECT_EQ(digits(player), "345");
    EXPECT_EQ(shows(player, "ui_num_b_3"), "ui_num_28_b_3");
    CommonUtil::SetNumberCellLeft(player, 6, 5);
    // The last argument of 5 picks the large 56 cells, where 4 gave the 28 ones.
    EXPECT_EQ(shows(player, "ui_num_w_1"), "ui_num_56_w_6");
    CommonUtil::SetNumberCellRightCraft(player, 78, 4, 99);
    EXPECT_EQ(digits(player), "78");
    EXPECT_EQ(numberCellsOn(player), 1);

    // A player without a parent gets the cell as its child too.
    AnimationPlayer* loose = AnimationPlayer::create("ui_cells_test");
    loose->ss::Player::play("digits/right", 1);
    NumberSpriteCell* looseCell = CommonUtil::SetNumberCellRight(loose, 9, 4);
    ASSERT_NE(looseCell, nullptr);
    EXPECT_EQ(looseCell->getParent(), loose);
    EXPECT_EQ(loose->getParent(), nullptr);

    player->removeFromParent();
    et::stepFrames(2);
    // The cell is a child of the player it draws on, so a strong reference back would keep both
    // alive after the removal and leave the count above the earlier one. The loose player has no
    // parent to own it and must also have gone.
    EXPECT_EQ(engine::Ref::liveObjectCount(), before) << "players and their cells are freed";
    EXPECT_EQ(CommonUtil::SetNumberCellRight(nullptr, 1, 4), nullptr);
}

TEST_F(CommonUtilCellsTest, CenterAndStyleCellsOnAPlayersOwnParts)
{
    AnimationPlayer* center = addPlayer("center/main");
    CommonUtil::SetNumberCellCenter(center, 305, 4);
    EXPECT_EQ(shows(center, "ui_num_w_3digit_1"), "ui_num_28_w_5");
    EXPECT_EQ(shows(center, "ui_num_w_3digit_3"), "ui_num_28_w_3");
    EXPECT_EQ(shows(center, "ui_num_w_1digit_1"), "hidden");

    AnimationPlayer* right = addPlayer("digits/right");
    // This overload draws on the player it is given. The last argument is the least digit count: 7
    // with 3 gives 007.
    NumberSpriteCell* made = CommonUtil::MakeNumberSpriteCell(right, 11, 7, 3);
    ASSERT_NE(made, nullptr);
    EXPECT_EQ(made->getParent(), nullptr) << "made, not added";
    EXPECT_EQ(digits(right), "007") << "leading zeros up to the least digit count";

    ASSERT_TRUE(GameManager::getInstance());
    rapidjson::Document master;
    master.Parse(R"({"MastCommodity":[{"commodityId":20,"price":300}]})");
    CommodityInfo::getInstance()->AddCommodityMastFromJson(master);
    // The type of the last argument picks the overload: ECommodity(20) is looked up and shows its
    // price of 300, while a plain int such as 64 further down is shown as it stands.
    NumberSpriteCell* price = CommonUtil::SetNumberSpriteCell(right, 11, ECommodity(20));
    ASSERT_NE(price, nullptr);
    EXPECT_EQ(price->getParent(), right);
    EXPECT_EQ(digits(right), "300");
    CommonUtil::SetNumberSpriteCell(right, 11, ECommodity(21)); // no row: 0
    EXPECT_EQ(digits(right), "0");
    CommonUtil::SetNumberSpriteCell(right, 11, 64);
    EXPECT_EQ(digits(right), "64");
}

TEST_F(CommonUtilCellsTest, APriceTakesThePartOfItsDigitCount)
{
    struct Case
    {
        const char* animation;
        int value;
        const char* part;
    };
    // Zero goes to the two-digit part although a one-digit part exists, and a 7 does so when the
    // one-digit part is missing. -3 counts as one digit.
    const Case cases[] = {
        {"shop/main", 0, "num_shop_sale_2digit_1"},     {"shop/main", 7, "num_shop_sale_1digit_1"},
        {"shop_no1/main", 7, "num_shop_sale_2digit_1"}, {"shop/main", 10, "num_shop_sale_2digit_1"},
        {"shop/main", 999, "num_shop_sale_3digit_1"},   {"shop/main", 1234, "num_shop_sale_4digit_1"},
        {"shop/main", -3, "num_shop_sale_1digit_1"},
    };
    for (const Case& c : cases) {
        AnimationPlayer* player = addPlayer(c.animation);
        NumberSpriteCell* cell = CommonUtil::SetSalePriceCell(player, c.value);
        ASSERT_NE(cell, nullptr) << c.animation << " " << c.value;
        for (int digitCount = 1; digitCount <= 4; ++digitCount) {
            const std::string part = "num_shop_sale_" + std::to_string(digitCount) + "digit_1";
            // Skipped because shop_no1 lacks the one-digit part, whose sprite the next check would
            // dereference.
            if (player->indexOfPart(part) < 0)
                continue;
            EXPECT_EQ(player->getPartSprite(part)->isVisible(), part == c.part) << c.value << " " << part;
        }
        ss::Player* nested = player->getInstancePlayer(c.part);
        EXPECT_EQ(cell->getPlayer(), nested);
        EXPECT_EQ(digits(nested), std::to_string(c.value < 0 ? -c.value : c.value));
    }

    AnimationPlayer* button = addPlayer("shop/main");
    // Each price picks its part by its own digit count: 1200 goes to the four-digit right part and
    // 980 to the three-digit sale part.
    CommonUtil::SetNumberCellSalePriceButton(button, 1200, 980);
    EXPECT_EQ(digits(button->getInstancePlayer("num_set_right_num_4digit_1")), "1200");
    EXPECT_EQ(digits(button->getInstancePlayer("num_shop_sale_3digit_1")), "980");
    // Here the caller gives the digit count, 2, and it isn't worked out from the 55.
    CommonUtil::SetNumberCellPriceButton(button, 2, 55);
    EXPECT_EQ(digits(button->getInstancePlayer("num_set_right_num_2digit_1")), "55");
    EXPECT_EQ(CommonUtil::SetNumberCellPriceButton(button, 7, 55), nullptr) << "no part of that digit count";
}

TEST_F(CommonUtilCellsTest, AReplacedSlotKeepsItsPartsAndHoldsOnlyTheNewCell)
{
    AnimationPlayer* player = addPlayer("refs/main");
    ss::Player* slot = player->getInstancePlayer("num_slot");
    ASSERT_NE(slot, nullptr);
    // The slot's part sprites are children of it too, so the count before any change is the
    // baseline: after two replacements it must be this plus one cell, without the stale node or
    // the first cell.
    const int parts = static_cast<int>(slot->getChildren().size());
    slot->addChild(engine::Node::create(), 0, "stale");
    NumberSpriteCell* first = CommonUtil::ReplacePlayerToNumberSpriteCell(player, "num_slot", 11, 3);
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(slot->getChildByName("stale"), nullptr);
    NumberSpriteCell* second = CommonUtil::ReplacePlayerToNumberSpriteCell(player, "num_slot", 11, 45);
    ASSERT_NE(second, nullptr);
    EXPECT_EQ(static_cast<int>(slot->getChildren().size()), parts + 1);
    EXPECT_EQ(second->getParent(), slot);
    EXPECT_EQ(digits(second->getPlayer()), "45");
    EXPECT_EQ(slot->getPartSprite("ui_num_w_1")->getParent() != nullptr, true) << "its own parts stay";
    EXPECT_EQ(CommonUtil::ReplacePlayerToNumberSpriteCell(player, "icon_1", 11, 1), nullptr)
        << "no nested player";
}

TEST_F(CommonUtilCellsTest, HiddenAndEmptiedParts)
{
    AnimationPlayer* player = addPlayer("refs/main");
    // Both ends of the range count: 1 to 3 hides set_gift_3-1, set_gift_3-2 and set_gift_3-3.
    CommonUtil::HideParts(player, "set_gift_3-%d", 1, 3);
    for (int i = 1; i <= 3; ++i)
        EXPECT_EQ(shows(player, "set_gift_3-" + std::to_string(i)), "hidden");
    CommonUtil::HideParts(player, "icon_%d", 2, 1); // last below first: nothing
    EXPECT_EQ(shows(player, "icon_1"), "ui_gifticon_coin");

    CommonUtil::ChangeRefEmpty(player, "icon_1", "ui_dummy_common");
    EXPECT_EQ(shows(player, "icon_1"), "dummy_common");
    CommonUtil::ChangeRefEmpty(player, "icon_%d", 2, 3, "ui_other"); // a map without the empty cell
    EXPECT_EQ(shows(player, "icon_2"), "");
    EXPECT_EQ(shows(player, "icon_3"), "");
    // An unknown part name must be passed over; the test checks just that the call returns.
    CommonUtil::ChangeRefEmpty(player, "missing", "ui_dummy_common");

    // Paused on purpose, so that the last check shows that ReplaceRef sets the player running
    // again. The part's own cell is cleared too, which leaves the node alone to show.
    player->animePause();
    engine::Node* node = engine::Node::create();
    CommonUtil::ReplaceRef(player, "icon_1", node);
    EXPECT_EQ(node->getParent(), player->getPartSprite("icon_1"));
    EXPECT_EQ(shows(player, "icon_1"), "");
    EXPECT_FALSE(player->isPaused());

    engine::Node* sprite = engine::Node::create();
    sprite->setContentSize(engine::Size(40, 20));
    engine::Node* child = engine::Node::create();
    child->setPosition(1, 2);
    CommonUtil::AddChildToSprite(sprite, child);
    // The child's position is taken as an offset from the sprite's centre: 1 + 40 / 2 = 21 and 2 +
    // 20 / 2 = 12.
    EXPECT_EQ(child->getPosition(), engine::Vec2(21, 12));
}

TEST_F(CommonUtilCellsTest, APriceWithASmallYenSignLeftOfIt)
{
    AnimationPlayer* player = addPlayer("refs/main");
    SSFontData writer;
    ASSERT_TRUE(writer.initPivotX(player, "icon_1"));
    writer.fontSize = 30;
    writer.fontColor = engine::Color3B(9, 8, 7);
    // The writer carries the part, font size and colour, and the helper puts two labels on that
    // part: the price, moved right by 5.6, and the smaller sign.
    CommonUtil::setTTFTextSmallYen(writer, "1,200");
    AnimationPartSprite* part = player->spriteOfPart("icon_1");
    auto* price = dynamic_cast<engine::Label*>(part->getChildByName("ttflabel"));
    auto* yen = dynamic_cast<engine::Label*>(part->getChildByName("currency"));
    ASSERT_NE(price, nullptr);
    ASSERT_NE(yen, nullptr);
    EXPECT_EQ(price->getString(), "1,200");
    EXPECT_FLOAT_EQ(price->getPositionX(), 5.6f);
    // The UTF-8 bytes of the yen sign, U+00A5.
    EXPECT_EQ(yen->getString(), "\xc2\xa5");
    EXPECT_FLOAT_EQ(yen->getTTFConfig().fontSize, 20);
    EXPECT_EQ(yen->getTextColor(), engine::Color4B(9, 8, 7, 255));
    // The sign moves left with the width of the price: for a price 100 wide its x is -50 - 5.6 =
    // -55.6.
    EXPECT_FLOAT_EQ(yen->getPositionX(), -price->getContentSize().width * 0.5f - 5.6f);
    EXPECT_FLOAT_EQ(yen->getPositionY(), -2.4f);
}

TEST_F(CommonUtilCellsTest, DialogsMoveUpUnlessAnAncestorSitsAtTheCentreHeight)
{
    const float centerY = UIManager::getInstance()->getCenterY();
    engine::Node* centred = engine::Node::create();
    centred->setPositionY(centerY);
    engine::Node* inner = engine::Node::create();
    centred->addChild(inner);
    engine::Node* below = engine::Node::create();
    below->setPositionY(-centerY);
    centred->addChild(below);
    engine::Node* underBelow = engine::Node::create();
    below->addChild(underBelow);
    // Heights add up along the parent chain: inner comes to 0 + centerY, the centre height, and
    // underBelow to 0 - centerY + centerY = 0. So having centred among the ancestors isn't enough
    // by itself.
    EXPECT_TRUE(CommonUtil::DeepCheckCenterY(inner));
    EXPECT_FALSE(CommonUtil::DeepCheckCenterY(underBelow));
    EXPECT_FALSE(CommonUtil::DeepCheckCenterY(engine::Node::create()));

    engine::Node* dialog = engine::Node::create();
    dialog->setPositionY(5);
    // The first argument decides, not the place of the dialog itself: inner sits at the centre
    // height and the dialog stays at 5, while underBelow doesn't and the dialog goes up by
    // centerY.
    CommonUtil::AdjustDialogYforIPhoneX(inner, dialog, "unused");
    EXPECT_EQ(dialog->getPositionY(), 5);
    CommonUtil::AdjustDialogYforIPhoneX(underBelow, dialog, "unused");
    EXPECT_EQ(dialog->getPositionY(), 5 + centerY);
}

} // namespace
