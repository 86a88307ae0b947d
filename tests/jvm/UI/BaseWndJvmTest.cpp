// The back key's toast, as the Java layer sees it: exactly one window decides
// what a release of the back key does.

#include "UI/BaseWnd.h"

#include "../../UI/WndFixture.h"
#include "../Core/Platform/JavaLayerFixture.h"
#include "Core/LocalizedManager.h"
#include "UI/CommonDialog.h"
#include "UI/LoadModalWnd.h"

#include <filesystem>

namespace {

// Sets up a window on the scene layer with an empty dialog layer above it. Each test puts
// something different in the way, presses the back key once, and compares the recorded Java calls
// with the expected toast or with nothing.
class BaseWndJvmTest : public pomutest::JavaLayerTest
{
  protected:
    void SetUp() override
    {
        JavaLayerTest::SetUp();
        if (IsSkipped())
            return;
        _oldDir = std::filesystem::current_path();
        std::filesystem::current_path(_art.path());
        uitest::WndFixture::writeProjects();
        ss::setLenientMode(false);
        // Loads the test project that was just written under the temporary directory, so the
        // change of directory and writeProjects both have to come first. A failure here ends SetUp
        // before a window is built without its data.
        ASSERT_EQ(ss::ResourceManager::getInstance()->addData("ui/ui_test.ssbp"), "ui_test");
        engine::Scene* scene = engine::Scene::create();
        engine::Layer* sceneLayer = engine::Layer::create();
        scene->addChild(sceneLayer);
        dialogLayer = engine::Node::create();
        dialogLayer->setName(BaseDialog::DIALOG_LAYER_NAME);
        dialogLayer->setPosition(375, 667);
        sceneLayer->addChild(dialogLayer, 200);
        engine::Director::getInstance()->runWithScene(scene);
        wnd = uitest::TestWnd::create();
        sceneLayer->addChild(wnd);
        wnd->open([this](EResultCode code) { codes.push_back(code); });
        uitest::WndFixture::settle(wnd);
        (void)calls();
    }
    void TearDown() override
    {
        // SetUp stops early without a JVM, leaving _oldDir empty, and an empty path cannot be
        // restored.
        if (!pomutest::TestJvm::get())
            return;
        // The tutorial manager is a singleton, so a tutorial still playing would carry over into
        // the next test.
        TutorialManager::getInstance()->skipTutorial(false);
        ss::ResourceManager::getInstance()->removeAllData();
        std::filesystem::current_path(_oldDir);
        JavaLayerTest::TearDown();
    }
    static std::string toast()
    {
        // The tests compare this with the whole record of calls, so a second toast or any other
        // Java call fails them.
        return "showToast(" + std::string(getLocalizedString("LS_MSG_INVALID_BACK_BUTTON")) + ")";
    }

    engine::Node* dialogLayer = nullptr;
    uitest::TestWnd* wnd = nullptr;
    std::vector<int> codes;

  private:
    pomutest::TempDir _art;
    std::filesystem::path _oldDir;
};

TEST_F(BaseWndJvmTest, WhileATutorialPlaysTheWindowToastsInsteadOfClosing)
{
    uitest::WndFixture::addTutorials(
        R"({"MastTutorial": [{"tutorialId": 50101, "type": 0, "trigger": 1, "stage": 0, "nextId": 0}]})");
    // The calls made by starting the tutorial are discarded afterwards, so only the key press is
    // judged.
    TutorialManager::getInstance()->startTutorial(50101);
    (void)calls();
    engine::testing::pressBack();
    EXPECT_EQ(calls(), toast());
    EXPECT_FALSE(wnd->isClosing());
}

TEST_F(BaseWndJvmTest, OverTheLoadingOverlayOnlyTheOverlayToasts)
{
    LoadModalWnd::open();
    engine::testing::stepFrames(30);
    engine::testing::pressBack();
    // Two toasts would mean that both the window and the overlay had handled the same key.
    EXPECT_EQ(calls(), toast()) << "one toast: the scene window leaves the decision to the overlay";
    EXPECT_TRUE(LoadModalWnd::isOpen());
    EXPECT_FALSE(wnd->isClosing());
}

TEST_F(BaseWndJvmTest, AMessageDialogOnTheDialogLayerDecidesAndTheWindowNeitherClosesNorToasts)
{
    std::vector<int> answers;
    CommonDialog::showMessageDialog("m", "t", CommonDialog::TYPE_OK_CANCEL,
                                    [&](EResultCode code) { answers.push_back(code); });
    auto* dialog = dynamic_cast<CommonDialog*>(dialogLayer->getChildByName(CommonDialog::NODE_NAME));
    ASSERT_NE(dialog, nullptr);
    uitest::WndFixture::settle(dialog);
    engine::testing::pressBack();
    // The dialog takes the key by closing, so no toast is due from anyone.
    EXPECT_EQ(calls(), "");
    EXPECT_TRUE(dialog->isClosing());
    EXPECT_FALSE(wnd->isClosing());
    // Closing takes some frames, and the answer arrives only during them, within 60 at most. The
    // callback writes to the local answers, so the test waits for it here.
    ASSERT_TRUE(engine::testing::runUntil([&] { return !answers.empty(); }, 60, "the message answered"));
    // One key press gives exactly one answer, with the value 1.
    EXPECT_EQ(answers, std::vector<int>{1});
}

} // namespace
