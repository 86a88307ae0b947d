/*
 * Exercises the scene that stands between two screens, unloading animation files and preloading
 * those of the next screen. The tests start it with a target and a create code, step frames until
 * the target runs, and ask the animation manager which files are loaded. They cover direct and
 * background loading, a scene change during a background load, targets that cannot be made, the
 * language reset and queued scene changes. Retained files, factories, the worker hook and the
 * configuration are shared by the whole process, so what a test sets there has to be undone.
 */
#include "App/ClearTextureCacheScene.h"

#include "App/ConfigData.h"
#include "App/GameApplication.h"
#include "Core/LocalizedManager.h"
#include "Data/ConfigInfo.h"
#include "SceneTestBase.h"

#include "App/GachaScene.h"
#include "App/TitleScene.h"
#include "UI/CommonDialog.h"

#include "engine/Director.h"

#include "support/MainLoopWait.h"
#include "support/UiProject.h"

#include <algorithm>
#include <atomic>
#include <thread>
#include <filesystem>
#include <fstream>

namespace {

class ClearTextureCacheSceneTest : public apptest::SceneTestBase
{
  protected:
    // Undoes the process-wide settings the tests make, whether or not a test used them, and then
    // lets the base class tear down. Left in place, a retained file or a scene factory would
    // change the outcome of a later test.
    void TearDown() override
    {
        for (const char* path : {"ui/keep.ssbp", "ui/ui_loading.ssbp"})
            ClearTextureCacheScene::addSsbpDataRetain(path, false);
        ClearTextureCacheScene::setSceneFactory(nullptr);
        AnimationResourceManager::getInstance()->setWorkerHook(nullptr);
        ConfigInfo::getInstance()->addConfigData(ConfigInfo::SSBP_DATA_ASYNC, "OFF");
        SceneTestBase::TearDown();
    }

    /// The puzzle scene's two files, written so the background loader finds them.
    void writePuzzleFiles()
    {
        // Both files get the same minimal project, one pack with one animation; the tests look
        // only at whether they load, not at their content.
        const std::string project =
            pomutest::uiProjectJson({pomutest::UiPack("anm", {}, {pomutest::UiAnime("main")})});
        for (const char* path : {"ui/ui_puzzle.ssbp", "ch/ch_puzzle.ssbp"}) {
            std::filesystem::create_directories(std::filesystem::path(dir.file(path)).parent_path());
            std::ofstream(dir.file(path)) << project;
        }
        // The loader is given relative paths such as "ui/ui_puzzle.ssbp", so the temporary
        // directory must be a search path. Tests calling this clear the search paths again at
        // their end.
        engine::FileUtils::getInstance()->setSearchPaths({dir.path()});
    }

    // Gives the message dialog on show, or null when there is no dialog layer or no such dialog on
    // it, so it can be polled while scenes change.
    static CommonDialog* message()
    {
        engine::Node* layer = BaseDialog::getDialogLayer();
        return layer ? layer->getChildByName<CommonDialog*>(CommonDialog::NODE_NAME) : nullptr;
    }

    // The key is the file's name without folder and extension: "ui/keep.ssbp" is asked for as
    // "keep".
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
    // Three files at one a frame need at least three frames; the limit of 10 ends the loop if one
    // never goes.
    for (int frame = 0; frame < 10 && (loaded("a") || loaded("b") || loaded("c")); ++frame) {
        engine::testing::stepFrames(1);
        const size_t now = animations->getDataNameList().size();
        // The sizes are unsigned, so a list that grew would wrap to a huge difference and fail
        // here too.
        EXPECT_LE(count - now, 1u) << "one file a frame";
        count = now;
    }
    EXPECT_FALSE(loaded("a") || loaded("b") || loaded("c"));
    EXPECT_TRUE(loaded("keep"));
    EXPECT_TRUE(loaded("ui_tap_effect"));

