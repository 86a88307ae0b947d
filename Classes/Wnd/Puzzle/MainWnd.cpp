#include "Wnd/Puzzle/MainWnd.h"

#include "Game/Pomu/PomuMatrix.h"
#include "Wnd/Puzzle/PuzzleHeaderUI.h"
#include "Wnd/Puzzle/PuzzleScoreAnimeManager.h"

#include "engine/Node.h"

namespace {

constexpr int EFFECT_LAYER_Z = 4;
constexpr int MATRIX_Z = 2;

} // namespace

MainWnd* MainWnd::create()
{
    auto* wnd = new MainWnd();
    if (!wnd->init()) {
        delete wnd;
        return nullptr;
    }
    wnd->autorelease();
    return wnd;
}

MainWnd::~MainWnd()
{
    // The score animations must not outlive the layer they are drawn on.
    PuzzleScoreAnimeManager::getInstance()->setPlayAnimeLayer(nullptr);
}

bool MainWnd::init()
{
    if (!BaseWnd::init())
        return false;
    _effectLayer = engine::Node::create();
    addChild(_effectLayer, EFFECT_LAYER_Z);
    _textEffectLayer = engine::Node::create();
    addChild(_textEffectLayer, EFFECT_LAYER_Z);
    _headerUI = PuzzleHeaderUI::create();
    if (_headerUI == nullptr)
        return false;
    addChild(_headerUI);
    PuzzleScoreAnimeManager::getInstance()->setPlayAnimeLayer(_effectLayer);
    engine::Node* layout = engine::Node::create();
    addChild(layout);
    engine::Node* screen = engine::Node::create();
    layout->addChild(screen);
    _matrix = PomuMatrix::createWithOnGameEndCallback([this](EResultCode code) { onGameEnd(code); });
    if (_matrix == nullptr)
        return false;
    _matrix->setName("Matrix");
    screen->addChild(_matrix, MATRIX_Z);
    return true;
}

void MainWnd::playSuperPomuBonus(const PlayEndCallback& onEnd)
{
    if (onEnd)
        onEnd(nullptr);
}

void MainWnd::playTapCountBonus(const PlayEndCallback& onEnd, bool)
{
    if (onEnd)
        onEnd(nullptr);
}

void MainWnd::playMoveBonusComplete(const PlayEndCallback& done)
{
    if (done)
        done(nullptr);
}

void MainWnd::playClearCpEffect(int, const std::function<void()>& fn)
{
    if (fn)
        fn();
}
