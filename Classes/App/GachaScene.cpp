#include "App/GachaScene.h"

#include "App/ClearTextureCacheScene.h"
#include "App/GameManager.h"
#include "App/SceneWnd.h"

engine::Scene* GachaScene::createScene(ECreateCode code)
{
    auto* layer = new GachaScene();
    if (!layer->initWithCode(code)) {
        delete layer;
        return nullptr;
    }
    layer->autorelease();
    return wrap(layer);
}

BaseWnd* GachaScene::createWnd()
{
    return SceneWnd::create("ui/ui_gacha.ssbp", "anm_gacha", "gacha", getCreateCode());
}

void GachaScene::onWndClosed(EResultCode code)
{
    GameManager* manager = GameManager::getInstance();
    if (code == E_RESULT_REOPEN) {
        manager->replaceSceneAfterClearCache(ClearTextureCacheScene::GACHA, E_CREATE_DEFAULT);
        return;
    }
    manager->replaceSceneAfterClearCache(ClearTextureCacheScene::MAP, E_CREATE_DEFAULT);
}
