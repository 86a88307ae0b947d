// Festival rank badges and numbers, reward bands as gift cells, title medals, craft rewards, dojo belts
// and certificates, drawn from master rows of the event holders onto a project written by the test.

#include "Core/CommonUtil.h"

#include "Core/LocalizedManager.h"
#include "Data/DataTestBase.h"
#include "Data/EventInfo.h"
#include "Data/EventReplies.h"
#include "UI/Player/AnimationPlayer.h"
#include "UI/Player/NumberSpriteCell.h"
#include "support/ImageFixtures.h"
#include "support/NumberProject.h"
#include "support/UiProject.h"

#include "engine/Director.h"
#include "engine/FileUtils.h"
#include "engine/Label.h"
#include "engine/Scene.h"
#include "engine/SpriteFrame.h"
#include "engine/SpriteFrameCache.h"
#include "engine/TextureCache.h"
#include "engine/anim/ResourceManager.h"

#include <filesystem>
#include <fstream>
#include <set>
#include <string>
#include <vector>

namespace {

using pomutest::UiAnime;
using pomutest::UiCellMap;
using pomutest::UiPack;
using pomutest::UiPart;

const std::vector<std::string> BADGES = {
    "ui_badge_rank_fes_1",  "ui_badge_rank_fes_2",  "ui_badge_rank_fes_3", "ui_badge_rank_fes_10",
    "ui_badge_rank_fes_25", "ui_badge_rank_fes_50", "ui_badge_rank_fes_99"};

// Terms of the festival "fes" start at 1,000,000 and 2,000,000 ms; it ends at 9,000,000 ms.
const char* const MASTER = R"({"masterVersion":"1","masterData":{
  "MastEvent":[{"eventId":"dojo","extraId":"3"},{"eventId":"dojo_b","extraId":"round"}],
  "MastEventFesDetail":[{"eventId":"fes","fesTermId":1,"startDate":1000000},
                        {"eventId":"fes","fesTermId":2,"startDate":2000000}],
  "MastEventFesRankingReward":[
    {"eventId":"fes","fesTermId":1,"rewardType":1,"rankDispOrder":1,"rewardDispOrder":1,"commodityId":1501,"paramId":12,"amount":1},
    {"eventId":"fes","fesTermId":1,"rewardType":1,"rankDispOrder":1,"rewardDispOrder":2,"commodityId":502,"amount":300},
    {"eventId":"fes","fesTermId":1,"rewardType":1,"rankDispOrder":4,"rewardDispOrder":1,"commodityId":501,"amount":5000},
    {"eventId":"fes","fesTermId":1,"rewardType":1,"rankDispOrder":4,"rewardDispOrder":2,"commodityId":502,"amount":50},
    {"eventId":"fes","fesTermId":1,"rewardType":2,"rankDispOrder":1,"rewardDispOrder":1,"commodityId":502,"amount":7,"dispRankFrom":17},
    {"eventId":"fes","fesTermId":1,"rewardType":2,"rankDispOrder":2,"rewardDispOrder":1,"commodityId":502,"amount":7,"dispRankFrom":2},
    {"eventId":"fes","fesTermId":2,"rewardType":2,"rankDispOrder":1,"rewardDispOrder":2,"commodityId":501,"amount":9,"dispRankFrom":33},
    {"eventId":"fes","fesTermId":0,"rewardType":3,"rankDispOrder":5,"rewardDispOrder":1,"commodityId":501,"amount":1},
    {"eventId":"fes","fesTermId":0,"rewardType":3,"rankDispOrder":5,"rewardDispOrder":2,"commodityId":501,"amount":2},
    {"eventId":"fes","fesTermId":0,"rewardType":3,"rankDispOrder":5,"rewardDispOrder":3,"commodityId":501,"amount":3},
    {"eventId":"fes","fesTermId":0,"rewardType":3,"rankDispOrder":2,"rewardDispOrder":1,"commodityId":502,"amount":4}],
  "MastEventReward":[{"eventId":"fes","eventSubId":1,"rewardBoxId":1,"index":1,"commodityId":1501,"paramId":77},
                     {"eventId":"fes","eventSubId":1,"rewardBoxId":1,"index":2,"commodityId":1501,"paramId":13}],
  "MastEventCraftRankingReward":[
    {"eventId":"craft","craftItemId":2,"rankDispOrder":1,"rewardDispOrder":1,"commodityId":502,"amount":10,"dispRankFrom":1,"dispRankTo":3},
    {"eventId":"craft","craftItemId":2,"rankDispOrder":1,"rewardDispOrder":2,"commodityId":501,"amount":20,"dispRankFrom":11,"dispRankTo":25},
    {"eventId":"craft","craftItemId":3,"rankDispOrder":1,"rewardDispOrder":1,"commodityId":501,"amount":30,"dispRankFrom":1,"dispRankTo":1}]
}})";

