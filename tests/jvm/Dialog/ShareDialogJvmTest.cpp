// The picture share dialogs and the profile card against the Java stand-ins: the save button copies the
// picture file of the writable directory into the gallery, and each answer of the copy leads to that
// dialog's own notice.

#include "Dialog/Map/OvertakeWorldRecordDialog.h"
#include "Dialog/Map/PomuShareDialog.h"
#include "Dialog/Map/ShareSavePictureDialog.h"
#include "Dialog/Profile/ProfileCardDialog.h"

#include "../Core/Platform/JavaLayerFixture.h"
#include "Core/LocalizedManager.h"
#include "UI/BaseDialog.h"
#include "UI/CommonDialog.h"
#include "UI/Player/AnimationPartSprite.h"
#include "UI/Player/AnimationPlayer.h"
#include "support/MainLoopWait.h"
#include "support/PartTouch.h"

#include "engine/Director.h"
#include "engine/Layer.h"
#include "engine/RefPtr.h"
#include "engine/Scene.h"
#include "engine/anim/ResourceManager.h"

#include <functional>
#include <string>

namespace {

using pomutest::ACTIVITY;
namespace et = engine::testing;

class ShareDialogJvmTest : public pomutest::JavaLayerTest
{
  protected:
    void SetUp() override
    {
        JavaLayerTest::SetUp();
        if (IsSkipped())
            return;
        ss::setLenientMode(true); // the dialogs show without their art
        engine::Scene* scene = engine::Scene::create();
        engine::Layer* layer = engine::Layer::create();
        scene->addChild(layer);
        dialogLayer = engine::Node::create();
        dialogLayer->setName(BaseDialog::DIALOG_LAYER_NAME);
        dialogLayer->setPosition(375, 667);
        layer->addChild(dialogLayer, 200);
        engine::Director::getInstance()->runWithScene(scene);
        calls();
    }

    void TearDown() override
    {
        if (!pomutest::TestJvm::get())
            return;
        ss::setLenientMode(false);
        ss::ResourceManager::getInstance()->removeAllData();
        JavaLayerTest::TearDown();
    }

    /// Opens the dialog, waits until it takes taps and taps its save button.
    void openAndSave(BaseDialog* dialog)
    {
        ASSERT_NE(dialog, nullptr);
        BaseDialog::openDialog(dialog, nullptr, 0);
        ASSERT_TRUE(pomutest::stepUntil([dialog] { return dialog->isTapable(); }));
        AnimationPlayer* main = dialog->getMainPlayer();
        ASSERT_NE(main, nullptr);
        // Placeholder parts all stand at the middle: the save button gets a place of its own.
        AnimationPartSprite* save = main->spriteOfPart("button_rendition_save_img_1");
        ASSERT_NE(save, nullptr);
        const engine::Vec2 here = save->getParent()->convertToWorldSpace(save->getPosition());
        main->movePart("button_rendition_save_img_1", 100 - here.x, 1200 - here.y);
        et::stepFrames(1);
        pomutest::tapPart(main, "button_rendition_save_img_1");
        et::stepFrames(1);
    }

    /// The open message dialog, on the dialog layer or in front of a dialog; null when none.
    [[nodiscard]] CommonDialog* message() const { return shown<CommonDialog>(dialogLayer); }

    /// The dialog of a class on the dialog layer or in front of a dialog, or null.
    template <typename T> [[nodiscard]] T* shown(engine::Node* parent) const
    {
        for (engine::Node* child : parent->getChildren()) {
            if (auto* found = dynamic_cast<T*>(child))
                return found;
            if (T* deeper = dynamic_cast<BaseDialog*>(child) ? shown<T>(child) : nullptr)
                return deeper;
        }
        return nullptr;
    }

