#include "Wnd/Puzzle/PuzzleHeaderUI.h"

#include "App/GameData.h"
#include "App/GameManager.h"
#include "App/PlayerData.h"
#include "Data/EventInfo.h"

#include "Core/EventManager.h"
#include "UI/Player/AnimationPlayer.h"
#include "support/SoundLog.h"
#include "support/StagePlay.h"

#include "engine/RefPtr.h"
#include "engine/anim/ResourceManager.h"
#include "engine/testing/EngineTesting.h"

#include <rapidjson/document.h>

#include <gtest/gtest.h>

namespace et = engine::testing;

namespace {

class PuzzleHeaderUITest : public ::testing::Test {
protected:
    void SetUp() override
    {
        et::resetEngine();
        GameData* play = GameManager::getInstance()->getGameData();
        play->setMissionPhase(1);
        GameRule& rule = play->getGameRule();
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
    const Case cases[] = {
        {401, 0, true, "a gimmick mission"},
        {1, 3, true, "a later phase's mission is still to do"},
        {1, 2, false, "another character"},
        {402, 0, false, "no such mission"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(header->isMissionOngoing(c.gimmickId, c.pomuId), c.ongoing) << c.why;
    EXPECT_FALSE(header->isMissionOngoing(2)) << "past the last mission";
    EXPECT_FALSE(header->isMissionOngoing(-1));

    header = nullptr;
    et::stepFrames(1);
    EXPECT_EQ(PuzzleHeaderUI::getInstance(), nullptr) << "a header that is gone is not running";
}

TEST(PuzzleHeaderUIDigitsTest, TheLargeSkillNumberCountsDigitsAndZeroHasOne)
{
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
        GameManager::deleteGameManager();
        sounds = std::make_unique<pomutest::SoundLog>();
    }
    void TearDown() override
    {
        header = nullptr;
        wndPlayer = nullptr;
        ss::setLenientMode(false);
        sounds.reset();
        et::resetEngine();
        GameManager::deleteGameManager();
    }
    void startStage(const pomutest::StageMaster& master) { startStageId(master, 1); }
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
    int flagSounds()
    {
        int n = 0;
        for (int e : sounds->effects())
            n += e == 8 ? 1 : 0;
        return n;
    }
    std::unique_ptr<pomutest::SoundLog> sounds;
    engine::RefPtr<AnimationPlayer> wndPlayer;
    engine::RefPtr<PuzzleHeaderUI> header;
};

TEST_F(PuzzleHeaderScoreTest, FlagsAreAnnouncedAtTheirThresholdsAndTheShownScoreStopsAt999999999)
{
    pomutest::StageMaster master;
    master.stage(1, 1, 10).mission(1, 1, 30, 0);
    startStage(master);
    EventManager::dispatchAddScoreEvent(2500, 0);
    et::stepFrames(2);
    EXPECT_EQ(header->getFlagNumbers(), (std::vector<int>{1, 2, 3}));
    EXPECT_EQ(header->getShownFlagCount(), 2) << "one addition passing two thresholds";
    EXPECT_EQ(flagSounds(), 1) << "one flag sound for both";
    EXPECT_FLOAT_EQ(header->getGaugeValue(), 2500.0f * 0.9f / 3000.0f);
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

TEST_F(PuzzleHeaderScoreTest, OnABossStageTheHeaderCountsTheHitPointsDownAndOnlyTheDamageCounts)
{
    pomutest::StageMaster master;
    master.stage(1, 1, 10).mission(1, 99999, 1, 0, 1, 7).boss(7, 300, 3);
    startStage(master);
    ASSERT_TRUE(play()->isBossMode());
    EXPECT_EQ(header->getScoreNumber(), 300) << "the boss's hit points";
    EXPECT_EQ(header->getBossMoveCount(), 3);
    EXPECT_TRUE(header->getFlagNumbers().empty()) << "no flags on a boss stage";
    EventManager::dispatchAddScoreEvent(120, 0);
    EXPECT_EQ(header->getScoreNumber(), 180);
    EXPECT_EQ(play()->getScore(), 120);
    EventManager::dispatchAddScoreEvent(500, 0);
    EXPECT_EQ(header->getScoreNumber(), 0);
    EXPECT_EQ(play()->getScore(), 300) << "only the damage the boss could take";
    EXPECT_FLOAT_EQ(header->getGaugeValue(), 1.0f);
}

TEST_F(PuzzleHeaderScoreTest, ARunningDrumPartyShowsItsFeverBadgeOnTheNormalMapButNotOnATrialStage)
{
    constexpr int64_t NOW = 1'700'000'000'000;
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

    header = nullptr;
    play()->setIsTrialStage(true);
    header = PuzzleHeaderUI::createWithPlayer(wndPlayer.get());
    EXPECT_EQ(header->getFeverBadge(), nullptr) << "no badge on a trial stage";
    GameManager::setDeviceClock(nullptr);
}

} // namespace