std::vector<UiPart> rankParts()
{
    std::vector<UiPart> parts;
    for (const std::string& badge : BADGES)
        parts.emplace_back(badge);
    parts.emplace_back("num_rank");
    parts.emplace_back("num_rank_fes", "instance", 0, 0, 0, 0, "rank_digits/main");
    return parts;
}

std::vector<UiPart> giftCellParts()
{
    return {UiPart("ui_gifticon_dummy"), UiPart("num_gift"), UiPart("num_gift_1"),
            UiPart("ui_usericon_dummy")};
}

class CommonUtilEventTest : public datatest::DataTestBase
{
  protected:
    void SetUp() override
    {
        DataTestBase::SetUp();
        ss::setLenientMode(false);
        ss::ResourceManager::getInstance()->removeAllData();
        parse(master, MASTER);
        ASSERT_TRUE(GameManager::getInstance()->setMaster(master));
        nowMs = 2'500'000; // in the second term
        rapidjson::Document events;
        parse(events, datatest::eventList({datatest::eventElement("fes", 1, 11, 0, 9'000'000)}));
        ASSERT_TRUE(EventInfo::getInstance()->setEventListFromJson(events));
        ASSERT_EQ(EventInfo::getInstance()->getFestTermId("fes"), 2);

        std::filesystem::create_directories(dir.file("localized"));
        std::ofstream(dir.file("localized/Localized_en"))
            << "LS_TEXT_FORMAT_FEST_RANK_FROM_TO = \"%d-%d\";\nLS_TEXT_FORMAT_FEST_RANK = \"No.%d\";\n";
        engine::FileUtils::getInstance()->setSearchPaths({dir.path()});
        engine::FileUtils::getInstance()->purgeCachedEntries();
        ASSERT_TRUE(LocalizedManager::getInstance()->setCurrentLanguage(LanguageType::ENGLISH));

        writeProjects();
        scene = engine::Scene::create();
        engine::Director::getInstance()->runWithScene(scene);
    }
    void TearDown() override
    {
        engine::SpriteFrameCache::getInstance()->removeSpriteFrames();
        engine::TextureCache::getInstance()->removeAllTextures();
        ss::ResourceManager::getInstance()->removeAllData();
        engine::FileUtils::getInstance()->setSearchPaths({});
        DataTestBase::TearDown();
    }

