// Commodity icons, gift cells, profile pictures, medals, names, companions and mission slots drawn on
// parts of projects written by the test.

#include "Core/CommonUtil.h"

#include "App/GameManager.h"
#include "Data/FriendData.h"
#include "Data/FriendInfo.h"
#include "Data/GameInfo.h"
#include "Data/PomuInfo.h"
#include "Data/SimplePlayerData.h"
#include "Game/Pomu/Pomu.h"
#include "Game/Pomu/PomuBoss.h"
#include "Master/PomuMast.h"
#include "UI/PictureIconSprite.h"
#include "UI/Player/AnimationPlayer.h"
#include "UI/Player/NumberSpriteCell.h"
#include "support/ImageFixtures.h"
#include "support/MainLoopWait.h"
#include "support/NumberProject.h"
#include "support/TempDir.h"
#include "support/TestHttpServer.h"
#include "support/UiProject.h"

#include "engine/Director.h"
#include "engine/Label.h"
#include "engine/RefPtr.h"
#include "engine/Scene.h"
#include "engine/Sprite.h"
#include "engine/SpriteFrame.h"
#include "engine/SpriteFrameCache.h"
#include "engine/TextureCache.h"
#include "engine/anim/ResourceManager.h"
#include "engine/testing/EngineTesting.h"
#include "engine/ui/EditBox.h"

#include <gtest/gtest.h>
#include <rapidjson/document.h>

#include <optional>
#include <string>
#include <vector>

namespace {

namespace et = engine::testing;
using pomutest::UiAnime;
using pomutest::UiCellMap;
using pomutest::UiPack;
using pomutest::UiPart;

// Cells of the "ui_gifticon" map that writeProjects builds. A test that expects "ui_gifticon/..."
// needs its cell named here. The 15-minute endless clover is left out because it sits in maps of
// its own, so commodity 109 has to be found there.
const char* const SMALL_ICONS[] = {"ui_gifticon_clover",
                                   "ui_gifticon_clover_endless_30",
                                   "ui_gifticon_clover_endless_60",
                                   "ui_gifticon_item_a-1",
                                   "ui_gifticon_item_a-4",
                                   "ui_gifticon_item_b-1",
                                   "ui_gifticon_item_b-3",
                                   "ui_gifticon_coin",
                                   "ui_gifticon_ruby",
                                   "ui_gifticon_gachapo",
                                   "ui_gifticon_powerup-item",
                                   "ui_gifticon_scoreup_item_2",
                                   "ui_gifticon_key",
                                   "ui_gifticon_clear_ticket",
                                   "ui_gifticon_ticket",
                                   "ui_gifticon_ticket_endless_30",
                                   "ui_gifticon_ticket_endless_60",
                                   "ui_gifticon_eventpoint",
                                   "ui_gifticon_ga-item_a_1"};

// Gives each test a fresh engine, game manager and set of animation projects. SetUp writes the
// projects to the temporary directory and registers them by name, addPlayer plays an animation
// from them in the running scene, and the tests then call CommonUtil on that player and read the
// result back through shows() and child(). The resource manager, the two caches and the game
// manager are shared by the whole process, which is why they are emptied both before and after a
// test.
class CommonUtilIconsTest : public ::testing::Test
{
  protected:
    void SetUp() override
    {
        et::resetEngine();
        GameManager::deleteGameManager();
        ss::setLenientMode(false);
        // The old projects have to go before writeProjects registers the new ones, since this call
        // drops everything registered so far.
        ss::ResourceManager::getInstance()->removeAllData();
        engine::SpriteFrameCache::getInstance()->removeSpriteFrames();
        writeProjects();
        scene = engine::Scene::create();
        engine::Director::getInstance()->runWithScene(scene);
    }
    void TearDown() override
    {
        // Clears the same shared state as SetUp, so frames, textures and projects made here do not
        // reach tests of other fixtures in the same program.
        et::resetEngine();
        engine::SpriteFrameCache::getInstance()->removeSpriteFrames();
        engine::TextureCache::getInstance()->removeAllTextures();
        ss::ResourceManager::getInstance()->removeAllData();
        GameManager::deleteGameManager();
    }

