/*
 * Builds the layer stack shared by the scenes and runs the life of a scene's window. On the first
 * entry onEnter calls startScene, which by default calls showWnd; the window's close code then
 * goes to onWndClosed, where the subclass picks the next scene. A window that cannot be made leads
 * to the error message and the title instead. Window factories are kept in one registry for the
 * whole program, keyed by scene name.
 */
#include "App/BaseScene.h"

#include "App/GameApplication.h"
#include "App/GameManager.h"
#include "Core/LocalizedManager.h"
#include "Core/Platform/CommonPlatform.h"
#include "UI/BaseDialog.h"
#include "UI/BaseWnd.h"
#include "UI/CommonDialog.h"
#include "UI/LoadModalWnd.h"
#include "UI/TouchEffectLayer.h"
#include "UI/UIManager.h"
#include "engine/Director.h"
#include "engine/Scene.h"

#include <map>

namespace {

// A function-local static is built on first use, so a factory can be registered at any time, even
// during static initialisation.
std::map<std::string, BaseScene::WndFactory>& factories()
{
    static std::map<std::string, BaseScene::WndFactory> registry;
    return registry;
}

} // namespace

void BaseScene::setWndFactory(const std::string& sceneName, WndFactory factory)
{
    if (factory)
        factories()[sceneName] = std::move(factory);
    else
        factories().erase(sceneName);
}

engine::Scene* BaseScene::wrap(BaseScene* layer)
{
    if (!layer)
        return nullptr;
    engine::Scene* scene = engine::Scene::create();
    scene->addChild(layer);
    return scene;
}

// Relies on wrap having added the layer as the first child; the cast gives null for a scene that
// starts with another kind of node.
BaseScene* BaseScene::getRunningBaseScene()
{
    engine::Scene* scene = engine::Director::getInstance()->getRunningScene();
    if (!scene || scene->getChildren().empty())
        return nullptr;
    return dynamic_cast<BaseScene*>(scene->getChildren().front());
}

bool BaseScene::initWithCode(ECreateCode code)
{
    if (!engine::Layer::init())
        return false;
    _createCode = code;
    _dialogLayer = engine::Node::create();
    _touchEffectLayer = TouchEffectLayer::create();
    _frontLayer = engine::Node::create();
    // Checked before anything is attached; on false the scene's creator deletes the layer.
    if (!_dialogLayer || !_touchEffectLayer || !_frontLayer)
        return false;
    _dialogLayer->setName(BaseDialog::DIALOG_LAYER_NAME);
    _dialogLayer->setPosition(UIManager::getInstance()->getCenter());
    addChild(_dialogLayer, DIALOG_LAYER_Z);
    addChild(_touchEffectLayer, TOUCH_EFFECT_LAYER_Z);
    _frontLayer->setPosition(GameApplication::getDesignResolutionGapPosition());
    addChild(_frontLayer, FRONT_LAYER_Z);
    return true;
}

// The flag is shared, so completions holding a copy can still read it after the layer is gone.
BaseScene::~BaseScene()
{
    *_alive = false;
}

void BaseScene::onEnter()
{
    engine::Layer::onEnter();
    CommonPlatform::setCrashlyticsLog("Scene", getSceneName());
    GameManager::getInstance()->setTouchEffectLayer(_touchEffectLayer);
    LoadModalWnd::close();
    // Entering again refreshes the touch layer and closes the overlay, but must not add a second
    // window.
    if (_started)
        return;
    _started = true;
    startScene();
}

void BaseScene::onExit()
{
    // Input is blocked while the scene goes: the overlay lies on its own dialog layer.
    if (getParent() && getParent() == engine::Director::getInstance()->getRunningScene())
        LoadModalWnd::open();
    engine::Layer::onExit();
}

void BaseScene::startScene()
{
    showWnd();
}

void BaseScene::showWnd()
{
    // A registered factory wins over createWnd; a null from either ends in the error message.
    const auto factory = factories().find(getSceneName());
    BaseWnd* wnd = factory != factories().end() ? factory->second(_createCode) : createWnd();
    if (!wnd) {
        showErrorAndGoToTitle();
        return;
    }
    _wnd = wnd;
    addChild(wnd, WND_Z);
    wnd->open([this, wnd](EResultCode code) {
        // The window is still there while the scene reads what it leaves (a stage's result).
        onWndClosed(code);
        // onWndClosed may already have shown another window; then _wnd points to that one and must
        // stay.
        if (_wnd == wnd)
            _wnd = nullptr;
    });
}

void BaseScene::showErrorAndGoToTitle()
{
    // Captures nothing, so it still works if this scene is gone when the dialog closes.
    const auto toTitle = [](EResultCode) { GameManager::getInstance()->goToTitle(false); };
    CommonDialog* message = CommonDialog::createWithMessage(getLocalizedString("LS_MSG_SERVER_ERROR"),
                                                            getLocalizedString("LS_TEXT_ERROR"),
                                                            CommonDialog::TYPE_CLOSE);
    if (!BaseDialog::openDialog(message, toTitle, 0))
        toTitle(E_RESULT_CANCEL);
}
