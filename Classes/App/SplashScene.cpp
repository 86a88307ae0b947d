/*
 * Wraps the splash window in a scene and, once that window closes, moves on to the movie by way of
 * the cache-clearing scene.
 */
#include "App/SplashScene.h"

#include "App/ClearTextureCacheScene.h"
#include "App/GameManager.h"
#include "App/SplashWnd.h"

engine::Scene* SplashScene::createScene(ECreateCode code)
{
    auto* layer = new SplashScene();
    if (!layer->initWithCode(code)) {
        delete layer;
        return nullptr;
    }
    layer->autorelease();
    return wrap(layer);
}

BaseWnd* SplashScene::createWnd()
{
    return SplashWnd::create();
}

void SplashScene::onWndClosed(EResultCode code)
{
    (void)code;
    // The close code makes no difference here; the movie follows either way.
    GameManager::getInstance()->replaceSceneAfterClearCache(ClearTextureCacheScene::TITLE_MOVIE,
                                                            E_CREATE_DEFAULT);
}