    void writeProjects()
    {
        const std::string numbers = dir.file("ui/ui_num_all.ssbp");
        pomutest::writeNumberProject(numbers);
        ASSERT_EQ(ss::ResourceManager::getInstance()->addData(numbers), "ui_num_all");

        std::vector<UiPart> parts = rankParts();
        for (const char* part :
             {"ui_dialog_stage_fes-a", "ui_fes_txt_stage_a", "ui_dialog_stage_fes-b", "ui_fes_txt_stage_b",
              "ui_dialog_stage_fes-c", "ui_fes_txt_stage_c", "systemfont_txt", "ui_dummy_systemfont_2",
              "ui_fes_medal_base", "ui_fes_txt_medal_n", "ui_dojo_belt", "certificate_1",
              "dojo_certificate_stamp_1", "ui_deliverables_dummy_1", "craft_part"})
            parts.emplace_back(part);
        parts.emplace_back("ui_medal_0000", "null");
        for (const char* part : {"ui_fes_medal_base_get", "ui_fes_txt_medal_get"}) {
            UiPart hidden(part);
            hidden.visible = false;
            parts.push_back(hidden);
        }
        const auto giftCell = [&parts](const std::string& name) {
            parts.emplace_back(name, "instance", 0, 0, 0, 0, "gift_cell/main");
        };
        for (const char* name :
             {"set_gift_3-1", "set_gift_3-2", "set_gift_3-3", "set_gift_2-1", "set_gift_2-2", "set_gift_1-1"})
            giftCell(name);
        for (int rank = 1; rank <= 7; ++rank)
            for (int order = 1; order <= 5; ++order) {
                giftCell("layout_set_gift_fes_set_gift_" + std::to_string(rank) + "_" +
                         std::to_string(order));
                giftCell("layout_set_gift_craft_" + std::to_string(rank) + "_" + std::to_string(order));
            }
        for (int i = 1; i <= 3; ++i) {
            giftCell("layout_set_gift_fes_set_gift_" + std::to_string(i));
            parts.emplace_back("set_rank_set_rank_lucky_" + std::to_string(i), "instance", 0, 0, 0, 0,
                               "rank/main");
            parts.emplace_back("ui_badge_rank_fes_lucky_" + std::to_string(i));
        }
        for (int rank : {1, 2, 3, 4, 8, 9, 10, 11, 20, 25})
            parts.emplace_back("set_rank_set_rank_" + std::to_string(rank), "instance", 0, 0, 0, 0,
                               "rank/main");

        std::vector<UiPart> digits = pomutest::countDigitParts({"ui_num_w_", "ui_num_b_"});
        digits.emplace_back("ui_num_28_b_minus");
        digits.emplace_back("ui_num_28_w_minus");
        std::vector<std::string> belts, certificates, stamps;
        for (int i = 1; i <= 10; ++i) {
            char two[16];
            std::snprintf(two, sizeof two, "%02d", i);
            belts.push_back(std::string("ui_dojo_belt_") + two);
            certificates.push_back(std::string("certificate_") + two);
            stamps.push_back(std::string("dojo_certificate_stamp_") + two);
        }
        const std::string project = dir.file("ui/ui_event_test.ssbp");
        pomutest::writeUiProject(
            project,
            {UiPack("fes", parts, {UiAnime("main")}), UiPack("rank", rankParts(), {UiAnime("main")}),
             UiPack("rank_digits", digits, {UiAnime("main")}),
             UiPack("gift_cell", giftCellParts(), {UiAnime("main")})},
            {pomutest::numberCellMap(), UiCellMap{"ui_gifticon", {"ui_gifticon_coin", "ui_gifticon_ruby"}},
             UiCellMap{"ui_dojo_belt", belts}, UiCellMap{"ui_dojo_certificate", certificates},
             UiCellMap{"ui_dojo_certificate_stamp", stamps},
             UiCellMap{"ui_dummy_craft_cr", {"ui_craft_cr3", "ui_craft_cr3_glow"}},
             UiCellMap{"ui_dummy_craft_it", {"ui_item2", "ui_selectitem_2"}}});
        ASSERT_EQ(ss::ResourceManager::getInstance()->addData(project), "ui_event_test");
    }

    AnimationPlayer* addPlayer(const std::string& animation)
    {
        AnimationPlayer* player = AnimationPlayer::create("ui_event_test");
        EXPECT_TRUE(player->ss::Player::play(animation, 1));
        scene->addChild(player);
        return player;
    }

