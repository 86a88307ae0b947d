/*
 * Checks how a base scene is put together and how it is left, with the title scene as the example.
 * The tests run a scene through the director, fetch its layer with getRunningBaseScene, and look
 * at the layer's children, at the overlay over a scene being left, and at the way from a
 * registered window factory through the window's close to the next scene.
 */
#include "App/BaseScene.h"

#include "App/SceneWnd.h"
#include "App/TitleScene.h"
#include "SceneTestBase.h"
#include "UI/BaseDialog.h"
#include "UI/LoadModalWnd.h"
#include "UI/TouchEffectLayer.h"

#include "engine/Director.h"

namespace {

class BaseSceneTest : public apptest::SceneTestBase
{
};

TEST_F(BaseSceneTest, TheSceneLayerHoldsItsWindowDialogLayerTouchLayerAndFrontNode)
{
    engine::Scene* scene = TitleScene::createScene(E_CREATE_DEFAULT);
    ASSERT_NE(scene, nullptr);
    engine::Director::getInstance()->runWithScene(scene);
    BaseScene* layer = BaseScene::getRunningBaseScene();
    ASSERT_NE(layer, nullptr);
    ASSERT_EQ(scene->getChildren().front(), layer) << "the scene layer is the scene's first child";

    EXPECT_EQ(layer->getDialogLayer()->getLocalZOrder(), BaseScene::DIALOG_LAYER_Z);
    EXPECT_EQ(layer->getDialogLayer()->getPosition().x, 375.0f) << "centred";
    EXPECT_EQ(BaseDialog::getDialogLayer(), layer->getDialogLayer());
    EXPECT_EQ(layer->getTouchEffectLayer()->getLocalZOrder(), BaseScene::TOUCH_EFFECT_LAYER_Z);
    EXPECT_EQ(GameManager::getInstance()->getTouchEffectLayer(), layer->getTouchEffectLayer());
    EXPECT_EQ(layer->getFrontLayer()->getLocalZOrder(), BaseScene::FRONT_LAYER_Z);
    ASSERT_NE(layer->getWnd(), nullptr);
    // Only an upper bound is checked: the window has to stay below the dialogs, whatever its exact
    // order.
    EXPECT_LT(layer->getWnd()->getLocalZOrder(), BaseScene::DIALOG_LAYER_Z);
    EXPECT_EQ(layer->getWnd()->getParent(), layer);
}

TEST_F(BaseSceneTest, LeavingASceneBlocksItWithTheOverlayAndTheNextSceneStartsWithout)
{
    engine::Director* director = engine::Director::getInstance();
    director->runWithScene(TitleScene::createScene(E_CREATE_DEFAULT));
    BaseScene* first = BaseScene::getRunningBaseScene();
    // The extra reference keeps the first layer readable after the director has switched away from
    // it; the release at the end pairs with it.
    first->retain();
    director->replaceScene(TitleScene::createScene(E_CREATE_DEFAULT));
    // The replacement takes effect in the main loop, so a frame must pass before either scene is
    // checked.
    engine::testing::stepFrames(1);
    EXPECT_NE(first->getDialogLayer()->getChildByTag(LoadModalWnd::OVERLAY_TAG), nullptr)
        << "the leaving scene is covered";
    EXPECT_FALSE(LoadModalWnd::isOpen()) << "the entered scene is tappable";
    first->release();
}

TEST_F(BaseSceneTest, ARegisteredFactoryMakesTheWindowAndItsCloseReachesTheScene)
{
    int made = 0;
    BaseScene::setWndFactory("TitleScene", [&](ECreateCode code) -> BaseWnd* {
        ++made;
        // The code given to createScene must reach the factory unchanged, even a value such as 5.
        EXPECT_EQ(code, static_cast<ECreateCode>(5));
        return SceneWnd::create("ui/test.ssbp", "anm", "main", code);
    });
    engine::Director::getInstance()->runWithScene(TitleScene::createScene(static_cast<ECreateCode>(5)));
    EXPECT_EQ(made, 1);
    BaseWnd* wnd = BaseScene::getRunningBaseScene()->getWnd();
    ASSERT_NE(wnd, nullptr);
    wnd->close(static_cast<EResultCode>(301));
    EXPECT_TRUE(runUntilScene("LoadingScene")) << "the title's start leads to the loading";
}

} // namespace