    // Writes and registers three projects: number animations, characters, and the parts the tests
    // draw on. Each is registered under its file name without directory or extension, so
    // "ui/ui_num_all.ssbp" becomes "ui_num_all". The function returns void because the ASSERT
    // macros leave it with a plain return.
    void writeProjects()
    {
        const std::string numbers = dir.file("ui/ui_num_all.ssbp");
        pomutest::writeNumberProject(numbers);
        ASSERT_EQ(ss::ResourceManager::getInstance()->addData(numbers), "ui_num_all");

        const std::string characters = dir.file("ch/ch_all.ssbp");
        // The map has cells for character 0000 only, while the tests ask for characters such as 5,
        // 8 and 9 and still expect a node for them.
        pomutest::writeUiProject(characters, {UiPack("ch", {}, {UiAnime("main")})},
                                 {UiCellMap{"ch_dummy", {"ch_0000_r", "ch_0000_l"}}});
        ASSERT_EQ(ss::ResourceManager::getInstance()->addData(characters), "ch_all");

        // The two "instance" parts play "usericon/main", so the "usericon" pack has to be in the
        // same project. The sizes of the dummy parts matter too: the 60 wide title part forces a
        // long title down to its least font size, and the 80 wide name part is the limit checked
        // for character names.
        std::vector<UiPart> profile = {
            UiPart("set_usericon_usericon_1", "instance", 0, 0, 0, 0, "usericon/main"),
            UiPart("set_usericon_usericon_2", "instance", 0, 0, 0, 0, "usericon/main"),
            UiPart("medal", "null"),
            UiPart("ui_medal_dummy").withCell("ui_gifticon", "ui_gifticon_key"),
            UiPart("systemfont_name"),
            UiPart("systemfont_titlename"),
            UiPart("ui_dummy_systemfont_title", "null", 0, 0, 60, 20),
            UiPart("systemfont_name_1"),
            UiPart("systemfont_name_2"),
            UiPart("ui_dummy_systemfont_name1", "null", 0, 0, 80, 30)};
        // Three companion places, each a character part with its shadow, numbered from 1 as
        // setOtomoPomu expects them.
        for (int slot = 1; slot <= 3; ++slot) {
            profile.emplace_back("ch_dummy_" + std::to_string(slot));
            profile.emplace_back("ch_shadow_" + std::to_string(slot));
        }
        // Used for both the normal and the goal slots. The goal slot therefore has a
        // "num_mission_1" part as well, and the check that it shows no count cannot pass merely
        // because the part is absent.
        std::vector<UiPart> slotParts = {UiPart("ch_dummy", "null"), UiPart("gi_big_dummy", "null"),
                                         UiPart("ch_anm", "null"), UiPart("ch_anm_mission_ch_sub_change_1"),
                                         UiPart("num_mission_1", "null")};
        const std::string icons = dir.file("ui/ui_icons_test.ssbp");
        // Parts that will receive an icon start out with the key cell. A test can thus tell a part
        // that was changed, emptied or hidden from one that was left alone. The cell maps repeat
        // "ui_gifticon_clover" on purpose of the lookup: it is in the small map and in the large
        // one, so only the map name tells which was used.
        pomutest::writeUiProject(
            icons,
            {UiPack("icon", {UiPart("icon").withCell("ui_gifticon", "ui_gifticon_key")}, {UiAnime("main")}),
             UiPack("gift",
                    {UiPart("ui_gifticon_dummy").withCell("ui_gifticon", "ui_gifticon_key"),
                     UiPart("num_gift"), UiPart("num_gift_1"),
                     UiPart("ui_usericon_dummy").withCell("ui_gifticon", "ui_gifticon_key")},
                    {UiAnime("main")}),
             UiPack("profile", profile, {UiAnime("main")}),
             UiPack("usericon", {UiPart("ui_usericon_dummy", "normal", 0, 0, 0, 0, "", 0)},
                    {UiAnime("main")}),
             UiPack("header",
                    {UiPart("mission_sub_null_1_2", "instance", 0, 0, 0, 0, "sub_normal/sub_normal"),
                     UiPart("mission_sub_null_2_1", "instance", 0, 0, 0, 0, "sub_goal/sub_goal"),
                     UiPart("ui_dummy_boss", "null"), UiPart("ui_dummy_boss_2", "null")},
                    {UiAnime("main")}),
             UiPack("sub_normal", slotParts,
                    {UiAnime("sub_normal"), UiAnime("sub_normal_change"), UiAnime("sub_clear")}),
             UiPack("sub_goal", slotParts, {UiAnime("sub_goal"), UiAnime("sub_goal_change")})},
            {UiCellMap{"ui_gifticon", {std::begin(SMALL_ICONS), std::end(SMALL_ICONS)}},
             UiCellMap{"ui_item_free_gifticon", {"ui_gifticon_item_a-1_15m", "ui_gifticon_item_b-3_1h"}},
             UiCellMap{"ui_item_free_gifticon_l",
                       {"ui_gifticon_l_item_a-1_15m", "ui_gifticon_l_clover", "ui_gifticon_clover",
                        "ui_gifticon_l_clover_endless_15", "ui_gifticon_l_clover_endless_60"}},
             UiCellMap{"ui_gifticon_clover_15min", {"ui_gifticon_clover_endless_15"}},
             UiCellMap{"ui_sugoroku",
                       {"ui_sugoroku_dice_normal_s", "ui_sugoroku_dice_sp_6_s", "ui_icon_sugoroku_point",
                        "ui_sugoroku_fanfare"}},
             UiCellMap{"ui_pomukatu_ticket", {"ui_gifticon_pomukatu_ticket"}},
             UiCellMap{"ui_fes_bonusmax_drink", {"ui_gifticon_fes_bonusmax_drink"}},
             UiCellMap{"ui_user", {"ui_user_a"}}});
        ASSERT_EQ(ss::ResourceManager::getInstance()->addData(icons), "ui_icons_test");
    }

    // Creates a player on the icons project and starts "pack/animation" once. The scene holds the
    // player from then on, so tests use the returned pointer without releasing it.
    AnimationPlayer* addPlayer(const std::string& animation)
    {
        AnimationPlayer* player = AnimationPlayer::create("ui_icons_test");
        // The qualified call runs the play of ss::Player itself, not an override in
        // AnimationPlayer. An unknown animation name fails the test here, before missing parts
        // cause harder-to-read failures.
        EXPECT_TRUE(player->ss::Player::play(animation, 1));
        scene->addChild(player);
        return player;
    }

    /// Adds a sprite frame of a small picture under the name.
    void addFrame(const std::string& name)
    {
        // The picture is 4 by 4 pixels. The cover test depends on that size: its expected
        // coordinate 2 is half of it.
        const std::string path = dir.file(name);
        ASSERT_TRUE(pomutest::writeSolidPng(path, 4, 4, engine::Color4B(1, 2, 3, 255)));
        engine::Texture2D* texture = engine::TextureCache::getInstance()->addImage(path);
        ASSERT_NE(texture, nullptr);
        // CommonUtil finds pictures by frame name, so the name with its ".png" is the key, for
        // example "ui_medal_0003.png" for medal 3.
        engine::SpriteFrameCache::getInstance()->addSpriteFrame(
            engine::SpriteFrame::createWithTexture(texture, engine::Rect(0, 0, 4, 4)), name);
    }

