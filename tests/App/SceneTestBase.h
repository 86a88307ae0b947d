#pragma once
// Scene tests: the app test base with animation files in lenient mode (every screen opens without its art),
// a fresh cache-clearing registry, and helpers that step the engine until a scene runs.

#include "App/BaseScene.h"
#include "App/ClearTextureCacheScene.h"
#include "App/MainScene.h"
#include "App/MapScene.h"
#include "AppTestBase.h"
#include "UI/Player/AnimationResourceManager.h"

#include "engine/Director.h"
#include "engine/Scene.h"
#include "engine/anim/ResourceManager.h"

#include <string>

namespace apptest {

class SceneTestBase : public AppTestBase
{
  protected:
    void SetUp() override
    {
        AppTestBase::SetUp();
        ss::setLenientMode(true);
        ss::ResourceManager::getInstance()->removeAllData();
    }

    void TearDown() override
    {
        for (const char* name : {"SplashScene", "TitleMovieScene", "TitleScene", "LoadingScene",
                                 "DownloadScene", "MapScene", "MainScene", "GachaScene", "PomuListScene"})
            BaseScene::setWndFactory(name, nullptr);
        MapScene::setMapWndFactory(nullptr);
        MapScene::setFetcher(nullptr);
        MainScene::setStageResultReader(nullptr);
        AppTestBase::TearDown();
        ss::ResourceManager::getInstance()->removeAllData();
        ss::setLenientMode(false);
    }

    /// The running scene's layer name ("TitleScene", ...), or "" without one.
    static std::string runningSceneName()
    {
        BaseScene* layer = BaseScene::getRunningBaseScene();
        return layer ? layer->getSceneName() : "";
    }

    /// Steps frames until the named scene runs; false when it does not within the bound.
    static bool runUntilScene(const std::string& name, int maxFrames = 600)
    {
        return engine::testing::runUntil([&] { return runningSceneName() == name; }, maxFrames, name.c_str());
    }
};

} // namespace apptest
