#include "host/DemoRun.h"

#include "App/GameManager.h"
#include "Data/GameInfo.h"
#include "support/TempDir.h"

#include "engine/testing/EngineTesting.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>

namespace fs = std::filesystem;

namespace {

class DemoRunTest : public ::testing::Test
{
  protected:
    void SetUp() override { engine::testing::resetEngine(); }
    void TearDown() override
    {
        GameManager::deleteGameManager();
        engine::testing::resetEngine();
    }

    int run(const std::string& resources)
    {
        pomuhost::DemoOptions options;
        options.resourcesDir = resources;
        options.writableDir = writable.path();
        options.print = [this](const std::string& line) { lines.push_back(line); };
        return pomuhost::runStart(options);
    }
    // The scenes the run entered, the cache-clearing scene between them left out.
    [[nodiscard]] std::vector<std::string> scenes() const
    {
        std::vector<std::string> out;
        for (const std::string& line : lines) {
            if (line.rfind("scene ", 0) == 0 && line != "scene ClearTextureCacheScene")
                out.push_back(line.substr(6));
        }
        return out;
    }
    // A copy of Resources/sample to break.
    std::string copySamples()
    {
        fs::copy(pomutest::sourcePath("Resources/sample"), broken.file("sample"),
                 fs::copy_options::recursive);
        return broken.path();
    }