    // "map/cell" a part shows, "" without a cell, "hidden" when hidden.
    static std::string shows(ss::Player* player, const std::string& part)
    {
        ss::CustomSprite* sprite = player->getPartSprite(part);
        if (!sprite)
            return "no part";
        // Visibility is checked before the cell, so a hidden part reports "hidden" even if it
        // still holds a cell from an earlier icon.
        if (!sprite->isVisible())
            return "hidden";
        const ss::Cell* cell = sprite->getShownCell();
        if (!cell)
            return "";
        // The map name belongs to the answer because cell names repeat between maps. Commodity 111
        // without endless shows "ui_gifticon_clover" in both sizes, and only the map before the
        // slash differs.
        return player->getProject()->cellMaps[size_t(cell->cellMapIndex)].name + "/" + cell->name;
    }

    // Looks up a node hung on a part by its name, such as "pomu", "medal", "picture" or "amount".
    // Null stands for a part that does not exist as well as for a part without such a child.
    static engine::Node* child(AnimationPlayer* player, const std::string& part, const std::string& name)
    {
        AnimationPartSprite* sprite = player->spriteOfPart(part);
        return sprite ? sprite->getChildByName(name) : nullptr;
    }

    // gtest builds a new fixture object for each test, so every test writes its projects and
    // pictures anew.
    pomutest::TempDir dir;
    engine::Scene* scene = nullptr;
};

// Runs a table of commodities through changeItemIcon and checks both the returned flag and the
// cell the part shows afterwards.
TEST_F(CommonUtilIconsTest, CommodityIconsComeFromTheirCellMaps)
{
    // One row: the commodity, the endless and large flags handed to changeItemIcon, and the
    // expected result. The id and the flag between endless and large stay 0 and false for the
    // whole table.
    struct Case
    {
        int commodityId;
        bool endless;
        bool large;
        const char* shown; // "map/cell", or "hidden"
    };
    // Timed items carry their parts in the number: 30115 is item a-1 for 15 minutes, and 40360 is
    // item b-3 for 60 minutes, whose cell ends in "1h". Commodities 109, 110 and 111 go with 15,
    // 30 and 60 endless minutes. Their large icons without endless differ: 109 stays on the small
    // map, 110 uses "ui_gifticon_l_clover", and 111 uses "ui_gifticon_clover" from the large map.
    const Case cases[] = {
        {101, false, false, "ui_gifticon/ui_gifticon_clover"},
        {109, false, true, "ui_gifticon/ui_gifticon_clover"},
        {109, true, true, "ui_item_free_gifticon_l/ui_gifticon_l_clover_endless_15"},
        {109, true, false, "ui_gifticon_clover_15min/ui_gifticon_clover_endless_15"},
        {110, false, true, "ui_item_free_gifticon_l/ui_gifticon_l_clover"},
        {110, true, false, "ui_gifticon/ui_gifticon_clover_endless_30"},
        {111, false, false, "ui_gifticon/ui_gifticon_clover"},
        {111, false, true, "ui_item_free_gifticon_l/ui_gifticon_clover"},
        {111, true, true, "ui_item_free_gifticon_l/ui_gifticon_l_clover_endless_60"},
        {111, true, false, "ui_gifticon/ui_gifticon_clover_endless_60"},
        {311, false, false, "ui_gifticon/ui_gifticon_item_a-1"},
        {304, false, false, "ui_gifticon/ui_gifticon_item_a-4"},
        {413, false, false, "ui_gifticon/ui_gifticon_item_b-3"},
        {404, false, false, "hidden"},
        {410, false, false, "hidden"},
        {511, false, false, "ui_gifticon/ui_gifticon_coin"},
        {502, false, false, "ui_gifticon/ui_gifticon_ruby"},
        {503, false, false, "ui_gifticon/ui_gifticon_gachapo"},
        {621, false, false, "ui_gifticon/ui_gifticon_powerup-item"},
        {632, false, false, "ui_gifticon/ui_gifticon_scoreup_item_2"},
        {701, false, false, "ui_gifticon/ui_gifticon_key"},
        {920, false, false, "ui_pomukatu_ticket/ui_gifticon_pomukatu_ticket"},
        {2101, false, false, "ui_gifticon/ui_gifticon_clear_ticket"},
        {2200, false, false, "ui_fes_bonusmax_drink/ui_gifticon_fes_bonusmax_drink"},
        {6000, true, false, "ui_gifticon/ui_gifticon_ticket"},
        {6010, true, false, "ui_gifticon/ui_gifticon_ticket_endless_30"},
        {6011, false, false, "ui_gifticon/ui_gifticon_ticket"},
        {6011, true, false, "ui_gifticon/ui_gifticon_ticket_endless_60"},
        {7000, false, false, "ui_sugoroku/ui_sugoroku_dice_normal_s"},
        {7006, false, false, "ui_sugoroku/ui_sugoroku_dice_sp_6_s"},
        {7010, false, false, "ui_sugoroku/ui_icon_sugoroku_point"},
        {7100, false, false, "ui_sugoroku/ui_sugoroku_fanfare"},
        {30115, false, false, "ui_item_free_gifticon/ui_gifticon_item_a-1_15m"},
        {30115, false, true, "ui_item_free_gifticon_l/ui_gifticon_l_item_a-1_15m"},
        {40360, false, false, "ui_item_free_gifticon/ui_gifticon_item_b-3_1h"},
        {30510, false, false, "hidden"}, // no item a-5
        {30120, false, false, "hidden"}, // no 20-minute item
        {270001, false, false, "ui_gifticon/ui_gifticon_eventpoint"},
        {12345, false, false, "hidden"},
    };
    AnimationPlayer* player = addPlayer("icon/main");
    // All rows use the same part, so each starts from what the row before left. After 404 and 410
    // have hidden it, 511 has to make it visible again as well as set the coin cell.
    for (const Case& c : cases) {
        const bool visible =
            CommonUtil::changeItemIcon(player, "icon", c.commodityId, 0, c.endless, false, c.large);
        // Turned into a string so that the comparison with "hidden" below compares text and not
        // two pointers.
        const std::string expected = c.shown;
        EXPECT_EQ(visible, expected != "hidden") << c.commodityId;
        if (visible)
            EXPECT_EQ(shows(player, "icon"), expected)
                << c.commodityId << " endless " << c.endless << " large " << c.large;
        else
            EXPECT_EQ(shows(player, "icon"), "hidden") << c.commodityId;
    }
    // A gardening material decides through its own table.
    EXPECT_TRUE(CommonUtil::changeItemIcon(player, "icon", 1101, 11, false, false, false));
    EXPECT_EQ(shows(player, "icon"), "ui_gifticon/ui_gifticon_ga-item_a_1");
    // The same commodity with id 99 finds no material and returns false, so the id decides here
    // and not the commodity number alone.
    EXPECT_FALSE(CommonUtil::changeItemIcon(player, "icon", 1101, 99, false, false, false));
    // A null player is answered with false instead of being used.
    EXPECT_FALSE(CommonUtil::changeItemIcon(nullptr, "icon", 101, 0, false, false, false));
}

// Characters, medals and pictures are not cells of the part but child nodes under the fixed names
// "pomu", "medal" and "picture". Each change has to take away the child of the one before, or two
// icons would lie on top of each other.
TEST_F(CommonUtilIconsTest, CharactersMedalsAndPicturesHangOnThePartByName)
{
    // Ids are padded to four digits in frame names: medal 3 is "ui_medal_0003.png" and picture 7
    // is "ui_usericon_0007.png".
    addFrame("ui_medal_0003.png");
    addFrame("ui_usericon_0007.png");
    AnimationPlayer* player = addPlayer("icon/main");

    // The sixth argument, false in the table test, is true here and picks the facing cell, which
    // the texture width of 10 below confirms. The character is scaled to 0.6, while gift cells
    // keep it at full size.
    EXPECT_TRUE(CommonUtil::changeItemIcon(player, "icon", 801, 5, false, true, false));
    auto* pomu = dynamic_cast<engine::Sprite*>(child(player, "icon", "pomu"));
    ASSERT_NE(pomu, nullptr);
    EXPECT_FLOAT_EQ(pomu->getScaleX(), 0.6f);
    EXPECT_EQ(pomu->getTextureRect().size.width, 10) << "the facing cell of the character map";

    EXPECT_TRUE(CommonUtil::changeItemIcon(player, "icon", 1501, 3, false, false, false));
    EXPECT_EQ(child(player, "icon", "pomu"), nullptr) << "the character went";
    EXPECT_NE(child(player, "icon", "medal"), nullptr);

    EXPECT_TRUE(CommonUtil::changeItemIcon(player, "icon", 1502, 7, false, false, false));
    auto* picture = dynamic_cast<engine::Sprite*>(child(player, "icon", "picture"));
    ASSERT_NE(picture, nullptr);
    EXPECT_FLOAT_EQ(picture->getScaleX(), 0.5f);
    EXPECT_EQ(child(player, "icon", "medal"), nullptr);

    // Without an id (or a frame) the part counts as set and shows, with nothing in it.
    for (int commodityId : {801, 1501, 1502}) {
        // The true result and the visible part set this function apart from changeGiftIcon, which
        // hides its part for the same commodities with id 0.
        EXPECT_TRUE(CommonUtil::changeItemIcon(player, "icon", commodityId, 0, false, false, false))
            << commodityId;
        EXPECT_NE(shows(player, "icon"), "hidden");
        for (const char* name : {"pomu", "medal", "picture"})
            EXPECT_EQ(child(player, "icon", name), nullptr) << commodityId;
    }
    // Only the frame for medal 3 was added, so id 4 is a valid number without a picture. The part
    // still counts as set, but no child is made.
    EXPECT_TRUE(CommonUtil::changeItemIcon(player, "icon", 1501, 4, false, false, false))
        << "unknown medal frame";
    EXPECT_EQ(child(player, "icon", "medal"), nullptr);

    // Going back to a plain commodity sets a cell on the part again after it has served as a
    // holder for child nodes.
    EXPECT_TRUE(CommonUtil::changeItemIcon(player, "icon", 502, 0, false, false, false));
    EXPECT_EQ(shows(player, "icon"), "ui_gifticon/ui_gifticon_ruby");
}

// Follows one gift cell through a series of changes. The arguments after the player are commodity,
// amount and id, so (1501, 1, 3) means one piece of medal 3.
TEST_F(CommonUtilIconsTest, AGiftCellShowsItsIconAndKeepsOneAmountCell)
{
    addFrame("ui_medal_0003.png");
    AnimationPlayer* player = addPlayer("gift/main");
    // Paused beforehand so that the isPaused check further down shows that changing the icon sets
    // the animation running again.
    player->animePause();
    CommonUtil::changeGiftIcon(player, 501, 0, 0);
    EXPECT_EQ(shows(player, "num_gift"), "hidden");
    EXPECT_EQ(child(player, "num_gift_1", "amount"), nullptr) << "no amount, no number cell";
    EXPECT_EQ(shows(player, "ui_gifticon_dummy"), "ui_gifticon/ui_gifticon_coin");
    EXPECT_EQ(shows(player, "ui_usericon_dummy"), "") << "the user-icon null part is emptied";
    EXPECT_FALSE(player->isPaused());

    // No endless flag is passed, yet commodity 110 shows the 30-minute endless clover. In the
    // table test the same commodity without the flag gives the plain one.
    CommonUtil::changeGiftIcon(player, 110, 5, 0);
    auto* amount = dynamic_cast<NumberSpriteCell*>(child(player, "num_gift_1", "amount"));
    ASSERT_NE(amount, nullptr);
    EXPECT_EQ(amount->getShownNumber(), 5);
    EXPECT_EQ(amount->getPlayer()->getPlayAnimeName(), "num_set_right/num_gift");
    EXPECT_EQ(shows(player, "ui_gifticon_dummy"), "ui_gifticon/ui_gifticon_clover_endless_30")
        << "endless icons";
    CommonUtil::changeGiftIcon(player, 101, 12, 0);
    // Comparing the pointers shows that the number cell is reused and given a new number, not
    // stacked or made again.
    EXPECT_EQ(child(player, "num_gift_1", "amount"), amount) << "the same cell again";
    EXPECT_EQ(amount->getShownNumber(), 12);

    CommonUtil::changeGiftIcon(player, 1501, 1, 3);
    EXPECT_NE(child(player, "ui_gifticon_dummy", "medal"), nullptr);
    EXPECT_NE(shows(player, "ui_gifticon_dummy"), "hidden");
    CommonUtil::changeGiftIcon(player, 801, 1, 5);
    auto* pomu = child(player, "ui_gifticon_dummy", "pomu");
    ASSERT_NE(pomu, nullptr);
    EXPECT_FLOAT_EQ(pomu->getScaleX(), 1.0f) << "characters unscaled here";
    EXPECT_EQ(child(player, "ui_gifticon_dummy", "medal"), nullptr);
    // A character, medal or picture that cannot be made leaves the cell hidden here.
    for (int commodityId : {801, 1501, 1502}) {
        // The amount is 1 and the id 0, so there is nothing to draw. Checking all three kinds
        // matters because each had its own child node on this part or could have had one.
        CommonUtil::changeGiftIcon(player, commodityId, 1, 0);
        EXPECT_EQ(shows(player, "ui_gifticon_dummy"), "hidden") << commodityId;
    }
    // Commodity 404 has no icon in the table test either. Here the function returns nothing, so
    // the hidden part is the only sign.
    CommonUtil::changeGiftIcon(player, 404, 1, 0);
    EXPECT_EQ(shows(player, "ui_gifticon_dummy"), "hidden");
}

// Covers two forms of setPicture, one taking a picture id and one taking a player's data, along
// with the medal that belongs to a title.
TEST_F(CommonUtilIconsTest, PicturesOfPlayersAndTheirMedals)
{
    // The two picture frames serve the two kinds of id used below: picture 2 with flag 0 and
    // picture 7 with flag 1.
    addFrame("ui_usericon_0007.png");
    addFrame("ui_usericon_d02.png");
    addFrame("ui_medal_0003.png");
    // The player's own id decides which place is filled: data with the id "me" goes to
    // "set_usericon_usericon_1", and the form without a player fills "set_usericon_usericon_2".
    GameManager::getInstance()->setMyPlayerId("me");
    AnimationPlayer* player = addPlayer("profile/main");
    // static_cast checks nothing at run time but keeps null as null, so the two assertions below
    // still catch an instance part that was not found.
    auto* mine = static_cast<AnimationPlayer*>(player->getInstancePlayer("set_usericon_usericon_1"));
    auto* theirs = static_cast<AnimationPlayer*>(player->getInstancePlayer("set_usericon_usericon_2"));
    ASSERT_NE(mine, nullptr);
    ASSERT_NE(theirs, nullptr);

    CommonUtil::setPicture(player, 2, 0);
    auto* icon = dynamic_cast<engine::Sprite*>(theirs->getChildByName("user_icon"));
    ASSERT_NE(icon, nullptr);
    EXPECT_NE(icon->getTexture(), nullptr);
    CommonUtil::setPicture(player, 0, 0);
    EXPECT_EQ(theirs->getChildByName("user_icon"), icon) << "id 0 leaves it";

    SimplePlayerData me;
    me.setPlayerId("me");
    me.setPictureId(7);
    me.setPictureIdFlg(1);
    me.setTitleId(3);
    // Collects every report of the callback. Comparing with exactly {true} checks the value and
    // also that it came once, and, as no frame is stepped in between, that it came before
    // setPicture returned.
    std::vector<bool> results;
    CommonUtil::setPicture(player, &me, [&](bool ok) { results.push_back(ok); });
    EXPECT_EQ(results, std::vector<bool>{true});
    ASSERT_NE(mine->getChildByName("user_icon"), nullptr);
    // The placeholder gives way to the medal of title 3, which hangs on the separate "medal" part.
    EXPECT_EQ(shows(player, "ui_medal_dummy"), "hidden");
    EXPECT_EQ(player->spriteOfPart("medal")->getChildren().size(), 1u) << "the title's medal";

    // Title 0 stands for no title: the medal is removed and none takes its place.
    CommonUtil::setTitleMedal(player, 0);
    EXPECT_TRUE(player->spriteOfPart("medal")->getChildren().empty());
}

// Follows a picture that has to be fetched over HTTP and fails. The order is a waiting sprite,
// then the failed reply, then the ordinary picture of the id together with a false report.
TEST_F(CommonUtilIconsTest, AFriendWhosePictureFailsShowsTheProfilePictureAndHearsFalse)
{
    addFrame("ui_usericon_0007.png");
    pomutest::TestHttpServer server;
    // The path is answered with status 404, so the request reaches a server and is refused, which
    // needs no outside network.
    server.on("/friend.png", pomutest::ScriptedReply(404, "gone"));
    FriendInfo::getInstance()->addFriendData("f1", "Friend", FriendInfo::FACEBOOK_FLG_ON,
                                             server.url("/friend.png"), 7, 1, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0,
                                             0, {}, 0, 0, 0);
    AnimationPlayer* player = addPlayer("profile/main");
    auto* theirs = static_cast<AnimationPlayer*>(player->getInstancePlayer("set_usericon_usericon_2"));
    std::vector<bool> results;
    // The flag passed is FACEBOOK_FLG_LOOK_UP, while the friend "f1" was registered with
    // FACEBOOK_FLG_ON and the server's address. Picture 7 with flag 1 is what remains to be shown
    // if the fetch fails.
    CommonUtil::setPicture(
        player, "f1", 7, 1, 0, "set_usericon_usericon_2", [&](bool ok) { results.push_back(ok); },
        FriendInfo::FACEBOOK_FLG_LOOK_UP, false);
    EXPECT_NE(dynamic_cast<PictureIconSprite*>(theirs->getChildByName("user_icon")), nullptr)
        << "waiting for it";
    // The reply arrives through the main loop, so frames are stepped until the callback has run.
    // The assertion ends the test if it never does.
    ASSERT_TRUE(pomutest::stepUntil([&] { return !results.empty(); }));
    // Some further frames give a second report the chance to arrive. It would make the list longer
    // than the single false expected next.
    et::stepFrames(3);
    EXPECT_EQ(results, std::vector<bool>{false});
    auto* icon = dynamic_cast<engine::Sprite*>(theirs->getChildByName("user_icon"));
    ASSERT_NE(icon, nullptr);
    // The child keeps the name "user_icon" but is no longer a PictureIconSprite, so the waiting
    // sprite was replaced and not just given another texture.
    EXPECT_EQ(dynamic_cast<PictureIconSprite*>(theirs->getChildByName("user_icon")), nullptr);
    EXPECT_NE(icon->getTexture(), nullptr) << "the profile picture of the id";

    // Someone who is no friend never gets an outside picture, whatever the flag says.
    results.clear();
    CommonUtil::setPicture(
        player, "stranger", 7, 1, 0, "set_usericon_usericon_2", [&](bool ok) { results.push_back(ok); },
        FriendInfo::FACEBOOK_FLG_ON, false);
    // True arrives without a frame being stepped, because the picture comes from the frame cache
    // and nothing is fetched.
    EXPECT_EQ(results, std::vector<bool>{true});
    EXPECT_EQ(dynamic_cast<PictureIconSprite*>(theirs->getChildByName("user_icon")), nullptr);
    // Still one request, the friend's own, so the call for "stranger" did not contact the server.
    EXPECT_EQ(server.requestCount("/friend.png"), 1u);
}

// Runs the text helpers and the companion parts several times over the same parts, checking that
// repeated calls replace what is there instead of adding to it.
TEST_F(CommonUtilIconsTest, NamesTitlesAndCompanions)
{
    rapidjson::Document master;
    // One title and one character are enough: other ids, such as title 99 and character 404, then
    // stand for ids without a row. The title text is far wider than its 60 wide part.
    master.Parse(
        R"({"MastTitle":[{"titleId":5,"titleName":"A title far too long to fit its narrow part","type":1,"target":0}],
                     "MastPomu":[{"pomuId":8,"pomuName":"Pomu","productionName":"Second"}]})");
    GameInfo::getInstance()->AddTitleMastFromJson(master);
    PomuInfo::getInstance()->AddPomuMastFromJson(master);
    AnimationPlayer* player = addPlayer("profile/main");

