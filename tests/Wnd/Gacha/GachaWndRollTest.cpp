// The gacha window's rolls and page presentations: the roll labels and frame
// stretches by kind, the skip button ending a roll once, and the skill movie
// of an event page (the movie when its file exists, else its still picture).

#include "support/GachaScreenTest.h"

#include "Data/GachaInfo.h"
#include "Dialog/Collection/PmlistGachaUnGainedDetailDialog.h"
#include "Master/GachaLineupMast.h"
#include "UI/Player/AnimationPartSprite.h"
#include "UI/Player/AnimationPlayer.h"
#include "Wnd/Gacha/GachaWnd.h"

#include "engine/FileUtils.h"
#include "engine/testing/EngineTesting.h"
#include "engine/ui/VideoPlayer.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

namespace {

namespace et = engine::testing;
using pomutest::GachaScreenTest;

// The tests drive the window's own roll and movie calls directly, without going through the draw
// buttons, then read back the label, the frame ranges or the movie node. SetUp completes the gacha
// tutorial first, so a window opened later is not held on the coin page.
class GachaWndRollTest : public GachaScreenTest
{
  protected:
    void SetUp() override
    {
        GachaScreenTest::SetUp();
        completeGachaTutorial();
    }

    /// The gachas (id, kind) open, with the spotlight gacha 51's entries, of which `earned` are won.
    void openGachas(const std::vector<std::pair<int, int>>& gachas, int spotlightEntries = 0, int earned = 0)
    {
        std::string rows;
        std::string spot;
        for (const auto& [id, kind] : gachas)
            rows += std::string(rows.empty() ? "" : ",") + "{\"gachaId\":" + std::to_string(id) +
                    ",\"gachaType\":" + std::to_string(kind) + ",\"normalCommodityId\":1}";
        // Entry i gets number i + 1 and character 200 + i, in the master rows and in GachaInfo
        // alike, so the two must be built with the same arithmetic. With 9 entries and 6 earned,
        // characters 200 to 205 are won and 206 to 208 are left.
        for (int i = 0; i < spotlightEntries; ++i) {
            spot += std::string(i ? "," : "") + "{\"gachaId\":51,\"number\":" + std::to_string(i + 1) +
                    ",\"pomuId\":" + std::to_string(200 + i) + "}";
            GachaInfo::getInstance()->addSpotlightGachaData(51, 200 + i, i + 1, i < earned ? 1 : 0);
        }
        setMaster("\"MastGacha\":[" + rows + "],\"MastSpotlightGachaLineup\":[" + spot + "]");
        std::vector<std::string> lineups;
        // Each gacha's line-up holds one row, for character 900 + id. That is why gacha 11 goes
        // with character 911 and event gacha 31 with the movie file sk_0931.
        for (const auto& [id, kind] : gachas)
            lineups.push_back(lineup(id, kind, "[" + row(900 + id, 2) + "]"));
        fetchLineup(lineups);
    }

