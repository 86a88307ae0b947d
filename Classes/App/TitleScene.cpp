/*
 * Wraps the title window in a scene and picks the next scene from the code the window closes with:
 * the game-start loading or the title once more. Both moves pass through the cache-clearing scene.
 */
#include "App/TitleScene.h"

#include "App/ClearTextureCacheScene.h"
#include "App/GameManager.h"
#include "App/TitleWnd.h"

engine::Scene* TitleScene::createScene(ECreateCode code)
{
    auto* layer = new TitleScene();
    if (!layer->initWithCode(code)) {
        delete layer;
        return nullptr;
    }
    layer->autorelease();
    return wrap(layer);
}

BaseWnd* TitleScene::createWnd()
{
    return TitleWnd::create();
}

void TitleScene::onWndClosed(EResultCode code)
{
    // A restart after an account change needs the same loading as a plain start, so both codes
    // share this path.
    if (code == TitleWnd::E_RESULT_TITLE_START || code == TitleWnd::E_RESULT_TITLE_RESTART) {
        GameManager::getInstance()->replaceSceneAfterClearCache(ClearTextureCacheScene::LOADING,
                                                                E_CREATE_DEFAULT);
        return;
    }
    // Any other close (the back key's) shows the title again.
    GameManager::getInstance()->replaceSceneAfterClearCache(ClearTextureCacheScene::TITLE, E_CREATE_DEFAULT);
}