    // The name begins with a four-byte UTF-8 character. The second call must replace the first,
    // which the single child checked below confirms.
    CommonUtil::setUserName(player, "\xf0\x9f\x8d\xb0name", engine::Vec2(0, 0.5f), 22);
    CommonUtil::setUserName(player, "again", engine::Vec2(0, 0.5f), 22);
    auto* box = dynamic_cast<engine::ui::EditBox*>(child(player, "systemfont_name", "userName"));
    ASSERT_NE(box, nullptr);
    EXPECT_EQ(box->getText(), "again");
    EXPECT_EQ(box->getFontColor(), engine::Color3B(124, 97, 74));
    EXPECT_EQ(player->spriteOfPart("systemfont_name")->getChildren().size(), 1u);

    CommonUtil::setTitleName(player, 0);
    EXPECT_EQ(child(player, "systemfont_titlename", "titlename"), nullptr);
    // An unknown title is not treated like title 0: it gets a label reading "-", while 0 leaves
    // the part without a label.
    CommonUtil::setTitleName(player, 99);
    auto* title = dynamic_cast<engine::Label*>(child(player, "systemfont_titlename", "titlename"));
    ASSERT_NE(title, nullptr);
    EXPECT_EQ(title->getString(), "-");
    EXPECT_FLOAT_EQ(title->getTTFConfig().fontSize, 18);
    CommonUtil::setTitleName(player, 5);
    // The label is looked up again after each call, since the one found earlier may have been
    // removed with the old title.
    title = dynamic_cast<engine::Label*>(child(player, "systemfont_titlename", "titlename"));
    ASSERT_NE(title, nullptr);
    EXPECT_EQ(title->getString(), "A title far too long to fit its narrow part");
    EXPECT_FLOAT_EQ(title->getTTFConfig().fontSize, 10) << "fitted down to the least size";
    EXPECT_EQ(title->getTextColor(), engine::Color4B(210, 120, 92, 255));
    EXPECT_EQ(title->getAnchorPoint(), engine::Vec2(0, 0.5f));
    CommonUtil::setTitleName(player, 0);
    EXPECT_EQ(child(player, "systemfont_titlename", "titlename"), nullptr) << "title 0 clears it";

