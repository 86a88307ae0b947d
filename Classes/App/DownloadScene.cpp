#include "App/DownloadScene.h"

#include "App/ClearTextureCacheScene.h"
#include "App/DownloadWnd.h"
#include "App/GameManager.h"

engine::Scene* DownloadScene::createScene(ECreateCode code)
{
    auto* layer = new DownloadScene();
    if (!layer->initWithCode(code)) {
        delete layer;
        return nullptr;
    }
    layer->autorelease();
    return wrap(layer);
}

BaseWnd* DownloadScene::createWnd()
{
    return DownloadWnd::createWithCode(getCreateCode());
}

void DownloadScene::onWndClosed(EResultCode)
{
    // Done or declined, the map opens: it plays with what is installed, and asks again later.
    GameManager::getInstance()->replaceSceneAfterClearCache(ClearTextureCacheScene::MAP, getCreateCode());
}