    static bool visible(ss::Player* player, const std::string& part)
    {
        ss::CustomSprite* sprite = player ? player->getPartSprite(part) : nullptr;
        return sprite && sprite->isVisible();
    }
    static std::string cell(ss::Player* player, const std::string& part)
    {
        ss::CustomSprite* sprite = player->getPartSprite(part);
        return sprite && sprite->getShownCell() ? sprite->getShownCell()->name : "";
    }
    // The badges that show.
    static std::set<std::string> badges(ss::Player* player)
    {
        std::set<std::string> shown;
        for (const std::string& badge : BADGES)
            if (visible(player, badge))
                shown.insert(badge);
        return shown;
    }
    static int rankNumber(AnimationPlayer* rank)
    {
        ss::Player* digits = rank->getInstancePlayer("num_rank_fes");
        auto* cell =
            digits ? dynamic_cast<NumberSpriteCell*>(digits->getChildByName("NumberSprite")) : nullptr;
        return cell ? cell->getShownNumber() : -1;
    }
    static AnimationPlayer* nested(AnimationPlayer* player, const std::string& part)
    {
        return static_cast<AnimationPlayer*>(player->getInstancePlayer(part));
    }
    // The gift a cell shows: icon cell and amount ("" when hidden).
    static std::string gift(AnimationPlayer* player, const std::string& part)
    {
        AnimationPlayer* giftCell = nested(player, part);
        if (!visible(player, part) || !giftCell || !visible(giftCell, "ui_gifticon_dummy"))
            return "";
        auto* amount =
            dynamic_cast<NumberSpriteCell*>(giftCell->getPartSprite("num_gift_1")->getChildByName("amount"));
        return cell(giftCell, "ui_gifticon_dummy") + " x" +
               (amount ? std::to_string(amount->getShownNumber()) : "0");
    }
    void addFrame(const std::string& name)
    {
        const std::string path = dir.file(name);
        ASSERT_TRUE(pomutest::writeSolidPng(path, 4, 4, engine::Color4B(1, 2, 3, 255)));
        engine::Texture2D* texture = engine::TextureCache::getInstance()->addImage(path);
        engine::SpriteFrameCache::getInstance()->addSpriteFrame(
            engine::SpriteFrame::createWithTexture(texture, engine::Rect(0, 0, 4, 4)), name);
    }

    pomutest::TempDir dir;
    engine::Scene* scene = nullptr;
};

TEST_F(CommonUtilEventTest, RankBadgesByBandWithTheNumberOrTheMinusSign)
{
    using Badges = std::set<std::string>;
    struct Case
    {
        int rank;
        Badges shown;
        bool numberShown;
        int number; // -1: no number cell
    };
    const Case cases[] = {
        {2, {"ui_badge_rank_fes_2"}, false, -1},  {7, {"ui_badge_rank_fes_10"}, true, 7},
        {11, {"ui_badge_rank_fes_25"}, true, 11}, {50, {"ui_badge_rank_fes_50"}, true, 50},
        {51, {"ui_badge_rank_fes_99"}, true, 51}, {150, {}, true, 150},
    };
    for (const Case& c : cases) {
        AnimationPlayer* rank = addPlayer("rank/main");
        CommonUtil::setFestRank(rank, c.rank);
        EXPECT_EQ(badges(rank), c.shown) << c.rank;
        EXPECT_EQ(visible(rank, "num_rank"), c.numberShown) << c.rank;
        EXPECT_EQ(rankNumber(rank), c.number) << c.rank;
        if (c.number > 0) {
            EXPECT_FALSE(visible(nested(rank, "num_rank_fes"), "ui_num_28_w_minus")) << c.rank;
        }
    }

    // Not ranked: the last band's badge and only the minus sign, also after a number was shown.
    AnimationPlayer* rank = addPlayer("rank/main");
    CommonUtil::setFestRank(rank, 42);
    CommonUtil::setFestRank(rank, 0);
    EXPECT_EQ(badges(rank), (Badges{"ui_badge_rank_fes_99"}));
    AnimationPlayer* digits = nested(rank, "num_rank_fes");
    for (const char* part : {"ui_num_b_1digit_1", "ui_num_b_2digit_1", "ui_num_b_2digit_2",
                             "ui_num_w_1digit_1", "ui_num_w_2digit_1", "ui_num_w_2digit_2"})
        EXPECT_FALSE(visible(digits, part)) << part;
    EXPECT_TRUE(visible(digits, "ui_num_28_b_minus"));
    EXPECT_TRUE(visible(digits, "ui_num_28_w_minus"));
    CommonUtil::setFestRank(nullptr, 3);
}

TEST_F(CommonUtilEventTest, TermPartsShowOnlyTheirTerm)
{
    AnimationPlayer* player = addPlayer("fes/main");
    CommonUtil::setFestTerm(player, 2);
    EXPECT_FALSE(visible(player, "ui_dialog_stage_fes-a"));
    EXPECT_TRUE(visible(player, "ui_dialog_stage_fes-b"));
    EXPECT_TRUE(visible(player, "ui_fes_txt_stage_b"));
    CommonUtil::setFestTerm(player, 4);
    for (const char* part : {"ui_dialog_stage_fes-a", "ui_fes_txt_stage_a", "ui_dialog_stage_fes-b",
                             "ui_fes_txt_stage_b", "ui_dialog_stage_fes-c", "ui_fes_txt_stage_c"})
        EXPECT_FALSE(visible(player, part)) << part;
}