    // The large form treats title 0 differently: it shows the given fallback text. Its label is 24
    // in size and centred, where the small form starts at 18 and is anchored at the left edge.
    CommonUtil::setTitleNameLarge(player, 0, "No title");
    title = dynamic_cast<engine::Label*>(child(player, "systemfont_titlename", "titlename"));
    ASSERT_NE(title, nullptr);
    EXPECT_EQ(title->getString(), "No title");
    EXPECT_FLOAT_EQ(title->getTTFConfig().fontSize, 24);
    EXPECT_EQ(title->getAnchorPoint(), engine::Vec2(0.5f, 0.5f));

    CommonUtil::setPomuName(player, 8);
    // These labels are fetched as the first child of the part. The width limit of 80 is that of
    // "ui_dummy_systemfont_name1" in the profile pack.
    auto* name = dynamic_cast<engine::Label*>(player->spriteOfPart("systemfont_name_1")->getChildren().at(0));
    ASSERT_NE(name, nullptr);
    EXPECT_EQ(name->getString(), "Pomu");
    EXPECT_LE(name->getContentSize().width, 80);
    auto* second =
        dynamic_cast<engine::Label*>(player->spriteOfPart("systemfont_name_2")->getChildren().at(0));
    ASSERT_NE(second, nullptr);
    EXPECT_EQ(second->getString(), "Second");
    EXPECT_FLOAT_EQ(second->getTTFConfig().fontSize, 18);
    CommonUtil::setPomuName(player, 8);
    EXPECT_EQ(player->spriteOfPart("systemfont_name_1")->getChildren().size(), 1u);
    CommonUtil::setPomuName(player, 404); // no row: nothing changes
    EXPECT_EQ(player->spriteOfPart("systemfont_name_2")->getChildren().size(), 1u);

