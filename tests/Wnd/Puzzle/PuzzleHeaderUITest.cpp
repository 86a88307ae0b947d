/*
 * Drives the puzzle header through the events a running play sends and checks what it shows in
 * reply: score, flags, gauge, badges, missions and effects. One fixture puts two missions straight
 * into the play's rule; the other loads a stage from master rows, starts the play, then builds the
 * window's player and the header on it. The play data, the log, the dinner, craft and event info
 * are shared singletons that the header takes its state from, so a test sets them first and builds
 * the header afterwards. Where something moves or is timed, the test steps frames by hand, so its
 * waits are counts of frames and not real time.
 */
#include "Wnd/Puzzle/PuzzleHeaderUI.h"

#include "App/GameData.h"
#include "App/GameManager.h"
#include "App/PlayerData.h"
#include "App/GameLogData.h"
#include "App/PlayerStageData.h"
#include "Data/CraftInfo.h"
#include "Data/DinnerInfo.h"
#include "Data/EventInfo.h"
#include "Dialog/Dinner/DinnerChallengeDialog.h"
#include "support/PartTouch.h"

#include "Core/EventManager.h"
#include "Core/EventName.h"
#include "Game/Pomu/PomuBase.h"
#include "UI/Player/NumberSpriteCell.h"
#include "UI/Player/AnimationPlayer.h"
#include "support/SoundLog.h"
#include "support/StagePlay.h"

#include "engine/Director.h"
#include "engine/RefPtr.h"
#include "engine/Scene.h"
#include "engine/anim/ResourceManager.h"
#include "engine/testing/EngineTesting.h"

#include <rapidjson/document.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>

namespace et = engine::testing;

