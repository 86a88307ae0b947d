/*
 * Puts the gacha layer into a physics scene, opens its window with the layer's create code, and
 * picks the next scene when that window closes.
 */
#include "App/GachaScene.h"

#include "App/ClearTextureCacheScene.h"
#include "App/GameManager.h"
#include "Wnd/Gacha/GachaWnd.h"
#include "engine/Scene.h"

engine::Scene* GachaScene::createScene(ECreateCode code)
{
    auto* layer = new GachaScene();
    // Until autorelease the layer belongs to this function, so a failed init has to delete it
    // here.
    if (!layer->initWithCode(code)) {
        delete layer;
        return nullptr;
    }
    layer->autorelease();
    // The spotlight page's figures fall in the scene's physics world.
    engine::Scene* scene = engine::Scene::createWithPhysics();
    scene->addChild(layer);
    return scene;
}

BaseWnd* GachaScene::createWnd()
{
    return GachaWnd::createWithCode(getCreateCode());
}

void GachaScene::onWndClosed(EResultCode code)
{
    GameManager* manager = GameManager::getInstance();
    if (code == E_RESULT_REOPEN) {
        manager->replaceSceneAfterClearCache(ClearTextureCacheScene::GACHA, E_CREATE_DEFAULT);
        return;
    }
    // Each result code other than E_RESULT_REOPEN ends up at the map.
    manager->replaceSceneAfterClearCache(ClearTextureCacheScene::MAP, E_CREATE_DEFAULT);
}