    // Two companions fill places 1 and 2, and the third is hidden together with its shadow. The
    // call with three has to show both again, and place 1 must still hold a single character
    // afterwards.
    CommonUtil::setOtomoPomu(player, {8, 9});
    EXPECT_NE(child(player, "ch_dummy_1", "pomu"), nullptr);
    EXPECT_NE(child(player, "ch_dummy_2", "pomu"), nullptr);
    EXPECT_EQ(shows(player, "ch_dummy_3"), "hidden");
    EXPECT_EQ(shows(player, "ch_shadow_3"), "hidden");
    CommonUtil::setOtomoPomu(player, {8, 9, 10});
    EXPECT_NE(child(player, "ch_dummy_3", "pomu"), nullptr);
    EXPECT_NE(shows(player, "ch_shadow_3"), "hidden");
    EXPECT_EQ(player->spriteOfPart("ch_dummy_1")->getChildren().size(), 1u);
}

// Checks the two cover functions against a layout of 750 by 1334. drawOutOfScreen handles gaps at
// the sides, drawOutOfScreenMovie those above and below, and each adds nothing when its own
// direction has no gap.
TEST_F(CommonUtilIconsTest, CoversHideWhatLiesBesideOrAboveTheLayout)
{
    for (const char* frame : {"ui_cover_l.png", "ui_cover_r.png", "ui_cover_t.png", "ui_cover_b.png"})
        addFrame(frame);
    engine::Director* director = engine::Director::getInstance();
    // The design size belongs to the director and is changed twice below, so the old one is kept
    // and set again at the end.
    const engine::Size design = director->getDesignResolutionSize();
    const engine::ResolutionPolicy policy = director->getResolutionPolicy();
    // Covers are told apart by their anchor, which lies on the edge that touches the layout. The
    // left cover is anchored at its right edge, (1, 0.5), and reaches outward from there.
    const auto childAt = [](engine::Node* node, const engine::Vec2& anchor) -> engine::Node* {
        for (engine::Node* child : node->getChildren())
            if (child->getAnchorPoint() == anchor)
                return child;
        return nullptr;
    };

    // Wide: covers left and right of the layout, over everything.
    director->setDesignResolutionSize(1000, 1334, policy);
    engine::Node* wide = engine::Node::create();
    CommonUtil::drawOutOfScreenMovie(wide);
    EXPECT_TRUE(wide->getChildren().empty()) << "no gap above and below";
    CommonUtil::drawOutOfScreen(wide);
    ASSERT_EQ(wide->getChildren().size(), 2u);
    engine::Node* left = childAt(wide, engine::Vec2(1, 0.5f));
    engine::Node* right = childAt(wide, engine::Vec2(0, 0.5f));
    ASSERT_NE(left, nullptr);
    ASSERT_NE(right, nullptr);
    // The gap is (1000 - 750) / 2 = 125 on each side, so the left cover ends at 125 and the right
    // one begins at 125 + 750 = 875. The 2 is half the height of the 4-pixel picture.
    EXPECT_EQ(left->getPosition(), engine::Vec2(125, 2));
    EXPECT_EQ(right->getPosition(), engine::Vec2(875, 2));
    // The high order puts side covers above the other children of the node. The covers above and
    // below, checked later, stay at order 0.
    EXPECT_EQ(left->getLocalZOrder(), 1000);

    // Tall: covers below and above.
    director->setDesignResolutionSize(750, 1600, policy);
    engine::Node* tall = engine::Node::create();
    CommonUtil::drawOutOfScreen(tall);
    EXPECT_TRUE(tall->getChildren().empty());
    CommonUtil::drawOutOfScreenMovie(tall);
    ASSERT_EQ(tall->getChildren().size(), 2u);
    engine::Node* bottom = childAt(tall, engine::Vec2(0.5f, 1));
    engine::Node* top = childAt(tall, engine::Vec2(0.5f, 0));
    ASSERT_NE(bottom, nullptr);
    ASSERT_NE(top, nullptr);
    // Here the gap is (1600 - 1334) / 2 = 133. The bottom cover hangs down from 133, and the top
    // one starts at 133 + 1334 = 1467.
    EXPECT_EQ(bottom->getPosition(), engine::Vec2(2, 133));
    EXPECT_EQ(top->getPosition(), engine::Vec2(2, 133 + 1334));
    EXPECT_EQ(top->getLocalZOrder(), 0);
    director->setDesignResolutionSize(design.width, design.height, policy);
}

