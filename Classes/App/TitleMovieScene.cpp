/*
 * Wraps the movie window in a scene and goes on to the title when that window closes.
 */
#include "App/TitleMovieScene.h"

#include "App/ClearTextureCacheScene.h"
#include "App/GameManager.h"
#include "App/TitleMovieWnd.h"

engine::Scene* TitleMovieScene::createScene(ECreateCode code)
{
    auto* layer = new TitleMovieScene();
    if (!layer->initWithCode(code)) {
        delete layer;
        return nullptr;
    }
    layer->autorelease();
    return wrap(layer);
}

BaseWnd* TitleMovieScene::createWnd()
{
    return TitleMovieWnd::create();
}

void TitleMovieScene::onWndClosed(EResultCode code)
{
    (void)code;
    // The title follows whatever the code, so a finished, skipped, failed or absent movie ends the
    // same way.
    GameManager::getInstance()->replaceSceneAfterClearCache(ClearTextureCacheScene::TITLE, E_CREATE_DEFAULT);
}