    engine::Node* dialogLayer = nullptr;
};

TEST_F(ShareDialogJvmTest, EachGalleryAnswerLeadsToTheNoticeOfItsDialog)
{
    struct Case
    {
        std::string name;
        std::function<BaseDialog*()> make;
        const char* file;
        int answer;
        /// The message dialog's message and title and type; none for the saved notice.
        const char* message;
        const char* title;
        CommonDialog::TYPE type;
    };
    const auto record = [] { return OvertakeWorldRecordDialog::createWithData(false); };
    const auto monthly = [] { return OvertakeWorldRecordDialog::createWithData(true); };
    const auto room = [] { return PomuShareDialog::create(); };
    const auto card = [] { return ProfileCardDialog::create(); };
    const char* recordFile = OvertakeWorldRecordDialog::IMAGE_FILE;
    const char* roomFile = PomuShareDialog::IMAGE_FILE;
    const char* cardFile = ProfileCardDialog::IMAGE_FILE;
    const Case cases[] = {
        {"record saved", record, recordFile, 0, nullptr, nullptr, CommonDialog::TYPE_CLOSE},
        {"record, no permission", record, recordFile, 2, "LS_MSG_WORLD_RECORD_SAVE_IMAGE_ERROR",
         "LS_TEXT_SAVE_IMAGE_ERROR", CommonDialog::TYPE_CLOSE},
        {"record, refused", record, recordFile, 3, "LS_MSG_WORLD_RECORD_SAVE_IMAGE_ERROR", "LS_TEXT_SAVE_IMAGE_ERROR",
         CommonDialog::TYPE_CLOSE},
        {"monthly, failed", monthly, recordFile, 7, "LS_MSG_FANTASTIC_SCORE_SAVE_IMAGE_ERROR",
         "LS_TEXT_SAVE_IMAGE_ERROR", CommonDialog::TYPE_CLOSE},
        {"room saved", room, roomFile, 0, nullptr, nullptr, CommonDialog::TYPE_CLOSE},
        {"room, no permission", room, roomFile, 2, "LS_MSG_SAVE_IMAGE_PERMISSION", "LS_TEXT_SAVE_IMAGE",
         CommonDialog::TYPE_CLOSE},
        {"room, refused", room, roomFile, 3, "LS_MSG_SAVE_IMAGE_PERMISSION_SETTING", "LS_TEXT_SAVE_IMAGE",
         CommonDialog::TYPE_SETTING},
        {"room, failed", room, roomFile, 7, "LS_MSG_PROFILE_SAVE_IMAGE_ERROR", "LS_TEXT_PROFILE_SAVE_IMAGE_ERROR",
         CommonDialog::TYPE_SETTING},
        {"card saved", card, cardFile, 0, nullptr, nullptr, CommonDialog::TYPE_CLOSE},
        {"card, no permission", card, cardFile, 2, "LS_MSG_SAVE_IMAGE_PERMISSION", "LS_TEXT_SAVE_IMAGE",
         CommonDialog::TYPE_CLOSE},
        {"card, refused", card, cardFile, 3, "LS_MSG_SAVE_IMAGE_PERMISSION_SETTING", "LS_TEXT_SAVE_IMAGE",
         CommonDialog::TYPE_SETTING},
        {"card, failed", card, cardFile, 7, "LS_MSG_PROFILE_SAVE_IMAGE_ERROR", "LS_TEXT_PROFILE_SAVE_IMAGE_ERROR",
         CommonDialog::TYPE_SETTING},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        BaseDialog* dialog = c.make();
        engine::RefPtr<BaseDialog> keep(dialog);
        openAndSave(dialog);
        const std::string path = engine::FileUtils::getInstance()->getWritablePath() + c.file;
        const std::string asked = calls();
        const size_t copy = asked.find("copyFileWithCheckPermission(" + path + ",pomu_");
        EXPECT_NE(copy, std::string::npos) << asked;
        // The record's save is counted before the copy; the room's and the card's are not counted.
        const size_t counted = asked.find("shareByRecordEvent()");
        if (c.file == recordFile)
            EXPECT_LT(counted, copy) << asked;
        else
            EXPECT_EQ(counted, std::string::npos) << asked;
        EXPECT_FALSE(dialog->isTapable()) << "the dialog waits for the copy";

        JniHelper::callStaticVoidMethod(ACTIVITY, "fireCopyFileCallback", c.answer);
        et::stepFrames(2);
        if (!c.message) {
            ShareSavePictureDialog* saved = shown<ShareSavePictureDialog>(dialogLayer);
            ASSERT_NE(saved, nullptr);
            EXPECT_EQ(message(), nullptr);
            engine::RefPtr<ShareSavePictureDialog> keepSaved(saved);
            ASSERT_TRUE(pomutest::stepUntil([saved] { return saved->isTapable(); }));
            saved->close(E_RESULT_OK);
            ASSERT_TRUE(pomutest::stepUntil([saved] { return saved->getParent() == nullptr; }));
            EXPECT_TRUE(dialog->isTapable());
        } else {
            // The card's offers of the settings open in front of it and hold it until they close.
            EXPECT_EQ(dialog->isTapable(), c.file != cardFile || c.type == CommonDialog::TYPE_CLOSE);
            CommonDialog* error = message();
            ASSERT_NE(error, nullptr);
            EXPECT_EQ(error->getMessage(), getLocalizedString(c.message));
            EXPECT_EQ(error->getTitle(), getLocalizedString(c.title));
            EXPECT_EQ(error->getType(), c.type);
            ASSERT_TRUE(pomutest::stepUntil([error] { return error->isTapable(); }));
            error->close(E_RESULT_OK);
            ASSERT_TRUE(pomutest::stepUntil([this] { return message() == nullptr; }));
            // Only the settings offers lead to the permission settings.
            const std::string after = calls();
            EXPECT_EQ(after.find("permissionSetting") != std::string::npos, c.type == CommonDialog::TYPE_SETTING)
                << after;
            EXPECT_TRUE(dialog->isTapable()) << "the dialog ends tappable";
        }
        dialog->close(E_RESULT_OK);
        ASSERT_TRUE(pomutest::stepUntil([dialog] { return dialog->getParent() == nullptr; }));
    }
}

} // namespace
