/*
 * Launches GameApplication against a temporary directory and checks which startup steps run, in
 * what order, and which scene comes up. Each test first puts files, a user key or a stored version
 * on disk, drops the cached singletons so that the launch reads them afresh, and then calls
 * applicationDidFinishLaunching. A step observer collects the step names, while the files left
 * behind show what the launch cleaned up or kept. The last two tests cover the switch to the
 * background and back, and the layout gap.
 */
#include "App/GameApplication.h"

#include "App/ConfigData.h"
#include "App/GameManager.h"
#include "Core/CommonUtil.h"
#include "Core/LocalizedManager.h"
#include "Core/Platform/CommonPlatform.h"
#include "Data/GameInfo.h"
#include "Dialog/Map/ShareImage.h"
#include "SceneTestBase.h"

#include "engine/Director.h"
#include "engine/FileUtils.h"
#include "engine/UserDefault.h"
#include "engine/testing/EngineTesting.h"

#include <filesystem>
#include <fstream>

namespace {

// The application is created in SetUp but launched by each test, so that a test can prepare the
// disk in between.
class GameApplicationTest : public apptest::SceneTestBase
{
  protected:
    void SetUp() override
    {
        SceneTestBase::SetUp();
        // The launch builds its language paths from the search paths it finds, so the package
        // directory has to be set before it.
        engine::FileUtils::getInstance()->setSearchPaths({dir.file("package")});
        app = std::make_unique<GameApplication>();
        app->setStepObserver([this](const std::string& step) { steps.push_back(step); });
    }
    void TearDown() override
    {
        // The application goes first, as its observer holds a pointer to this fixture and writes
        // into steps. The search paths are cleared because FileUtils outlives the test.
        app.reset();
        engine::FileUtils::getInstance()->setSearchPaths({});
        SceneTestBase::TearDown();
    }

    // Writes a config with the given version and then drops the instance, so that the launch has
    // to load the file as a new process would.
    void storeConfigOfVersion(const std::string& version)
    {
        ConfigData* config = ConfigData::getInstance();
        config->setAppVersion(version);
        ASSERT_TRUE(config->save());
        ConfigData::resetInstance();
    }