namespace {

// The two missions go straight into the rule without a master or a started stage, enough for a
// header created with a null player. The first two values of a row are the gimmick and character
// ids the test asks for; the last is the phase, so with phase 1 set the second row belongs to a
// later phase.
class PuzzleHeaderUITest : public ::testing::Test {
protected:
    void SetUp() override
    {
        et::resetEngine();
        GameData* play = GameManager::getInstance()->getGameData();
        play->setMissionPhase(1);
        GameRule& rule = play->getGameRule();
        // Emptying the list first makes the two rows below index 0 and index 1, which the lookups
        // by index depend on.
        rule.clearMissionData();
        rule.addMissionData({401, 0, 10, 0, 1});
        rule.addMissionData({1, 3, 20, 0, 2});
    }
    void TearDown() override
    {
        et::resetEngine();
        GameManager::deleteGameManager();
    }
};

TEST_F(PuzzleHeaderUITest, TheRunningHeaderKnowsWhichMissionsAreOpen)
{
    EXPECT_EQ(PuzzleHeaderUI::getInstance(), nullptr);
    engine::RefPtr<PuzzleHeaderUI> header = PuzzleHeaderUI::createWithPlayer(nullptr);
    ASSERT_NE(header, nullptr);
    EXPECT_EQ(PuzzleHeaderUI::getInstance(), header.get());
    struct Case {
        int gimmickId, pomuId;
        bool ongoing;
        const char* why;
    };
    // The pair of ids has to match as a whole: {1, 2} shares its gimmick id with the second
    // mission and still fails, because that mission is for character 3.
    const Case cases[] = {
        {401, 0, true, "a gimmick mission"},
        {1, 3, true, "a later phase's mission is still to do"},
        {1, 2, false, "another character"},
        {402, 0, false, "no such mission"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(header->isMissionOngoing(c.gimmickId, c.pomuId), c.ongoing) << c.why;
    // This overload takes an index into the mission list, not a gimmick id. With two missions the
    // valid indexes are 0 and 1, so 2 and -1 lie just outside at either end and must answer false.
    EXPECT_FALSE(header->isMissionOngoing(2)) << "past the last mission";
    EXPECT_FALSE(header->isMissionOngoing(-1));

    // Dropping the reference comes first, then one frame, and only then is the running instance
    // expected to be null.
    header = nullptr;
    et::stepFrames(1);
    EXPECT_EQ(PuzzleHeaderUI::getInstance(), nullptr) << "a header that is gone is not running";
}

TEST(PuzzleHeaderUIDigitsTest, TheLargeSkillNumberCountsDigitsAndZeroHasOne)
{
    // The pairs sit on the edges where a digit count changes: 9 still has one digit and 10 has
    // two. Zero and a negative value both count as one digit, so a caller gets at least one digit
    // for them. Nine digits is also the longest score the header shows.
    const std::pair<int, int> cases[] = {{0, 1}, {7, 1}, {9, 1}, {10, 2}, {12345, 5}, {999999999, 9}, {-3, 1}};
    for (const auto& [value, digits] : cases)
        EXPECT_EQ(PuzzleHeaderUI::digitCount(value), digits) << value;
}

// A header over a stage of the master rows: flags at 1,000, 2,000 and 3,000 (the test stages' thresholds).
class PuzzleHeaderScoreTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        et::resetEngine();
        // The manager goes as well as the engine, so the next getInstance() builds new play data
        // and no score, record or challenge switch is carried over from another test.
        GameManager::deleteGameManager();
        sounds = std::make_unique<pomutest::SoundLog>();
    }
    void TearDown() override
    {
        // The fixture's members would otherwise live until its destructor, which runs after
        // TearDown. Releasing header and player here lets go of the nodes before the engine is
        // reset and the manager deleted.
        header = nullptr;
        wndPlayer = nullptr;
        // The lenient switch belongs to no object of the fixture, so it has to be turned off by
        // hand or it would stay on for later tests.
        ss::setLenientMode(false);
        sounds.reset();
        et::resetEngine();
        GameManager::deleteGameManager();
    }
    void startStage(const pomutest::StageMaster& master) { startStageId(master, 1); }
    // The order matters: the master must be in place before gameStartInit looks up the stage, and
    // the header comes last because it is built on the window's player and the started play.
    // Anything the header should see from the beginning, such as a player record or a challenge
    // switch, has to be set before this call.
    void startStageId(const pomutest::StageMaster& master, int stageId)
    {
        rapidjson::Document doc;
        const std::string text = master.json();
        doc.Parse(text.c_str());
        ASSERT_TRUE(GameManager::getInstance()->setMaster(doc));
        play()->gameStartInit(stageId);
        // Lenient art: the window's player has the header part and the flag players play.
        ss::setLenientMode(true);
        wndPlayer = AnimationPlayer::create("ui_puzzle");
        wndPlayer->play("layout_ch+bg/ch_25", 0, 0, 1);
        header = PuzzleHeaderUI::createWithPlayer(wndPlayer.get());
        ASSERT_NE(header, nullptr);
    }
    static GameData* play() { return GameManager::getInstance()->getGameData(); }
    // Counts sound effect 8 over the whole log since SetUp, so the result is a running total and
    // not the number since the last check.
    int flagSounds()
    {
        int n = 0;
        for (int e : sounds->effects())
            n += e == 8 ? 1 : 0;
        return n;
    }
    std::unique_ptr<pomutest::SoundLog> sounds;
    // Several tests drop the header and build another on this same player, so it has to outlive
    // any single header.
    engine::RefPtr<AnimationPlayer> wndPlayer;
    engine::RefPtr<PuzzleHeaderUI> header;
};

TEST_F(PuzzleHeaderScoreTest, FlagsAreAnnouncedAtTheirThresholdsAndTheShownScoreStopsAt999999999)
{
    pomutest::StageMaster master;
    master.stage(1, 1, 10).mission(1, 1, 30, 0);
    startStage(master);
    // A total of 2,500 is past 1,000 and 2,000 but short of 3,000, so two flags come out of a
    // single event.
    EventManager::dispatchAddScoreEvent(2500, 0);
    et::stepFrames(2);
    EXPECT_EQ(header->getFlagNumbers(), (std::vector<int>{1, 2, 3}));
    EXPECT_EQ(header->getShownFlagCount(), 2) << "one addition passing two thresholds";
    EXPECT_EQ(flagSounds(), 1) << "one flag sound for both";
    // The last threshold sits at nine tenths of the gauge: 2,500 of 3,000 gives 0.75, and 3,000
    // itself would give 0.9. The rest is room for a score above the last flag, and the huge score
    // further down shows that the gauge stops at 1.
    EXPECT_FLOAT_EQ(header->getGaugeValue(), 2500.0f * 0.9f / 3000.0f);
    // Adding zero must leave score and flags as they are: 2,500 + 0 + 1,234,567,890 gives the
    // 1,234,570,390 expected below, which still fits a 32-bit int. Only the shown number is cut to
    // nine digits.
    EventManager::dispatchAddScoreEvent(0, 0);
    EventManager::dispatchAddScoreEvent(1'234'567'890, 0);
    et::stepFrames(2);
    EXPECT_EQ(play()->getScore(), 1'234'570'390) << "the play keeps the full score";
    EXPECT_EQ(header->getScoreNumber(), 999'999'999);
    EXPECT_EQ(header->getShownFlagCount(), 3);
    EXPECT_EQ(flagSounds(), 2);
    EXPECT_FLOAT_EQ(header->getGaugeValue(), 1.0f);
    EventManager::dispatchAddScoreEvent(100, 7);
    EXPECT_EQ(play()->getScore(), 1'234'570'390) << "an unknown effect type adds nothing";
}

TEST_F(PuzzleHeaderScoreTest, TheRainbowChallengeFilesTheFourthFlagAsFiveAndPlaysItsRainbowOnce)
{
    // Every stage of map 1 has its three flags: the great-flag threshold of 4,000 joins; the rainbow challenge runs.
    auto me = std::make_unique<PlayerData>();
    // The record (stage 1, 3,500 points, three flags) and both challenge switches are set ahead of
    // startStage, because the header settles its list of flags when it is created.
    me->setPlayerStageData(PlayerStageData{1, 3500, 3, 0});
    GameManager::getInstance()->setMyPlayerData(std::move(me));
    pomutest::StageMaster master;
    master.stage(1, 1, 10).mission(1, 1, 30, 0);
    play()->setGreadFlagChallenge(1);
    play()->setRainbowlagChallenge(1);
    startStage(master);
    // The fourth entry is 5 and not 4 while the rainbow challenge runs. getShownFlagCount()
    // follows the same numbering, so it jumps from 3 to 5 when the fourth flag is reached.
    EXPECT_EQ(header->getFlagNumbers(), (std::vector<int>{1, 2, 3, 5}));
    // The flag players along the gauge, by their thresholds.
    std::vector<AnimationPlayer*> flags;
    // Walks the whole node tree depth first. It is a std::function because the lambda has to call
    // itself by name. A flag player is told from the other players by its local z-order of 35, so
    // a change of that order in the header has to be made here too.
    std::function<void(engine::Node*)> collect = [&](engine::Node* node) {
        for (engine::Node* child : node->getChildren()) {
            if (auto* flag = dynamic_cast<AnimationPlayer*>(child); flag && child->getLocalZOrder() == 35)
                flags.push_back(flag);
            collect(child);
        }
    };
    collect(wndPlayer.get());
    // The tree gives no promise of order. Sorting by x puts the flags in the order of their
    // thresholds along the gauge, so flags[3] is the one for 4,000.
    std::sort(flags.begin(), flags.end(),
              [](AnimationPlayer* a, AnimationPlayer* b) { return a->getPositionX() < b->getPositionX(); });
    ASSERT_EQ(flags.size(), 4u);
    EXPECT_EQ(flags[3]->getPlayAnimeName(), "eff_flag_get/flag_4_rainbow_stop");

    // The events add up over the loop: the totals are 3,500, 4,100 and 9,100. The sounds column is
    // a running total as well: one for the first three flags together, a second for the rainbow at
    // 4,000, and no more after that.
    struct Case {
        int add;
        int shown;
        int sounds;
        const char* fourth;
    };
    // 3,500 shows three flags; the fourth threshold is the rainbow's, played once; more points play nothing.
    for (const Case& c : {Case{3500, 3, 1, "eff_flag_get/flag_4_rainbow_stop"},
                          Case{600, 5, 2, "eff_flag_get/flag_4_rainbow_get"},
                          Case{5000, 5, 2, "eff_flag_get/flag_4_rainbow_get"}}) {
        SCOPED_TRACE(c.add);
        EventManager::dispatchAddScoreEvent(c.add, 0);
        et::stepFrames(2);
        EXPECT_EQ(header->getShownFlagCount(), c.shown);
        EXPECT_EQ(flagSounds(), c.sounds);
        EXPECT_EQ(flags[3]->getPlayAnimeName(), c.fourth);
    }
    EXPECT_EQ(flags[2]->getPlayAnimeName(), "eff_flag_get/flag_3_get");
}

TEST_F(PuzzleHeaderScoreTest, OnABossStageTheHeaderCountsTheHitPointsDownAndOnlyTheDamageCounts)
{
    pomutest::StageMaster master;
    // The trailing 7 of the mission ties it to boss 7, whose row gives 300 hit points and 3 moves.
    // Those are the numbers the header shows in place of a score counting up from zero.
    master.stage(1, 1, 10).mission(1, 99999, 1, 0, 1, 7).boss(7, 300, 3);
    startStage(master);
    ASSERT_TRUE(play()->isBossMode());
    EXPECT_EQ(header->getScoreNumber(), 300) << "the boss's hit points";
    EXPECT_EQ(header->getBossMoveCount(), 3);
    EXPECT_TRUE(header->getFlagNumbers().empty()) << "no flags on a boss stage";
    // No frame is stepped before the checks, so score and number have to change within the
    // dispatch itself.
    EventManager::dispatchAddScoreEvent(120, 0);
    EXPECT_EQ(header->getScoreNumber(), 180);
    EXPECT_EQ(play()->getScore(), 120);
    // Only 180 hit points are left after the first 120, so 180 of these 500 count: the number
    // stops at 0 and the score at 120 + 180 = 300, which fills the gauge.
    EventManager::dispatchAddScoreEvent(500, 0);
    EXPECT_EQ(header->getScoreNumber(), 0);
    EXPECT_EQ(play()->getScore(), 300) << "only the damage the boss could take";
    EXPECT_FLOAT_EQ(header->getGaugeValue(), 1.0f);
}

TEST_F(PuzzleHeaderScoreTest, ARunningDrumPartyShowsItsFeverBadgeOnTheNormalMapButNotOnATrialStage)
{
    constexpr int64_t NOW = 1'700'000'000'000;
    // Pins the clock so that the event, which starts 1,000 before NOW and ends 86,400,000 after
    // it, is running whenever the test is run. The lambda can read NOW without a capture because
    // it is a constexpr.
    GameManager::setDeviceClock([] { return NOW; });
    const std::string events = R"({"eventList":[{"eventId":"dp","eventSubId":1,"type":34,"startDate":)" +
                               std::to_string(NOW - 1000) + R"(,"endDate":)" + std::to_string(NOW + 86'400'000) +
                               R"(,"reOpenFlag":0,"eventButtonFlag":0,"point":0,"maxPoint":3}]})";
    rapidjson::Document doc;
    doc.Parse(events.c_str());
    ASSERT_TRUE(EventInfo::getInstance()->setEventListFromJson(doc));
    GameManager::getInstance()->setMyPlayerData(std::make_unique<PlayerData>());
    pomutest::StageMaster master;
    master.stage(31, 1, 10).mission(31, 1, 30, 0);
    startStageId(master, 31);
    EXPECT_NE(header->getFeverBadge(), nullptr) << "fever level 3 is shown";

    // The stage type is changed between two headers because the badge is looked up on a newly
    // built one; the event itself is still running, so the trial stage alone makes the difference.
    header = nullptr;
    play()->setIsTrialStage(true);
    header = PuzzleHeaderUI::createWithPlayer(wndPlayer.get());
    EXPECT_EQ(header->getFeverBadge(), nullptr) << "no badge on a trial stage";
    // TearDown has no step for the clock, so the test takes its own one out again.
    GameManager::setDeviceClock(nullptr);
}

TEST_F(PuzzleHeaderScoreTest, TheScoreUpBadgesFollowTheMapKindTheDrinksAndTheFestBonus)
{
    pomutest::StageMaster master;
    master.stage(1, 1, 10).mission(1, 1, 30, 0);
    startStage(master);
    struct Case {
        MapInfo::EMapType map;
        int drinks;
        int festBonusPoint;
        const char* animation; // null: no score-up badge
        // The part that must not be visible. One drink hides badge_scoreup_2, while two or three
        // drinks hide badge_scoreup_1, so the picture only tells one drink from more than one.
        const char* hiddenDrinkPart;
        const char* why;
    };
    const Case cases[] = {
        {MapInfo::NORMAL, 0, 0, nullptr, nullptr, "no drink, no badge"},
        {MapInfo::NORMAL, 1, 0, "anm_badge_scoreup/badge_scoreup", "badge_scoreup_2", "one drink"},
        {MapInfo::NORMAL, 3, 0, "anm_badge_scoreup/badge_scoreup", "badge_scoreup_1", "three drinks"},
        {MapInfo::DINNER, 1, 0, "anm_badge_scoreup/badge_scoreup", "badge_scoreup_2", "the dinner map too"},
        {MapInfo::FEST, 0, 0, nullptr, nullptr, "fest map without drink or bonus"},
        {MapInfo::FEST, 0, 1000, "anm_badge_scoreup/badge_scoreup_fes", nullptr, "the fest bonus alone"},
        {MapInfo::FEST, 1, 1000, "anm_badge_scoreup/badge_double", "badge_scoreup_2", "drink and bonus"},
        {MapInfo::FEST, 2, 0, "anm_badge_scoreup/badge_scoreup", "badge_scoreup_1", "fest drinks alone"},
    };
    for (const Case& c : cases) {
        // Each round sets up map, drinks and bonus from nothing before it builds its header. The
        // log is cleared first, since drinks are counted by their entries and those of the round
        // before would add up.
        header = nullptr;
        play()->setLastMapType(c.map);
        GameLogData* log = GameManager::getInstance()->getGameLogData();
        log->clear();
        for (int i = 0; i < c.drinks; ++i)
            log->addItemUseLog(301);
        rapidjson::Document bonus;
        bonus.Parse(("{\"scoreBonusPoint\": " + std::to_string(c.festBonusPoint) + "}").c_str());
        // Called with 0 as well, so that the last row, fest drinks alone, does not keep the 1,000
        // points of the row above it.
        EventInfo::getInstance()->updateFestScoreBalloonBonus(bonus);
        header = PuzzleHeaderUI::createWithPlayer(wndPlayer.get());
        ASSERT_NE(header, nullptr) << c.why;
        AnimationPlayer* badge = header->getScoreUpBadge();
        if (c.animation == nullptr) {
            EXPECT_EQ(badge, nullptr) << c.why;
            continue;
        }
        ASSERT_NE(badge, nullptr) << c.why;
        EXPECT_EQ(badge->getPlayAnimeName(), c.animation) << c.why;
        EXPECT_FLOAT_EQ(badge->getPositionY(), -667.0f) << c.why;
        if (c.hiddenDrinkPart != nullptr) {
            EXPECT_FALSE(pomutest::partVisible(badge, c.hiddenDrinkPart)) << c.why;
        }
        if (c.festBonusPoint > 0) {
            // Looks at all five level parts and not just the second, so a badge that leaves the
            // others visible fails too.
            for (int k = 1; k <= 5; ++k) {
                EXPECT_EQ(pomutest::partVisible(badge, "badge_scoreup_fes_" + std::to_string(k)), k == 2)
                    << c.why << ": 1,000 bonus points show the second level only";
            }
        }
    }
    // The bonus is held by EventInfo, not by the header, so it is taken back before the craft part
    // starts.
    EventInfo::getInstance()->clearFestScoreBalloonBonus();

    // The craft map's help boost: level 5 from a boost value of 200, none without a boost.
    header = nullptr;
    // The last row above left two drinks in the log. Without this the check that the craft map has
    // no score-up badge would start from a play with drinks.
    GameManager::getInstance()->getGameLogData()->clear();
    play()->setLastMapType(MapInfo::CRAFT);
    CraftInfo::getInstance()->setHelpBoostValue(200);
    header = PuzzleHeaderUI::createWithPlayer(wndPlayer.get());
    ASSERT_NE(header->getCraftBadge(), nullptr);
    EXPECT_EQ(header->getScoreUpBadge(), nullptr);
    EXPECT_EQ(header->getCraftBadge()->getPlayAnimeName(), "anm_badge_scoreup/badge_scoreup_craft");
    for (int k = 1; k <= 5; ++k)
        EXPECT_EQ(pomutest::partVisible(header->getCraftBadge(), "badge_scoreup_craft_" + std::to_string(k)), k == 5);
    header = nullptr;
    CraftInfo::getInstance()->setHelpBoostValue(0);
    header = PuzzleHeaderUI::createWithPlayer(wndPlayer.get());
    EXPECT_EQ(header->getCraftBadge(), nullptr);
}

TEST_F(PuzzleHeaderScoreTest, TheDinnerStripShowsTheStarChallengesDoneAndItsButtonOpensTheirDialog)
{
    pomutest::StageMaster master;
    master.stage(5, 1, 10).mission(5, 1, 30, 0);
    startStageId(master, 5);
    DinnerInfo* dinner = DinnerInfo::getInstance();
    ASSERT_NE(dinner, nullptr);
    // The rows are out of order on purpose and one belongs to stage 6. The header has to sort
    // those of stage 5 to 10, 20, 30 and leave the other out, which is why three results are
    // expected and not four.
    rapidjson::Document rows;
    rows.Parse(R"({"MastDinnerStageStarChallenge": [{"stageId": 5, "challengeId": 30},
        {"stageId": 5, "challengeId": 10}, {"stageId": 5, "challengeId": 20}, {"stageId": 6, "challengeId": 1}]})");
    dinner->AddDinnerStageStarChallengeMastFromJson(rows);
    // The stage was started as an ordinary one. The map type and the last stage of the dinner map
    // are changed afterwards, so only a header built from here on shows the dinner strip.
    play()->setLastMapType(MapInfo::DINNER);
    play()->setLastStageId(MapInfo::DINNER, 5);

    header = nullptr;
    header = PuzzleHeaderUI::createWithPlayer(wndPlayer.get());
    EXPECT_EQ(header->getStarChallengeAchieved(), std::vector<bool>({false, false, false})) << "no record of the stage";
    EXPECT_TRUE(header->getFlagNumbers().empty()) << "no flags on the dinner map";

    dinner->addPlayerStageData(5, 1000, 1, 0);
    // An entry here marks a challenge as still open. With a record of the stage, a challenge
    // without an entry counts as done: 10 and 30 have none and give true, 20 has one and gives
    // false. Without a record, as in the check above, none counts as done.
    dinner->addStageStarChallengeMissionProgress(5, 20);
    header = nullptr;
    header = PuzzleHeaderUI::createWithPlayer(wndPlayer.get());
    EXPECT_EQ(header->getStarChallengeAchieved(), std::vector<bool>({true, false, true}))
        << "in challenge order: 10 and 30 done, 20 still open";
    AnimationPlayer* strip = pomutest::nestedPlayer(wndPlayer.get(), "layout_header");
    ASSERT_NE(strip, nullptr);
    for (int i = 1; i <= 3; ++i)
        EXPECT_FALSE(pomutest::partVisible(strip, "anm_challenge_star_act_" + std::to_string(i))) << i;

    // The tap and the dialog need a running scene that holds both the window's player, where the
    // button is, and the header, which gets the dialog as its child.
    engine::Scene* scene = engine::Scene::create();
    engine::Director::getInstance()->runWithScene(scene);
    scene->addChild(wndPlayer.get());
    scene->addChild(header.get());
    et::stepFrames(1);
    // Placeholder parts all sit at their player's origin, under the mission pictures: the button gets a place
    // of its own.
    strip->movePart("button_challenge_header", 300, 300);
    // Lets the moved button take its new place before the tap is aimed at it.
    et::stepFrames(1);
    pomutest::tapPart(strip, "button_challenge_header");
    et::stepFrames(1);
    DinnerChallengeDialog* dialog = nullptr;
    for (engine::Node* child : header->getChildren())
        if (auto* found = dynamic_cast<DinnerChallengeDialog*>(child))
            dialog = found;
    ASSERT_NE(dialog, nullptr) << "the challenge dialog opens over the header";
    EXPECT_EQ(dialog->getStageId(), 5);
}

TEST_F(PuzzleHeaderScoreTest, TheFillFixCounterWalksToItsNewCountAndGoesHalfASecondAfterShowingZero)
{
    pomutest::StageMaster master;
    master.stage(1, 1, 10).mission(1, 1, 30, 0);
    startStage(master);
    engine::Scene* scene = engine::Scene::create();
    engine::Director::getInstance()->runWithScene(scene);
    scene->addChild(header.get());
    et::stepFrames(1);
    // Looks the counter up by name on each call instead of keeping a pointer, so it gives null
    // once the header has removed the node.
    auto counter = [this] { return dynamic_cast<AnimationPlayer*>(header->getChildByName("SkillFillPomuFixNum")); };
    EXPECT_EQ(counter(), nullptr) << "no counter before the first fill-fix";

    // The last argument chooses how the count changes: false sets it at once, true walks there
    // from the count now shown.
    EventManager::dispatchPlaySkillFillPomuFixNumEvent(2, 12, false);
    ASSERT_NE(counter(), nullptr);
    EXPECT_EQ(header->getFillFixShownCount(), 12) << "shown at once";
    EXPECT_EQ(counter()->getPlayAnimeName(), "sk_chadd/skill_add");
    EXPECT_TRUE(pomutest::partVisible(counter(), "sk_num_chadd_count:doun_2digit_1"));
    EXPECT_FALSE(pomutest::partVisible(counter(), "sk_num_chadd_count:doun_1digit_1"));

    // 12 to 2 steps one at a time, every 0.05 s.
    EventManager::dispatchPlaySkillFillPomuFixNumEvent(2, 2, true);
    EXPECT_EQ(header->getFillFixShownCount(), 12) << "the walk starts with the frames";
    std::vector<int> shown{12};
    // Frame n ends at (n + 1) × 0.01 s, so frame 4 is at 0.05 s and frame 5 at 0.06 s. Ten steps
    // of about six frames fit into the 60. Only changes are recorded, so a number that was skipped
    // would be missing from the list.
    for (int frame = 0; frame < 60; ++frame) {
        et::stepFrames(1, 0.01f);
        if (header->getFillFixShownCount() != shown.back())
            shown.push_back(header->getFillFixShownCount());
        if (frame == 4) {
            EXPECT_EQ(header->getFillFixShownCount(), 12) << "not before 0.05 s";
        }
        if (frame == 5) {
            EXPECT_EQ(header->getFillFixShownCount(), 11) << "one step at 0.06 s";
        }
    }
    EXPECT_EQ(shown, std::vector<int>({12, 11, 10, 9, 8, 7, 6, 5, 4, 3, 2}));
    EXPECT_FALSE(pomutest::partVisible(counter(), "sk_num_chadd_count:doun_2digit_1"));
    EXPECT_TRUE(pomutest::partVisible(counter(), "sk_num_chadd_count:doun_1digit_1"));

    // Down to 0: the counter stays half a second after the redraw that shows 0, then goes for good.
    EventManager::dispatchPlaySkillFillPomuFixNumEvent(2, 0, true);
    // Holds the first frame that showed 0, and stays -1 until then; the check after the loop fails
    // if 0 was never shown. The loop ends as soon as the counter is gone, with 200 frames as the
    // upper limit.
    int zeroAt = -1;
    for (int frame = 0; frame < 200 && counter() != nullptr; ++frame) {
        et::stepFrames(1, 0.01f);
        if (zeroAt < 0 && header->getFillFixShownCount() == 0)
            zeroAt = frame;
        if (zeroAt >= 0 && frame == zeroAt + 45) {
            EXPECT_NE(counter(), nullptr) << "still there 0.45 s after showing 0";
        }
    }
    ASSERT_GE(zeroAt, 0);
    EXPECT_EQ(counter(), nullptr);
    // One more second, to see that no later redraw brings the counter back.
    et::stepFrames(100, 0.01f);
    EXPECT_EQ(counter(), nullptr) << "a counter that stands at 0 is not drawn again";
}

TEST_F(PuzzleHeaderScoreTest, TheScoreUpSkillEffectFliesFromThePieceAndGoes)
{
    pomutest::StageMaster master;
    master.stage(1, 1, 10).mission(1, 1, 30, 0);
    startStage(master);
    engine::Scene* scene = engine::Scene::create();
    engine::Director::getInstance()->runWithScene(scene);
    scene->addChild(header.get());
    et::stepFrames(1);
    // Counted after a frame has run, so that the effect is the one child by which the number
    // grows.
    const size_t before = header->getChildrenCount();
    EventManager::dispatchPlayAddScoreSkillEvent(engine::Vec2(40, -300));
    ASSERT_EQ(header->getChildrenCount(), before + 1);
    auto* effect = dynamic_cast<AnimationPlayer*>(header->getChildren().back());
    ASSERT_NE(effect, nullptr);
    EXPECT_EQ(effect->getPlayAnimeName(), "sk_eff_scoreup/eff_1");
    EXPECT_EQ(effect->getPosition(), engine::Vec2(40, -300));
    // The header removes the effect when it is done. This reference keeps it alive, so its parent
    // and last position can still be read afterwards.
    engine::RefPtr<AnimationPlayer> keep(effect);
    ASSERT_TRUE(et::runUntil([&keep] { return keep->getPlayAnimeName() == "sk_eff_scoreup/eff_2"; }, 120));
    ASSERT_TRUE(et::runUntil([&keep] { return keep->getParent() == nullptr; }, 120));
    EXPECT_EQ(keep->getPosition(), engine::Vec2(222, 150 + 667)) << "it ends at the score";
}

TEST_F(PuzzleHeaderScoreTest, ACountedPieceFliesToItsMissionWhoseCountLandsOnArrivalAndTheLastOneReportsAllDone)
{
    pomutest::StageMaster master;
    // Two missions in two phases: two pieces of a character in phase 1, one piece of gimmick 401
    // in phase 2. Finishing the first therefore ends a phase but not the stage.
    master.stage(1, 1, 10).mission(1, 1, 2, 3).mission(1, 401, 1, 0, 2);
    startStage(master);
    engine::Scene* scene = engine::Scene::create();
    engine::Director::getInstance()->runWithScene(scene);
    scene->addChild(wndPlayer.get());
    scene->addChild(header.get());
    et::stepFrames(1);
    // The mission's character as the play dealt it.
    const int pomu = play()->getGameRule().getMissionDataList().at(0).pomuId;
    ASSERT_NE(header->getMissionPlayer(0), nullptr);
    EXPECT_EQ(header->getMissionPlayer(0)->getPlayAnimeName(), "anm_sub_normal_eff/anm_sub_normal_active");
    ASSERT_NE(header->getMissionNsc(0), nullptr);
    EXPECT_EQ(header->getMissionNsc(0)->getTargetNumber(), 2);
    ASSERT_NE(header->getMissionPlayer(1), nullptr);
    EXPECT_EQ(header->getMissionPlayer(1)->getPlayAnimeName(), "anm_sub_normal_eff/anm_sub_normal_lock")
        << "the second phase's mission starts locked";
    EXPECT_EQ(header->getMissionAnimeType(1), PuzzleHeaderUI::LOCK);

    // Set up before the first piece is sent, so the counts below cover the whole test and an early
    // or repeated report would show up.
    et::CustomEventCapture reports({EventName::EVENT_PUZZLE_HEADER_MISSION_ALL_OK, EventName::EVENT_PUZZLE_HEADER_MISSION_PHASE_OK});
    // A piece in flight is a PomuBase directly under the header, so an empty result means that
    // nothing is flying.
    auto pictures = [this] {
        std::vector<engine::Node*> found;
        for (engine::Node* child : header->getChildren())
            if (dynamic_cast<PomuBase*>(child) != nullptr)
                found.push_back(child);
        return found;
    };
    // The play counts the piece at once; the header when its picture arrives.
    play()->decrementPomuCount(pomu);
    EventManager::dispatchDeleteMissionEvent(1, pomu, 0, engine::Vec2(100, -400), true);
    ASSERT_EQ(pictures().size(), 1u) << "the piece's picture";
    // Held so that getParent() can still be asked after the header has let the picture go.
    engine::RefPtr<engine::Node> picture(pictures().front());
    EXPECT_EQ(picture->getPosition(), engine::Vec2(100, -400));
    EXPECT_FLOAT_EQ(picture->getScale(), 0.6f);
    // The flight is sampled twice: at 20 frames the piece is under way and the header still shows
    // 2, at 45 it has landed and shows 1. The later pieces step 45 frames in one go for the same
    // reason.
    et::stepFrames(20);
    EXPECT_EQ(header->getMissionNsc(0)->getTargetNumber(), 2) << "still flying";
    EXPECT_NE(picture->getPosition(), engine::Vec2(100, -400));
    et::stepFrames(25);
    EXPECT_EQ(picture->getParent(), nullptr) << "the picture goes on arrival";
    ASSERT_NE(header->getMissionNsc(0), nullptr);
    EXPECT_EQ(header->getMissionNsc(0)->getTargetNumber(), 1);
    EXPECT_EQ(header->getMissionPlayer(0)->getPlayAnimeName(), "anm_sub_normal_eff/anm_sub_normal_get");
    ASSERT_TRUE(et::runUntil([this] { return header->getMissionAnimeType(0) == PuzzleHeaderUI::ACTIVE; }, 60));
    EXPECT_EQ(header->getMissionPlayer(0)->getPlayAnimeName(), "anm_sub_normal_eff/anm_sub_normal_active");

    // A piece of no open mission flies nowhere.
    EventManager::dispatchDeleteMissionEvent(1, pomu + 1, 0, engine::Vec2(0, 0), true);
    EXPECT_TRUE(pictures().empty());

    // The first phase's last piece: the mission is done, the phase reported 50 frames later.
    play()->decrementPomuCount(pomu);
    // The second of two pieces brings the count from 1 to 0, so the arrival goes to the OK
    // animation and not back to active.
    EventManager::dispatchDeleteMissionEvent(1, pomu, 0, engine::Vec2(100, -400), true);
    et::stepFrames(45);
    EXPECT_TRUE(header->isMissionOK(0));
    EXPECT_EQ(header->getMissionPlayer(0)->getPlayAnimeName(), "anm_sub_normal_eff/anm_sub_normal_OK");
    EXPECT_EQ(header->getMissionNsc(0), nullptr) << "a done mission shows no count";
    EXPECT_EQ(sounds->effects().back(), 24);
    ASSERT_TRUE(et::runUntil([&reports] { return reports.count(EventName::EVENT_PUZZLE_HEADER_MISSION_PHASE_OK) > 0; }, 120));
    // The gimmick mission of phase 2 is still to do, so only the phase may be reported here.
    EXPECT_EQ(reports.count(EventName::EVENT_PUZZLE_HEADER_MISSION_ALL_OK), 0);

    // The next phase opens its mission; its one piece finishes the stage after the OK animation.
    play()->setMissionPhase(2);
    // The play's phase is moved on first, then the header is told to open that phase's missions.
    // The test sends the next piece only after the unlock animation has given way to the active
    // one.
    header->playMissionUnlock(2);
    EXPECT_EQ(sounds->effects().back(), 73);
    EXPECT_EQ(header->getMissionPlayer(1)->getPlayAnimeName(), "anm_sub_normal_eff/anm_sub_normal_unlock");
    ASSERT_TRUE(et::runUntil([this] { return header->getMissionAnimeType(1) == PuzzleHeaderUI::ACTIVE; }, 60));
    play()->decrementGimmickCount(401);
    // A gimmick is matched by its gimmick id, with 0 for the character, unlike the pieces above.
    EventManager::dispatchDeleteMissionEvent(401, 0, 0, engine::Vec2(0, -300), true);
    et::stepFrames(45);
    // The state is complete on arrival while the report is still held back, so code that asks
    // isAllMissionOK() gets true some frames before the event comes.
    EXPECT_TRUE(header->isAllMissionOK());
    EXPECT_EQ(reports.count(EventName::EVENT_PUZZLE_HEADER_MISSION_ALL_OK), 0) << "not before the OK animation ends";
    ASSERT_TRUE(et::runUntil([&reports] { return reports.count(EventName::EVENT_PUZZLE_HEADER_MISSION_ALL_OK) > 0; }, 30));
    // Runs on well past the report to see that it is sent once and not again.
    et::stepFrames(60);
    EXPECT_EQ(reports.count(EventName::EVENT_PUZZLE_HEADER_MISSION_ALL_OK), 1);
}

TEST_F(PuzzleHeaderScoreTest, TheCountedBossPlaysThePanelsClearAnimationBeforeThePhaseReport)
{
    pomutest::StageMaster master;
    master.stage(1, 1, 10).mission(1, 99999, 1, 0, 1, 7).boss(7, 300, 3);
    startStage(master);
    engine::Scene* scene = engine::Scene::create();
    engine::Director::getInstance()->runWithScene(scene);
    scene->addChild(wndPlayer.get());
    scene->addChild(header.get());
    et::stepFrames(1);
    ASSERT_NE(header->getBossPanel(), nullptr);
    // A boss mission has no panel of its own among the small ones: the boss panel itself serves as
    // the player of mission 0.
    EXPECT_EQ(header->getMissionPlayer(0), header->getBossPanel());
    EXPECT_EQ(header->getBossPanel()->getPlayAnimeName(), "anm_sub_boss/anm_sub_boss_active");

    et::CustomEventCapture reports({EventName::EVENT_PUZZLE_HEADER_MISSION_PHASE_OK});
    // The boss is counted by its id 7, the same id that the event carries in its third argument,
    // next to the gimmick id of the boss mission.
    play()->decrementBossCount(7);
    EventManager::dispatchDeleteMissionEvent(99999, 0, 7, engine::Vec2(0, -500), true);
    et::stepFrames(45);
    EXPECT_EQ(header->getBossPanel()->getPlayAnimeName(), "anm_sub_boss/anm_sub_boss_OK");
    EXPECT_EQ(reports.count(EventName::EVENT_PUZZLE_HEADER_MISSION_PHASE_OK), 0) << "not before the panel's end";
    // The report waits for the panel's clear animation and has to follow within 30 frames. The 30
    // after that would bring out a second one.
    ASSERT_TRUE(et::runUntil([&reports] { return reports.count(EventName::EVENT_PUZZLE_HEADER_MISSION_PHASE_OK) > 0; }, 30));
    et::stepFrames(30);
    EXPECT_EQ(reports.count(EventName::EVENT_PUZZLE_HEADER_MISSION_PHASE_OK), 1);
}

} // namespace