    ASSERT_TRUE(runUntilScene("MapScene", 30));
    EXPECT_TRUE(loaded("ui_menu_main")) << "the map's file is loaded before the map runs";
    // The create code passes through the clearing scene to the scene it leads to.
    EXPECT_EQ(BaseScene::getRunningBaseScene()->getCreateCode(), 104);
}

TEST_F(ClearTextureCacheSceneTest, AsynchronousPreloadWhenTheServerSaysSo)
{
    // Files loaded in the background must exist (lenient placeholders are made only by a direct load).
    writePuzzleFiles();
    ConfigInfo::getInstance()->addConfigData(ConfigInfo::SSBP_DATA_ASYNC, "ON");
    engine::Director::getInstance()->runWithScene(
        ClearTextureCacheScene::createScene(ClearTextureCacheScene::MAIN, E_CREATE_DEFAULT));
    // The files arrive from another thread in their own time, so the test steps until the scene
    // changes instead of counting frames.
    ASSERT_TRUE(pomutest::stepUntil([] { return runningSceneName() == "MainScene"; }));
    EXPECT_TRUE(loaded("ui_puzzle"));
    EXPECT_TRUE(loaded("ch_puzzle"));
    engine::FileUtils::getInstance()->setSearchPaths({});
}

TEST_F(ClearTextureCacheSceneTest, ASceneChangeWhilePreloadsArePendingLeavesThemNothingOfTheSceneToReach)
{
    writePuzzleFiles();
    ConfigInfo::getInstance()->addConfigData(ConfigInfo::SSBP_DATA_ASYNC, "ON");
    // The background loader holds its first file until the test lets it go.
    std::atomic<bool> loading{false};
    // Both flags are shared between the test's thread and the loader's thread, hence atomic.
    std::atomic<bool> release{false};
    AnimationResourceManager::getInstance()->setWorkerHook([&](const std::string&) {
        loading = true;
        while (!release)
            std::this_thread::yield();
    });
    engine::Director::getInstance()->runWithScene(
        ClearTextureCacheScene::createScene(ClearTextureCacheScene::MAIN, E_CREATE_DEFAULT));
    // Waiting for the hook to be entered makes sure a load is really under way when the scene is
    // replaced.
    ASSERT_TRUE(pomutest::stepUntil([&] { return loading.load(); }));
    // The game leaves for the title meanwhile; the clearing scene is freed.
    engine::Director::getInstance()->replaceScene(
        ClearTextureCacheScene::createNextScene(ClearTextureCacheScene::TITLE, E_CREATE_DEFAULT));
    engine::testing::stepFrames(3);
    ASSERT_EQ(runningSceneName(), "TitleScene");
    // The loader is let go only once the title runs, so its results arrive after the clearing
    // scene has been left.
    release = true;
    ASSERT_TRUE(pomutest::stepUntil([] { return loaded("ui_puzzle") && loaded("ch_puzzle"); }));
    // A few more frames give late completions the chance to run before the scene is checked again.
    engine::testing::stepFrames(3);
    EXPECT_EQ(runningSceneName(), "TitleScene") << "the freed scene's loads run nothing of it";
    engine::FileUtils::getInstance()->setSearchPaths({});
}

TEST_F(ClearTextureCacheSceneTest, AScreenThatCannotBeMadeShowsTheErrorAndItsCloseLeadsToTheTitle)
{
    struct Case
    {
        const char* what;
        ClearTextureCacheScene::SCENE next;
        bool noScene;
    };
    // The first case fails one step later than the second: the gacha scene itself is made but its
    // window is null, while for the other target the scene factory returns null.
    const Case cases[] = {{"a window factory answering null", ClearTextureCacheScene::GACHA, false},
                          {"a next scene that cannot be made", ClearTextureCacheScene::POMU_LIST, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        BaseScene::setWndFactory("GachaScene", [](ECreateCode) -> BaseWnd* { return nullptr; });
        ClearTextureCacheScene::setSceneFactory([&c](ClearTextureCacheScene::SCENE next, ECreateCode code) {
            // The title has to stay available in both cases, since closing the error message leads
            // there.
            if (next == ClearTextureCacheScene::TITLE)
                return TitleScene::createScene(code);
            if (next == ClearTextureCacheScene::GACHA)
                return GachaScene::createScene(code);
            return c.noScene ? nullptr : MapScene::createScene(code);
        });
        engine::Director::getInstance()->runWithScene(ClearTextureCacheScene::createScene(c.next, E_CREATE_DEFAULT));
        // The dialog exists before it accepts input, so the test waits for both before closing it.
        ASSERT_TRUE(pomutest::stepUntil([] { return message() != nullptr && message()->isTapable(); }));
        EXPECT_EQ(message()->getMessage(), "LS_MSG_SERVER_ERROR");
        EXPECT_EQ(message()->getType(), CommonDialog::TYPE_CLOSE);
        message()->close(E_RESULT_OK);
        EXPECT_TRUE(runUntilScene("TitleScene", 60));
        // TearDown above does not touch window factories, so this one is removed here.
        BaseScene::setWndFactory("GachaScene", nullptr);
    }
}

TEST_F(ClearTextureCacheSceneTest, TheTitleAfterAFullResetAppliesTheStoredLanguageOnTheWay)
{
    GameApplication app;
    // Language id 3 stands for traditional Chinese, as the language and the "localized/zhtw/"
    // search path checked below show.
    ConfigData::getInstance()->setLangId(3);
    engine::Director::getInstance()->runWithScene(
        ClearTextureCacheScene::createScene(ClearTextureCacheScene::TITLE_RESET, E_CREATE_DEFAULT));
    ASSERT_TRUE(runUntilScene("TitleScene", 30));
    EXPECT_EQ(LocalizedManager::getInstance()->getCurrentLanguage(),
              engine::LanguageType::CHINESE_TRADITIONAL);
    const auto paths = engine::FileUtils::getInstance()->getSearchPaths();
    ASSERT_FALSE(paths.empty());
    EXPECT_NE(paths.front().find("localized/zhtw/"), std::string::npos);
    // Language and search paths belong to singletons, so they are put back for the tests that
    // follow.
    LocalizedManager::getInstance()->setCurrentLanguage(engine::LanguageType::ENGLISH);
    engine::FileUtils::getInstance()->setSearchPaths({});
}

TEST_F(ClearTextureCacheSceneTest, SceneChangesAreQueuedForTheNextFrame)
{
    // createNextScene makes the target directly, without the clearing scene in between, so the
    // title runs at once.
    engine::Director::getInstance()->runWithScene(
        ClearTextureCacheScene::createNextScene(ClearTextureCacheScene::TITLE, E_CREATE_DEFAULT));
    GameManager::getInstance()->replaceSceneAfterClearCache(ClearTextureCacheScene::GACHA, E_CREATE_DEFAULT);
    EXPECT_EQ(runningSceneName(), "TitleScene") << "nothing changes inside the call";
    engine::testing::stepFrames(2);
    EXPECT_EQ(runningSceneName(), "ClearTextureCacheScene");
    EXPECT_TRUE(runUntilScene("GachaScene", 30));
}

} // namespace