    std::unique_ptr<GameApplication> app;
    std::vector<std::string> steps;
};

TEST_F(GameApplicationTest, AFirstLaunchRunsEveryStepInOrderAndShowsTheSplash)
{
    // Creating the object is enough to register it as the global application; the launch is not
    // needed for that.
    ASSERT_EQ(GameApplication::getGameApplication(), app.get());
    ASSERT_TRUE(app->applicationDidFinishLaunching());
    // "AppVersion" is among the steps because no version is stored yet, and "SplashScene" because
    // there is no user key.
    const std::vector<std::string> expected = {
        "AppLaunching",          "UserKey",     "PurchaseManager", "SignInManager", "Config", "AppVersion",
        "LanguageAndSearchPath", "Attribution", "Analytics",       "SplashScene",   "OpenUrl"};
    EXPECT_EQ(steps, expected);
    EXPECT_EQ(runningSceneName(), "SplashScene");
    EXPECT_TRUE(std::filesystem::exists(dir.file("config.dat"))) << "written with the defaults";
    EXPECT_EQ(ConfigData::getInstance()->getAppVersion(), "6.33.0");
    const engine::Size design = engine::Director::getInstance()->getDesignResolutionSize();
    EXPECT_EQ(design.width, 750.0f);
    EXPECT_EQ(design.height, 1334.0f);
    EXPECT_EQ(engine::Director::getInstance()->getResolutionPolicy(), engine::ResolutionPolicy::SHOW_ALL);
}

TEST_F(GameApplicationTest, AStoredUserKeyStartsAtTheTitleAndAnUnchangedVersionIsLeftAlone)
{
    GameManager::saveUserKey("key-1");
    storeConfigOfVersion("6.33.0");
    const auto written = std::filesystem::last_write_time(dir.file("config.dat"));
    ASSERT_TRUE(app->applicationDidFinishLaunching());
    // The step is reported only when the stored version differs from the running one; here both
    // are 6.33.0.
    EXPECT_EQ(std::find(steps.begin(), steps.end(), "AppVersion"), steps.end());
    EXPECT_NE(std::find(steps.begin(), steps.end(), "TitleScene"), steps.end());
    EXPECT_EQ(runningSceneName(), "TitleScene");
    // An equal write time shows that the config was not saved again, even with the same content.
    EXPECT_EQ(std::filesystem::last_write_time(dir.file("config.dat")), written) << "nothing to rewrite";
}

TEST_F(GameApplicationTest, ANewAppVersionIsStoredAndClearsTheTemporaryAndOutdatedFiles)
{
    storeConfigOfVersion("6.32.0");
    engine::FileUtils* files = engine::FileUtils::getInstance();
    files->createDirectory(CommonPlatform::getTmpDirectoryPath());
    // The directory must exist by now, since an ofstream creates the file but no folders.
    std::ofstream(CommonPlatform::getTmpDirectoryPath() + "half.zip") << "x";
    files->createDirectory(GameInfo::getResourceDirectory());
    std::ofstream(GameInfo::getResourceDirectory() + "downloadtmp.pm2") << "old list";
    std::ofstream(GameInfo::getResourceDirectory() + "kept.png") << "kept";

    ASSERT_TRUE(app->applicationDidFinishLaunching());
    EXPECT_NE(std::find(steps.begin(), steps.end(), "AppVersion"), steps.end());
    EXPECT_FALSE(std::filesystem::exists(CommonPlatform::getTmpDirectoryPath()));
    // In the resource directory the outdated list alone is removed, while other downloads such as
    // kept.png survive. The temporary directory goes as a whole.
    EXPECT_FALSE(std::filesystem::exists(GameInfo::getResourceDirectory() + "downloadtmp.pm2"));
    EXPECT_TRUE(std::filesystem::exists(GameInfo::getResourceDirectory() + "kept.png"));
    // Without the reset the version could come from memory; a fresh instance proves that it
    // reached the file.
    ConfigData::resetInstance();
    ASSERT_EQ(ConfigData::getInstance()->load(), ConfigData::LoadResult::LOADED);
    EXPECT_EQ(ConfigData::getInstance()->getAppVersion(), "6.33.0") << "stored";
}

TEST_F(GameApplicationTest, APictureDownloadCutByAKillLeavesNoTemporaryPastTheStart)
{
    storeConfigOfVersion("6.33.0"); // the same version: the directory itself stays
    const std::string pictures = CommonPlatform::getTmpDirectoryPath();
    // This also makes the directory that the files below are written to, so it has to come first.
    engine::FileUtils::getInstance()->createDirectory(pictures + "folder.tmp");
    for (const char* name : {"bn_a.png.tmp", "bn_a.png", ".tmp"})
        std::ofstream(pictures + name) << "x";
    ASSERT_TRUE(app->applicationDidFinishLaunching());
    // Only a file with a name in front of ".tmp" is removed. The finished picture stays, as do a
    // file called just ".tmp" and a folder with that ending.
    EXPECT_FALSE(std::filesystem::exists(pictures + "bn_a.png.tmp"));
    for (const char* name : {"bn_a.png", ".tmp", "folder.tmp"})
        EXPECT_TRUE(std::filesystem::exists(pictures + name)) << name;
}

TEST_F(GameApplicationTest, AWipeAKillCutShortIsFinishedFirstAndTheLaunchIsAFirstOne)
{
    GameManager::saveUserKey("key-1");
    engine::FileUtils::getInstance()->createDirectory(GameInfo::getResourceDirectory());
    std::ofstream(GameInfo::getResourceDirectory() + "kept.png") << "downloaded";
    engine::UserDefault::getInstance()->setBoolForKey("TutorialSkipAll", true);
    engine::UserDefault::getInstance()->flush();
    for (const char* picture : ShareImage::PLAYER_PICTURE_FILES)
        std::ofstream(dir.file(picture)) << "picture";
    std::ofstream(dir.file("unlinking.tmp")) << '\x01'; // an unlink marker's write cut short
    storeConfigOfVersion("6.33.0");
    GameManager::beginPlayerWipe();
    // Dropping the instance loses its memory, so the launch sees only what had been stored by
    // then.
    engine::UserDefault::destroyInstance(); // the process was killed here

    ASSERT_TRUE(app->applicationDidFinishLaunching());
    ASSERT_GE(steps.size(), 3u);
    // The wipe has to run before the user key is read. Otherwise "key-1" would be picked up and
    // the launch would go to the title instead of the splash.
    EXPECT_EQ(std::vector<std::string>(steps.begin(), steps.begin() + 3),
              (std::vector<std::string>{"AppLaunching", "PlayerWipe", "UserKey"}));
    EXPECT_EQ(runningSceneName(), "SplashScene");
    EXPECT_EQ(GameManager::loadUserKey(), "");
    EXPECT_FALSE(std::filesystem::exists(GameInfo::getResourceDirectory()));
    EXPECT_FALSE(engine::UserDefault::getInstance()->getBoolForKey("TutorialSkipAll", false));
    for (const char* picture : ShareImage::PLAYER_PICTURE_FILES)
        EXPECT_FALSE(std::filesystem::exists(dir.file(picture))) << picture;
    EXPECT_FALSE(std::filesystem::exists(dir.file("unlinking.tmp")));
    // The config is not part of the wipe, so settings outlive the player.
    EXPECT_TRUE(std::filesystem::exists(dir.file("config.dat")));

    // Finished, the wipe is not run again.
    steps.clear();
    // A new key also shows that a wipe run twice would do harm: it would delete the key of the
    // next player.
    GameManager::saveUserKey("key-2");
    ASSERT_TRUE(app->applicationDidFinishLaunching());
    EXPECT_EQ(std::find(steps.begin(), steps.end(), "PlayerWipe"), steps.end());
    EXPECT_EQ(GameManager::loadUserKey(), "key-2");

    // A mark whose write was cut before its rename (empty or whole) was begun after the account had gone on
    // the server: the wipe is finished as for the mark, and its temporary file goes with it.
    for (const char* bytes : {"", "\x01"}) {
        steps.clear();
        // Every round needs a key and a picture of its own, as the round before has wiped them.
        GameManager::saveUserKey("key-3");
        std::ofstream(dir.file("playerWipe.tmp")) << bytes;
        std::ofstream(dir.file(ShareImage::PROFILE_CARD_FILE)) << "picture";
        ASSERT_TRUE(app->applicationDidFinishLaunching());
        EXPECT_NE(std::find(steps.begin(), steps.end(), "PlayerWipe"), steps.end());
        // If this file stayed, the next launch would take it for a cut wipe once more and delete
        // the new player's data.
        EXPECT_FALSE(std::filesystem::exists(dir.file("playerWipe.tmp")));
        EXPECT_EQ(GameManager::loadUserKey(), "");
        EXPECT_FALSE(std::filesystem::exists(dir.file(ShareImage::PROFILE_CARD_FILE)));
        EXPECT_TRUE(std::filesystem::exists(dir.file("config.dat")));
    }
}

TEST_F(GameApplicationTest, TheStoredLanguageAndTheSearchPathOrder)
{
    ConfigData::getInstance()->setLangId(1);
    ASSERT_TRUE(ConfigData::getInstance()->save());
    ConfigData::resetInstance();
    // The language is saved first and the version added in a second save, so the stored version
    // equals the running one and the launch finds an ordinary config with language 1.
    ConfigData::getInstance()->load();
    ConfigData::getInstance()->setAppVersion("6.33.0");
    ConfigData::getInstance()->save();
    ConfigData::resetInstance();
    ASSERT_TRUE(app->applicationDidFinishLaunching());
    EXPECT_EQ(LocalizedManager::getInstance()->getCurrentLanguage(), engine::LanguageType::JAPANESE);
    const std::string resources = GameInfo::getResourceDirectory();
    // The first match wins, so downloads come before the package, and within each the language
    // folder comes before the common one.
    const std::vector<std::string> expected = {resources + "localized/jp/", resources,
                                               dir.file("package/localized/jp/"), dir.file("package/")};
    EXPECT_EQ(engine::FileUtils::getInstance()->getSearchPaths(), expected);
    // The language lives in a shared instance and would otherwise carry over to later tests.
    LocalizedManager::getInstance()->setCurrentLanguage(engine::LanguageType::ENGLISH);
}

TEST_F(GameApplicationTest, BackgroundAndForegroundSendTheirEventsAndTheDayChangeShowsNews)
{
    ASSERT_TRUE(app->applicationDidFinishLaunching());
    // The capture starts after the launch, so its four records belong to the switch alone.
    engine::testing::CustomEventCapture events(
        {"event_ResignActive", "event_EnterBackground", "event_BecomeActive", "event_EnterForeground"});
    app->applicationDidEnterBackground();
    EXPECT_TRUE(engine::Director::getInstance()->isPaused());
    CommonUtil::updateLastTimes(); // today's end, as the map computes it
    // 86,400,000 ms are 24 hours, enough to pass the stored end of the day from any time of day.
    nowMs += 86'400'000;
    app->applicationWillEnterForeground();
    EXPECT_FALSE(engine::Director::getInstance()->isPaused());
    ASSERT_EQ(events.records().size(), 4u);
    EXPECT_EQ(events.records()[0].name, "event_ResignActive");
    EXPECT_EQ(events.records()[1].name, "event_EnterBackground");
    EXPECT_EQ(events.records()[2].name, "event_BecomeActive");
    EXPECT_EQ(events.records()[3].name, "event_EnterForeground");
    EXPECT_TRUE(GameManager::getInstance()->getShowNewsAtMap()) << "a new day shows the map's notices";
}

TEST_F(GameApplicationTest, TheLayoutGapIsHalfTheDesignSizeBeyondTheLayout)
{
    EXPECT_EQ(GameApplication::getGameLayoutSize().width, 750.0f);
    engine::Director* director = engine::Director::getInstance();
    struct Case
    {
        float width, height, gapX, gapY;
    };
    // The gap is half of what the design has beyond 750 x 1334: (850 - 750) / 2 = 50 across and
    // (1624 - 1334) / 2 = 145 down. A smaller design, 700 x 1300, gives 0 and not a negative gap.
    const Case cases[] = {{750, 1334, 0, 0}, {850, 1334, 50, 0}, {750, 1624, 0, 145}, {700, 1300, 0, 0}};
    for (const Case& c : cases) {
        director->setDesignResolutionSize(c.width, c.height, engine::ResolutionPolicy::SHOW_ALL);
        const engine::Vec2 gap = GameApplication::getDesignResolutionGapPosition();
        EXPECT_EQ(gap.x, c.gapX) << c.width << "x" << c.height;
        EXPECT_EQ(gap.y, c.gapY) << c.width << "x" << c.height;
    }
}

} // namespace
