#include "App/ClearTextureCacheScene.h"

#include "App/ConfigData.h"
#include "App/GameApplication.h"
#include "Core/LocalizedManager.h"
#include "Data/ConfigInfo.h"
#include "SceneTestBase.h"

#include "engine/Director.h"

#include "support/MainLoopWait.h"
#include "support/UiProject.h"

#include <algorithm>
#include <filesystem>
#include <fstream>

namespace {

class ClearTextureCacheSceneTest : public apptest::SceneTestBase
{
  protected:
    void TearDown() override
    {
        for (const char* path : {"ui/keep.ssbp", "ui/ui_loading.ssbp"})
            ClearTextureCacheScene::addSsbpDataRetain(path, false);
        SceneTestBase::TearDown();
    }

    static bool loaded(const std::string& key)
    {
        return AnimationResourceManager::getInstance()->isDataKeyExists(key);
    }
};

TEST_F(ClearTextureCacheSceneTest, FilesUnloadOneAFrameRetainedOnesStayAndTheNextScenesFilesLoad)
{
    AnimationResourceManager* animations = AnimationResourceManager::getInstance();
    for (const char* path : {"ui/a.ssbp", "ui/b.ssbp", "ui/c.ssbp", "ui/keep.ssbp"})
        animations->addData(path);
    ClearTextureCacheScene::addSsbpDataRetain("ui/keep.ssbp", true);
    EXPECT_TRUE(ClearTextureCacheScene::isSsbpDataRetained("ui/keep.ssbp"));

    engine::Director::getInstance()->runWithScene(
        ClearTextureCacheScene::createScene(ClearTextureCacheScene::MAP, static_cast<ECreateCode>(104)));
    EXPECT_EQ(runningSceneName(), "ClearTextureCacheScene");
    EXPECT_TRUE(loaded("ui_tap_effect")) << "the touch effect layer keeps its file";
    size_t count = animations->getDataNameList().size();
    for (int frame = 0; frame < 10 && (loaded("a") || loaded("b") || loaded("c")); ++frame) {
        engine::testing::stepFrames(1);
        const size_t now = animations->getDataNameList().size();
        EXPECT_LE(count - now, 1u) << "one file a frame";
        count = now;
    }
    EXPECT_FALSE(loaded("a") || loaded("b") || loaded("c"));
    EXPECT_TRUE(loaded("keep"));
    EXPECT_TRUE(loaded("ui_tap_effect"));

    ASSERT_TRUE(runUntilScene("MapScene", 30));
    EXPECT_TRUE(loaded("ui_menu_main")) << "the map's file is loaded before the map runs";
    EXPECT_EQ(BaseScene::getRunningBaseScene()->getCreateCode(), 104);
}

TEST_F(ClearTextureCacheSceneTest, AsynchronousPreloadWhenTheServerSaysSo)
{
    // Files loaded in the background must exist (lenient placeholders are made only by a direct load).
    const std::string project =
        pomutest::uiProjectJson({pomutest::UiPack("anm", {}, {pomutest::UiAnime("main")})});
    for (const char* path : {"ui/ui_puzzle.ssbp", "ch/ch_puzzle.ssbp"}) {
        std::filesystem::create_directories(std::filesystem::path(dir.file(path)).parent_path());
        std::ofstream(dir.file(path)) << project;
    }
    engine::FileUtils::getInstance()->setSearchPaths({dir.path()});
    ConfigInfo::getInstance()->addConfigData(ConfigInfo::SSBP_DATA_ASYNC, "ON");
    engine::Director::getInstance()->runWithScene(
        ClearTextureCacheScene::createScene(ClearTextureCacheScene::MAIN, E_CREATE_DEFAULT));
    ASSERT_TRUE(pomutest::stepUntil([] { return runningSceneName() == "MainScene"; }));
    EXPECT_TRUE(loaded("ui_puzzle"));
    EXPECT_TRUE(loaded("ch_puzzle"));
    engine::FileUtils::getInstance()->setSearchPaths({});
}

TEST_F(ClearTextureCacheSceneTest, TheTitleAfterAFullResetAppliesTheStoredLanguageOnTheWay)
{
    GameApplication app;
    ConfigData::getInstance()->setLangId(3);
    engine::Director::getInstance()->runWithScene(
        ClearTextureCacheScene::createScene(ClearTextureCacheScene::TITLE_RESET, E_CREATE_DEFAULT));
    ASSERT_TRUE(runUntilScene("TitleScene", 30));
    EXPECT_EQ(LocalizedManager::getInstance()->getCurrentLanguage(),
              engine::LanguageType::CHINESE_TRADITIONAL);
    const auto paths = engine::FileUtils::getInstance()->getSearchPaths();
    ASSERT_FALSE(paths.empty());
    EXPECT_NE(paths.front().find("localized/zhtw/"), std::string::npos);
    LocalizedManager::getInstance()->setCurrentLanguage(engine::LanguageType::ENGLISH);
    engine::FileUtils::getInstance()->setSearchPaths({});
}

TEST_F(ClearTextureCacheSceneTest, SceneChangesAreQueuedForTheNextFrame)
{
    engine::Director::getInstance()->runWithScene(
        ClearTextureCacheScene::createNextScene(ClearTextureCacheScene::TITLE, E_CREATE_DEFAULT));
    GameManager::getInstance()->replaceSceneAfterClearCache(ClearTextureCacheScene::GACHA, E_CREATE_DEFAULT);
    EXPECT_EQ(runningSceneName(), "TitleScene") << "nothing changes inside the call";
    engine::testing::stepFrames(2);
    EXPECT_EQ(runningSceneName(), "ClearTextureCacheScene");
    EXPECT_TRUE(runUntilScene("GachaScene", 30));
}

} // namespace
