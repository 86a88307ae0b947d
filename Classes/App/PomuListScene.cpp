/*
 * Builds the scene layer around a collection window and goes to the map through the cache-clearing
 * scene once that window closes.
 */
#include "App/PomuListScene.h"

#include "App/ClearTextureCacheScene.h"
#include "App/GameManager.h"
#include "Wnd/Collection/PomuListWnd.h"

engine::Scene* PomuListScene::createScene(ECreateCode code)
{
    auto* layer = new PomuListScene();
    if (!layer->initWithCode(code)) {
        // The layer joins the autorelease pool only after a successful init, so a failed one is
        // deleted directly.
        delete layer;
        return nullptr;
    }
    layer->autorelease();
    return wrap(layer);
}

BaseWnd* PomuListScene::createWnd()
{
    return PomuListWnd::createWithCode(getCreateCode());
}

void PomuListScene::onWndClosed(EResultCode code)
{
    (void)code;
    GameManager::getInstance()->replaceSceneAfterClearCache(ClearTextureCacheScene::MAP, E_CREATE_DEFAULT);
}
