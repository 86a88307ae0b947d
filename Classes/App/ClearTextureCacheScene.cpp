/*
 * Frees the resources of the old scene and prepares those of the next, spread over frames.
 * startScene collects the work, then update walks through the steps in order until RUN replaces
 * the running scene. The set of retained files and the optional scene factory are static, so they
 * carry over from one scene change to the next.
 */
#include "App/ClearTextureCacheScene.h"

#include "App/DownloadScene.h"
#include "App/GachaScene.h"
#include "App/GameApplication.h"
#include "App/LoadingScene.h"
#include "App/MainScene.h"
#include "App/MapScene.h"
#include "App/PomuListScene.h"
#include "App/SplashScene.h"
#include "App/TitleMovieScene.h"
#include "App/TitleScene.h"
#include "Data/ConfigInfo.h"
#include "UI/Player/AnimationResourceManager.h"
#include "engine/Director.h"
#include "engine/Scene.h"
#include "engine/SpriteFrameCache.h"
#include "engine/TextureCache.h"

namespace {

std::set<std::string>& retainedKeys()
{
    static std::set<std::string> keys;
    return keys;
}

ClearTextureCacheScene::SceneFactory& sceneFactory()
{
    static ClearTextureCacheScene::SceneFactory factory;
    return factory;
}

} // namespace

// A failed init is cleaned up here with delete; after autorelease the engine's reference counting
// owns the layer, and the scene made by wrap holds it.
engine::Scene* ClearTextureCacheScene::createScene(SCENE next, ECreateCode code)
{
    auto* layer = new ClearTextureCacheScene();
    if (!layer->initWithScene(next, code)) {
        delete layer;
        return nullptr;
    }
    layer->autorelease();
    return wrap(layer);
}

void ClearTextureCacheScene::setSceneFactory(SceneFactory factory)
{
    sceneFactory() = std::move(factory);
}

// A registered factory answers for every scene. TITLE_RESET and TITLE build the same scene, as
// they differ only in the LANGUAGE step of update; a value outside the enum also ends at the
// title.
engine::Scene* ClearTextureCacheScene::createNextScene(SCENE next, ECreateCode code)
{
    if (sceneFactory())
        return sceneFactory()(next, code);
    switch (next) {
    case SPLASH:
        return SplashScene::createScene(code);
    case TITLE_MOVIE:
        return TitleMovieScene::createScene(code);
    case TITLE_RESET:
    case TITLE:
        return TitleScene::createScene(code);
    case LOADING:
        return LoadingScene::createScene(code);
    case DOWNLOAD:
        return DownloadScene::createScene(code);
    case MAIN:
        return MainScene::createScene(code);
    case MAP:
        return MapScene::createScene(code);
    case GACHA:
        return GachaScene::createScene(code);
    case POMU_LIST:
        return PomuListScene::createScene(code);
    }
    return TitleScene::createScene(code);
}

// Paths are turned into data keys, the form in which startScene compares them with the loaded
// names. This is a set, not a counter: one call with false undoes any number of calls with true.
void ClearTextureCacheScene::addSsbpDataRetain(const std::string& path, bool retain)
{
    const std::string key = AnimationResourceManager::getDataKey(path);
    if (retain)
        retainedKeys().insert(key);
    else
        retainedKeys().erase(key);
}

bool ClearTextureCacheScene::isSsbpDataRetained(const std::string& path)
{
    return retainedKeys().count(AnimationResourceManager::getDataKey(path)) > 0;
}

std::vector<std::string> ClearTextureCacheScene::getPreloadSsbpList(SCENE scene)
{
    switch (scene) {
    case MAP:
        return {"ui/ui_menu_main.ssbp"};
    case MAIN:
        return {"ui/ui_puzzle.ssbp", "ch/ch_puzzle.ssbp"};
    case GACHA:
        return {"ui/ui_gacha.ssbp"};
    case POMU_LIST:
        return {"ui/ui_pmlist.ssbp"};
    default:
        return {};
    }
}

bool ClearTextureCacheScene::initWithScene(SCENE next, ECreateCode code)
{
    if (!BaseScene::initWithCode(code))
        return false;
    _next = next;
    return true;
}

// Replaces the base version without calling showWnd, so this scene never asks for a window and
// createWnd may return null. The loaded names are copied into a list first, and removal happens
// later in update.
void ClearTextureCacheScene::startScene()
{
    for (const std::string& key : AnimationResourceManager::getInstance()->getDataNameList()) {
        if (!retainedKeys().count(key))
            _unloadKeys.push_back(key);
    }
    _preload = getPreloadSsbpList(_next);
    scheduleUpdate();
}

// Handles one step per call. With two files to unload, frames 1 and 2 remove one each, frame 3
// finds the list empty and moves on, and frame 4 clears the textures.
void ClearTextureCacheScene::update(float)
{
    AnimationResourceManager* animations = AnimationResourceManager::getInstance();
    switch (_step) {
    case Step::UNLOAD_FILES:
        if (!_unloadKeys.empty()) {
            animations->removeData(_unloadKeys.back());
            _unloadKeys.pop_back();
            return;
        }
        _step = Step::UNLOAD_TEXTURES;
        return;
    case Step::UNLOAD_TEXTURES:
        // Frames go before textures: a sprite frame that still held its texture would keep it in
        // use.
        engine::SpriteFrameCache::getInstance()->removeUnusedSpriteFrames();
        engine::TextureCache::getInstance()->removeUnusedTextures();
        _step = _next == TITLE_RESET ? Step::LANGUAGE : Step::PRELOAD;
        return;
    case Step::LANGUAGE:
        if (GameApplication* app = GameApplication::getGameApplication())
            app->applyLanguageAndSearchPath();
        _step = Step::PRELOAD;
        return;
    case Step::PRELOAD:
        // Also reached at once when the next scene has nothing to preload, such as TITLE.
        if (_preloadIndex >= _preload.size()) {
            _step = Step::WAIT_PRELOAD;
            return;
        }
        if (ConfigInfo::getInstance()->checkConfigON(ConfigInfo::SSBP_DATA_ASYNC)) {
            // Every file is queued at once; the scene waits for the last completion.
            // A load may end after the scene is gone (the game left for the title meanwhile): it asks first.
            for (; _preloadIndex < _preload.size(); ++_preloadIndex) {
                // Counted before the request, so a completion that comes at once still brings the
                // counter back to 0.
                ++_pendingLoads;
                animations->addDataAsync(_preload[_preloadIndex],
                                         [this, alive = getAliveFlag()](const std::string&) {
                                             if (*alive)
                                                 --_pendingLoads;
                                         });
            }
            return;
        }
        // One file per frame: for MAIN the index goes 0, 1, 2, and the third frame leaves the
        // step.
        animations->addData(_preload[_preloadIndex++]);
        return;
    case Step::WAIT_PRELOAD:
        // After synchronous loading the counter is still 0, so this passes on its first frame.
        if (_pendingLoads <= 0)
            _step = Step::RUN;
        return;
    case Step::RUN: {
        // Set before the next scene is made, so the scene is created once, even when creation
        // fails and the error message stays up.
        _step = Step::DONE;
        unscheduleUpdate();
        engine::Scene* scene = createNextScene(_next, getCreateCode());
        if (!scene) {
            showErrorAndGoToTitle();
            return;
        }
        engine::Director::getInstance()->replaceScene(scene);
        return;
    }
    case Step::DONE:
        return;
    }
}