TEST_F(CommonUtilEventTest, ARewardBandFillsTheGiftSetOfItsSizeAndNamesItsPlaces)
{
    AnimationPlayer* player = addPlayer("fes/main");
    CommonUtil::setFestRankReward(player, "fes", 1, 4);
    EXPECT_EQ(gift(player, "set_gift_2-1"), "ui_gifticon_coin x5000");
    EXPECT_EQ(gift(player, "set_gift_2-2"), "ui_gifticon_ruby x50");
    for (const char* hidden : {"set_gift_3-1", "set_gift_3-2", "set_gift_3-3", "set_gift_1-1"})
        EXPECT_FALSE(visible(player, hidden)) << hidden;
    auto* text =
        dynamic_cast<engine::Label*>(player->spriteOfPart("systemfont_txt")->getChildByName("ttflabel"));
    ASSERT_NE(text, nullptr);
    EXPECT_EQ(text->getString(), "4-10");
    EXPECT_FLOAT_EQ(text->getTTFConfig().fontSize, 20);
    EXPECT_EQ(text->getTextColor(), engine::Color4B(255, 255, 255, 255));

    CommonUtil::setFestRankReward(player, "fes", 1, 1);
    EXPECT_EQ(text->getString(), "No.1");
    EXPECT_FALSE(visible(player, "set_gift_2-1") && gift(player, "set_gift_2-1") == "ui_gifticon_coin x5000");

    // An event without ranking rewards leaves the dialog as it is.
    CommonUtil::setFestRankReward(player, "other", 1, 4);
    EXPECT_EQ(text->getString(), "No.1");

    CommonUtil::setFestRankRewardNormal(player, "fes", 1, 4);
    EXPECT_EQ(gift(player, "layout_set_gift_fes_set_gift_4_1"), "ui_gifticon_coin x5000");
    EXPECT_EQ(gift(player, "layout_set_gift_fes_set_gift_4_2"), "ui_gifticon_ruby x50");
    EXPECT_EQ(badges(nested(player, "set_rank_set_rank_4")), (std::set<std::string>{"ui_badge_rank_fes_10"}));
    EXPECT_EQ(rankNumber(nested(player, "set_rank_set_rank_4")), 4);
    EXPECT_EQ(rankNumber(nested(player, "set_rank_set_rank_10")), 10);
}

TEST_F(CommonUtilEventTest, LuckyPlacesOfAPastTermShowTheirRanksAndOfTheCurrentTermOnlyBadges)
{
    AnimationPlayer* past = addPlayer("fes/main");
    CommonUtil::setFestRankRewardLucky(past, "fes", 1);
    EXPECT_EQ(gift(past, "layout_set_gift_fes_set_gift_1"), "ui_gifticon_ruby x7");
    EXPECT_TRUE(visible(past, "set_rank_set_rank_lucky_1"));
    EXPECT_TRUE(visible(past, "set_rank_set_rank_lucky_2"));
    EXPECT_FALSE(visible(past, "set_rank_set_rank_lucky_3"));
    EXPECT_EQ(rankNumber(nested(past, "set_rank_set_rank_lucky_1")), 17);
    EXPECT_EQ(badges(nested(past, "set_rank_set_rank_lucky_2")),
              (std::set<std::string>{"ui_badge_rank_fes_2"}));
    EXPECT_FALSE(visible(past, "ui_badge_rank_fes_lucky_1"));

    AnimationPlayer* current = addPlayer("fes/main");
    CommonUtil::setFestRankRewardLucky(current, "fes", 2);
    EXPECT_EQ(gift(current, "layout_set_gift_fes_set_gift_2"), "ui_gifticon_coin x9");
    EXPECT_TRUE(visible(current, "ui_badge_rank_fes_lucky_1"));
    EXPECT_FALSE(visible(current, "ui_badge_rank_fes_lucky_2"));
    EXPECT_FALSE(visible(current, "set_rank_set_rank_lucky_1"));

    AnimationPlayer* lucky = addPlayer("fes/main");
    CommonUtil::setFestRankLucky(lucky, "fes", 1);
    EXPECT_TRUE(visible(lucky, "set_rank_set_rank_1"));
    EXPECT_EQ(rankNumber(nested(lucky, "set_rank_set_rank_1")), 17);
    EXPECT_EQ(badges(nested(lucky, "set_rank_set_rank_2")), (std::set<std::string>{"ui_badge_rank_fes_2"}));
    EXPECT_FALSE(visible(lucky, "set_rank_set_rank_lucky_1"));
}

