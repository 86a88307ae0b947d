#include "App/GameData.h"
#include "App/MainScene.h"
#include "App/MapScene.h"
#include "App/SceneWnd.h"
#include "App/SplashScene.h"
#include "App/TitleMovieWnd.h"
#include "App/TitleScene.h"
#include "Data/NoticeInfo.h"
#include "SceneTestBase.h"

#include "engine/Director.h"
#include "engine/RefPtr.h"
#include "engine/ui/VideoPlayer.h"

#include <filesystem>
#include <fstream>

namespace {

class SceneFlowTest : public apptest::SceneTestBase
{
};

TEST_F(SceneFlowTest, AFirstLaunchWalksSplashOpeningMovieAndTitleToTheLoading)
{
    engine::Director::getInstance()->runWithScene(SplashScene::createScene(E_CREATE_DEFAULT));
    ASSERT_TRUE(runUntilScene("TitleMovieScene", 300)) << "the splash closes by itself";
    ASSERT_TRUE(runUntilScene("TitleScene", 60)) << "no movie installed: straight on";
    BaseWnd* title = BaseScene::getRunningBaseScene()->getWnd();
    ASSERT_NE(title, nullptr);
    ASSERT_TRUE(engine::testing::runUntil([&] { return title->isTapable(); }, 60, "title open"));
    engine::testing::touchBegin({375, 667});
    engine::testing::touchEnd({375, 667});
    EXPECT_TRUE(runUntilScene("LoadingScene", 60));
}

TEST_F(SceneFlowTest, TheTitleForgetsTheSessionsNotices)
{
    NoticeInfo* notices = GameManager::getInstance()->getNoticeInfo();
    notices->addBannerData(1, 2, "https://b.invalid/1.png", "", "", "", 0, 0, 0, 0, 0);
    ASSERT_EQ(notices->getBannerDataList().size(), 1u);
    engine::Director::getInstance()->runWithScene(TitleScene::createScene(E_CREATE_DEFAULT));
    ASSERT_TRUE(runUntilScene("TitleScene", 60));
    EXPECT_TRUE(notices->getBannerDataList().empty());
}

TEST_F(SceneFlowTest, TheOpeningMovieEndsItsSceneWhenItEndsOrIsSkipped)
{
    std::filesystem::create_directories(dir.file("movie"));
    std::ofstream(dir.file(TitleMovieWnd::MOVIE_FILE)) << "not a real movie";
    engine::FileUtils::getInstance()->setSearchPaths({dir.path()});
    for (bool skip : {false, true}) {
        engine::testing::resetEngine();
        GameManager::getInstance()->replaceSceneAfterClearCache(ClearTextureCacheScene::TITLE_MOVIE,
                                                                E_CREATE_DEFAULT);
        engine::Director::getInstance()->runWithScene(engine::Scene::create());
        ASSERT_TRUE(runUntilScene("TitleMovieScene", 60));
        auto* wnd = dynamic_cast<TitleMovieWnd*>(BaseScene::getRunningBaseScene()->getWnd());
        ASSERT_NE(wnd, nullptr);
        ASSERT_TRUE(engine::testing::runUntil([&] { return wnd->getVideoPlayer() != nullptr; }, 60, "movie"));
        EXPECT_TRUE(wnd->getVideoPlayer()->isPlaying());
        engine::testing::stepFrames(30);
        EXPECT_EQ(runningSceneName(), "TitleMovieScene") << "the movie holds the scene";
        if (skip)
            wnd->getVideoPlayer()->simulateStopped();
        else
            wnd->getVideoPlayer()->simulateCompleted();
        EXPECT_TRUE(runUntilScene("TitleScene", 60)) << (skip ? "skipped" : "played");
    }
    engine::FileUtils::getInstance()->setSearchPaths({});
}

TEST_F(SceneFlowTest, ThePuzzleWindowsCloseCodeChoosesTheNextScene)
{
    constexpr int MAP = ClearTextureCacheScene::MAP;
    constexpr int TITLE = ClearTextureCacheScene::TITLE;
    struct Case
    {
        int close;
        int stageResult;
        int scene;
        int code;
    };
    const Case cases[] = {
        {105, 0, MAP, 107},   {106, 0, MAP, 112},
        {107, 0, MAP, 113},   {108, 0, ClearTextureCacheScene::MAIN, 0},
        {110, 101, MAP, 101}, {111, 110, MAP, 110},
        {112, 109, MAP, 109}, {112, 111, MAP, 111},
        {112, 101, MAP, 103}, {112, 0, MAP, 103},
        {253, 0, MAP, 104},   {601, 0, MAP, 0},
        {109, 0, TITLE, 0},   {1, 0, TITLE, 0},
        {0, 0, TITLE, 0},
    };
    for (const Case& c : cases) {
        const MainScene::Next next = MainScene::getNextScene(c.close, c.stageResult);
        EXPECT_EQ(next.scene, c.scene) << c.close << " / " << c.stageResult;
        EXPECT_EQ(next.createCode, c.code) << c.close << " / " << c.stageResult;
    }
}

TEST_F(SceneFlowTest, APuzzleCloseReachesTheMapWithTheStageResultTheWindowHolds)
{
    MainScene::setStageResultReader([](const BaseWnd* wnd) { return wnd ? 102 : 0; });
    engine::Director::getInstance()->runWithScene(MainScene::createScene(E_CREATE_DEFAULT));
    BaseWnd* wnd = BaseScene::getRunningBaseScene()->getWnd();
    ASSERT_NE(wnd, nullptr);
    wnd->close(static_cast<EResultCode>(110));
    ASSERT_TRUE(runUntilScene("MapScene", 60));
    EXPECT_EQ(BaseScene::getRunningBaseScene()->getCreateCode(), 102);

    const int titles = GameManager::getInstance()->getGoToTitleCount();
    engine::Director::getInstance()->replaceScene(MainScene::createScene(E_CREATE_DEFAULT));
    engine::testing::stepFrames(1);
    BaseScene::getRunningBaseScene()->getWnd()->close(static_cast<EResultCode>(109));
    ASSERT_TRUE(runUntilScene("TitleScene", 60));
    EXPECT_EQ(GameManager::getInstance()->getGoToTitleCount(), titles + 1) << "through goToTitle";
}

TEST_F(SceneFlowTest, TheMapKindNumberingsConvertOneToOne)
{
    const std::pair<MapInfo::EMapType, MapScene::MapType> pairs[] = {
        {MapInfo::NORMAL, MapScene::MapType::NORMAL},     {MapInfo::EVENT, MapScene::MapType::EVENT},
        {MapInfo::FEST, MapScene::MapType::FEST},         {MapInfo::DINNER, MapScene::MapType::DINNER},
        {MapInfo::SUGOROKU, MapScene::MapType::SUGOROKU}, {MapInfo::DOJO, MapScene::MapType::DOJO},
        {MapInfo::CRAFT, MapScene::MapType::CRAFT},
    };
    for (const auto& [kind, type] : pairs) {
        EXPECT_EQ(MapScene::toMapType(kind), type) << kind;
        EXPECT_EQ(MapScene::toMapKind(type), kind) << kind;
    }
    EXPECT_EQ(MapScene::toMapType(MapInfo::NORMAL_OTHER), MapScene::MapType::NORMAL);
    // The numbers differ: dinner is 3 as a map kind, 5 as a window kind.
    EXPECT_EQ(static_cast<int>(MapScene::toMapType(MapInfo::DINNER)), 5);
}

TEST_F(SceneFlowTest, TheMapCreateCodeChoosesTheWindowAndWhatIsFetchedFirst)
{
    using T = MapScene::MapType;
    using F = MapScene::PreFetch;
    struct Case
    {
        int code;
        MapInfo::EMapType played;
        T type;
        F fetch;
    };
    const Case cases[] = {
        {1, MapInfo::EVENT, T::NORMAL, F::RAINBOW_FLAG_STAGES},
        {2, MapInfo::NORMAL, T::EVENT, F::NONE},
        {3, MapInfo::NORMAL, T::FEST, F::NONE},
        {4, MapInfo::NORMAL, T::DOJO, F::NONE},
        {5, MapInfo::NORMAL, T::CRAFT, F::NONE},
        {6, MapInfo::NORMAL, T::DINNER, F::DINNER_INFO},
        {7, MapInfo::NORMAL, T::SUGOROKU, F::SUGOROKU_INFO},
        {0, MapInfo::NORMAL, T::NORMAL, F::RAINBOW_FLAG_STAGES},
        {8, MapInfo::NORMAL, T::NORMAL, F::RAINBOW_FLAG_STAGES},
        {9, MapInfo::NORMAL, T::NORMAL, F::NONE},
        {104, MapInfo::NORMAL, T::NORMAL, F::NONE},
        {104, MapInfo::DINNER, T::DINNER, F::DINNER_INFO},
        {0, MapInfo::FEST, T::FEST, F::NONE},
        {110, MapInfo::SUGOROKU, T::SUGOROKU, F::SUGOROKU_INFO},
        {0, MapInfo::NORMAL_OTHER, T::NORMAL, F::RAINBOW_FLAG_STAGES},
    };
    for (const Case& c : cases) {
        const MapScene::Choice choice = MapScene::chooseMap(c.code, c.played);
        EXPECT_EQ(choice.type, c.type) << c.code << " on kind " << c.played;
        EXPECT_EQ(choice.fetch, c.fetch) << c.code << " on kind " << c.played;
    }
}

TEST_F(SceneFlowTest, TheMapOpensItsWindowAfterItsFetchAndLoadsItsFiles)
{
    std::vector<MapScene::PreFetch> fetched;
    std::function<void()> pending;
    MapScene::setFetcher([&](MapScene::PreFetch fetch, std::function<void()> then) {
        fetched.push_back(fetch);
        pending = std::move(then);
    });
    std::vector<std::pair<MapScene::MapType, int>> made;
    MapScene::setMapWndFactory([&](MapScene::MapType type, ECreateCode code) -> BaseWnd* {
        made.emplace_back(type, code);
        return SceneWnd::create("ui/map.ssbp", "anm", "map", code);
    });

    engine::Director::getInstance()->runWithScene(MapScene::createScene(static_cast<ECreateCode>(6)));
    ASSERT_EQ(fetched, std::vector<MapScene::PreFetch>{MapScene::PreFetch::DINNER_INFO});
    EXPECT_TRUE(made.empty()) << "the window waits for its data";
    pending();
    ASSERT_EQ(made.size(), 1u);
    EXPECT_EQ(made[0].first, MapScene::MapType::DINNER);
    EXPECT_EQ(made[0].second, 6);
    EXPECT_TRUE(GameManager::getInstance()->getGameData()->isDinnerMap());

    engine::Director::getInstance()->replaceScene(MapScene::createScene(static_cast<ECreateCode>(5)));
    engine::testing::stepFrames(1);
    ASSERT_EQ(made.size(), 2u);
    EXPECT_EQ(made[1].first, MapScene::MapType::CRAFT);
    for (const char* key : {"ui_menu_craft", "ui_menu_craft_wnd"})
        EXPECT_TRUE(AnimationResourceManager::getInstance()->isDataKeyExists(key)) << key;
}

TEST_F(SceneFlowTest, TheMapWindowsCloseCodeChoosesTheNextScene)
{
    constexpr int MAP = ClearTextureCacheScene::MAP;
    const std::pair<int, MapScene::Next> cases[] = {
        {251, {ClearTextureCacheScene::MAIN, 0}},
        {252, {MAP, 104}},
        {253, {MAP, 104}},
        {254, {ClearTextureCacheScene::POMU_LIST, 0}},
        {255, {ClearTextureCacheScene::GACHA, 0}},
        {401, {MAP, 1}},
        {402, {MAP, 2}},
        {403, {MAP, 3}},
        {404, {MAP, 3}},
        {405, {MAP, 4}},
        {406, {MAP, 5}},
        {407, {MAP, 5}},
        {408, {MAP, 6}},
        {409, {MAP, 7}},
        {601, {MAP, 1}},
        {901, {-1, 0}},
    };
    for (const auto& [close, expected] : cases) {
        const MapScene::Next next = MapScene::getNextScene(close);
        EXPECT_EQ(next.scene, expected.scene) << close;
        EXPECT_EQ(next.createCode, expected.createCode) << close;
    }
}

TEST_F(SceneFlowTest, GachaAndBookReturnToTheMap)
{
    for (auto [scene, name] : {std::pair{ClearTextureCacheScene::GACHA, "GachaScene"},
                               std::pair{ClearTextureCacheScene::POMU_LIST, "PomuListScene"}}) {
        engine::testing::resetEngine();
        engine::Director::getInstance()->runWithScene(
            ClearTextureCacheScene::createNextScene(scene, E_CREATE_DEFAULT));
        ASSERT_EQ(runningSceneName(), name);
        BaseScene::getRunningBaseScene()->getWnd()->close(E_RESULT_OK);
        EXPECT_TRUE(runUntilScene("MapScene", 60)) << name;
    }
    engine::testing::resetEngine();
    engine::Director::getInstance()->runWithScene(
        ClearTextureCacheScene::createNextScene(ClearTextureCacheScene::GACHA, E_CREATE_DEFAULT));
    // Held, so the next gacha scene cannot be made at its address and pass for it.
    const engine::RefPtr<BaseScene> first(BaseScene::getRunningBaseScene());
    first->getWnd()->close(E_RESULT_REOPEN);
    ASSERT_TRUE(engine::testing::runUntil(
        [&] { return BaseScene::getRunningBaseScene() != first.get() && runningSceneName() == "GachaScene"; }, 60,
        "gacha again"));
}

} // namespace