    /// Runs a roll to its end; the completion's runs.
    static int rollOnce(const std::function<void(const std::function<void()>&)>& roll)
    {
        int done = 0;
        roll([&done] { ++done; });
        // The completion may come many frames after the call, so the wait allows up to 600. The
        // five frames stepped afterwards give a completion that runs twice the time to be counted;
        // on a timeout the count returned is 0.
        EXPECT_TRUE(et::runUntil([&done] { return done > 0; }, 600, "the roll ended"));
        et::stepFrames(5);
        return done;
    }
};

TEST_F(GachaWndRollTest, ASingleRollPlaysItsThreeStretchesWithTheLabelOfItsKind)
{
    openGachas({{11, 1}, {21, 2}, {71, 6}});
    GachaWnd* wnd = openGachaWnd();
    const std::pair<int, const char*> cases[] = {{11, "anm_gacha_open/gacha_open_pomu"},
                                                 {21, "anm_gacha_open/gacha_open_tapi"},
                                                 {71, "anm_gacha_open/gacha_open_beginner"}};
    for (const auto& [gachaId, label] : cases) {
        // The id is copied into the lambda under a new name because a structured binding cannot be
        // captured directly before C++20. Character 911 is rolled in all three gachas, so the
        // label can differ only by the gacha.
        EXPECT_EQ(rollOnce([&, id = gachaId](const std::function<void()>& done) {
                      wnd->playRollGacha(id, 911, done);
                  }),
                  1);
        EXPECT_EQ(wnd->getRollLabel(), label);
        // The size is asserted because the indexing below needs three entries. The stretches
        // follow on without sharing a frame: 0 to 208, 209 to 269, then from 270 on. The last
        // one's end is left open here.
        ASSERT_EQ(wnd->getRollRanges().size(), 3u) << label;
        EXPECT_EQ(wnd->getRollRanges()[0], std::make_pair(0, 208));
        EXPECT_EQ(wnd->getRollRanges()[1], std::make_pair(209, 269));
        EXPECT_EQ(wnd->getRollRanges()[2].first, 270);
        EXPECT_EQ(wnd->getChildByName("GachaRoll"), nullptr) << "the roll player removes itself";
    }
}

TEST_F(GachaWndRollTest, ASpotlightRollCountsTheEntriesLeftFromOneToSeven)
{
    // The suffix is the number of entries left plus one, capped at 7: 0 left gives _1, 3 left
    // gives _4, 6 left gives _7, and 9 left would be 10 but stays _7.
    const std::pair<int, std::string> cases[] = {{0, "_1"}, {3, "_4"}, {6, "_7"}, {9, "_7"}};
    for (const auto& [left, suffix] : cases) {
        // GachaInfo is a singleton that outlives the loop's windows, so the entries added for the
        // previous case have to go before the next nine are added, or the count of those left
        // would mix both.
        GachaInfo::getInstance()->clearSpotlightGachaDataList();
        openGachas({{51, 5}}, 9, 9 - left);
        // The window is put in the scene without calling open(): playing a roll needs no opened
        // page. It is removed at the end of the pass so that the next case starts with a window of
        // its own.
        GachaWnd* wnd = GachaWnd::create();
        ASSERT_NE(wnd, nullptr);
        sceneLayer->addChild(wnd);
        rollOnce([&](const std::function<void()>& done) { wnd->playRollGacha(51, 200, done); });
        EXPECT_EQ(wnd->getRollLabel(), "anm_gacha_open_spotlight_a/gacha_open_spotlight_a" + suffix) << left;
        wnd->removeFromParent();
    }
}

TEST_F(GachaWndRollTest, TheSecondHalfOfATenDrawCharacterStartsOnTheFirstHalfsLastFrame)
{
    openGachas({{11, 1}});
    GachaWnd* wnd = openGachaWnd();
    // Starts as true so that the later check for false also proves that the completion ran and
    // passed its argument.
    bool skipped = true;
    rollOnce([&](const std::function<void()>& done) {
        // The completion is captured by value: rollOnce passes a temporary std::function, which is
        // gone once this call returns, while the roll ends frames later. A reference here would
        // dangle.
        wnd->playRollGetPomu(911, [&skipped, done](bool skipAll) {
            skipped = skipAll;
            done();
        });
    });
    EXPECT_FALSE(skipped);
    EXPECT_EQ(wnd->getRollLabel(), "anm_gacha_open_10_2/gacha_open_pomu10_2");
    ASSERT_EQ(wnd->getRollRanges().size(), 2u);
    // Both stretches hold frame 113, unlike the single roll, where the next stretch begins one
    // frame after the last (208, then 209).
    EXPECT_EQ(wnd->getRollRanges()[0], std::make_pair(0, 113));
    EXPECT_EQ(wnd->getRollRanges()[1].first, 113);
}

TEST_F(GachaWndRollTest, TheSkipButtonEndsARollOnce)
{
    openGachas({{11, 1}});
    GachaWnd* wnd = openGachaWnd();
    int done = 0;
    // Called without rollOnce, which would wait for the natural end; the tap has to come while the
    // roll is still playing.
    wnd->playRollGacha(11, 911, [&done] { ++done; });
    auto* roll = dynamic_cast<AnimationPlayer*>(wnd->getChildByName("GachaRoll"));
    ASSERT_NE(roll, nullptr);
    AnimationPlayer* skipper = nullptr;
    // The skip player is recognised by the button it carries, not by a node name, so it is looked
    // for among the roll player's direct children.
    for (engine::Node* child : roll->getChildren())
        if (auto* player = dynamic_cast<AnimationPlayer*>(child);
            player && player->getButton("button_dummy_dummy_all_1"))
            skipper = player;
    ASSERT_NE(skipper, nullptr);
    tap(skipper, "button_dummy_dummy_all_1");
    EXPECT_EQ(done, 1);
    et::stepFrames(30);
    EXPECT_EQ(done, 1) << "the roll's own end does not run it again";
    EXPECT_EQ(wnd->getChildByName("GachaRoll"), nullptr);
}

TEST_F(GachaWndRollTest, AnEventPageShowsItsSkillMovieOrTheStillPictureWithoutTheFile)
{
    openGachas({{31, 3}});
    GachaWnd* wnd = openGachaWnd();
    ASSERT_EQ(wnd->getGachaType(), GACHA_TYPE_EVENT);
    // The path is made from the character of the line-up row, 931, padded to four digits, and is
    // set even though no such file exists yet.
    EXPECT_EQ(wnd->getMoviePath(), "video/sk_0931_shoot.mp4");
    AnimationPlayer* panel = nested(wnd->getCurrentGachaPlayer(), "dlg_pmlist_skill_movie");
    ASSERT_NE(panel, nullptr);
    AnimationPartSprite* anchor = panel->spriteOfPart("anc_movie");
    ASSERT_NE(anchor, nullptr);
    EXPECT_NE(anchor->getChildByName("gacha_3"), nullptr) << "no movie file: the still picture";
    EXPECT_EQ(wnd->getMoviePlayer(), nullptr);

    std::filesystem::create_directories(dir.file("video"));
    std::ofstream(dir.file("video/sk_0931_shoot.mp4")) << "movie";
    // Drops the cached file lookups, so that the file just written is looked for on disk again.
    engine::FileUtils::getInstance()->purgeCachedEntries();
    // The page already stands on character 931 from its opening, so the movie is cleared with 0
    // before the same character is set again, now with a file to play.
    wnd->setSkillMovie(0);
    wnd->setSkillMovie(931);
    engine::ui::VideoPlayer* movie = wnd->getMoviePlayer();
    ASSERT_NE(movie, nullptr);
    EXPECT_EQ(anchor->getChildByName("gacha_3"), nullptr);
    EXPECT_FALSE(movie->isVisible()) << "hidden until it starts";
    // 40 frames carry the movie past the 30 it waits before starting. From then on it is both
    // playing and visible, and visibleMovie(false) ends both at once.
    et::stepFrames(40);
    EXPECT_TRUE(movie->isPlaying());
    EXPECT_TRUE(movie->isVisible());
    wnd->visibleMovie(false);
    EXPECT_FALSE(movie->isVisible());
    EXPECT_FALSE(movie->isPlaying());
}

TEST_F(GachaWndRollTest, AMovieMadeInPlaceOfOneNotYetStartedWaitsItsOwnDelay)
{
    // Each movie starts half a second (30 frames) after it was made, also when it takes the place of one whose
    // start was still to come (and which may have been freed where the new one is made).
    openGachas({{31, 3}});
    GachaWnd* wnd = openGachaWnd();
    std::filesystem::create_directories(dir.file("video"));
    for (const char* file : {"video/sk_0931_shoot.mp4", "video/sk_0932_shoot.mp4"})
        std::ofstream(dir.file(file)) << "movie";
    engine::FileUtils::getInstance()->purgeCachedEntries();
    wnd->setSkillMovie(931);
    ASSERT_NE(wnd->getMoviePlayer(), nullptr);
    // Counted from the first movie's making, it is due at frame 30, and the second, made at frame
    // 20, is due at frame 50. The check at frame 40 falls after the first time and before the
    // second; the one at frame 60 is past both.
    et::stepFrames(20);
    wnd->setSkillMovie(932);
    engine::ui::VideoPlayer* second = wnd->getMoviePlayer();
    ASSERT_NE(second, nullptr);
    EXPECT_EQ(wnd->getMoviePath(), "video/sk_0932_shoot.mp4");
    et::stepFrames(20);
    EXPECT_FALSE(second->isPlaying()) << "the first movie's start is not the second's";
    EXPECT_FALSE(second->isVisible());
    et::stepFrames(20);
    EXPECT_TRUE(second->isPlaying());
    EXPECT_TRUE(second->isVisible());
}

TEST_F(GachaWndRollTest, ThePickupCycleShowsItsCharacterAndItsDetailButtonOpensThatCharacter)
{
    openGachas({{11, 1}});
    GachaWnd* wnd = openGachaWnd();
    ASSERT_NE(wnd->getPickupLineupMast(), nullptr);
    EXPECT_EQ(wnd->getPickupLineupMast()->pomuId, 911);
    AnimationPlayer* page = wnd->getCurrentGachaPlayer();
    EXPECT_TRUE(visible(page, "anm_gacha_pickup_wait_1"));
    // Some cycles later the same single button still opens the shown character.
    et::stepFrames(200);
    tap(page, "button_pmlist_pomu_detail_1");
    PmlistGachaUnGainedDetailDialog* detail = nullptr;
    // The dialog is a child of the main player, not of the window, and may take some frames to
    // appear. The assignment inside the condition is intended: it leaves the dialog found in
    // `detail` for the check after the wait.
    ASSERT_TRUE(et::runUntil(
        [&] {
            for (engine::Node* child : wnd->getMainPlayer()->getChildren())
                if ((detail = dynamic_cast<PmlistGachaUnGainedDetailDialog*>(child)))
                    return true;
            return false;
        },
        120, "the detail dialog"));
    EXPECT_EQ(detail->getPomuId(), 911);
}

} // namespace