TEST_F(CommonUtilEventTest, PointRankingRewardsTakeTheWideSlotsFromThreeRewardsOn)
{
    AnimationPlayer* player = addPlayer("fes/main");
    EXPECT_TRUE(CommonUtil::setFestPointRankingReward(player, "fes", 5));
    EXPECT_EQ(gift(player, "set_gift_3-1"), "ui_gifticon_coin x1");
    EXPECT_EQ(gift(player, "set_gift_3-3"), "ui_gifticon_coin x3");
    auto* text =
        dynamic_cast<engine::Label*>(player->spriteOfPart("systemfont_txt")->getChildByName("ttflabel"));
    ASSERT_NE(text, nullptr);
    EXPECT_EQ(text->getString(), "9-20");
    EXPECT_FALSE(CommonUtil::setFestPointRankingReward(player, "other", 5));
    EXPECT_FALSE(CommonUtil::setFestPointRankingReward(nullptr, "fes", 5));
    EXPECT_FALSE(CommonUtil::setFestPointRankingReward(player, "fes", 0)) << "a place without a band";

    CommonUtil::setFestPointRankingRewardNormal(player, "fes", 5);
    EXPECT_FALSE(visible(player, "layout_set_gift_fes_set_gift_5_1"));
    EXPECT_FALSE(visible(player, "layout_set_gift_fes_set_gift_5_2"));
    EXPECT_EQ(gift(player, "layout_set_gift_fes_set_gift_5_3"), "ui_gifticon_coin x1");
    EXPECT_EQ(gift(player, "layout_set_gift_fes_set_gift_5_5"), "ui_gifticon_coin x3");
    EXPECT_EQ(rankNumber(nested(player, "set_rank_set_rank_9")), 9);
    EXPECT_EQ(rankNumber(nested(player, "set_rank_set_rank_20")), 20);
    CommonUtil::setFestPointRankingRewardNormal(player, "fes", 2);
    EXPECT_EQ(gift(player, "layout_set_gift_fes_set_gift_2_1"), "ui_gifticon_ruby x4")
        << "fewer rows: no shift";
}

TEST_F(CommonUtilEventTest, TheTopBandsTitleMedalIsMarkedWhenOwned)
{
    addFrame("ui_medal_0012.png");
    addFrame("ui_medal_0013.png");
    AnimationPlayer* player = addPlayer("fes/main");
    CommonUtil::setFestHighRankRewardTitle(player, "fes", {});
    ASSERT_NE(player->spriteOfPart("ui_medal_0000")->getChildByName("medal"), nullptr);
    EXPECT_TRUE(visible(player, "ui_fes_txt_medal_n"));
    EXPECT_FALSE(visible(player, "ui_fes_medal_base_get"));
    CommonUtil::setFestHighRankRewardTitle(player, "fes", {4, 12});
    EXPECT_EQ(player->spriteOfPart("ui_medal_0000")->getChildren().size(), 1u);
    EXPECT_FALSE(visible(player, "ui_fes_txt_medal_n"));
    EXPECT_TRUE(visible(player, "ui_fes_medal_base_get"));
    EXPECT_TRUE(visible(player, "ui_fes_txt_medal_get"));

    // Missions: the first title whose medal is loaded (77 is not).
    AnimationPlayer* missions = addPlayer("fes/main");
    CommonUtil::setFestMissionRewardTitle(missions, "fes", {13});
    EXPECT_NE(missions->spriteOfPart("ui_medal_0000")->getChildByName("medal"), nullptr);
    EXPECT_TRUE(visible(missions, "ui_fes_txt_medal_get"));

    AnimationPlayer* none = addPlayer("fes/main");
    CommonUtil::setFestMissionRewardTitle(none, "other", {});
    for (const char* part : {"ui_fes_medal_base", "ui_medal_0000", "ui_fes_txt_medal_n"})
        EXPECT_FALSE(visible(none, part)) << part;
}