    pomutest::TempDir writable;
    pomutest::TempDir broken;
    std::vector<std::string> lines;
};

TEST_F(DemoRunTest, StartWalksTheFirstLaunchToTheMapThroughTheResourceDownloadTheFriendsTheGachaAndTheCollectionIntoAStageAndBack)
{
    ASSERT_EQ(run(pomutest::sourcePath("Resources")), 0) << ::testing::PrintToString(lines);
    EXPECT_EQ(scenes(),
              (std::vector<std::string>{"SplashScene", "TitleMovieScene", "TitleScene", "LoadingScene",
                                        "DownloadScene", "MapScene", "MapScene", "MainScene", "MapScene",
                                        "GachaScene", "MapScene", "MapScene", "MapScene", "MainScene", "MapScene", "MapScene", "MapScene",
                                        "MapScene", "MapScene", "MapScene", "MapScene", "MapScene", "GachaScene",
                                        "MapScene", "PomuListScene", "MapScene", "MainScene", "MapScene"}));
    // Each shop through its plus button on the map header; one clover refill bought against the server.
    const auto ruby = std::find(lines.begin(), lines.end(), "open RubyShopDialog from the header's ruby plus button: 2 rows");
    ASSERT_NE(ruby, lines.end()) << ::testing::PrintToString(lines);
    ASSERT_GE(std::distance(ruby, lines.end()), 9);
    EXPECT_EQ(std::vector<std::string>(ruby, ruby + 9),
              (std::vector<std::string>{"open RubyShopDialog from the header's ruby plus button: 2 rows",
                                        "close RubyShopDialog",
                                        "open CoinShopDialog from the header's coin plus button: 2 rows",
                                        "close CoinShopDialog",
                                        "the header's dinner-ticket plus button: no dinner map open",
                                        "open CloverShopDialog from the header's clover plus button: clovers 0, rubies 60",
                                        "buy a clover refill", "confirm the refill",
                                        "bought a clover refill: clovers 5, rubies 50"}));
    // The event map through its side button, its first stage played from the stage's button, and back on the
    // normal map.
    const auto eventMap = std::find(lines.begin(), lines.end(), "open event map demo_ev");
    ASSERT_NE(eventMap, lines.end());
    const auto eventStage = std::find(eventMap, lines.end(), "open event stage 1001");
    ASSERT_NE(eventStage, lines.end()) << ::testing::PrintToString(lines);
    EXPECT_NE(std::find(eventStage, lines.end(), "play event stage 1001"), lines.end());
    const auto eventResult = std::find_if(eventStage, lines.end(), [](const std::string& line) {
        return line.rfind("event stage 1001 result: ", 0) == 0;
    });
    ASSERT_NE(eventResult, lines.end()) << ::testing::PrintToString(lines);
    EXPECT_NE(eventResult->find(", score "), std::string::npos) << *eventResult;
    const auto eventEnded = std::find_if(eventStage, eventResult, [](const std::string& line) {
        return line.rfind("pomu_host: the event stage's puzzle ended after ", 0) == 0;
    });
    EXPECT_NE(eventEnded, eventResult) << "played by taps before its result";
    // Then its boost notice from the map's boost button: the character not owned that a running gacha draws is
    // picked, and the map leaves for the gacha.
    const auto boost = std::find(eventResult, lines.end(), "open event boost");
    ASSERT_NE(boost, lines.end()) << ::testing::PrintToString(lines);
    ASSERT_GE(std::distance(boost, lines.end()), 5);
    EXPECT_EQ(std::vector<std::string>(boost, boost + 3),
              (std::vector<std::string>{"open event boost", "event boost: 1: character 1 x120, 3: character 3 x150",
                                        "pick boost character 3"}));
    const auto boostGacha = std::find(boost, lines.end(), "scene GachaScene");
    ASSERT_NE(boostGacha, lines.end());
    EXPECT_EQ(*(boostGacha + 1), "pomu_host: the boost pick opened the gacha at gacha 41");
    EXPECT_NE(std::find(boostGacha, lines.end(), "open normal map"), lines.end());
    // The map's "more" button: the list of its side buttons, the point event picked, its reached reward claimed.
    const auto eventList = std::find(eventResult, lines.end(), "open event button list");
    ASSERT_NE(eventList, lines.end()) << ::testing::PrintToString(lines);
    EXPECT_EQ(*(eventList + 1), "event button list: 3 demo_ev, 11 demo_fes, 20 demo_sgr, 14 demo_craft, 4 demo_pt")
        << "neither the return nor the more button is a row";
    EXPECT_EQ(*(eventList + 2), "pick event button demo_pt");
    EXPECT_EQ(*(eventList + 3), "event missions: 150/100 commodity 100 x300; 150/200 commodity 100 x600");
    EXPECT_EQ(*(eventList + 4), "claim all event missions");
    EXPECT_EQ(*(eventList + 5), "event mission rewards: commodity 100 x300");
    EXPECT_EQ(*(eventList + 6), "event missions now: 150/100 commodity 100 x300 received; 150/200 commodity 100 x600");
    EXPECT_NE(std::find(eventList, lines.end(), "pomu_host: back on the normal map from the event missions"),
              lines.end());
    // The festival through its side button: the running term's stage played, its result road, and back.
    const auto festMap = std::find(eventResult, lines.end(), "open festival map demo_fes");
    ASSERT_NE(festMap, lines.end()) << ::testing::PrintToString(lines);
    EXPECT_NE(std::find(festMap, lines.end(),
                        "festival map window: event demo_fes, status 2, term 1, layout map_fes/map_fes_2_play"),
              lines.end());
    const auto festStage = std::find(festMap, lines.end(), "play festival stage 9001");
    ASSERT_NE(festStage, lines.end()) << ::testing::PrintToString(lines);
    const auto festResult = std::find_if(festStage, lines.end(), [](const std::string& line) {
        return line.rfind("festival stage 9001 result: ", 0) == 0;
    });
    ASSERT_NE(festResult, lines.end()) << ::testing::PrintToString(lines);
    EXPECT_NE(std::find(festResult, lines.end(), "pomu_host: the festival map is tappable after the result road"),
              lines.end());
    EXPECT_NE(std::find(festResult, lines.end(), "pomu_host: back on the normal map from the festival map"),
              lines.end());
    // The dojo map through the normal map's dojo button, and back: the sample player has not cleared the
    // world yet, so the dojo waits for them.
    const auto dojo = std::find(lines.begin(), lines.end(), "open dojo map");
    ASSERT_NE(dojo, lines.end()) << ::testing::PrintToString(lines);
    EXPECT_NE(std::find(dojo, lines.end(),
                        "dojo map window: event demo_dojo, play status 1, menu map_dojo/dojo_before, rank -1, plays left 2"),
              lines.end());
    const auto back = std::find_if(dojo, lines.end(), [](const std::string& line) {
        return line.rfind("pomu_host: back on the normal map from the dojo map", 0) == 0;
    });
    EXPECT_NE(back, lines.end());
    // The craft map through the craft event's side button: one craft of the two sets the sample's materials
    // (10, 4, 9 against 3, 2, 3) allow, counted by the server, and back.
    const auto craft = std::find(back, lines.end(), "open craft map demo_craft");
    ASSERT_NE(craft, lines.end()) << ::testing::PrintToString(lines);
    const std::string before = "craft map window: event demo_craft, play status 2, menu map_craft/map_craft_2_play, "
                               "level 1, materials 10/4/9, possible crafts 2, team crafts 4, left to the next level 7";
    const auto crafted = std::find(craft, lines.end(), "craft 2");
    EXPECT_NE(std::find(craft, crafted, before), crafted) << ::testing::PrintToString(lines);
    EXPECT_NE(std::find(crafted, lines.end(),
                        "pomu_host: crafted; craft map window: event demo_craft, play status 2, "
                        "menu map_craft/map_craft_2_play, level 1, materials 4/0/3, possible crafts 0, team crafts 6, "
                        "left to the next level 5"),
              lines.end());
    EXPECT_NE(std::find(crafted, lines.end(), "pomu_host: back on the normal map from the craft map"), lines.end());
    // The options through the map's button (the day's login bonus can be shown again from them): the help
    // index from them, then the index at page 9 with its page.
    const auto options = std::find(lines.begin(), lines.end(), "open options");
    ASSERT_GE(std::distance(options, lines.end()), 9) << ::testing::PrintToString(lines);
    EXPECT_EQ(std::vector<std::string>(options, options + 9),
              (std::vector<std::string>{"open options", "option menu: Ver.6.33.0.59550, login bonus entry enabled",
                                        "open help index", "help index at page 0: closed",
                                        "open help index at page 9", "help page 9 on top of the index: closed",
                                        "help index at page 9: closed", "close options",
                                        "pomu_host: the options closed; config.dat written"}));
    // My profile (its login days counting today's login bonus) from the map's options and from the friend window, whose
    // search finds the sample's friend code and sends that player a request, which the requests-sent tab shows.
    const std::string myProfile = "my profile: name Demo, friend code D3M0, login days 9, stage 8";
    EXPECT_EQ(std::count(lines.begin(), lines.end(), myProfile), 2) << ::testing::PrintToString(lines);
    const auto fromOptions = std::find(lines.begin(), lines.end(), "open my profile from the options");
    ASSERT_GE(std::distance(fromOptions, lines.end()), 2) << ::testing::PrintToString(lines);
    EXPECT_EQ(fromOptions[1], myProfile) << "the option menu's profile entry";
    const auto window = std::find(lines.begin(), lines.end(), "friend window: friends 1/50, recommended player-riku Riku");
    ASSERT_NE(window, lines.end()) << ::testing::PrintToString(lines);
    for (const char* step : {"search friend code S0RA42", "found: player-sora Sora", "friend request sent to Sora",
                             "requests sent: player-sora Sora", "close friend window"})
        EXPECT_NE(std::find(window, lines.end(), step), lines.end()) << step;
    // The board game through its side button: one roll of six from square 22 over the goal, and back.
    const auto board = std::find(eventResult, lines.end(), "open board-game map demo_sgr");
    ASSERT_NE(board, lines.end()) << ::testing::PrintToString(lines);
    const auto boardMap = std::find(board, lines.end(), "board-game map window: event demo_sgr, board 1, square 22, dice 3, laps 0");
    ASSERT_NE(boardMap, lines.end()) << ::testing::PrintToString(lines);
    const auto roll = std::find(boardMap, lines.end(), "board-game roll 6: walked 23, 24, 25, 27, 28, 29; stands on 4, laps 1, dice 2");
    ASSERT_NE(roll, lines.end()) << ::testing::PrintToString(lines);
    EXPECT_NE(std::find(boardMap, roll, "board-game dialog SugorokuGoalRewardListDialog: closed"), roll)
        << "the goal's bonus on the way";
    EXPECT_EQ(std::find(boardMap, roll, "pomu_host: the game showed a message"), roll);
    // The gacha opens on the event page (the newest), goes back to the first page and turns every page.
    std::vector<std::string> pages;
    for (const std::string& line : lines)
        if (line.rfind("gacha page ", 0) == 0)
            pages.push_back(line.substr(11));
    EXPECT_EQ(pages, (std::vector<std::string>{"3/3: kind 3, gacha 41", "2/3: kind 1, gacha 11",
                                               "1/3: kind 2, gacha 21", "2/3: kind 1, gacha 11",
                                               "3/3: kind 3, gacha 41"}));
    // One ruby draw on the way back: confirmed, a second copy of character 1 for the demo player's rubies.
    const auto draw = std::find(lines.begin(), lines.end(), "draw once on gacha 11");
    ASSERT_NE(draw, lines.end());
    ASSERT_GE(std::distance(draw, lines.end()), 3);
    EXPECT_EQ(*(draw + 1), "confirm draw");
    EXPECT_EQ(*(draw + 2), "got character 1 at skill level 2; rubies 0, coins 3000, gacha points 1");
    EXPECT_NE(std::find(lines.begin(), lines.end(), "confirm download 1 MB"), lines.end());
    // A new player's first map, with its footer, and the gacha left through the footer's button.
    EXPECT_NE(std::find(lines.begin(), lines.end(), "map window: create code 9, kind 0"), lines.end());
    const auto buttons = std::find_if(lines.begin(), lines.end(),
                                      [](const std::string& line) { return line.rfind("map buttons: ", 0) == 0; });
    ASSERT_NE(buttons, lines.end());
    EXPECT_NE(buttons->find("button_all_foot_gacha_1"), std::string::npos) << *buttons;
    EXPECT_NE(buttons->find("button_all_option_1"), std::string::npos) << *buttons;
    EXPECT_NE(std::find(lines.begin(), lines.end(), "map badges: badge_new_pomu"), lines.end())
        << "companions never shown in the book";
    // A new account's first map plays the first-launch tutorial to its end: each talk row read, one tap to show
    // it whole and one to move on; the account's finished tutorials came with the login, and the server keeps
    // the completion it was sent.
    EXPECT_NE(std::find(lines.begin(), lines.end(), "tutorial log from the login: 10303"), lines.end());
    const auto talk = std::find(lines.begin(), lines.end(), "tutorial talk 10101 row 0: Welcome to the world of the Pomu!");
    ASSERT_NE(talk, lines.end()) << ::testing::PrintToString(lines);
    ASSERT_GE(std::distance(talk, lines.end()), 6);
    EXPECT_EQ(std::vector<std::string>(talk + 1, talk + 6),
              (std::vector<std::string>{"tutorial talk 10101 row 1: Tap two or more linked Pomu of one kind to clear them.",
                                        "tutorial talk 10101 row 2: Every area has its missions and their rewards.",
                                        "tutorial talk 10102 row 0: Off you go!",
                                        "pomu_host: the first-launch tutorial has ended",
                                        "the server keeps the tutorial log 10303, 10101"}));
    EXPECT_LT(std::distance(lines.begin(), talk),
              std::distance(lines.begin(), std::find(lines.begin(), lines.end(), "map window: create code 9, kind 0")))
        << "before the walk goes on";
    // The area missions from the map's mission button: the claimable one claimed, its reward shown, the area's
    // closing mission a step further.
    const auto area = std::find(lines.begin(), lines.end(), "open area missions of area 1");
    ASSERT_NE(area, lines.end()) << ::testing::PrintToString(lines);
    ASSERT_GE(std::distance(area, lines.end()), 7);
    EXPECT_EQ(std::vector<std::string>(area + 1, area + 7),
              (std::vector<std::string>{
                  "area missions: 1001 Clear the area's stages 4/4 claimable; 1002 Earn 10 flags in the area 9/10; "
                  "1009 Complete the area's missions 1/3; 1003 Clear a stage with 3 flags 1/1 received",
                  "claim all area missions", "area mission rewards: commodity 503 x1",
                  "area missions now: 1001 Clear the area's stages 4/4 received; 1002 Earn 10 flags in the area 9/10; "
                  "1009 Complete the area's missions 2/3; 1003 Clear a stage with 3 flags 1/1 received",
                  "close area missions", "pomu_host: back on the map from the area missions"}));
    // The first map whose notices run (the first-launch tutorial takes the first one over) passes the login
    // bonus: today's stamp and reward, then the total days' stamp and reward.
    const auto card = std::find_if(lines.begin(), lines.end(), [](const std::string& line) {
        return line.rfind("login bonus card ", 0) == 0;
    });
    ASSERT_NE(card, lines.end()) << ::testing::PrintToString(lines);
    ASSERT_GE(std::distance(card, lines.end()), 4);
    EXPECT_EQ(std::vector<std::string>(card, card + 4),
              (std::vector<std::string>{
                  "login bonus card anm_dlg_loginbonus_2/dlg_loginbonus_1: card day 3, total days 9, a total-days "
                  "reward today",
                  "login bonus reward: commodity 511 x300", "login bonus card: the total days' stamp",
                  "login bonus reward: commodity 512 x30"}));
    // The gift box from the map's footer: everything the claim-all takes is received, the rest stays.
    const auto box = std::find(lines.begin(), lines.end(), "open gift box");
    ASSERT_NE(box, lines.end()) << ::testing::PrintToString(lines);
    ASSERT_GE(std::distance(box, lines.end()), 7);
    EXPECT_EQ(*(box + 1), "gift box: 4 gift(s): LS_TEXT_GIFT_APOLOGY 100; LS_TEXT_GIFT_LOGIN_BONUS 5; "
                          "LS_TEXT_GIFT_EVENT 10; LS_MSG_FORMAT_GIFT_FRIEND_PRESENT_0 1");
    EXPECT_EQ(*(box + 2), "receive all");
    EXPECT_EQ(*(box + 3), "gift box question: OK");
    EXPECT_EQ(*(box + 4), "received commodity 512 x15; rubies 65, coins 3000")
        << "the two ruby gifts in one row; the header as the server answered";
    EXPECT_EQ(*(box + 5), "gift box again: 2 gift(s): LS_TEXT_GIFT_APOLOGY 100; LS_MSG_FORMAT_GIFT_FRIEND_PRESENT_0 1")
        << "an apology is received alone, a clover does not fit a full purse";
    EXPECT_NE(std::find(box, lines.end(), "pomu_host: back on the map from the gift box; rubies 65, coins 3000"),
              lines.end());
    // The sample's two areas stream end to end: the bottom piece below, the top piece above.
    std::vector<std::string> steps;
    for (const std::string& line : lines)
        if (line.rfind("map at y ", 0) == 0)
            steps.push_back(line);
    EXPECT_EQ(steps, (std::vector<std::string>{"map at y 0: areas 0, 1, 2; built -; released -; mission area 1",
                                               "map at y 400: areas 1, 2, 999; built 999; released 0; mission area 1",
                                               "map at y 2134: areas 1, 2, 999; built -; released -; mission area 2",
                                               "map at y 0: areas 0, 1, 2; built 0; released 999; mission area 1"}));
    // The collection: the second companion dragged out, and the shorter set is what the server holds.
    EXPECT_NE(std::find(lines.begin(), lines.end(), "drag companion 2 out of the set"), lines.end());
    EXPECT_NE(std::find(lines.begin(), lines.end(),
                        "pomu_host: back on the map from the collection; the server holds the set [1]"),
              lines.end());
    // Back on the map, the next stage after my cleared ones starts through its start dialog.
    const auto opened = std::find(lines.begin(), lines.end(), "open stage 8");
    ASSERT_NE(opened, lines.end()) << ::testing::PrintToString(lines);
    EXPECT_NE(std::find(opened, lines.end(), "map step: stage dialog 8"), lines.end()) << "through the map";
    EXPECT_NE(std::find(opened, lines.end(), "play stage 8"), lines.end());
    // The puzzle played to its end by taps, then the map's result road, step by step, to a tappable map.
    const auto ended = std::find_if(opened, lines.end(), [](const std::string& line) {
        return line.rfind("pomu_host: the puzzle ended after ", 0) == 0;
    });
    ASSERT_NE(ended, lines.end()) << ::testing::PrintToString(lines);
    std::vector<std::string> road;
    for (auto it = ended; it != lines.end(); ++it)
        if (it->rfind("map step: ", 0) == 0 || it->rfind("result dialog ", 0) == 0)
            road.push_back(*it);
    EXPECT_EQ(road, (std::vector<std::string>{"map step: daily mission notice",
                                              "result dialog of create code 103: failed; next",
                                              "map step: result road", "map step: overtake",
                                              "map step: stage-clear tutorial check"}))
        << "the sample's auto-play runs out of moves: the failed stage's road";
    EXPECT_EQ(lines.back().rfind("pomu_host: the map is tappable after the result road", 0), 0u) << lines.back();
    const std::string resources = writable.file("Library/") + GameInfo::RESOURCE_DIRECTORY;
    EXPECT_TRUE(fs::exists(resources + "sample/readme.txt")) << "the common archive is installed";
    EXPECT_TRUE(fs::exists(resources + "localized/en/sample.txt")) << "and the English one";
}

TEST_F(DemoRunTest, ABrokenSampleFileEndsWithItsNameAndAFailure)
{
    struct Case
    {
        const char* what;
        std::function<void(const fs::path&)> breakIt;
        const char* named;
    };
    const Case cases[] = {
        {"truncated master",
         [](const fs::path& s) { std::ofstream(s / "master.json") << R"({"masterVersion": )"; },
         "master.json"},
        {"master without tables",
         [](const fs::path& s) { std::ofstream(s / "master.json") << R"({"masterVersion":"1"})"; },
         "master.json"},
        {"player without id", [](const fs::path& s) { std::ofstream(s / "player.json") << R"({"coin": 5})"; },
         "player.json"},
        {"short list line",
         [](const fs::path& s) { std::ofstream(s / "resource_list.txt") << "1,0,0,x.zip\n"; },
         "resource_list.txt"},
        {"missing archive folder", [](const fs::path& s) { fs::remove_all(s / "archives" / "sample_en"); },
         "sample_en"},
        {"missing player", [](const fs::path& s) { fs::remove(s / "player.json"); }, "player.json"},
        {"mission sample without its progress",
         [](const fs::path& s) {
             std::ofstream(s / "mission.json") << R"({"masterData":{},"completedTutorialList":[]})";
         },
         "mission.json"},
        {"gift sample without its gifts",
         [](const fs::path& s) { std::ofstream(s / "gift.json") << R"({"masterData":{},"loginBonus":{}})"; },
         "gift.json"},
        {"dojo without its dojo info",
         [](const fs::path& s) { std::ofstream(s / "dojo.json") << R"({"masterData":{},"eventList":[]})"; },
         "dojo.json"},
        {"craft without its team",
         [](const fs::path& s) { std::ofstream(s / "craft.json") << R"({"masterData":{},"eventList":[]})"; },
         "craft.json"},
        {"friends without their lists",
         [](const fs::path& s) { std::ofstream(s / "friends.json") << R"({"friendList":[]})"; }, "friends.json"},
        {"gacha line-up without its list",
         [](const fs::path& s) { std::ofstream(s / "gacha_lineup.json") << R"({"gachaBannerList":[]})"; },
         "gacha_lineup.json"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        fs::remove_all(broken.file("sample"));
        const std::string resources = copySamples();
        c.breakIt(fs::path(resources) / "sample");
        lines.clear();
        EXPECT_EQ(run(resources), 1);
        ASSERT_FALSE(lines.empty());
        EXPECT_NE(lines.back().find("broken sample data"), std::string::npos) << lines.back();
        EXPECT_NE(lines.back().find(c.named), std::string::npos) << lines.back();
        EXPECT_TRUE(scenes().empty()) << "nothing booted";
    }
}

} // namespace
