/*
 * Plays one puzzle stage as a scene and picks what follows. The stage's rules are set up just
 * before the window is created, since the window is built on them. On closing, the window's close
 * code and its stage result go through a fixed table, and the game manager carries out the answer.
 */
#include "App/MainScene.h"

#include "App/ClearTextureCacheScene.h"
#include "App/GameData.h"
#include "App/GameManager.h"
#include "Data/RuleChangeInfo.h"
#include "Data/StageInfo.h"
#include "Wnd/Puzzle/MainWnd.h"

namespace {

MainScene::StageResultReader& stageResultReader()
{
    // Built on the first call, so a reader can be installed at any point of start-up.
    static MainScene::StageResultReader reader;
    return reader;
}

} // namespace

void MainScene::setStageResultReader(StageResultReader reader)
{
    stageResultReader() = std::move(reader);
}

MainScene::Next MainScene::getNextScene(int closeCode, int stageResultCode)
{
    constexpr int MAP = ClearTextureCacheScene::MAP;
    switch (closeCode) {
    case 105:
        return {MAP, 107};
    case 106:
        return {MAP, 112};
    case 107:
        return {MAP, 113};
    case 108:
        return {ClearTextureCacheScene::MAIN, 0};
    case 110:
    case 111:
        return {MAP, stageResultCode};
    case 112:
        // A result of 109 opens the map with 109, while 110 or 0 opens it with 103.
        return {MAP, stageResultCode == 109 || stageResultCode == 111 ? stageResultCode : 103};
    case 253:
        return {MAP, 104};
    case 601:
        return {MAP, 0};
    default:
        return {ClearTextureCacheScene::TITLE, 0};
    }
}

engine::Scene* MainScene::createScene(ECreateCode code)
{
    auto* layer = new MainScene();
    // Until autorelease() the layer belongs to this function, so a failed init has to delete it
    // here.
    if (!layer->initWithCode(code)) {
        delete layer;
        return nullptr;
    }
    layer->autorelease();
    return wrap(layer);
}

BaseWnd* MainScene::createWnd()
{
    // Every play starts from the stage's own rule: its board, missions and tap limit, and its rule changes.
    // The stage is the one the stage flow prepared and the server accepted.
    GameData* play = GameManager::getInstance()->getGameData();
    const int prepared = StageInfo::getInstance()->getCurrentStageId();
    const int stageId = prepared > 0 ? prepared : play->getLastStageId();
    play->gameStartInit(stageId);
    RuleChangeInfo::getInstance()->gameStartInit(stageId);
    return MainWnd::create();
}

void MainScene::onWndClosed(EResultCode code)
{
    const StageResultReader& reader = stageResultReader();
    int stageResult = 0;
    // With no reader and a window that is not a MainWnd the result stays 0, so close code 110 then
    // leads to map code 0.
    if (reader)
        stageResult = reader(getWnd());
    else if (const auto* wnd = dynamic_cast<const MainWnd*>(getWnd()))
        stageResult = wnd->getStageResultCode();
    const Next next = getNextScene(code, stageResult);
    GameManager* manager = GameManager::getInstance();
    if (next.scene == ClearTextureCacheScene::TITLE) {
        manager->goToTitle(false);
        return;
    }
    manager->replaceSceneAfterClearCache(static_cast<ClearTextureCacheScene::SCENE>(next.scene),
                                         static_cast<ECreateCode>(next.createCode));
}