TEST_F(CommonUtilEventTest, CraftRewardsOfTheTopPlacesTakeOneCellEach)
{
    AnimationPlayer* player = addPlayer("fes/main");
    CommonUtil::setCraftRankRewardNormal(player, 1, 2, "craft");
    for (int rank = 1; rank <= 3; ++rank)
        EXPECT_EQ(gift(player, "layout_set_gift_craft_" + std::to_string(rank) + "_1"),
                  "ui_gifticon_ruby x10")
            << rank;
    EXPECT_EQ(gift(player, "layout_set_gift_craft_5_2"), "ui_gifticon_coin x20")
        << "places 11 to 25 are set 5";
    EXPECT_EQ(rankNumber(nested(player, "set_rank_set_rank_1")), -1) << "the first place shows a badge only";
    EXPECT_EQ(badges(nested(player, "set_rank_set_rank_1")), (std::set<std::string>{"ui_badge_rank_fes_1"}));
}

TEST_F(CommonUtilEventTest, DojoBeltsCertificatesAndRounds)
{
    AnimationPlayer* player = addPlayer("fes/main");
    struct Case
    {
        int rank;
        const char* belt;
        const char* certificate;
    };
    for (const Case& c :
         {Case{-3, "ui_dojo_belt_01", "certificate_01"}, Case{0, "ui_dojo_belt_01", "certificate_01"},
          Case{1, "ui_dojo_belt_02", "certificate_01"}, Case{9, "ui_dojo_belt_02", "certificate_01"},
          Case{10, "ui_dojo_belt_02", "certificate_02"}, Case{29, "ui_dojo_belt_02", "certificate_03"},
          Case{30, "ui_dojo_belt_03", "certificate_04"}, Case{89, "ui_dojo_belt_08", "certificate_09"},
          Case{90, "ui_dojo_belt_09", "certificate_10"}, Case{95, "ui_dojo_belt_09", "certificate_10"},
          Case{400, "ui_dojo_belt_09", "certificate_10"}}) {
        CommonUtil::setDojoBelt(player, c.rank);
        CommonUtil::setCertificate(player, c.rank);
        CommonUtil::setCertificateStamp(player, c.rank);
        EXPECT_EQ(cell(player, "ui_dojo_belt"), c.belt) << c.rank;
        EXPECT_EQ(cell(player, "certificate_1"), c.certificate) << c.rank;
        EXPECT_EQ(cell(player, "dojo_certificate_stamp_1"),
                  "dojo_certificate_stamp_" + std::string(c.certificate).substr(12))
            << c.rank;
    }
    EXPECT_EQ(CommonUtil::getDojoRoundStr("dojo"), "3");
    EXPECT_EQ(CommonUtil::getDojoRound("dojo"), 3);
    EXPECT_EQ(CommonUtil::getDojoRoundStr("unknown"), "1");
    EXPECT_EQ(CommonUtil::getDojoRound("unknown"), 1);
    EXPECT_EQ(CommonUtil::getDojoRound("dojo_b"), 0) << "a round that is no number";

    CommonUtil::setCraftCell(player, 3);
    EXPECT_EQ(cell(player, "ui_deliverables_dummy_1"), "ui_craft_cr3");
    CommonUtil::setCraftGlowCell(player, "craft_part", 3);
    EXPECT_EQ(cell(player, "craft_part"), "ui_craft_cr3_glow");
    CommonUtil::setCraftItemCell(player, "craft_part", 2);
    EXPECT_EQ(cell(player, "craft_part"), "ui_item2");
    CommonUtil::setCraftSelectItemButtonCell(player, "craft_part", 2);
    EXPECT_EQ(cell(player, "craft_part"), "ui_selectitem_2");
    CommonUtil::setDojoBelt(nullptr, 3);
}

} // namespace