// Places pieces and bosses in the header's mission slots, first directly and then through the
// change animation, and checks which part becomes the parent and what count is shown.
TEST_F(CommonUtilIconsTest, MissionSlotsHoldTheirTargetPieceAndCount)
{
    AnimationPlayer* header = addPlayer("header/main");
    // The second index counts from 0 in the calls but from 1 in the part names: the arguments (1,
    // 1) mean "mission_sub_null_1_2", and (2, 0) mean "mission_sub_null_2_1".
    auto* slot = static_cast<AnimationPlayer*>(header->getInstancePlayer("mission_sub_null_1_2"));
    ASSERT_NE(slot, nullptr);
    // Reads the number shown in a slot. -1 means that there is no number cell, which keeps it
    // apart from a count of 0.
    const auto count = [&](AnimationPlayer* p) {
        auto* cell = dynamic_cast<NumberSpriteCell*>(child(p, "num_mission_1", "NumberSprite"));
        return cell ? cell->getShownNumber() : -1;
    };

    // The RefPtr keeps a reference of the test's own. The piece therefore outlives its removal
    // from the slot, and its parent can still be asked for after the next target has replaced it.
    engine::RefPtr<Pomu> piece = Pomu::createWithVariables(1, 7);
    CommonUtil::changeMissionPomu(header, "sub_normal/sub_normal", 1, 1, piece.get(), 12);
    EXPECT_EQ(slot->getPlayAnimeName(), "sub_normal/sub_normal");
    EXPECT_EQ(piece->getParent(), slot->spriteOfPart("ch_dummy"));
    EXPECT_EQ(piece->getName(), "pomu");
    EXPECT_TRUE(piece->isCascadeOpacityEnabled());
    EXPECT_TRUE(slot->isCascadeOpacityEnabled());
    EXPECT_EQ(count(slot), 12);

    engine::RefPtr<Pomu> large = Pomu::createWithVariables(1, 0);
    large->setGimmickId(1011);
    // The test depends on gimmick 1011 being a large one. If that changed, the check for the big
    // part below would fail for a misleading reason.
    ASSERT_TRUE(large->isLargeGimmick());
    CommonUtil::changeMissionPomu(header, "sub_normal/sub_normal", 1, 1, large.get(), 4);
    EXPECT_EQ(large->getParent(), slot->spriteOfPart("gi_big_dummy")) << "large gimmicks take the big part";
    EXPECT_EQ(piece->getParent(), nullptr) << "the former target left the slot";
    EXPECT_EQ(count(slot), 4);
    // The count went from 12 to 4 with one child on the part, so numbers do not pile up.
    EXPECT_EQ(slot->spriteOfPart("num_mission_1")->getChildren().size(), 1u);

    engine::RefPtr<Pomu> next = Pomu::createWithVariables(1, 8);
    // No animation name is passed: the slot goes from "sub_normal" to "sub_normal_change". During
    // the change the new piece hangs on "ch_anm" instead of "ch_dummy", and the placeholder drawn
    // there is hidden.
    CommonUtil::playChangeMissionPomu(header, 1, 1, next.get(), 3);
    EXPECT_EQ(slot->getPlayAnimeName(), "sub_normal/sub_normal_change");
    EXPECT_EQ(shows(slot, "ch_anm_mission_ch_sub_change_1"), "hidden");
    EXPECT_EQ(next->getParent(), slot->spriteOfPart("ch_anm"));
    EXPECT_EQ(count(slot), 3);

    auto* goal = static_cast<AnimationPlayer*>(header->getInstancePlayer("mission_sub_null_2_1"));
    engine::RefPtr<Pomu> target = Pomu::createWithVariables(1, 9);
    // Goal slots have their own pair of functions, which take no count.
    CommonUtil::changeMissionPomulingPomu(header, "sub_goal/sub_goal", 2, 0, target.get());
    EXPECT_EQ(target->getParent(), goal->spriteOfPart("ch_dummy"));
    EXPECT_EQ(count(goal), -1) << "goal slots show no count";
    engine::RefPtr<Pomu> target2 = Pomu::createWithVariables(1, 10);
    CommonUtil::playChangeMissionPomulingPomu(header, 2, 0, target2.get());
    EXPECT_EQ(goal->getPlayAnimeName(), "sub_goal/sub_goal_change");
    EXPECT_EQ(target2->getParent(), goal->spriteOfPart("ch_anm"));

    engine::RefPtr<PomuBoss> boss = PomuBoss::createWithBossId(3);
    CommonUtil::changeMissionBoss(header, boss.get(), 1);
    EXPECT_EQ(boss->getParent(), header->spriteOfPart("ui_dummy_boss"));
    // The same boss object is handed over again, so it has to leave "ui_dummy_boss" before it can
    // hang on "ui_dummy_boss_2". The last check confirms that nothing stays behind on the first
    // part.
    CommonUtil::changeMissionBoss(header, boss.get(), 2);
    EXPECT_EQ(boss->getParent(), header->spriteOfPart("ui_dummy_boss_2"));
    EXPECT_TRUE(header->spriteOfPart("ui_dummy_boss")->getChildren().empty());
}

} // namespace
